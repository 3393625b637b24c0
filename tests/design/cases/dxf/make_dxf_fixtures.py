#!/usr/bin/python3
# Writes the DXF files the import tests read, with ezdxf (Debian's
# python3-ezdxf), as another drawing program would write them: one R12 and
# one R2000 file of the same geometry. Run it again only to change them on
# purpose; the tests' expectations are worked out by hand from the values
# below, not from what the import makes of them.
import os
import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))


def draw(doc):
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
    # Closed: the closing segment back to (0, -10) is not made.
    msp.add_polyline2d([(0, -10), (40, -10), (40, -20)], close=True, dxfattribs={"layer": "SLOT"})
    # Kinds the import leaves alone.
    msp.add_text("NOT READ", dxfattribs={"layer": "TEXT"})
    msp.add_blockref("NOTME", (0, 0))


for version, name in (("R12", "drawing_r12.dxf"), ("R2000", "drawing_r2000.dxf")):
    doc = ezdxf.new(version)
    draw(doc)
    doc.saveas(os.path.join(HERE, name))
