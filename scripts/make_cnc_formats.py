#!/usr/bin/env python3
"""Writes the installation's CNC formats and drawing templates into data/.

Run it on purpose when a format is to change; the files it writes are
committed, and tests/design/writer/shipped_formats_test.cpp checks them.

  CncFormat/<Metric|Inches>/<Milling|Turning|Punch and Nibble>/<format>/<command>.cnc
  Template/<Metric|Inches>/<Milling|Turning>/New Drawing.tpf and Template1.tpf

A format is a folder of post templates, one per command (CR LF lines): the
fixed commands the program writer asks for by name, one per type name the
drawing constructors give, and a few cycles. Lines beginning with "?" ask the
cutting-data window for a field; every other line is program text with
keywords in brackets. The metric and inch formats differ in their unit code,
their number of decimals and their safe heights.
"""
import os
import shutil

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# The commands every format holds: asked for by name by the writer.
FIXED = [
    "A New Program", "Define billet", "Define Tool", "End Program", "First Profile Start",
    "Next Profile Start", "Move To Sub Depth", "Move To Start Depth", "Incremental Repeat Move",
    "Add SubRoutine", "End Of SubRoutine", "Return To Profile Start", "Linear Traverse",
    "Clockwise Arc", "Anti Clockwise Arc", "Point",
]
# The type names the drawing's constructors give the entities they make.
TYPE_NAMES = [
    "Fast Traverse", "Rectangle", "Circular Pocket", "Datum", "Tool Change", "Peck Drilling",
    "Leadin Toolcompleft", "Leadout ToolCompleft", "Leadin Toolcompright", "Leadout ToolCompright",
    "Billet", "Misc",
]

# The names the post-processor's design trace gives the moves of a run, for
# which a format that converts programs needs templates: a rapid that
# lifts the tool (up first, then across) and a programmed stop.
TRACE_NAMES = ["Move Tool Up", "Pause"]

UNITS = {
    # word: (metric, decimals, safe height, rectangle/billet size of the templates)
    "Metric": dict(fanuc="G21", siemens="G71", heid="G71", decimals=3, safe="50", park="300.", lathe_home="X100 Z50", billet=(100, 80, 20)),
    "Inches": dict(fanuc="G20", siemens="G70", heid="G70", decimals=4, safe="2", park="12.", lathe_home="X4 Z2", billet=(4, 3, 1)),
}


def header(dialect, u, extra=""):
    """The settings every format switches first, in the "A New Program" file."""
    return [
        "?TOOL",
        f"[{dialect}][REAL][NOTRAILINGZEROES][DONOTADDSIGNS][DEFINETOOLS][DEFINEBILLET]{extra}",
        "10[NBLOCKSTARTNUMBER]",
        "10[NBLOCKINCREMENT][ADDNBLOCK]",
        f"{u['decimals']}[DECPLACES]",
        # The header goes to the main program, whatever the last format left.
        "[EDIT1]",
    ]


PROFILE_FIELDS = ["?FEED", "?FEEDZ", "?STARTDEPTH", "?ENDDEPTH", "?CUTDEPTH", "?RETRACT"]


def paren(text):
    return f"({text})"


def semicolon(text):
    return f"; {text}"


def gcode_mill(u, approach, comp, comment):
    """What the G-code milling dialects share. approach: the block that
    brings the tool down to the retract plane over a start point; comp: the
    word a lead-in adds to its compensation; comment: a text as the
    dialect's comment."""
    t = {}
    t["Define billet"] = [comment("BILLET X[BILLETLENGTH] Y[BILLETWIDTH] Z[BILLETDEPTH]")]
    # The tool item is drawn as wide as the cutter.
    t["Define Tool"] = ["?TOOL", comment("TOOL [TOOL] RADIUS [DIAMETER/2]")]
    t["First Profile Start"] = PROFILE_FIELDS + ["N[NBLOCK] G00 [AXIS1FIRSTSTARTMOVE] [AXIS2FIRSTSTARTMOVE]", approach]
    t["Next Profile Start"] = PROFILE_FIELDS + [
        "N[NBLOCK] G00 Z[RETRACT]", "N[NBLOCK] G00 [AXIS1FIRSTSTARTMOVE] [AXIS2FIRSTSTARTMOVE]"]
    t["Move To Sub Depth"] = ["N[NBLOCK] G01 [SUBDEPTH?] F[FEEDZ]"]
    t["Move To Start Depth"] = ["N[NBLOCK] G01 [STARTDEPTH?] F[FEEDZ]"]
    t["Incremental Repeat Move"] = ["N[NBLOCK] G91 G01 [DEPTHOFCUT?] F[FEEDZ]", "N[NBLOCK] G90"]
    t["Return To Profile Start"] = ["N[NBLOCK] G00 Z[RETRACT]"]
    t["Linear Traverse"] = ["?FEED", "N[NBLOCK] G01[G] [AXIS1END] [AXIS2END] F[FEED]"]
    t["Fast Traverse"] = ["N[NBLOCK] G00[G] [AXIS1END] [AXIS2END]"]
    t["Move Tool Up"] = ["N[NBLOCK] G00 [STARTDEPTH?]", "N[NBLOCK] G00 [AXIS1END] [AXIS2END]"]
    t["Pause"] = ["N[NBLOCK] M00"]
    # I and J from the arc's start.
    t["Clockwise Arc"] = ["?FEED", "N[NBLOCK] G02[G] [AXIS1END] [AXIS2END] [AXIS1INCCENTRE] [AXIS2INCCENTRE] F[FEED]"]
    t["Anti Clockwise Arc"] = ["?FEED",
                               "N[NBLOCK] G03[G] [AXIS1END] [AXIS2END] [AXIS1INCCENTRE] [AXIS2INCCENTRE] F[FEED]"]
    # Single blocks are cut whole at the end depth: the rectangle along its
    # sides from its lower left corner, the pocket round its edge from its
    # start point, back to its centre before leaving.
    t["Rectangle"] = ["?FEED", "?FEEDZ", "?ENDDEPTH", "?RETRACT", "N[NBLOCK] G00 X[XLEFTCORNER] Y[YBOTTOMCORNER]",
                      approach, "N[NBLOCK] G01 [ENDDEPTH?] F[FEEDZ]", "N[NBLOCK] G91 G01 X[XLENGTH] F[ADDFEED]",
                      "N[NBLOCK] Y[YLENGTH]", "N[NBLOCK] X-[XLENGTH]", "N[NBLOCK] Y-[YLENGTH]",
                      "N[NBLOCK] G90 G00 Z[RETRACT]"]
    t["Circular Pocket"] = ["?FEED", "?FEEDZ", "?ENDDEPTH", "?RETRACT", "N[NBLOCK] G00 X[CENTREX] Y[CENTREY]",
                            approach, "N[NBLOCK] G01 [ENDDEPTH?] F[FEEDZ]",
                            "N[NBLOCK] G01 [AXIS1START] [AXIS2START] F[ADDFEED]",
                            "N[NBLOCK] G03 [AXIS1START] [AXIS2START] [AXIS1INCCENTRE] [AXIS2INCCENTRE]",
                            "N[NBLOCK] G01 X[CENTREX] Y[CENTREY]", "N[NBLOCK] G00 Z[RETRACT]"]
    t["Datum"] = [comment("DATUM [AXIS1START] [AXIS2START]")]
    t["Leadin Toolcompleft"] = ["?FEED", f"N[NBLOCK] G41 G01 [AXIS1END] [AXIS2END]{comp} F[ADDFEED]"]
    t["Leadin Toolcompright"] = ["?FEED", f"N[NBLOCK] G42 G01 [AXIS1END] [AXIS2END]{comp} F[ADDFEED]"]
    t["Leadout ToolCompleft"] = ["N[NBLOCK] G40 G01 [AXIS1END] [AXIS2END]"]
    t["Leadout ToolCompright"] = ["N[NBLOCK] G40 G01 [AXIS1END] [AXIS2END]"]
    t["Billet"] = []
    t["Misc"] = []
    return t


def fanuc_mill(dialect):
    def build(u):
        t = gcode_mill(u, "N[NBLOCK] G43 Z[RETRACT] H[TOOL]", " D[TOOL]", paren)
        t["A New Program"] = header(dialect, u) + [
            "%", "[PROGRAMNAME]", "(DRAWING [DRAWINGNAME])", f"N[NBLOCK] {u['fanuc']} G17 G40 G49 G80 G90"]
        t["Tool Change"] = ["?TOOL", "?SPINDLESPEED", "[SAMETOOL]", "N[NBLOCK] G91 G28 Z0",
                            "N[NBLOCK] G90 T[TOOL] M06", "N[NBLOCK] S[SPINDLESPEED] M03"]
        # A drill's picture item is named for its cycle: it changes tools
        # like any other.
        t["Peck Drilling"] = list(t["Tool Change"])
        t["End Program"] = [f"N[NBLOCK] G00 Z{u['safe']}", "N[NBLOCK] G91 G28 Z0 M05", "N[NBLOCK] G90",
                            "N[NBLOCK] M30", "%"]
        # The subroutine follows the program; the main program calls it.
        t["Add SubRoutine"] = ["[EDIT2]", "O[SUBNUMBER][ADDZEROES]"]
        t["End Of SubRoutine"] = ["N[NBLOCK] M99", "[EDIT1]", "N[NBLOCK] M98 P[SUBNUMBER][ADDZEROES]"]
        t["Point"] = ["?FEEDZ", "?ENDDEPTH", "?RETRACT",
                      "N[NBLOCK] G81 [AXIS1END] [AXIS2END] [ENDDEPTH?] R[RETRACT] F[FEEDZ]", "N[NBLOCK] G80"]
        return t
    return build


def heidenhain_iso(u):
    t = {}
    # ISO blocks end with " *"; numbers are signed.
    t["A New Program"] = header("HEIDENHAINISO", u, "[ADDSIGNS]") + [f"%1 {u['heid']} *"]
    # The billet's corners: its top at Z 0.
    t["Define billet"] = ["[DONOTADDSIGNS]", "N[NBLOCK] G30 G17 X+0 Y+0 Z-[BILLETDEPTH] *",
                          "N[NBLOCK] G31 X+[BILLETLENGTH] Y+[BILLETWIDTH] Z+0 *", "[ADDSIGNS]"]
    t["Define Tool"] = ["?TOOL", "N[NBLOCK] G99 T[TOOL] L+0 R[DIAMETER/2] *"]
    t["Tool Change"] = ["?TOOL", "?SPINDLESPEED", "[SAMETOOL]", f"N[NBLOCK] G00 G40 Z+{u['safe']} *",
                        "N[NBLOCK] T[TOOL] G17 S[SPINDLESPEED] *", "N[NBLOCK] M03 *"]
    t["Peck Drilling"] = list(t["Tool Change"])
    t["End Program"] = [f"N[NBLOCK] G00 G40 Z+{u['safe']} M05 *", "N[NBLOCK] M30 *", f"N99999999 %1 {u['heid']} *"]
    t["First Profile Start"] = PROFILE_FIELDS + [
        "N[NBLOCK] G00 [AXIS1FIRSTSTARTMOVE] [AXIS2FIRSTSTARTMOVE] *", "N[NBLOCK] G00 [RETRACT?] *"]
    t["Next Profile Start"] = PROFILE_FIELDS + [
        "N[NBLOCK] G00 [RETRACT?] *", "N[NBLOCK] G00 [AXIS1FIRSTSTARTMOVE] [AXIS2FIRSTSTARTMOVE] *"]
    t["Move To Sub Depth"] = ["N[NBLOCK] G01 [SUBDEPTH?] F[FEEDZ] *"]
    t["Move To Start Depth"] = ["N[NBLOCK] G01 [STARTDEPTH?] F[FEEDZ] *"]
    t["Incremental Repeat Move"] = ["N[NBLOCK] G91 G01 [DEPTHOFCUT?] F[FEEDZ] *", "N[NBLOCK] G90 *"]
    # Label sections follow the program end; the main program calls them.
    t["Add SubRoutine"] = ["[EDIT2]", "N[NBLOCK] G98 L[SUBNUMBER] *"]
    t["End Of SubRoutine"] = ["N[NBLOCK] G98 L0 *", "[EDIT1]", "N[NBLOCK] L[SUBNUMBER],0 *"]
    t["Return To Profile Start"] = ["N[NBLOCK] G00 [RETRACT?] *"]
    t["Linear Traverse"] = ["?FEED", "N[NBLOCK] G01[G] [AXIS1END] [AXIS2END] F[FEED] *"]
    t["Fast Traverse"] = ["N[NBLOCK] G00[G] [AXIS1END] [AXIS2END] *"]
    t["Move Tool Up"] = ["N[NBLOCK] G00 [STARTDEPTH?] *", "N[NBLOCK] G00 [AXIS1END] [AXIS2END] *"]
    t["Pause"] = ["N[NBLOCK] M00 *"]
    # The circle centre is a block of its own, the arc moves round it.
    t["Clockwise Arc"] = ["?FEED", "N[NBLOCK] [AXIS1CENTRE] [AXIS2CENTRE] *",
                          "N[NBLOCK] G02 [AXIS1END] [AXIS2END] F[FEED] *"]
    t["Anti Clockwise Arc"] = ["?FEED", "N[NBLOCK] [AXIS1CENTRE] [AXIS2CENTRE] *",
                               "N[NBLOCK] G03 [AXIS1END] [AXIS2END] F[FEED] *"]
    t["Point"] = ["?FEEDZ", "?ENDDEPTH", "?RETRACT", "N[NBLOCK] G00 [AXIS1END] [AXIS2END] *",
                  "N[NBLOCK] G00 [RETRACT?] *", "N[NBLOCK] G01 [ENDDEPTH?] F[FEEDZ] *", "N[NBLOCK] G00 [RETRACT?] *"]
    t["Rectangle"] = ["?FEED", "?FEEDZ", "?ENDDEPTH", "?RETRACT", "N[NBLOCK] G00 X[XLEFTCORNER] Y[YBOTTOMCORNER] *",
                      "N[NBLOCK] G00 [RETRACT?] *", "N[NBLOCK] G01 [ENDDEPTH?] F[FEEDZ] *",
                      "N[NBLOCK] G91 G01 X[XLENGTH] F[ADDFEED] *", "N[NBLOCK] Y[YLENGTH] *",
                      "[DONOTADDSIGNS]", "N[NBLOCK] X-[XLENGTH] *", "N[NBLOCK] Y-[YLENGTH] *", "[ADDSIGNS]",
                      "N[NBLOCK] G90 G00 [RETRACT?] *"]
    t["Circular Pocket"] = ["?FEED", "?FEEDZ", "?ENDDEPTH", "?RETRACT", "N[NBLOCK] G00 X[CENTREX] Y[CENTREY] *",
                            "N[NBLOCK] G00 [RETRACT?] *", "N[NBLOCK] G01 [ENDDEPTH?] F[FEEDZ] *",
                            "N[NBLOCK] G01 [AXIS1START] [AXIS2START] F[ADDFEED] *",
                            "N[NBLOCK] [AXIS1CENTRE] [AXIS2CENTRE] *",
                            "N[NBLOCK] G03 [AXIS1START] [AXIS2START] *",
                            "N[NBLOCK] G01 X[CENTREX] Y[CENTREY] *", "N[NBLOCK] G00 [RETRACT?] *"]
    t["Datum"] = []
    t["Leadin Toolcompleft"] = ["?FEED", "N[NBLOCK] G41 G01 [AXIS1END] [AXIS2END] F[ADDFEED] *"]
    t["Leadin Toolcompright"] = ["?FEED", "N[NBLOCK] G42 G01 [AXIS1END] [AXIS2END] F[ADDFEED] *"]
    t["Leadout ToolCompleft"] = ["N[NBLOCK] G40 G01 [AXIS1END] [AXIS2END] *"]
    t["Leadout ToolCompright"] = ["N[NBLOCK] G40 G01 [AXIS1END] [AXIS2END] *"]
    t["Billet"] = []
    t["Misc"] = []
    return t


def siemens_mill(u):
    t = gcode_mill(u, "N[NBLOCK] G00 Z[RETRACT]", "", semicolon)
    t["A New Program"] = header("SIEMENS802DMILL", u) + [
        "; [PROGRAMNAME] [DRAWINGNAME]", f"N[NBLOCK] G17 G90 G40 G94 {u['siemens']}"]
    t["Tool Change"] = ["?TOOL", "?SPINDLESPEED", "[SAMETOOL]", f"N[NBLOCK] G00 Z{u['safe']}",
                        "N[NBLOCK] T[TOOL] D1 M06", "N[NBLOCK] S[SPINDLESPEED] M03"]
    t["Peck Drilling"] = list(t["Tool Change"])
    t["End Program"] = [f"N[NBLOCK] G00 Z{u['safe']} M05", "N[NBLOCK] M30"]
    # Label sections after the program end, called by name.
    t["Add SubRoutine"] = ["[EDIT2]", "SUB[SUBNUMBER][ADDZEROES]:"]
    t["End Of SubRoutine"] = ["M17", "[EDIT1]", "N[NBLOCK] SUB[SUBNUMBER][ADDZEROES] P1"]
    t["Point"] = ["?FEEDZ", "?ENDDEPTH", "?RETRACT", "N[NBLOCK] G00 [AXIS1END] [AXIS2END]",
                  "N[NBLOCK] G00 Z[RETRACT]", "N[NBLOCK] G01 [ENDDEPTH?] F[FEEDZ]", "N[NBLOCK] G00 Z[RETRACT]"]
    return t


# Turning: the first axis letter is Z, the second X; X is written as a
# diameter by the turning keywords. The lathe's writer walks the tool path
# move by move (no profile starts or depth passes: those commands are kept
# for a format copied to a mill), and a rectangle first in the path is cut
# by the control's box cycle.
TURN_FIELDS = ["?FEED", "?DEPTHOFCUTONX", "?XFINISHCUT", "?ZFINISHCUT"]
# Turning fast traverses take these names when they switch the tool nose
# radius compensation; a fast traverse named "Thread Cutting" runs from a
# clear start point to the thread's end at its root diameter.
TURN_TYPE_NAMES = ["Toolnose Radius Left", "Toolnose Radius Right", "Cancel Tool Nose Radius", "Thread Cutting"]


def turning(dialect, comment, coded):
    """A turning format; comment wraps a text in the dialect's comment.
    coded: the Emco and Siemens coded cycles (G84 roughing, G85 threads,
    depths and pitches in microns) instead of Fanuc's G90 and G92."""
    def build(u):
        t = {}
        # The settings keywords of tools and billet are the milling
        # expander's: a lathe format leaves them out.
        units = "" if coded else f" {u['fanuc']}"
        t["A New Program"] = [
            "?TOOL", f"[{dialect}][REAL][NOTRAILINGZEROES][DONOTADDSIGNS]", "10[NBLOCKSTARTNUMBER]",
            "10[NBLOCKINCREMENT][ADDNBLOCK]", f"{u['decimals']}[DECPLACES]", "[EDIT1]",
            f"N[NBLOCK]{units} G40 G99"]
        # Fanuc's program starts with its O number; the coded dialects
        # name theirs in a comment.
        name = [comment("[PROGRAMNAME] [DRAWINGNAME]")] if coded else ["%", "[PROGRAMNAME]", "(DRAWING [DRAWINGNAME])"]
        t["A New Program"][-1:-1] = name
        t["Define billet"] = [comment("BILLET Z[ZLENGTH] X[XLENGTH]")]
        t["Define Tool"] = ["?TOOL", comment("TOOL [TOOL]")]
        home = "G28 U0 W0" if not coded else f"G00 {u['lathe_home']}"
        # T0101: the tool and its offset, two digits each.
        t["Tool Change"] = ["?TOOL", "?SPINDLESPEED", "[SAMETOOL]", f"N[NBLOCK] {home}",
                            "N[NBLOCK][CHAR2] T[TOOL][TOOL][REAL]", "N[NBLOCK] G97 S[SPINDLESPEED] M03"]
        t["Peck Drilling"] = list(t["Tool Change"])
        t["End Program"] = [f"N[NBLOCK] {home} M05", "N[NBLOCK] M30"] + ([] if coded else ["%"])
        t["First Profile Start"] = TURN_FIELDS + ["N[NBLOCK] G00 X[FIRSTXSTARTMOVE] Z[FIRSTZSTARTMOVE]"]
        t["Next Profile Start"] = TURN_FIELDS + ["N[NBLOCK] G00 X[FIRSTXSTARTMOVE] Z[FIRSTZSTARTMOVE]"]
        t["Move To Sub Depth"] = ["N[NBLOCK] G00 X[FIRSTXSTARTMOVE]"]
        t["Move To Start Depth"] = ["N[NBLOCK] G00 X[FIRSTXSTARTMOVE]"]
        t["Incremental Repeat Move"] = ["N[NBLOCK] G00 X[FIRSTXSTARTMOVE]"]
        t["Add SubRoutine"] = []
        t["End Of SubRoutine"] = []
        t["Return To Profile Start"] = ["N[NBLOCK] G00 Z[FIRSTZSTARTMOVE]"]
        t["Linear Traverse"] = ["?FEED", "N[NBLOCK] G01[G] X[XEND] Z[ZEND] F[FEED]"]
        t["Fast Traverse"] = ["N[NBLOCK] G00[G] X[XEND] Z[ZEND]"]
        t["Pause"] = ["N[NBLOCK] M00"]
        t["Clockwise Arc"] = ["?FEED", "N[NBLOCK] G02[G] X[XEND] Z[ZEND] R[RADIUS] F[FEED]"]
        t["Anti Clockwise Arc"] = ["?FEED", "N[NBLOCK] G03[G] X[XEND] Z[ZEND] R[RADIUS] F[FEED]"]
        # A point on the axis is drilled to its Z from the retract plane.
        t["Point"] = ["?FEED", "?RETRACT", "N[NBLOCK] G00 X0 Z[RETRACT]", "N[NBLOCK] G01 Z[ZEND] F[FEED]",
                      "N[NBLOCK] G00 Z[RETRACT]"]
        # The rectangle's start is the clear corner, its end the inner one.
        if coded:
            t["Rectangle"] = ["?FEED", "?DEPTHOFCUTONX", "N[NBLOCK] G00 X[XSTART] Z[ZSTART]",
                              "N[NBLOCK] G84 X[XEND] Z[ZEND][MICRONS] D3=[DEPTHOFCUTONX][REAL] F[FEED]",
                              "N[NBLOCK] G00 X[XSTART] Z[ZSTART]"]
            t["Thread Cutting"] = ["?PITCH", "?THREADDEPTH", "?THREADFIRSTPASSDEPTH",
                                   "N[NBLOCK] G00 X[XSTART] Z[ZSTART]",
                                   "N[NBLOCK] G85 X[XEND] Z[ZEND][MICRONS] F[PITCH] D6=[THREADDEPTH] "
                                   "D3=[THREADFIRSTPASSDEPTH][REAL]", "N[NBLOCK] G00 X[XSTART] Z[ZSTART]"]
        else:
            t["Rectangle"] = ["?FEED", "N[NBLOCK] G00 X[XSTART] Z[ZSTART]", "N[NBLOCK] G90 X[XEND] Z[ZEND] F[FEED]",
                              "N[NBLOCK] G00 X[XSTART] Z[ZSTART]"]
            t["Thread Cutting"] = ["?PITCH", "N[NBLOCK] G00 X[XSTART] Z[ZSTART]",
                                   "N[NBLOCK] G92 X[XEND] Z[ZEND] F[PITCH]", "N[NBLOCK] G00 X[XSTART] Z[ZSTART]"]
        # A converted program's thread cycle: the rectangle the run's trace
        # draws from the clear start to the thread's end, cut as a thread
        # item is.
        t["G76 Repeat Threading"] = list(t["Thread Cutting"])
        t["Circular Pocket"] = []
        t["Datum"] = []
        t["Leadin Toolcompleft"] = ["?FEED", "N[NBLOCK] G41 G01 X[XEND] Z[ZEND] F[FEED]"]
        t["Leadin Toolcompright"] = ["?FEED", "N[NBLOCK] G42 G01 X[XEND] Z[ZEND] F[FEED]"]
        t["Leadout ToolCompleft"] = ["N[NBLOCK] G40 G01 X[XEND] Z[ZEND]"]
        t["Leadout ToolCompright"] = ["N[NBLOCK] G40 G01 X[XEND] Z[ZEND]"]
        t["Toolnose Radius Left"] = ["N[NBLOCK] G41 G00 X[XEND] Z[ZEND]"]
        t["Toolnose Radius Right"] = ["N[NBLOCK] G42 G00 X[XEND] Z[ZEND]"]
        t["Cancel Tool Nose Radius"] = ["N[NBLOCK] G40 G00 X[XEND] Z[ZEND]"]
        t["Billet"] = []
        t["Misc"] = []
        return t
    return build


def punch(dialect):
    def build(u):
        t = {name: [] for name in FIXED + TYPE_NAMES + TRACE_NAMES}
        t["A New Program"] = ["?TOOL", f"[{dialect}][REAL][NOTRAILINGZEROES][PUNCHANDNIBBLE][DONOTADDNBLOCK]",
                              f"{u['decimals']}[DECPLACES]", "[EDIT1]", "([PROGRAMNAME] [DRAWINGNAME])"]
        t["End Program"] = ["END"]
        t["Tool Change"] = ["?TOOL", "[SAMETOOL]", "[EUROMACTOOL]", "[PCD]=0"]
        t["Peck Drilling"] = list(t["Tool Change"])
        t["First Profile Start"] = ["?TOOL"]
        t["Next Profile Start"] = ["?TOOL"]
        # Every line and arc is nibbled: strikes along it, StepOver apart.
        t["Linear Traverse"] = ["?STEPOVERVALUE", "[CREATELINEARPOINTS]"]
        t["Clockwise Arc"] = ["?STEPOVERVALUE", "[EUROMACCLOCKWISEARC]"]
        t["Anti Clockwise Arc"] = ["?STEPOVERVALUE", "[EUROMACANTICLOCKWISEARC]"]
        for lead in TYPE_NAMES[6:10]:
            t[lead] = ["?STEPOVERVALUE", "[CREATELINEARPOINTS]"]
        t["Point"] = ["[EUROMACPOINTS]"]
        t["Circle"] = ["[EUROMACPOINTS]"]
        t["Circular Pocket"] = ["[EUROMACPOINTS]"]
        # The rectangle is cleared by the punch in rows (G65).
        t["Rectangle"] = ["[GCODECOMMAND]",
                          "G65 X[XLEFTCORNER] Y[YBOTTOMCORNER] I[TOOLLENGTH] J[TOOLWIDTH] L[XLENGTH] R[YLENGTH][OFFSET]",
                          "[DOGCODECOMMAND]"]
        return t
    return build


def gravik(u):
    """The punch's own G-code dialect: G01 positions without a strike, G02
    positions and strikes; G05 parks the sheet, G03 ends the program."""
    t = {name: [] for name in FIXED + TYPE_NAMES + TRACE_NAMES}
    t["A New Program"] = ["?TOOL", "[CNCGRAVIK][REAL][NOTRAILINGZEROES][PUNCHANDNIBBLE]", "10[NBLOCKSTARTNUMBER]",
                          "10[NBLOCKINCREMENT][ADDNBLOCK]", f"{u['decimals']}[DECPLACES]", "[EDIT1]",
                          "([PROGRAMNAME] [DRAWINGNAME])", "N[NBLOCK] G90"]
    t["End Program"] = [f"N[NBLOCK] G05 Y{u['park']}", "N[NBLOCK] G03"]
    t["Fast Traverse"] = ["N[NBLOCK] G01 [AXIS1END] [AXIS2END]"]
    t["First Profile Start"] = ["N[NBLOCK] G01 [AXIS1FIRSTSTARTMOVE] [AXIS2FIRSTSTARTMOVE]"]
    t["Next Profile Start"] = list(t["First Profile Start"])
    for strike in ["Linear Traverse", "Clockwise Arc", "Anti Clockwise Arc", "Point", "Circular Pocket"] + \
            TYPE_NAMES[6:10]:
        t[strike] = ["N[NBLOCK] G02 [AXIS1END] [AXIS2END]"]
    t["Circular Pocket"] = ["N[NBLOCK] G02 X[CENTREX] Y[CENTREY]"]
    t["Tool Change"] = ["?TOOL", "[SAMETOOL]", "N[NBLOCK] T[TOOL]"]
    t["Peck Drilling"] = list(t["Tool Change"])
    return t


FORMATS = {
    "Milling": {
        "Fanuc 0M": fanuc_mill("FANUC0M"),
        "Fanuc 21i-M": fanuc_mill("FANUC21IM"),
        "Heidenhain ISO": heidenhain_iso,
        "Siemens 802D Mill": siemens_mill,
    },
    "Turning": {
        "Fanuc 0T": turning("FANUC0T", paren, False),
        "Fanuc 21i-T": turning("FANUC21IT", paren, False),
        "EmcoTurn 242": turning("EMCOTURN242", paren, True),
        "Siemens 802D Turn": turning("SIEMENS802DTURN", semicolon, True),
    },
    "Punch and Nibble": {
        "Euromac": punch("CNCGRAVIK"),
        "Gravik": gravik,
    },
}


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def write_formats():
    root = os.path.join(DATA, "CncFormat")
    shutil.rmtree(root, ignore_errors=True)
    for units, u in UNITS.items():
        for kind, formats in FORMATS.items():
            for name, build in formats.items():
                templates = build(u)
                traced = TRACE_NAMES if kind != "Turning" else ["Pause", "G76 Repeat Threading"]
                missing = [c for c in FIXED + TYPE_NAMES + traced if c not in templates]
                assert not missing, (name, missing)
                for command, lines in templates.items():
                    write_lines(os.path.join(root, units, kind, name, command + ".cnc"), lines)


# ---- Drawing templates: the drawing file's records (see the design
# window's drawing files), a datum per plane and a billet picture on the
# default layer "BILLET".
CODES_MILL = list(range(0, 17)) + [63, 65, 17, 18, 19, 20, 21, 64, 22, 23, 24, 25] + list(range(26, 51)) + \
    list(range(59, 63))
CODES_TURN = list(range(0, 17)) + [63, 65, 17, 18, 19, 20, 21, 64, 22, 23, 24, 25] + list(range(26, 59)) + \
    list(range(59, 63))
REALS = set(range(0, 14)) | set(range(33, 35)) | set(range(36, 60))


def number(v):
    return f"{v:8.3f}"


def entity(turning, fields):
    codes = CODES_TURN if turning else CODES_MILL
    defaults = {14: "0", 15: "BILLET", 16: "0", 63: "0", 65: "0", 17: "", 18: "NO", 19: "0", 20: "-1", 21: "0",
                64: "0", 22: "NO", 23: "NO", 24: "0", 25: "NO", 32: "1", 35: "1000", 60: "NO", 61: "", 62: ""}
    letters = {26: "X", 27: "Y", 28: "Z", 29: "I", 30: "J", 31: "K"}
    if turning:
        letters = {26: "Z", 27: "X", 28: "Y", 29: "K", 30: "I", 31: "J"}
    lines = ["NEWGEOM"]
    for code in codes:
        if code in fields:
            value = fields[code]
            value = number(value) if code in REALS else str(value)
        elif code in letters:
            value = letters[code]
        elif code in REALS:
            value = number(0)
        else:
            value = defaults.get(code, "")
        lines += [f" {code}", value]
    return lines


def drawing_template(units, kind):
    turning = kind == "Turning"
    length, width, depth = UNITS[units]["billet"]
    lines = ["BILLET"]
    planes = [3] if turning else [0, 1, 2]
    for plane in planes:
        lines += entity(turning, {16: 15, 19: plane, 61: "Datum", 7: 1 if units == "Metric" else 0.05})
    if turning:
        # A bar along Z from the chuck face at 0, its radius up the X axis.
        bar = {16: 8, 19: 3, 3: 0, 4: 0, 5: -length, 6: width / 2, 12: -length / 2, 13: width / 4,
               10: -length / 2, 11: width / 4, 61: "Billet", 62: "Steel.bmp"}
        lines += entity(True, bar)
    else:
        plate = {16: 8, 19: 0, 3: 0, 4: 0, 5: length, 6: width, 12: length / 2, 13: width / 2, 10: length / 2,
                 11: width / 2, 36: 0, 38: -depth, 61: "Billet", 62: "Aluminium.bmp"}
        lines += entity(False, plate)
    lines += ["ENDOFGEOM", "10.0" if units == "Metric" else "0.5", "5.0" if units == "Metric" else "0.1",
              number(2.0 if units == "Metric" else 40.0), number(361), number(209), "O1000", "0.0001", "1", "",
              "NOTMULTIPART"]
    return lines


def write_drawing_templates():
    for units in UNITS:
        for kind in ("Milling", "Turning"):
            lines = drawing_template(units, kind)
            for name in ("New Drawing.tpf", "Template1.tpf"):
                write_lines(os.path.join(DATA, "Template", units, kind, name), lines)


if __name__ == "__main__":
    write_formats()
    write_drawing_templates()
