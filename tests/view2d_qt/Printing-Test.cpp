/*
 * Checks printing of the plan view. FittedRect scales a frame size uniformly into a target,
 * centres it, and gives an empty rectangle when either side is empty. PrintFrame paints the frame
 * scaled into a painter's target, and RenderPrintFrame returns the shown frame on white. The
 * square tests measure the regions' fill on portrait and landscape pages and save each page as a
 * PNG. The other tests check that bPrinting is cleared and the panel's buffer left untouched, and
 * that template preview and elevation draw nothing.
 */
#include "RenderFixture.h"

#include <QDir>

#include <algorithm>
#include <ostream>

namespace {
class PrintingTest : public RenderFixture {
  protected:
    PrintingTest() { BuildSquareModel(); }

    // The bounding box of the two regions' fill in a printed page.
    static QRect FilledBox(const QImage& page)
    {
        const QRgb left = CPlanViewRenderer::PaletteColour(0, 255).rgb();
        const QRgb right = CPlanViewRenderer::PaletteColour(1, 255).rgb();
        // Starts null; uniting a null QRect with a pixel rectangle yields that rectangle, so the
        // first match seeds the box.
        QRect box;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (const QRgb pixel = page.pixel(x, y); pixel == left || pixel == right)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

struct Fitting {
    const char* name;
    QSize frame;
    QRect target;
    QRect fitted;
};

// Gives gtest's messages the case name rather than the struct's bytes.
void PrintTo(const Fitting& fitting, std::ostream* os)
{
    *os << fitting.name;
}

class FittedRectTest : public testing::TestWithParam<Fitting> {};

// A 500 x 500 frame into 1000 x 600 scales by min(2, 1.2) = 1.2 to 600 x 600, centred at x = 200.
// A 800 x 400 frame into 400 x 1000 at (10, 20) scales by 0.5 to 400 x 200 at y = 20 + 400 = 420.
const Fitting kFittings[] = {
    {"SquareIntoWide", {500, 500}, {0, 0, 1000, 600}, {200, 0, 600, 600}},
    {"SquareIntoTall", {500, 500}, {0, 0, 600, 1000}, {0, 200, 600, 600}},
    {"WideIntoTallWithOffset", {800, 400}, {10, 20, 400, 1000}, {10, 420, 400, 200}},
    {"TallIntoSquare", {300, 600}, {0, 0, 900, 900}, {225, 0, 450, 900}},
    {"SameShapeFillsTheTarget", {400, 300}, {5, 5, 800, 600}, {5, 5, 800, 600}},
    {"EmptyFrame", {0, 300}, {0, 0, 800, 600}, {}},
    {"EmptyTarget", {400, 300}, {0, 0, 0, 600}, {}},
};
} // namespace

TEST_P(FittedRectTest, KeepsTheFramesShapeCentredInTheTarget)
{
    const Fitting& fitting = GetParam();
    EXPECT_EQ(CPlanViewRenderer::FittedRect(fitting.frame, fitting.target), fitting.fitted);
}

// gtest needs these names unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, FittedRectTest, testing::ValuesIn(kFittings),
                         [](const testing::TestParamInfo<Fitting>& info) {
                             return std::string(info.param.name);
                         });

namespace {
struct PageShape {
    const char* name;
    QSize page;
};

void PrintTo(const PageShape& shape, std::ostream* os)
{
    *os << shape.name;
}

class PrintedSquareTest : public PrintingTest, public testing::WithParamInterface<PageShape> {};

const PageShape kPageShapes[] = {
    {"Portrait", {850, 1100}},
    {"Landscape", {1100, 850}},
};
} // namespace

TEST_P(PrintedSquareTest, TheSquareOutlineStaysSquareAndCentred)
{
    // Opaque fill, so page pixels match FilledBox's palette colours exactly.
    rt.iAlphaBlending = 255;
    const QSize size = GetParam().page;
    QImage page(size, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    {
        // The painter has its own scope, so painting ends before the page's pixels are read.
        QPainter painter(&page);
        ASSERT_TRUE(renderer->PrintFrame(painter, QRect(QPoint(0, 0), size)));
    }
    // The square spans 400 of the frame's 500 pixels; the frame is scaled by
    // the page's shorter side.
    const QRect box = FilledBox(page);
    // The shorter side is 850 on both pages, so side = 850 * 400 / 500 = 680.
    const int side = std::min(size.width(), size.height()) * 400 / 500;
    EXPECT_NEAR(box.width(), box.height(), 2);
    EXPECT_NEAR(box.width(), side, 4);
    EXPECT_NEAR(box.center().x(), size.width() / 2, 2);
    EXPECT_NEAR(box.center().y(), size.height() / 2, 2);

    // The printed page, to be looked at.
    const QString folder = QStringLiteral(VN_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/printed-page-" + GetParam().name + ".png";
    ASSERT_TRUE(page.save(path, "PNG")) << path.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintedSquareTest, testing::ValuesIn(kPageShapes),
                         [](const testing::TestParamInfo<PageShape>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PrintingTest, ThePrintedFrameIsTheShownFrameOnWhite)
{
    const QImage shown = Render();
    const QImage buffer = renderer->Buffer();
    const QImage printed = renderer->RenderPrintFrame();
    ASSERT_FALSE(printed.isNull());
    EXPECT_EQ(printed.size(), QSize(500, 500));
    EXPECT_EQ(printed.pixel(2, 2), qRgb(255, 255, 255));
    // Converted to RGB32, so only the colours are compared.
    EXPECT_TRUE(printed.convertToFormat(QImage::Format_RGB32) ==
                shown.convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(engine.objView.bPrinting);
    // The panel's buffer is left as it was.
    EXPECT_TRUE(renderer->Buffer() == buffer);
}

TEST_F(PrintingTest, PrintingScalesTheFrameIntoTheTarget)
{
    rt.iAlphaBlending = 255;
    QImage page(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    // On a black page, the corner at (4, 4) must come out white from the frame's own background.
    page.fill(Qt::black);
    {
        QPainter painter(&page);
        ASSERT_TRUE(renderer->PrintFrame(painter, QRect(0, 0, 1000, 1000)));
    }
    const QPoint p = Pixel(kLeftX, kPointY);
    // The target is twice the frame, so the left test point at pixel (110, 310) lands at (220,
    // 620).
    EXPECT_EQ(page.pixel(p * 2), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(4, 4), qRgb(255, 255, 255));
}

TEST_F(PrintingTest, ATemplatePreviewPrintsNothing)
{
    rt.bTemplatePreview = true;
    EXPECT_TRUE(renderer->RenderPrintFrame().isNull());
    EXPECT_FALSE(engine.objView.bPrinting);
}

TEST_F(PrintingTest, TheElevationViewDrawsNoPlan)
{
    const QImage before = Render();
    rt.bElevation = true;
    QImage screen(500, 500, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::magenta);
    {
        QPainter painter(&screen);
        // DoPaint is called without Render's PreparePaint.
        renderer->DoPaint(painter);
    }
    // Nothing drawn, nothing shown.
    EXPECT_EQ(screen.pixel(250, 250), qRgb(255, 0, 255));
    // The buffer still equals the frame rendered before, so the elevation paint did not redraw it.
    EXPECT_TRUE(renderer->Buffer() == before);
}
