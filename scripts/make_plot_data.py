#!/usr/bin/env python3
"""Writes the installation's lettering font and sample clip art into data/.

Run it on purpose when a glyph or a picture is to change; the files it writes
are committed. Both are HPGL plot files (".plt", CR LF lines) of the kind the
design window's Font and Clip tools read: "PU x,y;" moves the pen up, then
"PD x,y,x,y,...;" draws, absolute coordinates in plot units.

  FontShp/Stick/<C>.plt         capitals, digits and the punctuation that can
                                name a file
  FontShp/Stick/LowerC/<c>.plt  the small letters a to z
  Clipart/<Name>.plt            a few pictures to engrave

Each glyph is fitted into its own cell of the lettering box, by the extents
of what its pen draws. So that small letters stay small and descenders hang
below the line, every glyph also touches the corners of one common frame
(0,-2) and (4,6) with the pen down but without moving: such a dot counts in
the extents and draws nothing.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
UNIT = 100  # plot units per grid step

OVAL = [(1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 1), (3, 0), (1, 0)]
PEE = [(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)]
BOWL = [(4, 3), (3, 4), (1, 4), (0, 3), (0, 1), (1, 0), (3, 0), (4, 1)]

CAPITALS = {
    "A": [[(0, 0), (2, 6), (4, 0)], [(1, 3), (3, 3)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(3, 3), (4, 2), (4, 1), (3, 0), (0, 0)]],
    "C": [[(4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0), (3, 0), (4, 1)]],
    "D": [[(0, 0), (0, 6), (2, 6), (4, 4), (4, 2), (2, 0), (0, 0)]],
    "E": [[(4, 6), (0, 6), (0, 0), (4, 0)], [(0, 3), (3, 3)]],
    "F": [[(4, 6), (0, 6), (0, 0)], [(0, 3), (3, 3)]],
    "G": [[(4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0), (3, 0), (4, 1), (4, 3), (2, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(1, 6), (3, 6)], [(2, 6), (2, 0)], [(1, 0), (3, 0)]],
    "J": [[(4, 6), (4, 1), (3, 0), (1, 0), (0, 1)]],
    "K": [[(0, 0), (0, 6)], [(4, 6), (0, 2)], [(1, 3), (4, 0)]],
    "L": [[(0, 6), (0, 0), (4, 0)]],
    "M": [[(0, 0), (0, 6), (2, 3), (4, 6), (4, 0)]],
    "N": [[(0, 0), (0, 6), (4, 0), (4, 6)]],
    "O": [OVAL],
    "P": [PEE],
    "Q": [OVAL, [(2, 2), (4, 0)]],
    "R": [PEE, [(2, 3), (4, 0)]],
    "S": [[(4, 5), (3, 6), (1, 6), (0, 5), (0, 4), (1, 3), (3, 3), (4, 2), (4, 1), (3, 0), (1, 0), (0, 1)]],
    "T": [[(0, 6), (4, 6)], [(2, 6), (2, 0)]],
    "U": [[(0, 6), (0, 1), (1, 0), (3, 0), (4, 1), (4, 6)]],
    "V": [[(0, 6), (2, 0), (4, 6)]],
    "W": [[(0, 6), (1, 0), (2, 4), (3, 0), (4, 6)]],
    "X": [[(0, 0), (4, 6)], [(0, 6), (4, 0)]],
    "Y": [[(0, 6), (2, 3), (4, 6)], [(2, 3), (2, 0)]],
    "Z": [[(0, 6), (4, 6), (0, 0), (4, 0)]],
    "0": [OVAL, [(0, 1), (4, 5)]],
    "1": [[(1, 5), (2, 6), (2, 0)], [(1, 0), (3, 0)]],
    "2": [[(0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (0, 0), (4, 0)]],
    "3": [[(0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3), (2, 3)], [(3, 3), (4, 2), (4, 1), (3, 0), (1, 0), (0, 1)]],
    "4": [[(3, 0), (3, 6), (0, 2), (4, 2)]],
    "5": [[(4, 6), (0, 6), (0, 3), (3, 3), (4, 2), (4, 1), (3, 0), (1, 0), (0, 1)]],
    "6": [[(4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]],
    "7": [[(0, 6), (4, 6), (1, 0)]],
    "8": [[(1, 3), (0, 4), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3), (1, 3), (0, 2), (0, 1), (1, 0), (3, 0),
           (4, 1), (4, 2), (3, 3)]],
    "9": [[(4, 3), (1, 3), (0, 4), (0, 5), (1, 6), (3, 6), (4, 5), (4, 1), (3, 0), (1, 0), (0, 1)]],
    "-": [[(1, 3), (3, 3)]],
    "+": [[(1, 3), (3, 3)], [(2, 2), (2, 4)]],
    "=": [[(1, 2), (3, 2)], [(1, 4), (3, 4)]],
    "(": [[(3, 6), (2, 5), (2, 1), (3, 0)]],
    ")": [[(1, 6), (2, 5), (2, 1), (1, 0)]],
    "!": [[(2, 6), (2, 2)], [(2, 0), (2, 0.4)]],
    "&": [[(4, 0), (1, 4), (1, 5), (2, 6), (3, 5), (3, 4), (0, 2), (0, 1), (1, 0), (2, 0), (4, 2)]],
    ",": [[(2, 1), (2, 0), (1, -1)]],
    "'": [[(2, 6), (2, 4)]],
    "#": [[(1, 0), (1, 6)], [(3, 0), (3, 6)], [(0, 2), (4, 2)], [(0, 4), (4, 4)]],
    "_": [[(0, -1), (4, -1)]],
    "%": [[(0, 0), (4, 6)], [(0, 6), (1, 6), (1, 5), (0, 5), (0, 6)], [(3, 1), (4, 1), (4, 0), (3, 0), (3, 1)]],
}

SMALL = {
    "a": [[(4, 4), (4, 0)], BOWL],
    "b": [[(0, 6), (0, 0)], [(0, 1), (1, 0), (3, 0), (4, 1), (4, 3), (3, 4), (1, 4), (0, 3)]],
    "c": [BOWL],
    "d": [[(4, 6), (4, 0)], BOWL],
    "e": [[(0, 2), (4, 2), (4, 3), (3, 4), (1, 4), (0, 3), (0, 1), (1, 0), (3, 0), (4, 1)]],
    "f": [[(3, 6), (2, 6), (1, 5), (1, 0)], [(0, 4), (3, 4)]],
    "g": [[(4, 4), (4, -1), (3, -2), (1, -2), (0, -1)], BOWL],
    "h": [[(0, 6), (0, 0)], [(0, 3), (1, 4), (3, 4), (4, 3), (4, 0)]],
    "i": [[(2, 4), (2, 0)], [(2, 5.4), (2, 6)]],
    "j": [[(3, 4), (3, -1), (2, -2), (1, -2), (0, -1)], [(3, 5.4), (3, 6)]],
    "k": [[(0, 6), (0, 0)], [(4, 4), (0, 1)], [(1, 2), (4, 0)]],
    "l": [[(2, 6), (2, 1), (3, 0)]],
    "m": [[(0, 4), (0, 0)], [(0, 3), (1, 4), (2, 3), (2, 0)], [(2, 3), (3, 4), (4, 3), (4, 0)]],
    "n": [[(0, 4), (0, 0)], [(0, 3), (1, 4), (3, 4), (4, 3), (4, 0)]],
    "o": [[(1, 0), (0, 1), (0, 3), (1, 4), (3, 4), (4, 3), (4, 1), (3, 0), (1, 0)]],
    "p": [[(0, 4), (0, -2)], [(0, 3), (1, 4), (3, 4), (4, 3), (4, 1), (3, 0), (1, 0), (0, 1)]],
    "q": [[(4, 4), (4, -2)], BOWL],
    "r": [[(0, 4), (0, 0)], [(0, 2), (2, 4), (4, 4)]],
    "s": [[(4, 3), (3, 4), (1, 4), (0, 3), (1, 2), (3, 2), (4, 1), (3, 0), (1, 0), (0, 1)]],
    "t": [[(1, 6), (1, 1), (2, 0), (3, 0)], [(0, 4), (3, 4)]],
    "u": [[(0, 4), (0, 1), (1, 0), (3, 0), (4, 1)], [(4, 4), (4, 0)]],
    "v": [[(0, 4), (2, 0), (4, 4)]],
    "w": [[(0, 4), (1, 0), (2, 3), (3, 0), (4, 4)]],
    "x": [[(0, 0), (4, 4)], [(0, 4), (4, 0)]],
    "y": [[(0, 4), (2, 0)], [(4, 4), (1, -2)]],
    "z": [[(0, 4), (4, 4), (0, 0), (4, 0)]],
}


def pair(p, scale=UNIT):
    return "%d,%d" % (round(p[0] * scale), round(p[1] * scale))


def plot_lines(strokes, frame=None, scale=UNIT):
    lines = ["IN;SP1;"]
    for corner in frame or []:
        lines.append("PU%s;PD%s;" % (pair(corner, scale), pair(corner, scale)))
    for stroke in strokes:
        lines.append("PU%s;PD%s;" % (pair(stroke[0], scale), ",".join(pair(p, scale) for p in stroke[1:])))
    lines.append("PU;SP0;")
    return lines


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def star(points, outer, inner):
    out = []
    for k in range(2 * points + 1):
        r = outer if k % 2 == 0 else inner
        a = math.pi / 2 + k * math.pi / points
        out.append((r * math.cos(a), r * math.sin(a)))
    return [out]


def circle(cx, cy, r, steps=48):
    return [(cx + r * math.cos(2 * math.pi * k / steps), cy + r * math.sin(2 * math.pi * k / steps))
            for k in range(steps + 1)]


CLIPART = {
    "Star": star(5, 50, 20),
    "House": [[(0, 0), (0, 40), (30, 65), (60, 40), (60, 0), (0, 0)], [(0, 40), (60, 40)],
              [(24, 0), (24, 22), (36, 22), (36, 0)], [(6, 26), (18, 26), (18, 34), (6, 34), (6, 26)],
              [(42, 26), (54, 26), (54, 34), (42, 34), (42, 26)]],
    "Fish": [[(0, 20)] + [(40 + 35 * math.cos(a / 20.0 * math.pi), 20 + 18 * math.sin(a / 20.0 * math.pi))
                          for a in range(-16, 17)] + [(0, 20)],
             [(0, 20), (-12, 32), (-12, 8), (0, 20)], circle(62, 26, 3, 16)],
}


def gear(teeth=12, outer=40, inner=32):
    pts = []
    for t in range(teeth):
        base = 2 * math.pi * t / teeth
        step = 2 * math.pi / teeth
        for frac, r in ((0.0, inner), (0.15, outer), (0.5, outer), (0.65, inner)):
            a = base + frac * step
            pts.append((r * math.cos(a), r * math.sin(a)))
    pts.append(pts[0])
    return [pts, circle(0, 0, 10, 24)]


CLIPART["Gear"] = gear()

FRAME = [(0, -2), (4, 6)]
for name, strokes in CAPITALS.items():
    write(os.path.join(DATA, "FontShp", "Stick", name + ".plt"), plot_lines(strokes, FRAME))
for name, strokes in SMALL.items():
    write(os.path.join(DATA, "FontShp", "Stick", "LowerC", name + ".plt"), plot_lines(strokes, FRAME))
for name, strokes in CLIPART.items():
    write(os.path.join(DATA, "Clipart", name + ".plt"), plot_lines(strokes, scale=10))
