// Undo and redo in the window: the toolbar buttons, their enabling and the
// keys, which act only on the geometry tab.
#include "FrmMainFixture.h"

#include <QShortcut>

namespace {
// Fixture for undo tests: builds a two-state undo history and finds the window's shortcuts by key.
class FrmMainUndoTest : public FrmMainFixture {
  protected:
    // A closed triangle as the first undo state, then "New" (answered Yes)
    // as the second.
    void TriangleThenClear()
    {
        Outline({{0, 0}, {1000, 0}, {500, 800}}, true);
        // The triangle is saved before the clear, so one undo returns to it.
        engine().objUndo.SaveCurrentModel();
        platform.answers = {vn::MessageAnswer::Yes};
        Action("tBtnClear")->trigger();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Clear reservoir geometry setup");
        EXPECT_EQ(platform.messages[0].caption, "Confirm");
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Question);
        // The clear's question is removed so the tests' later empty-message checks see only their
        // own.
        platform.messages.clear();
        ASSERT_EQ(model().ResGeometry.iNumNodes, 0);
    }
    QShortcut* Key(const QKeySequence& sequence) const
    {
        // Returns the first shortcut with that exact key sequence; with none it records a test
        // failure and returns null.
        for (QShortcut* shortcut : window->findChildren<QShortcut*>())
            if (shortcut->key() == sequence)
                return shortcut;
        ADD_FAILURE() << sequence.toString().toStdString();
        return nullptr;
    }
};

TEST_F(FrmMainUndoTest, ButtonsAreEnabledWhileTheyWouldStep)
{
    // With nothing saved yet neither step is possible.
    EXPECT_FALSE(Action("tBtnUndo")->isEnabled());
    EXPECT_FALSE(Action("tBtnRedo")->isEnabled());
    TriangleThenClear();
    EXPECT_TRUE(Action("tBtnUndo")->isEnabled());
    EXPECT_FALSE(Action("tBtnRedo")->isEnabled());

    Action("tBtnUndo")->trigger();
    EXPECT_EQ(model().ResGeometry.iNumNodes, 3);
    EXPECT_TRUE(model().ResGeometry.bDrawn);
    // After one undo the first saved state is reached, so Undo turns off and Redo on.
    EXPECT_FALSE(Action("tBtnUndo")->isEnabled());
    EXPECT_TRUE(Action("tBtnRedo")->isEnabled());

    Action("tBtnRedo")->trigger();
    EXPECT_EQ(model().ResGeometry.iNumNodes, 0);
    EXPECT_TRUE(Action("tBtnUndo")->isEnabled());
    EXPECT_FALSE(Action("tBtnRedo")->isEnabled());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FrmMainUndoTest, KeysStepOnlyOnTheGeometryTab)
{
    TriangleThenClear();
    const struct {
        int tab;
        int nodesAfterUndo;
    } cases[] = {{1, 0}, {2, 0}, {0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        SelectTab(c.tab);
        emit Key(QKeySequence(Qt::CTRL | Qt::Key_Z))->activated();
        EXPECT_EQ(model().ResGeometry.iNumNodes, c.nodesAfterUndo);
    }
    // Redo is ignored on tab 1 as well, then redoes the clear on tab 0.
    SelectTab(1);
    emit Key(QKeySequence(Qt::CTRL | Qt::Key_Y))->activated();
    EXPECT_EQ(model().ResGeometry.iNumNodes, 3);
    SelectTab(0);
    emit Key(QKeySequence(Qt::CTRL | Qt::Key_Y))->activated();
    EXPECT_EQ(model().ResGeometry.iNumNodes, 0);
}

} // namespace
