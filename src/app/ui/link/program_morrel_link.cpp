/*
 * Owns the port, the text-command link and its window, and carries the link's requests to the
 * program through hooks. Received data and lost lines go from the port to the link, which answers
 * through Neighbours. The window has a second owner in its parent widget, so it is tested before
 * use.
 */
#include "app/ui/link/program_morrel_link.h"

#include <charconv>

namespace trunovo::app {

class ProgramMorrelLink::Neighbours final : public link::MorrelLinkNeighbours {
public:
    explicit Neighbours(ProgramMorrelLink& owner) : o_(owner) {}
    bool ProgramRunning() const override { return o_.OnProgramRunning && o_.OnProgramRunning(); }
    bool MachineModeIsHome() const override { return o_.OnMachineModeIsHome && o_.OnMachineModeIsHome(); }
    void ShowLinkWindow() override { o_.ShowForm(); }
    void ShowRecords() override {
        // form_ is null while link_ is being constructed, and again once the parent has deleted
        // the window.
        if (o_.form_) o_.form_->ShowRecords();
    }
    void MoveToolTo(float x, float y, float z) override {
        if (o_.OnMoveToolTo) o_.OnMoveToolTo(x, y, z);
    }
    void Inform(const std::string& text) override {
        if (o_.OnInform) o_.OnInform(text);
    }
    void LinkSwitched(bool on) override {
        if (o_.OnLinkSwitched) o_.OnLinkSwitched(on);
    }
    void SelectAutoMode() override {
        if (o_.OnSelectAutoMode) o_.OnSelectAutoMode();
    }
    void ClosePellithPort() override {
        if (o_.OnClosePellithPort) o_.OnClosePellithPort();
    }
    // With no hook set the answer is true, unlike the questions above: the link then sees the
    // write as done.
    bool WriteLinkFile(const std::string& com, const std::string& wait) override {
        return !o_.OnWriteLinkFile || o_.OnWriteLinkFile(com, wait);
    }

private:
    ProgramMorrelLink& o_;
};

ProgramMorrelLink::ProgramMorrelLink(const ProgramMorrelLinkParts& p)
    : clock_(p.Mode == platform::TimerMode::Manual ? static_cast<platform::Clock&>(manualClock_) : systemClock_),
      port_("APD1.TRC", "APD1.LOG"),
      neighbours_(std::make_unique<Neighbours>(*this)) {
    link_ = std::make_unique<link::MorrelLink>(
        link::MorrelLinkParts{port_, clock_, p.CommsArray, p.Messages, p.Messenger, *neighbours_}, p.Mode);
    form_ = new link::TMachineLinkForm(*link_, p.Actions, p.Records, p.Owner);
    port_.OnDataAvailable = [this](int) { link_->ApdComPort2TriggerAvail(); };
    port_.OnLineLost = [this](const std::string& reason) { link_->LineLost(reason); };
}

// The hooks and the timer stop first, so nothing calls into the link during destruction. The
// window goes before link_, which it was given by reference; if its parent has already deleted it,
// the QPointer is null and delete does nothing.
ProgramMorrelLink::~ProgramMorrelLink() {
    port_.OnDataAvailable = nullptr;
    port_.OnLineLost = nullptr;
    link_->MorrelTimer().SetEnabled(false);
    delete form_.data();
}

void ProgramMorrelLink::ShowForm() {
    if (!form_) return;
    form_->ShowForm(OnRouterSelected && OnRouterSelected());
    if (OnFormShow) OnFormShow();
    // Comes after the hook, so records changed there are on the window before it appears.
    form_->ShowRecords();
    form_->show();
    form_->raise();
}

// The first line must match exactly; other text keeps the present port.
void ProgramMorrelLink::ApplyLinkFile(const std::vector<std::string>& lines) {
    link::MorrelLinkRecords& r = link_->Records();
    if (!lines.empty()) {
        if (lines[0] == "COM 1") r.ComNumber = 1;
        if (lines[0] == "COM 2") r.ComNumber = 2;
    }
    if (lines.size() > 1) {
        // A wait that is no number leaves the one shown.
        const std::string& text = lines[1];
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number of zero or more: "250" is taken, while "25x" stops at
        // the x, "-5" is negative and an empty line gives an error, so these keep the old wait.
        if (error == std::errc() && end == text.data() + text.size() && value >= 0) r.Wait = text;
    }
    if (form_) form_->ShowRecords();
}

}  // namespace trunovo::app
