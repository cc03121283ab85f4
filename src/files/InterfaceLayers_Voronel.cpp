// Simulator input file: the layer count and refinement flags, then per
// sub-layer its bounding planes, active regions, damage and composite radii
// and the material blocks.
#include "base/UnitConversion.h"
#include "base/UnitTitles.h"
#include "files/CFileManager.h"
#include "files/TextFileWriter.h"

#include <array>
#include <string_view>

namespace {
// The ten fixed comment lines, written in this order after the layer count and flags, each a
// parenthesised text.
constexpr std::array<std::string_view, 10> kLayerComments = {
    "(*******************************************************)",
    "(FOR EACH LAYER                                        )",
    "(Equations of bounding  planes for the layer           )",
    "(The polygonal region active flags                     )",
    "(Damage radius composite radius                        )",
    "(FOR EACH REGION [INCLUDING ANY DAMAGE OR RADIAL ZONES])",
    "(X and Y vectors of the Principal Axes of Permeability )",
    "(The Principal Permeabilities [kx,ky,kz]               )",
    "(Porosity Viscosity Compressibility                    )",
    "(*******************************************************)",
};

// Converts an internal length to the user unit of the simulation length title.
double Length(double internal)
{
    return CUnitConversion::fConvertInternalToUserUnit(
        CUnitConversion::bGetTitleData(vn::kTitleSimLength), internal);
}
} // namespace

void CFileManager::OutLayers_Voronel(TextFileWriter& out)
{
    // The planes are fitted afresh; each node keeps its own top and
    // thicknesses.
    m_engine->objLayers.CalculatePlanes(2);
    // The layer count and the refinement flags come first, then one block for each sub-layer.
    Out_NumLayersRefinementAndInfo_Voronel(out);
    // Sub-layer i lies between planes i and i+1, so IFPlanes needs one entry more than there are
    // sub-layers; three sub-layers use planes 0 to 3.
    for (int i = 0; i < m_vnData->ResGeometry.iNumSubLayers; ++i)
        OutLayer_Voronel(out, i);
}

void CFileManager::Out_NumLayersRefinementAndInfo_Voronel(TextFileWriter& out) const
{
    const int layers = m_vnData->ResGeometry.iNumSubLayers;
    out.Line("(No of Layers and layer permeability flags)");
    out.Int(layers).Space();
    for (int i = 0; i < layers; ++i)
        out.Text(m_engine->objLayers.bVerticalMeshRefinement[i] ? "1 " : "0 ");
    out.EndLine();
    for (std::string_view comment : kLayerComments)
        out.Line(comment);
}

void CFileManager::OutLayer_Voronel(TextFileWriter& out, int subLayer)
{
    // Sub-layer 0 gets the heading "(Sub Layer 1)".
    out.Text("(Sub Layer ").Int(subLayer + 1).Line(")");
    OutPlane_Voronel(out, m_vnData->IFPlanes[subLayer]);
    OutPlane_Voronel(out, m_vnData->IFPlanes[subLayer + 1]);
    OutActiveLayers_Voronel(out, subLayer);
    OutDamageAndComposite_Voronel(out, subLayer);

    // Every block of the sub-layer carries the same two axis lines.
    TextFileWriter axes;
    // The axes are written once into a separate writer, so CalculateXYPrincipalVect runs only once
    // per sub-layer; its text is then copied into each block.
    OutPrincipalAxes_Voronel(axes, subLayer);
    // The damage-zone block is written only when the sub-layer's damage radius is not zero.
    if (m_vnData->MaterialProperties.Well[subLayer].dDamageRadius != 0.0)
        OutDamageZoneMaterial_Voronel(out, subLayer, axes.Contents());
    // One block per material column: radial regions plus areal regions, less one. Two radial and
    // three areal regions give four blocks, columns 0 to 3.
    const int materials =
        m_vnData->ResGeometry.iNumRadialRegions + m_vnData->ReservoirAreal.iNumRegions - 1;
    for (int m = 0; m < materials; ++m)
        OutRegionMaterial_Voronel(out, subLayer, m, axes.Contents());
}

void CFileManager::OutPlane_Voronel(TextFileWriter& out, const PLANE& plane) const
{
    // The plane coefficients a, b and c are written as they are; only d is negated and converted
    // as a length.
    out.Fixed(plane.a, 4).Space().Fixed(plane.b, 4).Space().Fixed(plane.c, 4).Space();
    out.Fixed(Length(-plane.d), 4).EndLine();
}

void CFileManager::OutActiveLayers_Voronel(TextFileWriter& out, int subLayer) const
{
    // Areal region r sits at column first + r. With two radial regions column 0 belongs to the
    // composite zone, so the areal regions start at column 1; with one radial region region r is
    // column r.
    const int first = m_vnData->ResGeometry.iNumRadialRegions - 1;
    const RegionalMaterialTable& regional = m_vnData->MaterialProperties.Regional;
    for (int r = 0; r < m_vnData->ReservoirAreal.iNumRegions; ++r)
        out.Int(regional(subLayer, first + r).bActive ? 1 : 0).Space();
    out.EndLine();
}

void CFileManager::OutDamageAndComposite_Voronel(TextFileWriter& out, int subLayer) const
{
    // The damage radius, then the composite radius taken from dRegionWidths, both converted as
    // lengths.
    out.Fixed(Length(m_vnData->MaterialProperties.Well[subLayer].dDamageRadius), 4).Space();
    out.Fixed(Length(m_vnData->ResGeometry.dRegionWidths[subLayer]), 4).EndLine();
}
