#include "engine/zone_identifiers.h"

#include <array>

#include "engine/zone_tables.h"

namespace {

// One row per location, in list order. Places of a country that keeps one time share its
// zone; a place in a country of several zones takes the zone of its region. Where the
// database has renamed a zone, the current name is used ("Europe/Kyiv").
constexpr std::array<std::string_view, LocationCount> ZoneIdentifiers {{
    /*   0 */ "",
    /*   1 */ "Etc/GMT",                        // Greenwich Mean Time (GMT)
    /*   2 */ "Africa/Algiers",                 // Algiers, Algeria
    /*   3 */ "Europe/Amsterdam",               // Amsterdam, Netherlands
    /*   4 */ "America/Anchorage",              // Anchorage, United States
    /*   5 */ "Europe/Istanbul",                // Ankara, Turkey
    /*   6 */ "Europe/Athens",                  // Athens, Greece
    /*   7 */ "America/New_York",               // Atlanta, United States
    /*   8 */ "Pacific/Auckland",               // Auckland, New Zealand
    /*   9 */ "Atlantic/Azores",                // Azores (Portugal)
    /*  10 */ "Asia/Baghdad",                   // Baghdad, Iraq
    /*  11 */ "America/New_York",               // Baltimore, United States
    /*  12 */ "Asia/Bangkok",                   // Bangkok, Thailand
    /*  13 */ "Europe/Madrid",                  // Barcelona, Spain
    /*  14 */ "Asia/Shanghai",                  // Beijing, China
    /*  15 */ "Europe/Oslo",                    // Bergen, Norway
    /*  16 */ "Europe/Berlin",                  // Berlin, Germany
    /*  17 */ "Atlantic/Bermuda",               // Bermuda, United Kingdom
    /*  18 */ "Europe/London",                  // Birmingham, United Kingdom
    /*  19 */ "America/Chicago",                // Birmingham, United States
    /*  20 */ "America/Bogota",                 // Bogota, Colombia
    /*  21 */ "Europe/Berlin",                  // Bonn, Germany
    /*  22 */ "America/New_York",               // Boston, United States
    /*  23 */ "Europe/Brussels",                // Brussels, Belgium
    /*  24 */ "Europe/Bucharest",               // Bucharest, Rumania
    /*  25 */ "Europe/Budapest",                // Budapest, Hungary
    /*  26 */ "America/Argentina/Buenos_Aires", // Buenos Aires, Argentina
    /*  27 */ "America/New_York",               // Buffalo, United States
    /*  28 */ "Africa/Cairo",                   // Cairo, Egypt
    /*  29 */ "Australia/Sydney",               // Canberra, Australia
    /*  30 */ "Asia/Shanghai",                  // Canton, China
    /*  31 */ "Africa/Johannesburg",            // Cape Town, South Africa
    /*  32 */ "America/Caracas",                // Caracas, Venezuela
    /*  33 */ "Africa/Casablanca",              // Casablanca, Morocco
    /*  34 */ "America/Chicago",                // Chicago, United States
    /*  35 */ "America/New_York",               // Cincinnati, United States
    /*  36 */ "America/New_York",               // Cleveland, United States
    /*  37 */ "America/New_York",               // Columbus (OH), United States
    /*  38 */ "Europe/Copenhagen",              // Copenhagen, Denmark
    /*  39 */ "America/Chicago",                // Dallas, United States
    /*  40 */ "America/Denver",                 // Denver, United States
    /*  41 */ "America/Detroit",                // Detroit, United States
    /*  42 */ "Europe/Berlin",                  // Dresden, Germany
    /*  43 */ "Europe/Dublin",                  // Dublin, Ireland
    /*  44 */ "Atlantic/Stanley",               // Falkland Islands (U.K.)
    /*  45 */ "America/Chicago",                // Fort Worth, United States
    /*  46 */ "Europe/Berlin",                  // Frankfurt, Germany
    /*  47 */ "Pacific/Galapagos",              // Galapagos Islands, (Ecuador)
    /*  48 */ "Europe/Stockholm",               // Goteburg, Sweden
    /*  49 */ "America/Mexico_City",            // Guadalajara, Mexico
    /*  50 */ "Europe/Berlin",                  // Hamburg, Germany
    /*  51 */ "Asia/Ho_Chi_Minh",               // Hanoi, Vietnam
    /*  52 */ "America/Havana",                 // Havana, Cuba
    /*  53 */ "Europe/Helsinki",                // Helsinki, Finland
    /*  54 */ "Asia/Hong_Kong",                 // Hong Kong, (U.K./H.K.)
    /*  55 */ "Pacific/Honolulu",               // Honolulu, United States
    /*  56 */ "America/Chicago",                // Houston, United States
    /*  57 */ "America/Indiana/Indianapolis",   // Indianapolis, United States
    /*  58 */ "Europe/Istanbul",                // Istanbul, Turkey
    /*  59 */ "Asia/Jakarta",                   // Jakarta, Indonesia
    /*  60 */ "Asia/Jerusalem",                 // Jerusalem, Israel
    /*  61 */ "Africa/Johannesburg",            // Johannesburg, South Africa
    /*  62 */ "America/Chicago",                // Kansas City, United States
    /*  63 */ "Asia/Karachi",                   // Karachi, Pakistan
    /*  64 */ "Europe/Warsaw",                  // Katowice, Poland
    /*  65 */ "Africa/Khartoum",                // Khartoum, Sudan
    /*  66 */ "Europe/Kyiv",                    // Kiev, Ukraine
    /*  67 */ "America/Jamaica",                // Kingston, Jamaica
    /*  68 */ "Africa/Kinshasa",                // Kinshasa, Zaire
    /*  69 */ "Asia/Tokyo",                     // Kyoto, Japan
    /*  70 */ "Africa/Lagos",                   // Lagos, Nigeria
    /*  71 */ "America/Los_Angeles",            // Las Vegas, United States
    /*  72 */ "Europe/Berlin",                  // Leipzig, Germany
    /*  73 */ "America/Lima",                   // Lima, Peru
    /*  74 */ "Europe/London",                  // London, United Kingdom
    /*  75 */ "America/Los_Angeles",            // Los Angeles, United States
    /*  76 */ "Europe/Kyiv",                    // Lviv, Ukraine
    /*  77 */ "Europe/Paris",                   // Lyon, France
    /*  78 */ "Europe/Madrid",                  // Madrid, Spain
    /*  79 */ "Europe/London",                  // Manchester, United Kingdom
    /*  80 */ "Asia/Manila",                    // Manila, Philippines
    /*  81 */ "Europe/Stockholm",               // Malmo, Sweden
    /*  82 */ "Europe/Paris",                   // Marseilles, France
    /*  83 */ "Pacific/Majuro",                 // Marshall Islands
    /*  84 */ "Australia/Melbourne",            // Melbourne, Australia
    /*  85 */ "America/Chicago",                // Memphis, United States
    /*  86 */ "Europe/Minsk",                   // Mensk, Belarus
    /*  87 */ "America/Mexico_City",            // Mexico City, Mexico
    /*  88 */ "America/New_York",               // Miami, United States
    /*  89 */ "Europe/Rome",                    // Milan, Italy
    /*  90 */ "America/Chicago",                // Milwaukee, United States
    /*  91 */ "America/Chicago",                // Minneapolis, United States
    /*  92 */ "America/Monterrey",              // Monterrey, Mexico
    /*  93 */ "America/Toronto",                // Montreal, Canada
    /*  94 */ "Europe/Moscow",                  // Moscow, Russia
    /*  95 */ "Europe/Berlin",                  // Munich, Germany
    /*  96 */ "Asia/Tokyo",                     // Nagoya, Japan
    /*  97 */ "Europe/Rome",                    // Naples, Italy
    /*  98 */ "America/Nassau",                 // Nassau, Bahamas
    /*  99 */ "America/Chicago",                // New Orleans, United States
    /* 100 */ "America/New_York",               // New York, United States
    /* 101 */ "America/New_York",               // Niagra Falls, United States
    /* 102 */ "Europe/Paris",                   // Nice, France
    /* 103 */ "Asia/Tokyo",                     // Osaka/Kobe, Japan
    /* 104 */ "Europe/Oslo",                    // Oslo, Norway
    /* 105 */ "America/Toronto",                // Ottawa, Canada
    /* 106 */ "Europe/Paris",                   // Paris, France
    /* 107 */ "Australia/Perth",                // Perth, Australia
    /* 108 */ "America/New_York",               // Philadelphia, United States
    /* 109 */ "America/Phoenix",                // Phoenix, United States
    /* 110 */ "America/New_York",               // Pittsburgh, United States
    /* 111 */ "America/Los_Angeles",            // Portland, United States
    /* 112 */ "Asia/Seoul",                     // Pusan, South Korea
    /* 113 */ "America/Toronto",                // Quebec, Canada
    /* 114 */ "Atlantic/Reykjavik",             // Reykjavik, Iceland
    /* 115 */ "America/Sao_Paulo",              // Rio de Janeiro, Brazil
    /* 116 */ "Europe/Rome",                    // Rome, Italy
    /* 117 */ "America/Los_Angeles",            // Sacramento, United States
    /* 118 */ "America/Chicago",                // St. Louis, United States
    /* 119 */ "America/Chicago",                // St. Paul, United States
    /* 120 */ "Europe/Moscow",                  // St. Petersburg, Russia
    /* 121 */ "America/Denver",                 // Salt Lake City, United States
    /* 122 */ "America/Chicago",                // San Antonio, United States
    /* 123 */ "America/Los_Angeles",            // San Diego, United States
    /* 124 */ "America/Los_Angeles",            // San Francisco, United States
    /* 125 */ "America/Santiago",               // Santiago, Chile
    /* 126 */ "America/Sao_Paulo",              // Sao Paulo, Brazil
    /* 127 */ "Asia/Tokyo",                     // Sapporo, Japan
    /* 128 */ "America/Los_Angeles",            // Seattle, United States
    /* 129 */ "Asia/Seoul",                     // Seoul, South Korea
    /* 130 */ "Asia/Shanghai",                  // Shanghai, China
    /* 131 */ "Asia/Shanghai",                  // Shenyang, China
    /* 132 */ "Asia/Singapore",                 // Singapore, Singapore
    /* 133 */ "Europe/Stockholm",               // Stockholm, Sweden
    /* 134 */ "Australia/Sydney",               // Sydney, Australia
    /* 135 */ "Asia/Taipei",                    // Taipei, Taiwan
    /* 136 */ "America/Tegucigalpa",            // Tegucigalpa, Honduras
    /* 137 */ "Asia/Jerusalem",                 // Tel Aviv, Israel
    /* 138 */ "Asia/Shanghai",                  // Tianjin, China
    /* 139 */ "Asia/Tokyo",                     // Tokyo, Japan
    /* 140 */ "America/Toronto",                // Toronto, Canada
    /* 141 */ "Africa/Tripoli",                 // Tripoli, Libya
    /* 142 */ "Europe/Rome",                    // Turin, Italy
    /* 143 */ "America/Halifax",                // U.S. Atlantic Standard Time (Atlantic time with
                                                //   summer time on the U.S. dates)
    /* 144 */ "America/New_York",               // U.S. Eastern Standard Time
    /* 145 */ "America/Chicago",                // U.S. Central Standard Time
    /* 146 */ "America/Denver",                 // U.S. Mountain Standard Time
    /* 147 */ "America/Los_Angeles",            // U.S. Pacific Standard Time
    /* 148 */ "America/Vancouver",              // Vancouver, Canada
    /* 149 */ "Europe/Stockholm",               // Vasteras, Sweden
    /* 150 */ "Europe/Vienna",                  // Vienna, Austria
    /* 151 */ "Europe/Warsaw",                  // Warsaw, Poland
    /* 152 */ "America/New_York",               // Washington, D.C., U.S.
    /* 153 */ "America/Winnipeg",               // Winnipeg, Canada
    /* 154 */ "Asia/Shanghai",                  // Wuhan, China
    /* 155 */ "Asia/Tokyo",                     // Yokohama, Japan
    /* 156 */ "Europe/Zurich",                  // Zurich, Switzerland
    /* 157 */ "Etc/GMT-1",                      // STD Time Zone - GMT+1
    /* 158 */ "Etc/GMT-2",                      // STD Time Zone - GMT+2
    /* 159 */ "Etc/GMT-3",                      // STD Time Zone - GMT+3
    /* 160 */ "Etc/GMT-4",                      // STD Time Zone - GMT+4
    /* 161 */ "Etc/GMT-5",                      // STD Time Zone - GMT+5
    /* 162 */ "Etc/GMT-6",                      // STD Time Zone - GMT+6
    /* 163 */ "Etc/GMT-7",                      // STD Time Zone - GMT+7
    /* 164 */ "Etc/GMT-8",                      // STD Time Zone - GMT+8
    /* 165 */ "Etc/GMT-9",                      // STD Time Zone - GMT+9
    /* 166 */ "Etc/GMT-10",                     // STD Time Zone - GMT+10
    /* 167 */ "Etc/GMT-11",                     // STD Time Zone - GMT+11
    /* 168 */ "Etc/GMT-12",                     // STD Time Zone - GMT+12
    /* 169 */ "Etc/GMT+1",                      // STD Time Zone - GMT-1
    /* 170 */ "Etc/GMT+2",                      // STD Time Zone - GMT-2
    /* 171 */ "Etc/GMT+3",                      // STD Time Zone - GMT-3
    /* 172 */ "Etc/GMT+4",                      // STD Time Zone - GMT-4
    /* 173 */ "Etc/GMT+5",                      // STD Time Zone - GMT-5
    /* 174 */ "Etc/GMT+6",                      // STD Time Zone - GMT-6
    /* 175 */ "Etc/GMT+7",                      // STD Time Zone - GMT-7
    /* 176 */ "Etc/GMT+8",                      // STD Time Zone - GMT-8
    /* 177 */ "Etc/GMT+9",                      // STD Time Zone - GMT-9
    /* 178 */ "Etc/GMT+10",                     // STD Time Zone - GMT-10
    /* 179 */ "Etc/GMT+11",                     // STD Time Zone - GMT-11
    /* 180 */ "Etc/GMT+12",                     // STD Time Zone - GMT-12
}};

constexpr bool EveryPlaceHasAZone()
{
    for (std::size_t location = 1; location < ZoneIdentifiers.size(); ++location)
        if (ZoneIdentifiers[location].empty())
            return false;
    return ZoneIdentifiers[0].empty();
}

static_assert(EveryPlaceHasAZone());

}

std::string_view ZoneIdentifier(int location)
{
    return IsLocationIndex(location) ? ZoneIdentifiers[static_cast<std::size_t>(location)] : std::string_view {};
}
