#pragma once
// The program's message boxes on its own dialogs: every question is the
// YES/NO confirmation box, every text request the input box, and the alarm
// is the machine link's alarm window. Plain information still uses a
// standard message box.
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "platform/message_boxes.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/messages/caption_store.h"
#include "shared/settings/dialog_answers.h"
#include "shared/ui/caption_applier.h"
#include "shared/ui/confirm_form.h"
#include "shared/ui/error_form.h"
#include "shared/ui/ok_form.h"

namespace trunovo::shared {

class SharedDialogs final : public platform::MessageBoxes {
public:
    SharedDialogs();
    ~SharedDialogs() override;

    // Parent of the information boxes (the main window).
    void SetParent(QWidget* parent) { inform_.SetParent(parent); }
    // The dialogs follow the caption store while the returned bindings live;
    // the owner of the store keeps them and drops them before the store.
    std::vector<std::unique_ptr<CaptionBinding>> BindCaptions(CaptionStore& captions);

    void Inform(const std::string& text) override;
    // AskConfirm.
    bool AskYesNo(const std::string& text) override;
    // The confirmation box has no Cancel key: the system's box asks.
    platform::Answer AskYesNoCancel(const std::string& text) override { return inform_.AskYesNoCancel(text); }
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override;
    // The system's colour chooser.
    std::optional<int> ChooseColour(int initial) override { return inform_.ChooseColour(initial); }
    void ShowAlarm(const std::string& text) override;
    void CloseAlarm() override;
    bool AlarmShown() const override;

    DialogAnswers& Answers() { return answers_; }
    TConfirmForm& ConfirmForm() { return *confirm_; }
    TOkForm& OkForm() { return *ok_; }
    TErrorForm& ErrorForm() { return *error_; }

private:
    DialogAnswers answers_;
    platform::QtMessageBoxes inform_;
    std::unique_ptr<TConfirmForm> confirm_;
    std::unique_ptr<TOkForm> ok_;
    std::unique_ptr<TErrorForm> error_;
};

}  // namespace trunovo::shared
