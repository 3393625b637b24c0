// The Build CNC panel's list of named tool paths (create, choose, delete,
// drag upwards, "Use Subroutine"), the lower row's Order and Reverse.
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
// Each handler changes the model through a command first and then calls the Show methods that read
// it back, so the controls follow the model rather than their own state. Redraw is added where the
// drawing may look different too.
void DesignForm::BuildToolpathControls() {
    ToolpathListCommands& list = c_.Setup.Toolpaths();
    auto* box = Control<QListWidget>("ToolPathListBox");
    box->setEnabled(true);
    // A list widget receives its mouse events on the viewport, so a filter on the box itself would
    // miss them. The press and the release each hand over their own row, which is what lets a drag
    // move a tool path.
    box->viewport()->installEventFilter(new form_widgets::ListPressFilter(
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
    // clicked is sent for the user's click but not by setChecked, so ShowToolpathList can set this
    // box and the next without running their handlers.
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
        // A false result skips the repaint.
        if (list.OrderButtonClick()) Redraw();
    });
    auto* reverse = Control<QPushButton>("ReverseGeom");
    reverse->setEnabled(true);
    connect(reverse, &QPushButton::clicked, this, [this] {
        ReverseGeomClick(c_.Model);
        Redraw();
    });
}

// Refreshes the lists, edits and check boxes from the model with showing_ raised, so that handlers
// which test the flag, such as the program name's, do not store a shown text as if it had been
// typed. The earlier value is put back instead of false: when a caller has already raised the
// flag, it is still raised after this returns.
void DesignForm::ShowToolpathList() {
    const bool wasShowing = showing_;
    showing_ = true;
    ShowLists();
    ShowEdits();
    Control<QCheckBox>("UseSubRoutine")->setChecked(c_.Setup.Toolpaths().State().UseSubRoutine);
    Control<QCheckBox>("MultiParts")->setChecked(c_.Model.Settings.MultiParts);
    showing_ = wasShowing;
}

}  // namespace trunovo::design
