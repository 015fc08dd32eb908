#!/usr/bin/env python3
"""Writes the picture files the decoder's tests and fuzz corpus hold: a few plain pictures of each
format, and the hostile ones that once cost unbounded memory or time.

    tests/platform/make_hostile_pictures.py fuzz/corpus/picture_decoder
"""
import struct
import sys
import zlib
from pathlib import Path


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(w, h, rows=None, depth=8, colour=0):
    ihdr = struct.pack(">IIBBBBB", w, h, depth, colour, 0, 0, 0)
    raw = rows if rows is not None else b"".join(b"\0" + bytes((x * 7 + y * 3) & 0xFF for x in range(w)) for y in range(h))
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b"")


def png_text_past_end():
    # A text chunk that claims 1000 bytes and holds 10, and nothing after it.
    ihdr = struct.pack(">IIBBBBB", 16, 16, 8, 0, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + struct.pack(">I", 1000) + b"tEXt" + b"Comment\0ab"


def png_huge_square(side=16000):
    row = b"\0" * (side + 1)
    z = zlib.compressobj(9)
    data = b"".join(z.compress(row) for _ in range(side)) + z.flush()
    ihdr = struct.pack(">IIBBBBB", side, side, 8, 0, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"IDAT", data) + png_chunk(b"IEND", b"")


def gif_image(w, h, data=b"\x02\x02\x4c\x01\x00"):
    return b"\x2c" + struct.pack("<HHHH", 0, 0, w, h) + b"\0" + data


def gif(images, sw=1, sh=1):
    # A two-colour global table, then the images.
    return b"GIF89a" + struct.pack("<HH", sw, sh) + b"\x80\0\0" + b"\xff\xff\xff\0\0\0" + b"".join(images) + b";"


def gif_second_image_huge():
    # The first image is small and passes any check of the first image alone, but its code size
    # (13) is out of range, so a decoder that skips a broken image goes on to the second one,
    # which claims 65535 x 65535.
    return b"GIF89a" + struct.pack("<HH", 16, 16) + b"\0\0\0" + gif_image(16, 16, b"\x0d\x02\x4c\x01\x00") + \
        gif_image(65535, 65535, b"\x02\x02\x4c\x01\x00") + b";"


def bmp(w, h):
    row = (b"\x20\x40\xc0" * w).ljust((w * 3 + 3) // 4 * 4, b"\0")
    pixels = row * h
    header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


class Bits:
    def __init__(self):
        self.out, self.acc, self.n = bytearray(), 0, 0

    def put(self, value, count):
        for i in range(count - 1, -1, -1):
            self.acc = self.acc << 1 | (value >> i) & 1
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc, self.n = 0, 0

    def done(self):
        while self.n:
            self.put(1, 1)
        return bytes(self.out)


def segment(marker, body):
    return bytes([0xFF, marker]) + struct.pack(">H", len(body) + 2) + body


def jpeg(w, h, progressive, extra_scans=0, components=1):
    """A grey JPEG whose every block is flat: the DC table codes only a zero difference, the AC
    table only an end of band (baseline) or runs of them (progressive). With three components
    (none subsampled) a progressive file's DC scan takes them all together, and each of its
    later scans one of them."""
    blocks = ((w + 7) // 8) * ((h + 7) // 8)
    ids = bytes(range(1, components + 1))
    out = b"\xff\xd8" + segment(0xDB, b"\0" + b"\1" * 64)
    out += segment(0xC2 if progressive else 0xC0,
                   struct.pack(">BHHB", 8, h, w, components) + b"".join(bytes([c, 0x11, 0]) for c in ids))
    out += segment(0xC4, b"\x00" + bytes([1] + [0] * 15) + b"\x00")
    if not progressive:
        out += segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\x00")
        # Baseline: DC code '0' then EOB; both tables hold one code of one bit, '0'.
        bits = Bits()
        for _ in range(blocks * components):
            bits.put(0, 1)
            bits.put(0, 1)
        scan = bytes([components]) + b"".join(bytes([c, 0x00]) for c in ids) + b"\x00\x3f\x00"
        return out + segment(0xDA, scan) + bits.done() + b"\xff\xd9"
    # The AC table holds one code, '0', for EOB14: a run of 2^14 + 14 more bits of blocks.
    out += segment(0xC4, b"\x10" + bytes([1] + [0] * 15) + b"\xe0")
    bits = Bits()
    for _ in range(blocks * components):
        bits.put(0, 1)
    out += segment(0xDA, bytes([components]) + b"".join(bytes([c, 0x00]) for c in ids) + b"\x00\x00\x00") + bits.done()
    for scan in range(1 + extra_scans):
        bits, left = Bits(), blocks
        while left > 0:
            run = min(left, 32767)
            run = max(run, 16384)
            bits.put(0, 1)
            bits.put(run - 16384, 14)
            left -= run
        component = ids[scan % components]
        out += segment(0xDA, bytes([1, component, 0x00]) + b"\x01\x3f\x00") + bits.done()
    return out + b"\xff\xd9"


def gif_flat(w, h):
    """A w x h GIF of one colour, as small as LZW makes it: each code stands for one more pixel
    than the last, until the table is full and starts again."""
    bits, acc, n = bytearray(), 0, 0
    size, table, left = 3, 6, w * h  # code size 2: clear 4, end 5, first free code 6

    def put(code):
        nonlocal acc, n
        acc |= code << n
        n += size
        while n >= 8:
            bits.append(acc & 0xFF)
            acc >>= 8
            n -= 8

    put(4)
    run, previous = 1, None
    while left > 0:
        length = min(run, left)
        # The code for `length` pixels of colour 0: 0 itself, or the one made when it was last
        # followed by a pixel (the table holds runs 2, 3, ... in order from code 6).
        put(0 if length == 1 else 4 + length)
        left -= length
        if previous is not None and table < 4096:
            table += 1
            if table == (1 << size) and size < 12:
                size += 1
        previous = length
        run += 1
        if table == 4096:
            put(4)
            size, table, run, previous = 3, 6, 1, None
    put(5)
    if n:
        bits.append(acc & 0xFF)
    data = b"".join(bytes([len(bits[i:i + 255])]) + bytes(bits[i:i + 255]) for i in range(0, len(bits), 255))
    return gif([gif_image(w, h, b"\x02" + data + b"\x00")], w, h)


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    files = {
        "plain.png": png(32, 8),
        "plain.gif": gif([gif_image(1, 1)]),
        "plain.bmp": bmp(5, 3),
        "baseline.jpg": jpeg(40, 24, False),
        "progressive.jpg": jpeg(40, 24, True),
        "hostile_gif_second_image_huge.gif": gif_second_image_huge(),
        "hostile_png_text_past_end.png": png_text_past_end(),
        "hostile_jpeg_many_scans.jpg": jpeg(2048, 2048, True, extra_scans=26694 - 1),
        "hostile_png_16000_square.png": png_huge_square(),
        # Photos past any use: 52 megapixels in 21 KiB and in a progressive JPEG of 100 scans.
        "hostile_gif_7200_square.gif": gif_flat(7200, 7200),
        "hostile_jpeg_7200_square_100_scans.jpg": jpeg(7200, 7200, True, extra_scans=99 - 1, components=3),
    }
    for name, data in files.items():
        (folder / name).write_bytes(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
