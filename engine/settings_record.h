#pragma once
// The one record of every user choice, persisted in MERDX21.INI. Every field but the
// custom names is a 16-bit signed integer; the ranges below are the values the program
// itself produces. A hand-edited file can bring any other int16 value, and the reader
// passes it on unchanged: every user of a field must cope with that.

#include <cstdint>

#include "engine/database_place.h"
#include "engine/display_field.h"
#include "engine/fixed_text.h"

constexpr int CustomNameCapacity = 41;  // 40 characters and the NUL

using CustomName = FixedText<CustomNameCapacity>;

// A window position the settings file does not hold.
constexpr int16_t NoWindowPosition = INT16_MIN;

// The local zone's three settings, as a first start takes them from the computer's zone.
struct LocalZoneFields {
    int16_t LocalZone = 0; // ZoneIndex [0:23]
    int16_t LocalHalf = 0; // [0:1]
    int16_t LocalDST = 0;  // [0:1]
    bool operator==(const LocalZoneFields&) const = default;
};

struct SettingsRecord {
    int16_t LocalZone = 0;   // ZoneIndex [0:23]
    int16_t LocalHalf = 0;   // local zone is 30 minutes ahead of its ZoneOffset [0:1]
    int16_t LocalDST = 0;    // the computer's clock runs one hour ahead [0:1]
    int16_t TimeFormat = 12; // 12 or 24
    int16_t IconTime = 0;    // caption clock while minimised [0:1]
    int16_t TopMost = 0;     // keep the window topmost [0:1]
    int16_t ButtonBar = 1;   // button bar shown [0:1]
    DisplayFieldArray<int16_t> Zone;             // LocationIndex [0:180], 0 == empty row
    DisplayFieldArray<int16_t> Color;            // 1 black, 2 gray, 3 red, 4 blue
    DisplayFieldArray<int16_t> EnableCustom;     // row shows Custom[i] [0:1]
    DisplayFieldArray<int16_t> EnableCustomHalf; // half-hour option, only with EnableCustom [0:1]
    DisplayFieldArray<CustomName> Custom;        // custom name, at most 40 characters

    // A place of the time-zone database, shown while Zone[i] is 0 (keys "Place1".."Place6",
    // beside the 37: an earlier version reads such a row as empty).
    DisplayFieldArray<DatabasePlace> Place;

    // Exact time zones [0:1]: rows follow the time-zone database and the local zone is the
    // system's own. Key "ExactZones", beside the 37 above: ReadSettings reads it, but
    // WriteSettings leaves it as the file has it and WriteExactZonesSetting saves it alone.
    int16_t ExactZones = 0;

    // Where the main window was last closed: the outer top-left corner on the desktop. Keys
    // "WindowLeft" and "WindowTop", beside the 37 and saved alone when the window closes
    // (WriteWindowPosition); a missing key reads as NoWindowPosition, and the window is centred.
    int16_t WindowLeft = NoWindowPosition;
    int16_t WindowTop = NoWindowPosition;

    bool operator==(const SettingsRecord&) const = default;
};

inline LocalZoneFields LocalZoneOf(const SettingsRecord& settings)
{
    return {settings.LocalZone, settings.LocalHalf, settings.LocalDST};
}

inline void SetLocalZone(SettingsRecord& settings, const LocalZoneFields& localZone)
{
    settings.LocalZone = localZone.LocalZone;
    settings.LocalHalf = localZone.LocalHalf;
    settings.LocalDST = localZone.LocalDST;
}
