// Any bytes as MERDX21.INI: reading never fails, the texts computed from what was read stay
// in their forms, and a save followed by a read gives back the record that was saved.
//
// Input layout: the first ClockBytes bytes choose the local date and time, the rest is the
// file. "Gives back" means, field by field:
//   integers     the value the stored text stands for: the decimal text cut to its first
//                four characters (12345 -> 1234, -32768 -> -327);
//   custom names the name up to its first CR (a value ends at a line break when it is
//                written), without the blanks (spaces, tabs) at its end, since the reader
//                trims them. The reader never yields a leading blank, LF or NUL. A value
//                the file holds that is more than the name read from it (longer than the
//                read's buffer) is kept by the save as it is, so it reads back as before.
// A second save of the record read back must then change nothing, byte for byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/calendar.h"
#include "engine/display_texts.h"
#include "engine/row_names.h"
#include "settings/settings_file.h"
#include "platform/core/profile_file.h"
#include "settings/settings_keys.h"
#include "settings/stored_values.h"

namespace {

constexpr std::size_t ClockBytes = 6;

std::string& FilePath()
{
    static std::string path;
    return path;
}

void RemoveWorkDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(FilePath()).parent_path(), ignored);
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "settings_file_fuzzer: %s\n", what);
    std::abort();
}

void Check(bool condition, const char* what)
{
    if (!condition)
        Fail(what);
}

void PutFile(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(static_cast<bool>(file), "the input file could not be written");
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A valid reading of the local clock, 1901-01-01 .. 2099-12-31, from the input's first bytes.
ClockReading ClockFrom(const uint8_t* data)
{
    ClockReading clock;
    clock.Year = static_cast<int16_t>(1901 + (data[0] | data[1] << 8) % 199);
    clock.Month = static_cast<int16_t>(1 + data[2] % 12);
    clock.Day = static_cast<int16_t>(1 + data[3] % DaysInMonth(clock.Month, clock.Year));
    clock.Weekday = DayOfWeek(clock.Month, clock.Day, clock.Year);
    clock.Hour = static_cast<int16_t>(data[4] % 24);
    clock.Minute = static_cast<int16_t>(data[5] % 60);
    return clock;
}

bool IsWeekdayName(std::string_view text)
{
    for (std::string_view name : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}) {
        if (text == name)
            return true;
    }
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "hh:mm" followed by the suffix the format asks for; hh is " h" or "hh" in 12-hour form.
bool IsTimeText(std::string_view text, int timeFormat)
{
    std::string_view suffix;
    if (timeFormat == 12) {
        if (text.size() != 10 || !(text.ends_with(" a.m.") || text.ends_with(" p.m.")))
            return false;
        suffix = text.substr(5);
    } else if (timeFormat == 24) {
        suffix = " hrs";
    }
    if (text.size() != 5 + suffix.size() || !text.ends_with(suffix))
        return false;
    bool hourOk = (text[0] == ' ' || IsDigit(text[0])) && IsDigit(text[1]);
    return hourOk && text[2] == ':' && IsDigit(text[3]) && IsDigit(text[4]) && text[3] <= '5';
}

void CheckTexts(const ClockReading& clock, const SettingsRecord& settings)
{
    for (int field = 1; field <= DisplayFieldCount; ++field)
        Check(RowName(settings, field).Size() <= CustomName::MaxLength, "a row name overflows");

    DisplayTexts texts;
    ComputeDisplayTexts(clock, settings, texts);
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        if (!RowShowsPlace(settings, field)) {
            Check(texts.RowClock[field].Empty() && texts.RowWeekday[field].Empty(), "an empty row has texts");
            continue;
        }
        Check(IsWeekdayName(texts.RowWeekday[field].View()), "a row's weekday is no weekday");
        Check(IsTimeText(texts.RowClock[field].View(), settings.TimeFormat), "a row's time is malformed");
    }
    Check(IsTimeText(texts.CaptionText.View(), settings.TimeFormat), "the caption text is malformed");
    Check(texts.LocalLine.View() == "Local: " + std::string(texts.CaptionText.View()), "the local line is not the caption");
    WeekdayText weekday;
    WeekdayName(clock.Weekday, weekday);
    Check(texts.LocalDate.View().starts_with(std::string(weekday.View()) + " / "), "the local date has another weekday");
}

std::string_view TrimEnd(std::string_view text)
{
    std::size_t last = text.find_last_not_of(" \t");
    return last == std::string_view::npos ? std::string_view {} : text.substr(0, last + 1);
}

// Whether the save of a record read from the file leaves the file's value of the row's custom
// name as it is (stored_values.h).
using KeptNames = std::array<bool, DisplayFieldCount + 1>;
KeptNames KeptCustomNames(const std::string& path, const SettingsRecord& read)
{
    KeptNames kept {};
    const ProfileDocument document = ProfileDocument::Load(path).Document;
    for (const SettingsKey& key : SettingsKeys) {
        if (!IsTextKey(key))
            continue;
        constexpr std::string_view Missing = "\x01missing";
        const std::string stored = document.ReadString(SettingsSection, key.Name, Missing, MaxProfileFileBytes);
        const CustomName& name = read.Custom[key.Row];
        kept[static_cast<std::size_t>(key.Row)]
            = stored != Missing && StoredValueKept(CustomNameRead(stored) == name, name.View(), stored);
    }
    return kept;
}

// What a save of the record followed by a read gives back (see the top of this file).
SettingsRecord AsStored(const SettingsRecord& settings, const KeptNames& kept = {})
{
    SettingsRecord stored = settings;
    for (const SettingsKey& key : SettingsKeys) {
        if (IsTextKey(key)) {
            if (kept[static_cast<std::size_t>(key.Row)])
                continue;
            std::string_view name = settings.Custom[key.Row].View();
            name = TrimEnd(name.substr(0, name.find('\r')));
            stored.Custom[key.Row] = CustomName(name);
        } else {
            IntegerField(stored, key) = static_cast<int16_t>(std::stoi(StoredIntegerText(IntegerField(settings, key))));
        }
    }
    return stored;
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/meridex-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        Fail("cannot create a temporary directory");
    FilePath() = pattern + "/MERDX21.INI";
    std::atexit(RemoveWorkDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < ClockBytes)
        return 0;
    const ClockReading clock = ClockFrom(data);
    const std::string& path = FilePath();
    PutFile(path, std::string_view(reinterpret_cast<const char*>(data + ClockBytes), size - ClockBytes));

    const SettingsRecord read = ReadSettings(path);
    CheckTexts(clock, read);

    // A file past the size limit is never read nor replaced, and a save that would take one
    // past it fails; the 37 keys take less than this much room.
    constexpr std::size_t RoomForOurKeys = 4096;
    if (size - ClockBytes + RoomForOurKeys > MaxProfileFileBytes) {
        Check(read == ReadSettings("") || size - ClockBytes <= MaxProfileFileBytes, "a file past the limit was read");
        return 0;
    }
    const KeptNames kept = KeptCustomNames(path, read);
    Check(WriteSettings(read, path), "a save over a readable file failed");
    const SettingsRecord readBack = ReadSettings(path);
    Check(readBack == AsStored(read, kept), "the record read back is not the record saved");

    Check(WriteSettings(readBack, path), "a second save failed");
    const std::string once = FileText(path);
    Check(WriteSettings(readBack, path), "a third save failed");
    Check(FileText(path) == once, "saving the same record again changed the file");
    Check(ReadSettings(path) == readBack, "a saved record does not read back unchanged");
    return 0;
}
