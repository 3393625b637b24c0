#pragma once
// The Heidenhain panel's menu "&Utils": "&Help", "G M Help", "Auto Store",
// "&Pellith Link", "&Old Pellith Link", "Machine &Link", "Datum Z",
// "Datum X", "Datum Y", "&Print" and "&Close Panel". Auto Store and the two
// keypad items have their own homes (AutoStore, PellithKeys); the rest are
// here, with F1's help at the window's topic.
#include <optional>
#include <string>

#include "panels/heidenhain/keys/key_dispatcher.h"
#include "panels/heidenhain/screen/crt_screen_state.h"
#include "shared/run/heidenhain_panel_state.h"

namespace trunovo::heidenhain {

inline constexpr int kMsgClosePanelWhileRunning = 142;
inline constexpr int kMsgClosePanelInDialogue = 156;
inline constexpr int kMsgPrintPanelCaption = 700;
inline constexpr int kMsgPrintPanelPrompt = 701;
// One help file serves the four dialects.
inline constexpr const char* kPanelHelpFile = "HeidISO";

class PanelMenuNeighbours {
public:
    virtual ~PanelMenuNeighbours() = default;
    virtual std::string MessageText(int number) const = 0;
    virtual void ShowMessagePaused(const std::string& text) = 0;
    // An input box; nothing when it is cancelled.
    virtual std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                               const std::string& answer) = 0;
    // Makes the help file current when it exists (else the previous one
    // stays), and opens the current one at its contents or a topic.
    virtual void SelectHelpFile(const std::string& name) = 0;
    virtual void ShowHelpContents() = 0;
    virtual void ShowHelpContext(int context) = 0;
    // The main window's G M Help button pressed.
    virtual void GMHelpButtonClick() = 0;
    // The main window's "Machine &Link" item pressed, and its check mark.
    virtual void Vuzu328LinkClick() = 0;
    virtual bool Vuzu328LinkChecked() const = 0;
    // The motion controller is linked (MachineLink), a program runs.
    virtual bool MachineLinkOn() const = 0;
    virtual bool ProgramRunning() const = 0;
    // The reference run of one axis of the linked machine (0 X, 1 Y, 2 Z).
    virtual void HomeOnClick(int axis) = 0;
    // The window on one page, scaled to fit.
    virtual void PrintWindow() = 0;
    // The Auto Store timer stopped, then the window closed as by its frame.
    virtual void StopAutoStore() = 0;
    virtual void CloseWindow() = 0;
};

struct PanelMenuParts {
    // DialogueOpen.
    const shared::HeidenhainPanelState& Panel;
    // The window's help topic.
    const CrtScreenState& Screen;
    // Held busy while a command's box is open, so an external keypad's key
    // waits for it.
    KeyDispatcher& Keys;
    PanelMenuNeighbours& Around;
};

class PanelMenu {
public:
    explicit PanelMenu(const PanelMenuParts& parts) : p_(parts) {}

    void Help1Click();
    void GMHelp1Click();
    // Returns the check mark the panel's item copies.
    bool Vuzu328LinkClick();
    void DatumXClick() { DatumClick(0); }
    void DatumYClick() { DatumClick(1); }
    void DatumZClick() { DatumClick(2); }
    void Print1Click();
    void ClosePanel1Click();
    // F1 in the window: the topic of the key last under the mouse, the
    // contents before any key has set one.
    void ShowContextHelp();

private:
    void DatumClick(int axis);

    PanelMenuParts p_;
};

}  // namespace trunovo::heidenhain
