// The control texts of the map's dialogs: the georeferencing point dialog and
// the map options.
#include "base/strings/FormStrings.h"

namespace vn {
// The English and German tables for this dialog use the same four keys; only the values differ,
// and "&OK" is identical in both.
const StringTable& CFrmMapCoordinatesStrings_en_US()
{
    static const StringTable table{
        {"CFrmMapCoordinates.Text", "Enter UTM co-ordinates"},
        {"lblEast.Text", "East"},
        {"lblNorth.Text", "North"},
        {"btnOK.Text", "&OK"},
    };
    return table;
}

// Same keys as the en-US table above, so a lookup by key works whichever of the two tables the
// caller picked.
const StringTable& CFrmMapCoordinatesStrings_de()
{
    static const StringTable table{
        {"CFrmMapCoordinates.Text", "UTM-Koordinaten eingeben"},
        {"lblEast.Text", "Ost"},
        {"lblNorth.Text", "Nord"},
        {"btnOK.Text", "&OK"},
    };
    return table;
}

const StringTable& BMPOptionsStrings_en_US()
{
    // Two pairs are written per line; the layout makes no difference to the entries.
    static const StringTable table{
        {"BMPOptions.Text", "Map Options"},    {"chkMapOn.Text", "Map ON"},
        {"btnResetScale.Text", "Reset Scale"}, {"btnImportNewMap.Text", "Import New Map"},
        {"btnRemoveMap.Text", "Remove Map"},   {"btnClose.Text", "Close"},
    };
    return table;
}

// The umlauts and ß sit directly in narrow string literals, so the bytes stored depend on the
// source file's encoding and the compiler's execution character set.
const StringTable& BMPOptionsStrings_de()
{
    static const StringTable table{
        {"BMPOptions.Text", "Kartenoptionen"},
        {"chkMapOn.Text", "Karte EIN"},
        {"btnResetScale.Text", "Maßstab zurücksetzen"},
        {"btnImportNewMap.Text", "Neue Karte importieren"},
        {"btnRemoveMap.Text", "Karte entfernen"},
        {"btnClose.Text", "Schließen"},
    };
    return table;
}
} // namespace vn
