#pragma once
// Small builders for the design window's controls: each gets its control
// name (the caption store finds it by that), a built-in caption and hint,
// and its place in its panel.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <functional>

namespace trunovo::design::form_widgets {

inline QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, const char* hint, QRect place,
                              bool enabled = false) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    if (hint && *hint) button->setToolTip(QString::fromLatin1(hint));
    button->setGeometry(place);
    button->setEnabled(enabled);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The panels are narrow: a caption wider than its control is drawn a
// little smaller rather than cut off ("reate Full Prograr"). Run again
// whenever the caption changes; it starts from the window's own font.
inline void FitCaption(QAbstractButton* button) {
    button->setFont(QFont());
    QFont font = button->font();
    while (button->sizeHint().width() > button->width() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        button->setFont(font);
    }
}

inline QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, QRect place) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

inline QLineEdit* AddEdit(QWidget* parent, const char* name, QRect place, bool enabled = true) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    edit->setEnabled(enabled);
    return edit;
}

inline QCheckBox* AddCheck(QWidget* parent, const char* name, const char* caption, QRect place,
                           bool enabled = false) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setEnabled(enabled);
    FitCaption(box);
    return box;
}

// The radio items of a group made one button group, numbered from 0 in
// their order, and the group enabled; a click hands the item's number on.
inline QButtonGroup* NumberRadioItems(QGroupBox* group, std::function<void(int)> clicked) {
    group->setEnabled(true);
    auto* items = new QButtonGroup(group);
    int index = 0;
    for (QRadioButton* item : group->findChildren<QRadioButton*>()) items->addButton(item, index++);
    QObject::connect(items, &QButtonGroup::idClicked, group, std::move(clicked));
    return items;
}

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

}  // namespace trunovo::design::form_widgets
