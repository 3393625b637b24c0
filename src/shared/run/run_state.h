#pragma once
// The working copy of the program that the runners decode, the editor
// backup of sub-program calls, and the values a run keeps from its start
// to its end.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_boxes.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/text/editor_lines.h"
#include "shared/text/run_lines.h"

namespace trunovo::shared {

struct RunState {
    // One block per line; in the window, the main editor's own lines.
    RunLines ProgramLines;
    // The main editor's lines while a called sub-program runs in their place.
    std::vector<std::string> EditorBackup;
    // The backup holds the main program: a called program runs.
    bool EditorBackedUp = false;
    // A cycle runs: set by Cycle Start, cleared by every stop and end of
    // the run. Only a running cycle lets the simulation ask for blocks.
    bool CycleActive = false;
    // The single-block stop stops once per line: the line it last stopped at.
    int SingleBlockStopLine = 0;
    std::uint8_t MdiMode = 0;  // a Fanuc panel is in MDI mode
    // The feed and the editor's modified flag at cycle start; the end of
    // the run puts both back.
    float RunStartFeed = 500;
    bool RunStartModified = false;
    // A message the interpreter leaves for the end of the run: the
    // interpreter reads ahead of the moves, so it is shown when the end of
    // the program comes off the queue, the tool standing where the last
    // block left it. Cleared at cycle start.
    std::string RunEndMessage;
};

// Shows the message left for the end of the run, if any, and spends it.
void ShowRunEndMessage(RunState& run, Messenger& messenger);

// The program list the main window shows during a run in place of the editor.
// Whoever shows the list through ShowEditorAsList says how; the main window
// shows its list itself (MainWindowParts::ShowEditorAsList) and keeps no
// Temp.fnm.
class ProgramListView {
public:
    virtual ~ProgramListView() = default;
    virtual void ClearProgramList() = 0;
    // Makes the list visible in the editor's font.
    virtual void ShowProgramList() = 0;
};

// The file the list is written to in the metric program folder; kept for
// the operator and for the lesson tools, never read back by a run.
inline constexpr const char* kProgramListFile = "Temp.fnm";

// Empties the list, writes the editor's lines to Temp.fnm in the program
// folder, has ProgramLines follow the editor and shows the list. A run
// always decodes what the editor holds: a failed write is reported (and
// returns false), but the lines are taken all the same, and a stale file
// from an earlier run is never read.
bool ShowEditorAsList(const EditorLines& editor, RunState& run, const std::string& metricProgramFolder,
                      ProgramListView& list, Messenger& messenger, const MessageTable& messages);

void BackupEditorLines(const EditorLines& editor, RunState& run);
// Puts the backup into both the editor and ProgramLines; the backup is
// then spent.
void RestoreEditorFromBackup(EditorLines& editor, RunState& run);

// Writes the main editor (main true) or the second editor as plain text.
// False when the file could not be written; the caller shows its message.
bool SaveEditorText(const std::string& path, bool main, const EditorLines& mainEditor,
                    const EditorLines& secondEditor);

// Before a new program replaces a changed one: asks through the
// confirmation box and runs Save As on yes. Nothing is asked while the
// editor is unmodified or a control panel is shown (the panel keeps the
// program in its own memory).
void SaveIfModified(const EditorLines& editor, bool panelShown, platform::MessageBoxes& boxes,
                    const MessageTable& messages, const std::function<void()>& saveAs);

// The same question for a command the user may still call off, with
// Cancel beside Yes and No: Yes runs Save As, No drops the changes (the
// editor counts as unchanged from then on), Cancel keeps them. True when
// the command may replace the program; false on Cancel and when Save As
// stored nothing (its dialog was cancelled or the file not written).
bool MayReplaceModified(EditorLines& editor, bool panelShown, platform::MessageBoxes& boxes,
                        const MessageTable& messages, const std::function<bool()>& saveAs);

}  // namespace trunovo::shared
