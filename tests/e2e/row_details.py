"""Row details: a row's accessible description, read over the accessibility bus, is the line
meridex-texts --details gives for it; an empty row has no description and the bottom line
tells where local summer time comes from; resting the pointer on the row's name shows a
tooltip that goes when the pointer leaves."""

import re
import subprocess

from meridex_e2e import DEFAULT_TIMEOUT, NAME_BOX, Scenario, wait_until


def details_lines(s):
    output = subprocess.run([s.texts, "--settings", s.ini_path(), "--details"], capture_output=True,
                            env=s.environment(), timeout=DEFAULT_TIMEOUT, check=True).stdout
    lines = {}
    for line in output.decode("latin-1").splitlines():
        key, _, text = line.partition("\t")
        if key.startswith("Detail"):
            lines[int(key[len("Detail"):])] = text
    return lines


def row_descriptions(s):
    """The descriptions of the six rows' accessible texts, in window order."""
    labels = [(name, description) for role, name, _, description in s.accessible_tree(with_descriptions=True)
              if role == "label" and not name.startswith("Local: ")]
    return [description for _, description in labels]


with Scenario("row_details") as s:
    window = s.start_with_settings({"Zone1": "139", "Zone2": "0", "Zone3": "100", "EnableCustom3": "1",
                                    "Custom3": "Office"})

    # The minute may turn between the two readings: read until both are of the same minute.
    def agreeing():
        before = details_lines(s)
        shown = row_descriptions(s)
        after = details_lines(s)
        if before != after or len(shown) != 6:
            return None
        return shown, before

    shown, expected = wait_until(agreeing, what="the rows' descriptions and meridex-texts to be read in one minute")
    s.check_equal(shown, [expected[row] for row in range(1, 7)], "the rows' accessible descriptions")
    s.check(shown[0].startswith("Tokyo, Japan: 9 hours ahead of local time"), "row 1 reads %r" % shown[0])
    # Tokyo is a city of known position: its rule, then the day's sunrise and sunset there.
    s.check(re.search(r"by the built-in rule\. Sunrise \d{1,2}:\d\d a\.m\., sunset \d{1,2}:\d\d p\.m\.$", shown[0])
            or "By today's time-zone database" in shown[0],
            "row 1 names its rule and Tokyo's sunrise and sunset: %r" % shown[0])
    s.check(shown[2].startswith("Office: 5 hours behind local time"), "the custom-named row reads %r" % shown[2])
    s.check_equal(shown[1], "", "the empty row's description")
    local = [description for role, name, _, description in s.accessible_tree(with_descriptions=True)
             if role == "label" and name.startswith("Local: ")]
    s.check_equal(local, ["Local summer time: off, set in Configuration"], "the bottom line's description")

    left, top, right, bottom = s.box_region(window, 1, NAME_BOX)
    tip_region = (left, bottom, right, bottom + 80)  # name boxes only: the time boxes change with the minute
    quiet = s.screenshot("before-hover", keep=False).region(*tip_region)
    s.move_pointer((left + right) // 2, (top + bottom) // 2)

    def tip_shown():
        image = s.screenshot("hover", keep=False)
        return image if image.region(*tip_region) != quiet else None

    hover = wait_until(tip_shown, what="a tooltip under row 1's name")
    s.screenshots.append(hover)
    s.move_pointer(left - 40, bottom + 120)
    wait_until(lambda: s.screenshot("left", keep=False).region(*tip_region) == quiet,
               what="the tooltip to go when the pointer leaves the box")
