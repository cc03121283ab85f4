// The 3D view as drawn by OpenGL (Mesa's software renderer): face colours at
// known pixels, the gap an inactive material leaves, the stipple of the
// transparent type, the wire frame and the well.
#include "GLFixture.h"

#include <cmath>
#include <filesystem>

namespace {

class ScenePictureTest : public GLFixture {};

// Region 0's top lies left of the centre, region 1's right of it.
constexpr double kRegion0 = 0.38;
constexpr double kRegion1 = 0.62;

TEST_F(ScenePictureTest, TopFacesShowTheirRegionsColoursFromAbove)
{
    ColouredSquare();
    LookFromAbove();
    for (const int type : {0, 3, 4}) {
        SCOPED_TRACE(type);
        const QImage picture = Render(type);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(kWidth, kHeight));
        const QColor left = At(picture, kRegion0, 0.5);
        const QColor right = At(picture, kRegion1, 0.5);
        EXPECT_GT(left.blue(), 200);
        EXPECT_LT(left.red() + left.green(), 40);
        EXPECT_GT(right.green(), 200);
        EXPECT_LT(right.red() + right.blue(), 40);
        EXPECT_TRUE(IsBackground(At(picture, 0.05, 0.05)));
    }
}

TEST_F(ScenePictureTest, AnInactiveMaterialLeavesAGap)
{
    ColouredSquare(2);
    LookFromAbove();
    // Region 1 is off in the top sub-layer: the one below shows through.
    Material(0, 1).bActive = false;
    QImage picture = Render(3);
    EXPECT_GT(At(picture, kRegion0, 0.5).blue(), 200);
    const QColor lower = At(picture, kRegion1, 0.5);
    // Sub-layer 1 uses the second half of the table: region 1 is colour 22,
    // half the green of colour 2 (which the light saturates).
    EXPECT_GT(lower.green(), 150);
    EXPECT_LT(lower.green(), 240);
    EXPECT_LT(lower.red() + lower.blue(), 40);

    // Off in both: nothing at all.
    Material(1, 1).bActive = false;
    picture = Render(3);
    EXPECT_TRUE(IsBackground(At(picture, kRegion1, 0.5)));
    EXPECT_GT(At(picture, kRegion0, 0.5).blue(), 200);
}

TEST_F(ScenePictureTest, TheTransparentTypeStipplesTheSidesInACheckerboard)
{
    ColouredSquare();
    LookFromTheSouth();
    struct Case {
        int type;
        bool checkered;
    };
    for (const Case c : {Case{4, true}, Case{3, false}, Case{0, false}}) {
        SCOPED_TRACE(c.type);
        const QImage picture = Render(c.type);
        Save(picture, "view3d-side-type" + std::to_string(c.type) + ".png");
        // A block of pixels on region 0's south face.
        const int x0 = static_cast<int>(kRegion0 * kWidth);
        const int y0 = kHeight / 2;
        int background = 0;
        int differingNeighbours = 0;
        for (int y = y0; y < y0 + 6; ++y) {
            for (int x = x0; x < x0 + 6; ++x) {
                const QColor here(picture.pixel(x, y));
                background += IsBackground(here) ? 1 : 0;
                differingNeighbours += here != QColor(picture.pixel(x + 1, y)) ? 1 : 0;
                if (!IsBackground(here)) {
                    EXPECT_GT(here.blue(), 150) << x << "," << y;
                }
            }
        }
        if (c.checkered) {
            EXPECT_EQ(background, 18);
            EXPECT_EQ(differingNeighbours, 36);
        } else {
            EXPECT_EQ(background, 0);
            EXPECT_EQ(differingNeighbours, 0);
        }
    }
}

TEST_F(ScenePictureTest, TheWireFrameDrawsEdgesAndHidesLinesOnlyWhenAsked)
{
    ColouredSquare();
    LookFromAbove();
    rt().bCsGLHiddenLineRemoval = false;
    QImage picture = Render(2);
    Save(picture, "view3d-wire-top.png");
    // Inside the faces: the background; on the split line at the centre: a
    // dark line (colour 50).
    EXPECT_TRUE(IsBackground(At(picture, kRegion0, 0.5)));
    int dark = 0;
    for (int x = kWidth / 2 - 2; x <= kWidth / 2 + 2; ++x) {
        const QColor c(picture.pixel(x, kHeight / 2));
        dark += c.red() < 120 && c.blue() < 120 ? 1 : 0;
    }
    EXPECT_GT(dark, 0);

    rt().bCsGLHiddenLineRemoval = true;
    picture = Render(2);
    // The faces are filled (in the lit background colour), covering what
    // lies behind them.
    EXPECT_FALSE(IsBackground(At(picture, kRegion0, 0.5)));
    EXPECT_GT(At(picture, kRegion0, 0.5).blue(), 200);
}

// How many pixels of two pictures of one size differ.
int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differing;
}

TEST_F(ScenePictureTest, SeenFromOutsideTheFacesTheModelEnclosesLeaveThePictureAsItIs)
{
    // Three sub-layers with a gap: inner faces, faces around the gap and
    // the outer hull.
    ColouredSquare(3);
    Material(1, 0).bActive = false;
    struct View {
        const char* name;
        DPOINT angles;
    };
    const View views[] = {{"above", {90.0, 0.0, 0.0, 0}},
                          {"south", {0.0, 0.0, 0.0, 0}},
                          {"oblique", {35.0, -40.0, 10.0, 0}},
                          {"from below", {-60.0, 20.0, 0.0, 0}}};
    struct Type {
        int type;
        bool hiddenLines;
    };
    for (const View& view : views) {
        for (const Type t : {Type{3, false}, Type{4, false}, Type{2, true}, Type{2, false}}) {
            SCOPED_TRACE(testing::Message() << view.name << ", type " << t.type
                                            << (t.hiddenLines ? " with hidden lines removed" : ""));
            rt().dViewAngle = view.angles;
            rt().bCsGLHiddenLineRemoval = t.hiddenLines;
            const QImage outer = Render(t.type, false);
            const QImage whole = Render(t.type, true);
            ASSERT_EQ(outer.size(), whole.size());
            // With hidden lines removed, a face inside meets the surface
            // along a line; its fill, pushed back by its own slope, may win a
            // pixel of that seam where the line leaves it uncovered.
            EXPECT_LE(DifferingPixels(outer, whole), t.hiddenLines ? 3 : 0);
            // And the view itself draws the outer faces only.
            EXPECT_EQ(DifferingPixels(outer, Render(t.type)), 0);
        }
    }
}

TEST_F(ScenePictureTest, AnEyeInsideTheModelSeesTheFacesItEncloses)
{
    ColouredSquare();
    LookFromTheSouth();
    // Zoomed and panned into region 0's prism (X 0..50, Y -100..0, Z
    // -100..0): the eye at (25, -50, -25) looks north. Region 0's own faces
    // turn their backs; region 1's side on the split line faces the eye.
    const double eyeZ = -50.0 + std::hypot(50.0, 50.0, 50.0) / std::tan(22.5 * M_PI / 180.0);
    rt().dViewZoom = 100.0 * (1.0 + 25.0 / eyeZ);
    rt().dPanRightLeft = -25.0;
    const auto green = [](const QColor& c) {
        return c.green() > 150 && c.red() < 60 && c.blue() < 60;
    };
    const QImage inside = Render(3);
    Save(inside, "view3d-inside.png");
    // The wall shows right of the middle, towards its far end.
    EXPECT_GT(CountWhere(inside, green), 500);
    EXPECT_TRUE(green(At(inside, 0.9, 0.5)));
    EXPECT_EQ(CountWhere(Render(3, false), green), 0) << "the outer faces alone";
}

TEST_F(ScenePictureTest, TheWellItsOpenIntervalsAndCylindersAreDrawn)
{
    ColouredSquare();
    LookFromTheSouth();
    WELL_CONFIG& well = PlaceWell(25.0, 50.0, 3.0, PERFORATION{40.0, 70.0});
    model().ResGeometry.dRegionWidths[0] = 15.0;
    // See through the reservoir: the wire frame without hidden-line removal.
    rt().bCsGLHiddenLineRemoval = false;
    const QImage picture = Render(2);
    Save(picture, "view3d-well.png");
    EXPECT_GT(CountWhere(picture, IsYellow), 20); // the well (colour 5)
    EXPECT_GT(CountWhere(picture, IsRed), 20);    // its open interval (colour 3)
    // The composite zone's outline (colour 42).
    EXPECT_GT(CountWhere(picture,
                         [](const QColor& c) {
                             return c.red() > 240 && c.green() > 240 && c.blue() > 240;
                         }),
              10);

    // Without open intervals the well has no length: nothing of it shows.
    well.iNumPerforations = 0;
    const QImage bare = Render(2);
    EXPECT_EQ(CountWhere(bare, [](const QColor& c) { return IsYellow(c) || IsRed(c); }), 0);
}

TEST_F(ScenePictureTest, ADeviatedWellLeansTowardsItsAzimuthAndEndsAtTheBase)
{
    ColouredSquare(2);
    LookFromTheSouth();
    // Longer than the way to the base: the base plane cuts it.
    WELL_CONFIG& well = PlaceWell(40.0, 50.0, 2.0, PERFORATION{100.0, 400.0});
    well.dDeviation = 40.0;
    well.dAzimuth = 90.0; // towards the east: to the right, seen from the south
    rt().bCsGLHiddenLineRemoval = false;
    const QImage picture = Render(2);
    Save(picture, "view3d-deviated-well-side.png");
    // The well's pixels (yellow, or red along its open interval), row by row.
    const auto rows = RowsWhere(picture, [](const QColor& c) { return IsYellow(c) || IsRed(c); });
    int firstRow = -1;
    int lastRow = -1;
    for (int y = 0; y < kHeight; ++y) {
        if (rows[static_cast<std::size_t>(y)].first == 0)
            continue;
        firstRow = firstRow < 0 ? y : firstRow;
        lastRow = y;
    }
    ASSERT_GE(firstRow, 0) << "no well drawn";
    EXPECT_GT(rows[static_cast<std::size_t>(lastRow)].second -
                  rows[static_cast<std::size_t>(firstRow)].second,
              20.0);
    // From the top (Y = 0, row 18) the base (Y = -200) lies 164 rows down,
    // seen at the well's distance; uncut, the well would leave the picture.
    EXPECT_NEAR(firstRow, 18, 3);
    EXPECT_NEAR(lastRow, 182, 4);
}

} // namespace
