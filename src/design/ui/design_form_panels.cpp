// The six menu panels that drop down from their headers along the top of
// the design window, and the CNC-format panel beside the Build CNC panel.
// A panel's closed height is its header's; open, it reaches 2 pixels below
// its last control.
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {
namespace {

using form_widgets::AddButton;
using form_widgets::AddCheck;
using form_widgets::AddEdit;
using form_widgets::AddLabel;

// Header button and panel names, with the header's built-in caption.
struct PanelNames {
    const char* Panel;
    const char* Header;
    const char* Caption;
};
// The position in this table is cast to MenuPanel and also indexes panels_, headers_ and
// lastControls_, so the rows must keep the order of that enumeration.
constexpr PanelNames kPanelNames[kMenuPanelCount] = {
    {"BitmapPanel", "BitmapMenu", "Setup"}, {"EditPanel", "Edit", "Options"},   {"FontPanel", "Font", "Fonts"},
    {"SnapPanel", "Snap", "Grid/Snap"},     {"LayerPanel", "Layer", "Layer"},  {"CNCPanel", "CNC", "Build CNC"},
};

// The inner width of a panel's controls.
constexpr int kInner = DesignForm::kPanelWidth - 8;

// Stacks the radio buttons 18 pixels apart in a group box and returns the box, so that a caller
// can place the next control by its bottom edge.
QWidget* RadioGroup(QWidget* parent, const char* name, const char* title, std::initializer_list<const char*> items,
                    int top) {
    auto* group = new QGroupBox(QString::fromLatin1(title), parent);
    group->setObjectName(QString::fromLatin1(name));
    // Leaves room at the top of the box for its title, even when the title is empty.
    int y = 16;
    // The panel is narrow: a caption that does not fit at the window's font
    // is set a little smaller rather than cut off.
    const int room = kInner - 6;
    for (const char* item : items) {
        auto* radio = new QRadioButton(QString::fromLatin1(item), group);
        radio->setGeometry(3, y, room, 18);
        QFont font = radio->font();
        // Goes down in half-point steps until the caption fits or the size reaches 6 points, so a
        // very long caption can still be cut off. A font set in pixels reports a point size of -1
        // and is left as it is.
        while (radio->sizeHint().width() > room && font.pointSizeF() > 6) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            radio->setFont(font);
        }
        y += 18;
    }
    // The height follows the number of items: seven give y = 16 + 7 * 18 = 142 and a box 146 high.
    group->setGeometry(3, top, kInner, y + 4);
    // Disabling the box disables its radio buttons too; they cannot be chosen until the group is
    // enabled.
    group->setEnabled(false);
    return group;
}

// Label and edit on one row.
QLineEdit* LabelledEdit(QWidget* panel, const char* label, const char* caption, const char* edit, int y) {
    // The label ends at x 66 and the edit starts at 68, so a caption has 62 pixels before it is
    // cut off.
    AddLabel(panel, label, caption, QRect(4, y, 62, 20));
    return AddEdit(panel, edit, QRect(68, y, kInner - 64, 20));
}

}  // namespace

// Creates the six frames with their headers, fills them one by one, and sizes them last. A panel's
// final control must be stored in lastControls_, because both the sizing here and PanelHeaderClick
// measure the open height from it.
void DesignForm::BuildPanels(QWidget* client) {
    for (int i = 0; i < kMenuPanelCount; ++i) {
        auto* panel = new QFrame(client);
        panel->setObjectName(QString::fromLatin1(kPanelNames[i].Panel));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setAutoFillBackground(true);
        panel->setFixedWidth(kPanelWidth - 2);
        auto* header = AddButton(panel, kPanelNames[i].Header, kPanelNames[i].Caption, "",
                                 QRect(0, 0, kPanelWidth - 2, kHeaderHeight), true);
        const auto which = static_cast<MenuPanel>(i);
        // The handler keeps the panel's identifier, not the frame, and PanelHeaderClick looks the
        // frame up when the header is pressed.
        connect(header, &QPushButton::clicked, this, [this, which] { PanelHeaderClick(which); });
        panels_[static_cast<std::size_t>(i)] = panel;
        headers_[static_cast<std::size_t>(i)] = header;
    }
    constexpr int top = kHeaderHeight + 3;

    // Setup: the picture items.
    QFrame* setup = Panel(MenuPanel::Setup);
    AddButton(setup, "LoadBitmap", "Load Bitmap", "", QRect(3, top, kInner, 22));
    AddButton(setup, "SaveBitmap", "Save Bitmap", "", QRect(3, top + 24, kInner, 22));
    AddButton(setup, "ShowBitmap", "Show Bitmap", "", QRect(3, top + 48, kInner, 22));
    AddButton(setup, "SaveGeometry", "Save Geometry", "", QRect(3, top + 72, kInner, 22));
    AddButton(setup, "Saveshape", "Save Shape", "", QRect(3, top + 96, kInner, 22));
    // Seven entries make this group the tallest part of the panel, and as the lowest control it
    // sets the open height.
    lastControls_[0] = RadioGroup(setup, "BitMapGroup", "",
                                  {"Billet", "Chuck", "External Turn", "Internal Turn", "Milling Tool",
                                   "Punch Nibble", "Misc"},
                                  top + 122);

    // Options: offsets, fillets, leads, 3D shapes and groups.
    QFrame* options = Panel(MenuPanel::Options);
    int y = top;
    LabelledEdit(options, "OffsetValue", "Offset", "OffsetEdit", y);
    // y is advanced inside the argument, so the new value is the row of this very edit; the first
    // row above uses y unchanged.
    LabelledEdit(options, "FilletLabel", "Fillet", "FilletText", y += 22);
    LabelledEdit(options, "ChamferLabel", "Chamfer", "ChamferText", y += 22);
    LabelledEdit(options, "LeadLengthLabel", "Lead", "LeadLengthEdit", y += 22);
    LabelledEdit(options, "LeadAngleLabel", "Angle", "LeadAngleEdit", y += 22);
    AddCheck(options, "UseCNCcode", "Use CNC code", QRect(4, y += 22, kInner, 20), true);
    y += 24;
    const std::pair<const char*, const char*> optionButtons[] = {
        {"Erase", "Erase"},                {"Erasedatum", "Erase Datum"},   {"UnErase", "Undo Erase"},
        {"ShowAll", "Show"},               {"OutSideLead", "Add LeadIn/Out"},           {"Inside3dButton", "Inside 3d"}, {"Outside3dButton", "Outside 3d"},
        {"Clear3dButton", "Clear 3d"},     {"GroupButton", "Group"},        {"UngroupButton", "Ungroup"},
        {"ToolGroupButton", "Tool Group"}, {"AutoToolpath", "Auto Path"},   {"ConvertButton", "Convert"}};
    QPushButton* last = nullptr;
    for (const auto& [name, caption] : optionButtons) {
        // After the loop, last holds the bottom button, so a button added at the end of the table
        // makes the open panel taller without further changes.
        last = AddButton(options, name, caption, "", QRect(3, y, kInner, 22));
        y += 24;
    }
    lastControls_[1] = last;
    // Found by object name, the first string given to AddButton; renaming the table entry without
    // this line would give a null pointer here.
    auto* erase = options->findChild<QPushButton*>(QStringLiteral("Erase"));
    erase->setEnabled(true);
    connect(erase, &QPushButton::clicked, this, [this] {
        c_.Files.EraseClick();
        ShowSetup();
    });
    auto* eraseDatum = options->findChild<QPushButton*>(QStringLiteral("Erasedatum"));
    eraseDatum->setEnabled(true);
    connect(eraseDatum, &QPushButton::clicked, this, [this] {
        // Redraws just when the command returns true, so a click that reports no change costs no
        // repaint.
        if (ErasedatumClick(c_.Model)) Redraw();
    });

    // Fonts: the lettering tool.
    QFrame* fonts = Panel(MenuPanel::Fonts);
    AddLabel(fonts, "Fontedit", "Text", QRect(4, top, kInner, 18));
    QLineEdit* lettering = AddEdit(fonts, "LetteringText", QRect(3, top + 20, kInner, 20));
    QLineEdit* spacing = LabelledEdit(fonts, "Spacing", "Spacing", "TextSpacing", top + 44);
    AddCheck(fonts, "Chord", "Chord", QRect(4, top + 68, kInner, 20));
    auto* fontBox = new QComboBox(fonts);
    fontBox->setObjectName(QStringLiteral("FontShpBox"));
    fontBox->setGeometry(3, top + 92, kInner, 22);
    lastControls_[2] = fontBox;
    connect(fontBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // currentIndexChanged also fires when code fills the box or sets its index. The showing_
        // test keeps such a refresh from being written back as a user's choice.
        if (!showing_) c_.Setup.State().FontShpBox.ItemIndex = index;
    });
    // Pairs the two edits with the model strings they feed. The handlers keep pointers to those
    // strings, so the model must stay at the same address while the window is in use.
    for (const auto& [edit, text] : {std::pair{lettering, &c_.Model.Edits.Fontedit},
                                     std::pair{spacing, &c_.Model.Edits.TextSpacing}})
        connect(edit, &QLineEdit::textEdited, this, [text = text](const QString& typed) { *text = platform::FromQt(typed); });

    // Grid/Snap.
    QFrame* snap = Panel(MenuPanel::GridSnap);
    QLineEdit* grid = LabelledEdit(snap, "Grid", "Grid", "GridValue", top);
    QLineEdit* snapEdit = LabelledEdit(snap, "SnapLabel", "Snap", "SnapValue", top + 22);
    QLineEdit* accuracy = LabelledEdit(snap, "AccuracyLabel", "Accuracy", "Accuracy", top + 44);
    // Accuracy and Gap take effect on every keystroke, while Grid and Snap below wait until
    // editing ends.
    connect(accuracy, &QLineEdit::textEdited, this,
            [this](const QString& text) { AccuracyChange(c_.Model, platform::FromQt(text)); });
    QLineEdit* gap = LabelledEdit(snap, "GapCheckLabel", "Gap", "GapCheck", top + 66);
    connect(gap, &QLineEdit::textEdited, this,
            [this](const QString& text) { c_.Model.Settings.GapCheck = platform::FromQt(text); });
    AddCheck(snap, "Gridon", "Grid On", QRect(4, top + 90, kInner, 20));
    AddCheck(snap, "AutoTrim", "Auto Trim", QRect(4, top + 110, kInner, 20));
    // Three items make a group 74 high, so this one covers top + 132 to top + 205. The next starts
    // at bottom() + 3, that is top + 208, which leaves a gap of two pixels.
    QWidget* snapGroup = RadioGroup(snap, "SnapGroup", "", {"Snap Point", "All Points", "User Point"}, top + 132);
    QWidget* trimGroup = RadioGroup(snap, "TrimGroup", "Trim", {"Trim", "Trim Points", "Trim Lines"}, snapGroup->geometry().bottom() + 3);
    // How the arc and circle tools take their points.
    lastControls_[3] = RadioGroup(snap, "PointGroup", "Arcs and circles", {"2 Point", "3 Point", "Tangent"},
                                  trimGroup->geometry().bottom() + 3);
    connect(grid, &QLineEdit::editingFinished, this, [this, grid] {
        if (showing_) return;
        // A false result means the typed text was not taken, so the field goes back to the value
        // the model holds. editingFinished comes on Enter and on loss of focus, so half-typed
        // numbers are not tested.
        if (!c_.Setup.GridValueChange(platform::FromQt(grid->text()))) grid->setText(platform::ToQt(c_.Model.Settings.GridValue));
    });
    connect(snapEdit, &QLineEdit::editingFinished, this, [this, snapEdit] {
        if (showing_) return;
        if (!c_.Setup.SnapValueChange(platform::FromQt(snapEdit->text())))
            snapEdit->setText(platform::ToQt(c_.Model.Settings.SnapValue));
    });

    // Layer.
    QFrame* layer = Panel(MenuPanel::Layer);
    auto* layers = new QListWidget(layer);
    layers->setObjectName(QStringLiteral("ListOfLayers"));
    layers->setGeometry(3, top, kInner, 80);
    // Stays disabled until BuildLayerControls attaches the mouse handling and enables it.
    layers->setEnabled(false);
    // The buttons start 4 pixels below the 80-pixel list. Nine steps of 24 bring y to top + 300,
    // where the name edit goes.
    y = top + 84;
    for (const auto& [name, caption] : {std::pair{"NewLayer", "New Layer"}, std::pair{"RenameLayer", "Rename Layer"},
                                        std::pair{"HideLayer", "Hide Layer"}, std::pair{"Showlayer", "Show Layer"},
                                        std::pair{"DeleteLayer", "Delete Layer"},
                                        std::pair{"ShowButton", "Show All Layers"},
                                        std::pair{"HideAll", "Hide All Layers"},
                                        std::pair{"SelectLayer", "Select Layer"},
                                        std::pair{"OrderByLayer", "Order By Layer"}}) {
        AddButton(layer, name, caption, "", QRect(3, y, kInner, 22));
        y += 24;
    }
    QLineEdit* layerName = AddEdit(layer, "NewLayerName", QRect(3, y, kInner, 20), false);
    // An opening text for the field; setting it from code emits no textEdited, and ShowLayerPanel
    // later replaces it with the name the layer commands hold.
    layerName->setText(QStringLiteral("ToolPath One"));
    lastControls_[4] = layerName;

    // Build CNC: tool paths and the program.
    QFrame* build = Panel(MenuPanel::BuildCnc);
    auto* paths = new QListWidget(build);
    paths->setObjectName(QStringLiteral("ToolPathListBox"));
    paths->setGeometry(3, top, kInner, 70);
    paths->setEnabled(false);
    AddEdit(build, "ToolPathedit", QRect(3, top + 74, kInner, 20), false);
    // Six buttons at 24 pixels each take y from top + 98 to top + 242, and the remaining controls
    // are placed relative to that.
    y = top + 98;
    for (const auto& [name, caption] :
         {std::pair{"CreateToolpath", "Create Toolpath"}, std::pair{"DeleteToolPath", "Delete Toolpath"},
          std::pair{"NewProgram", "New Program"}, std::pair{"WriteCode", "Write Code"},
          std::pair{"WriteAll", "Write All"}, std::pair{"EndProgram", "End Program"}}) {
        AddButton(build, name, caption, "", QRect(3, y, kInner, 22));
        y += 24;
    }
    AddCheck(build, "UseSubRoutine", "Use Subroutine", QRect(4, y, kInner, 20));
    AddCheck(build, "MultiParts", "Multi Parts", QRect(4, y + 20, kInner, 20));
    AddLabel(build, "DrawingName", "Program Name", QRect(4, y + 42, kInner, 18));
    AddEdit(build, "ProgramName", QRect(3, y + 60, kInner, 20), false);
    QPushButton* post = AddButton(build, "PostButton", "Post Processor", "", QRect(3, y + 84, kInner, 22), true);
    connect(post, &QPushButton::clicked, this, [this] {
        c_.Setup.PostButtonClick();
        ShowSetup();
    });
    lastControls_[5] = AddButton(build, "TrunovoButton", "Trunovo", "", QRect(3, y + 108, kInner, 22));

    // Built open; the set-up folds them.
    for (int i = 0; i < kMenuPanelCount; ++i) {
        QFrame* panel = panels_[static_cast<std::size_t>(i)];
        // Heights count from the panel's top edge, so the last control must be a direct child of
        // the panel. In Fonts the box starts at top + 92 and is 22 high: its bottom is top + 113
        // and the panel becomes top + 116 high.
        panel->setFixedHeight(lastControls_[static_cast<std::size_t>(i)]->geometry().bottom() + 1 + 2);
    }
}

// This panel has a fixed size and no folding header. It is not in panels_, so CollapseMenuPanels
// leaves it alone.
void DesignForm::BuildCncTypesPanel(QWidget* client) {
    cncTypesPanel_ = new QFrame(client);
    cncTypesPanel_->setObjectName(QStringLiteral("CncTypesPanel"));
    cncTypesPanel_->setFrameShape(QFrame::Panel);
    cncTypesPanel_->setFrameShadow(QFrame::Raised);
    cncTypesPanel_->setAutoFillBackground(true);
    cncTypesPanel_->resize(170, 236);
    AddLabel(cncTypesPanel_, "CncTypesLabel", "CNC Formats", QRect(6, 4, 158, 18));
    auto* list = new QListWidget(cncTypesPanel_);
    list->setObjectName(QStringLiteral("ListOfCnctypes"));
    list->setGeometry(6, 24, 158, 130);
    connect(list, &QListWidget::itemClicked, this, [this, list] {
        // The row is copied into the set-up state first, since ListOfCnctypesClick takes no
        // argument to tell it which format was clicked.
        c_.Setup.State().Formats.ListOfCnctypes.ItemIndex = list->currentRow();
        c_.Setup.ListOfCnctypesClick();
        ShowSetup();
    });
    QLineEdit* type = AddEdit(cncTypesPanel_, "CNCtype", QRect(6, 158, 158, 20));
    // Passes on typing alone; text that a refresh puts into the field does not come back as a new
    // format name.
    connect(type, &QLineEdit::textEdited, this,
            [this](const QString& text) { c_.Setup.SetCncTypeText(platform::FromQt(text)); });
    QPushButton* update = AddButton(cncTypesPanel_, "UpDateButton", "Update", "", QRect(6, 182, 76, 22), true);
    // Unlike OK and NEW, this handler does not call ShowSetup afterwards, so a change the command
    // makes to the set-up state is not shown from here.
    connect(update, &QPushButton::clicked, this, [this] { c_.Setup.UpDateButtonClick(); });
    QPushButton* ok = AddButton(cncTypesPanel_, "SpeedButton1", "OK", "", QRect(88, 182, 76, 22), true);
    connect(ok, &QPushButton::clicked, this, [this] {
        c_.Setup.SpeedButton1Click();
        ShowSetup();
    });
    QPushButton* newType =
        AddButton(cncTypesPanel_, "NewPostButton", "NEW", "A new CNC format: a copy of the chosen one under the name typed",
                  QRect(6, 208, 76, 22), true);
    connect(newType, &QPushButton::clicked, this, [this] {
        c_.Setup.NewPostButtonClick();
        ShowSetup();
    });
    // Starts hidden, so it has to be shown explicitly when the formats are wanted.
    cncTypesPanel_->hide();
}

// No separate flag is kept: a panel counts as open whenever its height differs from the header's.
// Code that folds a panel must therefore use exactly kHeaderHeight.
bool DesignForm::PanelOpen(MenuPanel panel) const { return Panel(panel)->height() != kHeaderHeight; }

// Makes the six panels act as a set with at most one opened by its header: a press on an open
// panel folds it and stops, while a press on a folded one folds the others first.
void DesignForm::PanelHeaderClick(MenuPanel panel) {
    QFrame* frame = Panel(panel);
    if (PanelOpen(panel)) {
        frame->setFixedHeight(kHeaderHeight);
        return;
    }
    // Must come before the new height is set, because it folds every menu panel, including the one
    // about to open.
    CollapseSetupPanels();
    const QWidget* last = lastControls_[static_cast<std::size_t>(panel)];
    // Measured again at each opening, so a last control that was moved or resized since the panel
    // was built is still fully uncovered.
    frame->setFixedHeight(last->geometry().bottom() + 1 + 2);
    // The open panel overlaps other children of the same parent, and raising it keeps them from
    // covering its controls.
    frame->raise();
}

// Reaches just the six frames in panels_; the Change panel folds through its own header and keeps
// its state.
void DesignForm::CollapseMenuPanels() {
    for (QFrame* panel : panels_) panel->setFixedHeight(kHeaderHeight);
}

void DesignForm::CollapseSetupPanels() {
    // The hook is optional and may be empty. It runs before the heights change, so a listener sees
    // the panels as they were. Folding a panel by its own header does not come this way and does
    // not call it.
    if (OnRememberMainSize) OnRememberMainSize();
    CollapseMenuPanels();
}

}  // namespace trunovo::design
