// The design window's entry panel (PanelD) and read-out panel: the widgets
// that show the entry panel's record, the mode buttons that lay it out, the
// key filters of the numeric edits and the drag of the read-out panel.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>

#include "design/panels/entry_key_filters.h"
#include "design/ui/design_form.h"
#include "design/ui/drawing_image.h"
#include "design/ui/form_widgets.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {
namespace {

using form_widgets::AddButton;
using form_widgets::AddCheck;
using form_widgets::AddEdit;
using form_widgets::AddLabel;
using platform::FromQt;
using platform::ToQt;

// Decides which widget is built and its height. ShowEntryPanel also casts by it without a check,
// so a wrong kind in the table would treat a widget as another class.
enum class Kind { Label, Edit, Check, Button, Combo };

// Ties a widget's object name to its field in the entry record. The member pointer lets building,
// caption taking and showing run over one table instead of naming each control.
struct EntryWidget {
    const char* Name;
    PanelControl EntryPanel::*Field;
    Kind Type;
};

// A new row is built and shown without further code, except for a combo, which BuildEntryPanel
// must create itself under the same name. Qt's default tab order follows creation, so the row
// order also sets the order of the edits.
constexpr EntryWidget kEntryWidgets[] = {
    {"StartPointLabel", &EntryPanel::StartPointLabel, Kind::Label},
    {"StartPointX", &EntryPanel::StartPointX, Kind::Edit},
    {"StartPointY", &EntryPanel::StartPointY, Kind::Edit},
    {"EndPointLabel", &EntryPanel::EndPointLabel, Kind::Label},
    {"EndPointX", &EntryPanel::EndPointX, Kind::Edit},
    {"EndPointY", &EntryPanel::EndPointY, Kind::Edit},
    {"RadiusLabel", &EntryPanel::RadiusLabel, Kind::Label},
    {"Radius", &EntryPanel::Radius, Kind::Edit},
    {"LengthLabel", &EntryPanel::LengthLabel, Kind::Label},
    {"LengthEdit", &EntryPanel::LengthEdit, Kind::Edit},
    {"AngleLabel", &EntryPanel::AngleLabel, Kind::Label},
    {"AngleEdit", &EntryPanel::AngleEdit, Kind::Edit},
    {"CentreXLabel", &EntryPanel::CentreXLabel, Kind::Label},
    {"CentreXedit", &EntryPanel::CentreXedit, Kind::Edit},
    {"CentreYlabel", &EntryPanel::CentreYlabel, Kind::Label},
    {"CentreYEdit", &EntryPanel::CentreYEdit, Kind::Edit},
    {"RotateLabel", &EntryPanel::RotateLabel, Kind::Label},
    {"RotateEdit", &EntryPanel::RotateEdit, Kind::Edit},
    {"NumberOfCopiesLabel", &EntryPanel::NumberOfCopiesLabel, Kind::Label},
    {"NumberOfCopiesEdit", &EntryPanel::NumberOfCopiesEdit, Kind::Edit},
    {"MirrorX", &EntryPanel::MirrorX, Kind::Check},
    {"MirrorY", &EntryPanel::MirrorY, Kind::Check},
    {"ListOfCycles", &EntryPanel::ListOfCycles, Kind::Combo},
    {"Go1", &EntryPanel::Go1, Kind::Button},
    {"Go2", &EntryPanel::Go2, Kind::Button},
};

// The height comes from the kind alone; the places taken from the record supply left, top and
// width.
int HeightOf(Kind kind) { return kind == Kind::Button || kind == Kind::Check ? 21 : 19; }

// The mode buttons of the lower row by control name.
constexpr std::pair<const char*, ModeButton> kModeButtons[] = {
    {"DrawGeom", ModeButton::DrawGeom}, {"EditGeom", ModeButton::EditGeom}, {"SelectGeom", ModeButton::SelectGeom},
    {"OffsetGeom", ModeButton::OffsetGeom}, {"Zoom", ModeButton::Zoom},    {"Pan", ModeButton::Pan},
    {"MoveGeom", ModeButton::MoveGeom}, {"RotateGeom", ModeButton::RotateGeom}, {"Mirror", ModeButton::Mirror},
};

}  // namespace

// Builds the widgets from the record's current places and texts and connects them so that typing
// goes back into the record. The parent is client_, which must be set before this runs.
void DesignForm::BuildEntryPanel() {
    entryPanel_ = new QFrame(client_);
    entryPanel_->setObjectName(QStringLiteral("PanelD"));
    entryPanel_->setFrameShape(QFrame::Panel);
    entryPanel_->setFrameShadow(QFrame::Raised);
    entryPanel_->resize(100, 25);
    EntryPanel& e = c_.Model.Entry;
    for (const EntryWidget& w : kEntryWidgets) {
        const PanelControl& field = e.*(w.Field);
        const QRect place(field.Left, field.Top, field.Width, HeightOf(w.Type));
        const std::string text = field.Text;
        switch (w.Type) {
            case Kind::Label: AddLabel(entryPanel_, w.Name, text.c_str(), place); break;
            case Kind::Check: AddCheck(entryPanel_, w.Name, text.c_str(), place, true); break;
            case Kind::Button: AddButton(entryPanel_, w.Name, text.c_str(), "", place); break;
            // Built after the loop, since it needs its own settings and signals. ShowEntryPanel
            // still places and shows it through its table row.
            case Kind::Combo: break;
            case Kind::Edit: {
                QLineEdit* edit = AddEdit(entryPanel_, w.Name, place);
                PanelControl EntryPanel::*member = w.Field;
                // textEdited comes only from the user's editing, not from setText, so
                // ShowEntryPanel can fill the edit without writing back to the record.
                connect(edit, &QLineEdit::textEdited, this,
                        [this, member](const QString& t) { (c_.Model.Entry.*member).Text = FromQt(t); });
                break;
            }
        }
    }
    for (const auto& [name, checked] : {std::pair{"MirrorX", &EntryPanel::MirrorXChecked},
                                        std::pair{"MirrorY", &EntryPanel::MirrorYChecked}}) {
        auto* box = Control<QCheckBox>(QString::fromLatin1(name));
        // toggled also fires when ShowEntryPanel sets the box, but then it only stores the value
        // just read from the record.
        connect(box, &QCheckBox::toggled, this, [this, member = checked](bool on) { c_.Model.Entry.*member = on; });
    }
    // The chosen format's commands: choosing one loads its template into
    // the CNC screen.
    auto* cycles = new QComboBox(entryPanel_);
    cycles->setObjectName(QStringLiteral("ListOfCycles"));
    cycles->setEditable(true);
    // Text typed into the box is kept in the record and does not become a new item of the list.
    cycles->setInsertPolicy(QComboBox::NoInsert);
    connect(cycles, &QComboBox::activated, this, [this, cycles](int index) {
        if (showing_) return;
        // The index and the text are stored before the template is loaded, and ShowSetup comes
        // last so that it shows the state after the load.
        CycleList& list = c_.Setup.Templates().State().ListOfCycles;
        list.ItemIndex = index;
        list.Text = FromQt(cycles->itemText(index));
        c_.Setup.Templates().LoadCycleTemplate(list.Text);
        ShowSetup();
    });
    connect(cycles, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // Unlike textEdited, this signal also fires when the program changes the text, so showing_
        // keeps those changes out of the record.
        if (!showing_) c_.Setup.Templates().State().ListOfCycles.Text = FromQt(text);
    });
    // The offset mode's pane: its commands come with the offsets.
    auto* offset = new QFrame(entryPanel_);
    // Join covers 0 to 59 and All 66 to 125; BuildCornerCommands later adds Do Offset at 132 and
    // widens the pane to 206. It stays hidden until ShowEntryPanel finds OffsetPanelVisible set.
    offset->setObjectName(QStringLiteral("OffsetPanel"));
    offset->setGeometry(6, 1, 200, 23);
    AddButton(offset, "JoinButton", "Join", "", QRect(0, 0, 60, 22));
    AddButton(offset, "JoinAll", "All", "", QRect(66, 0, 60, 22));
    offset->hide();

    // Labels are as wide as their texts in the window's font.
    c_.Setup.EntryPanel().TextWidth = [this](const std::string& text) {
        // The same 4 pixels of margin as in TakeOwnLabelCaptions, so both kinds of label are
        // measured alike. The callback uses this window's panel and may be called only while the
        // window lives.
        return entryPanel_->fontMetrics().horizontalAdvance(ToQt(text)) + 4;
    };
}

void DesignForm::BuildPullDownPanel(QWidget* client) {
    // The read-out panel over the drawing: the pointer's position, dragged
    // by its handle.
    pullDown_ = new QFrame(client);
    pullDown_->setObjectName(QStringLiteral("PullDownPanel"));
    pullDown_->setFrameShape(QFrame::Panel);
    pullDown_->setFrameShadow(QFrame::Raised);
    pullDown_->resize(204, 25);
    // Without a filled background the drawing under the panel would show through it.
    pullDown_->setAutoFillBackground(true);
    // With tracking on, moves arrive without a button held, and eventFilter uses them to set the
    // arrow cursor.
    pullDown_->setMouseTracking(true);
    pullDown_->installEventFilter(this);
    auto* handle = new QFrame(pullDown_);
    // eventFilter recognises the handle by this name alone, so renaming it here only would stop
    // the drag.
    handle->setObjectName(QStringLiteral("Shape1"));
    handle->setFrameShape(QFrame::Box);
    handle->setGeometry(3, 3, 10, 19);
    handle->setCursor(Qt::SizeAllCursor);
    handle->installEventFilter(this);
    AddLabel(pullDown_, "Axis1Label", "X", QRect(18, 3, 14, 19));
    AddEdit(pullDown_, "Axis1Pos", QRect(34, 3, 70, 19), false);
    AddLabel(pullDown_, "Axis2Label", "Y", QRect(110, 3, 14, 19));
    AddEdit(pullDown_, "Axis2Pos", QRect(126, 3, 70, 19), false);
    pullDown_->move(80, DesignForm::kHeaderHeight + 50);
}

// Finds only the edits that exist at the time of the call, so it must run after the panels are
// built. An edit whose name has no rule gets no filter.
void DesignForm::InstallKeyFilters() {
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (EntryKeyRuleOf(FromQt(edit->objectName())) != EntryKeyRule::None) edit->installEventFilter(this);
}

// Serves the numeric edits, the read-out panel and its handle. Returning true ends the event here,
// false lets the widget have it, and whatever is not handled goes to the base class.
bool DesignForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // An arrow key has an empty text and Enter gives code 13, so both skip the test and
            // reach the edit; a digit or a point is tested.
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            // Only typed characters go through the filter; moving the
            // cursor and deleting pass.
            if (typed.size() == 1 && (typed[0].unicode() >= 32 || typed[0].unicode() == kEntryBackspace) &&
                typed[0].unicode() != 127) {
                // A character outside Latin-1 becomes 0 here, and the rule is asked about that 0.
                const char key = static_cast<char>(typed[0].toLatin1());
                const EntryKeyRule rule = EntryKeyRuleOf(FromQt(edit->objectName()));
                // The edit's text is still the one before this key. A refused key is swallowed, so
                // the edit never sees it.
                if (!EntryKeyAccepted(rule, key, FromQt(edit->text()))) return true;
            }
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == pullDown_ && event->type() == QEvent::MouseMove) {
        pullDown_->setCursor(Qt::ArrowCursor);
        return false;
    }
    if (watched->objectName() != QStringLiteral("Shape1")) return QMainWindow::eventFilter(watched, event);
    PullDownDrag& drag = c_.Model.PullDown;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // The position is relative to the handle, which moves with the panel. Qt keeps sending
            // moves to the pressed widget until the release, so the drag goes on when the pointer
            // leaves the handle.
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            Shape1MouseDown(drag, at.x(), at.y());
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            const PullDownPlace now{pullDown_->x(), pullDown_->y(), pullDown_->width(), pullDown_->height()};
            // The panel and the scroll box are measured in the client's coordinates; the width is
            // that of the whole image, not of its visible part.
            const PullDownRoom room{scrollBox_->x(), scrollBox_->height(), image_->width()};
            const PullDownPlace moved = Shape1MouseMove(drag, now, at.x(), at.y(), room);
            pullDown_->move(moved.Left, moved.Top);
            return true;
        }
        case QEvent::MouseButtonRelease: Shape1MouseUp(drag); return true;
        default: return QMainWindow::eventFilter(watched, event);
    }
}

// Must run before the layout, which then finds these labels' texts and widths in the record.
// Labels with a message number are left out, as their text does not come from the widget.
void DesignForm::TakeOwnLabelCaptions() {
    EntryPanel& e = c_.Model.Entry;
    for (const EntryWidget& w : kEntryWidgets) {
        if (w.Type != Kind::Label) continue;
        PanelControl& field = e.*(w.Field);
        if (field.Message != 0) continue;
        const QLabel* label = Control<QLabel>(QString::fromLatin1(w.Name));
        field.Text = FromQt(label->text());
        // A caption 40 pixels wide in the label's font gives a field of 44.
        field.Width = label->fontMetrics().horizontalAdvance(label->text()) + 4;
    }
}

// The order matters: captions first, then the layout that uses them, then the widgets moved to the
// result.
void DesignForm::SetupEntryPanel() {
    TakeOwnLabelCaptions();
    c_.Setup.EntryPanel().SetupEntryPanel();
    ShowEntryPanel();
}

// Copies the record to the widgets and decides nothing about the layout. It can run after any
// command, while SetupEntryPanel is for when the layout itself must change.
void DesignForm::ShowEntryPanel() {
    const EntryPanel& e = c_.Model.Entry;
    // The old value is put back at the end, so a call made while another function is showing
    // records does not clear its flag early.
    const bool wasShowing = showing_;
    showing_ = true;
    for (const EntryWidget& w : kEntryWidgets) {
        const PanelControl& field = e.*(w.Field);
        QWidget* widget = Control<QWidget>(QString::fromLatin1(w.Name));
        widget->setGeometry(field.Left, field.Top, field.Width, HeightOf(w.Type));
        widget->setVisible(field.Visible);
        // A label with a message number takes its text even when that is empty. One without a
        // number keeps its own caption as long as the record's text is empty.
        if (w.Type == Kind::Label && field.Message != 0) static_cast<QLabel*>(widget)->setText(ToQt(field.Text));
        if (w.Type == Kind::Label && field.Message == 0 && !field.Text.empty())
            static_cast<QLabel*>(widget)->setText(ToQt(field.Text));
        if (w.Type == Kind::Edit) {
            auto* edit = static_cast<QLineEdit*>(widget);
            // The edit being typed in is left alone, as setText would move its cursor to the end;
            // its typing is already in the record.
            if (!edit->hasFocus()) edit->setText(ToQt(field.Text));
        }
    }
    Control<QCheckBox>("MirrorX")->setChecked(e.MirrorXChecked);
    Control<QCheckBox>("MirrorY")->setChecked(e.MirrorYChecked);
    Control<QWidget>("OffsetPanel")->setVisible(e.OffsetPanelVisible);
    // These sit in the entity line panel, outside the table, and are overwritten even when they
    // have the focus.
    for (const auto& [name, text] : {std::pair{"GeomNumberEdit", &e.GeomNumberEdit},
                                     std::pair{"StartangleEdit", &e.StartangleEdit},
                                     std::pair{"endangleEdit", &e.endangleEdit},
                                     std::pair{"GeomPosEdit", &e.GeomPosEdit}})
        Control<QLineEdit>(QString::fromLatin1(name))->setText(ToQt(*text));
    // In an exclusive group Qt ignores unchecking the button that is down. From Draw to Pan,
    // setting Draw to false does nothing, and checking Pan then releases Draw.
    const DrawingModeState& modes = c_.Model.Modes;
    for (const auto& [name, button] : kModeButtons)
        if (auto* b = Control<QPushButton>(QString::fromLatin1(name))) b->setChecked(modes.IsDown(button));
    DrawColourPalette();
    showing_ = wasShowing;
}

// Click runs first because the cursor, the entry panel and the drawing are all shown from the
// state it leaves.
void DesignForm::ModeButtonClick(ModeButton button) {
    c_.Setup.Modes().Click(button);
    SetModeCursor();
    ShowEntryPanel();
    Redraw();
}

void DesignForm::SetModeCursor() {
    const ModeButton down = c_.Model.Modes.Down;
    // Read from the mode record rather than from the buttons; modes other than Pan and Draw get
    // the arrow.
    const Qt::CursorShape cursor = down == ModeButton::Pan        ? Qt::OpenHandCursor
                                   : down == ModeButton::DrawGeom ? Qt::CrossCursor
                                                                  : Qt::ArrowCursor;
    image_->setCursor(cursor);
}

// Runs once the lower button panel exists, since the mode buttons are looked up by name and used
// unchecked.
void DesignForm::BuildViewControls() {
    // The mode buttons: one radio group of real buttons.
    auto* modes = new QButtonGroup(this);
    modes->setExclusive(true);
    for (const auto& [name, button] : kModeButtons) {
        auto* b = Control<QPushButton>(QString::fromLatin1(name));
        b->setCheckable(true);
        b->setEnabled(true);
        modes->addButton(b);
        connect(b, &QPushButton::clicked, this, [this, mode = button] { ModeButtonClick(mode); });
    }
    // Checking by code does not emit clicked, so Draw appears pressed without ModeButtonClick
    // running.
    Control<QPushButton>("DrawGeom")->setChecked(true);
    BuildDisplayControls();
    BuildDrawingTools();
    // Comes last, so that edits added by the builders above are covered as well.
    InstallKeyFilters();
}

}  // namespace trunovo::design
