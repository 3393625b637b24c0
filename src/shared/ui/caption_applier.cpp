/*
 * Walks a window's object tree into a name-to-object table, then sends each stored text to the
 * object its key names. The key's form picks the path: the bare window name sets the title, a
 * control name sets a caption, and a third part selects hint, list entry or column. Objects of a
 * type no helper knows, and keys without an object, are passed over silently. CaptionBinding runs
 * the same pass once at construction and again whenever the store notifies its listener.
 */
#include "shared/ui/caption_applier.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::shared {

namespace {

using platform::ToQt;

void ApplyCaption(QObject* object, const QString& text) {
    if (auto* menu = qobject_cast<QMenu*>(object)) menu->setTitle(text);
    else if (auto* action = qobject_cast<QAction*>(object)) action->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(object)) button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(object)) label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(object)) group->setTitle(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(object)) edit->setText(text);
}

void ApplyHint(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object)) action->setToolTip(text);
    else if (auto* widget = qobject_cast<QWidget*>(object)) widget->setToolTip(text);
}

// Entries count from 0. An index past the end is ignored, so the store may hold more texts than
// the list has entries.
void ApplyItem(QObject* object, int entry, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(object)) {
        if (entry < combo->count()) combo->setItemText(entry, text);
    } else if (auto* list = qobject_cast<QListWidget*>(object)) {
        if (entry < list->count()) list->item(entry)->setText(text);
    } else if (auto* group = qobject_cast<QWidget*>(object)) {
        // A radio group: its buttons in creation order are its entries.
        const auto buttons = group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
        if (entry < buttons.size()) buttons[entry]->setText(text);
    }
}

void ApplyColumn(QObject* object, int column, const QString& text) {
    auto* table = qobject_cast<QTableWidget*>(object);
    if (!table || column >= table->columnCount()) return;
    // A header cell has no item until one is set, so one is created before its text is written.
    // The table takes ownership of it.
    if (!table->horizontalHeaderItem(column)) table->setHorizontalHeaderItem(column, new QTableWidgetItem);
    table->horizontalHeaderItem(column)->setText(text);
}

// Every named object of the window, not of other windows parented to it
// (their controls answer to their own window's keys); menus belong to it.
void CollectNamed(QObject* object, QWidget* root, QHash<QString, QObject*>& out) {
    for (QObject* child : object->children()) {
        // The skip leaves out the other window's whole subtree. A QMenu also counts as a window in
        // Qt, hence its exemption.
        if (auto* widget = qobject_cast<QWidget*>(child);
            widget && widget != root && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            continue;
        // The first object met with a name wins, and a parent is entered before its children.
        if (!child->objectName().isEmpty() && !out.contains(child->objectName()))
            out.insert(child->objectName(), child);
        CollectNamed(child, root, out);
    }
}

}  // namespace

void ApplyCaptions(QWidget* window, const CaptionStore& captions) {
    if (!window) return;
    const std::string name = platform::FromQt(window->objectName());
    QHash<QString, QObject*> named;
    CollectNamed(window, window, named);

    for (const auto& [key, text] : captions.WindowTexts(name)) {
        const QString value = ToQt(text);
        if (key == name) {
            window->setWindowTitle(value);
            continue;
        }
        // "<window>.<control>[.<property>]"
        const QString rest = ToQt(key.substr(name.size() + 1));
        const int dot = rest.indexOf(QLatin1Char('.'));
        const QString control = dot < 0 ? rest : rest.left(dot);
        QObject* target = named.value(control);
        if (!target) continue;
        if (dot < 0) {
            ApplyCaption(target, value);
            continue;
        }
        const QString property = rest.mid(dot + 1);
        if (property == QLatin1String("hint")) ApplyHint(target, value);
        else if (property.startsWith(QLatin1String("item"))) ApplyItem(target, property.mid(4).toInt(), value);
        else if (property.startsWith(QLatin1String("col"))) ApplyColumn(target, property.mid(3).toInt(), value);
    }
}

CaptionBinding::CaptionBinding(QWidget* window, CaptionStore& captions) : window_(window), captions_(captions) {
    ApplyCaptions(window, captions);
    // The QPointer turns null when the window is destroyed, and ApplyCaptions returns on null, so
    // a late notification does nothing.
    listener_ = captions_.AddListener([this] { ApplyCaptions(window_, captions_); });
}

// The listener captures this, so it must be gone before the binding is. The store has to outlive
// the binding.
CaptionBinding::~CaptionBinding() { captions_.RemoveListener(listener_); }

}  // namespace trunovo::shared
