/*
 * Ties the serial port to the Mint link. Arriving data and a lost line go from the port's
 * callbacks into the link, and what the link wants shown goes out through Neighbours, to the
 * display form or to the owner's optional callbacks.
 */
#include "app/ui/program_machine_link.h"

namespace trunovo::app {

class ProgramMachineLink::Neighbours final : public link::MintLinkNeighbours {
public:
    Neighbours(ProgramMachineLink& owner, motion::DisplayForm& display) : owner_(owner), display_(display) {}

    void ShowFeedRate(float feed) override { display_.ShowFeedRate(feed); }
    void ShowSpindleSpeed(int speed) override { display_.ShowSpindleSpeed(speed); }
    void ShowNewMove328(const shared::Point3& position) override { display_.ShowNewMove328(position); }
    void ShowNewMoveTurn(const shared::Point3& position) override { display_.ShowNewMoveTurn(position); }
    void RedrawTurningView() override {
        if (owner_.OnRedrawTurningView) owner_.OnRedrawTurningView();
    }
    void MarkGraphicsChanged() override { display_.Display.GraphicsChanged = true; }
    bool PartOffPending() const override { return display_.Cut.PartOffPending; }
    std::string ShownXText() const override { return display_.Shown.PositionText.X; }
    bool MouseHeldOnGraphics() const override {
        return owner_.MouseHeldOnGraphics && owner_.MouseHeldOnGraphics();
    }

private:
    ProgramMachineLink& owner_;
    motion::DisplayForm& display_;
};

ProgramMachineLink::ProgramMachineLink(const ProgramMachineLinkParts& p)
    : port_("APRO.TRC", "APRO.LOG", p.Mode), neighbours_(std::make_unique<Neighbours>(*this, p.Display)) {
    // The cast gives both arms of the conditional the type Clock&, which two different clock
    // classes would not have by themselves.
    link_ = std::make_unique<link::MintLink>(link::MintLinkParts{
        p.Records, port_,
        p.Mode == platform::TimerMode::Manual ? static_cast<platform::Clock&>(manualClock_) : systemClock_,
        *neighbours_}, p.Mode);
    port_.OnDataAvailable = [this](int count) { link_->ApdComPort1TriggerAvail(count); };
    port_.OnLineLost = [this](const std::string& reason) { link_->LineLost(reason); };
}

ProgramMachineLink::~ProgramMachineLink() {
    // Both callbacks capture this and use link_, which is declared last and so destroyed first;
    // they are cleared before Close so that closing the port cannot call into the link.
    port_.OnDataAvailable = nullptr;
    port_.OnLineLost = nullptr;
    port_.Close();
}

}  // namespace trunovo::app
