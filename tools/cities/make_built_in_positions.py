#!/usr/bin/env python3
"""Makes the table of the built-in places' positions and countries from the table of the world's cities.

    make_built_in_positions.py SOURCE_ROOT > exact/built_in_positions.cpp

Reads the built-in places' texts (engine/zone_tables.cpp) and zones (engine/zone_identifiers.cpp)
and the cities (exact/data/world_cities.tsv) under SOURCE_ROOT. A built-in place is the biggest
city of its zone whose name or other name is the place's city ("Kiev, Ukraine" is Kyiv,
"Osaka/Kobe, Japan" Osaka, "Columbus (OH), United States" Columbus), spelled as the old list
spells it where SPELLINGS says so, on another zone of the same time where ZONE_OF says so. A region, a plain zone and a place that is no city of the
table ("Azores (Portugal)", "STD Time Zone - GMT+5") get no position; they are printed on
standard error. The output is the same for the same inputs.
"""

import re
import sys
import unicodedata
from pathlib import Path

# The old list's spellings of cities the table names otherwise.
SPELLINGS = {
    "Goteburg": "Gothenburg",
    "Marseilles": "Marseille",
    "Niagra Falls": "Niagara Falls",
    "Pusan": "Busan",
    "Mensk": "Minsk",
}

# Built-in places whose city the table puts on another zone that keeps the same time: tzdata
# links Hanoi to Bangkok's zone, the old list keeps it on Ho Chi Minh City's.
ZONE_OF = {
    "Hanoi": "Asia/Bangkok",
}

ROW = re.compile(r'/\*\s*(\d+) \*/ \{?"([^"]*)"')


def folded(text):
    decomposed = unicodedata.normalize("NFKD", text.lower())
    return re.sub(r"[^a-z0-9]", "", "".join(c for c in decomposed if not unicodedata.combining(c)))


def rows(path, table):
    """The quoted first field of each numbered row of the C++ array `table`."""
    text = path.read_text(encoding="utf-8")
    start = text.index(table)
    end = text.index("}};", start)
    return {int(m.group(1)): m.group(2) for m in ROW.finditer(text[start:end])}


def built_in_city(text):
    # The same cut as the place catalogue's: "Columbus (OH), United States" -> "Columbus".
    return text.split(",")[0].split(" (")[0].split("/")[0]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = Path(sys.argv[1])
    names = rows(root / "engine/zone_tables.cpp", "LocationTable {{")
    zones = rows(root / "engine/zone_identifiers.cpp", "ZoneIdentifiers {{")
    biggest = {}
    for line in (root / "exact/data/world_cities.tsv").read_text(encoding="utf-8").splitlines():
        f = line.split("\t")
        for name in [f[0], *filter(None, f[5].split(","))]:
            key = (folded(name), f[4])
            if key not in biggest or int(f[3]) > biggest[key][0]:
                biggest[key] = (int(f[3]), f[0], f[6], f[7], f[1])
    found, missing = [], []
    for location in sorted(names):
        if location == 0:
            continue
        city = built_in_city(names[location])
        city = SPELLINGS.get(city, city)
        match = biggest.get((folded(city), ZONE_OF.get(city, zones.get(location, ""))))
        if match:
            found.append((location, names[location], match))
        else:
            missing.append(f"{location} {names[location]} ({zones.get(location, '')})")
    out = sys.stdout
    out.write("// Made by tools/cities/make_built_in_positions.py from exact/data/world_cities.tsv:\n")
    out.write("// run it again when either changes, rather than edit this file.\n")
    out.write('#include "exact/built_in_positions.h"\n\n#include <array>\n#include <cstdint>\n#include <string_view>\n\nnamespace {\n\n')
    out.write("struct PlacePosition {\n    int16_t Location;\n    GeoPosition Position;\n    std::string_view Country; // ISO 3166 code\n};\n\n")
    out.write(f"constexpr std::array<PlacePosition, {len(found)}> Positions {{{{\n")
    for location, text, (_, name, latitude, longitude, country) in found:
        out.write(f"    {{{location:3}, {{{latitude}, {longitude}}}, \"{country}\"}}, // {text}: {name}\n")
    out.write("}};\n\n}\n\n")
    out.write("std::optional<GeoPosition> BuiltInPosition(int location)\n{\n"
              "    for (const PlacePosition& place : Positions)\n"
              "        if (place.Location == location)\n"
              "            return place.Position;\n"
              "    return std::nullopt;\n}\n\n"
              "std::string_view BuiltInCountry(int location)\n{\n"
              "    for (const PlacePosition& place : Positions)\n"
              "        if (place.Location == location)\n"
              "            return place.Country;\n"
              "    return {};\n}\n")
    print(f"{len(found)} built-in places have a position; {len(missing)} have none:", file=sys.stderr)
    for line in missing:
        print("  " + line, file=sys.stderr)


if __name__ == "__main__":
    main()
