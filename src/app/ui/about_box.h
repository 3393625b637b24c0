#pragma once
// TAboutBox, "Program Info": the product name and version. Built once at
// start-up and only shown and hidden afterwards; start-up writes the name
// into it and reads the version from it.
#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace trunovo::app {

class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    void SetProductName(const std::string& name);
    std::string VersionText() const;
    // Shows it centred on the screen, without waiting.
    void ShowCentred();
    void OKButtonClick() { hide(); }

    QLabel* NameLabel() const { return nameLabel_; }
    QLineEdit* VersionEdit() const { return versionEdit_; }
    QPushButton* OKButton() const { return okButton_; }

private:
    QLabel* nameLabel_ = nullptr;
    QLineEdit* versionEdit_ = nullptr;
    QPlainTextEdit* rights_ = nullptr;
    QPlainTextEdit* credit_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace trunovo::app
