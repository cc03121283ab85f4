#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// Small value records shared by the geometry, the views and the engine.

struct DPOINT {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int32_t id = 0;
    bool operator==(const DPOINT&) const = default;
};

struct VECTOR2D {
    double x = 0.0;
    double y = 0.0;
};

struct DRECT {
    double bottom = 0.0;
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
};

struct IRECT {
    int32_t bottom = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
};

// A screen position in pixels.
struct IPOINT {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const IPOINT&) const = default;
};

struct VERTEX {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// One polygon of the 3D view's display list; the list is singly linked.
struct POLYGON {
    int32_t iColour = 0;
    double fShade = 0.0;
    int32_t iOrientation = 0;
    int32_t iNoVertices = 0;
    bool bActive = false;
    bool bWellInPoly = false;
    double WellX = 0.0;
    double WellY = 0.0;
    double WellZ = 0.0;
    int32_t iType = 0;
    std::vector<VERTEX> pVertices;
    VERTEX Normal;
    // Set when an active face of a neighbouring prism covers this one and the
    // model around it hides both from an eye outside the scene.
    bool bInner = false;
    // Set when an earlier face of the list has the same corners in the same
    // order: drawn after it without face culling, this one loses every depth
    // tie and never shows.
    bool bShadowed = false;
    std::unique_ptr<POLYGON> next;
};
