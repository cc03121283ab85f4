#pragma once

#include "model/records/Capacities.h"

#include <array>
#include <cstdint>

// One open interval, measured along the well from the completion offset.
struct PERFORATION {
    double dStart = 0.0;
    double dEnd = 0.0;
    bool operator==(const PERFORATION&) const = default;
};

// The one well of the model.
struct WELL_CONFIG {
    int32_t iOrientation = 0; // 0 vertical, 1 horizontal
    double dXPosition = 0.0;
    double dYPosition = 0.0;
    double dZPosition = 0.0;
    double dXPositionExit = 0.0;
    double dYPositionExit = 0.0;
    double dZPositionExit = 0.0;
    double dPenetrationLength = 0.0;
    double dCompletionsOffset = 0.0;
    double dDeviation = 0.0;
    double dDip = 0.0;
    double dAzimuth = 0.0;
    double dWellBoreRadius = 0.0;
    std::array<PERFORATION, vn::kMaxPerforations> perforations{};
    int32_t iNumPerforations = 0;
    int32_t iXPosition = 0;
    int32_t iYPosition = 0;
    int32_t iXPositionEnd = 0;
    int32_t iYPositionEnd = 0;

    // Takes everything from the source except the exit point and the
    // penetrated length, which are derived from the model by the slant check
    // and stay as they are (a restored snapshot keeps the current derivation).
    WELL_CONFIG& assign(const WELL_CONFIG& source);
    bool operator==(const WELL_CONFIG&) const = default;
};
