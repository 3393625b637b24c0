#pragma once
// The Heidenhain panel's window, TCrtForm: the black CRT screen of 17 text
// rows (prompt lines, error panel, edit lines, the four program line pairs,
// the CRT info lines, the status line, the 155 position display and the ISO
// screen parts) over the keypad of the dialect (the standard keypad, or the
// 155 keypad with its soft keys or the ISO keypad) with their lamps. It
// shows the shared panel record, the program grid's block buffer and the
// lamps; every key goes to the key dispatcher. It is the read-outs' sink
// for the panel's position, feed, tool and speed fields.
#include <QFont>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/state/current_line_display.h"
#include "motion/display/readout_sinks.h"
#include "panels/heidenhain/keys/key_dispatcher.h"
#include "panels/heidenhain/keys/panel_lamps.h"
#include "panels/heidenhain/program/program_grid.h"
#include "panels/heidenhain/screen/crt_geometry.h"
#include "panels/heidenhain/screen/crt_screen.h"
#include "panels/heidenhain/screen/crt_screen_state.h"
#include "services/run/panel_host.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QImage;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

namespace trunovo::heidenhain {

// The screen's fonts: "Fixedsys" (the form's and grid's font), "System"
// (CrtLine0, CrtLine1, CrtLine4), "Arial" for the 155 position display, and
// the keys' captions.
struct CrtFonts {
    QFont Fixedsys, System, Arial, ArialBold, Keys;
};
// Those faces as the program maps them: a fixed-pitch 13-pixel font, a bold
// 15-pixel sans and 32-pixel sans faces.
CrtFonts DefaultCrtFonts();

struct CrtFormParts {
    shared::HeidenhainPanelState& Panel;
    ProgramGrid& Grid;
    PanelLamps& Lamps;
    KeyDispatcher& Keys;
    CrtScreenState& Screen;
    // The checked dialect.
    PanelNeighbours& Around;
};

class CrtForm final : public QMainWindow, public motion::ReadoutSink, public CrtScreen {
public:
    // Made hidden, once, as the program starts (FormCreate); the window
    // belongs to owner (the main window).
    CrtForm(const CrtFormParts& parts, QWidget* owner, const CrtFonts& fonts);
    CrtForm(const CrtFormParts& parts, QWidget* owner) : CrtForm(parts, owner, DefaultCrtFonts()) {}
    ~CrtForm() override;

    KeyDispatcher& Keys() { return p_.Keys; }
    PanelLamps& Lamps() { return p_.Lamps; }
    CrtScreenState& Screen() { return p_.Screen; }

    // --- the window as the Control Type menu drives it ---
    void SetPartVisible(services::HeidenhainPart part, bool visible);
    bool PartVisible(services::HeidenhainPart part) const;
    void SetCaption(const std::string& caption);
    // The linear-move key ButtonL155 at the circle-centre key's start-up
    // place with that key hidden, or both at their own places, CR shown.
    void PlaceLinearMoveKey(bool atCircleCentreKey);
    int FrameWidth() const;
    void SetWindowLeft(int left);

    // --- set-up and arrangement ---
    // The Heidenhain colour ramp picture: its two ends colour the 155, 355
    // and ISO screens.
    void UseColourRamp(const QImage* ramp) { ramp_ = ramp; }
    // A Heidenhain control chosen with the panel shown: the screen's
    // standard rows, the control's memory program into the grid (or the
    // ISO list), the ramp colours, CrtScreenHeight.
    void SetUpCrtForm();
    // The screen arranged for the dialect and the mode the lamps show: the
    // program, entry (MDI) or 145 layout, the position display, the rule
    // and the small read-outs, the program directory's place.
    void SetCrtForm() override;
    void SetFileListMask(const std::string& mask);
    void SetFileListFolder(const std::string& folder) override;
    // The hidden file list's names, as its mask and folder give them.
    std::vector<std::string> FileListItems() const override;
    // The panel is switched off: the grid's program back into the editor.
    void KeepProgramInEditor();

    // --- the panel menu ---
    QAction* AutoStoreItem() const { return autoStoreItem_; }
    QAction* PellithLinkItem() const { return pellithLinkItem_; }
    // "&Utils" items by object name ("Help1", "OldPellithLink", "DatumZ").
    QAction* MenuItem(const std::string& name) const;
    // An item chosen, by its object name. A checkable item's mark is left
    // as it was: it shows the setting, which the command sets.
    std::function<void(const std::string& item)> OnMenuCommand;
    void SetAutoStoreChecked(bool checked);
    void SetItemChecked(const std::string& name, bool checked);

    // --- an external keypad in place of the keypads ---
    // The window cut to its screen: the 155 keypad 1 pixel high and the
    // window CrtFormHeight less the standard keypad's height; and back.
    void HideKeypadPanel();
    void ShowKeypadPanel();
    // The number of the key last under the mouse, which F1 opens.
    int HelpContext() const { return p_.Screen.HelpContext; }

    // --- lamps ---
    void ClearModeLeds();
    void ClearAxisLeds();
    void ShowLeds155();
    void HideLeds155();
    // The first lit of Zled, Xled, Yled: its letter inverted on the
    // position display and the axis letters; the others in normal video.
    void HighlightSelectedAxis() override;

    // --- the screen's operations ---
    void ShowPrompt(const std::string& text) override;
    void ShowPrompt1(const std::string& text) override;
    void ShowCrtError(const std::string& text);
    void ClearPrompt() override;
    void HighlightEntryField(int column) override;
    // The emptied block buffer: both edit lines black with text in the
    // highlight colour.
    void ShowEntryBufferCleared();
    void ShowCrtLinePanels() override;
    void SwitchCrtToEditLines() override;
    void NumberLinesBelowEntry(int first) override;
    void ShowRowsAroundEntry(int row) override;
    void ShowCrtLinePanels145() override;
    void HideCrtLinePanels145() override;
    void ClearCrtLinePanels() override;
    void HideProgramDirectory() override;
    void ShowProgramDirectory(const std::array<std::string, 16>& entries, int selected) override;
    void PlaceIsoEditPanel(int top, int rows) override;
    void HideIsoEditPanel() override;
    bool IncJogTableChecked() const override;
    // The two colours, then the screen lines' fonts and colours.
    void ApplyCrtFonts(services::PanelColour text, services::PanelColour highlight);
    void ApplyCrtFonts();
    void LayOutCrtLines();
    void LayOutIsoScreen();
    // The ISO display lines, edit panel and entry field as their record
    // holds them.
    void ShowIsoScreen();
    void LayOutAxisLetters();
    // The four line pairs around the current block.
    void ShowHeidenhainDisplay(const interpreter::HeidenhainDisplay& display);
    // Shows the shared panel record and the lamps as they stand.
    void Refresh();

    // The standard keypad's entry field.
    std::string EntryText() const;
    void SetEntryText(const std::string& text) override;

    // The user closed the window (its frame); the panel is then off.
    std::function<void()> OnFormClose;
    // The first of the close's steps: what the panel switches off with it.
    std::function<void()> OnFormClosing;
    // The window came on screen (after its own FormShow steps): the
    // status line and Auto Store.
    std::function<void()> OnFormShow;
    // The window went off screen (the layouts hide it, or it was closed).
    std::function<void()> OnFormHide;
    // The window was activated: its help file becomes the current one.
    std::function<void()> OnActivate;
    // F1 in the window: the panel's help page.
    std::function<void()> OnHelp;

    // --- controls by name, for the program's parts and tests ---
    QLabel* Line(const std::string& name) const;
    QLineEdit* Field(const std::string& name) const;
    QAbstractButton* Key(const std::string& name) const;
    QFrame* LampControl(Lamp lamp) const;
    QWidget* Client() const { return client_; }
    // How far below the window's top the screen's first row, the error
    // line, ends: what lies over the screen leaves it in sight from there.
    int ErrorLineBottom() const;
    QWidget* Part(services::HeidenhainPart part) const;

    // --- motion::ReadoutSink ---
    bool Visible() const override { return isVisible(); }
    std::string Text(motion::ReadoutField field) const override;
    void SetText(motion::ReadoutField field, const std::string& text) override;
    bool FieldShown(motion::ReadoutField field) const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Look {
        QColor Back, Fore;
        QFont Font;
    };

    void FormCreate();
    void BuildMenu();
    // The mouse over a key, the ISO keypad or the Inc Jog Table box sets
    // the window's help topic.
    void WatchHelpContexts();
    void FormShow();
    void FormClose();
    // The "Inc Jog Table" box onto the keypad on show.
    void PlaceIncJogTable();
    // The arrangement's steps.
    void PlaceRows(CrtLayout layout);
    void SetLinePanelsVisible(bool visible);
    void SetAxisLettersVisible(bool visible);
    void EmptyCrtLineFields();
    void FillProgramReadouts();
    void PlaceFileListForDirectory();
    void ReadRampColours();
    void BuildScreen();
    void BuildPositionDisplay();
    void BuildIsoParts();
    void BuildKeypads();
    QLabel* AddLine(const char* name, QWidget* parent);
    QLineEdit* AddField(const std::string& name, QLabel* line);
    void PlaceStandardRows();
    // LcdPanel155 on the second prompt line, after the prompt's text.
    void PlaceLcdPanel155();
    void PlaceIsoParts();
    void PlaceDirectory();
    void SetLook(QLabel* line, const QFont& font, const QColor& back, const QColor& fore);
    void SetFore(QLabel* line, const QColor& fore);
    void PaintField(QLineEdit* field, const QColor& back, const QColor& fore);
    void ShowLamps();
    void ShowKeyPlaces();
    bool Is145() const;
    QColor TextColour() const;
    QColor HighlightColour() const;

    CrtFormParts p_;
    CrtFonts fonts_;
    QFont gridFont_;
    QColor gridColour_;
    QWidget* client_ = nullptr;
    std::map<std::string, QLabel*> lines_;
    std::map<std::string, QLineEdit*> fields_;
    std::map<std::string, QAbstractButton*> keys_;
    std::map<QLabel*, Look> looks_;
    // Fields given a colour of their own (the edit lines' fields).
    std::map<QLineEdit*, bool> ownColour_;
    std::array<QFrame*, kLampCount> lamps_{};
    std::array<QWidget*, 5> parts_{};
    std::array<QLabel*, 3> axisLetters_{};   // LabelX, LabelY, LabelZ
    std::array<QLabel*, 3> axisPanels_{};    // Panelx, Panely, PanelZ
    std::array<QLabel*, 3> signLabels_{};    // LabelXSign, LabelYSign, LabelZsign
    std::array<QLabel*, 3> values155_{};     // X_axes155, Y_axes155, Z_Axes155
    QLineEdit* lcdPanel_ = nullptr;
    QLineEdit* lcdPanel155_ = nullptr;
    QLabel* errorPanel_ = nullptr;
    QCheckBox* incJogTable_ = nullptr;
    QListWidget* directory_ = nullptr;
    QLabel* highlightBar_ = nullptr;
    QWidget* isoEditor_ = nullptr;
    QWidget* isoEditPanel_ = nullptr;
    QLabel* isoLcdPanel_ = nullptr;
    QLabel* isoLcdChar_ = nullptr;
    std::array<QLabel*, 4> isoEditLines_{};
    const QImage* ramp_ = nullptr;
    std::map<std::string, QAction*> menuItems_;
    QAction* autoStoreItem_ = nullptr;
    QAction* pellithLinkItem_ = nullptr;
    // The start-up places of the linear-move and circle-centre keys.
    QPoint linearKeyPlace_, circleKeyPlace_;
};

}  // namespace trunovo::heidenhain
