"""Writes a Windows icon file that holds the given PNG pictures as they are, one entry a size.

    make_ico.py OUTPUT PICTURE.png...

Windows since Vista reads PNG pictures in an icon file; each must be square, at most 256 pixels.
"""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
MAX_SIZE = 256


def png_size(data, name):
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"make_ico: {name} is not a PNG picture")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or width > MAX_SIZE:
        sys.exit(f"make_ico: {name} is {width}x{height}, not square of at most {MAX_SIZE}")
    return width


def main():
    output, names = sys.argv[1], sys.argv[2:]
    pictures = []
    for name in names:
        with open(name, "rb") as picture:
            data = picture.read()
        pictures.append((png_size(data, name), data))
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, images = b"", b""
    for size, data in pictures:
        side = size % MAX_SIZE  # 256 is written as 0
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        images += data
        offset += len(data)
    with open(output, "wb") as icon:
        icon.write(header + entries + images)


if __name__ == "__main__":
    main()
