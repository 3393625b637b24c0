/*
 * Shows the names from the shared PickerState in a modal dialog and writes the choice straight
 * back into that record. A click already takes the material, so OK and a double click merely close
 * the dialog, and closing it another way undoes nothing.
 */
#include "app/ui/material_picker.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

MaterialPicker::MaterialPicker(PickerState& picker, QWidget* parent) : QDialog(parent), picker_(picker) {
    setObjectName(QStringLiteral("TBitmapForm"));
    setWindowTitle(QStringLiteral("Bitmap Form"));
    auto* column = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("BitmapListBox"));
    column->addWidget(list_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKbutton"));
    column->addWidget(ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // Index and name are stored before OnPicked runs, so the hook can read the new choice from the
    // record.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        picker_.ItemIndex = list_->row(item);
        picker_.BitmapName = platform::FromQt(item->text());
        if (OnPicked) OnPicked();
    });
    resize(260, 300);
}

void MaterialPicker::ShowModal(const std::string& caption) {
    setWindowTitle(platform::ToQt(caption));
    list_->clear();
    for (const std::string& name : picker_.BitmapListBox) list_->addItem(platform::ToQt(name));
    // An index outside the list, such as -1 or 5 with five names, selects no row. Selecting here
    // does not emit itemClicked, so OnPicked is not called.
    if (picker_.ItemIndex >= 0 && picker_.ItemIndex < list_->count()) list_->setCurrentRow(picker_.ItemIndex);
    exec();
}

void MaterialPicker::showEvent(QShowEvent* event) {
    picker_.Visible = true;
    QDialog::showEvent(event);
}

void MaterialPicker::hideEvent(QHideEvent* event) {
    picker_.Visible = false;
    QDialog::hideEvent(event);
}

}  // namespace trunovo::app
