#include "model/records/ReservoirShape.h"

namespace {
template <typename T> std::unique_ptr<T> CloneOrNull(const std::unique_ptr<T>& source)
{
    return source ? std::make_unique<T>(*source) : nullptr;
}
} // namespace

RESERVOIR_SHAPE::RESERVOIR_SHAPE(const VNResData& model)
    : RESERVOIR_SHAPE(model.ReservoirAreal, model.ResGeometry, model.WellConfig,
                      model.MaterialProperties)
{
}

RESERVOIR_SHAPE::RESERVOIR_SHAPE(const RESERVOIR_AREAL_REGIONS& areal,
                                 const VORONEL_GEOMETRY& geometry, const WELL_CONFIG& well,
                                 const MATERIAL_PROPERTIES& materials)
    : ReservoirAreal(std::make_unique<RESERVOIR_AREAL_REGIONS>(areal)),
      ResGeometry(std::make_unique<VORONEL_GEOMETRY>(geometry)),
      WellConfig(std::make_unique<WELL_CONFIG>(well)),
      MaterialProperties(std::make_unique<MATERIAL_PROPERTIES>(materials))
{
}

RESERVOIR_SHAPE::RESERVOIR_SHAPE(const RESERVOIR_SHAPE& other)
    : ReservoirAreal(CloneOrNull(other.ReservoirAreal)),
      ResGeometry(CloneOrNull(other.ResGeometry)), WellConfig(CloneOrNull(other.WellConfig)),
      MaterialProperties(CloneOrNull(other.MaterialProperties))
{
}

RESERVOIR_SHAPE& RESERVOIR_SHAPE::operator=(const RESERVOIR_SHAPE& other)
{
    if (this != &other) {
        RESERVOIR_SHAPE copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool RESERVOIR_SHAPE::ValidModel() const
{
    return ReservoirAreal && ResGeometry && WellConfig && MaterialProperties;
}

bool RESERVOIR_SHAPE::CopyModelTo(VNResData* target) const
{
    if (target == nullptr || !ValidModel())
        return false;
    target->ReservoirAreal = *ReservoirAreal;
    target->ResGeometry = *ResGeometry;
    target->WellConfig.assign(*WellConfig);
    target->MaterialProperties = *MaterialProperties;
    return true;
}
