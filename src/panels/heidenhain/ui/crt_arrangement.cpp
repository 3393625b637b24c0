// The panel window as a Heidenhain control is chosen and at every mode
// change: the set-up with the control's memory program, the arrangement of
// the screen's rows for the dialect and the mode, the hidden file list,
// the panel menu's Auto Store item, and the window's show, activate and
// close events.
#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "panels/heidenhain/ui/crt_form.h"
#include "panels/heidenhain/ui/crt_widgets.h"
#include "platform/paths.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::heidenhain {

namespace {

// The CRT lines' ten fields, which the arrangement empties.
constexpr std::array<const char*, 10> kCrtLineFields = {"DatumEDit",  "CCedit",        "DatumxEdit",
                                                        "DatumYEdit", "DatumZedit",    "CentreOnXEdit",
                                                        "CentreOnYEdit", "ACTLedit",   "ZposEdit",
                                                        "YposEDit"};
// The ones the program layout empties; it writes the other four.
constexpr std::array<const char*, 6> kDatumAndCentreFields = {"DatumEDit",  "CCedit",        "DatumxEdit",
                                                              "DatumYEdit", "CentreOnXEdit", "CentreOnYEdit"};

}  // namespace

// --- set-up ----------------------------------------------------------------------

void CrtForm::ReadRampColours() {
    if (ramp_ == nullptr || ramp_->width() < 2 || ramp_->height() < 3) return;
    // The ramp runs from its start colour at the left to its end colour at
    // the right, read along its third row.
    p_.Screen.RampStartColour = ramp_->pixel(1, 2) & 0xFFFFFFu;
    p_.Screen.RampEndColour = ramp_->pixel(ramp_->width() - 1, 2) & 0xFFFFFFu;
}

void CrtForm::SetUpCrtForm() {
    CrtScreenState& s = p_.Screen;
    ReadRampColours();
    // The lines and their fields start empty, on their standard rows.
    for (const ElementRow& row : StandardRows()) lines_[row.Name]->clear();
    for (const char* name : kLinePanels)
        for (int k = 0; k < 5; ++k) fields_[LineFieldName(name, k)]->clear();
    for (const char* name : kEditLines)
        for (int k = 0; k < 5; ++k) fields_[LineFieldName(name, k)]->clear();
    lcdPanel155_->clear();
    PlaceStandardRows();
    LayOutCrtLines();
    // The memory program, the grid and the MANUAL title.
    p_.Grid.SetUpPanelProgram();
    shared::ClearCrtLinePanels(p_.Panel);

    // Fixed colours from the ramp.
    const QColor start = ColourOf(s.RampStartColour);
    SetFore(lines_["CrtLine0"], ColourOf(s.RampEndColour));
    for (const char* name : {"CrtLine1", "CrtLine2", "Crtline3", "CrtLine4"}) SetFore(lines_[name], start);
    for (std::size_t i = 0; i < 3; ++i) {
        Paint(axisLetters_[i], Qt::black, start);
        Paint(signLabels_[i], Qt::black, start);
        Paint(values155_[i], Qt::black, start);
    }
    Paint(lines_["Label9"], Qt::black, start);
    Paint(directory_, Qt::black, start);
    Paint(highlightBar_, start, Qt::black);
    s.FileListIndex = 1;

    HighlightSelectedAxis();
    LayOutAxisLetters();
    LayOutIsoScreen();
    s.CrtScreenHeight = height() - Part(services::HeidenhainPart::HeidenPanel)->height();
    Refresh();
}

// --- the hidden file list ----------------------------------------------------------

void CrtForm::SetFileListMask(const std::string& mask) { p_.Screen.FileListMask = mask; }

void CrtForm::SetFileListFolder(const std::string& folder) {
    p_.Screen.FileListFolder = folder;
    // Whoever points the list at a folder lists the data folder the set-up
    // window names now: it is the panel's one root from then on.
    p_.Screen.PanelDataFolder = p_.Around.StudentsFolder();
}

std::vector<std::string> CrtForm::FileListItems() const {
    const CrtScreenState& s = p_.Screen;
    if (s.FileListFolder.empty()) return {};
    return platform::ListFolder(platform::RealPath(s.FileListFolder), s.FileListMask);
}

void CrtForm::PlaceFileListForDirectory() {
    CrtScreenState& s = p_.Screen;
    // The directory's programs are those of the data folder the set-up
    // window names now, the folder the panel saves them to.
    s.PanelDataFolder = p_.Around.StudentsFolder();
    const auto dialect = p_.Around.Dialect();
    const std::string folder = platform::JoinPath(s.PanelDataFolder, p_.Around.ControlFolder());
    if (dialect == shared::ControlType::HeidenHain155 || dialect == shared::ControlType::HeidenHain355) {
        SetFileListFolder(folder);
    } else if (dialect == shared::ControlType::HeidenHainISO1) {
        // The ISO programs' folder must be there; its path alone says which
        // one is missing, and the list keeps the folder it had.
        if (platform::FolderExists(platform::RealPath(folder)))
            SetFileListFolder(folder);
        else
            p_.Around.ShowMessagePaused(folder);
    }
}

// --- arrangement ---------------------------------------------------------------

void CrtForm::PlaceRows(CrtLayout layout) {
    const int h = p_.Screen.CrtCharHeight;
    for (const ElementRow& row : LayoutRows(layout)) {
        QLabel* line = lines_[row.Name];
        line->move(line->x(), row.Row * h);
    }
}

void CrtForm::SetLinePanelsVisible(bool visible) {
    for (const char* name : kLinePanels) lines_[name]->setVisible(visible);
}

void CrtForm::SetAxisLettersVisible(bool visible) {
    for (QLabel* letter : axisPanels_) letter->setVisible(visible);
}

void CrtForm::EmptyCrtLineFields() {
    for (const char* name : kCrtLineFields) fields_[name]->clear();
}

void CrtForm::FillProgramReadouts() {
    // The small read-outs repeat the position display's sign and value.
    const std::array<const char*, 3> targets = {"DatumZedit", "YposEDit", "ZposEdit"};
    for (std::size_t i = 0; i < 3; ++i) fields_[targets[i]]->setText(signLabels_[i]->text() + values155_[i]->text());
}

void CrtForm::SetCrtForm() {
    CrtScreenState& s = p_.Screen;
    shared::HeidenhainPanelState& panel = p_.Panel;
    const PanelLamps& lamps = p_.Lamps;
    const bool programMode = lamps.Lit(Lamp::LedEdit) || lamps.Lit(Lamp::LedRun) || lamps.Lit(Lamp::LedSingleBlock);
    lcdPanel155_->clear();
    if (!p_.Around.PanelShown()) return;
    ApplyCrtFonts();

    const bool is145 = Is145();
    QWidget* positions = Part(services::HeidenhainPart::Heid155PosForm);
    if (!is145) {
        if (p_.Around.GraphicsMenuShown()) {
            p_.Around.CloseGraphicsMenu();
            panel.DialogueKind = -1;
        }
        positions->setGeometry(10, 4 * s.CrtCharHeight, kCrtClientWidth - 20, 8 * s.CrtCharHeight);
        panel.LcdPanel155Visible = true;
    } else {
        EmptyCrtLineFields();
        panel.LcdPanel155Visible = false;
    }
    positions->setVisible(!is145 && !programMode);
    isoEditor_->hide();
    // The graphics screen stands over the program lines while it is open.
    if (!is145 && p_.Around.GraphicsMenuShown()) {
        SetLinePanelsVisible(false);
        panel.EditLineaVisible = panel.EditLinebVisible = false;
        panel.LcdPanel155Visible = true;
    }

    if (!is145 && lamps.Lit(Lamp::LedMdi)) {
        SetAxisLettersVisible(false);
        PlaceRows(CrtLayout::Entry);
    } else if (!is145 && programMode) {
        SetAxisLettersVisible(true);
        if (panel.DialogueKind == shared::kDialogueProgramDirectory) {
            // The directory stands where the program lines were.
            isoEditor_->hide();
            SetLinePanelsVisible(false);
            panel.EditLineaVisible = panel.EditLinebVisible = false;
            panel.LcdPanel155Visible = true;
        } else {
            panel.LcdPanel155Visible = false;
            SetLinePanelsVisible(true);
            PlaceRows(CrtLayout::Program);
            directory_->hide();
            highlightBar_->hide();
            isoEditor_->setVisible(p_.Around.Dialect() == shared::ControlType::HeidenHainISO1);
        }
    } else {
        PlaceFileListForDirectory();
        PlaceRows(CrtLayout::Layout145);
        PlaceDirectory();
    }

    if (is145) {
        SetAxisLettersVisible(false);
        s.CrtTextColour = s.CrtHighlightColour = services::kLime;
        // The edit lines' fields take their line's colour again.
        for (const char* name : kEditLines) {
            QLabel* line = lines_[name];
            for (int k = 0; k < 5; ++k) ownColour_[fields_[LineFieldName(name, k)]] = false;
            SetLook(line, looks_[line].Font, looks_[line].Back, looks_[line].Fore);
        }
        Refresh();
        return;
    }
    s.CrtTextColour = s.RampEndColour;
    s.CrtHighlightColour = s.RampStartColour;

    if (programMode) {
        for (const char* name : kDatumAndCentreFields) fields_[name]->clear();
        fields_["ACTLedit"]->setText(QStringLiteral("ACTL."));
        QLabel* rule = lines_["CrtLine0"];
        SetFore(rule, TextColour());
        const QFontMetrics metrics(gridFont_);
        rule->setText(Qs(DashedRule(FrameWidth() - 20, [&](const std::string& text) {
            return metrics.horizontalAdvance(Qs(text));
        })));
        FillProgramReadouts();
        LayOutAxisLetters();
        HighlightSelectedAxis();
        Refresh();
        return;
    }
    PlaceRows(CrtLayout::Entry);
    lines_["CrtLine0"]->clear();
    SetAxisLettersVisible(false);
    EmptyCrtLineFields();
    Refresh();
}

// --- the panel menu --------------------------------------------------------------

void CrtForm::BuildMenu() {
    QMenu* utils = menuBar()->addMenu(QStringLiteral("&Utils"));
    utils->setObjectName(QStringLiteral("Utils1"));
    // The captions are the caption store's where it has them.
    struct Item {
        const char* Name;
        const char* Caption;
        bool Checkable;
    };
    constexpr Item kItems[] = {
        {"Help1", "&Help", false},           {"GMHelp1", "G M Help", false},
        {"AutoStore1", "Auto Store", true},  {"PellithLink", "&Pellith Link", true},
        {"OldPellithLink", "&Old Pellith Link", true}, {"Vuzu328Link", "Machine &Link", true},
        {"DatumZ", "Datum &Z", false},       {"DatumX", "Datum &X", false},
        {"DatumY", "Datum &Y", false},       {"Print1", "&Print", false},
        {"ClosePanel1", "&Close Panel", false},
    };
    for (const Item& item : kItems) {
        QAction* action = utils->addAction(QString::fromLatin1(item.Caption));
        action->setObjectName(QString::fromLatin1(item.Name));
        action->setCheckable(item.Checkable);
        menuItems_[item.Name] = action;
        const std::string name = item.Name;
        // A check mark follows the setting it shows, never the click alone.
        QObject::connect(action, &QAction::triggered, this, [this, name, action] {
            if (action->isCheckable()) action->setChecked(!action->isChecked());
            if (OnMenuCommand) OnMenuCommand(name);
        });
    }
    autoStoreItem_ = menuItems_["AutoStore1"];
    pellithLinkItem_ = menuItems_["PellithLink"];
}

QAction* CrtForm::MenuItem(const std::string& name) const {
    const auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

void CrtForm::SetItemChecked(const std::string& name, bool checked) {
    if (QAction* item = MenuItem(name)) item->setChecked(checked);
}

// --- the keypad cut off for an external one ------------------------------------

void CrtForm::HideKeypadPanel() {
    QWidget* k155 = Part(services::HeidenhainPart::Heiden155);
    k155->setGeometry(k155->x(), k155->y(), k155->width(), 1);
    setFixedHeight(p_.Screen.CrtFormHeight - Part(services::HeidenhainPart::HeidenPanel)->height());
}

void CrtForm::ShowKeypadPanel() {
    // The 155 keypad back at its own height on the window's bottom (it is
    // a few pixels taller than the standard keypad here).
    QWidget* k155 = Part(services::HeidenhainPart::Heiden155);
    k155->setGeometry(k155->x(), client_->height() - kHeiden155Height, k155->width(), kHeiden155Height);
    setFixedHeight(p_.Screen.CrtFormHeight);
}

void CrtForm::SetAutoStoreChecked(bool checked) { autoStoreItem_->setChecked(checked); }

// --- window events -------------------------------------------------------------

void CrtForm::FormShow() {
    p_.Screen.PanelDataFolder = p_.Around.StudentsFolder();
    const auto dialect = p_.Around.Dialect();
    pellithLinkItem_->setEnabled(dialect == shared::ControlType::HeidenHain355 ||
                                 dialect == shared::ControlType::HeidenHainISO1);
    p_.Panel.DialogueStep = -1;
    p_.Panel.EditingStoredBlock = false;
    if (OnFormShow) OnFormShow();
}

void CrtForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only a real change from hidden to shown, not the system's restoring
    // of a minimised window.
    if (!event->spontaneous()) FormShow();
}

void CrtForm::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous() && OnFormHide) OnFormHide();
}

bool CrtForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && OnActivate) OnActivate();
    return QMainWindow::event(event);
}

void CrtForm::KeepProgramInEditor() { p_.Grid.KeepProgramInEditor(); }

void CrtForm::FormClose() {
    if (OnFormClosing) OnFormClosing();
    KeepProgramInEditor();
    // A program of a line or none is no program to come back to.
    if (p_.Around.EditorLines().size() < 2) p_.Around.SetEditorLines({});
    // The window and the 155 keypad at their full heights again.
    ShowKeypadPanel();
    hide();
    directory_->hide();
    highlightBar_->hide();
}

void CrtForm::closeEvent(QCloseEvent* event) {
    event->accept();
    FormClose();
    if (OnFormClose) OnFormClose();
}

}  // namespace trunovo::heidenhain
