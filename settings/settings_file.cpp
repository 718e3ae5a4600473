#include "settings/settings_file.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <string>

#include "engine/text_language.h"
#include "platform/core/path_source.h"
#include "platform/core/profile_file.h"
#include "platform/core/windows_text.h"
#include "settings/settings_keys.h"
#include "settings/stored_values.h"

namespace {

// A read into a buffer this large takes any value of a file the profile reader accepts whole.
constexpr std::size_t WholeValueBufferSize = MaxProfileFileBytes + 1;

// No value holds a line break: this default tells a missing key from an empty one.
constexpr std::string_view MissingValue = "\n";

std::string ParentDirectory(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The rows' values as the file holds them before a save: each custom name and Place value
// whole (none for a missing key), and each Zone as a read takes it.
struct StoredRows {
    DisplayFieldArray<std::optional<std::string>> Custom;
    DisplayFieldArray<std::optional<std::string>> Place;
    DisplayFieldArray<int16_t> Zone;
};

StoredRows StoredRowsOf(const ProfileDocument& document)
{
    std::array<std::string_view, 3 * DisplayFieldCount> names;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const std::size_t at = static_cast<std::size_t>(row - 1);
        names[at] = SettingsKeys[CustomKeyIndex(row)].Name;
        names[DisplayFieldCount + at] = PlaceKeys[at];
        names[2 * DisplayFieldCount + at] = SettingsKeys[ZoneKeyIndex(row)].Name;
    }
    const ProfileValues values = document.ReadValues(SettingsSection, names);
    auto whole = [&values](std::size_t index) -> std::optional<std::string> {
        std::string value = values.ReadString(index, MissingValue, WholeValueBufferSize);
        return value == MissingValue ? std::nullopt : std::optional<std::string>(std::move(value));
    };
    StoredRows stored;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const std::size_t at = static_cast<std::size_t>(row - 1);
        stored.Custom[row] = whole(at);
        stored.Place[row] = whole(DisplayFieldCount + at);
        stored.Zone[row] = static_cast<int16_t>(values.ReadInt(2 * DisplayFieldCount + at, SettingsKeys[ZoneKeyIndex(row)].ReaderDefault));
    }
    return stored;
}

// A save of the settings writes ExactZones only for a new file; otherwise the key keeps
// what the file has (the mode is saved alone, by WriteExactZonesSetting).
enum class ExactZonesKept { AsTheFileHasIt, Written };

bool SaveSettingsDocument(const SettingsRecord& settings, const std::string& iniPath, ExactZonesKept exactZones)
{
    if (iniPath.empty())
        return false;
    ProfileLoadResult loaded = ProfileDocument::Load(iniPath);
    // A file that exists but cannot be read must not be replaced by one without its other lines.
    if (loaded.Status == ProfileLoadStatus::Unreadable)
        return false;
    std::string directory = ParentDirectory(iniPath);
    if (loaded.Status == ProfileLoadStatus::Missing && !directory.empty() && !CreateDirectories(directory))
        return false;

    ProfileDocument& document = loaded.Document;
    const StoredRows stored = StoredRowsOf(document);
    for (const SettingsKey& key : SettingsKeys) {
        if (!IsTextKey(key)) {
            document.WriteString(SettingsSection, key.Name, StoredIntegerText(IntegerField(settings, key)));
            continue;
        }
        const CustomName& name = settings.Custom[key.Row];
        const std::optional<std::string>& storedName = stored.Custom[key.Row];
        if (storedName && StoredValueKept(CustomNameRead(*storedName) == name, name.View(), *storedName))
            continue;
        document.WriteString(SettingsSection, key.Name, name.View());
    }
    if (exactZones == ExactZonesKept::Written)
        document.WriteString(SettingsSection, ExactZonesKey, StoredIntegerText(settings.ExactZones));
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const std::string_view key = PlaceKeys[static_cast<std::size_t>(row - 1)];
        const DatabasePlace& place = settings.Place[row];
        const std::optional<std::string>& storedPlace = stored.Place[row];
        const std::string placeText = PlaceValueText(place);
        // A Place key counts only while its row's Zone is 0: the row is as the file had it when
        // both its Zone and the place the file gives it are the record's.
        const DatabasePlace storedRowPlace = stored.Zone[row] == 0 && storedPlace
            ? PlaceRead(*storedPlace).Place.value_or(DatabasePlace {})
            : DatabasePlace {};
        const bool rowAsStored = stored.Zone[row] == settings.Zone[row] && storedRowPlace == place;
        if (storedPlace && StoredValueKept(rowAsStored, placeText, *storedPlace))
            continue;
        // A row without a place empties a key the file has and adds none.
        if (!place.Empty() || storedPlace)
            document.WriteString(SettingsSection, key, placeText);
    }
    return document.Save(iniPath);
}

// Writes these keys alone into a file that was read, keeping every other line; a file that is
// missing or cannot be read is left as it is.
bool WriteKeysAlone(std::initializer_list<std::pair<std::string_view, std::string>> keys, const std::string& iniPath)
{
    if (iniPath.empty())
        return false;
    ProfileLoadResult loaded = ProfileDocument::Load(iniPath);
    if (loaded.Status != ProfileLoadStatus::Loaded)
        return false;
    for (const auto& [key, value] : keys)
        loaded.Document.WriteString(SettingsSection, key, value);
    return loaded.Document.Save(iniPath);
}

}

SettingsRecord DefaultSettings(const LocalZoneFields& localZone)
{
    SettingsRecord settings;
    for (const SettingsKey& key : SettingsKeys) {
        if (IsTextKey(key))
            settings.Custom[key.Row] = CustomName(DefaultCustomText);
        else
            IntegerField(settings, key) = key.WriterDefault;
    }
    SetLocalZone(settings, localZone);
    return settings;
}

SettingsRecord FirstStartSettings(const LocalZoneFields& localZone, int16_t timeFormat)
{
    SettingsRecord settings = DefaultSettings(localZone);
    settings.ExactZones = 1;
    settings.TimeFormat = timeFormat;
    return settings;
}

bool WriteDefaultSettings(const std::string& iniPath, const LocalZoneFields& localZone, int16_t timeFormat)
{
    return SaveSettingsDocument(FirstStartSettings(localZone, timeFormat), iniPath, ExactZonesKept::Written);
}

SettingsReading ReadSettingsFile(const std::string& iniPath)
{
    // Whatever cannot be read (no file, no permission, not text) reads as the defaults.
    ProfileLoadResult loaded = iniPath.empty() ? ProfileLoadResult {} : ProfileDocument::Load(iniPath);

    // The 37 keys, then ExactZones, the window's position and the six Place keys, all found
    // in one pass.
    std::array<std::string_view, SettingsKeys.size() + 3 + PlaceKeys.size()> names;
    for (std::size_t index = 0; index < SettingsKeys.size(); ++index)
        names[index] = SettingsKeys[index].Name;
    const std::size_t exactZonesIndex = SettingsKeys.size();
    const std::size_t windowLeftIndex = exactZonesIndex + 1;
    const std::size_t windowTopIndex = exactZonesIndex + 2;
    names[exactZonesIndex] = ExactZonesKey;
    names[windowLeftIndex] = WindowLeftKey;
    names[windowTopIndex] = WindowTopKey;
    const std::size_t firstPlaceIndex = exactZonesIndex + 3;
    for (std::size_t row = 0; row < PlaceKeys.size(); ++row)
        names[firstPlaceIndex + row] = PlaceKeys[row];
    const ProfileValues values = loaded.Document.ReadValues(SettingsSection, names);

    SettingsReading reading {SettingsRecord {}, loaded.Status, loaded.Problem, {}};
    SettingsRecord& settings = reading.Settings;
    for (std::size_t index = 0; index < SettingsKeys.size(); ++index) {
        const SettingsKey& key = SettingsKeys[index];
        if (IsTextKey(key))
            settings.Custom[key.Row] = CustomNameRead(values.ReadString(index, DefaultCustomText, WholeValueBufferSize));
        else // the record keeps 16 bits, as the stored integers always had
            IntegerField(settings, key) = static_cast<int16_t>(values.ReadInt(index, key.ReaderDefault));
    }
    constexpr int32_t exactZonesOff = 0;
    settings.ExactZones = static_cast<int16_t>(values.ReadInt(exactZonesIndex, exactZonesOff));
    settings.WindowLeft = static_cast<int16_t>(values.ReadInt(windowLeftIndex, NoWindowPosition));
    settings.WindowTop = static_cast<int16_t>(values.ReadInt(windowTopIndex, NoWindowPosition));
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        if (settings.Zone[row] != 0)
            continue;
        const std::string value = values.ReadString(firstPlaceIndex + static_cast<std::size_t>(row - 1), "", PlaceReadBufferSize);
        const PlaceReading place = PlaceRead(value);
        if (place.Place)
            settings.Place[row] = *place.Place;
        else if (place.Problem != PlaceProblem::None)
            reading.PlaceProblems[row] = {place.Problem, value};
    }
    return reading;
}

SettingsRecord ReadSettings(const std::string& iniPath) { return ReadSettingsFile(iniPath).Settings; }

std::string UnreadableSettingsReason(ProfileProblem problem)
{
    switch (problem) {
    // TRANSLATORS: the rest of a sentence whose subject (a file's path) is on the line above: "/home/ann/.config/MERDX21.INI" / "cannot be read: no permission."
    case ProfileProblem::NoPermission: return std::string(TextInLanguage("cannot be read: no permission."));
    case ProfileProblem::Directory: return std::string(TextInLanguage("is a directory, not a file."));
    case ProfileProblem::NotRegularFile: return std::string(TextInLanguage("is a device or pipe, not a file."));
    case ProfileProblem::TooLarge:
        return FormatInLanguage("is too large to read (over {0} KiB).", {std::to_string(MaxProfileFileBytes / 1024)});
    case ProfileProblem::ForeignLink: return std::string(TextInLanguage("is behind a link of another user."));
    case ProfileProblem::DanglingLink: return std::string(TextInLanguage("is a link to a missing file."));
    case ProfileProblem::TooManyLinks: return std::string(TextInLanguage("is behind too many links."));
    case ProfileProblem::None:
    case ProfileProblem::ReadError: break;
    }
    return std::string(TextInLanguage("could not be read."));
}

bool WriteSettings(const SettingsRecord& settings, const std::string& iniPath)
{
    return SaveSettingsDocument(settings, iniPath, ExactZonesKept::AsTheFileHasIt);
}

bool WriteExactZonesSetting(int16_t exactZones, const std::string& iniPath)
{
    return WriteKeysAlone({{ExactZonesKey, StoredIntegerText(exactZones)}}, iniPath);
}

bool WriteWindowPosition(int16_t left, int16_t top, const std::string& iniPath)
{
    return WriteKeysAlone({{WindowLeftKey, std::to_string(left)}, {WindowTopKey, std::to_string(top)}}, iniPath);
}
