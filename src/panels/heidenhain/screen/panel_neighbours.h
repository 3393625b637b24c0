#pragma once
// What the Heidenhain panel's program operations reach around them: the
// main editor that holds the program as text, the message boxes, the
// students' and control folders with the save routines, the run's displays
// (spindle speed, current line, the Fanuc 0M page), the checked dialect and
// the panel's screen. The program implements it on its windows; tests
// record the calls.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "panels/heidenhain/screen/graphics_screen.h"
#include "shared/machine/control_type.h"

namespace trunovo::heidenhain {

class PanelNeighbours {
public:
    virtual ~PanelNeighbours() = default;

    // --- the dialect and the panel ---
    // The checked Control Type item; nothing before the first switch.
    virtual std::optional<shared::ControlType> Dialect() const = 0;
    // "Show MdiPanel" is checked: the control panel stands beside the main
    // window.
    virtual bool PanelShown() const = 0;

    // --- the main editor ---
    virtual std::vector<std::string> EditorLines() const = 0;
    virtual void SetEditorLines(const std::vector<std::string>& lines) = 0;
    // The ISO dialect's program stands in the second editor.
    virtual std::size_t SecondEditorLineCount() const = 0;
    // The caret at the start of the main editor's text (after every key
    // the 145, 355 and ISO dialogues take).
    virtual void PutEditorCaretAtStart() {}
    // The main window's single-edit layout with the editor shown, and back
    // to its full-screen layout beside the panel.
    virtual void ShowMainEditor() {}
    virtual void HideMainEditor() {}

    // --- messages ---
    virtual std::string MessageText(int number) const = 0;
    // The paused message box.
    virtual void ShowMessagePaused(const std::string& text) = 0;
    // A plain message box, and the yes/no question (false for no).
    virtual void ShowPlainMessage(const std::string& /*text*/) {}
    virtual bool AskConfirm(const std::string& /*question*/) { return false; }

    // --- folders and saving ---
    // The set-up window's students' data folder (CncDir).
    virtual std::string StudentsFolder() const = 0;
    // The folder the program started in, which holds the shipped data.
    virtual std::string InstallFolder() const = 0;
    // The control's folder word ("\Heid155\" ...).
    virtual std::string ControlFolder() const = 0;
    // The main editor written to the path; false when it could not be.
    virtual bool SaveEditorText(const std::string& path) = 0;
    // The billet settings, tooling, machine and link-port files of a base
    // name, and the tooling file alone.
    virtual void SaveMachineSettings(const std::string& base) = 0;
    virtual void WriteToolingFile(const std::string& base) = 0;
    // The billet settings and tooling files of a base name read back.
    virtual void LoadBilletSettings(const std::string& base) = 0;
    virtual void ReadToolingFile(const std::string& base) = 0;
    // The program file loaded into the main editor as Load Cnc Program
    // loads it, with its settings files and a new billet; false when there
    // is no such file.
    virtual bool LoadDemoCnc(const std::string& /*path*/) { return false; }
    // The program file last named in the main window's open dialog.
    virtual std::string OpenedProgramFile() const { return {}; }
    // The billet rebuilt for a program read in (as Load Cnc Program does).
    virtual void NewBillet1Click() {}
    // The Heidenhain graphics screen's menu is open (the graphics window
    // over the panel's screen); closing it hides that window.
    virtual bool GraphicsMenuShown() const { return false; }
    virtual void CloseGraphicsMenu() {}
    // The graphics screen closed for good from a mode key: the dialogue
    // ends, the window goes and a fresh billet is built.
    virtual void CloseHeidenhainGraphics() {}
    // The graphics screen's keys; a screen that does nothing until the
    // program has one.
    virtual GraphicsScreen& Graphics() {
        static GraphicsScreen none;
        return none;
    }
    // The text-command link's next command ("auto", "jog"), replacing the
    // pending one.
    virtual void SetLinkNextCommand(const std::string& command) = 0;

    // --- the run's displays ---
    virtual void ShowSpindleSpeed(int speed) = 0;
    virtual void ShowCurrentLine(int line) = 0;
    // The Fanuc 0M panel's program page that holds the block.
    virtual void ShowProgramPage0M(int block) = 0;

    // --- the panel's screen ---
    // The block buffer's entry lines: emptied (black, in the highlight
    // colour), one field marked (0 marks none), both made visible; the
    // prompt line cleared. The panel window draws these; without it they
    // have nothing to draw.
    virtual void ShowEntryBufferCleared() {}
    virtual void HighlightEntryField(int /*column*/) {}
    virtual void ClearPrompt() {}
    virtual void ShowCrtError(const std::string& /*text*/) {}
};

}  // namespace trunovo::heidenhain
