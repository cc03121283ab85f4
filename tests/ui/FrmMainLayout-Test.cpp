// The plan view's layout and the window's picture.
#include "FrmMainFixture.h"
#include "ui/DrawingPanel.h"
#include "ui/FrmMainLayoutRules.h"

#include <QImage>
#include <QSlider>

// Each pair is a back-panel width and the panel width expected from it. The pairs mark where the
// step of ten changes: 838 still gives 733 while 839 gives 743, and 828 gives 733 while 827 drops
// to 723. One pixel of back width can therefore move the panel by a whole step. Widths of 723 and
// 653 show that 733 is a base for the steps, not a minimum.
TEST(FrmMainLayoutRules, PanelWidthIs733PlusWholeStepsOfTen)
{
    const std::pair<int, int> cases[] = {
        {842, 743},  {838, 733}, {833, 733}, {843, 743}, {839, 743},
        {1000, 903}, {828, 733}, {827, 723}, {750, 653}, {833 + 1000, 1733},
    };
    for (const auto& [back, panel] : cases)
        EXPECT_EQ(vn::ui::DrawingPanelWidth(back), panel) << back;
}

TEST(FrmMainLayoutRules, PanelHeightIsEven)
{
    // An odd back height gives the same even panel height as the even height just below it: 600
    // and 601 both give 526. An even height one above an odd one moves the panel by two: 575 gives
    // 500 and 576 gives 502.
    const std::pair<int, int> cases[] = {{575, 500}, {576, 502}, {600, 526}, {601, 526}};
    for (const auto& [back, panel] : cases)
        EXPECT_EQ(vn::ui::DrawingPanelHeight(back), panel) << back;
}

namespace {
// An empty subclass of the shared fixture, so these window tests form their own suite.
class FrmMainLayoutTest : public FrmMainFixture {};
} // namespace

TEST_F(FrmMainLayoutTest, BackPanelWidthsGiveTheirPanelWidths)
{
    auto* back = Find<QWidget>("ResBackPanel");
    for (const auto& [width, expected] : {std::pair{842, 743}, std::pair{838, 733}}) {
        // The height 600 is the one that gives a panel height of 526 in the rule test above.
        back->resize(width, 600);
        // The widths 842 and 838 are cases from the width rule, so the live panel is expected to
        // follow DrawingPanelWidth exactly.
        EXPECT_EQ(window->DrawingPanel()->width(), expected) << width;
        EXPECT_EQ(window->DrawingPanel()->height(), 526);
        // The engine's screen is the panel.
        EXPECT_EQ(engine().objView.ScreenWidth(), expected);
    }
}

TEST_F(FrmMainLayoutTest, ControlsAroundThePanelDoNotOverlapIt)
{
    // One size near the small end and one large size, so the layout rules are checked away from a
    // single fixed window.
    for (const QSize size : {QSize(900, 700), QSize(1400, 1000)}) {
        window->resize(size);
        // Lets the resize and the layout it triggers run before any geometry is read.
        QApplication::processEvents();
        const QRect panel = window->DrawingPanel()->geometry();
        // The width and height rules from the pure tests must still hold once the panel is laid
        // out inside the real window.
        EXPECT_EQ((panel.width() - 733) % 10, 0);
        EXPECT_EQ(panel.height() % 2, 0);
        for (const char* name : {"tbrZoomX", "ckbLockScales", "lblHints", "toolStrip3", "lblNorth",
                                 "lblEast", "lblZoom"}) {
            const QRect r = Find<QWidget>(name)->geometry();
            EXPECT_FALSE(r.intersects(panel)) << name << " at " << size.width();
            // Each control's geometry is in its parent's coordinates and is compared with the back
            // panel's local rectangle, so each control must fall within the back panel's extent.
            EXPECT_TRUE(Find<QWidget>("ResBackPanel")->rect().contains(r)) << name;
        }
        const QRect zoom = Find<QWidget>("tbrZoomX")->geometry();
        const QRect lock = Find<QWidget>("ckbLockScales")->geometry();
        EXPECT_FALSE(zoom.intersects(lock));
        // The lock box ends flush with the panel's right edge, while the zoom slider sits clear of
        // it.
        EXPECT_EQ(lock.right(), panel.right());
    }
}

TEST_F(FrmMainLayoutTest, UnlockingTheScalesShowsTheYSlider)
{
    auto* slider = Find<QSlider>("tbrZoomY");
    // The scales start locked, as the load test checks, so the Y slider starts hidden.
    EXPECT_FALSE(slider->isVisible());
    Find<QCheckBox>("ckbLockScales")->click();
    EXPECT_TRUE(slider->isVisible());
    EXPECT_FALSE(engine().objView.bLockXYScales);
    Find<QCheckBox>("ckbLockScales")->click();
    EXPECT_FALSE(slider->isVisible());
    // Locking again hides the slider and puts the Y-to-X ratio back to 1.
    EXPECT_DOUBLE_EQ(engine().objView.YX_ratio, 1.0);
}

TEST_F(FrmMainLayoutTest, SubLayerSpinnerOfThePlanFollowsTheLayers)
{
    auto* spin = Find<QSpinBox>("numLayerView");
    // A triangle with three flat layers gives the plan a layer count for the spinner to follow.
    Outline({{0, 0}, {100, 0}, {100, 100}});
    FlatLayers(3);
    // An index past the last layer, so the spinner's refresh must bring it back into range.
    rt().iCurrentSubLayer = 5;
    // Switching to another tab and back is what makes the plan tab refresh its spinner.
    SelectTab(1);
    SelectTab(0);
    EXPECT_EQ(spin->maximum(), 3);
    EXPECT_TRUE(spin->isEnabled());
    // The spinner counts from 1 and the index from 0: the out-of-range 5 ends on the last layer,
    // index 2, shown as 3.
    EXPECT_EQ(rt().iCurrentSubLayer, 2);
    spin->setValue(2);
    // Spinner value 2 maps to index 1.
    EXPECT_EQ(rt().iCurrentSubLayer, 1);
}

TEST_F(FrmMainLayoutTest, RendersEveryTabIntoAnImageOfTheWindowsSize)
{
    window->resize(1000, 760);
    // Five tabs are rendered, and RenderToImage leaves the tab it drew selected, as checked below.
    for (int tab = 0; tab < 5; ++tab) {
        const QImage image = window->RenderToImage(tab);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), window->size());
        EXPECT_EQ(Find<QTabWidget>("tbCtlVoronel")->currentIndex(), tab);
    }
}

TEST_F(FrmMainLayoutTest, WindowStopsAtAMinimumWhereEveryTabIsUsable)
{
    auto* tabs = Find<QTabWidget>("tbCtlVoronel");
    // Each size is too small in at least one direction. With (2000, 300), for example, the width
    // of 2000 is expected to stay if it is above the minimum, while the height rises to the
    // minimum.
    for (const QSize small : {QSize(600, 400), QSize(1, 1), QSize(2000, 300), QSize(300, 1500)}) {
        window->resize(small);
        QApplication::processEvents();
        // expandedTo takes the larger value in each direction, so the window is expected at the
        // minimum only where the request fell below it.
        EXPECT_EQ(window->size(), window->minimumSize().expandedTo(small)) << small.width();
    }
    window->resize(window->minimumSize());
    QApplication::processEvents();
    // The minimum must be larger than 600 by 400, the first size tried.
    EXPECT_GT(window->width(), 600);
    EXPECT_GT(window->height(), 400);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        SelectTab(tab);
        QApplication::processEvents();
        QWidget* page = tabs->widget(tab);
        // findChildren searches recursively, so controls nested in group boxes are checked as
        // well.
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // Qt's own parts of a control (a spin box's line edit) are sized by it.
            if (!control->isVisibleTo(page) || control->objectName().startsWith("qt_"))
                continue;
            const QString name = control->objectName() + " on tab " + QString::number(tab);
            // Inside its page, at least as large as it needs to be legible.
            const QRect onPage(control->mapTo(page, QPoint(0, 0)), control->size());
            // mapTo gives the control's position relative to the page even when it is nested
            // several levels deep.
            EXPECT_TRUE(page->rect().contains(onPage)) << name.toStdString();
            // Expanding the size to the minimum size hint leaves it unchanged only when both width
            // and height already reach the hint.
            EXPECT_TRUE(control->size().expandedTo(control->minimumSizeHint()) == control->size())
                << name.toStdString();
            // Clear of its visible siblings.
            for (QObject* other : control->parentWidget()->children()) {
                // The parent's children include non-widget objects, which qobject_cast turns into
                // null and the check skips.
                auto* sibling = qobject_cast<QWidget*>(other);
                if (sibling == nullptr || sibling == control || !sibling->isVisibleTo(page))
                    continue;
                EXPECT_FALSE(control->geometry().intersects(sibling->geometry()))
                    << name.toStdString() << " / " << sibling->objectName().toStdString();
            }
        }
    }
}
