#pragma once
// TErrorForm: the machine link's alarm window. It stays on top without
// blocking, so the operator can keep working while it is open; there is
// only ever one, and a new alarm replaces the text it shows.
#include <QWidget>

#include <functional>
#include <string>

class QLabel;

namespace trunovo::shared {

class TErrorForm final : public QWidget {
public:
    explicit TErrorForm(QWidget* parent = nullptr);

    // Shows the window with the text and returns at once.
    void ShowErrorMessage(const std::string& text);
    std::string ErrorText() const;

    // Runs whenever the window closes; the program clears the link's alarm
    // indications here (ClearLinkAlarm).
    std::function<void()> OnFormClose;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* errorPanel_ = nullptr;
};

}  // namespace trunovo::shared
