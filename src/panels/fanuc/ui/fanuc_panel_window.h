#pragma once
// A Fanuc panel's window: the character screen on the left, the key pad on
// the right, the machine-key panels along the bottom, the 21i soft-key bar
// (or the 0 panels' compact buttons) under the screen, and the "&Utils"
// menu. It shows its model's record and hands every key, menu item and
// window event to the model; it is the model's PanelWindowPort.
#include <functional>
#include <map>
#include <string>

#include <QFont>
#include <QMainWindow>

#include "interpreter/state/machine_displays.h"
#include "panels/fanuc/model/panel_window_model.h"
#include "panels/fanuc/ui/character_screen.h"

class QAction;
class QToolButton;

namespace trunovo::fanuc {

// The screen font of a panel: Courier New of the variant's size; and its
// large digits.
QFont PanelScreenFont(const PanelVariant& variant);
QFont PanelLargeFont(const QFont& screenFont, const PanelVariant& variant);
// The font drawn one whole number of pixels per character: the screen's
// places (the cursor bars, a scrolled row's width) count whole cells, and a
// face whose advance is 7.8 pixels would draw a row narrower than its cells,
// the bar drifting right of its word and the row cut short.
QFont WholePixelPitch(const QFont& font);
// The cell of "A" in the two fonts.
CellMetrics CellMetricsOf(const PanelVariant& variant, const QFont& screenFont, const QFont& largeFont);

class FanucPanelWindow final : public QMainWindow, public PanelWindowPort {
public:
    // Builds the window hidden and runs the model's creation. The window
    // belongs to owner (the main window); fonts are the screen's.
    FanucPanelWindow(PanelWindowModel& model, const interpreter::ModalCodeDisplay& modal, QWidget* owner,
                     const QFont& screenFont);
    FanucPanelWindow(PanelWindowModel& model, const interpreter::ModalCodeDisplay& modal, QWidget* owner)
        : FanucPanelWindow(model, modal, owner, PanelScreenFont(model.Variant())) {}
    ~FanucPanelWindow() override;

    PanelWindowModel& Model() { return model_; }
    CharacterScreen& Screen() { return *screen_; }
    QWidget* Client() const { return client_; }
    QWidget* KeyPad() const { return topPanel_; }
    QWidget* MachineKeys() const { return bottomPanel_; }
    QWidget* SoftKeyPanel() const { return softKeyPanel_; }
    QToolButton* Key(const std::string& name) const;
    QAction* MenuItem(const std::string& name) const;

    // Shows the window as the panel is shown: the model's FormShow first.
    void ShowPanel();

    // The user closed the window (the frame's button or Close Panel) and
    // no run refused it.
    std::function<void()> OnClosed;
    // Prints the window, scaled to fit the page, headed by its caption.
    std::function<void(QWidget& window, const std::string& caption)> OnPrint;

    // --- PanelWindowPort ---
    bool WindowVisible() const override { return isVisible(); }
    void Refresh() override;
    void ShowReadout(motion::ReadoutField field) override;
    int FrameWidth() const override { return frameGeometry().width(); }
    void SetWindowLeft(int left) override { move(left, y()); }
    void SetWindowTop(int top) override { move(x(), top); }
    void PrintWindow() override;
    void CloseWindow() override { close(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildKeys(const CellMetrics& cell);
    void KeyClicked(const std::string& name);
    void KeyPressed(const std::string& name);
    void ShowKeyStates();
    void ShowMachineKeyStates();

    PanelWindowModel& model_;
    const interpreter::ModalCodeDisplay& modal_;
    QWidget* client_ = nullptr;
    CharacterScreen* screen_ = nullptr;
    QWidget* topPanel_ = nullptr;
    QWidget* bottomPanel_ = nullptr;
    QWidget* softKeyPanel_ = nullptr;
    std::map<std::string, QToolButton*> keys_;
    std::map<std::string, QAction*> items_;
};

}  // namespace trunovo::fanuc
