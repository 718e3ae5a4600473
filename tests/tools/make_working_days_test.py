#!/usr/bin/env python3
"""tools/week/make_working_days.py on small week data of its own: each country's working days
are the days outside its weekend (a weekend of one day, of two, one that wraps past Saturday),
only the countries that differ from Monday to Friday are written, a variant is not read, and
data whose world weekend is not Saturday and Sunday is refused.

    make_working_days_test.py SOURCE_ROOT
"""

import os
import re
import subprocess
import sys
import tempfile

HEADER = '<?xml version="1.0" encoding="UTF-8" ?>\n<supplementalData><weekData>\n'
FOOTER = "</weekData></supplementalData>\n"


def week_data(*lines):
    return HEADER + "".join("  " + line + "\n" for line in lines) + FOOTER


def run(script, text):
    with tempfile.TemporaryDirectory(prefix="meridex-week-") as folder:
        path = os.path.join(folder, "supplementalData.xml")
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(text)
        return subprocess.run([sys.executable, script, path], capture_output=True, text=True, timeout=60)


def rows(output):
    """{code: days} of the table's rows: {"AF", 0b1001111}."""
    return {code: int(days, 2) for code, days in re.findall(r'\{"([A-Z]{2})", 0b([01]{7})\}', output)}


def main():
    root = sys.argv[1]
    script = os.path.join(root, "tools", "week", "make_working_days.py")
    failures = []

    made = run(script, week_data(
        '<weekendStart day="thu" territories="AF"/>',
        '<weekendStart day="fri" territories="SA IR"/>',
        '<weekendStart day="sat" territories="001 US"/>',
        '<weekendStart day="sun" territories="IN"/>',
        '<weekendStart day="fri" territories="DE" alt="variant"/>',
        '<weekendEnd day="fri" territories="AF IR"/>',
        '<weekendEnd day="sat" territories="SA"/>',
        '<weekendEnd day="sun" territories="001 US"/>',
        '<weekendEnd day="sun" territories="IN"/>',
    ))
    if made.returncode != 0:
        failures.append("the script refused good data: " + made.stderr)
    # bit 0 Sunday ... bit 6 Saturday
    expected = {
        "AF": 0b1001111,  # Thursday and Friday off: Saturday to Wednesday
        "IR": 0b1011111,  # Friday alone off
        "SA": 0b0011111,  # Friday and Saturday off: Sunday to Thursday
        "IN": 0b1111110,  # Sunday alone off: Monday to Saturday
    }
    if rows(made.stdout) != expected:
        failures.append("rows %r, expected %r (US keeps Monday to Friday and is left out, DE's variant unread)"
                        % (rows(made.stdout), expected))
    if "return MondayToFriday;" not in made.stdout:
        failures.append("the table gives no Monday to Friday for the codes it does not name")

    odd_world = run(script, week_data('<weekendStart day="fri" territories="001"/>',
                                      '<weekendEnd day="sat" territories="001"/>'))
    if odd_world.returncode == 0:
        failures.append("a world weekend of Friday and Saturday was taken, not refused")
    no_world = run(script, week_data('<weekendStart day="fri" territories="SA"/>'))
    if no_world.returncode == 0:
        failures.append("data without the world's weekend was taken, not refused")

    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
