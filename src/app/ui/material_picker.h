#pragma once
// The picture picker as the material command needs it, until the picker
// window with its billet sizes and colour samples is part of the program:
// the list of the kind's material names, the name picked and an OK. A
// click on a name takes that material at once, as the full picker does.
#include <QDialog>

#include <functional>

#include "app/material_commands.h"

class QListWidget;

namespace trunovo::app {

class MaterialPicker final : public QDialog {
public:
    MaterialPicker(PickerState& picker, QWidget* parent = nullptr);

    // The list as the record holds it, then modal; the record is kept
    // current while it is open.
    void ShowModal(const std::string& caption);
    QListWidget* List() const { return list_; }

    // BitmapListBoxClick: the picked name's material is taken.
    std::function<void()> OnPicked;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PickerState& picker_;
    QListWidget* list_ = nullptr;
};

}  // namespace trunovo::app
