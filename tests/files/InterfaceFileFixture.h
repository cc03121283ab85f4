#pragma once

#include "ModelFixture.h"
#include "files/CFileManager.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A fresh model with the stand-in host's unit titles (simulator titles in SI:
// lengths in m, permeabilities in m2, viscosities in Pa.s, compressibilities
// in 1/Pa, pressures in Pa), a page folder of its own and builders for the
// models whose simulator input files the tests spell out.
class InterfaceFileFixture : public ModelFixture {
  public:
    // The lines of a text with CR LF line ends.
    static std::vector<std::string> SplitLines(const std::string& text);
    // Joins lines, each ended by CR LF.
    static std::string CrLf(std::initializer_list<std::string_view> lines);
    // Byte for byte the same text; a difference is reported at its first
    // line.
    static testing::AssertionResult SameFile(const std::string& actual,
                                             const std::string& expected);

  protected:
    InterfaceFileFixture();
    ~InterfaceFileFixture() override;

    // Starts a model without lines or regions: a closed outline of outline
    // nodes (in the given order), with
    // thicknesses per sub-layer and a flat top at depth `top` under every
    // node; the first three nodes carry the planes.
    void Outline(const std::vector<std::pair<double, double>>& points, double top,
                 std::initializer_list<double> thicknesses);
    // Appends an internal node (after the outline nodes); returns its index.
    int InternalNode(double x, double y);
    // Appends an internal line with control points at the given positions.
    int Line(int pt1, int pt2, const std::vector<std::pair<double, double>>& controlPoints = {});
    // Appends a region with the given vertex list.
    int Region(std::initializer_list<int> vertices);
    // Marks exactly these nodes as the plane nodes.
    void PlaneNodes(int a, int b, int c);
    // Sets a material column of a sub-layer.
    void Material(int layer, int column, double kx, double ky, double kz, double porosity,
                  double viscosity, double compressibility, double principalDir,
                  double pressure = 0.0, bool active = true);
    // A vertical well at (x, y) below a top at `depth`.
    void VerticalWell(double x, double y, double depth, double radius,
                      std::initializer_list<PERFORATION> intervals);

    // The 1000 ft square, counter-clockwise, one region, one 100 ft
    // sub-layer under a top at 5000 ft, a vertical well in the middle.
    void SquareModel();
    // The same square drawn clockwise with nine outline nodes, split from
    // the top to the bottom through the internal node (500, 500) by two
    // internal lines with 2 and 3 control points; two sub-layers (60 ft and
    // 40 ft); a damage zone in the first.
    void SplitSquareModel();

    // Writes the simulator input file of run `batch` and returns its bytes.
    std::string WriteAndRead(int batch = 0);
    // The bytes of a file in the page folder ("" when it cannot be read).
    std::string PageFile(const std::string& name) const;
    // Files in the page folder, sorted.
    std::vector<std::string> PageEntries() const;
    std::string page; // with a trailing separator
    C2DCalculation& engine = *CFrmMainStatics::objC2DCalculation;
    CFileManager& files = *CFrmMainStatics::objCFileManager;
    VNResData& model = *CFrmMainStatics::VNData;
    CReservoirData& rt = *CFrmMainStatics::RTData;
    VORONEL_GEOMETRY& geometry = CFrmMainStatics::VNData->ResGeometry;
    WELL_CONFIG& well = CFrmMainStatics::VNData->WellConfig;
};
