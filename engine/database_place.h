#pragma once
// A place of the time-zone database that a row shows: a zone's name and the place's own
// name, as the settings file keeps them in one value ("Asia/Kolkata Mumbai, India"). Such a
// row always follows the database, in both modes; its Zone is 0 (the empty entry), so an
// earlier version reading the same file shows that row empty rather than at a wrong time.
//
//   ParsePlaceValue("Asia/Kolkata Mumbai, India")   // {Zone "Asia/Kolkata", Name "Mumbai, India"}
//   ParsePlaceValue("../etc/passwd x").Problem       // PlaceProblem::BadZoneName
//   PlaceValueText(place) == "Asia/Kolkata Mumbai, India"

#include <optional>
#include <string>
#include <string_view>

#include "engine/fixed_text.h"

constexpr std::size_t ZoneNameCapacity = 65;  // 64 characters and the NUL
constexpr std::size_t PlaceNameCapacity = 41; // 40 characters and the NUL, as a custom name

struct DatabasePlace {
    FixedText<ZoneNameCapacity> Zone;  // "Asia/Kolkata"; empty: the row shows no database place
    FixedText<PlaceNameCapacity> Name; // "Mumbai, India", Latin-1 as the window's texts
    bool Empty() const { return Zone.Empty(); }
    bool operator==(const DatabasePlace&) const = default;
};

// The place of that zone and name (each cut to its capacity).
inline DatabasePlace PlaceOf(std::string_view zone, std::string_view name)
{
    DatabasePlace place;
    place.Zone = zone;
    place.Name = name;
    return place;
}

// What is wrong with a stored value.
// UnknownZone: a zone name that this computer's database lacks (found by the program, not
// by the reader, which opens no zone file).
enum class PlaceProblem { None, BadZoneName, NoPlaceName, UnknownZone };

struct PlaceReading {
    std::optional<DatabasePlace> Place; // empty for "" (no place) and for a bad value
    PlaceProblem Problem = PlaceProblem::None;
};

// True for a name the database could give a zone: parts of letters, digits, '_', '-' and '+'
// separated by single '/', starting with a letter, at most 64 characters. No such name
// leaves the zone folder ("..", a leading '/') or names a hidden file.
//   IsZoneName("America/Argentina/Buenos_Aires") && IsZoneName("Etc/GMT-5") && !IsZoneName("/etc/passwd")
bool IsZoneName(std::string_view name);

// value = zone-name SP place-name; blanks around either are dropped, and the name ends before
// a control character. "" is no place and no problem. A place name longer than 40 characters keeps its first 40.
PlaceReading ParsePlaceValue(std::string_view value);

// The value that ParsePlaceValue reads back as the place; "" for an empty place.
std::string PlaceValueText(const DatabasePlace& place);
