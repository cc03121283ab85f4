// Engine operations whose subsystems are not built yet. Each one does nothing
// and says so on standard error; the change that builds the subsystem
// replaces it here.
#include "model/engine/C2DCalculation.h"

#include <cstdio>
#include <set>
#include <string>

namespace {
// Says it once per operation, so that a loop does not flood the output.
void NotBuiltYet(const char* operation)
{
    static std::set<std::string> said;
    if (said.insert(operation).second)
        std::fprintf(stderr, "VNNumDataPrep: %s is not built yet; nothing was done.\n", operation);
}
} // namespace

void C2DCalculation::CalculateKD(double /*damageRadius*/, int /*subLayer*/)
{
    NotBuiltYet("CalculateKD (damage-zone permeability)");
}

void C2DCalculation::CutPasteRegionalMaterials(int /*mode*/)
{
    NotBuiltYet("CutPasteRegionalMaterials (material clipboard)");
}

void C2DCalculation::CopyRegionMaterials(int /*layer*/, int /*from*/, int /*to*/)
{
    NotBuiltYet("CopyRegionMaterials");
}

// Reports every pair as different until the material logic exists.
bool C2DCalculation::bCompareMaterialProps(const REGIONAL_MATERIAL_PROPS& /*m1*/,
                                           const REGIONAL_MATERIAL_PROPS& /*m2*/) const
{
    NotBuiltYet("bCompareMaterialProps (reports materials as different)");
    return false;
}

void C2DCalculation::CalculateSkin(double /*damageRadius*/, double /*damagePerm*/, int /*subLayer*/)
{
    NotBuiltYet("CalculateSkin");
}

void C2DCalculation::CalculateRD(int /*subLayer*/)
{
    NotBuiltYet("CalculateRD (damage radius)");
}

void C2DCalculation::CalculateXYPrincipalVect(int /*subLayer*/, DPOINT& /*xAxis*/,
                                              DPOINT& /*yAxis*/)
{
    NotBuiltYet("CalculateXYPrincipalVect (principal axes)");
}

double C2DCalculation::CalculateKBar(int /*subLayer*/, int /*column*/)
{
    NotBuiltYet("CalculateKBar (reports 0)");
    return 0.0;
}

void C2DCalculation::SetupComplexParameters(int /*set*/)
{
    NotBuiltYet("SetupComplexParameters (equivalent parameters)");
}

void C2DCalculation::SetupComplex(int /*set*/)
{
    NotBuiltYet("SetupComplex (host record left as it was)");
}

bool C2DCalculation::SetupPVTData()
{
    NotBuiltYet("SetupPVTData (host layer left as it was)");
    return false;
}

bool C2DCalculation::GetPVTData(int /*fluidType*/)
{
    NotBuiltYet("GetPVTData (material left as it was)");
    return false;
}

void C2DCalculation::UpdateWellRegion()
{
    NotBuiltYet("UpdateWellRegion (well column left as it was)");
}

// Reports no problem (0) until the model check exists.
int C2DCalculation::CheckGeometry(std::string& /*sError*/)
{
    NotBuiltYet("CheckGeometry (quick geometric check; reports no problem)");
    return 0;
}

void C2DCalculation::SetWellPosition(double /*dX*/, double /*dY*/)
{
    NotBuiltYet("SetWellPosition (the well stays where it was)");
}

// Reports no damage zone (0.0, sub-layer -1) until the well checks exist.
double C2DCalculation::GetMaxDamageRadius(int& iSubLayer)
{
    NotBuiltYet("GetMaxDamageRadius (reports no damage zone)");
    iSubLayer = -1;
    return 0.0;
}

void C2DCalculation::ZoomMapExtents()
{
    NotBuiltYet("ZoomMapExtents (map backdrop)");
}

void C2DCalculation::SetMapPosition()
{
    NotBuiltYet("SetMapPosition (map backdrop)");
}

std::optional<IRECT> C2DCalculation::GetRadialCompositeRect()
{
    NotBuiltYet("GetRadialCompositeRect (screen rectangle of the radial composite zone)");
    return std::nullopt;
}

void C2DCalculation::AssignColoursToRegionsByIndex()
{
    NotBuiltYet("AssignColoursToRegionsByIndex (region colours left as they were)");
}

// Reports that no snapshot was taken until the undo ring exists.
bool C2DCalculation::SaveCurrentModel()
{
    NotBuiltYet("SaveCurrentModel (no undo snapshot taken)");
    return false;
}
