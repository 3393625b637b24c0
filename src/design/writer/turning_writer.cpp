// The lathe's tool paths: the format's "First Profile Start" (where it has
// one) takes the tool to the profile's start at rapid (else the first cut would feed across the
// bar from wherever the tool stood), then the profile is written move by
// move, with the motion word forced on every change of kind of move, since
// a lathe format's [G] compares no type names for commands written once. A
// template line held back by [ADDATEND] (typically a finishing cycle that
// names the profile's first and last blocks) is written after the moves.
#include "design/writer/program_writer.h"
#include "design/toolpaths/toolpath_messages.h"

namespace trunovo::design {
namespace {
// Every shipped lathe format has it; a format of the user's own may not,
// and then the path is written as it stands.
constexpr const char* kFirstProfileStart = "First Profile Start";
}  // namespace

void ProgramWriter::WriteTurningToolpath() {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    if (m.ToolpathList.Empty()) {
        Show(kMsgNothingListed);
        return;
    }
    w.G90Pending = false;
    const int f = m.ToolpathList.NumberAt(0);
    if (!m.Entities.IsEntity(f)) return;
    const int type = m.Geom(f).GeomType;
    if (type >= geom_type::LinearTraverse && type <= geom_type::AnticlockwiseArc) {
        ShowFirstGap();
        WriteTurningChain();
        WriteHeldLine(f);
    } else if (type == geom_type::Rectangle) {
        WritePostBlock(m.Geom(f).TypeName.Text(), f, 0);
    } else if (type == geom_type::Point) {
        WriteTurningPoints();
    }
}

void ProgramWriter::WriteHeldLine(int f) {
    PostWriterState& w = c_.Model.Writer;
    if (!w.HeldLinePending) return;
    // Taken off before it is expanded: the held line is written once, and
    // its own [ADDATEND] holds nothing while it is pending.
    const std::string line = w.HeldLine;
    c_.TurningExpander.StartTemplate();
    std::string block = c_.TurningExpander.ExpandTurningPostLine(line, f, -1);
    w.HeldLinePending = false;
    w.HeldLine.clear();
    // Like any template line, one that expands to nothing writes no block.
    if (!block.empty()) w.MainProgramLines.push_back(std::move(block));
}

void ProgramWriter::WriteTurningChain() {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    // No kind yet: the first move writes its motion word.
    kind_ = MoveKind::None;
    w.ProfileStartEntity = m.ToolpathList.NumberAt(0);
    if (c_.Templates.HasTemplate(kFirstProfileStart)) {
        WritePostBlock(kFirstProfileStart, w.ProfileStartEntity, -1);
        // The start is reached at rapid: the first cut writes its motion
        // word, a rapid on from there need not.
        kind_ = MoveKind::Rapid;
    }
    for (int i = 0; i < m.ToolpathList.Count(); ++i) {
        const int a = m.ToolpathList.NumberAt(i);
        if (!m.Entities.IsEntity(a)) continue;
        const TGeom& g = m.Geom(a);
        const int type = g.GeomType;
        if (type == geom_type::FastTraverse) {
            // A fast traverse names its own template: a rapid move, a
            // tool-nose radius switch or a cycle such as a thread.
            if (kind_ != MoveKind::Rapid) w.ForceGCode = true;
            kind_ = MoveKind::Rapid;
            WritePostBlock(g.TypeName.Text(), a, -1);
        } else if (type == geom_type::Rectangle) {
            WritePostBlock(g.TypeName.Text(), a, 0);
        } else {
            const std::string_view command = MoveCommand(type, false);
            if (!command.empty()) WritePostBlock(command, a, -1);
        }
    }
}

void ProgramWriter::WriteTurningPoints() {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    for (int i = 0; i < m.ToolpathList.Count(); ++i) {
        const int a = m.ToolpathList.NumberAt(i);
        if (!m.Entities.IsEntity(a) || m.Geom(a).GeomType != geom_type::Point) continue;
        w.ToMainProgram = !UseSubRoutine();
        WritePostBlock(type_name::Point, a, i);
        w.ToMainProgram = true;
    }
}

}  // namespace trunovo::design
