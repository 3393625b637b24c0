/*
 * Sends each request of the message-box interface to the window that answers it: questions to the
 * confirmation window, text requests to the input window, alarms to the error window and plain
 * information to the standard box. The confirmation and input windows are built on the same
 * answers member, which therefore has to be declared before them.
 */
#include "shared/ui/shared_dialogs.h"

namespace trunovo::shared {

SharedDialogs::SharedDialogs()
    : confirm_(std::make_unique<TConfirmForm>(answers_)),
      ok_(std::make_unique<TOkForm>(answers_)),
      error_(std::make_unique<TErrorForm>()) {}

SharedDialogs::~SharedDialogs() {
    // Tearing the program down is not the operator closing the alarm.
    error_->OnFormClose = nullptr;
}

// Makes one binding for each of the three windows; the casts give the braced list one element
// type.
std::vector<std::unique_ptr<CaptionBinding>> SharedDialogs::BindCaptions(CaptionStore& captions) {
    std::vector<std::unique_ptr<CaptionBinding>> bindings;
    for (QWidget* window : {static_cast<QWidget*>(confirm_.get()), static_cast<QWidget*>(ok_.get()),
                            static_cast<QWidget*>(error_.get())})
        bindings.push_back(std::make_unique<CaptionBinding>(window, captions));
    return bindings;
}

void SharedDialogs::Inform(const std::string& text) { inform_.Inform(text); }

bool SharedDialogs::AskYesNo(const std::string& text) { return confirm_->AskConfirm(text); }

std::optional<std::string> SharedDialogs::AskText(const std::string& caption, const std::string& prompt,
                                                  const std::string& defaultText) {
    return ok_->AskText(caption, prompt, defaultText);
}

void SharedDialogs::ShowAlarm(const std::string& text) { error_->ShowErrorMessage(text); }

void SharedDialogs::CloseAlarm() {
    // Qt delivers a close event to a hidden window too, so the check keeps a call with no alarm up
    // from causing one.
    if (error_->isVisible()) error_->close();
}

bool SharedDialogs::AlarmShown() const { return error_->isVisible(); }

}  // namespace trunovo::shared
