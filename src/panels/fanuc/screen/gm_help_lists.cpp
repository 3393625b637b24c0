/*
 * Supplies the two columns of G and M code help, from built-in text and from files that replace
 * it. LoadGmHelpLists overwrites the columns it is given, so the built-in lists must be in place
 * before it runs if they are to serve as the fallback. The columns load independently: one can
 * come from its file while the other stays built in.
 */
#include "panels/fanuc/screen/gm_help_lists.h"

#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::fanuc {

namespace {

// The column is written only in the last step, so every early return leaves its old lines whole.
void LoadGmColumn(const std::string& folder, const char* file, std::vector<std::string>& column) {
    const std::string path = platform::RealPath(platform::JoinPath(folder, file));
    if (!platform::FileExists(path)) return;
    auto lines = platform::ReadTextLines(path);
    if (!lines) return;
    // Without the test, resize would pad a 20-line list with empty lines up to 500.
    if (lines->size() > kMaxGmHelpLines) lines->resize(kMaxGmHelpLines);
    // A successful read that gives no lines empties the column; the built-in text does not come
    // back.
    column = std::move(*lines);
}

}  // namespace

GmHelpLists BuiltInGmHelpLists(Panel panel) {
    switch (panel) {
        case Panel::Fanuc0M:
            // The columns differ in length, 23 lines left and 20 right, so each needs its own
            // bound when read. An "" entry takes up a row too: M01 stands in row 13 of the right
            // column.
            return {{"G00 FAST TRAVERSE",   "G02 CLOCKWISE ARC",  "G04 DWELL",          "G18 ZXPLANE",
                     "G20 INCH DATA",       "G40 CANCEL COMP",    "G42 COMP RIGHT",     "G51 SCALING",
                     "G69 CANCEL ROTATE",   "G80 CANCEL CYCLES",  "G82 COUNTER BORING", "G84 TAPPING CYCLE",
                     "G91 INCREMENTAL",     "G95 FEED PER REV",   "G98 RETURN TO R",    "M00 PROGRAM STOP",
                     "M02 END OF PROGRAM",  "M04 SPINDLE REVERSE", "M06 TOOL CHANGE",   "M09 COOLANT OFF",
                     "M11 VICE CLOSE",      "M14 SPREV/COOLANT",  "M98 CALL SUBROUTINE"},
                    {"G03 CNTR/CLOCK ARC",  "G17 XYPLANE",       "G19 ZYPLANE",        "G21 METRIC DATA",
                     "G41 COMP LEFT",       "G50 SCALING CANCEL", "G68 COORD ROTATE",  "G73 PECK DRILLING",
                     "G90 ABSOLUTE MODE",   "G94 FEED PER MINUTE", "G98 RETURN INITIAL", "",
                     "M01 OPTIONAL STOP",   "M03 SPINDLE ON",    "M08 COOLANT ON",     "M10 VICE OPEN",
                     "M13 SPFWD/COOLANT",   "M30 END PROG/REWIND", "M99 END SUBROUTINE", ""}};
        case Panel::Fanuc0T:
            return {{"G00 FAST TRAVERSE",  "G02 CLOCKWISE ARC",   "G04 DWELL",          "G20 INCH DATA",
                     "G80 CANCEL CYCLES",  "G82 COUNTER BORING",  "G84 TAPPING CYCLE",  "G91 INCREMENTAL",
                     "G95 FEED PER REV",   "G98 RETURN TO R",     "M00 PROGRAM STOP",   "M02 END OF PROGRAM",
                     "M04 SPINDLE REVERSE", "M06 TOOL CHANGE",    "M09 COOLANT OFF",    "M11 VICE CLOSE",
                     "M14 SPREV/COOLANT",  "M98 CALL SUBROUTINE"},
                    {"G01 LINEAR TRAVERSE", "G03 CNTR/CLOCK ARC", "G21 METRIC DATA",    "G73 PECK DRILLING",
                     "G90 ABSOLUTE MODE",  "",                    "",                   "M01 OPTIONAL STOP",
                     "M03 SPINDLE ON",     "M08 COOLANT ON",      "M10 CHUCK OPEN",     "M13 SPFWD/COOLANT",
                     "M30 END PROG/REWIND", "M99 END SUBROUTINE", ""}};
        case Panel::Fanuc21iM:
        case Panel::Fanuc21iT: break;
    }
    return {};
}

void LoadGmHelpLists(const PanelVariant& variant, const std::string& dataFolder, GmHelpLists& lists) {
    // With an empty folder name no file is looked for, and both columns stay as passed in.
    if (variant.GmListFolder[0] == '\0') return;
    const std::string folder = platform::JoinPath(dataFolder, variant.GmListFolder);
    LoadGmColumn(folder, "GcodeLeft.Txt", lists.Left);
    LoadGmColumn(folder, "GcodeRight.Txt", lists.Right);
}

}  // namespace trunovo::fanuc
