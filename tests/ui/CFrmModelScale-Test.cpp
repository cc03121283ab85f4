// The "Scale Model" dialog, used through its widgets from the main window's
// button: the values it shows, what OK does with the fields the user changed,
// and the entries it refuses.
#include "DefaultHostData.h"
#include "FrmMainFixture.h"
#include "base/MessageTable.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "session/CopyStructures.h"
#include "ui/CFrmModelScale.h"
#include "ui/PanelValues.h"

#include <QTimer>

#include <filesystem>
#include <functional>

namespace {
// Each test starts from the outline and well set up by the constructor. The helpers below open the
// dialog only through the toolbar action, as a user would, and read node positions back in Area
// order.
class CFrmModelScaleTest : public FrmMainFixture {
  protected:
    // A 200 x 100 rectangle with the well at (50, 50) and no nodes chosen
    // for the planes.
    CFrmModelScaleTest()
    {
        // The corners are given in order, so Area[0..3] are (0,0), (200,0), (200,100) and (0,100).
        // Tests index nodes by that order, for example Area[2].y = 100.
        Outline({{0, 0}, {200, 0}, {200, 100}, {0, 100}});
        // The range-for walks the whole Area array rather than only the first iNumNodes entries,
        // so no selection flag survives from the fixture's earlier state.
        for (NODE& node : model().ResGeometry.Area)
            node.selected = false;
        // The well's x is the fixed point of an x scaling. Typing 400 for a 200 extent doubles
        // each distance from 50, so x = 0 goes to 50 + 2·(0 − 50) = −50, and x = 200 goes to 350.
        model().WellConfig.dXPosition = 50.0;
        model().WellConfig.dYPosition = 50.0;
    }

    // Presses "Scale Model" and, once the dialog shows, lets `use` work its
    // widgets. A dialog still open afterwards is cancelled; the result says
    // whether it was.
    bool UseDialog(const std::function<void(CFrmModelScale&)>& use)
    {
        // Both flags are written by the queued lambda and read after trigger() returns. The checks
        // rely on the lambda having run from the dialog's modal loop by then.
        bool stayedOpen = false;
        bool shown = false;
        // A zero-delay timer queues the lambda on the event loop, so it runs while the dialog
        // opened by the trigger below is showing rather than before it exists.
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = window->findChild<CFrmModelScale*>();
            // A failing ASSERT returns only from the lambda. `use` is then skipped and `shown`
            // stays false, so the EXPECT after the trigger fails as well.
            ASSERT_NE(dialog, nullptr);
            shown = dialog->isVisible() && dialog->isModal();
            use(*dialog);
            // Read after `use`, so a dialog that OK closed reports false. A refused entry leaves
            // the dialog visible, and it is then cancelled so the modal loop ends.
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                dialog->btnCancel->click();
        });
        Action("tBtnScale")->trigger();
        EXPECT_TRUE(shown);
        return stayedOpen;
    }

    // Returns the x of the first iNumNodes nodes in Area order. Tests compare whole vectors, so a
    // changed node count also fails them.
    std::vector<double> Xs() const
    {
        std::vector<double> xs;
        for (int i = 0; i < model().ResGeometry.iNumNodes; ++i)
            xs.push_back(model().ResGeometry.Area[i].x);
        return xs;
    }

    // Fills the default titles with metric display units and copies them into the unit title
    // store, so the next dialog opened shows and reads lengths in metres.
    static void LoadMetricTitles()
    {
        TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles, vnhost::DisplayUnits::Metric);
        CopyStructures::UnitTitleCopy(&titles);
    }
};
} // namespace

TEST_F(CFrmModelScaleTest, TheButtonShowsTheExtentsAndOKScalesAroundTheWell)
{
    EXPECT_TRUE(Action("tBtnScale")->isEnabled());
    EXPECT_EQ(Action("tBtnScale")->toolTip(), "Scale Model");
    // The lambda types only Max. X. Max. Y keeps its shown "100", so only x is scaled.
    const bool stayedOpen = UseDialog([](CFrmModelScale& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Scale Model");
        // The shown extents are the outline's spans: x from 0 to 200 and y from 0 to 100.
        EXPECT_EQ(dialog.txtMaxXDimension->text(), "200");
        EXPECT_EQ(dialog.txtMaxYDimension->text(), "100");
        // No plane nodes: the thickness cannot be worked out.
        EXPECT_EQ(dialog.txtThickness->text(), "Unknown");
        EXPECT_FALSE(dialog.txtThickness->isEnabled());
        for (const char* unit : {"lblXUnits", "lblYUnits", "lblThicknessUnits"})
            EXPECT_EQ(dialog.findChild<QLabel*>(unit)->text(), "ft") << unit;
        EXPECT_EQ(dialog.btnOK->text(), "&OK");
        EXPECT_EQ(dialog.btnCancel->text(), "&Cancel");
        Type(dialog.txtMaxXDimension, "400");
        dialog.btnOK->click();
    });
    EXPECT_FALSE(stayedOpen);
    // Twice as wide about the well's x = 50; y and the well unchanged.
    EXPECT_EQ(Xs(), (std::vector<double>{-50, 350, 350, -50}));
    // Node 2's y stays 100 because the Y text was left as shown.
    EXPECT_EQ(model().ResGeometry.Area[2].y, 100.0);
    EXPECT_EQ(model().WellConfig.dXPosition, 50.0);
    // A valid entry produces no message box.
    EXPECT_TRUE(platform.messages.empty());

    // Opened again, it shows the new extent.
    UseDialog([](CFrmModelScale& dialog) {
        // The new extent is 350 − (−50) = 400, read from the scaled nodes.
        EXPECT_EQ(dialog.txtMaxXDimension->text(), "400");
        dialog.btnOK->click();
    });
}

TEST_F(CFrmModelScaleTest, CancelAndUnchangedTextsLeaveTheModelAlone)
{
    // Taken once and compared with VNResData's operator== after each opening, so any field the
    // dialog touches is caught, not only node x.
    const VNResData before = model();
    UseDialog([](CFrmModelScale& dialog) {
        Type(dialog.txtMaxXDimension, "400");
        dialog.btnCancel->click();
    });
    EXPECT_TRUE(model() == before);
    // Edited and typed back as shown: nothing to scale.
    EXPECT_FALSE(UseDialog([](CFrmModelScale& dialog) {
        Type(dialog.txtMaxYDimension, "1");
        Type(dialog.txtMaxYDimension, "100");
        dialog.btnOK->click();
    }));
    EXPECT_TRUE(model() == before);
    // A field edited in an earlier opening counts as unchanged in the next.
    UseDialog([](CFrmModelScale& dialog) {
        Type(dialog.txtMaxXDimension, "400");
        dialog.btnCancel->click();
    });
    // OK is pressed without typing. The texts shown are the current extents, so nothing differs
    // from what was shown.
    UseDialog([](CFrmModelScale& dialog) { dialog.btnOK->click(); });
    EXPECT_TRUE(model() == before);
}

TEST_F(CFrmModelScaleTest, ARefusedEntryIsReportedAndChangesNothing)
{
    // The host's length title takes 0 < L <= 1000.
    TITLE_DATA& length = CUnitConversion::bGetTitleData(vn::kTitleLength);
    // The title is changed through the reference returned by bGetTitleData, so the dialog checks
    // lengths against these bounds.
    length.dLower = 0.0;
    length.iReserved1 = 1;
    length.dUpper = 1000.0;
    length.iReserved2 = 2;
    // Each case gives the X and Y texts typed, and the single message text expected for them. Two
    // faulty fields are joined into one message with "\r\n", X first.
    const struct {
        const char* name;
        const char* x;
        const char* y;
        const char* message;
    } cases[] = {
        {"beyond the range", "5000", "100",
         "Max. X Dimension: The value is out of range: 0 < L <= 1000"},
        {"zero", "200", "0", "Max. Y Dimension: The value must be greater than zero."},
        {"negative", "-5", "100", "Max. X Dimension: The value must be greater than zero."},
        {"letters", "2oo", "100",
         "Max. X Dimension: This text is not a number: the previous value is kept."},
        {"too large", "1e39", "100",
         "Max. X Dimension: This number is too large: the previous value is kept."},
        {"two at once", "-1", "9999",
         "Max. X Dimension: The value must be greater than zero.\r\n"
         "Max. Y Dimension: The value is out of range: 0 < L <= 1000"},
    };
    // Taken once: every refused case must leave the model exactly as it was.
    const VNResData before = model();
    for (const auto& c : cases) {
        // Cleared per case, so the size check below counts only this case's message box.
        platform.messages.clear();
        const bool stayedOpen = UseDialog([&](CFrmModelScale& dialog) {
            Type(dialog.txtMaxXDimension, c.x);
            Type(dialog.txtMaxYDimension, c.y);
            dialog.btnOK->click();
            // A field is faulty when its text differs from the "200" or "100" shown. In "zero", X
            // stays "200", so only Y may be marked out of range. In "two at once", both must be
            // marked.
            const bool xFaulty = dialog.txtMaxXDimension->text() != "200";
            const bool yFaulty = dialog.txtMaxYDimension->text() != "100";
            EXPECT_EQ(vn::ui::IsOutOfRange(dialog.txtMaxXDimension), xFaulty) << c.name;
            EXPECT_EQ(vn::ui::IsOutOfRange(dialog.txtMaxYDimension), yFaulty) << c.name;
        });
        EXPECT_TRUE(stayedOpen) << c.name;
        // ASSERT, so messages[0] is never read from an empty vector.
        ASSERT_EQ(platform.messages.size(), 1u) << c.name;
        EXPECT_EQ(platform.messages[0].text, c.message) << c.name;
        EXPECT_EQ(platform.messages[0].caption, "Scale Model") << c.name;
        EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Warning) << c.name;
        EXPECT_TRUE(model() == before) << c.name;
    }

    // Mended, the same dialog scales. The refused box, as the user sees it,
    // goes to the screenshots folder.
    UseDialog([](CFrmModelScale& dialog) {
        // 5000 is refused against the upper bound of 1000. The grab below therefore captures the
        // dialog with its marked field.
        Type(dialog.txtMaxXDimension, "5000");
        dialog.btnOK->click();
        std::filesystem::create_directories(VN_SCREENSHOT_DIR);
        EXPECT_TRUE(dialog.grab().save(VN_SCREENSHOT_DIR "/model_scale_dialog.png"));
        // 1000 is accepted because the upper bound is inclusive. The scale is 1000/200 = 5 about x
        // = 50, so 0 goes to 50 − 250 = −200 and 200 goes to 800.
        Type(dialog.txtMaxXDimension, "1000");
        dialog.btnOK->click();
        // An accepted entry clears the out-of-range mark that the refused 5000 left on the field.
        EXPECT_FALSE(vn::ui::IsOutOfRange(dialog.txtMaxXDimension));
    });
    EXPECT_EQ(Xs(), (std::vector<double>{-200, 800, 800, -200}));
}

TEST_F(CFrmModelScaleTest, TheThicknessAtTheWellScalesWithThreePlaneNodes)
{
    FlatLayers(1);
    engine().objLayers.DetermineThicknesses(1);
    // Three selected nodes are what turn the thickness field from "Unknown" into an editable
    // value.
    for (const int i : {0, 1, 2})
        model().ResGeometry.Area[i].selected = true;
    UseDialog([](CFrmModelScale& dialog) {
        EXPECT_TRUE(dialog.txtThickness->isEnabled());
        // The flat layer's thickness at the well is 100, so typing 250 asks for a thickness scaled
        // by 2.5.
        EXPECT_EQ(dialog.txtThickness->text(), "100");
        Type(dialog.txtThickness, "250");
        dialog.btnOK->click();
    });
    // Every node of the flat layer ends at 250, not only the well's surroundings.
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(model().ResGeometry.Area[i].thickness[0], 250.0) << i;
    // The X and Y texts were not edited, so the outline's x values stay as they were.
    EXPECT_EQ(Xs(), (std::vector<double>{0, 200, 200, 0}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CFrmModelScaleTest, ValuesAreShownAndReadInTheDisplayUnits)
{
    // The titles must be loaded before the dialog opens, because the dialog reads its units when
    // it shows.
    LoadMetricTitles();
    UseDialog([](CFrmModelScale& dialog) {
        EXPECT_EQ(dialog.txtMaxXDimension->text(), "60.96"); // 200 ft
        EXPECT_EQ(dialog.findChild<QLabel*>("lblXUnits")->text(), "m");
        EXPECT_EQ(dialog.findChild<QLabel*>("lblThicknessUnits")->text(), "m");
        // The entry is converted back to feet before scaling, giving the same −50 and 350 as the
        // first test. EXPECT_NEAR allows for rounding through metres.
        Type(dialog.txtMaxXDimension, "121.92"); // 400 ft
        dialog.btnOK->click();
    });
    const std::vector<double> xs = Xs();
    EXPECT_NEAR(xs[0], -50.0, 1e-9);
    EXPECT_NEAR(xs[1], 350.0, 1e-9);
}

TEST_F(CFrmModelScaleTest, GermanTextsAndNumbers)
{
    SetCultureOverride("de-DE");
    // A fractional extent of 200.5 shows whether the decimal separator follows the culture.
    model().ResGeometry.Area[1].x = 200.5;
    // A dialog made in German: the window makes it on first use.
    UseDialog([](CFrmModelScale& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Modell skalieren");
        EXPECT_EQ(dialog.findChild<QLabel*>("lblMaxXDimension")->text(), "Max. X-Ausdehnung");
        EXPECT_EQ(dialog.findChild<QLabel*>("lblMaxYDimension")->text(), "Max. Y-Ausdehnung");
        EXPECT_EQ(dialog.findChild<QLabel*>("lblThickness")->text(), "Dicke am Bohrloch");
        EXPECT_EQ(dialog.btnCancel->text(), "Abb&rechen");
        EXPECT_EQ(dialog.txtMaxXDimension->text(), "200,5");
        EXPECT_EQ(dialog.txtThickness->text(), "Unbekannt");
        // −1 is refused, so the warning appears in German.
        Type(dialog.txtMaxXDimension, "-1");
        dialog.btnOK->click();
    });
    // The override is cleared before the ASSERT below, so a failing ASSERT does not leave German
    // active for later tests.
    SetCultureOverride("");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Max. X-Ausdehnung: Der Wert muss größer als null sein.");
    EXPECT_EQ(platform.messages[0].caption, "Modell skalieren");
}

TEST_F(CFrmModelScaleTest, WithoutAUserTheButtonOpensNothing)
{
    setenv("VNNUMDATAPREP_NONINTERACTIVE", "1", 1);
    const VNResData before = model();
    Action("tBtnScale")->trigger();
    // Unset right after the trigger, so later tests in the same process open their dialogs
    // normally.
    unsetenv("VNNUMDATAPREP_NONINTERACTIVE");
    // No CFrmModelScale child exists, so the action created no dialog at all.
    EXPECT_EQ(window->findChild<CFrmModelScale*>(), nullptr);
    EXPECT_TRUE(model() == before);
}
