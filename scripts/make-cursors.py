#!/usr/bin/env python3
"""Draws the drawing panel's 32x32 cursor images (black with a white rim on a
transparent ground) into resources/cursors. Run it after changing a shape."""
import math
import os
import struct
import zlib

SIZE = 32


class Canvas:
    def __init__(self):
        self.ink = [[False] * SIZE for _ in range(SIZE)]

    def dot(self, x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.ink[y][x] = True

    def line(self, x0, y0, x1, y1, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1) * 4
        for i in range(steps + 1):
            t = i / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            for dx in range(width):
                for dy in range(width):
                    self.dot(round(x) + dx - width // 2, round(y) + dy - width // 2)

    def circle(self, cx, cy, r):
        for i in range(360):
            a = math.radians(i)
            self.dot(round(cx + r * math.cos(a)), round(cy + r * math.sin(a)))

    def arrow(self, x0, y0, x1, y1, head=3):
        self.line(x0, y0, x1, y1)
        a = math.atan2(y1 - y0, x1 - x0)
        for s in (-1, 1):
            self.line(x1, y1, round(x1 - head * math.cos(a + s * 0.7)),
                      round(y1 - head * math.sin(a + s * 0.7)))

    def four_way(self, cx, cy, r, head=3):
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            self.arrow(cx, cy, cx + dx * r, cy + dy * r, head)

    def png(self, path):
        rows = b""
        for y in range(SIZE):
            row = b"\x00"
            for x in range(SIZE):
                if self.ink[y][x]:
                    row += b"\x00\x00\x00\xff"
                elif any(self.ink[y + dy][x + dx]
                         for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                         if 0 <= x + dx < SIZE and 0 <= y + dy < SIZE):
                    row += b"\xff\xff\xff\xff"
                else:
                    row += b"\x00\x00\x00\x00"
            rows += row

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def pen():
    # From the top right down to the tip at (2, 28).
    c = Canvas()
    c.line(27, 2, 30, 5)
    c.line(27, 2, 7, 22)
    c.line(30, 5, 10, 25)
    c.line(7, 22, 10, 25)
    c.line(7, 22, 2, 28)
    c.line(10, 25, 2, 28)
    c.line(24, 5, 27, 8)
    return c


def zoom():
    # A magnifier whose lens, centred on the hot spot (11, 11), holds a
    # four-way arrow.
    c = Canvas()
    c.circle(11, 11, 9)
    c.circle(11, 11, 10)
    c.four_way(11, 11, 6, 2)
    c.line(18, 18, 28, 28, 3)
    return c


def pan():
    # A four-way arrow; its top-left arrow head is the hot spot (0, 0).
    c = Canvas()
    c.four_way(14, 14, 13, 4)
    c.arrow(14, 14, 1, 1, 4)
    c.line(0, 0, 4, 0)
    c.line(0, 0, 0, 4)
    return c


def move():
    # An arrow with its tip at (6, 2) and a small four-way arrow below right.
    c = Canvas()
    c.line(6, 2, 6, 18)
    c.line(6, 2, 17, 13)
    c.line(6, 18, 10, 14)
    c.line(10, 14, 17, 13)
    c.line(9, 15, 12, 21)
    c.four_way(22, 23, 6, 2)
    return c


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "cursors")
    for name, draw in (("Pen", pen), ("zoom2", zoom), ("Pan", pan), ("Move", move)):
        draw().png(os.path.join(out, name + ".png"))
