// Texts typed into the panels' number boxes that give no value: the box is
// marked, the model keeps the value it had, and a later number clears the mark.
#include "FrmMainFixture.h"
#include "ui/PanelValues.h"

#include <functional>

namespace {
// The tool-tip a box shows when the text gives no number.
constexpr const char* kNotANumber = "This text is not a number: the previous value is kept.";
// The tool-tip a box shows when the number is too large to keep.
constexpr const char* kTooLarge = "This number is too large: the previous value is kept.";

class InvalidInputTest : public FrmMainFixture {
  protected:
    // One number box. tab is the tab that shows it. value returns a reference into the model, so
    // the test can both preset the value and read it back.
    struct Field {
        int tab;
        const char* box;
        std::function<double&()> value;
        const char* number; // a valid text and the value it stores
        double stored;
    };
    static std::vector<Field> Fields()
    {
        // Covers boxes on two tabs, and values bound to a material, a wellbore and the well
        // configuration, including a negative value for the mechanical skin.
        return {
            {2, "txtPERMXEDIT", []() -> double& { return Material(0, 0).dXPerm; }, "7", 7.0},
            {2, "txtPOROSITYEDIT", []() -> double& { return Material(0, 0).dPorosity; }, "0.25",
             0.25},
            {2, "txtMECHSKINEDIT", []() -> double& { return Wellbore(0).dMechSkin; }, "-1.5", -1.5},
            {1, "txtXCOORD", []() -> double& { return model().WellConfig.dXPosition; }, "120",
             120.0},
            {1, "txtWELLRADIUS", []() -> double& { return model().WellConfig.dWellBoreRadius; },
             "0.35", 0.35},
        };
    }
};
} // namespace

TEST_F(InvalidInputTest, TextsThatGiveNoValueAreMarkedAndKeepTheModelsValue)
{
    const struct {
        const char* text;
        const char* why;
    } texts[] = {
        {"abc", kNotANumber},
        {"1,5", kNotANumber}, // a group separator that groups no three digits
        {"", kNotANumber},
        {"1e308", kTooLarge},
    };
    for (const Field& field : Fields()) {
        for (const auto& typed : texts) {
            SCOPED_TRACE(std::string(field.box) + " '" + typed.text + "'");
            // 0.5 is set before each text, so a kept value can be told apart from both the typed
            // text and the valid number.
            field.value() = 0.5;
            SelectTab(field.tab);
            QLineEdit* box = Box(field.box);
            Type(box, typed.text);
            EXPECT_TRUE(vn::ui::IsInvalid(box));
            EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::red));
            EXPECT_EQ(box->toolTip(), typed.why);
            SelectTab(0); // the panel is read back
            EXPECT_DOUBLE_EQ(field.value(), 0.5);

            SelectTab(field.tab);
            // The valid number clears the mark, the red text and the tool-tip, and it is stored
            // when the tab is left.
            Type(box, field.number);
            EXPECT_FALSE(vn::ui::IsInvalid(box));
            EXPECT_TRUE(box->toolTip().isEmpty());
            SelectTab(0);
            EXPECT_DOUBLE_EQ(field.value(), field.stored);
        }
    }
}

TEST_F(InvalidInputTest, ShowingTheModelsValueClearsTheMark)
{
    Material(0, 0).dXPerm = 80.0;
    SelectTab(2);
    QLineEdit* box = Box("txtPERMXEDIT");
    Type(box, "abc");
    ASSERT_TRUE(vn::ui::IsInvalid(box));
    // Leaving the tab and coming back shows the model's value again, replacing the typed "abc" and
    // clearing the mark.
    SelectTab(0);
    SelectTab(2);
    EXPECT_EQ(box->text(), "80");
    EXPECT_FALSE(vn::ui::IsInvalid(box));
    EXPECT_NE(box->palette().color(QPalette::Text), QColor(Qt::red));
}

TEST_F(InvalidInputTest, ValuesOutsideTheRangeAreStoredAndShownRed)
{
    Material(0, 0).dPorosity = 0.2;
    SelectTab(2);
    QLineEdit* box = Box("txtPOROSITYEDIT");
    // 1.5 is a number, so it is stored even though it lies outside the porosity range. Only the
    // out-of-range mark shows the problem.
    Type(box, "1.5");
    EXPECT_FALSE(vn::ui::IsInvalid(box));
    SelectTab(0);
    EXPECT_DOUBLE_EQ(Material(0, 0).dPorosity, 1.5);
    SelectTab(2);
    EXPECT_TRUE(vn::ui::IsOutOfRange(box));
}

TEST_F(InvalidInputTest, ASnapSpacingThatIsNoNumberLeavesTheSpacingInForce)
{
    engine().objView.dSnapGridSpacing = 25.0;
    // This box is not selected through a tab. The typed text takes effect at once, with no tab
    // change to read it back.
    QLineEdit* box = Box("txtSnapGridSpacing");
    Type(box, "abc");
    EXPECT_TRUE(vn::ui::IsInvalid(box));
    EXPECT_EQ(box->text(), "abc");
    EXPECT_DOUBLE_EQ(engine().objView.dSnapGridSpacing, 25.0);
    Type(box, "40");
    EXPECT_FALSE(vn::ui::IsInvalid(box));
    EXPECT_DOUBLE_EQ(engine().objView.dSnapGridSpacing, 40.0);
}
