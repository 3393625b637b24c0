#include "app/ui/trunovo_program.h"

#include "app/ui/main_window.h"
#include "platform/screen.h"

namespace trunovo::app {

TrunovoProgram::TrunovoProgram(std::string startFolder, platform::MessageBoxes& boxes, platform::TimerMode timerMode)
    : startFolder_(std::move(startFolder)),
      runTimers_(timerMode),
      runControl_(runTimers_),
      messenger_(boxes, runTimers_, runControl_),
      controlMenu_(control_, config_),
      context_{app_, messages_, captions_, config_, control_, messenger_, controlMenu_},
      window_(std::make_unique<MainWindow>(app_)) {
    window_->OnClose = [this] {
        if (!app_.ConfigFileMissing) window_->CaptureConfiguration(config_);
        WriteConfigurationOnClose(context_, Screen());
    };
    window_->OnControlChosen = [this](shared::ControlType type) {
        controlMenu_.SelectControl(type, true);
        window_->ShowCheckedControl(control_);
    };
}

TrunovoProgram::~TrunovoProgram() {
    windowTexts_.reset();
    window_.reset();
}

shared::ScreenGeometry TrunovoProgram::Screen() const {
    const platform::ScreenSize size = platform::PrimaryScreenSize();
    return {size.Width, size.Height, window_->FrameHeight()};
}

bool TrunovoProgram::Start() {
    if (!LoadMessagesAndConfiguration(context_, startFolder_, Screen())) {
        window_->close();
        return false;
    }
    windowTexts_ = std::make_unique<shared::CaptionBinding>(window_.get(), captions_);
    window_->ApplyConfiguration(config_);
    SelectLastControl(context_);
    window_->ShowCheckedControl(control_);
    window_->show();
    return true;
}

}  // namespace trunovo::app
