"""Writes a pseudo-catalogue from the template: every text of the program, each translated as
itself between the marks U+27E6 and U+27E7 ("⟦&Exit⟧"), so that a test can tell a text that went
through the catalogue from one that did not. Placeholders, mnemonics and a closing newline stay
where they are, as a real translation keeps them.

Usage: pseudo_catalogue.py TEMPLATE.pot OUTPUT.po
"""

import re
import sys

OPEN, CLOSE = "\u27e6", "\u27e7"
STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def entries(template):
    """The template's entries as (the lines before msgstr, the msgid's escaped text)."""
    for block in template.strip("\n").split("\n\n"):
        lines = block.split("\n")
        start = next(i for i, line in enumerate(lines) if line.startswith("msgid "))
        end = next(i for i, line in enumerate(lines) if line.startswith("msgstr "))
        text = "".join(STRING.search(line).group(1) for line in lines[start:end])
        yield lines[:end], text


def pseudo(escaped):
    """The mark around an escaped text, inside a closing newline."""
    if escaped.endswith("\\n"):
        return OPEN + escaped[:-2] + CLOSE + "\\n"
    return OPEN + escaped + CLOSE


def main(template_path, output_path):
    with open(template_path, encoding="utf-8") as template:
        blocks = list(entries(template.read()))
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', '"Language: pseudo\\n"']
    for before, text in blocks:
        if text == "":
            continue  # the template's header; this file has its own
        out.append("")
        out.extend(line for line in before if not line.startswith("#,"))
        out.append('msgstr "%s"' % pseudo(text))
    with open(output_path, "w", encoding="utf-8") as output:
        output.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
