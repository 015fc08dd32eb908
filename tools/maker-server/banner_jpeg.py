"""The bottom-banner picture the maker's server hands out, drawn and encoded here.

A small baseline JPEG encoder (colour, no subsampling) so the stand-in server needs nothing but
Python's standard library. Its Huffman tables are flat (every DC symbol 4 bits, every AC
symbol 8 bits): larger files than the usual tables, but valid for every decoder and simple to
get right.
"""

import math
import struct

WIDTH, HEIGHT = 320, 50

# Every AC symbol a baseline scan can use: end of block, sixteen zeros, then run/size pairs.
_AC_SYMBOLS = [0x00, 0xF0] + [(run << 4) | size for run in range(16) for size in range(1, 11)]
_AC_CODE = {sym: i for i, sym in enumerate(_AC_SYMBOLS)}
_ZIGZAG = sorted(((r, c) for r in range(8) for c in range(8)),
                 key=lambda p: (p[0] + p[1], p[0] if (p[0] + p[1]) % 2 else -p[0]))
_QUANT = [[8 if (r, c) == (0, 0) else 6 for c in range(8)] for r in range(8)]
_COS = [[math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)] for u in range(8)]
_SCALE = [1 / math.sqrt(2)] + [1.0] * 7


def banner_pixels():
    """Rows of (r, g, b): a dusk-blue gradient with a sun disc and three bars, like a house ad."""
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            t = x / (WIDTH - 1)
            r, g, b = 20 + 40 * t, 40 + 60 * t, 90 + 80 * t
            if (x - 40) ** 2 + (y - 25) ** 2 <= 17 ** 2:
                r, g, b = 255, 200, 90
            elif 80 <= x <= 250 and (14 <= y <= 21 or (29 <= y <= 34 and x <= 200)):
                r, g, b = 235, 240, 250
            elif 265 <= x <= 305 and 15 <= y <= 35:
                r, g, b = 95, 211, 255
            row.append((r, g, b))
        rows.append(row)
    return rows


def _fdct(block):
    tmp = [[sum(_COS[v][y] * block[y][x] for y in range(8)) for x in range(8)] for v in range(8)]
    return [[0.25 * _SCALE[v] * _SCALE[u] * sum(_COS[u][x] * tmp[v][x] for x in range(8)) for u in range(8)]
            for v in range(8)]


class _Bits:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.n = 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)  # byte stuffing
                self.acc = self.n = 0

    def flush(self):
        while self.n:
            self.put(1, 1)
        return bytes(self.out)


def _magnitude(v):
    size = abs(v).bit_length()
    return size, (v if v >= 0 else v + (1 << size) - 1)


def _encode_block(bits, block, previous_dc):
    coef = _fdct(block)
    zz = [round(coef[r][c] / _QUANT[r][c]) for r, c in _ZIGZAG]
    size, value = _magnitude(zz[0] - previous_dc)
    bits.put(size, 4)
    bits.put(value, size)
    run = 0
    for v in zz[1:]:
        if v == 0:
            run += 1
            continue
        while run > 15:
            bits.put(_AC_CODE[0xF0], 8)
            run -= 16
        size, value = _magnitude(v)
        bits.put(_AC_CODE[(run << 4) | size], 8)
        bits.put(value, size)
        run = 0
    if run:
        bits.put(_AC_CODE[0x00], 8)
    return zz[0]


def _segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def encode_jpeg(rows):
    height, width = len(rows), len(rows[0])
    planes = [[], [], []]
    for row in rows:
        ys, cbs, crs = [], [], []
        for r, g, b in row:
            ys.append(0.299 * r + 0.587 * g + 0.114 * b - 128)
            cbs.append(-0.168736 * r - 0.331264 * g + 0.5 * b)
            crs.append(0.5 * r - 0.418688 * g - 0.081312 * b)
        for plane, line in zip(planes, (ys, cbs, crs)):
            plane.append(line)
    bits = _Bits()
    dc = [0, 0, 0]
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            for c, plane in enumerate(planes):
                block = [[plane[min(by + y, height - 1)][min(bx + x, width - 1)] for x in range(8)] for y in range(8)]
                dc[c] = _encode_block(bits, block, dc[c])
    scan = bits.flush()

    out = bytearray(b"\xFF\xD8")
    out += _segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    out += _segment(0xDB, bytes([0]) + bytes(_QUANT[r][c] for r, c in _ZIGZAG))
    out += _segment(0xC0, struct.pack(">BHHB", 8, height, width, 3) + bytes([1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0]))
    dc_counts = [0, 0, 0, 12] + [0] * 12
    ac_counts = [0] * 7 + [len(_AC_SYMBOLS)] + [0] * 8
    out += _segment(0xC4, bytes([0x00] + dc_counts + list(range(12))))
    out += _segment(0xC4, bytes([0x10] + ac_counts + _AC_SYMBOLS))
    out += _segment(0xDA, bytes([3, 1, 0x00, 2, 0x00, 3, 0x00, 0, 63, 0]))
    out += scan + b"\xFF\xD9"
    return bytes(out)


def banner_jpeg():
    return encode_jpeg(banner_pixels())


if __name__ == "__main__":
    import sys
    sys.stdout.buffer.write(banner_jpeg())
