// Simulator input file: the material blocks of a sub-layer (the damage zone
// and every material column), with the principal axes of permeability.
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "files/CFileManager.h"
#include "files/TextFileWriter.h"

namespace {
// The simulator takes permeabilities in square metres.
constexpr double kSquareMetresPerMillidarcy = 9.86923e-16;

// Converts an internal value to the user unit of the given title.
double Convert(int title, double internal)
{
    return CUnitConversion::fConvertInternalToUserUnit(CUnitConversion::bGetTitleData(title),
                                                       internal);
}

// The permeability title with the simulator's multiplier; the title table
// keeps it (its shift stays as the host gave it).
const TITLE_DATA& PermeabilityTitle()
{
    // The multiplier is written into the shared title table on every call, so any later conversion
    // with this title uses the square-metre factor as well.
    TITLE_DATA& title = CUnitConversion::bGetTitleData(vn::kTitleSimPermeability);
    title.dMultiply = kSquareMetresPerMillidarcy;
    return title;
}

// The three principal permeabilities go on one line, each in exponent form with five decimals.
void OutPermeabilities(TextFileWriter& out, double kx, double ky, double kz)
{
    const TITLE_DATA& title = PermeabilityTitle();
    out.Scientific(CUnitConversion::fConvertInternalToUserUnit(title, kx), 5).Space();
    out.Scientific(CUnitConversion::fConvertInternalToUserUnit(title, ky), 5).Space();
    out.Scientific(CUnitConversion::fConvertInternalToUserUnit(title, kz), 5).EndLine();
}

// Porosity is written under the porosity title passed in (damage or region), fixed with six
// decimals; then viscosity in general form and compressibility in exponent form with five
// decimals, all on one line.
void OutOtherProperties(TextFileWriter& out, int porosityTitle, const REGIONAL_MATERIAL_PROPS& m)
{
    out.Fixed(Convert(porosityTitle, m.dPorosity), 6).Space();
    out.General(Convert(vn::kTitleSimViscosity, m.dViscosity)).Space();
    out.Scientific(Convert(vn::kTitleSimCompressibility, m.dCompressibility), 5).EndLine();
}

void OutAxis(TextFileWriter& out, const DPOINT& axis)
{
    // Each component of the axis vector is written unconverted, fixed with ten decimals.
    out.Fixed(axis.x, 10).Space().Fixed(axis.y, 10).Space().Fixed(axis.z, 10).EndLine();
}
} // namespace

void CFileManager::OutPrincipalAxes_Voronel(TextFileWriter& out, int subLayer)
{
    DPOINT xAxis;
    DPOINT yAxis;
    // Fills both axis vectors for this sub-layer; they are written as two lines, x-axis first.
    m_engine->objMaterials.CalculateXYPrincipalVect(subLayer, xAxis, yAxis);
    OutAxis(out, xAxis);
    OutAxis(out, yAxis);
}

void CFileManager::OutDamageZoneMaterial_Voronel(TextFileWriter& out, int subLayer,
                                                 const std::string& axes)
{
    // Heading, the copied axis lines, then the permeability line and the line of other properties,
    // in the same order as a region block.
    out.Line("(Damage Zone Properties)");
    out.Text(axes);
    // CalculateKD is given the sub-layer's damage radius and runs before the damage permeabilities
    // are read from that sub-layer's well record.
    m_engine->objMaterials.CalculateKD(m_vnData->MaterialProperties.Well[subLayer].dDamageRadius,
                                       subLayer);
    OutDamagePermeability_Voronel(out, subLayer);
    OutOtherDamageMaterialProperties_Voronel(out, subLayer);
}

void CFileManager::OutDamagePermeability_Voronel(TextFileWriter& out, int subLayer) const
{
    const WELLBORE_MATERIAL_PROPS& well = m_vnData->MaterialProperties.Well[subLayer];
    OutPermeabilities(out, well.dDamagePermX, well.dDamagePermY, well.dDamagePermZ);
}

void CFileManager::OutOtherDamageMaterialProperties_Voronel(TextFileWriter& out, int subLayer) const
{
    // The damage zone lies in the composite zone when there is one, otherwise
    // in the region that holds the well.
    const int column = m_vnData->ResGeometry.iNumRadialRegions == 2 ? 0 : m_rtData->iWellRegion;
    // The damage porosity title is used, but the porosity, viscosity and compressibility all come
    // from the chosen column.
    OutOtherProperties(out, vn::kTitleSimDamagePorosity,
                       m_vnData->MaterialProperties.Regional(subLayer, column));
}

void CFileManager::OutRegionMaterial_Voronel(TextFileWriter& out, int subLayer, int material,
                                             const std::string& axes) const
{
    // Material 0 gets the heading "(Region  1)", with two spaces before the number.
    const REGIONAL_MATERIAL_PROPS& m = m_vnData->MaterialProperties.Regional(subLayer, material);
    out.Text("(Region  ").Int(material + 1).Line(")");
    out.Text(axes);
    OutPermeability_Voronel(out, m);
    OutOtherMaterialProperties_Voronel(out, m);
}

void CFileManager::OutPermeability_Voronel(TextFileWriter& out,
                                           const REGIONAL_MATERIAL_PROPS& m) const
{
    OutPermeabilities(out, m.dXPerm, m.dYPerm, m.dZPerm);
}

void CFileManager::OutOtherMaterialProperties_Voronel(TextFileWriter& out,
                                                      const REGIONAL_MATERIAL_PROPS& m) const
{
    OutOtherProperties(out, vn::kTitleSimRegionPorosity, m);
}
