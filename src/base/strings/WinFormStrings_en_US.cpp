/*
 * Builds the "en-US" message table once and hands out the same table on every later call. The one
 * function fills a function-local static `StringTable` from key and text pairs and returns it by
 * constant reference. The table is never changed after it is built, so every caller reads the same
 * texts. Some texts hold numbered places such as {0} and {1} that get values put in later, in
 * order. For example, ST_EDGE_NODES, "Node {0}-> Node {1}", becomes "Node 3-> Node 7" when it is
 * given 3 and then 7.
 */
#include "base/strings/WinFormStrings.h"

namespace vn {
// The module's messages in "en-US", the complete table every other culture
// falls back to. Texts are kept exactly as the users know them, including
// their spelling and spacing.
const StringTable& WinFormStrings_en_US()
{
    // As a function-local static, the table is built only when the function first runs, and C++
    // lets only one thread build it. Every later call skips the list and reuses the built table,
    // which lasts until the program ends. Each text split over lines is joined at compile time
    // with nothing added, so the spaces at the ends of the pieces count. For example, "the
    // associated " followed by "scaling data" gives "the associated scaling data", but without
    // that last space the words would run together. ST_VORONEL_MAT_ERR_11 holds a real carriage
    // return and line feed, unlike ST_UNIT_CONVERTION, which holds a backslash.
    static const StringTable table{
        // Fonts.
        {"DRAW_FONT", "DejaVu Sans"},
        {"KeyWindowName", "Key"},

        // Questions, confirmations and batch runs.
        {"MESSAGE1", "Overwrite all regions in all sublayers with the contents of paste buffer?"},
        {"MESSAGE3", "Clear reservoir geometry setup"},
        {"MESSAGE4", "Importing a template will delete current reservoir geometry."},
        {"MESSAGE5", "MD to Top of Reservoir"},
        {"MESSAGE6", "MD to Heel of Well"},
        {"MESSAGE7", "Max batch runs"},
        {"MESSAGE8", "Number of runs in batch : "},
        {"MESSAGE9", "Sub Layer thickness must be greater than zero for elevation view"},
        {"MESSAGE10", "Do you wish to save changes?"},

        // Well check.
        {"ST_AZIMUTH", "Azimuth"},
        {"ST_AZIMUTH_ERR",
         "The azimuth angle is invalid. It must be in the range 0 to 360 degrees."},
        {"ST_AZIMUTH_OK", "The azimuth angle is in the valid range 0 to 360 degrees."},

        // Map backdrop.
        {"ST_BMP_WARNING", "Warning - data will be lost"},
        {"ST_BMP_WARNING1", "If you proceed the current map will be removed and the associated "
                            "scaling data will be lost. Do you wish to proceed?"},
        {"ST_BMP_WARNING2",
         "If you proceed the current map scaling data will be lost. Do you wish to proceed?"},

        // The buttons of a message box.
        {"ST_BUTTON_CANCEL", "Cancel"},
        {"ST_BUTTON_NO", "&No"},
        {"ST_BUTTON_OK", "OK"},
        {"ST_BUTTON_YES", "&Yes"},
        {"ST_CANNOTREMOVELAYER", "This layer cannot be removed."},
        {"ST_CLEAR_RESERVOIR", "Clear reservoir geometry setup"},
        {"ST_CONFIRM", "Confirm"},
        {"ST_CONFIRM_ABORT", "Confirm Abort"},
        {"ST_CONFORMATION", "Conformation"},
        {"ST_CONSTANT_PRESSURE", "Constant Pressure"},

        // Template file comment lines.
        {"ST_CONTROL_POINTS", "# Number of lines with control points followed by"},
        {"ST_CONTROL_POINTS2", "# the line,the number of control points  and the control points"},

        {"ST_CONVEXITY", "Convexity"},
        {"ST_DAMAGE_CHK", "Wellbore damage"},
        {"ST_DAMAGE_OK", "The wellbore damage data for sub layer {0} is OK."},
        {"ST_DELETE2", "Must delete control points before deleting regions."},
        {"ST_DELETE3", "Cannot delete an exterior edge."},
        {"ST_DEVIATION", "Deviation"},
        {"ST_DEVIATION_ERR", "The well deviation is not valid. It must be in the range 0 to {0} "
                             "degrees from the vertical."},
        {"ST_DEVIATION_ERR2",
         "The well bore either does not remain within one region, or it does not exit through "
         "the bottom surface. Alter the well coordinates and/or the angle of deviation from the "
         "vertical."},
        {"ST_DEVIATION_HOR",
         "The well deviation is implictly 0 degrees (from the horizontal) in this case."},
        {"ST_DEVIATION_OK", "The well deviation is valid."},
        {"ST_EACH_NODES", "# Counter; (x, y) of each node"},
        {"ST_ENTRY_POINT", "entry point"},

        // File errors.
        {"ST_ERROR_TEMP1", "Error in getting template directory path."},
        {"ST_ERROR_TEMP2", "Error in template path"},
        {"ST_ERROR_TEMP3", "An error occured while writing voronel.set file."},
        {"ST_ERROR_READ_VORONEL_SET", "An error occured while reading voronel.set file"},
        {"ST_ERROR_UNREADABLE_KEPT",
         "The file has been kept unchanged as {0}, so that saving the model does not lose it."},
        {"ST_ERROR_TEMP4", "An error occured while reading template file."},
        {"ST_ERROR_TEMP5", "An error occurred while saving wtd file."},
        {"ST_ERROR_SAVE_TEMPLATE", "An error occurred while saving template file."},
        {"ST_TEMPLATE_STANDARD", "Import Standard Template"},
        {"ST_TEMPLATE_USER", "Import User Template"},
        {"ST_ERROR_TEMP6", "An error occurred while performing the task"},
        {"ST_ERROR_NO_PAGE_FOLDER",
         "No page folder has been given, so no file was written. The host must set the page "
         "folder before the model can be saved."},

        {"ST_EXIT_POINT", "exit point"},
        {"ST_EXTERNAL_NODES", "# Number of external nodes"},
        {"ST_FLUIDPARAMS_CHK", "Fluid parameters"},
        {"ST_FLUID_OK", "The fluid parameters for sub layer {0} have been initialised correctly."},
        {"ST_GENERAL_ERROR_MSG",
         "There are errors in the data. Click on the red crosses for more information."},
        {"ST_GENERAL_OK_MSG", "The model definition is valid."},

        // Captions.
        {"ST_GENERAL_STRING1", "Warning"},
        {"ST_GENERAL_STRING2", "Save?"},
        {"ST_GENERAL_STRING3", "System Error"},
        {"ST_GENERAL_STRING4", "Error"},
        {"ST_GEN_1", "OK"},
        {"ST_INDVALID_SEL", "Invalid Selection"},
        {"ST_INFORMATION", "Information"},
        {"ST_INFO_MSG", "Information"},
        {"ST_JOINING_NODE", "Joining Node"},
        {"ST_JOINING_NODE_TO", " to "},

        // Material check.
        {"ST_LAYER_NUM", "Sub-layer {0}"},
        {"ST_LINE_SEPARATOR", "========================================================="},
        {"ST_MAP_COORDINATES",
         "Please enter 2 different points that represent the map coordinates."},
        {"ST_MAP_DIFFERENT_POINT", "You must click on a different point (and not in a line "
                                   "vertically or horizontally)."},
        {"ST_MAP_NOT_READ", "The map image {0} could not be read. The map was not changed."},
        {"ST_MATPROPS_ERR1", "Error in at least one of the regions in  sub-layer {0}."},
        {"ST_MAT_PROPS", "Material Properties"},
        {"ST_MAX_REGIONS", "You have reached the maximum number of regions ({0})."},
        {"ST_NODES", "# Nodes"},
        {"ST_NODE_DEPTH_ERR",
         "Open the Node and Layer dialog box in the Reservoir Geometry tab. Alter the thicknesses "
         "at the selected nodes for sub layer {0} until there are no invalid depths (shown in "
         "red)."},
        {"ST_NOOBJECT", "No object was selected. Please click on a node, line, edge or well bore."},
        {"ST_NOOBJECT2", "No object was selected. Please click on a node or interior line."},
        // Controls of features that later changes build.
        // The drawing panel: mode hints, tooltips and refusals.
        {"ST_PANEL_HINT_SELECT", "Mode: Left click to select well bore, node, line, or reservoir"},
        {"ST_PANEL_HINT_DRAW", "Mode: Draw"},
        {"ST_PANEL_HINT_DRAW_BACKSPACE", "Mode: Draw - Backspace to delete last line"},
        {"ST_PANEL_HINT_ZOOM", "Mode: Zoom (Left button down & drag)"},
        {"ST_PANEL_HINT_PAN", "Mode: Pan (Left button down & drag)"},
        {"ST_PANEL_HINT_MOVE", "Mode: Move well bore, node, line, or reservoir (CTRL + Move Node)"},
        {"ST_PANEL_HINT_3D", "Mode: 3D View - Use mouse to rotate."},
        {"ST_PANEL_HINT_CTRL_RESERVOIR", "Press CTRL to drag entire reservoir"},
        {"ST_PANEL_HINT_CLICK_NODE", "Click Node {0} to select."},
        {"ST_PANEL_TIP_TO_NODE", "To Node {0}"},
        {"ST_PANEL_TIP_FROM_NODE", "From Node {0}"},
        {"ST_PANEL_TIP_DRAG_RESERVOIR", "Left button to Drag entire reservoir"},
        {"ST_PANEL_TIP_DRAG_NODE", "Left button to Drag & Drop Node {0}"},
        {"ST_PANEL_TIP_DRAG_LINE", "Left button to Drag & Drop Line {0}"},
        {"ST_PANEL_TIP_DRAG_WELL", "Left button to Drag & Drop Well bore"},
        {"ST_PANEL_TIP_DRAG_EDGE", "Left button to Drag & Drop Edge {0}"},
        {"ST_PANEL_TIP_EDIT_NODE", "Double click to edit Node {0}"},
        {"ST_PANEL_TIP_EDIT_LINE", "Double click to edit Line {0}"},
        {"ST_PANEL_TIP_EDIT_WELL", "Double click to edit Well bore"},
        {"ST_PANEL_TIP_EDIT_REGION", "Double click to edit Region {0}"},
        {"ST_PANEL_TIP_EDIT_EDGE", "Double click to edit Edge {0}"},
        {"ST_PANEL_TIP_DISTANCE", " Distance: "},
        {"ST_PANEL_READOUT_SCALE", "Scale"},
        {"ST_PANEL_READOUT_NOT_SET", "Not Set"},
        {"ST_PANEL_UNZOOM", "You must un-click ZOOM mode before continuing"},
        {"ST_NOTHING_SELECTED", "Nothing selected"},
        {"ST_NO_EDGES_LEFT", "No edges left in first region..."},
        {"ST_NO_FLOW", "No-flow"},
        // The no-flow dialog's segment list and slider.
        {"ST_FLOW_CONTROL", "Flow Control"},
        {"ST_START_X", "Start X"},
        {"ST_START_Y", "Start Y"},
        {"ST_END_X", "End X"},
        {"ST_END_Y", "End Y"},
        {"ST_SEGMENT_FLOW", "Flow"},
        {"ST_SEGMENT_NO_FLOW", "No Flow"},
        {"ST_SLIDER_MOVE_RIGHT", "Move slider to the right before adding control point."},
        {"ST_SLIDER_BELOW_100", "Slider position must be less than 100%"},
        {"ST_TEMPLATE_CONTROL_POINTS",
         "The template's internal regions cannot take another number of control points. The "
         "changes made in this dialog were not kept."},
        // The boundary conditions dialog's edge.
        {"ST_EDGE_NODES", "Node {0}-> Node {1}"},
        // The region key's entries.
        {"ST_KEY_RADIAL", "Radial :  1"},
        {"ST_KEY_REGION", "Region : {0}"},
        {"ST_NO_SCALE_THICKNESS",
         "The reservoir thickness cannot be scaled for the horizontal wellbore case because 3 "
         "points have not been selected for plane and thickness calculations."},
        {"ST_OILFIELD", "# (oilfield units)"},
        {"ST_OPEN_MATPROPS", "DblClk or press Enter to go to the Material Properties Tab."},
        {"ST_OPEN_NODELAYER",
         "DblClk or press Enter to open the Node and Layer Configuration dialog box."},
        {"ST_OPEN_RADIALREGION", "DblClk or press Enter to go open the Radial Region dialog box."},
        {"ST_OPEN_RES_GEO", "DblClk or press Enter to go to the Reservoir Geometry Tab."},
        {"ST_OPEN_WELLCONFIG", "DblClk or press Enter to go to the Well Configuration Tab."},
        {"ST_PERFORATIONS", "Perforations"},
        {"ST_PERFORATION_ERR1A",
         "The start of the first interval is not within the reservoir. If the MD to heel is "
         "correct, then reduce the distance to the start of the interval."},
        {"ST_PERFORATION_ERR1B",
         "The start of this interval is not within the reservoir. It will be ignored."},
        {"ST_PERFORATION_ERR1C",
         "The start of the first interval is below the reservoir.... Reduce the MD to the start."},
        {"ST_PERFORATION_ERR2", "The MD to the start of this interval is less than the end of the "
                                "last. This is not admissible."},
        {"ST_PERFORATION_ERR2A",
         "The MD to the start of the intervals must be greater than the MD to the heel."},
        {"ST_PERFORATION_ERR3", "The end of this interval is not within the reservoir. It will be "
                                "clipped to the vertical edge that it intersects."},
        {"ST_PERFORATION_ERR4", "The MD to the start of this interval is greater than the MD to "
                                "the end. This is not admissible."},
        {"ST_PERFORATION_OK", "The interval data is valid."},
        {"ST_PERF_NUM", "Open Interval {0}"},
        {"ST_PICKLAYER1",
         "You must pick a layer above which you wish to insert an additional layer. Please click "
         "on a cell in the column corresponding to the layer."},
        {"ST_PICKLAYER2", "You must pick a layer to remove. Please click on a cell in the column "
                          "corresponding to the layer."},
        {"ST_PICTURE_NOT_SAVED", "The picture could not be saved as {0}."},
        {"ST_PLANES", "Planes"},
        {"ST_PLANE_INC_ERR1",
         "Inclination of top surface of sub layer {0} exceeds {1} degree limit. Adjust the Z "
         "value of the top surface and/or the sub layer thicknesses above this layer to reduce "
         "the inclination."},
        {"ST_PLANE_INC_ERR2",
         "Inclination of bottom surface of sub layer {0} exceeds {1} degree limit. Adjust the Z "
         "value of the top surface and/or the sub layer thicknesses above this layer to reduce "
         "the inclination."},
        {"ST_POLYGONAL_REGIONS", "# Polygonal Regions"},
        {"ST_RADIALREGION_TOOBIG1",
         "The radial region extends beyond the wellbore region at the top and bottom surface. "
         "Either reduce the radial region radius or reduce the inclination of the wellbore from "
         "the vertical."},
        {"ST_RADIALREGION_TOOBIG2",
         "The radial region extends beyond the wellbore region at the top surface. Either reduce "
         "the radial region radius or reduce the inclination of the wellbore from the vertical."},
        {"ST_RADIALREGION_TOOBIG3",
         "The radial region extends beyond the wellbore region at the bottom surface. Either "
         "reduce the radial region radius or reduce the inclination of the wellbore from the "
         "vertical."},
        {"ST_RADIAL_COMP", "Radial Composite Region"},
        {"ST_RADIAL_NO_COLUMN", "There is no material column left for a radial composite zone: the "
                                "{0} columns are in use."},
        {"ST_RADIAL_REGION", "Radial Region"},
        {"ST_REGION_INACTIVE", "Region inactive."},
        {"ST_REGION_NUM", "Region {0}"},
        {"ST_RES_GEO", "Reservoir Geometry"},

        // Node and layer grid.
        {"ST_SUB_LAYER1", "Sub Layer"},
        {"ST_SUB_LAYER2", "Sub_Layer_"},
        {"ST_THICKNESS1", "Thickness"},
        {"ST_THICKNESS2", "_Thickness"},

        // The text holds a backslash and an 'n', not a line break.
        {"ST_UNIT_CONVERTION", "No unit convertion data found.\\n Exiting the application."},
        // A typed text that gives no value: the box's tool-tip.
        {"ST_VALUE_NOT_A_NUMBER", "This text is not a number: the previous value is kept."},
        {"ST_VALUE_TOO_LARGE", "This number is too large: the previous value is kept."},
        // A value the model scale dialog refuses: "<field>: <reason>".
        {"ST_VALUE_NOT_POSITIVE", "The value must be greater than zero."},
        {"ST_VALUE_OUT_OF_RANGE", "The value is out of range: {0}"},
        // A value that cannot be worked out (the thickness without plane nodes).
        {"ST_UNKNOWN", "Unknown"},
        {"ST_BATCH_LIMIT", "Maximum number of batch runs reached ({0})."},
        {"ST_VORN_MSG5", "Provide batch name"},
        {"ST_VORONEL_GEN_1", "Voronel input data INVALID"},
        {"ST_VORONEL_GEN_22", "OK to overwrite existing batch ?"},
        {"ST_VORONEL_GEN_23", "Number of runs in batch : "},
        {"ST_VORONEL_GEN_24", "Add to Batch"},

        // Geometry check: the planes, convexity and radial-region items.
        {"ST_CHK_BOTTOM_INC_OK", "Inclination of bottom surface of sub layer {0} is OK."},
        {"ST_CHK_BOTTOM_SURFACE", "Bottom surface sub layer {0}"},
        {"ST_CHK_CONVEXITY_TIP", "Checks if any region has a concave boundary."},
        {"ST_CHK_DAMAGE_RADIUS_ERR",
         "The composite region radius is smaller than the damage radius in this sub layer. "
         "Either increase the composite region radius or decrease the damage region radius."},
        {"ST_CHK_DAMAGE_RADIUS_LAYER", "Damage radius Layer {0}"},
        {"ST_CHK_DAMAGE_RADIUS_OK",
         "The composite region is outside any damage region in this layer."},
        {"ST_CHK_INCLINATIONS", "Bounding Plane Inclinations"},
        {"ST_CHK_LAYER_THICKNESS", "Layer Thickness at Nodes"},
        {"ST_CHK_LAYER_THICKNESS_TIP",
         "Checks the depths at each node and looks for negative or zero values."},
        {"ST_CHK_NODE_DEPTH_OK", "All sub layer depths OK for this node."},
        {"ST_CHK_NODE_NUM", "Node {0}"},
        {"ST_CHK_NO_DEPTH",
         "No depth has been set for the selected nodes. Open the Node and Layer dialog box in "
         "the Reservoir Geometry tab and set the depths at the selected nodes."},
        {"ST_CHK_NO_RADIAL", "No radial region defined."},
        {"ST_CHK_PLANES_TIP", "Checks if the plane definitions for layers are OK."},
        {"ST_CHK_REGION_CONVEX", "Region is convex."},
        {"ST_CHK_THREE_NODES", "3 valid nodes defined"},
        {"ST_CHK_THREE_NODES_OK", "3 valid nodes chosen for plane and layer definitions."},
        {"ST_CHK_TOP_INC_OK", "Inclination of top surface of layer sub {0} is OK."},
        {"ST_CHK_TOP_SURFACE", "Top surface sub layer {0}"},
        {"ST_CHK_WITHIN_ONE_REGION", "Within one region"},
        {"ST_CHK_WITHIN_ONE_REGION_OK", "The composite region is within a single region/polygon."},

        // Geometry check.
        {"ST_VORONEL_GEO_CHK_1", "Checks the region shapes, the layer depths etc..."},
        {"ST_VORONEL_GEO_CHK_1_1_1_ERR",
         "Go to Reservoir Geometry tab and click the first column and ensure 3 nodes are chosen "
         "for plane and layer definitions (denoted by a green tick mark). "},
        {"ST_VORONEL_GEO_CHK_1_1_3", "Checks if the slope of any plane bounding a sub layer "
                                     "exceeds {0} degrees with the horizontal plane."},
        {"ST_VORONEL_GEO_CHK_1_3",
         "Checks that the radius of the radial composite region is greater than the damage "
         "radius in each layer. Also ensures that the radial region is within a single "
         "region/polygon."},
        {"ST_VORONEL_MATPROPS_CHK",
         "Checks the material properties for all regions in sub-layer {0}."},
        {"ST_VORONEL_MATPROPS_ERR2",
         "There is at least one error in the material data for region {0} of sub layer {1}:"},
        {"ST_VORONEL_MATPROPS_OK", "Material properties in region {0}, sub-layer {1} are OK."},
        {"ST_VORONEL_MAT_CHK_1", "Checks the rock and hydrocarbon properties etc..."},
        {"ST_VORONEL_MAT_ERR_1", "Material porosity incorrect."},
        {"ST_VORONEL_MAT_ERR_3", "Material pressure incorrect."},
        {"ST_VORONEL_MAT_ERR_4", "Material compressibility incorrect"},
        {"ST_VORONEL_MAT_ERR_5", "Material formation volume factor  incorrect"},
        {"ST_VORONEL_MAT_ERR_6", "Material viscosity incorrect."},
        {"ST_VORONEL_MAT_ERR_7", "Material X permeability incorrect."},
        {"ST_VORONEL_MAT_ERR_7Y", "Material Y permeability incorrect."},
        {"ST_VORONEL_MAT_ERR_7Z", "Material Z permeability incorrect."},
        {"ST_VORONEL_MAT_ERR_11",
         "Gas or condensate fluid parameters have not been initialised correctly in sub layer "
         "{0}.\r\nPlease use the PVT Calculator in the Material Properties dialog"},
        {"ST_VORONEL_MAT_ERR_13",
         "The damage zone radius in sub layer {0} must be greater than 1.5 * the wellbore radius."},

        // Paste and apply commands.
        {"ST_VORONEL_MESSAGE1",
         "Overwrite all regions in this sublayer with the contents of paste buffer?"},
        {"ST_VORONEL_MESSAGE2",
         "Overwrite all layers in this region with the contents of paste buffer?"},
        {"ST_VORONEL_MESSAGE3", "Copy this state to the entire layer?"},
        {"ST_VORONEL_MESSAGE4", "Copy this state to all sub layers in this region?"},
        {"ST_VORONEL_NORADCOMPOSITE_HOR",
         "Cannot create a radial composite zone for the horizontal wellbore case. "},

        // Geometry editing.
        {"ST_VORONEL_RES_ERR_1", "Must draw the reservoir shape"},
        {"ST_VORONEL_RES_ERR_7", "Reservoir region {0} is concave at node {1} or {2}."},
        {"ST_VORONEL_RES_ERR_13", "Cannot delete an edge node that is part of two or more regions"},
        {"ST_VORONEL_RES_ERR_14", "Node not part of a region?"},
        {"ST_VORONEL_RES_ERR_15",
         "Cannot delete a node that is part of more than two interior lines"},
        {"ST_VORONEL_RES_ERR_16", "Node not a part of any line?"},
        {"ST_VORONEL_RES_ERR_17", "Cannot delete any more nodes..."},
        {"ST_VORONEL_RES_ERR_18",
         "Cannot delete this node. Try deleting one of the internal edges on which it lies."},
        {"ST_VORONEL_RES_ERR_19", "Error 1 eliminating the line. Process abandoned."},
        {"ST_VORONEL_RES_ERR_20", "Error 2 eliminating the line. Process abandoned."},
        {"ST_VORONEL_RES_ERR_21", "Could not delete line"},
        {"ST_VORONEL_RES_ERR_22",
         "The selected points are in a straight line. Choose a different node."},

        // Well check.
        {"ST_VORONEL_WELLDEPTH_ERR1", "The horizontal well is above the top surface of the "
                                      "reservoir at the defined well position."},
        {"ST_VORONEL_WELLDEPTH_ERR2", "The horizontal well is below the bottom surface of the "
                                      "reservoir at the defined well position."},
        {"ST_VORONEL_WELLDEPTH_ERR3",
         "The well bore starts in sub layer {0} but then protrudes through the top or bottom "
         "surface of that layer. To correct this either change the depth of the well bore, the "
         "thickness of the sub layer or the slope of the planes that bound the layer."},
        {"ST_VORONEL_WELLDEPTH_OK", "The horizontal well lies entirely within layer {0}."},
        {"ST_VORONEL_WELLPERF_CHK", "Checks the open interval data."},
        // The horizontal well's position error: its entry point is the heel.
        {"ST_VORONEL_WELLPOS_ERR",
         "The heel of the horizontal well (its entry point) is outside the reservoir. Open the "
         "Reservoir Geometry Tab to confirm this and use the mouse to drag the entry point to a "
         "valid point within the reservoir. Alternatively, open the Well Configuration Tab and "
         "enter the coordinates of the heel more precisely."},
        {"ST_VORONEL_WELLPOS_ERR1",
         "The entry point of the well is outside the reservoir. Open the Reservoir Geometry Tab "
         "to confirm this and use the mouse to drag the entry point to a valid point within the "
         "reservoir. Alternatively, open the Well Configuration Tab and enter the coordinates "
         "more precisely."},
        {"ST_VORONEL_WELLPOS_ERR2A",
         "The well bore is too close to a boundary at the entry point. The criterion is no "
         "closer than 12 times the well bore radius when no damage zone is defined. Either move "
         "the well bore or define a damage zone with negligible skin and with a damage radius of "
         "1.5 times the well bore radius. The criterion when a damage zone is defined is 1.2 "
         "times the maximum damage radius (thus meaning the well bore can be within 1.8 times "
         "the well bore radius of the boundary)."},
        {"ST_VORONEL_WELLPOS_ERR2B",
         "The well bore is too close to a boundary at the entry point. The criterion is no "
         "closer than 1.2 times the maximum damage radius. Reduce the damage radius in layer {0} "
         "or move the well bore entry point."},
        {"ST_VORONEL_WELLPOS_ERR3A",
         "The well bore is too close to a boundary at the exit point (bottom surface). The "
         "criterion is no closer than 12 times the well bore radius when no damage zone is "
         "defined. Either move the well bore or define a damage zone with negligible skin and "
         "with a damage radius of 1.5 times the well bore radius. The criterion when a damage "
         "zone is defined is 1.2 times the maximum damage radius (thus meaning the well bore can "
         "be within 1.8 times the well bore radius of the boundary)."},
        {"ST_VORONEL_WELLPOS_ERR3B",
         "The well bore is too close to a boundary at the exit point (bottom surface). The "
         "criterion is no closer than 1.2 times the maximum damage radius. Reduce the damage "
         "radius in layer {0}, move the well bore entry point OR change the azimuth and/or the "
         "well bore deviation angle. A combination of all of these possibilities might keep the "
         "well bore close to the original, desired configuration."},
        {"ST_VORONEL_WELLPOS_OK", "The well bore entry point is valid."},
        {"ST_VORONEL_WELLRAD_ERR", "Well bore radius must be a value greater than zero."},
        {"ST_VORONEL_WELLRAD_OK", "The well bore radius is valid."},
        {"ST_VORONEL_WELL_CHK_1", "Checks the wellbore geometry, perforations etc..."},
        {"ST_WARNING", "Warning"},
        {"ST_WELL_CONFIG", "Well Configuration"},
        {"ST_WELL_DEPTH", "Well Depth"},
        {"ST_WELL_POS", "Wellbore Position"},
        {"ST_WELL_RADIUS", "Wellbore Radius"},
    };
    // The return type is a constant reference, so the return makes no copy. Every caller gets the
    // same static object, and the reference stays good for as long as the program runs. A caller
    // can keep the reference instead of calling again, but the constant type means no caller can
    // change a text in the shared table.
    return table;
}
} // namespace vn
