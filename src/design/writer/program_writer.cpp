/*
 * Turns the listed tool path into program blocks. PrepareToolpathList takes the tool item out of
 * the list, writes its block and may copy its cutting values to the entities; the machine and the
 * first entity's Drawn flag then choose the turning, depth-pass or plain-move writer. The
 * depth-pass writer splits the list into chains of touching items: each pass writer moves
 * chainEnd_ forward, and the outer loop resumes just after it. Destination, pass and direction are
 * kept in Model.Writer, so they must be set before the WritePostBlock call they apply to.
 */
#include "design/writer/program_writer.h"

#include <cmath>
#include <cstdlib>

#include "design/post/post_text.h"
#include "design/toolpaths/clearing_pass.h"
#include "design/toolpaths/profile_ordering.h"
#include "design/toolpaths/toolpath_messages.h"
#include "design/writer/writer_messages.h"

namespace trunovo::design {
namespace {

// A cut depth this fine against the profile's depth is a slip of the
// keyboard; the passes are capped so the program stays a size a control can
// take, and the last pass still reaches the end depth.
constexpr double kMaxPasses = 10000;

// Depends on the numeric order of the geom_type constants: a type inserted between these two ends
// would count as a move everywhere below.
bool IsMove(int type) { return type >= geom_type::LinearTraverse && type <= geom_type::AnticlockwiseArc; }

// A move that cuts: a line or an arc, not a fast traverse.
bool IsCut(int type) { return IsMove(type) && type != geom_type::FastTraverse; }

}  // namespace

void ProgramWriter::Show(int message) { c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(message)); }

// Only reports: writing goes on after the message. It must run before the first profile is
// written, while the whole list is still ahead.
void ProgramWriter::ShowFirstGap() {
    const DesignModel& m = c_.Model;
    const WorkList& list = m.ToolpathList;
    // A milling tool path may hold several profiles, each written from its
    // own start: a closed one ends where a gap is meant. The lathe writes
    // its tool path as one chain.
    const bool profiles = !m.TurningMode();
    // List position where the current chain began. For a closed square at positions 0 to 3 and a
    // line elsewhere at 4, the step from 3 to 4 finds that item 3 ends where item 0 starts, so a
    // mill gets no message.
    int chainStart = 0;
    for (int i = 0; i + 1 < list.Count(); ++i) {
        const int a = list.NumberAt(i);
        const int b = list.NumberAt(i + 1);
        if (!m.Entities.IsEntity(a) || !m.Entities.IsEntity(b) || EndMeetsStart(m, a, b)) continue;
        const int first = list.NumberAt(chainStart);
        const bool closed = m.Entities.IsEntity(first) && EndMeetsStart(m, a, first);
        // Moved on before the exemptions below, so that a break which is not reported still starts
        // a new chain for the next closed test.
        chainStart = i + 1;
        // Anything else beside them (a fast traverse, a lead, a cycle)
        // takes the tool across on its own terms, and the passes of a
        // clearing are apart on purpose.
        if (!IsCut(m.Geom(a).GeomType) || !IsCut(m.Geom(b).GeomType) || (profiles && closed) ||
            IsClearingPass(m, a) || IsClearingPass(m, b))
            continue;
        const auto point = [this](shared::Point2 p) {
            return "(" + c_.Numbers.Fixed(p.X) + ", " + c_.Numbers.Fixed(p.Y) + ")";
        };
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(kMsgToolpathGap) + " " + std::to_string(a) + " " +
                                              point(m.Geom(a).End()) + ", " + std::to_string(b) + " " +
                                              point(m.Geom(b).Start()));
        return;
    }
}

void ProgramWriter::WritePostBlock(std::string_view command, int e, int i) {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    // Entity 0 is let through: commands that belong to no entity, such as "End Program", pass it.
    if (e > m.EntityCount() || e < 0) return;
    if (!c_.Templates.LoadCycleTemplate(std::string(command))) return;
    // A copy: nothing a keyword does may change the lines being walked.
    const std::vector<std::string> lines = c_.Templates.State().CncMemo;
    if (lines.empty()) return;
    const bool turning = m.TurningMode();
    if (turning)
        c_.TurningExpander.StartTemplate();
    else
        c_.Expander.StartTemplate();
    // Cleared for each command, so the two-line stride of one template does not carry over into
    // the next.
    w.GCodeWritten = false;
    std::size_t k = 0;
    while (k < lines.size()) {
        if (!lines[k].empty()) {
            std::string block =
                turning ? c_.TurningExpander.ExpandTurningPostLine(lines[k], e, i) : c_.Expander.ExpandMillPostLine(lines[k], e, i);
            // The list is chosen after the line's own keywords: [EDIT2] in a
            // line sends that very line to the subroutines.
            if (!block.empty()) (w.ToMainProgram ? w.MainProgramLines : w.SubroutineLines).push_back(std::move(block));
        }
        k += w.GCodeWritten ? 2 : 1;
    }
    // Set even when no line produced text, but left alone by the early returns above.
    w.PreviousEntity = e;
}

void ProgramWriter::WriteListedToolpath(bool fullProgram) {
    DesignModel& m = c_.Model;
    // A whole program keeps a held line from one tool path to the next.
    if (!fullProgram) {
        m.Writer.HeldLinePending = false;
        m.Writer.HeldLine.clear();
    }
    // The order differs on purpose of the list: in a whole program MakeToolPathClick runs after
    // the tool item is taken out and its values are copied, while for a single tool path it runs
    // on the list as it was chosen, tool item included.
    if (fullProgram) {
        PrepareToolpathList();
        c_.Toolpaths.MakeToolPathClick();
    } else {
        c_.Toolpaths.MakeToolPathClick();
        PrepareToolpathList();
    }
    // A tool path holding only a tool item has had its tool block written by now, and ends here.
    if (m.ToolpathList.Empty()) return;
    if (m.TurningMode()) {
        WriteTurningToolpath();
    } else {
        const int first = m.ToolpathList.NumberAt(0);
        // The first entity decides for the whole tool path; the Drawn flags of the others are not
        // looked at.
        if (m.Entities.IsEntity(first) && m.Geom(first).Drawn)
            WriteProfileWithDepthPasses();
        else
            WriteToolpathMoves();
    }
    // PrepareToolpathList has taken the list apart, so it is filled again here. In a whole program
    // WriteAllClick lists each tool path itself.
    if (!fullProgram) c_.Toolpaths.ToolPathListBoxClick();
}

void ProgramWriter::PrepareToolpathList() {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    // The copy is walked while ToolpathList is emptied and refilled with the entities to write.
    m.SelectedList = m.ToolpathList;
    m.ToolpathList.Clear();
    int tools = 0;
    for (int i = 0; i < m.SelectedList.Count(); ++i) {
        const int n = m.SelectedList.NumberAt(i);
        if (!m.Entities.IsEntity(n)) continue;
        const TGeom& g = m.Geom(n);
        if (g.Erased || g.Hidden) continue;
        if (IsToolItem(g.GeomType)) {
            w.CurrentToolEntity = n;
            c_.Values.ShowCuttingDataOfGeom(n);
            // Compared before LastToolText is overwritten. New Program sets "-1", so a first tool
            // "3" gives false, and a second tool path with tool "3" gives true.
            w.SameTool = g.ToolNumber.Text() == w.LastToolText;
            w.LastToolText = g.ToolNumber.Text();
            ++tools;
        } else if (IsWrittenItem(g.GeomType)) {
            m.ToolpathList.Add(n);
        }
    }
    if (!m.ToolpathList.Empty()) w.ProfileStartEntity = m.ToolpathList.NumberAt(0);
    if (tools == 0) {
        // Without a tool item no tool block is written and the entities keep their own values;
        // even the first profile then begins with "Next Profile Start".
        w.SameTool = true;
        return;
    }
    // Several tools cannot cut one path: said, and the last one cuts it.
    if (tools > 1) Show(kMsgSeveralTools);
    const int t = w.CurrentToolEntity;
    WritePostBlock(m.Geom(t).TypeName.Text(), t, -1);
    const TGeom tool = m.Geom(t);
    const bool reversed = tool.Reverse != 0;
    // The tool's values are copied on a mill when its Reverse is 0, and on a lathe when it is not
    // 0. Otherwise the entities keep their own values and CurrentToolNumber stays as it was.
    if (!m.ToolpathList.Empty() && reversed == m.TurningMode()) {
        for (int i = 0; i < m.ToolpathList.Count(); ++i) {
            // A reference, so the drawing's own entities change. PassCountOf and WriteSubDepthMove
            // later read their depths from here.
            TGeom& g = m.Geom(m.ToolpathList.NumberAt(i));
            g.ToolNumber = tool.ToolNumber.Text();
            g.FeedXY = tool.FeedXY;
            g.SpindleText = tool.SpindleText.Text();
            g.StartDepth = tool.StartDepth;
            g.EndDepth = tool.EndDepth;
            g.Retract = tool.Retract;
            g.CutDepth = tool.CutDepth;
            g.InitialDepth = tool.InitialDepth;
        }
        w.CurrentToolNumber = WholeNumber(tool.ToolNumber.Text()).value_or(-1);
    }
}

void ProgramWriter::WriteToolpathMoves() {
    DesignModel& m = c_.Model;
    KeepChainableItems(m);
    for (int i = 0; i < m.ToolpathList.Count(); ++i) {
        const int e = m.ToolpathList.NumberAt(i);
        if (m.Entities.IsEntity(e) && IsMove(m.Geom(e).GeomType)) WritePostBlock(m.Geom(e).TypeName.Text(), e, i);
    }
}

void ProgramWriter::KeepBlockText(int n) {
    const std::vector<std::string>& main = c_.Model.Writer.MainProgramLines;
    c_.Model.Geom(n).BlockText = main.empty() ? std::string() : main.back();
}

std::string_view ProgramWriter::MoveCommand(int type, bool backwards) {
    MoveKind kind = MoveKind::Line;
    std::string_view command = type_name::LinearTraverse;
    if (type == geom_type::ClockwiseArc || type == geom_type::AnticlockwiseArc) {
        // Run backwards, an arc turns the other way.
        const bool clockwise = (type == geom_type::ClockwiseArc) != backwards;
        kind = clockwise ? MoveKind::Clockwise : MoveKind::Anticlockwise;
        command = clockwise ? type_name::ClockwiseArc : type_name::AnticlockwiseArc;
    } else if (type != geom_type::LinearTraverse) {
        // Returns before kind_ is touched, so a fast traverse or a lead between two lines does not
        // count as a change of kind.
        return {};
    }
    // A change of kind writes the motion word even where the type names
    // alone would not call for it.
    if (kind != kind_) c_.Model.Writer.ForceGCode = true;
    kind_ = kind;
    return command;
}

int ProgramWriter::PassCountOf(const TGeom& c) {
    if (c_.Model.Writer.PunchAndNibbleFormat) return 1;
    const double depth = std::fabs(double(c.StartDepth) - double(c.EndDepth));
    const double cut = std::fabs(double(c.CutDepth));
    // No cut depth: the profile is cut at its end depth in one pass rather
    // than dividing by nothing, and the user is told so once.
    if (cut == 0) {
        if (depth != 0 && !noCutDepthShown_) {
            noCutDepthShown_ = true;
            Show(kMsgNoCutDepth);
        }
        return 1;
    }
    // From 0 to -10 with a cut of 3, 10 / 3 truncates to 3; 3 * 3 = 9 is short of 10, so there are
    // 4 passes. A depth of 9 gives 3, and a depth of 0 is raised to 1.
    double passes = std::trunc(depth / cut);
    // Tested before the cast, as a tiny cut depth could give a quotient too large for an int.
    if (passes > kMaxPasses) return static_cast<int>(kMaxPasses);
    if (cut * passes < depth)
        passes += 1;
    else if (passes < 1)
        passes = 1;
    return static_cast<int>(passes);
}

void ProgramWriter::WriteProfileWithDepthPasses() {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    w.CommandCapture = false;
    noCutDepthShown_ = false;
    // Datum items in the list move the active datum for everything written after them, profiles
    // included; the drawing's own datum is put back at the end.
    const shared::Point2 datum = m.ActiveDatumPoint;
    w.ForceGCode = false;
    w.ReverseDirection = false;
    if (m.ToolpathList.Empty()) {
        Show(kMsgNothingListed);
        return;
    }
    w.G90Pending = false;
    w.ToMainProgram = true;
    w.ProfileStartEntity = m.ToolpathList.NumberAt(0);

    // Datums, shapes and points are written before any profile.
    for (int i = 0; i < m.ToolpathList.Count(); ++i) {
        const int a = m.ToolpathList.NumberAt(i);
        if (!m.Entities.IsEntity(a)) continue;
        const int type = m.Geom(a).GeomType;
        if (type == geom_type::Datum) {
            WritePostBlock(m.Geom(a).TypeName.Text(), a, -1);
            m.ActiveDatumPoint = m.Geom(a).Start();
        } else if (type == geom_type::Rectangle || type == geom_type::MiscItem || type == geom_type::Circle ||
                   type == geom_type::CircularPocket) {
            w.RepeatActive = false;
            WritePostBlock(m.Geom(a).TypeName.Text(), a, -1);
        } else if (type == geom_type::Point) {
            w.ProfileStartEntity = m.ToolpathList.NumberAt(0);
            w.RepeatActive = false;
            WritePostBlock(type_name::Point, a, i);
        } else {
            continue;
        }
        KeepBlockText(a);
    }

    KeepChainableItems(m);
    ShowFirstGap();
    chainStart_ = 0;
    while (chainStart_ < m.ToolpathList.Count()) {
        const int c = m.ToolpathList.NumberAt(chainStart_);
        // Makes sure the loop moves on: an item that is no entity, or heads no chain, leaves
        // chainEnd_ here and is stepped over by one.
        chainEnd_ = chainStart_;
        if (m.Entities.IsEntity(c)) {
            const TGeom& g = m.Geom(c);
            w.ProfileStartEntity = c;
            profileStart_ = g.Start();
            w.LastFeed = 0;
            WritePostBlock(chainStart_ != 0 || w.SameTool ? "Next Profile Start" : "First Profile Start", c, -1);
            // Set before any pass is written, since WriteSubDepthMove and WriteReversingPass both
            // work out their depths from it.
            w.PassCount = PassCountOf(g);
            const int type = g.GeomType;
            const bool chain = IsMove(type) || type == geom_type::LeadInLeft || type == geom_type::LeadInRight;
            const bool sub = UseSubRoutine();
            if (chain && g.Reverse) {
                w.RepeatActive = true;
                if (sub) {
                    WritePostBlock("Add SubRoutine", c, -1);
                    // Written once whatever the pass count: its depth steps are incremental and
                    // equal, so the text is the same for every pass.
                    WriteReversingPass();
                } else {
                    WritePostBlock("Move To Start Depth", c, -1);
                    for (int p = 0; p < w.PassCount; ++p) {
                        w.ToMainProgram = true;
                        w.PassIndex = p;
                        WriteReversingPass();
                    }
                }
            } else if (chain) {
                w.RepeatActive = false;
                if (sub) WritePostBlock("Add SubRoutine", c, -1);
                for (int k = 0; k < w.PassCount; ++k) {
                    w.PassIndex = k;
                    WriteSubDepthMove(c, k);
                    WriteChainPass();
                    // An open profile leaves the tool at its far end, so each pass, the last
                    // included, is followed by a return. A closed one is already back at its
                    // start.
                    if (!(m.SameWithinTolerance(profileStart_.X, profileEnd_.X) &&
                          m.SameWithinTolerance(profileStart_.Y, profileEnd_.Y)))
                        WritePostBlock("Return To Profile Start", c, -1);
                }
            }
            if (chain && sub) {
                WritePostBlock("End Of SubRoutine", c, -1);
                // Raised only after the end block, so the whole of this subroutine is written
                // under one number.
                ++w.SubroutineNumber;
            }
        }
        chainStart_ = chainEnd_ + 1;
    }
    m.ActiveDatumPoint = datum;
}

void ProgramWriter::WriteSubDepthMove(int c, int k) {
    PostWriterState& w = c_.Model.Writer;
    const TGeom& g = c_.Model.Geom(c);
    // CutDepth is added with its sign. From 0 to -10 with a cut of -3 and 4 passes, the depths are
    // -3, -6, -9 and then -10: the last pass takes EndDepth itself, so neither a remainder nor
    // rounding shifts the final depth.
    w.SubDepth = k + 1 == w.PassCount ? g.EndDepth : g.StartDepth + static_cast<float>(k + 1) * g.CutDepth;
    WritePostBlock("Move To Sub Depth", c, -1);
}

void ProgramWriter::WriteChainPass() {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    w.ReverseDirection = false;
    // Each pass starts as if after a line, so a leading arc forces the motion word and a leading
    // line does not.
    kind_ = MoveKind::Line;
    const int count = m.ToolpathList.Count();
    for (int i = chainStart_; i < count; ++i) {
        const int a = m.ToolpathList.NumberAt(i);
        if (!m.Entities.IsEntity(a)) break;
        chainEnd_ = i;
        profileEnd_ = m.Geom(a).End();
        const int type = m.Geom(a).GeomType;
        std::string command(MoveCommand(type, false));
        // MoveCommand has no command for fast traverses and leads, so they are written under their
        // own type name. The range relies on the order of the lead constants.
        if (type == geom_type::FastTraverse || (type >= geom_type::ClockwiseLeadArc && type <= geom_type::LeadOutRight))
            command = m.Geom(a).TypeName.Text();
        if (!command.empty()) WritePostBlock(command, a, -1);
        // Later passes leave the text alone, so the entity keeps the block of its first pass.
        if (w.PassIndex == 0) KeepBlockText(a);
        if (i + 1 < count && !EndMeetsStart(m, a, m.ToolpathList.NumberAt(i + 1))) break;
    }
}

void ProgramWriter::WriteReversingPass() {
    DesignModel& m = c_.Model;
    PostWriterState& w = m.Writer;
    const bool sub = UseSubRoutine();
    const int count = m.ToolpathList.Count();
    const int s = m.ToolpathList.NumberAt(chainStart_);
    if (!m.Entities.IsEntity(s)) return;

    // Forward, down by half a pass.
    w.ForceGCode = true;
    // From 0 to -10 in 2 passes this is -10 / 2 / 2 = -2.5: 2.5 down on the way out and 2.5 on the
    // way back, 5 for each pass.
    w.IncrementalDepth = (m.Geom(s).EndDepth - m.Geom(s).StartDepth) / static_cast<float>(w.PassCount) / 2;
    w.ToMainProgram = !sub;
    WritePostBlock("Incremental Repeat Move", s, -1);
    w.G90Pending = true;
    kind_ = MoveKind::Line;
    for (int i = chainStart_; i < count; ++i) {
        const int a = m.ToolpathList.NumberAt(i);
        if (!m.Entities.IsEntity(a)) break;
        chainEnd_ = i;
        profileEnd_ = m.Geom(a).End();
        // Set again for each item, because a template line can itself switch the list its blocks
        // go to.
        w.ToMainProgram = !sub;
        const std::string_view command = MoveCommand(m.Geom(a).GeomType, false);
        if (!command.empty()) WritePostBlock(command, a, i);
        KeepBlockText(a);
        w.ToMainProgram = true;
        if (i + 1 < count && !EndMeetsStart(m, a, m.ToolpathList.NumberAt(i + 1))) break;
    }

    const int last = m.ToolpathList.NumberAt(chainEnd_);
    if (!m.Entities.IsEntity(last) || !m.Geom(last).Reverse) return;

    // Back along the profile, down by the other half: every move runs the
    // other way, so the arcs turn the other way too.
    w.ReverseDirection = true;
    w.ToMainProgram = !sub;
    WritePostBlock("Incremental Repeat Move", last, -1);
    w.G90Pending = true;
    // kind_ still holds the last forward move. A profile ending in a line starts back with that
    // same line, which MoveCommand would not see as a change of kind.
    w.ForceGCode = true;
    // Uses the chainEnd_ found on the way out. A line, a clockwise arc and a line come back as a
    // line, an anticlockwise arc and a line.
    for (int i = chainEnd_; i >= chainStart_; --i) {
        const int a = m.ToolpathList.NumberAt(i);
        if (!m.Entities.IsEntity(a)) continue;
        const std::string_view command = MoveCommand(m.Geom(a).GeomType, true);
        if (!command.empty()) WritePostBlock(command, a, -1);
    }
    // Replaces the text the last item was given on the way out.
    KeepBlockText(last);
    w.ToMainProgram = true;
    // Put back so that the blocks after this pass, such as the end of the subroutine, are not
    // written as backward moves.
    w.ReverseDirection = false;
}

}  // namespace trunovo::design
