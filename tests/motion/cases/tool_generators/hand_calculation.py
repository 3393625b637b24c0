#!/usr/bin/env python3
"""The expected designs of the tool generators, worked out from the tools'
geometry on paper and written down here so that each number can be traced.

Run it on purpose to write answers.txt and expected.dsg into the case
folders beside it; it does not run the program. Every number follows from
the rules of the generators:

- A line-line corner rounded with radius r, interior angle phi: the lines are
  cut back by t = r / tan(phi/2); the centre lies on the bisector at
  d = r / sin(phi/2) from the corner; the arc runs anticlockwise at a left
  turn, clockwise at a right turn.
- Designs: the billet square's X and Y extents, SHIFT ON X = 0 - square start
  X (datum at the origin), SHIFT ON Y = square start Y, then the tip outline
  in drawing order (its lines, then its roundings).

Spot checks made by hand are noted at each case.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def unit(v):
    length = math.hypot(*v)
    return (v[0] / length, v[1] / length)


def round_corners(lines, pairs, r):
    """lines: list of [start, end]; pairs: corners (a, b) by index. Returns
    the arcs (kind, start, end, radius, centre) in corner order and cuts the
    lines back."""
    arcs = []
    for a, b in pairs:
        da = unit((lines[a][1][0] - lines[a][0][0], lines[a][1][1] - lines[a][0][1]))
        db = unit((lines[b][1][0] - lines[b][0][0], lines[b][1][1] - lines[b][0][1]))
        corner = lines[a][1]
        phi = math.acos(-(da[0] * db[0] + da[1] * db[1]))
        t = r / math.tan(phi / 2)
        d = r / math.sin(phi / 2)
        bis = unit((-da[0] + db[0], -da[1] + db[1]))
        cross = da[0] * db[1] - da[1] * db[0]
        ta = (corner[0] - t * da[0], corner[1] - t * da[1])
        tb = (corner[0] + t * db[0], corner[1] + t * db[1])
        centre = (corner[0] + d * bis[0], corner[1] + d * bis[1])
        lines[a][1] = ta
        lines[b][0] = tb
        arcs.append(["CCWARC" if cross > 0 else "CWARC", ta, tb, r, centre])
    return arcs


def move(lines, arcs, dx, dy):
    for line in lines:
        for i in (0, 1):
            line[i] = (line[i][0] + dx, line[i][1] + dy)
    for arc in arcs:
        for i in (1, 2, 4):
            arc[i] = (arc[i][0] + dx, arc[i][1] + dy)


def mirror_y(lines, arcs):
    for line in lines:
        for i in (0, 1):
            line[i] = (line[i][0], -line[i][1])
    for arc in arcs:
        for i in (1, 2, 4):
            arc[i] = (arc[i][0], -arc[i][1])
        arc[0] = "CCWARC" if arc[0] == "CWARC" else "CWARC"


def write_case(name, answers, kind, square, lines, arcs):
    (sx, sy), (ex, ey) = square
    n = lambda v: f"{v:.3f}"
    out = ["DESIGN SIZE MM " + kind, "LENGTH", n(abs(sx - ex)), "WIDTH", n(abs(sy - ey)), "DEPTH", "20",
           "SHIFT ON X", n(0 - sx), "SHIFT ON Y", n(sy)]
    for (x0, y0), (x1, y1) in lines:
        out += ["LINE", "X START ", n(x0), "Y START", n(y0), "X FINISH ", n(x1), "Y FINISH ", n(y1)]
    for keyword, (x0, y0), (x1, y1), r, (cx, cy) in arcs:
        out += [keyword, "X START ", n(x0), "Y START", n(y0), "X FINISH ", n(x1), "Y FINISH ", n(y1),
                "RADIUS ", n(r), "CENTRE X ", n(cx), "CENTRE Y ", n(cy)]
    folder = os.path.join(HERE, name)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "answers.txt"), "w", newline="") as f:
        f.write("".join(a + "\n" for a in answers))
    with open(os.path.join(folder, "expected.dsg"), "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in out))


def grooving(internal):
    # Tip 3 wide on the minus-X side, 8 long, corners rounded 0.2: every
    # corner a left turn of 90 degrees, so t = 0.2 and the lines lose 0.2 at
    # each end, e.g. the bottom line runs (-2.8, 0) to (-0.2, 0).
    w, t_len, r, shank_w, shank_l = 3.0, 8.0, 0.2, 10.0, 50.0
    pts = [(-w, 0), (0, 0), (0, t_len), (-w, t_len), (-w, 0)]
    lines = [[pts[i], pts[i + 1]] for i in range(4)]
    arcs = round_corners(lines, [(0, 1), (1, 2), (2, 3), (3, 0)], r)
    x0 = -w
    if not internal:
        # Shank (-3, 8) to (7, 58); square from the tip's bottom (0) to 58.
        square = ((x0, 0.0), (x0 + shank_w, t_len + shank_l))
        write_case("external_grooving", ["8", "3", "10", "50", "0.2", "N"], "EXT TURN", square, lines, arcs)
    else:
        mirror_y(lines, arcs)
        # Bar (-3, -8) to (47, -18); square from the tip's top (0) to -18.
        square = ((x0, -(t_len + shank_w)), (x0 + shank_l, 0.0))
        write_case("internal_grooving", ["8", "3", "10", "50", "0.2", "N"], "INT TURN GROOVE", square, lines,
                   arcs)


def internal_threading():
    # w 3, angle 60: h = 1.5 * cot 30 = 2.598. The point is a right turn of
    # interior angle 60: t = 0.2 * cot 30 = 0.346, centre (0, 0.4), lowest
    # point 0.2, so everything moves down 0.2 and the far end stands at 7.8.
    w, t_len, angle, r, shank_w, shank_l = 3.0, 8.0, 60.0, 0.2, 10.0, 50.0
    h = (w / 2) / math.tan(math.radians(angle / 2))
    pts = [(0, 0), (-w / 2, h), (-w / 2, t_len), (w / 2, t_len), (w / 2, h), (0, 0)]
    lines = [[pts[i], pts[i + 1]] for i in range(5)]
    arcs = round_corners(lines, [(4, 0)], r)
    lowest = arcs[0][4][1] - r
    move(lines, arcs, 0, -lowest)
    reach = t_len - lowest
    mirror_y(lines, arcs)
    x0 = -w / 2
    # Bar (-1.5, -7.8) to (48.5, -17.8); square from the tip's top (0).
    square = ((x0, -(reach + shank_w)), (x0 + shank_l, 0.0))
    write_case("internal_threading", ["8", "3", "60", "10", "50", "0.2"], "INT TURN", square, lines, arcs)


def insert(name, answers, a1, a2, l1, l2, r, shank_w, shank_l, profile):
    e1 = (l1 * math.cos(math.radians(a1)), l1 * math.sin(math.radians(a1)))
    e2 = (l2 * math.cos(math.radians(a2)), l2 * math.sin(math.radians(a2)))
    far = (e1[0] + e2[0], e1[1] + e2[1])
    pts = [e2, (0, 0), e1, far, e2]
    lines = [[pts[i], pts[i + 1]] for i in range(4)]
    arcs = round_corners(lines, [(0, 1), (1, 2), (2, 3), (3, 0)], r)
    cx, cy = arcs[0][4]
    move(lines, arcs, 0 if a1 > 90 else -(cx - r), -(cy - r))
    f, g = lines[0][0], lines[1][1]
    if profile:
        closing = [f, (shank_w / 2, f[1]), (shank_w / 2, shank_l), (-shank_w / 2, shank_l), (-shank_w / 2, g[1]), g]
    else:
        closing = [f, (g[0] + shank_w, f[1]), (g[0] + shank_w, shank_l), (g[0], shank_l), g]
    # The shank's box holds the nose (its lowest and leftmost point at the
    # origin after the move) and the closing points.
    xs = [p[0] for p in closing] + [0.0 if not profile else 0.0]
    ys = [p[1] for p in closing] + [0.0]
    # The tip reaches no further across than the shank in these cases
    # (the far corner of the left-hand insert stands at x 7.6, the shank's
    # right side at 10.7; the profile insert stays within +-4.6 of 5).
    square = ((min(xs), min(ys)), (max(xs), max(ys)))
    write_case(name, answers, "EXT TURN", square, lines, arcs)


def main():
    grooving(False)
    grooving(True)
    internal_threading()
    # Included angle 70: edges at 125 and 55 degrees. The nose is a right
    # turn of interior angle 70: d = 0.2 / sin 35 = 0.3487 straight above the
    # point, so the insert moves down 0.1487 and not across. Square: the
    # shank's box, x -5 to 5, y 0 to 50.
    insert("external_profile", ["8", "70", "10", "50", "2", "0.2"], 125, 55, 8, 8, 0.2, 10, 50, True)
    # Edges at 85 and 30 degrees: the nose centre 0.2 / sin 27.5 = 0.4331
    # along 57.5 degrees, (0.2327, 0.3653); moved by (-0.0327, -0.1653).
    insert("external_lefthand", ["8", "8", "85", "30", "10", "50", "2", "0.2"], 85, 30, 8, 8, 0.2, 10, 50,
           False)


if __name__ == "__main__":
    main()
