#pragma once
// The 37 keys of section "Meridex 2.1x", in the order they are written and read, with the
// value a new file gets (writer's default) and the value a missing key reads as (reader's
// default). The two agree on every key but Zone1..Zone6: a new file shows locations 1..6,
// an existing file without those keys leaves the rows empty.
//
//   SettingsKeys[7]   // {"Zone1", SettingsField::Zone, 1, 1, 0}

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/settings_record.h"

inline constexpr std::string_view SettingsSection = "Meridex 2.1x";
inline constexpr std::string_view DefaultCustomText = "Custom Location Name";

// The key of the exact time-zone mode, not one of the 37: a missing key reads as 0 (off).
inline constexpr std::string_view ExactZonesKey = "ExactZones";

// The main window's position, not among the 37 either: missing keys read as NoWindowPosition.
inline constexpr std::string_view WindowLeftKey = "WindowLeft";
inline constexpr std::string_view WindowTopKey = "WindowTop";

// The keys of the rows' database places, not among the 37: "Place1" .. "Place6", each holding
// a zone's name and the place's name ("Asia/Kolkata Mumbai, India"). A file that has none
// is today's file; a row on such a place keeps Zone at 0, which an earlier version shows empty.
inline constexpr std::array<std::string_view, DisplayFieldCount> PlaceKeys {
    "Place1", "Place2", "Place3", "Place4", "Place5", "Place6"};

// A place's value is read into a buffer of this size: a zone name, a blank and a place name.
inline constexpr std::size_t PlaceReadBufferSize = 128;

// A custom name is read into a 40-byte buffer: at most 39 characters come from the file.
inline constexpr std::size_t CustomReadBufferSize = 40;

// Integers are written as decimal text of at most this many characters.
inline constexpr std::size_t IntegerTextLimit = 4;

enum class SettingsField : uint8_t {
    LocalZone, LocalHalf, LocalDST, TimeFormat, IconTime, TopMost, ButtonBar,
    Zone, Color, EnableCustom, EnableCustomHalf, Custom,
};

struct SettingsKey {
    std::string_view Name;
    SettingsField Field;
    int Row;               // display field [1:6] of an array field, 0 for the others
    int16_t WriterDefault; // integer keys only; custom names default to DefaultCustomText
    int16_t ReaderDefault;
};

inline constexpr std::array<SettingsKey, 37> SettingsKeys {{
    {"LocalZone", SettingsField::LocalZone, 0, 0, 0},
    {"LocalHalf", SettingsField::LocalHalf, 0, 0, 0},
    {"LocalDST", SettingsField::LocalDST, 0, 0, 0},
    {"TimeFormat", SettingsField::TimeFormat, 0, 12, 12},
    {"IconTime", SettingsField::IconTime, 0, 0, 0},
    {"TopMost", SettingsField::TopMost, 0, 0, 0},
    {"ButtonBar", SettingsField::ButtonBar, 0, 1, 1},
    {"Zone1", SettingsField::Zone, 1, 1, 0},
    {"Zone2", SettingsField::Zone, 2, 2, 0},
    {"Zone3", SettingsField::Zone, 3, 3, 0},
    {"Zone4", SettingsField::Zone, 4, 4, 0},
    {"Zone5", SettingsField::Zone, 5, 5, 0},
    {"Zone6", SettingsField::Zone, 6, 6, 0},
    {"Color1", SettingsField::Color, 1, 1, 1},
    {"Color2", SettingsField::Color, 2, 1, 1},
    {"Color3", SettingsField::Color, 3, 1, 1},
    {"Color4", SettingsField::Color, 4, 1, 1},
    {"Color5", SettingsField::Color, 5, 1, 1},
    {"Color6", SettingsField::Color, 6, 1, 1},
    {"EnableCustom1", SettingsField::EnableCustom, 1, 0, 0},
    {"EnableCustom2", SettingsField::EnableCustom, 2, 0, 0},
    {"EnableCustom3", SettingsField::EnableCustom, 3, 0, 0},
    {"EnableCustom4", SettingsField::EnableCustom, 4, 0, 0},
    {"EnableCustom5", SettingsField::EnableCustom, 5, 0, 0},
    {"EnableCustom6", SettingsField::EnableCustom, 6, 0, 0},
    {"EnableCustomHalf1", SettingsField::EnableCustomHalf, 1, 0, 0},
    {"EnableCustomHalf2", SettingsField::EnableCustomHalf, 2, 0, 0},
    {"EnableCustomHalf3", SettingsField::EnableCustomHalf, 3, 0, 0},
    {"EnableCustomHalf4", SettingsField::EnableCustomHalf, 4, 0, 0},
    {"EnableCustomHalf5", SettingsField::EnableCustomHalf, 5, 0, 0},
    {"EnableCustomHalf6", SettingsField::EnableCustomHalf, 6, 0, 0},
    {"Custom1", SettingsField::Custom, 1, 0, 0},
    {"Custom2", SettingsField::Custom, 2, 0, 0},
    {"Custom3", SettingsField::Custom, 3, 0, 0},
    {"Custom4", SettingsField::Custom, 4, 0, 0},
    {"Custom5", SettingsField::Custom, 5, 0, 0},
    {"Custom6", SettingsField::Custom, 6, 0, 0},
}};

// Where Zone<row> and Custom<row> are in SettingsKeys, for a row [1:6].
constexpr std::size_t ZoneKeyIndex(int row) { return 7 + static_cast<std::size_t>(row - 1); }
constexpr std::size_t CustomKeyIndex(int row) { return 31 + static_cast<std::size_t>(row - 1); }
static_assert(SettingsKeys[ZoneKeyIndex(1)].Name == "Zone1" && SettingsKeys[ZoneKeyIndex(6)].Name == "Zone6");
static_assert(SettingsKeys[CustomKeyIndex(1)].Name == "Custom1" && SettingsKeys[CustomKeyIndex(6)].Name == "Custom6");

constexpr bool IsTextKey(const SettingsKey& key) { return key.Field == SettingsField::Custom; }

// The integer field a key names (not for custom names).
int16_t& IntegerField(SettingsRecord& settings, const SettingsKey& key);
int16_t IntegerField(const SettingsRecord& settings, const SettingsKey& key);

// The decimal text of an integer as the file stores it, cut to IntegerTextLimit
// characters: 12 -> "12", 12345 -> "1234", -1234 -> "-123", -32768 -> "-327".
std::string StoredIntegerText(int16_t value);
