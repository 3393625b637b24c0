// The comms-bank operations: settings and commands that reach the
// controller as a location of its comms bank and the command word that
// makes it act on that location.
#include <algorithm>
#include <cmath>

#include "link/link_messages.h"
#include "link/mint_frames.h"
#include "link/mint_link.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"

namespace trunovo::link {

namespace {

constexpr int kAutoSpindle = 1;
constexpr float kSmallestCssDiameter = 0.01f;
constexpr int kFullOverride = 100;

// The setting of the axis of the last jog (0 X, 1 Y, 2 Z).
float AxisSetting(int axis, const shared::NumberSetting& x, const shared::NumberSetting& y,
                  const shared::NumberSetting& z) {
    return (axis == 1 ? y : (axis == 2 ? z : x)).Number();
}

}  // namespace

void MintLink::WriteSetting(const std::string& location, const std::string& value, const std::string& command) {
    const std::string written = value + " " + command;
    const auto last = settings_.find(location);
    if (cut_ || (last != settings_.end() && last->second == written)) return;
    WriteCommsBank(location, value, command);
    // A write the stop cut in half is not what the controller holds.
    if (cut_)
        settings_.erase(location);
    else
        settings_[location] = written;
}

void MintLink::SendControlMode(int mode) {
    if (Linked()) WriteCommsBank("02", std::to_string(mode), "01,2");
}

void MintLink::SendFastTraverseRate() {
    s_.FastTraverse = true;
    // A held run keeps the rate of its hold; the resume writes this one.
    if (s_.Paused && ProgramRunning()) return;
    const shared::MachineSettings& m = Settings();
    const float rate = ProgramRunning() ? m.EditMaxFastTraverse.Number()
                                        : AxisSetting(p_.Jog.JogAxisIndex, m.JogOnX, m.JogOnY, m.JogOnZ);
    int countsPerSecond = CountsPerSecond(rate);
    const int override = p_.Controls.PendantFeedOverride;
    if (override < kFullOverride)
        countsPerSecond = shared::RoundHalfEven(static_cast<float>(countsPerSecond) * override / kFullOverride);
    WriteSetting("03", std::to_string(countsPerSecond), "01,3");
}

void MintLink::SendFeedRate() {
    s_.FastTraverse = false;
    if (s_.Paused && ProgramRunning()) return;
    const shared::MachineSettings& m = Settings();
    const float limitRate = ProgramRunning() ? m.EditMaxFastTraverse.Number()
                                             : AxisSetting(p_.Jog.JogAxisIndex, m.FeedOnX, m.FeedOnY, m.FeedOnZ);
    const int limit = CountsPerSecond(limitRate);
    const bool perRev = p_.State.FeedPerRevolution != 0;
    const float feed = p_.State.FeedRate;
    if (perRev && m.FeedPot) {
        // The potentiometer takes feed per revolution, at most a thousandth
        // of the top spindle speed.
        const float pot = std::min(feed / 60 * s_.ScaleFactor * s_.UnitFactor,
                                   static_cast<float>(p_.Host.Values().MaxSpindleSpeed) / 1000);
        WriteSetting("23", p_.Numbers.AlignedIn(6, pot), "01,23");
        return;
    }
    // Feed per revolution reaches the controller as it stands.
    const float perSecond = perRev ? feed : feed / 60;
    const int counts =
        shared::RoundHalfEven(perSecond * s_.ScaleFactor * s_.UnitFactor * p_.Controls.PendantFeedOverride /
                              kFullOverride);
    WriteSetting("03", std::to_string(std::min(counts, limit)), "01,3");
}

void MintLink::SendSpindleSpeed() {
    if (Settings().SpindleGroup != kAutoSpindle) return;
    const float speed = static_cast<float>(p_.State.SpindleSpeed);
    if (p_.State.ConstantSurfaceSpeedOn) {
        // Surface speed: metres per minute, or feet per minute in inch work.
        const int counts = p_.Host.MetricUnits() ? Counts(speed) : Counts(speed / 3);
        WriteCommsBank("26", std::to_string(counts), "01,26");
        return;
    }
    const std::string rpm = std::to_string(p_.State.SpindleSpeed);
    sender_.Exchange([this, rpm] {
        WriteCommsBank("04", rpm, "01,4");
        sender_.Wait(kSpindleSpeedWaitMs);
    });
}

void MintLink::SendCssDiameter() {
    float x = static_cast<float>(WholeNumber(p_.Neighbours.ShownXText()).value_or(0));
    if (x == 0) x = kSmallestCssDiameter;
    WriteCommsBank("25", std::to_string(Counts(std::fabs(x))), "01,1");
}

void MintLink::SendCssOn() { WriteCommsBank("22", "1", "01,1"); }
void MintLink::SendCssOff() { WriteCommsBank("22", "0", "01,0"); }
void MintLink::SendFeedPerMinute() { WriteSetting("21", "0", "01,0"); }
void MintLink::SendFeedPerRev() { WriteSetting("21", "1", "01,1"); }

bool MintLink::SendToolChange(const std::string& tool) {
    const int row = p_.State.CurrentToolRow;
    if (row < 1 || static_cast<float>(row) > Settings().EditNoOfTools.Number()) {
        NoteRefusal(Text(kMsgToolOutOfRange));
        p_.Messenger.ShowMessagePaused(refusal_);
        return false;
    }
    WriteCommsBank("07", tool, "01,07");
    // A command word the stop dropped is never carried out: nothing to wait for.
    if (!cut_) StartCommandWait();
    return true;
}

void MintLink::SendBufferSize() { WriteCommsBank("20", p_.Buffer.SizeText, "01,20"); }

void MintLink::SendMCode(const std::string& code) {
    WriteCommsBank("18", code, "01,18");
    if (code == "03" || code == "04" || code == "05") spindleStopWritten_ = code == "05" && !cut_;
    if (!cut_) StartCommandWait();
}

}  // namespace trunovo::link
