#!/usr/bin/python3
# Writes the DXF files the import tests read, with ezdxf (Debian's
# python3-ezdxf), as another drawing program would write them: one R12 and
# one R2000 file of the same geometry in millimetres, and a small R2000 file
# in inches. Run it again only to change them on purpose; the tests'
# expectations are worked out by hand from the values below, not from what
# the import makes of them.
import os
import ezdxf
from ezdxf import units

HERE = os.path.dirname(os.path.abspath(__file__))


def draw(doc, version):
    msp = doc.modelspace()
    # A block placed before the ENTITIES section: never imported.
    block = doc.blocks.new(name="NOTME")
    block.add_line((500, 500), (600, 600), dxfattribs={"layer": "BLOCKED"})
    msp.add_line((0, 0), (40, 0), dxfattribs={"layer": "OUTLINE"})
    msp.add_line((40, 0), (40, 30), dxfattribs={"layer": "OUTLINE"})
    # Centre (20, 30), radius 20, from 0 to 180 degrees.
    msp.add_arc((20, 30), 20, 0, 180, dxfattribs={"layer": "OUTLINE"})
    msp.add_circle((10, 10), 3, dxfattribs={"layer": "0"})
    msp.add_circle((30, 10), 6, dxfattribs={"layer": "HOLES"})
    msp.add_point((20, 15), dxfattribs={"layer": "MARKS"})
    # Closed: the closing segment back to (0, -10) is not made, and reported.
    msp.add_polyline2d([(0, -10), (40, -10), (40, -20)], close=True, dxfattribs={"layer": "SLOT"})
    # Values that spell the names of the kinds read: a text reading "ARC"
    # on a layer "LINE" is no arc and no line.
    msp.add_text("ARC", dxfattribs={"layer": "LINE", "insert": (5, 5)})
    msp.add_blockref("NOTME", (0, 0))
    if version != "R12":
        # Kinds the import reports and does not read; a lightweight
        # polyline on a layer "POINT" is no point.
        msp.add_lwpolyline([(0, 50), (10, 50), (10, 60)], dxfattribs={"layer": "POINT"})
        msp.add_ellipse((70, 70), major_axis=(10, 0), ratio=0.5, dxfattribs={"layer": "OUTLINE"})
        msp.add_spline([(0, 80), (10, 90), (20, 80), (30, 90)], dxfattribs={"layer": "OUTLINE"})


for version, name in (("R12", "drawing_r12.dxf"), ("R2000", "drawing_r2000.dxf")):
    doc = ezdxf.new(version)
    doc.units = units.MM
    draw(doc, version)
    doc.saveas(os.path.join(HERE, name))

# One line 2 inches long, in a file whose header says inches.
doc = ezdxf.new("R2000")
doc.units = units.IN
doc.header["$MEASUREMENT"] = 0
doc.modelspace().add_line((0, 0), (2, 0), dxfattribs={"layer": "OUTLINE"})
doc.saveas(os.path.join(HERE, "inches_r2000.dxf"))
