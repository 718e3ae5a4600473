#pragma once
// The transfer records of the options dialog and how its callers fill them from the settings
// and take them back. The records are byte buffers in the dialog's control-object order; the
// 16-bit items are little-endian, 1 for a checked and 0 for an unchecked control.
//
// Configuration (OptionsMode::Configuration), 12 bytes: LocalDST, LocalHalf, TopMost, IconTime, then the 12-hour
// and the 24-hour radio button.
//   TimeFormat 24, the rest 0: items {0, 0, 0, 0, 0, 1}
//
// Location of one row (OptionsMode::Location), 120 bytes: the title line (81), the custom name (27, at most
// 26 characters), EnableCustom, EnableCustomHalf, then the black, gray, red and blue radio
// buttons.
//   row 3, Custom[3] "Home", Color[3] 3: title "Display Field 3", name "Home", colours {0, 0, 1, 0}

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/settings_record.h"

constexpr std::size_t TitleLineSize = 81;      // 80 characters and the NUL
constexpr std::size_t CustomNameFieldSize = 27; // 26 characters and the NUL
constexpr std::size_t ConfigurationRecordSize = 6 * 2;
constexpr std::size_t LocationRecordSize = TitleLineSize + CustomNameFieldSize + 6 * 2;
static_assert(LocationRecordSize == 120);

using ConfigurationRecord = std::array<std::byte, ConfigurationRecordSize>;
using LocationRecord = std::array<std::byte, LocationRecordSize>;

// Item `index` (0-based) of the 16-bit items that follow `offset` bytes of texts.
int16_t RecordFlag(std::span<const std::byte> record, std::size_t offset, std::size_t index);
void SetRecordFlag(std::span<std::byte> record, std::size_t offset, std::size_t index, int16_t value);

// The configuration items of `settings`; TimeFormat other than 24 checks the 12-hour clock.
ConfigurationRecord ConfigurationRecordFrom(const SettingsRecord& settings);
// OK's copy back: the four flags, TimeFormat 12 when the 12-hour clock is checked and 24
// otherwise, and LocalZone = zoneSelection.
void ApplyConfigurationRecord(const ConfigurationRecord& record, int16_t zoneSelection, SettingsRecord& settings);

// The items of row `row` (1..6). A custom name longer than 26 characters (only a hand-edited
// file holds one) is cut to its first 26 here; the dialog shows and keeps it whole through
// TOptionsDialog::WholeCustomName. A colour outside 1..4 checks no colour.
LocationRecord LocationRecordFrom(const SettingsRecord& settings, int row);
// OK's copy back into row `row`: the two flags, the name (also when empty or switched off),
// the first checked colour (none checked keeps Color[row]), and Zone[row] = locationSelection.
void ApplyLocationRecord(const LocationRecord& record, int16_t locationSelection, int row, SettingsRecord& settings);

// The text of a record's NUL-terminated field of `size` bytes at `offset` (never past it).
std::string RecordText(std::span<const std::byte> record, std::size_t offset, std::size_t size);
