// The material tab: values to and from the model, the damage zone, the
// spinners, colouring and the bulk commands.
#include "FrmMainFixture.h"
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "ui/PanelValues.h"

namespace {
// Drives the material tab (tab index 2) through the fixture and checks what reaches the model,
// where Material takes a zero-based sub-layer and region and Wellbore takes a sub-layer. Typed
// values are written back to the current cell when the tab or a spinner is left, and shown values
// are rounded while the stored ones keep their precision. The fluid-type radios set the unit
// titles and which boxes are enabled, and the mechanical skin decides the damage zone: zero
// empties it, a positive skin keeps or fills in a radius of 2, and a negative one computes the
// radius and locks its box. Bulk commands ask through platform.messages and act only on an OK
// answer.
class FrmMainMaterialPanelTest : public FrmMainFixture {};
} // namespace

TEST_F(FrmMainMaterialPanelTest, EditsSurviveASwitchStraightToTheGeometryTab)
{
    SelectTab(2);
    Type(Box("txtPOROSITYEDIT"), "0.3");
    Type(Box("txtPRESSEDIT"), "4500");
    // Switching straight to tab 0, with no other tab visited in between, must still store both
    // typed values.
    SelectTab(0);
    EXPECT_DOUBLE_EQ(Material(0, 0).dPorosity, 0.3);
    EXPECT_DOUBLE_EQ(Material(0, 0).dPressure, 4500.0);
}

TEST_F(FrmMainMaterialPanelTest, AValueShownRoundedKeepsItsExactValue)
{
    // These hold more digits than the box shows, so an unchanged box must not write its rounded
    // text back over them.
    Material(0, 0).dXPerm = 123.4567891;
    Material(0, 0).dPorosity = 0.123456789;
    SelectTab(2);
    // The box shows three decimals: 123.4567891 appears as "123.457".
    EXPECT_EQ(Box("txtPERMXEDIT")->text(), "123.457");
    // Leaving the tab runs the write-back, so the exact value must still be there after it.
    SelectTab(0);
    EXPECT_DOUBLE_EQ(Material(0, 0).dXPerm, 123.4567891);
    EXPECT_DOUBLE_EQ(Material(0, 0).dPorosity, 0.123456789);
}

TEST_F(FrmMainMaterialPanelTest, FluidTypeChoosesTheTitlesOfTheFluidValues)
{
    SelectTab(2);
    auto* fvfUnit = Find<QLabel>("lblFVFUnit");
    EXPECT_EQ(fvfUnit->text(), "RB/STB");
    // Gas sets iFluidType to 1, gives the formation volume factor its gas title, enables the
    // rate-dependent skin and disables the multiphase box.
    Find<QRadioButton>("rdGas")->click();
    EXPECT_EQ(rt().iFluidType, 1);
    EXPECT_EQ(fvfUnit->text(), "RB/Mscf");
    EXPECT_TRUE(Box("txtRATESKINEDIT")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>("checkBox3")->isEnabled());
    // Only condensate (type 2) enables the multiphase box.
    Find<QRadioButton>("rdCondensate")->click();
    EXPECT_EQ(rt().iFluidType, 2);
    EXPECT_TRUE(Find<QCheckBox>("checkBox3")->isEnabled());
    // Going back to oil restores the oil title and disables the rate-dependent skin again.
    Find<QRadioButton>("rdOil")->click();
    EXPECT_EQ(rt().iFluidType, 0);
    EXPECT_EQ(fvfUnit->text(), "RB/STB");
    EXPECT_FALSE(Box("txtRATESKINEDIT")->isEnabled());
}

TEST_F(FrmMainMaterialPanelTest, MultiphaseBoxDrivesTheHostsOptionAndOilClearsIt)
{
    // A local global-data struct is registered so the test can read the options the box writes; it
    // lives only for this test.
    CWtideGlobalData global{};
    CFrmMainStatics::SetWtideGlobalData(&global);
    SelectTab(2);
    // Condensate comes first because the multiphase box is enabled only for that fluid type.
    Find<QRadioButton>("rdCondensate")->click();
    auto* multiphase = Find<QCheckBox>("checkBox3");
    // One click sets both global options and the runtime flag, and enables the pseudo-pressure
    // button.
    multiphase->click();
    EXPECT_EQ(global.bgMultiphasePseudo, 1);
    EXPECT_EQ(global.bgTempMPPseudo, 1);
    EXPECT_TRUE(rt().bgMultiphasePseudo);
    EXPECT_TRUE(Find<QPushButton>("btnPseudoPressure")->isEnabled());
    // Oil unchecks the box and clears the global and runtime flags it had set.
    Find<QRadioButton>("rdOil")->click();
    EXPECT_FALSE(multiphase->isChecked());
    EXPECT_EQ(global.bgMultiphasePseudo, 0);
    EXPECT_FALSE(rt().bgMultiphasePseudo);
    EXPECT_FALSE(Find<QPushButton>("btnRelPerm")->isEnabled());
}

TEST_F(FrmMainMaterialPanelTest, ZeroSkinEmptiesTheDamageZone)
{
    // The zone starts full so that its boxes are enabled before the skin is zeroed.
    Wellbore(0).dMechSkin = 5.0;
    Wellbore(0).dDamageRadius = 3.0;
    Wellbore(0).dDamagePerm = 40.0;
    SelectTab(2);
    ASSERT_TRUE(Box("txtDAMAGERADEDIT")->isEnabled());
    // A zero skin zeroes the radius and the permeability in the model, shows "0" in both boxes and
    // disables the radius box.
    Type(Box("txtMECHSKINEDIT"), "0");
    EXPECT_DOUBLE_EQ(Wellbore(0).dMechSkin, 0.0);
    EXPECT_DOUBLE_EQ(Wellbore(0).dDamageRadius, 0.0);
    EXPECT_DOUBLE_EQ(Wellbore(0).dDamagePerm, 0.0);
    EXPECT_EQ(Box("txtDAMAGERADEDIT")->text(), "0");
    EXPECT_EQ(Box("txtDAMAGEPERMEDIT")->text(), "0");
    EXPECT_FALSE(Box("txtDAMAGERADEDIT")->isEnabled());
}

TEST_F(FrmMainMaterialPanelTest, PositiveSkinWithoutRadiusOffersTwoLengthUnits)
{
    Wellbore(0).dMechSkin = 0.0;
    Wellbore(0).dDamageRadius = 0.0;
    SelectTab(2);
    // With no radius stored, a positive skin puts 2 into both the box and the model.
    Type(Box("txtMECHSKINEDIT"), "5");
    EXPECT_DOUBLE_EQ(Wellbore(0).dMechSkin, 5.0);
    EXPECT_EQ(Box("txtDAMAGERADEDIT")->text(), "2");
    EXPECT_TRUE(Box("txtDAMAGERADEDIT")->isEnabled());
    EXPECT_DOUBLE_EQ(Wellbore(0).dDamageRadius, 2.0);
}

TEST_F(FrmMainMaterialPanelTest, PositiveSkinComputesTheDamagePermeabilityFromTheRadius)
{
    // A non-zero wellbore radius is set so the damage permeability can be computed from it.
    model().WellConfig.dWellBoreRadius = 0.3;
    SelectTab(2);
    Type(Box("txtMECHSKINEDIT"), "5");
    // The permeability computed for the default radius of 2 is kept to compare against after the
    // radius changes.
    const double withTwo = Wellbore(0).dDamagePerm;
    EXPECT_GT(withTwo, 0.0);
    EXPECT_EQ(Box("txtDAMAGEPERMEDIT")->text().toStdString(),
              CUnitConversion::DisplayParameterText(vn::kTitlePermeability, withTwo));
    // A new radius must recompute the permeability.
    Type(Box("txtDAMAGERADEDIT"), "4");
    EXPECT_DOUBLE_EQ(Wellbore(0).dDamageRadius, 4.0);
    EXPECT_NE(Wellbore(0).dDamagePerm, withTwo);
}

TEST_F(FrmMainMaterialPanelTest, ShowingAPositiveSkinWithoutRadiusPutsTwoInTheBox)
{
    // The default radius of 2 is filled in when the tab is shown, not only when a skin is typed.
    Wellbore(0).dMechSkin = 3.0;
    Wellbore(0).dDamageRadius = 0.0;
    SelectTab(2);
    EXPECT_EQ(Box("txtDAMAGERADEDIT")->text(), "2");
    EXPECT_DOUBLE_EQ(Wellbore(0).dDamageRadius, 2.0);
}

TEST_F(FrmMainMaterialPanelTest, NegativeSkinComputesTheRadiusAndLocksItsBox)
{
    Wellbore(0).dMechSkin = 0.0;
    SelectTab(2);
    // The wellbore radius is set after the tab is shown but before the skin is typed, and the
    // computation still uses it.
    model().WellConfig.dWellBoreRadius = 0.3;
    // A negative skin computes a positive radius and permeability, shows the radius formatted with
    // the wellbore-radius title and disables the radius box.
    Type(Box("txtMECHSKINEDIT"), "-2");
    EXPECT_FALSE(Box("txtDAMAGERADEDIT")->isEnabled());
    EXPECT_GT(Wellbore(0).dDamagePerm, 0.0);
    EXPECT_GT(Wellbore(0).dDamageRadius, 0.0);
    EXPECT_EQ(
        Box("txtDAMAGERADEDIT")->text().toStdString(),
        CUnitConversion::DisplayParameterText(vn::kTitleWellboreRadius, Wellbore(0).dDamageRadius));
}

TEST_F(FrmMainMaterialPanelTest, DamageGroupOfAHorizontalWellOnlyInTheLayerOfItsAxis)
{
    // A 1000 by 1000 square with three flat sub-layers; the horizontal well lies in the second of
    // them.
    Outline({{-500, -500}, {500, -500}, {500, 500}, {-500, 500}});
    FlatLayers(3);
    model().WellConfig.iOrientation = 1;
    model().WellConfig.dZPosition = 150.0; // inside sub-layer 2 (index 1)
    SelectTab(2);
    auto* group = Find<QGroupBox>("groupBox3");
    auto* layer = Find<QSpinBox>("numLAYERSPIN");
    ASSERT_EQ(layer->maximum(), 3);
    const bool expected[] = {false, true, false};
    // The spinner is one-based, so only value 2 (index 1) shows and enables the damage group.
    for (int value = 1; value <= 3; ++value) {
        layer->setValue(value);
        EXPECT_EQ(group->isVisible(), expected[value - 1]) << "sub-layer " << value;
        EXPECT_EQ(group->isEnabled(), expected[value - 1]) << "sub-layer " << value;
    }
}

TEST_F(FrmMainMaterialPanelTest, DamageGroupOfAVerticalWellInItsRegionInEveryLayer)
{
    // The well lies in region index 1, which the one-based region spinner shows as 2.
    TwoRegionSquare();
    FlatLayers(2);
    model().WellConfig.iOrientation = 0;
    model().WellConfig.dXPosition = 75.0; // region 1
    model().WellConfig.dYPosition = 50.0;
    SelectTab(2);
    auto* group = Find<QGroupBox>("groupBox3");
    auto* region = Find<QSpinBox>("numREGIONSPIN");
    auto* layer = Find<QSpinBox>("numLAYERSPIN");
    ASSERT_EQ(region->maximum(), 2);
    region->setValue(1);
    EXPECT_FALSE(group->isVisible());
    region->setValue(2);
    EXPECT_TRUE(group->isVisible());
    // For a vertical well the group stays visible on another sub-layer, because only the region
    // decides.
    layer->setValue(2);
    EXPECT_TRUE(group->isVisible());
}

TEST_F(FrmMainMaterialPanelTest, SpinnersStoreTheCellTheyLeave)
{
    TwoRegionSquare();
    FlatLayers(2);
    SelectTab(2);
    // The value typed here belongs to cell (0, 0) and is stored only when the region spinner moves
    // away.
    Type(Box("txtPOROSITYEDIT"), "0.25");
    Find<QSpinBox>("numREGIONSPIN")->setValue(2);
    // The spinner is one-based and the runtime index is zero-based: value 2 makes region index 1
    // current.
    EXPECT_EQ(rt().iCurrentRegion, 1);
    EXPECT_DOUBLE_EQ(Material(0, 0).dPorosity, 0.25);
    Type(Box("txtPOROSITYEDIT"), "0.15");
    Find<QSpinBox>("numLAYERSPIN")->setValue(2);
    EXPECT_EQ(rt().iCurrentSubLayer, 1);
    EXPECT_DOUBLE_EQ(Material(0, 1).dPorosity, 0.15);
    // After the move the box shows the value of the new cell, sub-layer index 1 and region index
    // 1.
    EXPECT_EQ(Box("txtPOROSITYEDIT")->text().toStdString(),
              CUnitConversion::DisplayParameterText(vn::kTitlePorosity, Material(1, 1).dPorosity));
    // The rate-dependent skin is typed in the first sub-layer only (in the
    // well's region, where the damage group is shown).
    Find<QSpinBox>("numREGIONSPIN")->setValue(1);
    // At sub-layer 2 the rate-dependent skin stays disabled even for gas, and returning to
    // sub-layer 1 enables it.
    Find<QRadioButton>("rdGas")->click();
    EXPECT_FALSE(Box("txtRATESKINEDIT")->isEnabled());
    Find<QSpinBox>("numLAYERSPIN")->setValue(1);
    EXPECT_TRUE(Box("txtRATESKINEDIT")->isEnabled());
}

TEST_F(FrmMainMaterialPanelTest, RateDependentSkinGoesIntoEverySubLayer)
{
    FlatLayers(3);
    Outline({{0, 0}, {100, 0}, {100, 100}});
    // Setting the fluid type to gas directly enables the rate-dependent skin box when the tab is
    // shown.
    rt().iFluidType = 1;
    SelectTab(2);
    Type(Box("txtRATESKINEDIT"), "0.004");
    SelectTab(0);
    // The value must reach every slot up to kMaxSubLayers, not only the three sub-layers in use.
    for (int layer = 0; layer < vn::kMaxSubLayers; ++layer)
        EXPECT_DOUBLE_EQ(Wellbore(layer).dRateSkin, 0.004) << layer;
}

TEST_F(FrmMainMaterialPanelTest, OutOfRangeValuesTurnTheirBoxAndLabelsRed)
{
    // A porosity of 1.5 is out of range, while a permeability of 50 is not.
    Material(0, 0).dPorosity = 1.5;
    Material(0, 0).dXPerm = 50.0;
    model().WellConfig.dWellBoreRadius = 0.3;
    Wellbore(0).dMechSkin = 5.0;
    // With rw = 0.3 the limit is 1.5 × 0.3 = 0.45, so 0.4 is out of range and 0.5 (typed below) is
    // within it.
    Wellbore(0).dDamageRadius = 0.4; // not more than 1.5 rw
    SelectTab(2);
    EXPECT_TRUE(vn::ui::IsOutOfRange(Box("txtPOROSITYEDIT")));
    EXPECT_TRUE(vn::ui::IsOutOfRange(Find<QLabel>("lblPorosity")));
    EXPECT_TRUE(vn::ui::IsOutOfRange(Find<QLabel>("lblPorosityUnit")));
    // Out-of-range state is also shown as red text in the box's palette.
    EXPECT_EQ(Box("txtPOROSITYEDIT")->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_FALSE(vn::ui::IsOutOfRange(Box("txtPERMXEDIT")));
    EXPECT_TRUE(vn::ui::IsOutOfRange(Box("txtDAMAGERADEDIT")));

    Type(Box("txtDAMAGERADEDIT"), "0.5");
    EXPECT_FALSE(vn::ui::IsOutOfRange(Box("txtDAMAGERADEDIT")));
    Type(Box("txtPOROSITYEDIT"), "0.2");
    // The porosity colour is checked after the tab is shown again, so the reload must clear the
    // red as well.
    SelectTab(0);
    SelectTab(2);
    EXPECT_FALSE(vn::ui::IsOutOfRange(Box("txtPOROSITYEDIT")));
    EXPECT_NE(Box("txtPOROSITYEDIT")->palette().color(QPalette::Text), QColor(Qt::red));
}

TEST_F(FrmMainMaterialPanelTest, RegionIsActiveIsStored)
{
    SelectTab(2);
    // The box starts checked, so one click makes the current cell inactive.
    Find<QCheckBox>("chkREGIONACTIVE")->click();
    EXPECT_FALSE(Material(0, 0).bActive);
    EXPECT_FALSE(Find<QCheckBox>("chkREGIONACTIVE")->isChecked());
}

TEST_F(FrmMainMaterialPanelTest, ApplyActiveStateAsksFirstAndActsOnlyOnOk)
{
    TwoRegionSquare();
    FlatLayers(2);
    SelectTab(2);
    // Only cell (0, 0) is inactive, so the copy commands can be told apart by which cells change.
    Find<QCheckBox>("chkREGIONACTIVE")->click(); // region 1 of sub-layer 1 inactive
    // The answer queue makes the dialog return Cancel, and the model must stay untouched.
    platform.answers = {vn::MessageAnswer::Cancel};
    Find<QPushButton>("btnCopyActivateToLayer")->click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Copy this state to the entire layer?");
    EXPECT_EQ(platform.messages[0].caption, "Warning");
    EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::OKCancel);
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Warning);
    EXPECT_TRUE(Material(0, 1).bActive);

    // OK copies across the regions of sub-layer 1 only: (0, 1) becomes inactive while (1, 0) in
    // the next sub-layer stays active.
    platform.answers = {vn::MessageAnswer::OK};
    Find<QPushButton>("btnCopyActivateToLayer")->click();
    EXPECT_FALSE(Material(0, 1).bActive);
    EXPECT_TRUE(Material(1, 0).bActive);

    platform.answers = {vn::MessageAnswer::OK};
    // This one copies down the sub-layers of region 1 only, so (1, 0) changes and (1, 1) does not.
    Find<QPushButton>("btnCopyToAllSublayers")->click();
    EXPECT_EQ(platform.messages.back().text, "Copy this state to all sub layers in this region?");
    EXPECT_FALSE(Material(1, 0).bActive);
    EXPECT_TRUE(Material(1, 1).bActive);
}

TEST_F(FrmMainMaterialPanelTest, BulkPasteCommandsAskTheirQuestion)
{
    SelectTab(2);
    const std::pair<const char*, const char*> commands[] = {
        {"btnCopy", "Overwrite all regions in this sublayer with the contents of paste buffer?"},
        {"btnPasteAllLayersInRegion",
         "Overwrite all layers in this region with the contents of paste buffer?"},
        {"btnPASTEALLRES",
         "Overwrite all regions in all sublayers with the contents of paste buffer?"},
    };
    for (const auto& [button, question] : commands) {
        // Messages are cleared on each pass so index 0 holds this button's question, and Cancel
        // leaves the model unchanged.
        platform.messages.clear();
        platform.answers = {vn::MessageAnswer::Cancel};
        Find<QPushButton>(button)->click();
        ASSERT_EQ(platform.messages.size(), 1u) << button;
        EXPECT_EQ(platform.messages[0].text, question);
        EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::OKCancel);
    }
}

TEST_F(FrmMainMaterialPanelTest, PasteToEntireReservoirCopiesTheCellEverywhere)
{
    TwoRegionSquare();
    FlatLayers(2);
    SelectTab(2);
    Type(Box("txtPOROSITYEDIT"), "0.31");
    Type(Box("txtPRINCIPALEDIT"), "45");
    // Cut fills the paste buffer from cell (0, 0) before the current region changes.
    Find<QPushButton>("btnCut")->click();
    Find<QSpinBox>("numREGIONSPIN")->setValue(2);
    platform.answers = {vn::MessageAnswer::OK};
    // OK pastes into all four cells of the two sub-layers and two regions.
    Find<QPushButton>("btnPASTEALLRES")->click();
    for (int layer = 0; layer < 2; ++layer)
        for (int column = 0; column < 2; ++column) {
            EXPECT_DOUBLE_EQ(Material(layer, column).dPorosity, 0.31);
            // The direction of the current cell (region 2), not the copied one.
            EXPECT_DOUBLE_EQ(Material(layer, column).dXPrincipalDir, 90.0);
        }
    // The current cell stays where it was before the paste.
    EXPECT_EQ(rt().iCurrentRegion, 1);
    EXPECT_EQ(rt().iCurrentSubLayer, 0);
}

TEST_F(FrmMainMaterialPanelTest, ReferenceLayerChosenByTheUserAndBackToTheDefault)
{
    Outline({{0, 0}, {100, 0}, {100, 100}});
    FlatLayers(3);
    SelectTab(2);
    auto* reference = Find<QSpinBox>("numREFLAYERSPIN");
    ASSERT_EQ(reference->maximum(), 3);
    // The well's own reference layer is read first, and other is chosen to differ from it so the
    // setValue is a real change.
    const int wells = engine().objWell.GetReferenceLayer();
    const int other = wells == 1 ? 2 : 1;
    reference->setValue(other);
    EXPECT_EQ(engine().objWell.iProductionLayer, other);
    EXPECT_TRUE(engine().objWell.bReferenceLayerSetByUser);
    // The default button restores the well's layer, moves the spinner back and clears the user
    // flag.
    Find<QPushButton>("btnDefRefLayer")->click();
    EXPECT_EQ(engine().objWell.iProductionLayer, wells);
    EXPECT_EQ(reference->value(), wells);
    EXPECT_FALSE(engine().objWell.bReferenceLayerSetByUser);
}

TEST_F(FrmMainMaterialPanelTest, WithoutNodesTheSpinnersStayAtOne)
{
    SelectTab(2);
    // With no outline nodes, each spinner is pinned to the range 1 to 1.
    for (const char* name : {"numLAYERSPIN", "numREGIONSPIN", "numREFLAYERSPIN"}) {
        auto* spin = Find<QSpinBox>(name);
        EXPECT_EQ(spin->minimum(), 1) << name;
        EXPECT_EQ(spin->maximum(), 1) << name;
        EXPECT_EQ(spin->value(), 1) << name;
    }
}
