"""Makes the program's Japanese font.

It is the face the desktop falls back to for Japanese, cut down with fontTools' subsetter to the
characters outside ASCII of a text (the default face draws ASCII, as it would without this
font), or to all of them with --all (for Windows, whose interface font differs from machine to
machine: under Wine it is a serif), with every layout feature and the hinting kept so that the text looks as it does in the
full face. It gets a family name of its own so that it never stands in for the system's face.
Fails, naming them, when the face lacks a character of the text; nothing is written then.

    make_font.py --source FILE --face FAMILY --text FILE --family NAME --output FILE [--all]
"""
import argparse
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

ASCII_END = 0x80


def face_number(source, family):
    if not source.lower().endswith((".ttc", ".otc")):
        return 0
    for number, font in enumerate(TTCollection(source, lazy=True).fonts):
        name = font["name"]
        if name.getDebugName(1) == family and name.getDebugName(2) == "Regular":
            return number
    sys.exit(f"make_font: {source} has no regular face of {family}")


def rename(font, family):
    postscript = family.replace(" ", "") + "-Regular"
    names = {1: family, 3: postscript, 4: family, 6: postscript, 16: family}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FullName = family
        top.FamilyName = family


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("--source", "--face", "--text", "--family", "--output"):
        parser.add_argument(option, required=True)
    parser.add_argument("--all", action="store_true")
    args = parser.parse_args()

    first = 0 if args.all else ASCII_END
    with open(args.text, encoding="utf-8") as text:
        characters = sorted({c for c in text.read() if ord(c) >= first})

    options = subset.Options()
    options.font_number = face_number(args.source, args.face)
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    font = subset.load_font(args.source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)

    kept = font.getBestCmap()
    missing = [c for c in characters if ord(c) not in kept]
    if missing:
        listed = ", ".join(f"{c} (U+{ord(c):04X})" for c in missing)
        sys.exit(f"make_font: {args.face} lacks characters the program shows: {listed}")

    rename(font, args.family)
    subset.save_font(font, args.output, options)


if __name__ == "__main__":
    main()
