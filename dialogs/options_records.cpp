/*
 * Copies settings into the byte records the options dialog's controls exchange, and copies them
 * back after OK. Both directions use the same offsets and item numbers, so each value is read
 * where it was written. Flags pass through one pair of functions that split and join 16-bit
 * values, and texts sit in fixed fields padded with zeros. No state is kept between calls: the row
 * and the list selection come from the caller.
 */
#include "dialogs/options_records.h"

#include <algorithm>
#include <cstring>

#include "engine/text_language.h"
#include "platform/core/windows_text.h"

namespace {

constexpr std::size_t CustomNameOffset = TitleLineSize;
// Byte 81 + 27 = 108, where the location record's six flags begin.
constexpr std::size_t LocationFlagsOffset = TitleLineSize + CustomNameFieldSize;

// These follow the order in which TOptionsDialog makes its control objects. Reordering one side
// alone would store one box's state under another setting.
enum ConfigurationItem : std::size_t { DstItem, HalfItem, TopMostItem, IconTimeItem, TwelveHourItem, TwentyFourHourItem };
enum LocationItem : std::size_t { EnableCustomItem, EnableCustomHalfItem, FirstColorItem };
constexpr int ColorCount = 4; // 1 black, 2 gray, 3 red, 4 blue

// `size` must be at least 1, since size - 1 wraps at 0. Clearing the whole field first leaves a
// NUL after the longest text. The cut here counts bytes, so callers shorten with CutWindowsText
// beforehand.
void SetRecordText(std::span<std::byte> record, std::size_t offset, std::size_t size, std::string_view text)
{
    const std::size_t length = std::min(text.size(), size - 1);
    std::fill_n(record.begin() + static_cast<std::ptrdiff_t>(offset), size, std::byte{0});
    std::memcpy(record.data() + offset, text.data(), length);
}

int16_t Checked(bool checked) { return checked ? 1 : 0; }

}

int16_t RecordFlag(std::span<const std::byte> record, std::size_t offset, std::size_t index)
{
    const std::size_t at = offset + 2 * index;
    const auto low = static_cast<uint16_t>(record[at]);
    const auto high = static_cast<uint16_t>(record[at + 1]);
    // Joined as unsigned and converted last, so negative values survive: -1 is stored as FF FF and
    // comes back as -1.
    return static_cast<int16_t>(low | (high << 8));
}

void SetRecordFlag(std::span<std::byte> record, std::size_t offset, std::size_t index, int16_t value)
{
    const std::size_t at = offset + 2 * index;
    const auto bits = static_cast<uint16_t>(value);
    record[at] = static_cast<std::byte>(bits & 0xFF);
    record[at + 1] = static_cast<std::byte>(bits >> 8);
}

std::string RecordText(std::span<const std::byte> record, std::size_t offset, std::size_t size)
{
    const char* start = reinterpret_cast<const char*>(record.data() + offset);
    // The length stops at `size`, so a field without a NUL yields `size` bytes and the next item
    // is not read.
    return std::string(start, ::strnlen(start, size));
}

ConfigurationRecord ConfigurationRecordFrom(const SettingsRecord& settings)
{
    ConfigurationRecord record {};
    SetRecordFlag(record, 0, DstItem, settings.LocalDST);
    SetRecordFlag(record, 0, HalfItem, settings.LocalHalf);
    SetRecordFlag(record, 0, TopMostItem, settings.TopMost);
    SetRecordFlag(record, 0, IconTimeItem, settings.IconTime);
    // Exactly one of the two buttons is checked. A TimeFormat of 0 checks the 12-hour one and
    // comes back from OK as 12.
    SetRecordFlag(record, 0, TwelveHourItem, Checked(settings.TimeFormat != 24));
    SetRecordFlag(record, 0, TwentyFourHourItem, Checked(settings.TimeFormat == 24));
    return record;
}

void ApplyConfigurationRecord(const ConfigurationRecord& record, int16_t zoneSelection, SettingsRecord& settings)
{
    settings.LocalDST = RecordFlag(record, 0, DstItem);
    settings.LocalHalf = RecordFlag(record, 0, HalfItem);
    settings.TopMost = RecordFlag(record, 0, TopMostItem);
    settings.IconTime = RecordFlag(record, 0, IconTimeItem);
    settings.TimeFormat = RecordFlag(record, 0, TwelveHourItem) == 1 ? 12 : 24;
    settings.LocalZone = zoneSelection;
}

LocationRecord LocationRecordFrom(const SettingsRecord& settings, int row)
{
    LocationRecord record {};
    SetRecordText(record, 0, TitleLineSize,
                  CutWindowsText(FormatInLanguage("Display Field {0}", {std::to_string(row)}), TitleLineSize - 1));
    // A longer name (from a hand-edited file) is cut to the field, never inside a character.
    SetRecordText(record, CustomNameOffset, CustomNameFieldSize,
                  CutWindowsText(settings.Custom[row].View(), CustomNameFieldSize - 1));
    SetRecordFlag(record, LocationFlagsOffset, EnableCustomItem, settings.EnableCustom[row]);
    SetRecordFlag(record, LocationFlagsOffset, EnableCustomHalfItem, settings.EnableCustomHalf[row]);
    // Color 3 sets item 2 + 2 = 4, at byte 108 + 8 = 116.
    for (int color = 1; color <= ColorCount; ++color)
        SetRecordFlag(record, LocationFlagsOffset, FirstColorItem + static_cast<std::size_t>(color - 1),
                      Checked(settings.Color[row] == color));
    return record;
}

void ApplyLocationRecord(const LocationRecord& record, int16_t locationSelection, int row, SettingsRecord& settings)
{
    settings.EnableCustom[row] = RecordFlag(record, LocationFlagsOffset, EnableCustomItem);
    settings.EnableCustomHalf[row] = RecordFlag(record, LocationFlagsOffset, EnableCustomHalfItem);
    // This replaces the row's name with the record's at most 26 bytes, so a longer name taken
    // through WholeCustomName must be stored after this call.
    settings.Custom[row] = RecordText(record, CustomNameOffset, CustomNameFieldSize);
    for (int color = 1; color <= ColorCount; ++color)
        if (RecordFlag(record, LocationFlagsOffset, FirstColorItem + static_cast<std::size_t>(color - 1)) == 1) {
            settings.Color[row] = static_cast<int16_t>(color);
            break;
        }
    settings.Zone[row] = locationSelection;
}
