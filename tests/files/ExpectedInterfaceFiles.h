/*
 * Holds the exact text the interface-file writer must produce for three fixture models. Each
 * builder joins three parts in order: a header (mode, nodes, polygonal regions, layer line), the
 * shared comment block from Comments(), and a body. The body holds, for each sub-layer, its
 * bounding planes, region active flags, radii and property blocks, then the well, completions,
 * boundary flags, pressure, rate, time, reference sub-layer and no-flow sections. Values are in
 * metres, m2, Pa.s, per Pa, Pa and seconds.
 */
#pragma once

#include "InterfaceFileFixture.h"

#include <string>

// The simulator input files of the fixture's models, written out in full.
// The numbers were worked out by hand from the model values and the
// stand-in host's simulator titles (1 ft = 0.3048 m, 1 md = 9.86923e-16 m2,
// 1 cp = 0.001 Pa.s, 1 psi = 6894.757293168361 Pa).
namespace expected {

// Every expected file carries these lines unchanged between the layer-count line and the first
// sub-layer title, so the spacing inside them is part of the expected bytes.
inline const char* const kLayerComments[] = {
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

// Ends every comment line, the last one included, with CR LF, so the sub-layer part that follows
// starts on a line of its own.
inline std::string Comments()
{
    std::string text;
    for (const char* line : kLayerComments)
        text += std::string(line) + "\r\n";
    return text;
}

// InterfaceFileFixture::SquareModel: no internal lines, counter-clockwise,
// principal direction 30 degrees.
inline std::string SquareFile()
{
    using F = InterfaceFileFixture;
    // Worked values: 1000 ft is 304.8 m; the top plane at 5000 ft is 1524 m and the base, 100 ft
    // lower, is 1554.48 m. The second principal axis is the first, (0.5, 0.866), turned 90 degrees
    // counter-clockwise. 100, 40 and 10 md become 9.86923e-014, 3.94769e-014 and 9.86923e-015 m2;
    // 1.5 cp is 0.0015 Pa.s and 1e-5 per psi is 1.45038e-009 per Pa. 5000 psi is 34473786.4658 Pa
    // and 100 hours is 3.60e+005 s. A 0.25 ft radius is 0.0762 m, and the completion line is a gap
    // of 0 and a length of 50 ft.
    return F::CrLf({"SIMULATION", "(Nodes)", "4", "1 0.0000 0.0000", "2 304.8000 0.0000",
                    "3 304.8000 304.8000", "4 0.0000 304.8000", "(Polygonal regions)", "1",
                    "1 1 2 3 4 -1", "(No of Layers and layer permeability flags)", "1 0 "}) +
           Comments() +
           F::CrLf({"(Sub Layer 1)",
                    "0.0000 0.0000 1.0000 1524.0000",
                    "0.0000 0.0000 1.0000 1554.4800",
                    "1 ",
                    "0.0000 0.0000",
                    "(Region  1)",
                    "0.5000000000 0.8660254038 0.0000000000",
                    "-0.8660254038 0.5000000000 0.0000000000",
                    "9.86923e-014 3.94769e-014 9.86923e-015",
                    "0.200000 0.0015 1.45038e-009",
                    "(Well Bore data)",
                    "0.0762",
                    "152.4000 152.4000 -1524.0000 ",
                    "90.000000 0 ",
                    "90.000000 ",
                    "(Completions)",
                    "1",
                    "0.0000 15.2400 ",
                    "(Boundary conditions)",
                    "0 0 1 0 0 0",
                    "(Initial Pressure)",
                    "34473786.4658",
                    "(Sandface flow rate)",
                    "1.000000",
                    "(Final  Time in seconds)",
                    "3.60e+005",
                    "(Sublayer and region from which parameters taken)",
                    "1 1",
                    "(No flow internal boundaries)",
                    "0"});
}

// InterfaceFileFixture::SplitSquareModel: a clockwise outline (region lists
// reversed, the outline's boundary flags moved on by one, the internal
// node's own flag at its own place), control points 11-15, a damage zone in
// sub-layer 1 only, an inactive region in sub-layer 2, hidden mode.
inline std::string SplitSquareFile()
{
    using F = InterfaceFileFixture;
    // Sub-layers of 60 and 40 ft give planes at 1524, 1542.288 and 1554.48 m. Each plane is
    // written with normal (0, 0, -1) and a negated offset, and each second principal axis is the
    // first turned clockwise, unlike the counter-clockwise files. The flags '1 1' and '1 0' switch
    // region 2 off in sub-layer 2, and a 2 ft damage radius is 0.6096 m. The damage zone keeps
    // region 1's 10 to 1 ratio of kx to kz. The completions are a 10 ft gap, 30 ft long, then a 10
    // ft gap, 5 ft long. 4000 psi is 27579029.1727 Pa and 72.5 hours is 2.61e+005 s.
    return F::CrLf({"HIDDEN",
                    "SIMULATION",
                    "(Nodes)",
                    "15",
                    "1 0.0000 0.0000",
                    "2 0.0000 152.4000",
                    "3 0.0000 304.8000",
                    "4 152.4000 304.8000",
                    "5 304.8000 304.8000",
                    "6 304.8000 152.4000",
                    "7 304.8000 0.0000",
                    "8 152.4000 0.0000",
                    "9 76.2000 0.0000",
                    "10 152.4000 152.4000",
                    "11 152.4000 266.7000",
                    "12 152.4000 190.5000",
                    "13 152.4000 114.3000",
                    "14 152.4000 76.2000",
                    "15 152.4000 38.1000",
                    "(Polygonal regions)",
                    "2",
                    "1 9 8 15 14 13 10 12 11 4 3 2 1 -1",
                    "2 11 12 10 13 14 15 8 7 6 5 4 -1",
                    "(No of Layers and layer permeability flags)",
                    "2 0 1 "}) +
           Comments() +
           F::CrLf({"(Sub Layer 1)",
                    "0.0000 0.0000 -1.0000 -1524.0000",
                    "0.0000 0.0000 -1.0000 -1542.2880",
                    "1 1 ",
                    "0.6096 0.0000",
                    "(Damage Zone Properties)",
                    "0.0000000000 1.0000000000 0.0000000000",
                    "1.0000000000 0.0000000000 0.0000000000",
                    "2.89888e-014 2.89888e-014 2.89888e-015",
                    "0.250000 0.0008 4.35113e-010",
                    "(Region  1)",
                    "0.0000000000 1.0000000000 0.0000000000",
                    "1.0000000000 0.0000000000 0.0000000000",
                    "9.86923e-014 9.86923e-014 9.86923e-015",
                    "0.250000 0.0008 4.35113e-010",
                    "(Region  2)",
                    "0.0000000000 1.0000000000 0.0000000000",
                    "1.0000000000 0.0000000000 0.0000000000",
                    "4.93461e-014 2.46731e-014 4.93461e-015",
                    "0.100000 0.002 7.25189e-010",
                    "(Sub Layer 2)",
                    "0.0000 0.0000 -1.0000 -1542.2880",
                    "0.0000 0.0000 -1.0000 -1554.4800",
                    "1 0 ",
                    "0.0000 0.0000",
                    "(Region  1)",
                    "1.0000000000 0.0000000000 0.0000000000",
                    "0.0000000000 -1.0000000000 0.0000000000",
                    "1.97385e-013 1.48038e-013 1.97385e-014",
                    "0.150000 0.0008 4.35113e-010",
                    "(Region  2)",
                    "1.0000000000 0.0000000000 0.0000000000",
                    "0.0000000000 -1.0000000000 0.0000000000",
                    "9.86923e-016 9.86923e-016 9.86923e-017",
                    "0.050000 0.002 7.25189e-010",
                    "(Well Bore data)",
                    "0.0762",
                    "76.2000 152.4000 -1524.0000 ",
                    "90.000000 1 ",
                    "180.000000 ",
                    "(Completions)",
                    "2",
                    "3.0480 9.1440 3.0480 1.5240 ",
                    "(Boundary conditions)",
                    "1 0 1 1 0 0 0 1 0 0 0 0 0 0 0 0 0",
                    "(Initial Pressure)",
                    "27579029.1727",
                    "(Sandface flow rate)",
                    "1.000000",
                    "(Final  Time in seconds)",
                    "2.61e+005",
                    "(Sublayer and region from which parameters taken)",
                    "1 1",
                    "(No flow internal boundaries)",
                    "4",
                    "4 11",
                    "12 10",
                    "13 14",
                    "15 8"});
}

// The square with a radial composite zone (material column 0) around a
// horizontal well: two region blocks for one region, the damage zone's
// properties from the zone.
inline std::string RadialZoneFile()
{
    using F = InterfaceFileFixture;
    // A 1 ft damage radius and a 50 ft composite radius give 0.3048 and 15.24 m. The damage zone
    // keeps region 1's 2 to 1 ratio of kx to ky and its 12.5 to 1 ratio of kx to kz (100, 50, 8
    // md), together with its porosity, viscosity and compressibility. The well at 5050 ft lies at
    // -1539.24 m, and a 0.3 ft radius rounds to 0.0914 m. Dip 2 goes out as 2.000000 and azimuth
    // 180 as -90. A 200 ft interval is 60.96 m and 3000 psi is 20684271.8795 Pa.
    return F::CrLf({"SIMULATION", "(Nodes)", "4", "1 0.0000 0.0000", "2 304.8000 0.0000",
                    "3 304.8000 304.8000", "4 0.0000 304.8000", "(Polygonal regions)", "1",
                    "1 1 2 3 4 -1", "(No of Layers and layer permeability flags)", "1 0 "}) +
           Comments() +
           F::CrLf({"(Sub Layer 1)",
                    "0.0000 0.0000 1.0000 1524.0000",
                    "0.0000 0.0000 1.0000 1554.4800",
                    "1 ",
                    "0.3048 15.2400",
                    "(Damage Zone Properties)",
                    "0.0000000000 1.0000000000 0.0000000000",
                    "-1.0000000000 0.0000000000 0.0000000000",
                    "3.70861e-014 1.85430e-014 2.96689e-015",
                    "0.300000 0.0012 5.80151e-010",
                    "(Region  1)",
                    "0.0000000000 1.0000000000 0.0000000000",
                    "-1.0000000000 0.0000000000 0.0000000000",
                    "9.86923e-014 4.93461e-014 7.89538e-015",
                    "0.300000 0.0012 5.80151e-010",
                    "(Region  2)",
                    "0.0000000000 1.0000000000 0.0000000000",
                    "-1.0000000000 0.0000000000 0.0000000000",
                    "1.97385e-014 1.97385e-014 1.97385e-015",
                    "0.120000 0.0012 5.80151e-010",
                    "(Well Bore data)",
                    "0.0914",
                    "152.4000 152.4000 -1539.2400 ",
                    "2.000000 0 ",
                    "-90.000000 ",
                    "(Completions)",
                    "1",
                    "0.0000 60.9600 ",
                    "(Boundary conditions)",
                    "0 1 0 1 0 0",
                    "(Initial Pressure)",
                    "20684271.8795",
                    "(Sandface flow rate)",
                    "1.000000",
                    "(Final  Time in seconds)",
                    "3.60e+005",
                    "(Sublayer and region from which parameters taken)",
                    "1 1",
                    "(No flow internal boundaries)",
                    "0"});
}

} // namespace expected
