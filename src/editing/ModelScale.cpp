// Stretching the model: its extent along one axis and its thickness at the
// well, as the model scale dialog asks for them.
#include "editing/CMoveScale.h"

#include "base/Platform.h"

#include <cmath>

void CMoveScale::ScaleNodes(double dFactor, double dOrigin, double NODE::*coordinate)
{
    if (!std::isfinite(dFactor) || !std::isfinite(dOrigin))
        return;
    VORONEL_GEOMETRY& geometry = VNData->ResGeometry;
    const int nodes = VNData->NodesInUse();
    for (int i = 0; i < nodes; ++i) {
        double& value = geometry.Area[i].*coordinate;
        value = dOrigin + dFactor * (value - dOrigin);
    }
    objRegionEditing.UpdateControlPoints();
}

void CMoveScale::ScaleReservoirXDimension(double dFactor, double dXOrigin)
{
    ScaleNodes(dFactor, dXOrigin, &NODE::x);
}

void CMoveScale::ScaleReservoirYDimension(double dFactor, double dYOrigin)
{
    ScaleNodes(dFactor, dYOrigin, &NODE::y);
}

void CMoveScale::ScaleReservoirXDimensionAroundWell(double dFactor)
{
    ScaleReservoirXDimension(dFactor, VNData->WellConfig.dXPosition);
}

void CMoveScale::ScaleReservoirYDimensionAroundWell(double dFactor)
{
    ScaleReservoirYDimension(dFactor, VNData->WellConfig.dYPosition);
}

namespace {
// The factor that takes `current` to the requested value: nothing unless the
// request is a positive number and the current value is above 0; a factor of
// exactly 1 would only round the positions, so it is nothing too.
std::optional<double> Factor(const std::optional<double>& requested, double current)
{
    if (!requested || !(*requested > 0.0) || !std::isfinite(*requested) || !(current > 0.0))
        return std::nullopt;
    const double factor = *requested / current;
    if (!std::isfinite(factor) || factor == 1.0)
        return std::nullopt;
    return factor;
}
} // namespace

bool CMoveScale::ScaleModel(const ModelScale& request)
{
    bool changed = false;
    if (const std::optional<double> factor =
            Factor(request.dMaxXDimension, objGeometry.GetMaxReservoirXDimension())) {
        ScaleReservoirXDimensionAroundWell(*factor);
        changed = true;
    }
    if (const std::optional<double> factor =
            Factor(request.dMaxYDimension, objGeometry.GetMaxReservoirYDimension())) {
        ScaleReservoirYDimensionAroundWell(*factor);
        changed = true;
    }
    const std::optional<double>& thickness = request.dThicknessAtWell;
    if (thickness && *thickness > 0.0) {
        if (objGeometry.GetNumberOfSelectedNodes() != 3) {
            vn::Platform().ShowMessage(RTData->resManager.Text("ST_NO_SCALE_THICKNESS"), "",
                                       vn::MessageButtons::OK, vn::MessageIcon::None);
        } else if (const std::optional<double> factor =
                       Factor(thickness, objLayers.DetermineThicknessAtWellbore())) {
            objLayers.ScaleReservoirThickness(*factor);
            changed = true;
        }
    }
    if (!changed)
        return false;
    objView.ZoomExtents();
    objView.DoPaint();
    return true;
}
