#!/usr/bin/env python3
"""Writes a Fanuc 0M surfacing raster of G01 X.. Y.. Z.. blocks, as a CAM
program of a teacher's would be, for trying long programs in the window:
    bench/make_raster.py BLOCKS FILE
Rows of 200 points go there and back over a 200 x 200 billet, the depth a
gentle wave; every value is written with its decimal point."""
import math
import sys


def raster(blocks):
    yield "O0149"
    yield "G21 G90 G17"
    yield "T1 M06"
    yield "S2000 M03"
    yield "G00 X0.500 Y1.000 Z5.000"
    yield "G01 Z-2.000 F1500."
    per_row = 200
    rows = max(1, (blocks + per_row - 1) // per_row)
    step_y = 198.0 / rows
    written = 0
    for row in range(rows):
        y = 1 + row * step_y
        for k in range(per_row):
            if written == blocks:
                break
            x = 0.5 + (k if row % 2 == 0 else per_row - 1 - k) * 0.995
            z = -2 - 1.5 * math.sin(x / 20) * math.cos(y / 25)
            yield "G01 X%.3f Y%.3f Z%.3f" % (x, y, z)
            written += 1
    yield "G00 Z5.000"
    yield "M05"
    yield "M30"


def main():
    blocks, path = int(sys.argv[1]), sys.argv[2]
    with open(path, "w", newline="\r\n") as out:
        for line in raster(blocks):
            out.write(line + "\n")


if __name__ == "__main__":
    main()
