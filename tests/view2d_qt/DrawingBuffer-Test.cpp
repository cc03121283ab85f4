/*
 * Checks the renderer's off-screen buffer. It covers the buffer's size and pixel format after
 * InitializeDrawingBuffer, and the null buffer with no message for a panel without area. It also
 * covers the single platform error message when the image cannot be made, and shows that a frame
 * drawn without direct drawing leaves the buffer untouched.
 */
#include "RenderFixture.h"

namespace {
class DrawingBufferTest : public RenderFixture {};
} // namespace

TEST_F(DrawingBufferTest, TheBufferIsA32BitImageOfThePanelsSize)
{
    ASSERT_TRUE(renderer->InitializeDrawingBuffer(640, 480));
    EXPECT_EQ(renderer->Buffer().size(), QSize(640, 480));
    EXPECT_EQ(renderer->Buffer().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DrawingBufferTest, AnEmptyPanelHasNoBufferAndNoMessage)
{
    // A zero width is not treated as an error: there is no buffer and no message.
    EXPECT_FALSE(renderer->InitializeDrawingBuffer(0, 480));
    EXPECT_TRUE(renderer->Buffer().isNull());
    EXPECT_FALSE(renderer->UsingBuffer());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DrawingBufferTest, ABufferThatCannotBeMadeIsReportedAsAnError)
{
    // Rows too long for an image's arithmetic.
    EXPECT_FALSE(renderer->InitializeDrawingBuffer(100000000, 1));
    EXPECT_TRUE(renderer->Buffer().isNull());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "An error occurred while performing the task");
    EXPECT_EQ(platform.messages[0].caption, "Error");
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
}

TEST_F(DrawingBufferTest, WithoutDirectDrawingTheFrameIsDrawnOntoThePanel)
{
    BuildSquareModel();
    rt.iAlphaBlending = 255;
    rt.bUsingDirectDraw = false;
    // This copy is taken before rendering; comparing it afterwards shows the frame went to the
    // panel, not into the buffer.
    const QImage buffer = renderer->Buffer();
    const QImage frame = Render();
    EXPECT_EQ(frame.pixel(Pixel(kLeftX, kPointY)), qRgb(0, 0, 255));
    EXPECT_TRUE(renderer->Buffer() == buffer);
}
