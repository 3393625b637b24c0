#pragma once
// The message boxes on Qt widgets. The boxes are application-modal and
// titled with the program's name; the alarm window stays on top and does not
// block.
#include <QPointer>
#include <QWidget>

#include "platform/message_boxes.h"

class QLabel;

namespace trunovo::platform {

class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Inform(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    Answer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override;
    std::optional<int> ChooseColour(int initial) override;
    void ShowAlarm(const std::string& text) override;
    void CloseAlarm() override;
    bool AlarmShown() const override;

private:
    QPointer<QWidget> parent_;
    QPointer<QWidget> alarm_;
    QPointer<QLabel> alarmText_;
};

// Latin-1 bytes of the core to and from Qt strings.
QString ToQt(const std::string& latin1);
std::string FromQt(const QString& text);

}  // namespace trunovo::platform
