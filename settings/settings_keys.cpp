/*
 * Ties each row of the key table to the settings member it names, and makes the text stored for an
 * integer. Both IntegerField overloads share one switch, so reading and writing a key reach the
 * same member. Custom names must be sorted out with IsTextKey first.
 */
#include "settings/settings_keys.h"

#include <cassert>

static_assert(SettingsKeys.front().Name == "LocalZone" && SettingsKeys.back().Name == "Custom6");
// Zone1's two defaults differ, so swapped default columns fail to compile here.
static_assert(SettingsKeys[7].Name == "Zone1" && SettingsKeys[7].WriterDefault == 1 && SettingsKeys[7].ReaderDefault == 0);

namespace {

// One switch for both constnesses: Record is SettingsRecord or const SettingsRecord.
template <class Record>
auto& FieldOf(Record& settings, const SettingsKey& key)
{
    switch (key.Field) {
    case SettingsField::LocalZone: return settings.LocalZone;
    case SettingsField::LocalHalf: return settings.LocalHalf;
    case SettingsField::LocalDST: return settings.LocalDST;
    case SettingsField::TimeFormat: return settings.TimeFormat;
    case SettingsField::IconTime: return settings.IconTime;
    case SettingsField::TopMost: return settings.TopMost;
    case SettingsField::ButtonBar: return settings.ButtonBar;
    // Row is used unshifted: Zone6 has Row 6 and reaches Zone[6].
    case SettingsField::Zone: return settings.Zone[key.Row];
    case SettingsField::Color: return settings.Color[key.Row];
    case SettingsField::EnableCustom: return settings.EnableCustom[key.Row];
    case SettingsField::EnableCustomHalf: return settings.EnableCustomHalf[key.Row];
    case SettingsField::Custom: break;
    }
    // A string literal is never null, so its negation always fails the assertion.
    assert(!"a custom name is not an integer field");
    return settings.LocalZone;
}

}

int16_t& IntegerField(SettingsRecord& settings, const SettingsKey& key) { return FieldOf(settings, key); }

int16_t IntegerField(const SettingsRecord& settings, const SettingsKey& key) { return FieldOf(settings, key); }

std::string StoredIntegerText(int16_t value)
{
    std::string text = std::to_string(value);
    // The sign counts too, so -999 to 9999 stay whole; longer values lose their last digits.
    if (text.size() > IntegerTextLimit)
        text.resize(IntegerTextLimit);
    return text;
}
