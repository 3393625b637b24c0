/*
 * Builds the design window's set-up, its post expander and its form, and passes the set-up's
 * outward calls to hooks that may be left unset. The form takes the set-up in its context, so the
 * set-up learns of the form only afterwards, in the constructor body.
 */
#include "app/ui/design_window_parts.h"

namespace trunovo::app {

DesignWindowParts::DesignWindowParts(const DesignWindowPartsContext& context)
    : c_(context),
      setup_({c_.Model, c_.Files, c_.Machine, c_.App.MaterialFolderName, c_.PostList, *this, c_.Boxes}),
      expander_({c_.Model, c_.Numbers, c_.Machine.Machine.Settings, c_.Machine.Messages, c_.Machine.Messenger,
                 c_.PostNeighbours}),
      form_(std::make_unique<design::DesignForm>(
          design::DesignFormContext{setup_, c_.Files, c_.Model, c_.Machine.Config})) {
    texts_ = std::make_unique<shared::CaptionBinding>(form_.get(), c_.Captions);
    setup_.UseWindow(form_.get());
}

void DesignWindowParts::MessagesLoaded() {
    // The window's captions come from the message table, which is read
    // after the window is built.
    setup_.InitDesignForm();
}

DesignWindowParts::~DesignWindowParts() {
    // setup_ outlives this body as a member, so it drops the form first; the caption binding was
    // made on the form and also goes before it.
    setup_.UseWindow(nullptr);
    texts_.reset();
    form_.reset();
}

void DesignWindowParts::ShowDesignWindow() {
    form_->show();
    form_->raise();
    form_->activateWindow();
}

void DesignWindowParts::SetUnitFactor(float factor) {
    if (OnUnitFactor) OnUnitFactor(factor);
}

void DesignWindowParts::SetFeedRateLabel(const std::string& text) {
    c_.Captions.Set(shared::CaptionStore::Caption("TCuttingDataForm", "FeedRateLabel"), text);
    c_.Captions.Changed();
}

void DesignWindowParts::ShowCuttingData() {
    if (OnShowCuttingData) OnShowCuttingData();
}

void DesignWindowParts::ShowProgramLine(int line) {
    if (OnShowProgramLine) OnShowProgramLine(line);
}

design::DesignedToolSize DesignWindowParts::DesignedSize() const {
    // Without a hook the answer is a default-made size.
    return OnDesignedSize ? OnDesignedSize() : design::DesignedToolSize{};
}

}  // namespace trunovo::app
