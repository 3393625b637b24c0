#pragma once
// TSetupForm: the set-up window shown at start-up. It shows the set-up
// record and the configuration fields it edits (students' folder,
// language, "Select Fanuc Panel"), writes what the operator types straight
// back, and runs the SetupWindow operations. It closes itself when the
// record says it is closed, as OK does half-way through its steps.
#include <QDialog>

#include <memory>

#include "shared/messages/caption_store.h"
#include "shared/settings/setup_window.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace trunovo::shared {

class CaptionBinding;

class TSetupForm final : public QDialog {
public:
    static constexpr int kClientWidth = 435;
    static constexpr int kClientHeight = 411;

    // The window follows the caption store ("TSetupForm.<control>") for as
    // long as it lives; the store and the model must outlive it.
    TSetupForm(SetupWindow& model, CaptionStore& captions, QWidget* parent = nullptr);
    ~TSetupForm() override;

    // Opens the window modally; returns once it closed.
    void ShowModal();
    // Reads the record into the controls.
    void ShowState();

    QLineEdit* CncDir() const { return cncDir_; }
    QLineEdit* Language() const { return language_; }
    QLineEdit* PasswordEdit() const { return password_; }
    QToolButton* SpeedButton1() const { return speedButton1_; }
    QGroupBox* UnitsOfMeasure1() const { return units_; }
    QListWidget* ListBox1() const { return machines_; }
    QCheckBox* PellithCheckBox() const { return pellith_; }
    QFrame* CopyPanel() const { return copyPanel_; }
    QLineEdit* CopyEdit() const { return copyEdit_; }
    QPushButton* OKBtn() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowMachineNames();

    SetupWindow& model_;
    QFrame* panel1_ = nullptr;
    QLabel* studentsDir_ = nullptr;
    QLineEdit* cncDir_ = nullptr;
    QToolButton* speedButton1_ = nullptr;
    QLineEdit* language_ = nullptr;
    QLineEdit* password_ = nullptr;
    QGroupBox* units_ = nullptr;
    QButtonGroup* unitItems_ = nullptr;
    QListWidget* machines_ = nullptr;
    QCheckBox* pellith_ = nullptr;
    QFrame* copyPanel_ = nullptr;
    QLineEdit* copyEdit_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::unique_ptr<CaptionBinding> captionBinding_;
};

}  // namespace trunovo::shared
