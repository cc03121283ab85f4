// Map images decoded by Qt for the core (the settings file reader); message
// boxes in the user's language.
#include "TestApplication.h"
#include "base/MessageTable.h"
#include "ui/QtPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
// Each path sits in the system temp directory and carries the process id, for example
// vn_qtplatform_1234_map.png, so test runs in parallel processes do not overwrite each other's
// files.
std::filesystem::path TempFile(const char* name)
{
    return std::filesystem::temp_directory_path() /
           (std::string("vn_qtplatform_") + std::to_string(getpid()) + "_" + name);
}
} // namespace

TEST(QtPlatform, LoadsAnImageAsArgbPixelsRowByRow)
{
    // The shared offscreen application must exist before QImage encoders or QtPlatform are used.
    TestApplication();
    // save() is given no format, so Qt picks the encoder from the file suffix; quality 100 keeps
    // the JPEG as close to the source as it can.
    for (const char* name : {"map.bmp", "map.png", "map.jpg", "map.tif"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = TempFile(name);
        QImage image(5, 3, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        image.setPixelColor(4, 2, QColor(200, 100, 50));
        ASSERT_TRUE(image.save(QString::fromStdString(path.string()), nullptr, 100));
        // Pixels come row by row, so pixel (4, 2) of a 5 by 3 image lands at index 2 * 5 + 4 = 14.
        const std::optional<MapBitmap> bitmap = QtPlatform().LoadImage(path.string());
        // The file is removed before any ASSERT can return from the test, so a failure leaves no
        // file behind.
        std::filesystem::remove(path);
        ASSERT_TRUE(bitmap.has_value());
        EXPECT_EQ(bitmap->width, 5);
        EXPECT_EQ(bitmap->height, 3);
        ASSERT_EQ(bitmap->pixels.size(), 15u);
        if (std::string(name) != "map.jpg") { // JPEG does not keep colours exactly
            // Alpha 0xFF followed by 10, 20 and 30 in hex: 0x0A, 0x14, 0x1E.
            EXPECT_EQ(bitmap->pixels[0], 0xFF0A141Eu);
            EXPECT_EQ(bitmap->pixels[14], 0xFFC86432u);
        }
    }
}

TEST(QtPlatform, LoadsAGifImage)
{
    // Qt writes no GIF: a one-pixel white GIF written by hand.
    TestApplication();
    const std::filesystem::path path = TempFile("map.gif");
    const unsigned char gif[] = {'G', 'I',  'F',  '8',  '9', 'a', 1, 0,    1,    0, 0x80, 0,
                                 0,   0xFF, 0xFF, 0xFF, 0,   0,   0, ',',  0,    0, 0,    0,
                                 1,   0,    1,    0,    0,   2,   2, 0x44, 0x01, 0, ';'};
    // The temporary stream is flushed and closed at the end of this statement, so LoadImage reads
    // the complete file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(gif), sizeof gif);
    const std::optional<MapBitmap> bitmap = QtPlatform().LoadImage(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->width, 1);
    EXPECT_EQ(bitmap->height, 1);
    ASSERT_EQ(bitmap->pixels.size(), 1u);
    // A single opaque white pixel, all four channels at 0xFF.
    EXPECT_EQ(bitmap->pixels[0], 0xFFFFFFFFu);
}

TEST(QtPlatform, FileThatIsNoImageLoadsNothing)
{
    TestApplication();
    const std::filesystem::path path = TempFile("broken.jpg");
    std::ofstream(path) << "not an image";
    EXPECT_FALSE(QtPlatform().LoadImage(path.string()).has_value());
    // A path that was never created also yields an empty result rather than an error.
    EXPECT_FALSE(QtPlatform().LoadImage(TempFile("missing.png").string()).has_value());
    std::filesystem::remove(path);
}

TEST(QtPlatform, NonInteractiveServicesStillDecodeImages)
{
    TestApplication();
    const std::filesystem::path path = TempFile("headless.png");
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(QString::fromStdString(path.string())));

    // The installed services are saved and put back below, so later tests see the platform they
    // started with.
    vn::IPlatformServices* previous = vn::SetPlatform(nullptr);
    setenv("VNNUMDATAPREP_NONINTERACTIVE", "1", 1);
    QtPlatform::InstallUnlessNonInteractive();
    // The variable is removed right after the install, so it affects only this one call.
    unsetenv("VNNUMDATAPREP_NONINTERACTIVE");
    vn::IPlatformServices& services = vn::Platform();
    const std::optional<MapBitmap> bitmap = services.LoadImage(path.string());
    // With no interactive services, the file dialog gives no name and a Yes/No question is
    // answered No without showing anything.
    const std::optional<std::string> file = services.OpenFileName(vn::FileDialogRequest{});
    const vn::MessageAnswer answer =
        services.ShowMessage("text", "caption", vn::MessageButtons::YesNo, vn::MessageIcon::None);
    // The old services are restored before the ASSERT below, which would return early and skip the
    // restore.
    vn::SetPlatform(previous);
    std::filesystem::remove(path);

    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->width, 2);
    EXPECT_FALSE(file.has_value());
    EXPECT_EQ(answer, vn::MessageAnswer::No);
}

TEST(QtPlatform, MessageBoxButtonsSpeakTheUsersLanguage)
{
    TestApplication();
    const struct {
        const char* culture;
        QStringList buttons; // sorted
    } cases[] = {
        {"en-US", {"&No", "&Yes", "Cancel"}},
        {"de-DE", {"&Ja", "&Nein", "Abbrechen"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture);
        // The culture override picks the language of the standard button texts.
        SetCultureOverride(c.culture);
        QStringList shown;
        // The box is read and closed once its event loop runs.
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            for (const QAbstractButton* button : box->buttons())
                shown << button->text();
            // Rejecting the box is what makes ShowMessage report Cancel.
            box->reject();
        });
        QtPlatform platform;
        const vn::MessageAnswer answer = platform.ShowMessage(
            "text", "caption", vn::MessageButtons::YesNoCancel, vn::MessageIcon::Question);
        // The override is cleared at once so the next case and later tests start from the default
        // culture.
        SetCultureOverride("");
        // Sorting makes the comparison independent of the order in which the box lists its
        // buttons; '&' sorts before letters, so "&No" precedes "Cancel".
        shown.sort();
        EXPECT_EQ(shown, c.buttons);
        EXPECT_EQ(answer, vn::MessageAnswer::Cancel);
    }
}
