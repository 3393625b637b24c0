// The Build CNC panel's list of named tool paths (create, choose, delete,
// drag upwards, "Use Subroutine"), the lower row's Order and Reverse, and
// the change panel whose buttons set one cutting value of the selection.
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

#include "design/model/selection_setters.h"
#include "design/ui/design_form.h"
#include "design/ui/form_widgets.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {
namespace {

// The list box's own presses and releases, with the row under the pointer,
// go to the model; the box shows what the model then holds, so it neither
// selects nor drags by itself.
class ListPressFilter final : public QObject {
public:
    ListPressFilter(QListWidget* list, std::function<void(int)> pressed, std::function<void(int)> released)
        : QObject(list), list_(list), pressed_(std::move(pressed)), released_(std::move(released)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonDblClick) return true;
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            return QObject::eventFilter(watched, event);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return true;
        const QModelIndex at = list_->indexAt(mouse->position().toPoint());
        // A press or release below the last entry is on no entry.
        if (at.isValid()) (type == QEvent::MouseButtonPress ? pressed_ : released_)(at.row());
        return true;
    }

private:
    QListWidget* list_;
    std::function<void(int)> pressed_;
    std::function<void(int)> released_;
};

// The change panel's buttons and the value each sets.
struct ChangeButton {
    const char* Name;
    const char* Caption;
    void (*Set)(DesignModel&, bool editMode);
};
constexpr ChangeButton kChangeButtons[] = {
    {"ChangeToolNo", "Tool Number", [](DesignModel& m, bool) { ChangeToolNoClick(m); }},
    {"ChangeFeedRate", "Feed Rate", ChangeFeedRateClick},
    {"SpindleSpeed", "Spindle Speed", SpindleSpeedClick},
    {"StartDepth", "Start Depth", StartDepthClick},
    // Bound to the Edit mode button: billets and text take cutting values
    // only in Edit mode. The end depth itself is set by Change.
    {"EndDepth", "End Depth", nullptr},
    {"CutDepth", "Cut Depth", CutDepthClick},
};

}  // namespace

void DesignForm::BuildToolpathControls() {
    ToolpathListCommands& list = c_.Setup.Toolpaths();
    auto* box = Control<QListWidget>("ToolPathListBox");
    box->setEnabled(true);
    box->viewport()->installEventFilter(new ListPressFilter(
        box,
        [this, &list](int row) {
            // The box's click comes between press and release: the tool
            // path under the pointer at the press is listed.
            list.ToolPathListBoxMouseDown(row);
            list.ToolPathListBoxClick();
            ShowToolpathList();
            ShowEntryPanel();
            Redraw();
        },
        [this, &list](int row) {
            list.ToolPathListBoxMouseUp(row);
            ShowToolpathList();
        }));

    auto* name = Control<QLineEdit>("ToolPathedit");
    name->setEnabled(true);
    // Every change counts, typed or not: the caption file gives the edit
    // its first name ("Toolpath1").
    connect(name, &QLineEdit::textChanged, this,
            [this](const QString& text) { c_.Model.Paths.ToolPathedit = platform::FromQt(text); });

    auto* create = Control<QPushButton>("CreateToolpath");
    create->setEnabled(true);
    connect(create, &QPushButton::clicked, this, [this, &list] {
        list.CreateToolpathClick();
        ShowToolpathList();
        ShowEntryPanel();
        Redraw();
    });
    auto* remove = Control<QPushButton>("DeleteToolPath");
    remove->setEnabled(true);
    connect(remove, &QPushButton::clicked, this, [this, &list] {
        list.DeleteToolPathClick();
        ShowToolpathList();
    });
    auto* subroutine = Control<QCheckBox>("UseSubRoutine");
    subroutine->setEnabled(true);
    connect(subroutine, &QCheckBox::clicked, this, [&list](bool checked) { list.UseSubRoutineClick(checked); });
    auto* multiParts = Control<QCheckBox>("MultiParts");
    multiParts->setEnabled(true);
    connect(multiParts, &QCheckBox::clicked, this, [this](bool checked) { c_.Model.Settings.MultiParts = checked; });
    auto* autoPath = Control<QPushButton>("AutoToolpath");
    autoPath->setEnabled(true);
    connect(autoPath, &QPushButton::clicked, this, [this] {
        c_.Setup.AutoPaths().AutoToolpathClick();
        ShowToolpathList();
        ShowEntryPanel();
        Redraw();
    });

    auto* order = Control<QPushButton>("OrderButton");
    order->setEnabled(true);
    connect(order, &QPushButton::clicked, this, [this, &list] {
        if (list.OrderButtonClick()) Redraw();
    });
    auto* reverse = Control<QPushButton>("ReverseGeom");
    reverse->setEnabled(true);
    connect(reverse, &QPushButton::clicked, this, [this] {
        ReverseGeomClick(c_.Model);
        Redraw();
    });
}

void DesignForm::ShowToolpathList() {
    const bool wasShowing = showing_;
    showing_ = true;
    ShowLists();
    ShowEdits();
    Control<QCheckBox>("UseSubRoutine")->setChecked(c_.Setup.Toolpaths().State().UseSubRoutine);
    Control<QCheckBox>("MultiParts")->setChecked(c_.Model.Settings.MultiParts);
    showing_ = wasShowing;
}

void DesignForm::BuildChangePanel(QWidget* client) {
    using form_widgets::AddButton;
    changePanel_ = new QFrame(client);
    changePanel_->setObjectName(QStringLiteral("ChangePanel"));
    changePanel_->setFrameShape(QFrame::Panel);
    changePanel_->setFrameShadow(QFrame::Raised);
    changePanel_->setAutoFillBackground(true);
    changePanel_->setFixedWidth(kPanelWidth - 2);
    QPushButton* header = AddButton(changePanel_, "Change", "Change", "", QRect(0, 0, kPanelWidth - 2, kHeaderHeight), true);
    int y = kHeaderHeight + 3;
    for (const ChangeButton& b : kChangeButtons) {
        QPushButton* button = AddButton(changePanel_, b.Name, b.Caption, "", QRect(3, y, kPanelWidth - 8, 22), true);
        y += 24;
        if (!b.Set) {
            connect(button, &QPushButton::clicked, this, [this] { ModeButtonClick(ModeButton::EditGeom); });
            continue;
        }
        connect(button, &QPushButton::clicked, this,
                [this, set = b.Set] { set(c_.Model, c_.Model.Modes.IsDown(ModeButton::EditGeom)); });
    }
    const int open = y + 2;
    // The change panel opens and closes alone; the others stay as they are.
    connect(header, &QPushButton::clicked, this, [this, open] {
        changePanel_->setFixedHeight(changePanel_->height() == kHeaderHeight ? open : kHeaderHeight);
        changePanel_->raise();
    });
    changePanel_->setFixedHeight(kHeaderHeight);
}

}  // namespace trunovo::design
