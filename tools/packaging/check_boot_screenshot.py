#!/usr/bin/python3
"""Checks that a PNG is the app's boot screen as the window draws it with its art: the light
background, the loading animation's blue dots, and no placeholder box (the dark box a sprite
without its SVG is drawn as), so a program that lost its art or drew nothing fails.

    check_boot_screenshot.py FILE.png

Reads the PNG with Pillow (Debian's python3-pil)."""
import sys

from PIL import Image

BACKGROUND = (232, 238, 246)


def read_png(path):
    """The picture's size and its pixels as (r, g, b), row by row."""
    with Image.open(path) as image:
        if image.format != "PNG":
            raise ValueError("not a PNG")
        rgb = image.convert("RGB")
        return rgb.width, rgb.height, list(rgb.getdata())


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
