/*
 * Holds the en-US message texts by key in a static map built on the first call, so the returned
 * reference stays valid for the rest of the run.
 */
#include "host/strings/WinFormStrings.h"

namespace vn {
const StringTable& WinFormStrings_en_US()
{
    // The views point at string literals, which live for the whole program, so they never dangle.
    static const StringTable table{
        {"MESSAGE3", "Clear reservoir geometry setup"},
        {"ST_CLEAR_RESERVOIR", "Clear reservoir geometry setup"},
        {"ST_CONFIRM", "Confirm"},
        {"ST_CONFIRM_ABORT", "Confirm Abort"},
        {"ST_CONFORMATION", "Conformation"},
        {"ST_GENERAL_STRING3", "System Error"},
        {"ST_GENERAL_STRING4", "Error"},
        {"ST_INFORMATION", "Information"},
        {"ST_UNIT_CONVERTION", "No unit convertion data found.\\n Exiting the application."},
        {"ST_VORONEL_GEN_1", "Voronel input data INVALID"},
        {"ST_VORONEL_RES_ERR_22",
         "The selected points are in a straight line. Choose a different node."},
        {"ST_WARNING", "Warning"},
    };
    return table;
}
} // namespace vn
