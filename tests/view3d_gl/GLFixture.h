#pragma once

#include "FrmMainFixture.h"
#include "view3d/Offscreen3D.h"

#include <QColor>
#include <QImage>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The main window over a fresh model (see FrmMainFixture) with helpers that
// render the 3D view of the model off screen and read its pixels.
class GLFixture : public FrmMainFixture {
  protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;

    // The two-region square (region 0 left, 1 right) in one flat sub-layer
    // 100 thick, region 0 coloured 1 (blue), region 1 coloured 2 (green),
    // and the well out of sight in a corner.
    void ColouredSquare(int layers = 1)
    {
        TwoRegionSquare();
        FlatLayers(layers);
        // Every node knows the sub-layers' thickness.
        VORONEL_GEOMETRY& geometry = model().ResGeometry;
        for (int i = 0; i < geometry.iNumNodes; ++i)
            for (int k = 0; k < layers; ++k)
                geometry.Area[i].thickness[k] = 100.0;
        model().MaterialProperties.Regional.Allocate(vn::kMaxRegions);
        model().ReservoirAreal.Regions[1].iColourIndex.fill(1);
        model().WellConfig.dXPosition = 0.0;
        model().WellConfig.dYPosition = 0.0;
    }

    // Looking straight down: north up, east right.
    static void LookFromAbove() { rt().dViewAngle = DPOINT{90.0, 0.0, 0.0, 0}; }
    // Looking north, level with the scene's centre.
    static void LookFromTheSouth() { rt().dViewAngle = DPOINT{0.0, 0.0, 0.0, 0}; }

    // `wholeReservoir` as Render3DPicture takes it.
    QImage Render(int type, std::optional<bool> wholeReservoir = std::nullopt)
    {
        rt().iCsGLViewType = type;
        QImage picture =
            vn::view3d::Render3DPicture(engine(), kWidth, kHeight, 45.0, wholeReservoir);
        EXPECT_FALSE(picture.isNull()) << "no OpenGL context";
        return picture;
    }

    static QColor At(const QImage& picture, double fx, double fy)
    {
        return QColor(picture.pixel(static_cast<int>(fx * picture.width()),
                                    static_cast<int>(fy * picture.height())));
    }

    // The clear colour (0.8, 0.8, 1.0).
    static bool IsBackground(const QColor& c)
    {
        return std::abs(c.red() - 204) <= 1 && std::abs(c.green() - 204) <= 1 && c.blue() >= 254;
    }

    // A vertical (deviation 0) or deviated well at (x, y) with one open
    // interval.
    static WELL_CONFIG& PlaceWell(double x, double y, double radius, PERFORATION interval)
    {
        WELL_CONFIG& well = model().WellConfig;
        well.iOrientation = 0;
        well.dXPosition = x;
        well.dYPosition = y;
        well.dWellBoreRadius = radius;
        well.iNumPerforations = 1;
        well.perforations[0] = interval;
        return well;
    }

    // How many pixels of each row satisfy `test`, and their mean column.
    template <typename Test>
    static std::vector<std::pair<int, double>> RowsWhere(const QImage& picture, Test test)
    {
        std::vector<std::pair<int, double>> rows(static_cast<std::size_t>(picture.height()));
        for (int y = 0; y < picture.height(); ++y) {
            auto& [count, mean] = rows[static_cast<std::size_t>(y)];
            for (int x = 0; x < picture.width(); ++x)
                if (test(QColor(picture.pixel(x, y)))) {
                    ++count;
                    mean += x;
                }
            if (count > 0)
                mean /= count;
        }
        return rows;
    }
    template <typename Test> static int CountWhere(const QImage& picture, Test test)
    {
        int total = 0;
        for (const auto& [count, mean] : RowsWhere(picture, test))
            total += count;
        return total;
    }
    static bool IsYellow(const QColor& c)
    {
        return c.red() > 200 && c.green() > 200 && c.blue() < 60;
    }
    static bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }

    static void Save(const QImage& picture, const std::string& name)
    {
        picture.save(QString::fromStdString(std::string(VN_SCREENSHOT_DIR) + "/" + name));
    }
};
