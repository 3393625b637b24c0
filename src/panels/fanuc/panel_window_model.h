#pragma once
// One Fanuc panel window as its operations see it, for any of the four
// panels by its variant: created once at start-up, laid out on a grid of
// character cells each time it is shown, coloured (the 21i panels from the
// panel-screen strip, adjustable by two keys), with its soft-key labels,
// the full and the compact layout, its clock, and the Utils menu (help,
// print, close, store memory). It is also the panel's read-out window: the
// read-outs write its feed, speed, tool and position fields.
//
// The state lives in PanelWindowState, which the window paints from.
#include <functional>
#include <memory>
#include <string>

#include <QImage>

#include "app/panel_programs.h"
#include "interpreter/interpreter_state.h"
#include "motion/readout_sinks.h"
#include "panels/fanuc/panel_records.h"
#include "panels/fanuc/panel_steps.h"
#include "panels/fanuc/panel_surroundings.h"
#include "panels/fanuc/panel_variant.h"
#include "panels/fanuc/panel_window_state.h"
#include "platform/timer.h"

namespace trunovo::fanuc {

inline constexpr int kMsgClosePanelWhileRunning = 142;
inline constexpr int kMsgPrintPanelCaption = 700;
inline constexpr int kMsgPrintPanelPrompt = 701;
// The 21i clock's tick.
inline constexpr int kClockIntervalMs = 1000;

struct PanelWindowParts {
    const PanelVariant& Variant;
    // What the machine actions and the keys keep of the panel: mode label
    // and lamp, traverse face, help context, jog group, MDI data.
    PanelRecord& Keys;
    // The panel's program list and name.
    const app::FanucPanelRecord& Program;
    // RapidMove: the traverse key and the run share it.
    std::uint8_t& RapidMove;
    // The position pages show absolute positions.
    const bool& AbsolutePositionDisplay;
    // The panel-screen strip (FanucFill) the 21i screen colour is read
    // from.
    const QImage& ColourStrip;
    PanelSteps& Steps;
    PanelNeighbours& Around;
    // The modal codes shown anew (the interpreter's ShowModalCodes).
    std::function<void()> ShowModalCodes;
    platform::TimerMode TimerMode = platform::TimerMode::Live;
};

class PanelWindowModel final : public motion::ReadoutSink {
public:
    explicit PanelWindowModel(const PanelWindowParts& parts);
    PanelWindowModel(const PanelWindowModel&) = delete;
    PanelWindowModel& operator=(const PanelWindowModel&) = delete;

    // The window the operations lay out; none until it is built.
    void UseWindow(PanelWindowPort* window) { window_ = window; }

    const PanelVariant& Variant() const { return p_.Variant; }
    Panel Id() const { return p_.Variant.Id; }
    PanelWindowState& State() { return s_; }
    const PanelWindowState& State() const { return s_; }
    const PanelRecord& Keys() const { return p_.Keys; }
    const app::FanucPanelRecord& Program() const { return p_.Program; }
    PanelSteps& Steps() { return p_.Steps; }
    platform::Timer& Timer1() { return timer1_; }

    // --- the window's life ---
    // Sizes the screen from the cell of its font and the window's parts,
    // remembers the full layout and sets the start values.
    void FormCreate(const CellMetrics& cell, const PanelFrameSizes& frame);
    // Every time the window is shown.
    void FormShow();
    // The window became the active one: its help file.
    void FormActivate();

    // --- screen ---
    // 21i: the background from the strip, for every screen element.
    void sortColors();
    void ShowSoftKeyLabels();
    void ShowPanelScreen();
    // The brightness keys at the left and right ends of the soft-key bar.
    void SpeedButton13MouseDown();
    void SpeedButton14MouseDown();
    void Timer1Timer();

    // --- layouts ---
    // The compact layout (the screen only) while the Pellith keypad drives
    // the panel, and the full layout again.
    void ShowPellithLayout();
    void RestorePanelLayout();

    // --- menu ---
    void Help1Click();
    // The panel's help key (HelpButton, the 0 panels' SpeedButton1).
    void HelpButtonClick();
    // F1: the topic of the window's help context.
    void ShowContextHelp();
    void PellithLinkClick();
    void Vuzu328LinkClick();
    void StoreMemory1Click();
    void Print1Click();
    void ClosePanel1Click();
    // The frame's close button: refused while a program runs, as Close
    // Panel is. True when the window may close.
    bool CloseQuery();

    // The window shows the record again (after others changed what it
    // shows: the program list, the modal codes, the mode label).
    void Refresh();

    // --- motion::ReadoutSink ---
    bool Visible() const override;
    std::string Text(motion::ReadoutField field) const override;
    void SetText(motion::ReadoutField field, const std::string& text) override;

private:
    void LayOutScreen();
    void PlaceBesideMainWindow();
    bool Shows(motion::ReadoutField field) const;

    PanelWindowParts p_;
    PanelWindowState s_;
    PanelWindowPort* window_ = nullptr;
    platform::Timer timer1_;
};

// The time of day as the 21i status line shows it, "hh:mm:ss".
std::string ClockText(const platform::TimeOfDay& time);

}  // namespace trunovo::fanuc
