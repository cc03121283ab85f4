#pragma once

#include "model/records/Capacities.h"

#include <array>
#include <cstddef>
#include <vector>

// Rock and fluid properties of one region in one sub-layer.
struct REGIONAL_MATERIAL_PROPS {
    double dFVF = 0.0;
    double dViscosity = 0.0;
    double dCompressibility = 0.0;
    double dPressure = 0.0;
    double dTemperature = 0.0;
    double dXPerm = 0.0;
    double dYPerm = 0.0;
    double dZPerm = 0.0;
    double dXPrincipalDir = 0.0;
    double dPorosity = 0.0;
    bool bActive = true;
    bool operator==(const REGIONAL_MATERIAL_PROPS&) const = default;
};

// True when two materials hold the same rock and fluid values (each within
// 1e-7); the principal direction and the activity do not count.
bool bCompareMaterialProps(const REGIONAL_MATERIAL_PROPS& m1, const REGIONAL_MATERIAL_PROPS& m2);

// Copies the rock and fluid values of a material: everything but the
// principal direction and the activity (what the material clipboard holds).
inline void CopyRockAndFluid(const REGIONAL_MATERIAL_PROPS& from, REGIONAL_MATERIAL_PROPS& to)
{
    to.dFVF = from.dFVF;
    to.dViscosity = from.dViscosity;
    to.dCompressibility = from.dCompressibility;
    to.dTemperature = from.dTemperature;
    to.dPressure = from.dPressure;
    to.dXPerm = from.dXPerm;
    to.dYPerm = from.dYPerm;
    to.dZPerm = from.dZPerm;
    to.dPorosity = from.dPorosity;
}

// Near-well properties of one sub-layer.
struct WELLBORE_MATERIAL_PROPS {
    double dMechSkin = 0.0;
    double dDamageRadius = 0.0;
    double dDamagePerm = 0.0;
    double dDamagePermX = 0.0;
    double dDamagePermY = 0.0;
    double dDamagePermZ = 0.0;
    double dRateSkin = 0.0;
    bool operator==(const WELLBORE_MATERIAL_PROPS&) const = default;
};

// The regional table, indexed [sub-layer, region]. It is empty (dropped)
// until allocated; the host may drop it between initialisations.
class RegionalMaterialTable {
  public:
    void Allocate(int regions)
    {
        m_regions = regions;
        m_entries.assign(static_cast<std::size_t>(vn::kMaxSubLayers) * regions,
                         REGIONAL_MATERIAL_PROPS{});
    }
    void Drop()
    {
        m_regions = 0;
        m_entries.clear();
        m_entries.shrink_to_fit();
    }
    bool IsAllocated() const { return !m_entries.empty(); }
    int Regions() const { return m_regions; }
    bool operator==(const RegionalMaterialTable&) const = default;

    REGIONAL_MATERIAL_PROPS& operator()(int layer, int region)
    {
        return m_entries[Index(layer, region)];
    }
    const REGIONAL_MATERIAL_PROPS& operator()(int layer, int region) const
    {
        return m_entries[Index(layer, region)];
    }

  private:
    std::size_t Index(int layer, int region) const
    {
        return static_cast<std::size_t>(layer) * m_regions + region;
    }
    int m_regions = 0;
    std::vector<REGIONAL_MATERIAL_PROPS> m_entries;
};

struct MATERIAL_PROPERTIES {
    std::array<WELLBORE_MATERIAL_PROPS, vn::kMaxSubLayers> Well{};
    RegionalMaterialTable Regional;
    bool operator==(const MATERIAL_PROPERTIES&) const = default;
};
