#pragma once

#include "model/ModelRefs.h"
#include "model/records/ValueRecords.h"

#include "base/MapBitmap.h"

#include <optional>
#include <string>
#include <vector>

struct AXIS_GRID;

// The view subsystem of the plan view: the world window shown in the drawing
// panel (origin, scales, zoom rectangle, axis shifts), the axis and snap grids,
// the map image's placement, the region colours and the highlight state the
// renderer reads. It reaches the model through ModelRefs and keeps the pixel
// positions of the nodes and the well current; painting only reads them.
class CViewWindow : public CModelAccess {
  public:
    explicit CViewWindow(ModelRefs& refs);

    // The map system starts afresh: no map, UTM coordinates.
    void InitUTMSystem();

    // World coordinates grow to the north; pixels grow downwards. Every world
    // to pixel conversion is clamped to [iMin, iMax] and truncated; a value
    // that is not a number gives pixel 0. Only the scale-and-origin mapping
    // exists: UseNewMapping stays set.
    void Trans2World(int iX, int iY, double& dX, double& dY) const;
    void Trans2Screen(double dX, double dY, int& iX, int& iY) const;
    void DPtoWP(int iX, int iY, double& dX, double& dY) const;
    void WPtoDP(double dX, double dY, int& iX, int& iY) const;
    int WPtoDPX(double dX) const;
    int WPtoDPY(double dY) const;
    double DLength2WLengthX(int iLength) const;
    double DLength2WLengthY(int iLength) const;
    void DLength2WLengthX(int iLength, double& dLength) const;
    void DLength2WLengthY(int iLength, double& dLength) const;
    int WLength2DLengthX(double dLength) const;
    int WLength2DLengthY(double dLength) const;
    void WLength2DLengthX(double dLength, int& iLength) const;
    void WLength2DLengthY(double dLength, int& iLength) const;
    // World and map-bitmap pixels (the image mapping BMP_*).
    void BMPtoWP(int iX, int iY, double& dX, double& dY) const;
    double BMPtoWPX(int iX) const;
    double BMPtoWPY(int iY) const;
    void WPtoBMP(double dX, double dY, int& iX, int& iY) const;
    int WPtoBMPX(double dX) const;
    int WPtoBMPY(double dY) const;
    // Panel width and height in pixels (from rScreen).
    int ScreenWidth() const;
    int ScreenHeight() const;

    // Fitting the window and the zoom operations. A zoom operation only sets
    // rCurrentZoomRectangle; the next paint refits.
    void SetZoomWindow();
    void ZoomExtents();
    void ResetGraph();
    void DoGraphScalesAuto();
    void ResetReservoirScale();
    void ResetReservoirScaleNew();
    void ZoomGraph();
    bool AlterScaleX(double dScale);
    bool AlterScaleY(double dScale);
    void ZoomToEntryPoint();
    void ZoomToEntryPointVertical();
    void ZoomToExitPoint();
    void UpdateAxisShift();
    // Pointer movement in pixels moves the view with the pointer.
    void PanZoomRectangle(int iDX, int iDY);
    // Zoom sliders (0..100, resting at 50), the wheel and the 1:1 lock.
    void BeginZoomSliderX();
    void ZoomSliderX(int iValue);
    void BeginZoomSliderY();
    void ZoomSliderY(int iValue);
    void ZoomWheel(int iDelta);
    void SetLockXYScales(bool bLock);

    // Axis grid and nice numbers.
    void DetermineScreenGridSpacing();
    static double GetRoundedGridSpacing(double d);
    // Grid lines, axes and label texts and positions of the next frame.
    AXIS_GRID GetAxisGrid();
    static void CosmeticScaling2(double& dMin, double& dMax, int iTicks);
    static double RND2(double dValue, double dTick, int iDirection, int iPower);
    static double GetNiceMinNumber(double dMin, double dMax);
    static double GetNiceBlockSize(double dBlock, double dRange);

    // Snap grid.
    void SnapToGrid(double& dX, double& dY) const;
    void SnapToGrid(double& dX, double& dY, double dXFull, double dYFull) const;
    void SnapToGridX(double& dX) const;
    void SnapToGridY(double& dY) const;
    int NumGridPointsX() const;
    int NumGridPointsY() const;
    // The panel pixels where the snap grid shows a dot (none when the grid is
    // off or too dense).
    std::vector<IPOINT> GetSnapGridPoints() const;

    // Brings the view up to date after a change (never from a paint): false
    // while a template preview is open (nothing to show); otherwise refreshes
    // the screen rectangle, refits the window, places the map and refreshes
    // the nodes' pixels.
    bool PreparePaint();
    void ReCalcScreenCoords();
    bool IsZooming() const;
    bool IsPanning() const;

    // The radial composite zone around the well as a panel rectangle, or
    // nothing (no zone, or a side beyond the panel).
    std::optional<IRECT> GetRadialCompositeRect() const;

    // The map image: its window and its place in the panel.
    void ZoomMapExtents();
    void SetMapPosition();
    // Takes a decoded image as the new map awaiting its georeference: one
    // world unit per image pixel, the view on the whole image. The model is
    // left alone.
    void TakeMapImage(const std::string& path, MapBitmap image);
    // Image-to-world mapping from two points (east, north and image pixel of
    // each). False, with the mapping unchanged, when the points give no
    // usable scale.
    bool SetBMPScale(const double dx[2], const double dy[2], const int ibmpx[2],
                     const int ibmpy[2]);
    // One world unit per image pixel, rows growing downwards.
    void ResetBMPScale();
    // The map's extents from the image mapping: the world positions of the
    // image's corners.
    void SetMapExtentsFromImage();
    void UpdateMapAxisShift();
    // The image mapping from two points (SetBMPScale), then the map's extents
    // and axis shift from it; the map counts as georeferenced. False, with
    // nothing changed, when the points give no usable scale.
    bool GeoreferenceMap(const double dx[2], const double dy[2], const int ibmpx[2],
                         const int ibmpy[2]);
    // After a georeference: the world extents become the map's, and the view
    // shows them.
    void ShowGeoreferencedMap();
    // "Reset Scale": the map awaits a new georeference; the world extents stay
    // until then.
    void ResetMapScale();
    // The map is removed: no image, no georeference.
    void RemoveMap();

    // --- Repaint requests, region colours, highlight state -------------------
    // The drawing itself is CPlanViewRenderer (src/view2d), which reads the
    // state below; these members stay free of the window toolkit.
    // Brings the view up to date and asks the drawing panel for a new frame
    // (the panel draws it into its off-screen buffer and shows it).
    void DoPaint();
    // Palette index q mod 50 for every material region q in all sub-layers.
    void AssignColoursToRegionsByIndex();
    // Per sub-layer: regions with equal materials share a colour, regions
    // whose material is inactive take entry 50 (black).
    void AssignColoursToRegionsByMaterial();
    // By material when the view shows colours by material, else by index.
    void AssignRegionColours();
    // Movement and highlight setters; each movement setter ends with its
    // highlight twin.
    void MovingWell(bool b);
    void MovingNode(bool b, int i);
    void MovingLine(bool b, int i);
    void MovingEdge(bool b, int i);
    void MovingReservoir(bool b, int i);
    void HighLightWell(bool b);
    void HighLightNode(bool b, int i);
    void HighLightLine(bool b, int i);
    void HighLightEdge(bool b, int i);
    void HighLightReservoirOutline(bool b);
    void NoHighLight();
    void UnSelectAll();

  private:
    // The pixel column and row of the world origin when the span from xMin
    // (yMin) fills W (H) pixels.
    void SetAxisShift(double xMin, double xSpan, double yMin, double ySpan, double W, double H);
    // The map is used and shown, drawing is allowed, and the world extents
    // become the map's.
    void UseMapExtents();

  public:
    // --- State ---------------------------------------------------------------
    // World window
    double WOriginX = 0.0;
    double WOriginY = 0.0;
    double CurrentScaleX = 1.0;
    double CurrentScaleY = 1.0;
    double PreZoomScaleX = 1.0;
    double PreZoomScaleY = 1.0;
    double d_gridspacing_X = 0.0;
    double d_gridspacing_Y = 0.0;
    // Map image to world: origin of the image's top-left pixel, world units
    // per image pixel.
    double BMP_WOriginX = 0.0;
    double BMP_WOriginY = 0.0;
    double BMP_ScaleX = 1.0;
    double BMP_ScaleY = 1.0;
    // The plan view's extents and axis shifts are kept in the Old fields of
    // the runtime object while the elevation view is shown.
    bool bPlanViewSaved = false;
    // Screen
    IRECT rScreen;
    IRECT rScreenBMP_Position;
    IRECT rBMP_Portion;
    // No part of the map image lies in the window.
    bool MapNotInDrawingWindow = false;
    DRECT rCurrentZoomRectangle;
    bool UseNewMapping = true;
    bool NeedNewGridSpacing = true;
    bool bSetZoomWindow = true;
    double YX_ratio = 1.0;
    bool bLockXYScales = true;
    int32_t iMax = 2147483647;
    int32_t iMin = -2147483647 - 1;
    bool bPrinting = false;

    // Snap grid
    double dSnapGridSpacing = 0.0;
    bool bSnapToGrid = true;
};
