#!/usr/bin/env python3
"""Draws every picture of the program as a 16-colour XPM into resources/pictures/.

The committed XPM files are what the build uses; this script is only the readable source
of how they were drawn. Run it from anywhere:

    python3 tools/pictures/draw_pictures.py            # rewrite resources/pictures/*.xpm
    python3 tools/pictures/draw_pictures.py --check    # fail if a committed file differs

Light falls from the top left on every picture: highlights top and left, shadows bottom
and right.
"""

import math
import pathlib
import sys

# The 16 VGA colours, each with the one character that stands for it in the XPM text.
PALETTE = {
    "K": "#000000",  # black
    "r": "#800000",  # dark red
    "g": "#008000",  # dark green
    "o": "#808000",  # olive
    "n": "#000080",  # navy
    "p": "#800080",  # purple
    "t": "#008080",  # teal
    "l": "#C0C0C0",  # light grey
    "d": "#808080",  # dark grey
    "R": "#FF0000",  # red
    "G": "#00FF00",  # green
    "Y": "#FFFF00",  # yellow
    "B": "#0000FF",  # blue
    "M": "#FF00FF",  # magenta
    "C": "#00FFFF",  # cyan
    "W": "#FFFFFF",  # white
    " ": "None",     # transparent (icons only)
}

OUTPUT_FOLDER = pathlib.Path(__file__).resolve().parents[2] / "resources" / "pictures"


class Canvas:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill_rect(self, left, top, width, height, colour):
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.set(x, y, colour)

    def stamp(self, left, top, rows, legend):
        """Copies a small drawing given as strings; characters missing from legend are skipped."""
        for dy, row in enumerate(rows):
            for dx, mark in enumerate(row):
                if mark in legend:
                    self.set(left + dx, top + dy, legend[mark])

    def xpm(self, identifier):
        used = sorted({c for row in self.pixels for c in row}, key=list(PALETTE).index)
        lines = ["/* XPM */", f"static const char *const {identifier}[] = {{"]
        lines.append(f'"{self.width} {self.height} {len(used)} 1",')
        lines += [f'"{c} c {PALETTE[c]}",' for c in used]
        body = [f'"{"".join(row)}"' for row in self.pixels]
        lines += [line + "," for line in body[:-1]] + [body[-1]]
        lines.append("};")
        return "\n".join(lines) + "\n"


# ---- frames -------------------------------------------------------------------------------

def bevel_ring(canvas, inset, top_left, bottom_right):
    """One ring of a bevel, `inset` pixels in. The bottom-right colour owns the two far
    corners, so the diagonal break sits at the top-right and bottom-left corners."""
    w, h = canvas.width, canvas.height
    left, top, right, bottom = inset, inset, w - 1 - inset, h - 1 - inset
    for x in range(left, right + 1):
        canvas.set(x, top, top_left)
        canvas.set(x, bottom, bottom_right)
    for y in range(top, bottom + 1):
        canvas.set(left, y, top_left)
        canvas.set(right, y, bottom_right)
    canvas.set(right, top, bottom_right)
    canvas.set(left, bottom, bottom_right)


def raised_face(width, height, thickness):
    canvas = Canvas(width, height, "l")
    for inset in range(thickness):
        bevel_ring(canvas, inset, "W", "d")
    return canvas


def bordered_face(width, height, style):
    """A face inside a one-pixel black border, with a one-pixel raised or sunken line inside it."""
    canvas = Canvas(width, height, "l")
    bevel_ring(canvas, 0, "K", "K")
    if style == "sunken":
        bevel_ring(canvas, 1, "d", "W")
    else:
        bevel_ring(canvas, 1, "W", "d")
    return canvas


FACE_STYLES = {
    "normal": lambda w, h: raised_face(w, h, 2),
    "pressed": lambda w, h: bordered_face(w, h, "sunken"),
    "focused": lambda w, h: bordered_face(w, h, "raised"),
}


# ---- round shapes -------------------------------------------------------------------------

def disk(diameter):
    """The set of pixels of a filled circle `diameter` pixels across, origin at its top left."""
    centre = (diameter - 1) / 2
    limit = (diameter / 2) ** 2
    return {(x, y) for y in range(diameter) for x in range(diameter)
            if (x - centre) ** 2 + (y - centre) ** 2 <= limit}


def rim(shape, thickness=1):
    """The pixels of `shape` within `thickness` steps (four-neighbour) of its outside."""
    inner = set(shape)
    for _ in range(thickness):
        inner = {(x, y) for (x, y) in inner
                 if {(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)} <= inner}
    return set(shape) - inner


def lit_side(pixel, diameter):
    """True when a rim pixel faces the light (top-left half of the circle)."""
    x, y = pixel
    centre = (diameter - 1) / 2
    return (x - centre) + (y - centre) < 0


# ---- the clock dial of the button faces -----------------------------------------------------

DIAL_DIAMETER = 15


def draw_dial(canvas, left, top, filled):
    """A 15-pixel dial: red rim (darker on the shadow side), white face unless pressed,
    dark grey quarter ticks, black hands at three o'clock."""
    shape = disk(DIAL_DIAMETER)
    edge = rim(shape)
    for (x, y) in shape:
        if (x, y) in edge:
            colour = "R" if lit_side((x, y), DIAL_DIAMETER) else "r"
        else:
            colour = "W" if filled else "l"
        canvas.set(left + x, top + y, colour)
    centre = DIAL_DIAMETER // 2
    for (x, y) in [(centre, 2), (centre, DIAL_DIAMETER - 3), (2, centre), (DIAL_DIAMETER - 3, centre)]:
        canvas.set(left + x, top + y, "d")
    for y in range(centre - 4, centre + 1):   # minute hand up to twelve
        canvas.set(left + centre, top + y, "K")
    for x in range(centre, centre + 4):       # hour hand out to three
        canvas.set(left + x, top + centre, "K")


# ---- the digits of the button faces ----------------------------------------------------------

DIGITS = {
    1: ["..##.",
        ".###.",
        "####.",
        "..##.",
        "..##.",
        "..##.",
        "..##.",
        "..##.",
        ".####"],
    2: [".###.",
        "##.##",
        "...##",
        "...##",
        "..##.",
        ".##..",
        "##...",
        "##...",
        "#####"],
    3: [".###.",
        "##.##",
        "...##",
        "...##",
        ".###.",
        "...##",
        "...##",
        "##.##",
        ".###."],
    4: ["...##",
        "..###",
        ".#.##",
        "#..##",
        "#####",
        "...##",
        "...##",
        "...##",
        "...##"],
    5: ["#####",
        "##...",
        "##...",
        "####.",
        "...##",
        "...##",
        "...##",
        "##.##",
        ".###."],
    6: [".###.",
        "##...",
        "##...",
        "####.",
        "##.##",
        "##.##",
        "##.##",
        "##.##",
        ".###."],
}
DIGIT_WIDTH, DIGIT_HEIGHT = 5, 9


def draw_digit(canvas, left, top, digit, style):
    """The digit at (left, top) with a one-pixel outline on its four sides. Raised: grey, the
    outline white where it faces the light and black elsewhere (also in the narrow counters,
    which keeps them dark and the digit legible). Pressed: solid black, no outline."""
    glyph = {(x, y) for y, row in enumerate(DIGITS[digit]) for x, mark in enumerate(row) if mark == "#"}
    if style == "pressed":
        for (x, y) in glyph:
            canvas.set(left + x, top + y, "K")
        return
    around = {(x + dx, y + dy) for (x, y) in glyph
              for (dx, dy) in [(-1, 0), (1, 0), (0, -1), (0, 1)]} - glyph
    for (x, y) in around:
        before_glyph = bool({(x + 1, y), (x, y + 1), (x + 1, y + 1)} & glyph)
        after_glyph = bool({(x - 1, y), (x, y - 1), (x - 1, y - 1)} & glyph)
        colour = "W" if before_glyph and not after_glyph else "K"
        canvas.set(left + x, top + y, colour)
    for (x, y) in glyph:
        canvas.set(left + x, top + y, "d")


BUTTON_WIDTH, BUTTON_HEIGHT = 59, 21
DIAL_LEFT = 6
DIGIT_LEFT = BUTTON_WIDTH - 7 - DIGIT_WIDTH   # the outline ends as far from the edge as the dial starts


def dotted_rectangle(canvas, left, top, right, bottom, colour):
    """A focus rectangle with the corners (left, top) and (right, bottom), both inside it: its
    edge pixels on the even squares of a checkerboard, as the platform's dotted focus frame."""
    for x in range(left, right + 1):
        for y in range(top, bottom + 1):
            on_edge = x in (left, right) or y in (top, bottom)
            if on_edge and (x + y) % 2 == 0:
                canvas.set(x, y, colour)


def button_face(digit, style):
    canvas = FACE_STYLES[style](BUTTON_WIDTH, BUTTON_HEIGHT)
    digit_top = (BUTTON_HEIGHT - DIGIT_HEIGHT) // 2
    draw_dial(canvas, DIAL_LEFT, (BUTTON_HEIGHT - DIAL_DIAMETER) // 2, filled=style != "pressed")
    draw_digit(canvas, DIGIT_LEFT, digit_top, digit, style)
    if style == "focused":
        # Black dots two pixels around the digit's outline, plain at a glance on the grey face.
        dotted_rectangle(canvas, DIGIT_LEFT - 3, digit_top - 3, DIGIT_LEFT + DIGIT_WIDTH + 2,
                         digit_top + DIGIT_HEIGHT + 2, "K")
    return canvas


# ---- the arrow faces -------------------------------------------------------------------------

ARROW_SIZE = 20
UP_GLYPH = ["...##...",
            "..####..",
            ".######.",
            "########",
            "........",
            "########",
            "........",
            "########"]
GLYPH_LEFT = GLYPH_TOP = (ARROW_SIZE - 8) // 2


def arrow_face(direction, style):
    canvas = FACE_STYLES[style](ARROW_SIZE, ARROW_SIZE)
    glyph = UP_GLYPH if direction == "up" else UP_GLYPH[::-1]
    canvas.stamp(GLYPH_LEFT, GLYPH_TOP, glyph, {"#": "K"})
    if style == "focused":
        # A dotted focus rectangle two pixels around the glyph.
        dotted_rectangle(canvas, GLYPH_LEFT - 2, GLYPH_TOP - 2, GLYPH_LEFT + 8 + 1, GLYPH_TOP + 8 + 1, "d")
    return canvas


# ---- the bottom-line pictures ----------------------------------------------------------------

SMALL_WIDTH, SMALL_HEIGHT = 40, 20

# Sun: an eight-pixel disk and eight rays, drawn on a 16 x 16 grid.
SUN = ["................",
       ".......##.......",
       "..##...##...##..",
       "..###......###..",
       "...#..####..#...",
       ".....######.....",
       "....########....",
       ".##.########.##.",
       ".##.########.##.",
       "....########....",
       ".....######.....",
       "...#..####..#...",
       "..###......###..",
       "..##...##...##..",
       ".......##.......",
       "................"]


def sun_picture(lit):
    """Lit: a yellow sun, olive on its shadow edges. Unlit: the same sun etched into the
    face in dark grey, with the white lip that light from the top left leaves below it."""
    canvas = raised_face(SMALL_WIDTH, SMALL_HEIGHT, 1)
    shape = {(x, y) for y, row in enumerate(SUN) for x, mark in enumerate(row) if mark == "#"}
    left, top = (SMALL_WIDTH - 16) // 2, (SMALL_HEIGHT - 16) // 2
    if lit:
        for (x, y) in shape:
            shaded = (x + 1, y) not in shape or (x, y + 1) not in shape
            canvas.set(left + x, top + y, "o" if shaded else "Y")
    else:
        # The lip first, then the sun over it, so the white shows only outside the shape.
        for (x, y) in shape:
            canvas.set(left + x + 1, top + y + 1, "W")
        for (x, y) in shape:
            canvas.set(left + x, top + y, "d")
    return canvas


# A warning mark: a wedge and a dot, on a 4 x 10 grid.
MARK = ["####",
        "####",
        "####",
        ".##.",
        ".##.",
        ".##.",
        "....",
        "....",
        ".##.",
        ".##."]


def settings_differ_picture():
    """The local settings differ from the computer's zone: the sun half lit and half etched,
    as neither face is true, beside a red mark, dark red on its shadow side."""
    canvas = raised_face(SMALL_WIDTH, SMALL_HEIGHT, 1)
    shape = {(x, y) for y, row in enumerate(SUN) for x, mark in enumerate(row) if mark == "#"}
    left, top = 8, (SMALL_HEIGHT - 16) // 2
    lit = {(x, y) for (x, y) in shape if x < 8}
    etched = shape - lit
    for (x, y) in etched:
        canvas.set(left + x + 1, top + y + 1, "W")
    for (x, y) in etched:
        canvas.set(left + x, top + y, "d")
    for (x, y) in lit:
        shaded = (x + 1, y) not in lit or (x, y + 1) not in lit
        canvas.set(left + x, top + y, "o" if shaded else "Y")
    mark = {(x, y) for y, row in enumerate(MARK) for x, c in enumerate(row) if c == "#"}
    mark_left, mark_top = left + 16 + 3, (SMALL_HEIGHT - len(MARK)) // 2
    for (x, y) in mark:
        canvas.set(mark_left + x, mark_top + y, "r" if (x + 1, y) not in mark else "R")
    return canvas


def globe_picture():
    canvas = raised_face(SMALL_WIDTH, SMALL_HEIGHT, 1)
    diameter = 16
    shape = disk(diameter)
    edge = rim(shape)
    # Two land masses, as the globe turns the Atlantic towards us.
    land = ["................",
            ".....GGG........",
            "...GGGGGG...GG..",
            "..GGGGGGG..GGGG.",
            "...GGGGG...GGG..",
            "...GGGG....GGGG.",
            "....GG....GGGGGG",
            ".....G....GGGGGG",
            "......GG...GGGG.",
            "......GGG..GGG..",
            "......GGGG..GG..",
            ".......GGG..G...",
            ".......GG.......",
            ".......G........",
            "................",
            "................"]
    left, top = (SMALL_WIDTH - diameter) // 2, (SMALL_HEIGHT - diameter) // 2
    for (x, y) in shape:
        is_land = land[y][x] == "G"
        if (x, y) in edge and not lit_side((x, y), diameter):
            colour = "g" if is_land else "n"
        else:
            colour = "G" if is_land else "B"
        canvas.set(left + x, top + y, colour)
    return canvas


# ---- the icon --------------------------------------------------------------------------------

def icon(size):
    """A clock face on a transparent ground, drawn at 16, 32 and 48 pixels: a red rim lit from
    the top left inside a dark red edge that holds on light and dark grounds alike, a white
    dial, dark grey hour marks and black hands at three o'clock, as on the button faces."""
    canvas = Canvas(size, size, " ")
    rim_width = {16: 1, 32: 2, 48: 3}[size]
    shape = disk(size)
    outer = rim(shape, 1)
    band = rim(shape, rim_width + 1)
    for (x, y) in shape:
        if (x, y) in outer:
            colour = "r"
        elif (x, y) in band:
            colour = "R" if lit_side((x, y), size) else "r"
        else:
            colour = "W"
        canvas.set(x, y, colour)
    centre = (size - 1) / 2
    face_radius = size / 2 - rim_width - 1
    # Quarter marks are longer; the small icon has only those.
    quarter_length, hour_length = {16: (1, 0), 32: (2, 1), 48: (3, 2)}[size]
    for hour in range(12):
        length = quarter_length if hour % 3 == 0 else hour_length
        angle = math.radians(hour * 30)
        for step in range(length):
            distance = face_radius - 1.5 - step
            canvas.set(round(centre + distance * math.sin(angle)),
                       round(centre - distance * math.cos(angle)), "d")
    # Hands of size // 16 pixels, centred on the middle of the dial.
    thickness = max(1, size // 16)
    hub = round(centre - (thickness - 1) / 2)
    minute_reach = int(face_radius) - quarter_length - 2
    hour_reach = minute_reach * 2 // 3
    for t in range(thickness):
        for y in range(hub - minute_reach, hub + thickness):
            canvas.set(hub + t, y, "K")
        for x in range(hub, hub + thickness + hour_reach):
            canvas.set(x, hub + t, "K")
    return canvas


# ---- all pictures ----------------------------------------------------------------------------

def all_pictures():
    pictures = {
        "BMP_DSTOFF": sun_picture(lit=False),
        "BMP_DSTON": sun_picture(lit=True),
        "BMP_DSTCHECK": settings_differ_picture(),
        "BMP_TRIM": globe_picture(),
    }
    for digit in range(1, 7):
        pictures[str(1000 + digit)] = button_face(digit, "normal")
        pictures[str(2000 + digit)] = button_face(digit, "pressed")
        pictures[str(3000 + digit)] = button_face(digit, "focused")
    for offset, direction in [(1, "up"), (2, "down")]:
        pictures[str(1100 + offset)] = arrow_face(direction, "normal")
        pictures[str(2100 + offset)] = arrow_face(direction, "pressed")
        pictures[str(3100 + offset)] = arrow_face(direction, "focused")
    pictures["MX_ICON_1"] = icon(32)
    pictures["MX_ICON_1_16"] = icon(16)
    pictures["MX_ICON_1_48"] = icon(48)
    return pictures


def main():
    check = "--check" in sys.argv[1:]
    OUTPUT_FOLDER.mkdir(parents=True, exist_ok=True)
    differing = []
    for name, canvas in all_pictures().items():
        text = canvas.xpm("picture_" + name.lower())
        path = OUTPUT_FOLDER / f"{name}.xpm"
        if check:
            if not path.exists() or path.read_text() != text:
                differing.append(path.name)
        else:
            path.write_text(text)
    if differing:
        print("differ from the drawing:", " ".join(differing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
