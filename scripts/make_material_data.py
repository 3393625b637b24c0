#!/usr/bin/env python3
"""Writes the installation's material pictures and their colour files into data/.

Run it on purpose when a material is to change; the files it writes are
committed. Every picture is a small 24-bit BMP drawn here from a fixed seed,
so a run writes the same bytes each time.

Folders (below data/Material/, by machine kind):
  Milling            Aluminium, Oak, Wax (Wax with its own plan and side textures)
  Turning            Brass, Steel
  Punch and Nibble   Steel, Aluminium

A material X is X.bmp with its colour file X.txt (CR LF): tool, plan and side
colours (0x00BBGGRR, as decimal or "$" and hex), side and plan brightness
offsets, the plan and side styles ("TRUE" selects the circle texture and the
cylinder ramp on a mill) and three padding lines. X_Plan.bmp and X_Side.bmp,
where present, take the place of the painted plan and side pictures.
"""
import math
import os
import random
import struct

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Material")
SIZE = 64


def write_bmp(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b); rows are stored bottom-up, padded to 4 bytes."""
    pad = (4 - width * 3 % 4) % 4
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = (max(0, min(255, int(round(c)))) for c in pixel(x, y))
            row += bytes((b, g, r))
        rows.append(bytes(row) + b"\0" * pad)
    body = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(body), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(header + info + body)


def colour(r, g, b):
    """A colour as the colour file holds it: red in the low byte."""
    return r | g << 8 | b << 16


def colour_file(path, tool, plan, side, side_offset, plan_offset, plan_style, side_style, hex_colours):
    def text(value):
        return "$%08X" % value if hex_colours else str(value)
    lines = [text(tool), text(plan), text(side), str(side_offset), str(plan_offset), plan_style, side_style,
             "0", "0", "0"]
    with open(path, "w", newline="") as out:
        out.write("".join(line + "\r\n" for line in lines))


def noise_field(seed):
    rng = random.Random(seed)
    return [[rng.uniform(-1.0, 1.0) for _ in range(SIZE)] for _ in range(SIZE)]


def brushed(base, streak, seed):
    """Fine streaks along the rows, as a milled or rolled sheet looks."""
    field = noise_field(seed)
    rows = [random.Random(seed + y).uniform(-1.0, 1.0) for y in range(SIZE)]

    def pixel(x, y):
        v = rows[y] * streak + field[y][x] * streak * 0.4
        return tuple(c + v for c in base)
    return pixel


def wood(seed):
    """Oak: rings round a centre off the picture, with a little wobble."""
    field = noise_field(seed)

    def pixel(x, y):
        d = math.hypot(x + 40, (y - 20) * 0.35) + 3 * math.sin(y / 5.0)
        ring = 0.5 + 0.5 * math.sin(d / 2.2)
        v = ring * 38 + field[y][x] * 6
        return (150 + v, 105 + v * 0.8, 60 + v * 0.5)
    return pixel


def speckled(base, seed, spots):
    """Wax: smooth, with a few darker specks."""
    rng = random.Random(seed)
    specks = {(rng.randrange(SIZE), rng.randrange(SIZE)) for _ in range(spots)}

    def pixel(x, y):
        dark = 35 if (x, y) in specks else 0
        return tuple(c - dark + 6 * math.sin((x + y) / 9.0) for c in base)
    return pixel


def bands(top, bottom, rows):
    """A side texture: horizontal layers from top to bottom."""
    def pixel(x, y):
        f = y / (SIZE - 1)
        layer = 10 if (y // rows) % 2 else 0
        return tuple(t + (b - t) * f - layer for t, b in zip(top, bottom))
    return pixel


def material(kind, name, pixel, **colours):
    folder = os.path.join(DATA, kind)
    write_bmp(os.path.join(folder, name + ".bmp"), SIZE, SIZE, pixel)
    colour_file(os.path.join(folder, name + ".txt"), **colours)


def main():
    grey_tool = colour(150, 150, 160)
    material("Milling", "Aluminium", brushed((196, 200, 206), 14, 11),
             tool=grey_tool, plan=colour(120, 126, 140), side=colour(100, 104, 118),
             side_offset=20, plan_offset=40, plan_style="FALSE", side_style="FALSE", hex_colours=True)
    material("Milling", "Oak", wood(23),
             tool=grey_tool, plan=colour(170, 120, 60), side=colour(150, 100, 50),
             side_offset=0, plan_offset=10, plan_style="TRUE", side_style="TRUE", hex_colours=False)
    material("Milling", "Wax", speckled((96, 160, 150), 31, 40),
             tool=grey_tool, plan=colour(60, 130, 120), side=colour(50, 110, 100),
             side_offset=10, plan_offset=30, plan_style="FALSE", side_style="FALSE", hex_colours=False)
    write_bmp(os.path.join(DATA, "Milling", "Wax_Plan.bmp"), SIZE, SIZE, speckled((80, 150, 140), 37, 60))
    write_bmp(os.path.join(DATA, "Milling", "Wax_Side.bmp"), SIZE, SIZE // 2, bands((90, 150, 140), (50, 100, 95), 4))

    material("Turning", "Brass", brushed((200, 170, 80), 12, 41),
             tool=grey_tool, plan=colour(180, 140, 40), side=colour(160, 120, 30),
             side_offset=0, plan_offset=20, plan_style="FALSE", side_style="FALSE", hex_colours=True)
    material("Turning", "Steel", brushed((160, 166, 176), 10, 43),
             tool=colour(200, 170, 60), plan=colour(110, 116, 130), side=colour(90, 96, 110),
             side_offset=10, plan_offset=30, plan_style="FALSE", side_style="FALSE", hex_colours=False)

    material("Punch and Nibble", "Steel", brushed((150, 156, 168), 8, 51),
             tool=grey_tool, plan=colour(110, 116, 130), side=colour(90, 96, 110),
             side_offset=10, plan_offset=30, plan_style="FALSE", side_style="FALSE", hex_colours=True)
    material("Punch and Nibble", "Aluminium", brushed((196, 200, 206), 12, 53),
             tool=grey_tool, plan=colour(120, 126, 140), side=colour(100, 104, 118),
             side_offset=20, plan_offset=40, plan_style="FALSE", side_style="FALSE", hex_colours=False)


if __name__ == "__main__":
    main()
