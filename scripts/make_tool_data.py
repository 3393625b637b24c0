#!/usr/bin/env python3
"""Writes the installation's tool pictures and tool designs into data/.

Run it on purpose when a drawing or a design is to change; the files it
writes are committed. Pictures are small 24-bit BMPs drawn with ImageMagick's
`convert`; designs are ".dsg" text files (CR LF) in the design window's layout:
a header of sizes, then LINE, CWARC and CCWARC records.

Folders (below data/):
  Milling Tools          N1.bmp, N2.bmp, N3.bmp (three turns of the cutter) and N.dsg
  Milling Chucks         N.bmp
  Turning Tools          N.bmp and N.dsg
  Turning Tools/Tool Parts  the part pictures the turning tool generators
                         compose new tools from: "Groove Shank.bmp" (an
                         external tool's shank, upright), "Groove Shank1.bmp"
                         (an internal tool's bar, lying), "Groove Tip.bmp"
                         (the carbide tip) and "Screw.bmp" (the clamping
                         screw, seen from above)
  Turning Chucks         CHUCK1.bmp (at rest) and CHUCK2.bmp (turning)
  Punch and Nibble       N1.bmp, N2.bmp, N3.bmp and N.dsg
  Punch and Nibble Heads N.bmp
"""
import math
import os
import subprocess
import sys
import tempfile

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

STEEL = "#b8bcc4"
STEEL_DARK = "#6c7480"
EDGE = "#30343a"
CARBIDE = "#d4a62a"
BLUE = "#3c6cb4"


def picture(folder, name, width, height, draws):
    """One BMP of the given size on white, drawn with convert's -draw list."""
    os.makedirs(os.path.join(DATA, folder), exist_ok=True)
    args = ["convert", "-size", f"{width}x{height}", "xc:white", "+antialias"]
    for fill, stroke, primitive in draws:
        args += ["-fill", fill, "-stroke", stroke, "-strokewidth", "1", "-draw", primitive]
    # Names may hold "[", which convert would read as a frame number: write
    # under a plain name, then move into place.
    with tempfile.TemporaryDirectory() as scratch:
        plain = os.path.join(scratch, "picture.bmp")
        subprocess.run(args + ["-type", "TrueColor", "BMP3:" + plain], check=True)
        os.replace(plain, os.path.join(DATA, folder, name))


def number(value):
    """A value as the design window writes it: right-aligned in 8 characters
    with three decimals."""
    return f"{value + 0.0:8.3f}"


def design(folder, name, kind, length, width, records, shift_x=0.0, shift_y=0.0):
    """A design file: the header, then one record per outline element.

    A record is ("LINE", x0, y0, x1, y1) or ("CWARC"/"CCWARC", x0, y0, x1, y1,
    radius, cx, cy). A cutter or punch has no shifts: the design window writes
    them as the plain text "0"."""
    cutter = kind == "CUTTER DESIGN"
    lines = ["DESIGN SIZE MM " + kind, "LENGTH", number(length), "WIDTH", number(width), "DEPTH", "20",
             "SHIFT ON X", "0" if cutter else number(shift_x), "SHIFT ON Y", "0" if cutter else number(shift_y)]
    labels = ["X START ", "Y START", "X FINISH ", "Y FINISH "]
    arc_labels = ["RADIUS ", "CENTRE X ", "CENTRE Y "]
    for record in records:
        keyword, values = record[0], record[1:]
        lines.append(keyword)
        for label, value in zip(labels, values[:4]):
            lines += [label, number(value)]
        if keyword != "LINE":
            for label, value in zip(arc_labels, values[4:]):
                lines += [label, number(value)]
    os.makedirs(os.path.join(DATA, folder), exist_ok=True)
    with open(os.path.join(DATA, folder, name + ".dsg"), "w", newline="") as out:
        out.write("".join(line + "\r\n" for line in lines))


# --- milling cutters: a shank above the fluted body, seen from the side; the
# three frames turn the flutes a little further each time.

def flutes(left, right, top, bottom, count, phase, slope=10):
    """Helix lines across the body, shifted by the frame's phase."""
    draws = []
    pitch = (right - left) * 2 // count
    start = left - (right - left) + phase
    for k in range(count * 3):
        x = start + k * pitch
        draws.append(("none", EDGE, f"line {x},{bottom} {x + slope},{top}"))
    return draws


def cutter_frames(name, shape, flute_count):
    width, height = 40, 120
    shank = ("%s" % STEEL, EDGE, "rectangle 11,0 29,54")
    for frame in (1, 2, 3):
        phase = (frame - 1) * 4
        draws = [shank]
        if shape == "flat":
            body = [(STEEL_DARK, EDGE, "rectangle 8,55 32,116")]
        elif shape == "ball":
            body = [(STEEL_DARK, EDGE, "rectangle 8,55 32,104"),
                    (STEEL_DARK, EDGE, "ellipse 20,104 12,12 0,180")]
        else:  # drill point
            body = [(STEEL_DARK, EDGE, "rectangle 10,55 30,106"),
                    (STEEL_DARK, EDGE, "polygon 10,106 30,106 20,117")]
        draws += body
        # The flutes stay inside the body: a clip would need a mask, so the
        # lines are drawn short.
        pitch = 24 // flute_count
        for k in range(-1, flute_count + 1):
            x = 8 + k * pitch + phase
            if 8 <= x <= 28:
                draws.append(("none", "#e8ecf0", f"line {x},58 {min(x + 4, 31)},{102 if shape != 'flat' else 112}"))
        draws.append((CARBIDE if shape == "drill" else EDGE, EDGE, "line 8,55 32,55"))
        picture("Milling Tools", f"{name}{frame}.bmp", width, height, draws)


def face_mill_frames():
    width, height = 120, 50
    for frame in (1, 2, 3):
        phase = (frame - 1) * 8
        draws = [(STEEL, EDGE, "rectangle 48,0 72,16"),
                 (STEEL_DARK, EDGE, "rectangle 6,16 114,44"),
                 (STEEL_DARK, EDGE, "polygon 6,44 114,44 110,48 10,48")]
        for k in range(6):
            x = 10 + ((k * 20 + phase) % 100)
            draws.append((CARBIDE, EDGE, f"rectangle {x},38 {x + 6},46"))
        picture("Milling Tools", f"FACEMILL{frame}.bmp", width, height, draws)


def milling_tools():
    cutter_frames("SLOTDRILL", "flat", 2)
    cutter_frames("ENDMILL", "flat", 4)
    cutter_frames("BALLNOSE", "ball", 2)
    cutter_frames("DRILL", "drill", 2)
    face_mill_frames()
    # Cutter designs: the length stands for the diameter; x runs out from
    # the axis, y up from the tip.
    flat = [("LINE", 0, 0, 10, 0)]
    design("Milling Tools", "SLOTDRILL", "CUTTER DESIGN", 20, 20, flat)
    design("Milling Tools", "ENDMILL", "CUTTER DESIGN", 20, 20, flat)
    design("Milling Tools", "BALLNOSE", "CUTTER DESIGN", 20, 20, [("CCWARC", 0, 0, 10, 10, 10, 0, 10)])
    point = 10 * math.tan(math.radians(31))
    design("Milling Tools", "DRILL", "CUTTER DESIGN", 20, 20, [("LINE", 0, 0, 10, point)])
    design("Milling Tools", "FACEMILL", "CUTTER DESIGN", 20, 20, [("LINE", 0, 0, 8, 0), ("LINE", 8, 0, 10, 2)])


def milling_chucks():
    for name, width, nose in (("ER32", 80, 30), ("ER25", 70, 24)):
        mid = width // 2
        picture("Milling Chucks", f"{name}.bmp", width, 60, [
            (STEEL, EDGE, f"rectangle 4,0 {width - 5},22"),
            (BLUE, EDGE, f"rectangle 2,22 {width - 3},30"),
            (STEEL, EDGE, f"polygon 8,30 {width - 9},30 {mid + nose // 2},56 {mid - nose // 2},56"),
            (STEEL_DARK, EDGE, f"rectangle {mid - nose // 2},56 {mid + nose // 2},59"),
        ])
    picture("Milling Chucks", "ARBOR.bmp", 100, 50, [
        (STEEL, EDGE, "rectangle 20,0 79,20"),
        (BLUE, EDGE, "rectangle 4,20 95,30"),
        (STEEL, EDGE, "rectangle 30,30 69,49"),
    ])


# --- turning tools: external tools stand upright with the tip at the bottom
# left; internal tools are bars lying along Z with the tip at the left.

def turning_tools():
    folder = "Turning Tools"
    shank = (STEEL, EDGE, "rectangle 14,0 39,84")
    picture(folder, "ROUGHING.bmp", 40, 100, [
        shank, (STEEL_DARK, EDGE, "polygon 14,70 39,84 39,92 22,99 14,92"),
        (CARBIDE, EDGE, "polygon 2,96 14,84 26,90 12,99"), ("none", EDGE, "circle 18,88 20,88")])
    picture(folder, "FINISHING.bmp", 40, 100, [
        shank, (STEEL_DARK, EDGE, "polygon 14,72 39,84 39,92 16,96"),
        (CARBIDE, EDGE, "polygon 1,99 18,86 28,88 10,99")])
    picture(folder, "THREADING.bmp", 40, 100, [
        shank, (STEEL_DARK, EDGE, "polygon 14,80 39,84 39,92 14,92"),
        (CARBIDE, EDGE, "polygon 14,92 30,92 22,99")])
    picture(folder, "GROOVING.bmp", 100, 20, [
        (STEEL, EDGE, "rectangle 14,2 99,17"), (STEEL_DARK, EDGE, "rectangle 6,6 14,13"),
        (CARBIDE, EDGE, "rectangle 0,6 6,19")])
    picture(folder, "BORING.bmp", 100, 20, [
        (STEEL, EDGE, "rectangle 12,4 99,15"), (STEEL_DARK, EDGE, "polygon 12,4 12,15 4,15"),
        (CARBIDE, EDGE, "polygon 0,19 6,12 12,15 8,19")])
    # External tools: the holder 16 wide and 40 high, the tip at the origin.
    design(folder, "ROUGHING", "EXT TURN", 16, 40,
           [("LINE", 0, 0, 8, 3), ("LINE", 0, 0, 3, 8)], shift_x=0.5, shift_y=-1.0)
    design(folder, "FINISHING", "EXT TURN", 16, 40,
           [("LINE", 0, 0, 10, 2), ("LINE", 0, 0, 2, 10)], shift_x=0.2, shift_y=-0.5)
    design(folder, "THREADING", "EXT TURN", 16, 40,
           [("LINE", 0, 0, -2.887, 5), ("LINE", 0, 0, 2.887, 5)], shift_x=3.0, shift_y=-0.5)
    # Internal tools: bars along Z, length and width as the tool table has them.
    design(folder, "GROOVING", "INT TURN GROOVE", 20, 3,
           [("LINE", 0, 0, 3, 0), ("LINE", 0, 0, 0, 8), ("LINE", 3, 0, 3, 8)], shift_y=1.5)
    design(folder, "BORING", "INT TURN", 40, 8,
           [("LINE", 0, 0, 6, 2), ("LINE", 0, 0, 2, -2)], shift_y=4.0)


def tool_parts():
    """Each picture is stretched over its part's box in the design window, so
    it is drawn to fill its whole frame."""
    folder = os.path.join("Turning Tools", "Tool Parts")
    picture(folder, "Groove Shank.bmp", 40, 160, [
        (STEEL, EDGE, "rectangle 0,0 39,159"), (STEEL_DARK, "none", "rectangle 4,0 8,159"),
        ("none", EDGE, "line 0,24 39,24")])
    picture(folder, "Groove Shank1.bmp", 160, 40, [
        (STEEL, EDGE, "rectangle 0,0 159,39"), (STEEL_DARK, "none", "rectangle 0,30 159,34"),
        ("none", EDGE, "line 24,0 24,39")])
    picture(folder, "Groove Tip.bmp", 40, 40, [
        (CARBIDE, EDGE, "rectangle 0,0 39,39"), ("#b8901e", "none", "rectangle 4,4 35,12")])
    picture(folder, "Screw.bmp", 40, 40, [
        (STEEL_DARK, EDGE, "circle 19,19 19,0"), (EDGE, "none", "polygon 15,9 23,9 23,15 29,15 29,23 23,23 "
                                                 "23,29 15,29 15,23 9,23 9,15 15,15")])


def turning_chucks():
    body = [(STEEL, EDGE, "rectangle 0,6 44,113"), (STEEL_DARK, EDGE, "rectangle 44,40 59,79")]
    jaws = [(BLUE, EDGE, "rectangle 44,14 56,34"), (BLUE, EDGE, "rectangle 44,86 56,106")]
    picture("Turning Chucks", "CHUCK1.bmp", 60, 120, body + jaws)
    # Turning: the jaws blur into bands.
    bands = [("#8ea4c8", "none", f"rectangle 44,{y} 56,{y + 3}") for y in range(10, 110, 6)]
    picture("Turning Chucks", "CHUCK2.bmp", 60, 120, body + bands)


# --- punches: the punch stands in its guide, the tip's shape below; the
# three frames are the same punch (a punch does not turn).

def punch_tools():
    folder = "Punch and Nibble"
    tips = {
        "ROUND#": ("ellipse 20,72 12,5 0,360", "round"),
        "SQUARE!": ("rectangle 8,66 32,77", "square"),
        "RECTANGLE[": ("rectangle 4,68 36,75", "rectangle"),
    }
    for name, (tip, _) in tips.items():
        for frame in (1, 2, 3):
            picture(folder, f"{name}{frame}.bmp", 40, 80, [
                (STEEL, EDGE, "rectangle 12,0 27,40"), (BLUE, EDGE, "rectangle 6,40 33,48"),
                (STEEL_DARK, EDGE, "rectangle 10,48 29,66"), (CARBIDE, EDGE, tip)])
        design(folder, name, "CUTTER DESIGN", 20, 20, [("LINE", 0, 0, 10, 0)])
    picture("Punch and Nibble Heads", "HOLDER.bmp", 80, 60, [
        (STEEL, EDGE, "rectangle 0,0 79,20"), (BLUE, EDGE, "rectangle 10,20 69,44"),
        (STEEL_DARK, EDGE, "rectangle 24,44 55,59")])


def main():
    milling_tools()
    milling_chucks()
    turning_tools()
    tool_parts()
    turning_chucks()
    punch_tools()
    return 0


if __name__ == "__main__":
    sys.exit(main())
