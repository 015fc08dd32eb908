#!/usr/bin/env python3
"""Draws the bottom-banner picture the stand-in server hands out, VML_320_AD1.jpg next to this file.

Run it again only to change the picture (Debian's python3-pil, which tools/install-deps
installs); the server itself serves the written file and needs nothing beyond Python's
standard library. The picture is 320 x 50, as the maker's is; the app shows it stretched to
640 x 100, so it is drawn twice as large and scaled down for smooth edges.
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

WIDTH, HEIGHT = 320, 50
SCALE = 2  # drawn at twice the size, then scaled down
FONT_DIR = "/usr/share/fonts/truetype/dejavu"  # fonts-dejavu-core, as the app uses
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "VML_320_AD1.jpg")

TITLE = "Featured Quillo apps"
LINE = "Handy tools picked for your phone"
BUTTON = "Open"


def font(bold, size):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size * SCALE)


def draw():
    w, h, s = WIDTH * SCALE, HEIGHT * SCALE, SCALE
    picture = Image.new("RGB", (w, h))
    pen = ImageDraw.Draw(picture)
    # a dusk-blue panel, lighter to the right, with a thin accent line at its foot
    for x in range(w):
        t = x / (w - 1)
        pen.line([(x, 0), (x, h)], fill=(int(16 + 30 * t), int(30 + 46 * t), int(62 + 70 * t)))
    pen.rectangle([0, h - 2 * s, w, h], fill=(95, 211, 255))
    # the icon: a star on an amber disc
    cx, cy, r = 26 * s, 24 * s, 17 * s
    pen.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(242, 193, 78))
    star = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = (10 if i % 2 == 0 else 4.2) * s
        star.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
    pen.polygon(star, fill=(26, 34, 52))
    # the words
    pen.text((52 * s, 8 * s), TITLE, font=font(True, 14), fill=(255, 255, 255))
    pen.text((52 * s, 28 * s), LINE, font=font(False, 9), fill=(200, 214, 232))
    # the button
    bx0, by0, bx1, by1 = 262 * s, 13 * s, 312 * s, 35 * s
    pen.rounded_rectangle([bx0, by0, bx1, by1], radius=11 * s, fill=(95, 211, 255))
    label = font(True, 10)
    lw = pen.textlength(BUTTON, font=label)
    pen.text(((bx0 + bx1 - lw) / 2, by0 + 4.5 * s), BUTTON, font=label, fill=(14, 26, 42))
    return picture.resize((WIDTH, HEIGHT), Image.LANCZOS)


def main():
    draw().save(OUT, "JPEG", quality=90)
    print("wrote %s" % OUT, file=sys.stderr)


if __name__ == "__main__":
    main()
