#!/usr/bin/python3
# Writes the DXF files of the import's extrusion tests as a drawing program
# writes mirrored and tilted entities (python3-ezdxf, Debian's package), in
# millimetres. Run it again only to change them on purpose; the tests'
# world coordinates are worked out by hand from the values below.
import os
import ezdxf
from ezdxf import units

HERE = os.path.dirname(os.path.abspath(__file__))

MIRRORED = {"extrusion": (0, 0, -1)}


def mirrored_entities(msp):
    # A plain line to show that world coordinates stay as they are.
    msp.add_line((0, 0), (10, 0))
    msp.add_arc(center=(20, 0), radius=10, start_angle=0, end_angle=90, dxfattribs=MIRRORED)
    msp.add_circle(center=(30, 5), radius=3, dxfattribs=MIRRORED)


r12 = ezdxf.new("R12")
msp = r12.modelspace()
mirrored_entities(msp)
# A 2D polyline's vertices lie in its object coordinate system too.
msp.add_polyline2d([(5, 5), (15, 5), (15, 8)], dxfattribs=MIRRORED)
# Tilted: a circle standing in the XZ plane.
msp.add_circle(center=(0, 0), radius=4, dxfattribs={"extrusion": (0, 1, 0)})
r12.saveas(os.path.join(HERE, "mirrored_r12.dxf"))

r2000 = ezdxf.new("R2000")
r2000.units = units.MM
msp = r2000.modelspace()
mirrored_entities(msp)
# Tilted a little: an arc whose extrusion leans 45 degrees towards X.
msp.add_arc(center=(1, 1), radius=2, start_angle=0, end_angle=180, dxfattribs={"extrusion": (1, 0, 1)})
r2000.saveas(os.path.join(HERE, "mirrored_r2000.dxf"))
