#include "settings/stored_values.h"

#include <string>

#include "platform/core/windows_text.h"
#include "settings/settings_keys.h"

CustomName CustomNameRead(std::string_view stored)
{
    // A value that fits the buffer is the name byte for byte, whatever its last byte (a code
    // page 1252 name may end in a byte that would start a UTF-8 character); only a longer value
    // is cut, and a UTF-8 one never inside a character.
    if (stored.size() < CustomReadBufferSize)
        return CustomName(stored);
    const std::string_view read = stored.substr(0, CustomReadBufferSize - 1);
    return CustomName(CutWindowsText(read, read.size()));
}

PlaceReading PlaceRead(std::string_view stored)
{
    PlaceReading reading = ParsePlaceValue(stored.substr(0, PlaceReadBufferSize - 1));
    if (!reading.Place)
        return reading;
    std::string name(CutWindowsText(reading.Place->Name.View(), PlaceNameCapacity - 1));
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.pop_back();
    reading.Place->Name = name;
    return reading;
}

bool StoredValueKept(bool readsAsRecord, std::string_view recordText, std::string_view stored)
{
    return readsAsRecord && recordText != stored;
}
