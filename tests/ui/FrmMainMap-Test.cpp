// The map backdrop in the main window: importing an image, the calibration
// gesture and its coordinates dialog, the map options, and a georeferenced
// map that comes back in the same place after OK and reopening the page.
#include "FrmMainFixture.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "session/EditScript.h"
#include "ui/BMPOptions.h"
#include "ui/CFrmMapCoordinates.h"
#include "ui/CFrmReviewMsgBox.h"
#include "ui/DrawingPanel.h"
#include "ui/QtPlatform.h"

#include <QImage>
#include <QTest>

#include <charconv>
#include <fstream>

namespace {
// The test sheet is 400 by 300 pixels, so its right and bottom edges are at columns 399 and 299.
constexpr int kSheetWidth = 400;
constexpr int kSheetHeight = 300;

// The test sheet's colour at an image pixel: a colour ramp with a dark line
// every 50 pixels.
QRgb SheetColour(int x, int y)
{
    // Column or row 0, 50, 100 and so on is dark, so the georeference points at (50, 50) and (350,
    // 250) lie on grid crossings.
    if (x % 50 == 0 || y % 50 == 0)
        return qRgb(40, 40, 40);
    // Red rises with the column and green with the row, each up to 255 on the last pixel. Pixel
    // (200, 150), for example, gives 51000 / 399 = 127 red and 38250 / 299 = 127 green, with blue
    // fixed at 160.
    return qRgb(x * 255 / (kSheetWidth - 1), y * 255 / (kSheetHeight - 1), 160);
}

bool ColoursClose(QRgb a, QRgb b, int tolerance)
{
    // Compares each channel separately within the tolerance and ignores alpha.
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::string Number(double value)
{
    char text[64];
    // to_chars with no format gives the shortest text that reads back as the same double, so the
    // script below places the corners exactly.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

class FrmMainMapTest : public FrmMainFixture {
  protected:
    // Writes the test sheet into the page folder; the scripted platform
    // decodes it as Qt does.
    std::string MakeSheet(const char* name = "sheet.bmp")
    {
        // RGB32 holds the exact colours that SheetColour gives.
        QImage image(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
        for (int y = 0; y < kSheetHeight; ++y)
            for (int x = 0; x < kSheetWidth; ++x)
                image.setPixel(x, y, SheetColour(x, y));
        const std::string path = (page / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path)));
        // The scripted platform looks images up by path, so the sheet must be added under the path
        // that Import will return.
        platform.images[path] = LoadImageWithQt(path).value();
        return path;
    }
    void Import(const std::optional<std::string>& answer)
    {
        // One answer for the next open-file request; nullopt stands for a cancelled file dialog.
        platform.openFileAnswers = {answer};
        window->ImportMapImage();
    }
    // The panel pixel at the centre of an image pixel, in the view as it
    // stands.
    static IPOINT PanelPixel(int column, int row)
    {
        const CViewWindow& view = engine().objView;
        IPOINT pixel;
        // Adding 0.5 aims at the pixel's centre. World x rises with the column from BMP_WOriginX,
        // and world y falls as the row grows. With a scale of 1 and an origin of 0, column 170
        // maps to x 170.5 and row 130 to y -130.5.
        view.WPtoDP((column + 0.5) * view.BMP_ScaleX + view.BMP_WOriginX,
                    view.BMP_WOriginY - (row + 0.5) * view.BMP_ScaleY, pixel.x, pixel.y);
        return pixel;
    }
    // A left double click on the drawing panel, as the user makes it.
    void DoubleClick(IPOINT pixel) const
    {
        QTest::mouseDClick(window->DrawingPanel(), Qt::LeftButton, {}, QPoint(pixel.x, pixel.y));
    }
    // Double clicks an image pixel and types east and north into the
    // coordinates dialog that opens.
    void ClickPoint(int column, int row, const QString& east, const QString& north)
    {
        bool answered = false;
        // The timer fires inside the dialog's modal loop, which the double click opens. If no
        // coordinates dialog is active, `answered` stays false and the check after the click
        // fails.
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<CFrmMapCoordinates*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            answered = true;
            dialog->txtEast->setText(east);
            dialog->txtNorth->setText(north);
            dialog->btnOK->click();
        });
        DoubleClick(PanelPixel(column, row));
        EXPECT_TRUE(answered);
    }
    // Image pixels (50, 50) and (350, 250) at east/north (1000, 2000) and
    // (1600, 1600) in the dialog's unit: 2 units per pixel both ways.
    void Georeference()
    {
        // The two points differ by 300 columns and 200 rows, and by 600 east and -400 north, so
        // both scales come to 2 units per pixel.
        ClickPoint(50, 50, "1000", "2000");
        ClickPoint(350, 250, "1600", "1600");
    }
    // A value typed in the coordinates dialog, in internal units.
    static double Typed(double value)
    {
        // Converts through the simulator length unit, the unit in which the dialog's values are
        // read, so the checks compare in internal units.
        return CUnitConversion::fConvertUserToInternalUnit(
            CUnitConversion::bGetTitleData(vn::kTitleSimLength), value);
    }
    QImage Frame() const
    {
        // Paints the view and lets the panel receive the frame before it is copied; the copy keeps
        // the picture after later repaints.
        engine().objView.DoPaint();
        QApplication::processEvents();
        return window->DrawingPanel()->Frame().copy();
    }
    static void SaveScreenshot(const QImage& image, const char* name)
    {
        // The directory comes from the build's VN_SCREENSHOT_DIR macro and is created if it is
        // missing.
        std::filesystem::create_directories(VN_SCREENSHOT_DIR);
        EXPECT_TRUE(image.save(QString(VN_SCREENSHOT_DIR "/") + name));
    }
    static std::vector<std::pair<double, double>> NodePositions()
    {
        std::vector<std::pair<double, double>> positions;
        // Reads only the first iNumNodes entries of Area, the nodes in use.
        for (int i = 0; i < model().ResGeometry.iNumNodes; ++i)
            positions.emplace_back(model().ResGeometry.Area[i].x, model().ResGeometry.Area[i].y);
        return positions;
    }
    // The loaded map and its georeference as they stand when made.
    struct KeptMap {
        // Default member initialisers take the state at the moment a KeptMap is made, so declaring
        // one records the state.
        std::shared_ptr<const MapBitmap> bitmap = rt().objMapBitmap;
        std::string name = rt().szMapFileName;
        double scaleX = engine().objView.BMP_ScaleX;
        double originX = engine().objView.BMP_WOriginX;
        double originY = engine().objView.BMP_WOriginY;

        void ExpectStillShown() const
        {
            // The shared pointers are compared, so the same bitmap object must still be loaded,
            // not a copy read again.
            EXPECT_EQ(rt().objMapBitmap, bitmap);
            EXPECT_EQ(rt().szMapFileName, name);
            EXPECT_TRUE(rt().bMapCoordsInit && rt().bMapPorted && rt().bShowMap && rt().bUsingMap);
            EXPECT_EQ(engine().objView.BMP_ScaleX, scaleX);
            EXPECT_EQ(engine().objView.BMP_WOriginX, originX);
            EXPECT_EQ(engine().objView.BMP_WOriginY, originY);
        }
    };
    bool ReviewBoxShown() const
    {
        // The hint box may not exist yet before any import.
        return window->ReviewMsgBox() != nullptr && window->ReviewMsgBox()->isVisible();
    }
};
} // namespace

// Y values are negative because, before any georeference, one world unit is one pixel and rows run
// downwards.
TEST_F(FrmMainMapTest, ImportingShowsOnlyTheImageAndKeepsTheModel)
{
    // An outline over image pixels 120..220 x 70..130 once the image is in
    // (one world unit per pixel, rows downwards).
    Outline({{120, -130}, {220, -130}, {220, -70}, {120, -70}});
    const std::vector<std::pair<double, double>> corners = NodePositions();
    const std::string sheet = MakeSheet();

    // The toolbar action on its own opens a file request with the map filter and reports nothing.
    Action("tBtnImportMap")->trigger();
    ASSERT_EQ(platform.openFileRequests.size(), 1u);
    EXPECT_EQ(platform.openFileRequests[0].filter, vn::kMapFileFilter);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(Action("tBtnImportMap")->isEnabled());

    Import(sheet);
    EXPECT_TRUE(platform.messages.empty());
    // Importing an image moves no node of the model.
    EXPECT_EQ(NodePositions(), corners);
    EXPECT_TRUE(model().ResGeometry.bDrawn);
    EXPECT_TRUE(rt().bMapPorted);
    EXPECT_FALSE(rt().bMapCoordsInit);
    EXPECT_EQ(rt().szMapFileName, sheet);
    EXPECT_EQ(rt().lMapWidth, kSheetWidth);
    EXPECT_TRUE(Action("tBtnImportMap")->isEnabled());

    // The hint box, centred on the window and moved 30 pixels right and down.
    ASSERT_TRUE(ReviewBoxShown());
    CFrmReviewMsgBox* box = window->ReviewMsgBox();
    EXPECT_EQ(box->windowTitle(), "Ferrowen - Map Scaling");
    EXPECT_EQ(box->lblMessage->size(), QSize(288, 102));
    const QRect main = window->frameGeometry();
    // The box is centred on the window's frame and then offset by 30 pixels in each direction.
    EXPECT_EQ(box->x(), main.left() + (main.width() / 2 - box->width() / 2) + 30);
    EXPECT_EQ(box->y(), main.top() + (main.height() / 2 - box->height() / 2) + 30);
    SaveScreenshot(box->grab().toImage(), "map_scaling_hint.png");

    // Only the map: the outline's edge shows the image.
    const QImage frame = Frame();
    // The pixels (170, 130) and (220, 110) lie at the outline's bottom and right edges. The
    // sheet's colour there shows that nothing of the model covers the image.
    for (const auto& [column, row] : {std::pair{170, 130}, std::pair{220, 110}}) {
        const IPOINT pixel = PanelPixel(column, row);
        EXPECT_TRUE(ColoursClose(frame.pixel(pixel.x, pixel.y), SheetColour(column, row), 12))
            << column << ", " << row;
    }
}

TEST_F(FrmMainMapTest, AFileThatCannotBeReadLeavesTheMapAsItWas)
{
    Import(MakeSheet());
    Georeference();
    ASSERT_TRUE(rt().bMapCoordsInit);
    const std::shared_ptr<const MapBitmap> bitmap = rt().objMapBitmap;
    const std::string name = rt().szMapFileName;
    const double scale = engine().objView.BMP_ScaleX;
    const double origin = engine().objView.BMP_WOriginY;
    const std::string broken = (page / "broken.jpg").string();
    // A text file with an image name, so that reading it fails as image data.
    std::ofstream(broken) << "not an image";

    const struct {
        const char* what;
        std::optional<std::string> answer;
        bool message;
    } cases[] = {
        {"no image in the file", broken, true},
        {"no such file", (page / "missing.tif").string(), true},
        {"dialog cancelled", std::nullopt, false},
    };
    // Each case must leave the bitmap, name, flags and georeference exactly as they were after the
    // first import.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.messages.clear();
        Import(c.answer);
        if (c.message) {
            ASSERT_EQ(platform.messages.size(), 1u);
            // The message names the path that the user chose.
            EXPECT_EQ(platform.messages[0].text,
                      "The map image " + *c.answer +
                          " could not be read. The map was not changed.");
            EXPECT_EQ(platform.messages[0].caption, "Error");
            EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Error);
        } else {
            EXPECT_TRUE(platform.messages.empty());
        }
        EXPECT_EQ(rt().objMapBitmap, bitmap);
        EXPECT_EQ(rt().szMapFileName, name);
        EXPECT_TRUE(rt().bMapCoordsInit && rt().bMapPorted && rt().bShowMap);
        EXPECT_EQ(engine().objView.BMP_ScaleX, scale);
        EXPECT_EQ(engine().objView.BMP_WOriginY, origin);
        EXPECT_TRUE(Action("tBtnImportMap")->isEnabled());
    }
}

TEST_F(FrmMainMapTest, TwoClickedPointsGeoreferenceTheMap)
{
    Import(MakeSheet());
    // After one point the map is not yet georeferenced, and the dialog keeps the clicked image
    // pixel in slot 0.
    ClickPoint(50, 50, "1000", "2000");
    EXPECT_FALSE(rt().bMapCoordsInit);
    ASSERT_NE(window->MapCoordinatesDialog(), nullptr);
    EXPECT_EQ(window->MapCoordinatesDialog()->iCount, 1);
    EXPECT_EQ(window->MapCoordinatesDialog()->ibmpx[0], 50);
    EXPECT_EQ(window->MapCoordinatesDialog()->ibmpy[0], 50);
    // Between the clicks the hint box is back; the boxes read 0 again.
    EXPECT_TRUE(ReviewBoxShown());
    // The coordinates dialog resets its boxes to 0 after the first point.
    EXPECT_EQ(window->MapCoordinatesDialog()->txtEast->text(), "0");

    ClickPoint(350, 250, "1600", "1600");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(rt().bMapCoordsInit);
    EXPECT_TRUE(rt().bDrawingAllowed && rt().bUsingMap && rt().bShowMap);
    // After the second point the count goes back to 0, ready for a new pair.
    EXPECT_EQ(window->MapCoordinatesDialog()->iCount, 0);
    EXPECT_FALSE(ReviewBoxShown());
    EXPECT_EQ(rt().cPenColor, CReservoirData::kPenColourRed);
    const CViewWindow& view = engine().objView;
    // X scale: 600 units over 300 columns. Y scale: 400 units over 200 rows, positive because
    // north falls as the row rises.
    EXPECT_NEAR(view.BMP_ScaleX, (Typed(1600) - Typed(1000)) / 300.0, 1e-9);
    EXPECT_NEAR(view.BMP_ScaleY, (Typed(2000) - Typed(1600)) / 200.0, 1e-9);
    EXPECT_NEAR(view.BMPtoWPX(350), Typed(1600), 1e-6);
    EXPECT_NEAR(view.BMPtoWPY(250), Typed(1600), 1e-6);
    EXPECT_NEAR(view.BMPtoWPX(50), Typed(1000), 1e-6);
    EXPECT_NEAR(view.BMPtoWPY(50), Typed(2000), 1e-6);
    // The world extents are the image's corners.
    EXPECT_NEAR(rt().dXMin, view.BMPtoWPX(0), 1e-6);
    // Column 400, one past the last pixel, is the image's right edge, and row 300 its bottom edge,
    // which sets dYMin.
    EXPECT_NEAR(rt().dXMax, view.BMPtoWPX(kSheetWidth), 1e-6);
    EXPECT_NEAR(rt().dYMin, view.BMPtoWPY(kSheetHeight), 1e-6);
    EXPECT_NEAR(rt().dYMax, view.BMPtoWPY(0), 1e-6);
}

TEST_F(FrmMainMapTest, PointsInOneLineOrWithOneNorthAreRefused)
{
    Import(MakeSheet());
    // The first point is at (50, 50), so the points tried next share its column or its row.
    ClickPoint(50, 50, "1000", "2000");

    // The same image column, then the same row: refused before the dialog.
    for (const auto& [column, row] : {std::pair{50, 200}, std::pair{300, 50}}) {
        platform.messages.clear();
        QString opened;
        // `opened` stays empty when no dialog opens, which shows that the refusal comes before the
        // coordinates dialog.
        CloseTheDialogThatOpens(opened);
        DoubleClick(PanelPixel(column, row));
        QApplication::processEvents();
        EXPECT_TRUE(opened.isEmpty());
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "You must click on a different point (and not in a "
                                             "line vertically or horizontally).");
        EXPECT_EQ(platform.messages[0].caption, "Warning");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Warning);
        // A refused click does not count, so the first point is still kept.
        EXPECT_EQ(window->MapCoordinatesDialog()->iCount, 1);
    }

    // A second point typed with the first one's north: the user starts again.
    platform.messages.clear();
    // Distinct pixels, but the same north as the first point, would make a zero Y scale. The pair
    // is dropped and both points must be clicked again.
    ClickPoint(350, 250, "1600", "2000");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Please enter 2 different points that represent the map coordinates.");
    EXPECT_EQ(platform.messages[0].caption, "Warning");
    EXPECT_FALSE(rt().bMapCoordsInit);
    EXPECT_EQ(window->MapCoordinatesDialog()->iCount, 0);
    // The scale stays at the unscaled 1 after the rejected pair.
    EXPECT_EQ(engine().objView.BMP_ScaleX, 1.0);

    platform.messages.clear();
    Georeference();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(rt().bMapCoordsInit);
}

TEST_F(FrmMainMapTest, TheMapOptions)
{
    struct Case {
        const char* what;
        const char* button;
        // The answer queued for a confirmation question, if one is asked.
        vn::MessageAnswer answer;
        const char* question; // empty: none asked
        // The expected state afterwards: georeferenced, image still loaded, map still shown.
        bool georeferenced, loaded, shown;
    };
    const Case cases[] = {
        {"reset scale", "btnResetScale", vn::MessageAnswer::Yes,
         "If you proceed the current map scaling data will be lost. Do you wish to proceed?", false,
         true, true},
        {"reset scale refused", "btnResetScale", vn::MessageAnswer::No,
         "If you proceed the current map scaling data will be lost. Do you wish to proceed?", true,
         true, true},
        {"remove map", "btnRemoveMap", vn::MessageAnswer::Yes,
         "If you proceed the current map will be removed and the associated scaling data will be "
         "lost. Do you wish to proceed?",
         false, false, false},
        {"map off", "chkMapOn", vn::MessageAnswer::Yes, "", true, true, false},
        {"close", "btnClose", vn::MessageAnswer::Yes, "", true, true, true},
    };
    const std::string sheet = MakeSheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a newly imported and georeferenced map; the cleanup at the end of
        // the loop removes it.
        Import(sheet);
        Georeference();
        ASSERT_TRUE(rt().bMapCoordsInit);
        const double xMin = rt().dXMin;
        platform.messages.clear();
        // The answer for the warning that a destructive option asks.
        platform.answers = {c.answer};
        QString caption;
        // With a map loaded, the toolbar action opens Map Options. This timer runs inside its
        // modal loop, presses the case's button and closes the dialog if it is still open.
        QTimer::singleShot(0, [&] {
            auto* options = dynamic_cast<BMPOptions*>(QApplication::activeModalWidget());
            if (options == nullptr)
                return;
            caption = options->windowTitle();
            EXPECT_TRUE(options->chkMapOn->isChecked());
            // The button is found by object name; for chkMapOn the click unchecks the box, because
            // the map is shown at this point.
            options->findChild<QAbstractButton*>(c.button)->click();
            // A step that keeps the dialog open is followed by Close.
            if (options->isVisible())
                options->btnClose->click();
        });
        Action("tBtnImportMap")->trigger();

        EXPECT_EQ(caption, "Map Options");
        // An empty question text means that no question is expected.
        if (*c.question == '\0') {
            EXPECT_TRUE(platform.messages.empty());
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, c.question);
            EXPECT_EQ(platform.messages[0].caption, "Warning - data will be lost");
            EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::YesNo);
            EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Warning);
        }
        EXPECT_EQ(rt().bMapCoordsInit, c.georeferenced);
        EXPECT_EQ(rt().bMapPorted, c.loaded);
        EXPECT_EQ(rt().objMapBitmap != nullptr, c.loaded);
        EXPECT_EQ(rt().bShowMap, c.shown);
        // The world extents stay until the next georeference.
        EXPECT_EQ(rt().dXMin, xMin);
        if (!c.loaded) {
            // With no map loaded, the file name falls back to this fixed text.
            EXPECT_EQ(rt().szMapFileName, "No-map-file");
        }
        if (c.loaded && !c.georeferenced) {
            // A reset leaves the image unscaled and brings the hint box back for a new pair of
            // points.
            EXPECT_EQ(engine().objView.BMP_ScaleX, 1.0);
            EXPECT_TRUE(ReviewBoxShown());
        }
        // Clears the map so that the next case imports again from the same starting point.
        engine().objView.RemoveMap();
    }
}

TEST_F(FrmMainMapTest, ImportNewMapReplacesTheMapAfterAsking)
{
    Import(MakeSheet());
    Georeference();
    const std::string second = MakeSheet("second.bmp");
    // Yes confirms replacing the current map, and the second file is the answer to the file dialog
    // that follows.
    platform.answers = {vn::MessageAnswer::Yes};
    platform.openFileAnswers = {second};
    QTimer::singleShot(0, [] {
        if (auto* options = dynamic_cast<BMPOptions*>(QApplication::activeModalWidget()))
            options->btnImportNewMap->click();
    });
    Action("tBtnImportMap")->trigger();
    EXPECT_EQ(rt().szMapFileName, second);
    EXPECT_TRUE(rt().bMapPorted);
    // The new image starts without a georeference, at scale 1 and with the hint shown.
    EXPECT_FALSE(rt().bMapCoordsInit);
    EXPECT_EQ(engine().objView.BMP_ScaleX, 1.0);
    EXPECT_TRUE(ReviewBoxShown());
}

TEST_F(FrmMainMapTest, AGeoreferencedMapComesBackInTheSamePlace)
{
    const std::string sheet = MakeSheet();
    Import(sheet);
    Georeference();
    ASSERT_TRUE(rt().bMapCoordsInit);
    // An outline drawn over the map, corners at image pixels (100, 100),
    // (300, 100), (300, 220) and (100, 220).
    const CViewWindow& view = engine().objView;
    // The outline's world corners come from image pixels through the georeference. Number keeps
    // each corner exact when the script reads it back.
    std::string script = "outline";
    for (const auto& [column, row] :
         {std::pair{100, 220}, std::pair{300, 220}, std::pair{300, 100}, std::pair{100, 100}})
        script += " " + Number(view.BMPtoWPX(column)) + " " + Number(view.BMPtoWPY(row));
    const vn::EditScriptResult drawn = vn::RunEditScript(engine(), script);
    // The outline must be applied, otherwise the reopening check has no model to compare.
    ASSERT_EQ(drawn.code, vn::EditScriptResult::kApplied) << drawn.reason;
    // The well inside the outline, and the regions unfilled, so that the map
    // shows through.
    model().WellConfig.dXPosition = view.BMPtoWPX(200);
    // Image pixel (200, 160) lies inside the outline's 100 to 300 by 100 to 220.
    model().WellConfig.dYPosition = view.BMPtoWPY(160);
    // With region colours off, the map shows through the outline, so the colour check can see it.
    Action("mnuColoursOff")->trigger();
    // Fits the view to the extents so that the frame after reopening can be compared pixel for
    // pixel.
    engine().objView.ZoomExtents();
    const QImage before = Frame();
    SaveScreenshot(before, "map_under_model.png");
    // The map is drawn behind the model.
    const IPOINT mapPixel = PanelPixel(230, 140);
    EXPECT_TRUE(ColoursClose(before.pixel(mapPixel.x, mapPixel.y), SheetColour(230, 140), 12));

    // The window's own OK, not the one of a dialog it owns.
    for (QPushButton* ok : window->findChildren<QPushButton*>("btnOK"))
        if (ok->window() == window.get())
            ok->click();
    // OK writes the settings file that the new window reads.
    ASSERT_TRUE(std::filesystem::exists(page / "voronel.set"));

    // A new window on the same host record and page folder, as a host would reopen it.
    window = std::make_unique<CFrmMain>(&hostRecord);
    window->show();
    QApplication::processEvents();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(rt().bMapCoordsInit);
    EXPECT_EQ(rt().szMapFileName, sheet);
    // The four corners of the outline come back with the page.
    EXPECT_EQ(model().ResGeometry.iNumNodes, 4);
    // The region colours are a display choice of the session, not the page's.
    Action("mnuColoursOff")->trigger();
    const QImage after = Frame();
    SaveScreenshot(after, "map_reopened.png");

    // The comparison runs pixel by pixel, so the frames must be the same size.
    ASSERT_EQ(after.size(), before.size());
    int differing = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            differing += ColoursClose(before.pixel(x, y), after.pixel(x, y), 16) ? 0 : 1;
    // At most one pixel in 200 may differ by more than 16 in any channel. For a 743 by 526 frame
    // that is 1954 pixels.
    EXPECT_LE(differing, before.width() * before.height() / 200) << differing << " pixels differ";
    EXPECT_TRUE(ColoursClose(after.pixel(mapPixel.x, mapPixel.y), SheetColour(230, 140), 12));
}

TEST_F(FrmMainMapTest, ImportNewMapKeepsTheMapWhenNoNewImageIsRead)
{
    Import(MakeSheet());
    Georeference();
    ASSERT_TRUE(rt().bMapCoordsInit);
    // Records the map and its georeference before any failed replacement.
    const KeptMap kept;
    const std::string unreadable = (page / "unreadable.png").string();
    std::ofstream(unreadable) << "no picture here";

    const struct {
        const char* what;
        std::optional<std::string> file;
        std::size_t messages; // the question, then the read error if any
    } cases[] = {
        {"file dialog cancelled", std::nullopt, 1},
        {"file cannot be read", unreadable, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.messages.clear();
        platform.answers = {vn::MessageAnswer::Yes};
        // The Yes answers the replace question; the file answer is then either a cancel or the
        // unreadable file.
        platform.openFileAnswers = {c.file};
        // Counts the earlier file requests, so that exactly one more can be expected for this
        // case.
        const std::size_t asked = platform.openFileRequests.size();
        bool pressed = false;
        QTimer::singleShot(0, [&pressed] {
            // Declared before ASSERT_NE, so it is destroyed on every way out of the lambda,
            // including a failed assertion's early return.
            const CloseModalOnExit closeOnExit;
            auto* options = dynamic_cast<BMPOptions*>(QApplication::activeModalWidget());
            ASSERT_NE(options, nullptr);
            pressed = true;
            options->btnImportNewMap->click();
        });
        Action("tBtnImportMap")->trigger();
        EXPECT_TRUE(pressed);
        // The first message is always the Yes/No replace question; a read error follows only when
        // a file was chosen.
        ASSERT_EQ(platform.messages.size(), c.messages);
        EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::YesNo);
        EXPECT_EQ(platform.openFileRequests.size(), asked + 1);
        // Neither case may drop or change the georeferenced map.
        kept.ExpectStillShown();
    }
}

TEST_F(FrmMainMapTest, MapOnShowsWhetherTheMapIsShown)
{
    Import(MakeSheet());
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        rt().bShowMap = shown;
        // Starts opposite to the expected value, so a lambda that never ran fails the check.
        bool checked = !shown;
        QTimer::singleShot(0, [&checked] {
            const CloseModalOnExit closeOnExit;
            auto* options = dynamic_cast<BMPOptions*>(QApplication::activeModalWidget());
            ASSERT_NE(options, nullptr);
            // The box mirrors the current bShowMap as the dialog opens.
            checked = options->chkMapOn->isChecked();
            options->btnClose->click();
        });
        Action("tBtnImportMap")->trigger();
        EXPECT_EQ(checked, shown);
        // Opening and closing the options leaves the choice alone.
        EXPECT_EQ(rt().bShowMap, shown);
    }
}
