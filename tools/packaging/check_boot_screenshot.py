#!/usr/bin/env python3
"""Checks that a PNG is the app's boot screen as the window draws it with its art: the light
background, the loading animation's blue dots, and no placeholder box (the dark box a sprite
without its SVG is drawn as), so a program that lost its art or drew nothing fails.

    check_boot_screenshot.py FILE.png

Reads the PNG itself (8-bit RGB or RGBA, not interlaced), needing nothing beyond Python."""
import struct
import sys
import zlib

BACKGROUND = (232, 238, 246)


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("only 8-bit RGB/RGBA PNGs without interlacing are read")
    bpp = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(idat), width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    pixels = [tuple(row[x * bpp:x * bpp + 3]) for row in rows for x in range(width)]
    return width, height, pixels


def main():
    width, height, pixels = read_png(sys.argv[1])
    total = len(pixels)
    background = sum(1 for p in pixels if p == BACKGROUND)
    loader_blue = sum(1 for r, g, b in pixels if b > 180 and b - r > 90)   # #2f9fd8 and its fades
    placeholder = sum(1 for r, g, b in pixels if max(r, g, b) < 90 and b - r < 40)  # #1b2230
    colours = len(set(pixels))
    print(f"{width}x{height}: background {100 * background / total:.1f} %, loader {loader_blue} px, "
          f"placeholder {placeholder} px, {colours} colours")
    problems = []
    if (width, height) != (640, 1137):
        problems.append("not the app's 640 x 1137 canvas")
    if background < 0.6 * total:
        problems.append("the boot screen's background (232,238,246) is not most of the picture")
    if loader_blue < 200:
        problems.append("the loading animation's blue dots are missing")
    if placeholder > 100:
        problems.append("a placeholder box is drawn: the art was not found")
    if colours < 20:
        problems.append("too few colours for a drawn screen")
    for p in problems:
        print("not the boot screen: " + p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
