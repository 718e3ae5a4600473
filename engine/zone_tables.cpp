/*
 * Holds two constant tables, one of 24 hour zones and one of 181 locations, and answers lookups of
 * name, GMT offset and summer rule by index. Compile-time checks guard the properties that other
 * code may lean on: the link between zone index and offset, the value ranges, the longest names
 * and the blank first location. The name columns are also copied into plain arrays at compile
 * time. The lookup functions share no changing state, need no setup and may be called in any
 * order; a bad index yields empty text or zero.
 */
#include "engine/zone_tables.h"

namespace {

// One hour zone of the list. It has no summer rule; only locations carry one.
struct ZoneRow {
    std::string_view Name;
    // Whole hours ahead of GMT, negative to the west: Japan's row holds +9, the U.S. Eastern row
    // -5.
    int16_t Offset;
};

struct LocationRow {
    std::string_view Name;
    // Standard time in whole hours ahead of GMT, without any summer hour; whether summer time
    // applies is told by Rule alone. Berlin, for example, holds +1 here all year and has rule 3.
    int16_t Offset;
    int16_t Rule; // 0 = standard time all year, 1..9 = summer rule
};

// The order is part of the data: the index runs westward from GMT, one hour a row, down to -12 at
// index 12, then goes on from +11 at index 13 to +1 at index 23. Moving a row without regard to
// its offset breaks the check in OffsetsMatchIndexes. There is no +12 row, because -12 already
// stands for that clock hour; locations do use +12, as Auckland does.
constexpr std::array<ZoneRow, ZoneCount> ZoneTable {{
    /*   0 */ {"GMT-00 (Great Britain / U.K. / Iceland)", 0},
    /*   1 */ {"GMT-01 (Azores / Cape Verde Is.)", -1},
    /*   2 */ {"GMT-02 (Greenland Sea)", -2},
    /*   3 */ {"GMT-03 (Argentina / E. Brazil)", -3},
    /*   4 */ {"GMT-04 (U.S. Atlantic Standard)", -4},
    /*   5 */ {"GMT-05 (U.S. Eastern Standard)", -5},
    /*   6 */ {"GMT-06 (U.S. Central Standard)", -6},
    /*   7 */ {"GMT-07 (U.S. Mountain Standard)", -7},
    /*   8 */ {"GMT-08 (U.S. Pacific Standard)", -8},
    /*   9 */ {"GMT-09 (U.S. Alaskan Standard)", -9},
    /*  10 */ {"GMT-10 (West. Aleutians / Hawaii)", -10},
    /*  11 */ {"GMT-11 (Bering Sea / Midway Is.)", -11},
    /*  12 */ {"GMT/12 (International Date Line)", -12},
    /*  13 */ {"GMT+11 (E. Siberia / Caroline Is.)", +11},
    /*  14 */ {"GMT+10 (E. Australia-Sydney / Tasmania)", +10},
    /*  15 */ {"GMT+09 (Japan / Korea / C. Siberia)", +9},
    /*  16 */ {"GMT+08 (China / Taiwan / W. Australia)", +8},
    /*  17 */ {"GMT+07 (Singapore / W. Indonesia-Jakarta)", +7},
    /*  18 */ {"GMT+06 (Russia-Omsk / C. Asia / Bhutan)", +6},
    /*  19 */ {"GMT+05 (C. Asia / Pakistan / Maldives)", +5},
    /*  20 */ {"GMT+04 (Urals / Mauritius / UAR)", +4},
    /*  21 */ {"GMT+03 (Ukraine / Saudi Arabia / Kenya)", +3},
    /*  22 */ {"GMT+02 (Russia-Moscow / Israel)", +2},
    /*  23 */ {"GMT+01 (Western/Central Europe)", +1},
}};

// The row number is the location's identity. ZoneIdentifiers in engine/zone_identifiers.cpp is
// laid out by the same numbers, so a row added, removed or moved here needs the same change there,
// or places get another place's zone. Extra rows beyond LocationCount fail to compile, but missing
// ones would leave blank rows at the end. Rows 157 to 168 are the fixed offsets +1 to +12 (index
// minus 156) and rows 169 to 180 are -1 to -12 (168 minus index), all with rule 0.
constexpr std::array<LocationRow, LocationCount> LocationTable {{
    /*   0 */ {"", 0, 0},
    /*   1 */ {"Greenwich Mean Time (GMT)", 0, 0},
    /*   2 */ {"Algiers, Algeria", +1, 0},
    /*   3 */ {"Amsterdam, Netherlands", +1, 3},
    /*   4 */ {"Anchorage, United States", -9, 1},
    /*   5 */ {"Ankara, Turkey", +2, 3},
    /*   6 */ {"Athens, Greece", +2, 3},
    /*   7 */ {"Atlanta, United States", -5, 1},
    /*   8 */ {"Auckland, New Zealand", +12, 5},
    /*   9 */ {"Azores (Portugal)", -1, 3},
    /*  10 */ {"Baghdad, Iraq", +3, 0},
    /*  11 */ {"Baltimore, United States", -5, 1},
    /*  12 */ {"Bangkok, Thailand", +7, 0},
    /*  13 */ {"Barcelona, Spain", +1, 3},
    /*  14 */ {"Beijing, China", +8, 0},
    /*  15 */ {"Bergen, Norway", +1, 3},
    /*  16 */ {"Berlin, Germany", +1, 3},
    /*  17 */ {"Bermuda, United Kingdom", -4, 1},
    /*  18 */ {"Birmingham, United Kingdom", 0, 2},
    /*  19 */ {"Birmingham, United States", -6, 1},
    /*  20 */ {"Bogota, Colombia", -5, 0},
    /*  21 */ {"Bonn, Germany", +1, 3},
    /*  22 */ {"Boston, United States", -5, 1},
    /*  23 */ {"Brussels, Belgium", +1, 3},
    /*  24 */ {"Bucharest, Rumania", +2, 3},
    /*  25 */ {"Budapest, Hungary", +1, 3},
    /*  26 */ {"Buenos Aires, Argentina", -3, 7},
    /*  27 */ {"Buffalo, United States", -5, 1},
    /*  28 */ {"Cairo, Egypt", +2, 8},
    /*  29 */ {"Canberra, Australia", +10, 4},
    /*  30 */ {"Canton, China", +8, 0},
    /*  31 */ {"Cape Town, South Africa", +2, 0},
    /*  32 */ {"Caracas, Venezuela", -4, 0},
    /*  33 */ {"Casablanca, Morocco", 0, 0},
    /*  34 */ {"Chicago, United States", -6, 1},
    /*  35 */ {"Cincinnati, United States", -5, 1},
    /*  36 */ {"Cleveland, United States", -5, 1},
    /*  37 */ {"Columbus (OH), United States", -5, 1},
    /*  38 */ {"Copenhagen, Denmark", +1, 3},
    /*  39 */ {"Dallas, United States", -6, 1},
    /*  40 */ {"Denver, United States", -7, 1},
    /*  41 */ {"Detroit, United States", -5, 1},
    /*  42 */ {"Dresden, Germany", +1, 3},
    /*  43 */ {"Dublin, Ireland", 0, 2},
    /*  44 */ {"Falkland Islands (U.K.)", -4, 5},
    /*  45 */ {"Fort Worth, United States", -6, 1},
    /*  46 */ {"Frankfurt, Germany", +1, 3},
    /*  47 */ {"Galapagos Islands, (Ecuador)", -5, 0},
    /*  48 */ {"Goteburg, Sweden", +1, 3},
    /*  49 */ {"Guadalajara, Mexico", -6, 0},
    /*  50 */ {"Hamburg, Germany", +1, 3},
    /*  51 */ {"Hanoi, Vietnam", +7, 0},
    /*  52 */ {"Havana, Cuba", -5, 1},
    /*  53 */ {"Helsinki, Finland", +2, 3},
    /*  54 */ {"Hong Kong, (U.K./H.K.)", +8, 0},
    /*  55 */ {"Honolulu, United States", -10, 0},
    /*  56 */ {"Houston, United States", -6, 1},
    /*  57 */ {"Indianapolis, United States", -5, 1},
    /*  58 */ {"Istanbul, Turkey", +2, 3},
    /*  59 */ {"Jakarta, Indonesia", +7, 0},
    /*  60 */ {"Jerusalem, Israel", +2, 9},
    /*  61 */ {"Johannesburg, South Africa", +2, 0},
    /*  62 */ {"Kansas City, United States", -6, 1},
    /*  63 */ {"Karachi, Pakistan", +5, 0},
    /*  64 */ {"Katowice, Poland", +1, 3},
    /*  65 */ {"Khartoum, Sudan", +2, 0},
    /*  66 */ {"Kiev, Ukraine", +2, 3},
    /*  67 */ {"Kingston, Jamaica", -5, 0},
    /*  68 */ {"Kinshasa, Zaire", +1, 0},
    /*  69 */ {"Kyoto, Japan", +9, 0},
    /*  70 */ {"Lagos, Nigeria", +1, 0},
    /*  71 */ {"Las Vegas, United States", -8, 1},
    /*  72 */ {"Leipzig, Germany", +1, 3},
    /*  73 */ {"Lima, Peru", -5, 0},
    /*  74 */ {"London, United Kingdom", 0, 2},
    /*  75 */ {"Los Angeles, United States", -8, 1},
    /*  76 */ {"Lviv, Ukraine", +2, 3},
    /*  77 */ {"Lyon, France", +1, 3},
    /*  78 */ {"Madrid, Spain", +1, 3},
    /*  79 */ {"Manchester, United Kingdom", 0, 2},
    /*  80 */ {"Manila, Philippines", +8, 0},
    /*  81 */ {"Malmo, Sweden", +1, 3},
    /*  82 */ {"Marseilles, France", +1, 3},
    /*  83 */ {"Marshall Islands", +12, 0},
    /*  84 */ {"Melbourne, Australia", +10, 4},
    /*  85 */ {"Memphis, United States", -6, 1},
    /*  86 */ {"Mensk, Belarus", +2, 3},
    /*  87 */ {"Mexico City, Mexico", -6, 0},
    /*  88 */ {"Miami, United States", -5, 1},
    /*  89 */ {"Milan, Italy", +1, 3},
    /*  90 */ {"Milwaukee, United States", -6, 1},
    /*  91 */ {"Minneapolis, United States", -6, 1},
    /*  92 */ {"Monterrey, Mexico", -6, 0},
    /*  93 */ {"Montreal, Canada", -5, 1},
    /*  94 */ {"Moscow, Russia", +2, 3},
    /*  95 */ {"Munich, Germany", +1, 3},
    /*  96 */ {"Nagoya, Japan", +9, 0},
    /*  97 */ {"Naples, Italy", +1, 3},
    /*  98 */ {"Nassau, Bahamas", -5, 1},
    /*  99 */ {"New Orleans, United States", -6, 1},
    /* 100 */ {"New York, United States", -5, 1},
    /* 101 */ {"Niagra Falls, United States", -5, 1},
    /* 102 */ {"Nice, France", +1, 3},
    /* 103 */ {"Osaka/Kobe, Japan", +9, 0},
    /* 104 */ {"Oslo, Norway", +1, 3},
    /* 105 */ {"Ottawa, Canada", -5, 1},
    /* 106 */ {"Paris, France", +1, 3},
    /* 107 */ {"Perth, Australia", +8, 4},
    /* 108 */ {"Philadelphia, United States", -5, 1},
    /* 109 */ {"Phoenix, United States", -7, 0},
    /* 110 */ {"Pittsburgh, United States", -5, 1},
    /* 111 */ {"Portland, United States", -8, 1},
    /* 112 */ {"Pusan, South Korea", +9, 0},
    /* 113 */ {"Quebec, Canada", -5, 1},
    /* 114 */ {"Reykjavik, Iceland", 0, 0},
    /* 115 */ {"Rio de Janeiro, Brazil", -3, 6},
    /* 116 */ {"Rome, Italy", +1, 3},
    /* 117 */ {"Sacramento, United States", -8, 1},
    /* 118 */ {"St. Louis, United States", -6, 1},
    /* 119 */ {"St. Paul, United States", -6, 1},
    /* 120 */ {"St. Petersburg, Russia", +2, 3},
    /* 121 */ {"Salt Lake City, United States", -7, 1},
    /* 122 */ {"San Antonio, United States", -6, 1},
    /* 123 */ {"San Diego, United States", -8, 1},
    /* 124 */ {"San Francisco, United States", -8, 1},
    /* 125 */ {"Santiago, Chile", -4, 0},
    /* 126 */ {"Sao Paulo, Brazil", -3, 6},
    /* 127 */ {"Sapporo, Japan", +9, 0},
    /* 128 */ {"Seattle, United States", -8, 1},
    /* 129 */ {"Seoul, South Korea", +9, 0},
    /* 130 */ {"Shanghai, China", +8, 0},
    /* 131 */ {"Shenyang, China", +8, 0},
    /* 132 */ {"Singapore, Singapore", +8, 0},
    /* 133 */ {"Stockholm, Sweden", +1, 3},
    /* 134 */ {"Sydney, Australia", +10, 4},
    /* 135 */ {"Taipei, Taiwan", +8, 0},
    /* 136 */ {"Tegucigalpa, Honduras", -6, 0},
    /* 137 */ {"Tel Aviv, Israel", +2, 9},
    /* 138 */ {"Tianjin, China", +8, 0},
    /* 139 */ {"Tokyo, Japan", +9, 0},
    /* 140 */ {"Toronto, Canada", -5, 1},
    /* 141 */ {"Tripoli, Libya", +1, 0},
    /* 142 */ {"Turin, Italy", +1, 3},
    /* 143 */ {"U.S. Atlantic Standard Time", -4, 1},
    /* 144 */ {"U.S. Eastern Standard Time", -5, 1},
    /* 145 */ {"U.S. Central Standard Time", -6, 1},
    /* 146 */ {"U.S. Mountain Standard Time", -7, 1},
    /* 147 */ {"U.S. Pacific Standard Time", -8, 1},
    /* 148 */ {"Vancouver, Canada", -8, 1},
    /* 149 */ {"Vasteras, Sweden", +1, 3},
    /* 150 */ {"Vienna, Austria", +1, 3},
    /* 151 */ {"Warsaw, Poland", +1, 3},
    /* 152 */ {"Washington, D.C., U.S.", -5, 1},
    /* 153 */ {"Winnipeg, Canada", -6, 1},
    /* 154 */ {"Wuhan, China", +8, 0},
    /* 155 */ {"Yokohama, Japan", +9, 0},
    /* 156 */ {"Zurich, Switzerland", +1, 3},
    /* 157 */ {"STD Time Zone - GMT+1", +1, 0},
    /* 158 */ {"STD Time Zone - GMT+2", +2, 0},
    /* 159 */ {"STD Time Zone - GMT+3", +3, 0},
    /* 160 */ {"STD Time Zone - GMT+4", +4, 0},
    /* 161 */ {"STD Time Zone - GMT+5", +5, 0},
    /* 162 */ {"STD Time Zone - GMT+6", +6, 0},
    /* 163 */ {"STD Time Zone - GMT+7", +7, 0},
    /* 164 */ {"STD Time Zone - GMT+8", +8, 0},
    /* 165 */ {"STD Time Zone - GMT+9", +9, 0},
    /* 166 */ {"STD Time Zone - GMT+10", +10, 0},
    /* 167 */ {"STD Time Zone - GMT+11", +11, 0},
    /* 168 */ {"STD Time Zone - GMT+12", +12, 0},
    /* 169 */ {"STD Time Zone - GMT-1", -1, 0},
    /* 170 */ {"STD Time Zone - GMT-2", -2, 0},
    /* 171 */ {"STD Time Zone - GMT-3", -3, 0},
    /* 172 */ {"STD Time Zone - GMT-4", -4, 0},
    /* 173 */ {"STD Time Zone - GMT-5", -5, 0},
    /* 174 */ {"STD Time Zone - GMT-6", -6, 0},
    /* 175 */ {"STD Time Zone - GMT-7", -7, 0},
    /* 176 */ {"STD Time Zone - GMT-8", -8, 0},
    /* 177 */ {"STD Time Zone - GMT-9", -9, 0},
    /* 178 */ {"STD Time Zone - GMT-10", -10, 0},
    /* 179 */ {"STD Time Zone - GMT-11", -11, 0},
    /* 180 */ {"STD Time Zone - GMT-12", -12, 0},
}};

// Copies the Name column of either table into an array of the same length, so index i means the
// same row in both. It works for any row type with a Name that converts to string_view.
template <class Row, std::size_t Count>
constexpr std::array<std::string_view, Count> NamesOf(const std::array<Row, Count>& table)
{
    // The braces initialise every element, which a constexpr function needed before C++20. The
    // views copied in point at string literals, so they stay valid for the whole run.
    std::array<std::string_view, Count> names {};
    for (std::size_t i = 0; i < Count; ++i)
        names[i] = table[i].Name;
    return names;
}

// Gives the length of the longest name in characters, without a terminating NUL; an empty table
// would give 0. It serves the two length assertions below.
template <class Row, std::size_t Count>
constexpr std::size_t LongestName(const std::array<Row, Count>& table)
{
    std::size_t longest = 0;
    for (const Row& row : table)
        longest = row.Name.size() > longest ? row.Name.size() : longest;
    return longest;
}

// GmtHour may add the zone index instead of taking off the offset; that only holds while
// every offset is congruent to minus its index modulo 24.
constexpr bool OffsetsMatchIndexes()
{
    // Zone 8 gives -8 + 8 = 0 and zone 13 gives 11 + 13 = 24, both divisible by 24. With hour 10
    // in zone 14 (+10), taking off the offset gives 0 and adding the index gives 24, the same hour
    // modulo 24. Zone 12 would pass with either +12 or -12, so this check does not settle its
    // sign.
    for (int zone = 0; zone < ZoneCount; ++zone)
        if ((ZoneTable[static_cast<std::size_t>(zone)].Offset + zone) % 24 != 0)
            return false;
    return true;
}

// Checks each location for an offset within twelve hours of GMT and a rule number from 0 to 9. A
// new summer rule numbered 10 needs this limit raised as well.
constexpr bool LocationRowsInRange()
{
    for (const LocationRow& row : LocationTable)
        if (row.Offset < -12 || row.Offset > 12 || row.Rule < 0 || row.Rule > 9)
            return false;
    return true;
}

static_assert(OffsetsMatchIndexes());
static_assert(LocationRowsInRange());
// The longest zone name is the "GMT+07" row. Exact equality makes a shorter maximum fail the build
// too, so a renamed row that changes the maximum cannot go unnoticed.
static_assert(LongestName(ZoneTable) == 41);
// Reached by "Salt Lake City, United States". Any name longer than this stops the build until the
// number is changed on purpose.
static_assert(LongestName(LocationTable) == 29);
// The blank row must give the same answers as an index outside the table: empty name, offset 0,
// rule 0.
static_assert(LocationTable[0].Name.empty() && LocationTable[0].Offset == 0 && LocationTable[0].Rule == 0);

}

// Derived from the tables at compile time, so names are edited only in ZoneTable and LocationTable
// and these two arrays follow.
constexpr std::array<std::string_view, ZoneCount> ZoneNames = NamesOf(ZoneTable);
constexpr std::array<std::string_view, LocationCount> LocationNames = NamesOf(LocationTable);

std::string_view ZoneName(int zone)
{
    // The index is tested before the cast, since a negative int would turn into a huge unsigned
    // index. The returned view refers to a string literal, so callers may keep it.
    return IsZoneIndex(zone) ? ZoneTable[static_cast<std::size_t>(zone)].Name : std::string_view {};
}

// Zero for a bad index is also the true offset of zone 0, so the result alone can't tell the two
// apart; a caller that cares has to test the index first.
int16_t ZoneOffset(int zone)
{
    return IsZoneIndex(zone) ? ZoneTable[static_cast<std::size_t>(zone)].Offset : int16_t {0};
}

// Empty text comes back both for location 0 and for an index outside the table.
std::string_view LocationName(int location)
{
    return IsLocationIndex(location) ? LocationTable[static_cast<std::size_t>(location)].Name : std::string_view {};
}

// Gives the standard offset only; a caller that wants summer time must combine it with
// LocationRule. Location 8 (Auckland) gives 12 and rule 5.
int16_t LocationOffset(int location)
{
    return IsLocationIndex(location) ? LocationTable[static_cast<std::size_t>(location)].Offset : int16_t {0};
}

// A bad index gives 0, which reads as standard time all year, so no summer hour is applied by
// mistake.
int16_t LocationRule(int location)
{
    return IsLocationIndex(location) ? LocationTable[static_cast<std::size_t>(location)].Rule : int16_t {0};
}
