#pragma once
// The program writer: the blocks of a part program written from the drawing's
// tool paths through the chosen CNC format's templates. Every block goes
// through WritePostBlock, which expands one command's template line by line
// into MainProgramLines or SubroutineLines (the writer's lists in
// Model.Writer). The milling and punching writers here turn one tool path
// into blocks: its tool item, the single-block items, and each profile in
// depth passes, as reversing passes or as a subroutine. On a lathe a tool
// path is written move by move through the turning expander.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "design/model/design_model.h"
#include "design/panels/entity_values.h"
#include "design/post/mill_post_expander.h"
#include "design/post/turning_post_expander.h"
#include "design/templates/post_templates.h"
#include "design/toolpaths/toolpath_list.h"
#include "design/writer/program_writer_neighbours.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::design {

struct ProgramWriterContext {
    // The drawing, its work lists, datum and the writer's state.
    DesignModel& Model;
    // The chosen format's templates, loaded into the CNC screen's memo.
    PostTemplates& Templates;
    // The milling and punching expander of template lines.
    MillPostExpander& Expander;
    // The lathe's expander of template lines.
    TurningPostExpander& TurningExpander;
    // The tool item's cutting data shown while a tool path is prepared.
    EntityValues& Values;
    // The tool-path list: the position codes, the chosen tool path listed
    // again, and the "Use Subroutine" check box.
    ToolpathListCommands& Toolpaths;
    // The drawing's selection cleared after a whole program.
    ModeButtons& Modes;
    const shared::MessageTable& Messages;
    ProgramWriterNeighbours& Neighbours;
    // The settings' billet edits and material picture, and the tool grid,
    // into which a program's billet and tools are entered.
    shared::MachineSettings& Settings;
    shared::ToolTable& Tools;
    // FormatFloatFixed of the billet sizes.
    const shared::NumberStyle& Numbers;
};

class ProgramWriter {
public:
    explicit ProgramWriter(const ProgramWriterContext& context) : c_(context) {}

    // The blocks of one command for entity e at item position i (-1: the
    // command is not written item by item). Nothing when e is beyond the
    // drawing or the template is missing (message 154) or empty. Once a
    // line's [G] has written its motion word the template is taken two lines
    // at a time: the second of a pair is for when the motion word was
    // dropped.
    void WritePostBlock(std::string_view command, int e, int i);

    // "New Program": the program lists and counters started afresh, then
    // the header.
    void NewProgramClick();
    // "A New Program" (when the program has a name) and "Define billet"
    // (when the format defines the billet and the drawing has one).
    void WriteProgramHeader();
    // The drawing's billet into the settings' billet edits (by the billet's
    // plane) and its tools into the tool grid and library, as the
    // hand-over to the simulator enters them.
    void WriteToolDefinitions();
    // "End Program": its block written and the whole program, main program
    // first and the subroutines after it, handed to the editor.
    void EndProgramClick();
    // New Program, every tool path in the list's order, End Program.
    void WriteAllClick();
    // "Create Full Program": WriteAllClick, or message 415 when the list
    // holds no tool path.
    void CreateFullProgramClick();

    // "Get Code": one block per listed entity, added to the program editor.
    void GetCode1Click() { WriteItemCommands(); }
    void WriteItemCommands();
    // The written program's billet and tools into the settings, the main
    // window in EDIT on the program's first line.
    void SendProgramToEditor();
    // "Trunovo": the full program written and handed to the simulator, and
    // the design window closed; byButton is false when something else
    // (a post-process run) presses it.
    void TrunovoButtonClick(bool byButton);
    bool StartedByTrunovoButton() const { return startedByTrunovoButton_; }
    // Carving the drawn shapes into the simulator's billet after a milling
    // hand-over by the Trunovo button; the area-clearing tool paths fill it
    // in (nothing is carved until then).
    std::function<void()> AutoToolpathGroupsA;

    // "Write Code": the listed tool path written into the program begun by
    // New Program, then listed again.
    void WriteCodeClick() { WriteListedToolpath(false); }
    // The tool item taken out of ToolpathList and its "Tool Change" written;
    // the items keep the entities a writer handles (message 416 for several
    // tool items: the last one is used).
    void PrepareToolpathList();
    // A path traced from a program run: its moves one block each.
    void WriteToolpathMoves();
    // A drawn milling or punching path (message 415 when nothing is listed).
    void WriteProfileWithDepthPasses();
    // The profile starting at item c (its entity) to depth pass k.
    void WriteSubDepthMove(int c, int k);
    // One pass along the profile from the chain start.
    void WriteChainPass();
    // One pass of a profile headed by a joining line: along it, and back
    // when it also ends with one.
    void WriteReversingPass();

    // A lathe's tool path (message 415 when nothing is listed): its moves,
    // then the line a template held back for the end of the tool path; a
    // path that starts with a cycle rectangle writes that cycle, one of
    // points writes the points.
    void WriteTurningToolpath();
    // Every item of the tool path, one block each; the motion word is
    // forced whenever the kind of move changes, and on the first move.
    void WriteTurningChain();
    // Every point of the tool path, into the subroutines when the tool path
    // is written as one.
    void WriteTurningPoints();

    // The item position where the profile being written starts, and where
    // the last written item stands.
    int ChainStart() const { return chainStart_; }
    int ChainEnd() const { return chainEnd_; }

private:
    enum class MoveKind { None, Line, Clockwise, Anticlockwise, Rapid };

    enum class ToolVariant { Header, HandOver };

    void Show(int message);
    void Show(int message, const std::string& detail);
    // The billet entity's sizes into the settings' billet edits, its
    // picture as the plan material, and the simulator's billet rebuilt.
    void DefineBilletSettings(ToolVariant variant);
    // "Define Tool" blocks (header only) and the tool grid's rows, in
    // entity order.
    void DefineTools(ToolVariant variant);
    // The tool grid row of a tool item; nothing (said once) for a number
    // that is not a whole number from 1 to 99.
    std::optional<int> ToolRow(const TGeom& g);
    void SetToolCell(int row, int column, std::string text);
    // The listed tool path written; within a whole program the list is
    // prepared before the position codes and not listed again afterwards.
    void WriteListedToolpath(bool fullProgram);
    // The first entity of the type that is neither hidden nor erased; 0 when
    // there is none.
    int BilletEntity(int type) const;
    // The command of a line or arc (empty for other types), the motion word
    // forced when the kind of move changes.
    std::string_view MoveCommand(int type, bool backwards);
    // The written held line, if any, for the tool path's first entity f.
    void WriteHeldLine(int f);
    // The last main-program line into entity n's BlockText.
    void KeepBlockText(int n);
    bool UseSubRoutine() const { return c_.Toolpaths.State().UseSubRoutine; }
    int PassCountOf(const TGeom& c);
    // Before a tool path is written: the first place where a line or arc
    // of ToolpathList does not start where the line or arc before it ends
    // (beyond the drawing's tolerance) is said, so that a missed item is
    // found before a program crosses the gap.
    void ShowFirstGap();

    ProgramWriterContext c_;
    bool startedByTrunovoButton_ = false;
    // The cut depth of 0 is said once per tool path.
    bool noCutDepthShown_ = false;
    int chainStart_ = 0;
    int chainEnd_ = 0;
    MoveKind kind_ = MoveKind::None;
    shared::Point2 profileStart_;
    shared::Point2 profileEnd_;
};

}  // namespace trunovo::design
