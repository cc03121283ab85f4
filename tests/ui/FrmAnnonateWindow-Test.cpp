// The region key over the drawing panel: when it shows, its entries and
// their colours, hiding and showing it, and the printout that carries it.
#include "FrmMainFixture.h"
#include "ScriptedPlatform.h"
#include "engine/C2DCalculation.h"
#include "ui/CFrmAnnonateWindow.h"
#include "ui/DrawingPanel.h"
#include "view2d/PlanViewRenderer.h"

#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <filesystem>

namespace {
// Tests reach the region key only through the main window. Regions() builds a two-region square
// with distinct palette indices, so each entry's colour identifies its region.
class FrmAnnonateWindowTest : public FrmMainFixture {
  protected:
    CFrmAnnonateWindow* Key() const { return window->KeyWindow(); }
    // A repaint of the plan, after which the key follows.
    void Repaint() const
    {
        // A few passes of the event loop let the key's update, which the repaint sets off, run
        // before the checks.
        engine().objView.DoPaint();
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
    }
    void Regions()
    {
        TwoRegionSquare();
        // Region 0 uses palette index 2 and region 1 uses index 3. The colour checks compare
        // against PaletteColour of these indices.
        model().ReservoirAreal.Regions[0].iColourIndex.fill(2);
        model().ReservoirAreal.Regions[1].iColourIndex.fill(3);
        engine().objView.ZoomExtents();
        Repaint();
    }
    // The colour of entry k of the key, at its box's right end, in an image
    // of the key at its place on the panel.
    QColor EntryColour(const QImage& image, int entry, int entries) const
    {
        // The key has 20 px above its entries and 5 px below, 25 in all. For example, a key 65 px
        // high with 2 entries gives 20 px per entry, so entry 1 is sampled at y = 20 + 20 + 10 =
        // 50.
        const int height = (Key()->height() - 25) / entries;
        return image.pixelColor(Key()->width() - 2, 20 + entry * height + height / 2);
    }
};
} // namespace

TEST_F(FrmAnnonateWindowTest, ShowsOverThePanelOnlyForAModelWithRegions)
{
    Repaint();
    EXPECT_EQ(Key()->parentWidget(), window->DrawingPanel());
    EXPECT_FALSE(Key()->isVisible());
    EXPECT_EQ(Key()->windowTitle(), "Key");

    Regions();
    ASSERT_TRUE(Key()->isVisible());
    EXPECT_EQ(Key()->pos(), QPoint(0, 0));
    // A 1 by 1 image only supplies a painter. DrawAnnotWnd returns the size its entries need.
    QImage measure(1, 1, QImage::Format_ARGB32);
    QPainter painter(&measure);
    const QSize entries = CFrmAnnonateWindow::DrawAnnotWnd(painter, engine());
    painter.end();
    // The key adds 5 px of width and the same 25 px of height that EntryColour assumes.
    EXPECT_EQ(Key()->size(), QSize(entries.width() + 5, entries.height() + 25));
    EXPECT_GT(entries.height(), 0);

    const QImage image = Key()->grab().toImage();
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(EntryColour(image, r, 2).rgb(),
                  CPlanViewRenderer::PaletteColour(r == 0 ? 2 : 3, 255).rgb())
            << r;
    const std::filesystem::path folder = VN_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(window->DrawingPanel()->grab().save(
        QString::fromStdString((folder / "region_key.png").string())));

    // A model without nodes hides it again.
    engine().InitialiseReservoir();
    Repaint();
    EXPECT_FALSE(Key()->isVisible());
}

TEST_F(FrmAnnonateWindowTest, ARadialZoneComesFirstOnWhite)
{
    Regions();
    const int before = Key()->height();
    model().ResGeometry.iNumRadialRegions = 2;
    Repaint();
    const int height = Key()->height() - 25;
    // A radial zone adds one entry and keeps the height per entry. With two regions at h each, the
    // new height is 3h.
    EXPECT_EQ(height, (before - 25) / 2 * 3);
    const QImage image = Key()->grab().toImage();
    EXPECT_EQ(EntryColour(image, 0, 3).rgb(), QColor(Qt::white).rgb());
    // The areal regions' colours are those of the records after the zone.
    EXPECT_EQ(EntryColour(image, 1, 3).rgb(), CPlanViewRenderer::PaletteColour(3, 255).rgb());
}

TEST_F(FrmAnnonateWindowTest, TheMenuDoubleClickAndCloseHideIt)
{
    Regions();
    auto* menu = Find<QMenu>("objContextMenu");
    Action("mnuKeyHide")->trigger();
    EXPECT_FALSE(Key()->isVisible());
    EXPECT_FALSE(engine().bShowRegionKey);
    Repaint();
    EXPECT_FALSE(Key()->isVisible());
    // Emitting the signal directly runs the menu's refresh of check states without opening the
    // menu.
    menu->aboutToShow();
    EXPECT_TRUE(Action("mnuKeyHide")->isChecked());
    Action("mnuKeyShow")->trigger();
    EXPECT_TRUE(Key()->isVisible());
    EXPECT_TRUE(engine().bShowRegionKey);

    // A double-click both hides the key and clears bShowRegionKey, so a later repaint keeps it
    // hidden.
    QTest::mouseDClick(Key(), Qt::LeftButton, {}, QPoint(5, 30));
    EXPECT_FALSE(Key()->isVisible());
    EXPECT_FALSE(engine().bShowRegionKey);

    // Closing it while the window stays open only hides it.
    Action("mnuKeyShow")->trigger();
    // close() returns false: the close is refused and the key is only hidden.
    EXPECT_FALSE(Key()->close());
    EXPECT_FALSE(Key()->isVisible());
    EXPECT_FALSE(engine().bShowRegionKey);
    // Once the window closes, the key closes with it.
    Key()->bMainFormClosed = true;
    EXPECT_TRUE(Key()->close());
}

TEST_F(FrmAnnonateWindowTest, PressesAndWheelTurnsOnTheKeyNeverReachThePlan)
{
    Regions();
    ASSERT_TRUE(Key()->isVisible());
    // Counts the pointer events the plan is given.
    struct Counter final : QObject {
        int events = 0;
        // Returns false, so counted events still go on to the panel.
        bool eventFilter(QObject*, QEvent* event) override
        {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
                ++events;
                break;
            default:
                break;
            }
            return false;
        }
    } counter;
    // An event the key does not accept would propagate to its parent, the panel, and be counted
    // here.
    window->DrawingPanel()->installEventFilter(&counter);
    const int nodes = model().ResGeometry.iNumNodes;
    const DRECT view = engine().objView.rCurrentZoomRectangle;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mouseClick(Key(), button, {}, QPoint(10, 30));
    }
    // One wheel notch of 120 at the same key-local point as the clicks.
    QWheelEvent wheel(QPointF(10, 30), Key()->mapToGlobal(QPointF(10, 30)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Key(), &wheel);
    QTest::mouseDClick(Key(), Qt::LeftButton, {}, QPoint(10, 30));
    window->DrawingPanel()->removeEventFilter(&counter);
    EXPECT_EQ(counter.events, 0);
    EXPECT_EQ(model().ResGeometry.iNumNodes, nodes);
    EXPECT_EQ(engine().objView.rCurrentZoomRectangle.left, view.left);
    EXPECT_EQ(engine().objView.rCurrentZoomRectangle.top, view.top);
    // The double-click above has hidden the key.
    EXPECT_FALSE(Key()->isVisible());
}

TEST_F(FrmAnnonateWindowTest, ThePrintoutCarriesTheKeyWhenItIsShown)
{
    Regions();
    const QColor first = CPlanViewRenderer::PaletteColour(2, 255);
    const QImage shown = window->PrintImage();
    EXPECT_EQ(EntryColour(shown, 0, 2).rgb(), first.rgb());
    Action("mnuKeyHide")->trigger();
    const QImage hidden = window->PrintImage();
    // With the key hidden, the printout shows something other than the first entry's colour at
    // that spot.
    EXPECT_NE(EntryColour(hidden, 0, 2).rgb(), first.rgb());
}
