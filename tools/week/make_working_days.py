#!/usr/bin/env python3
"""Makes the table of each country's working days from CLDR's week data.

    make_working_days.py [SUPPLEMENTAL_DATA] > exact/working_days_table.cpp

SUPPLEMENTAL_DATA is CLDR's supplementalData.xml (default: where Debian's unicode-cldr-core
puts it). Its weekData gives each territory's weekendStart and weekendEnd; "001", the world,
gives the rule for every territory not named (Saturday and Sunday). The working days are the
days from the one after weekendEnd to the one before weekendStart; only the countries whose
working days differ from Monday to Friday are written, since that is the program's rule for
every other code. The output is the same for the same input.
"""

import sys
import xml.etree.ElementTree as ElementTree

DEFAULT_SOURCE = "/usr/share/unicode/cldr/common/supplemental/supplementalData.xml"
DAYS = ["sun", "mon", "tue", "wed", "thu", "fri", "sat"]
WORLD = "001"
MONDAY_TO_FRIDAY = 0b0111110  # bit 0 Sunday ... bit 6 Saturday


def weekend_days(root, element):
    """Territory -> weekday index [0:6] of each <element day=... territories=...>."""
    found = {}
    for node in root.iter(element):
        if node.get("alt"):
            continue
        for territory in node.get("territories", "").split():
            found[territory] = DAYS.index(node.get("day"))
    return found


def working_mask(start, end):
    """The days that are not from `start` through `end` (wrapping past Saturday)."""
    weekend = {start}
    day = start
    while day != end:
        day = (day + 1) % 7
        weekend.add(day)
    return sum(1 << day for day in range(7) if day not in weekend)


def day_list(mask):
    return " ".join(DAYS[day].capitalize() for day in range(7) if mask & (1 << day))


def main():
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    source = sys.argv[1] if len(sys.argv) == 2 else DEFAULT_SOURCE
    root = ElementTree.parse(source).getroot()
    starts = weekend_days(root, "weekendStart")
    ends = weekend_days(root, "weekendEnd")
    if WORLD not in starts or WORLD not in ends:
        sys.exit(f"{source}: no weekend for the world ({WORLD}) in its weekData")
    if working_mask(starts[WORLD], ends[WORLD]) != MONDAY_TO_FRIDAY:
        sys.exit(f"{source}: the world's weekend is no longer Saturday and Sunday; the program's rule needs changing")
    rows = []
    for territory in sorted(set(starts) | set(ends)):
        if not (len(territory) == 2 and territory.isalpha()):
            continue
        mask = working_mask(starts.get(territory, starts[WORLD]), ends.get(territory, ends[WORLD]))
        if mask != MONDAY_TO_FRIDAY:
            rows.append((territory, mask))
    out = sys.stdout
    out.write("// Made by tools/week/make_working_days.py from CLDR's supplementalData.xml (weekData):\n")
    out.write("// run it again when CLDR changes, rather than edit this file.\n")
    out.write('#include "exact/working_days.h"\n\n#include <array>\n#include <string_view>\n\nnamespace {\n\n')
    out.write("struct CountryWeek {\n    std::string_view Country; // ISO 3166 code\n"
              "    uint8_t Days;             // bit 0 Sunday ... bit 6 Saturday\n};\n\n")
    out.write("// The countries whose working days are not Monday to Friday, by code.\n")
    out.write(f"constexpr std::array<CountryWeek, {len(rows)}> Weeks {{{{\n")
    for territory, mask in rows:
        out.write(f'    {{"{territory}", 0b{mask:07b}}}, // {day_list(mask)}\n')
    out.write("}};\n\n}\n\n")
    out.write("WorkingWeek WorkingWeekOf(std::string_view country)\n{\n"
              "    for (const CountryWeek& week : Weeks)\n"
              "        if (week.Country == country)\n"
              "            return WorkingWeek {week.Days};\n"
              "    return MondayToFriday;\n}\n")
    print(f"{len(rows)} countries work other days than Monday to Friday", file=sys.stderr)


if __name__ == "__main__":
    main()
