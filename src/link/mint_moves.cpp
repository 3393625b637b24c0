// Arcs and the threading set-up: the moves the controller interpolates
// itself from a centre and an angle, or from the spindle's encoder.
#include <cmath>
#include <numbers>

#include "link/link_messages.h"
#include "link/mint_frames.h"
#include "link/mint_link.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"

namespace trunovo::link {

namespace {

constexpr int kDefaultEncoder = 2000;
constexpr int kEncoderOrigin = 65536;
constexpr float kThreadUnit = 16384.0f;
// The share of the X feed the threading feed starts from.
constexpr float kThreadFeedShare = 0.3f;

}  // namespace

void MintLink::SendArcMove(bool clockwise, const std::string& plane, float a1, float a2, float x1, float x2) {
    sender_.Exchange([=, this] {
        HoldRunTimers();
        float angle = std::fabs(a1 - a2) * 180 / std::numbers::pi_v<float>;
        if (clockwise) angle = -angle;
        // The angle keeps its leading blanks: the controller reads them.
        const std::string angleText = p_.Numbers.Aligned(angle);
        const std::string c1 = std::to_string(Counts(x1));
        const std::string c2 = std::to_string(Counts(x2));
        const std::string data = c1 + "," + c2 + "," + angleText;
        AxisCountTexts& centre = s_.ArcCentreCounts;
        if (plane == "XYPLANE") {
            centre.X = c1;
            centre.Y = c2;
            SendWriteFrame(kArcXY, data, "CA");
        } else if (plane == "ZXPLANE") {
            centre.X = c1;
            centre.Z = c2;
            SendWriteFrame(kArcZX, data, "CA");
        } else if (plane == "ZYPLANE") {
            centre.Y = c1;
            centre.Z = c2;
            SendWriteFrame(kArcZY, data, "CA");
        }
        sender_.Wait(kArcWaitMs);
        ReleaseRunTimers();
    });
}

void MintLink::SendThreading(const std::vector<std::string>& values) {
    if (values.size() < 5) return;
    if (ProgramRunning()) p_.RunTimers.StopRunTimers();
    TakeUnitFactor();
    if (s_.SpindleReadBack == 0) {
        // Without the spindle's speed the feed cannot be matched to it;
        // the run stays stopped.
        NoteRefusal(Text(kMsgNoSpindleReadBack));
        p_.Messenger.ShowMessagePaused(refusal_);
        return;
    }
    // The counts of the set-up use the whole-number settings.
    const int scale = Settings().ScaleFactor.Whole().value_or(shared::RoundHalfEven(s_.ScaleFactor));
    int encoder = Settings().SpindleEncoder.Whole().value_or(kDefaultEncoder);
    if (encoder <= 0) encoder = kDefaultEncoder;
    const float k = static_cast<float>(scale) / static_cast<float>(encoder);
    const float unit = s_.UnitFactor;
    const auto number = [this](const std::string& text) { return shared::TextToFloat(text, p_.Messenger); };
    const float feedOnX = Settings().FeedOnX.Number();
    const int m1 = shared::RoundHalfEven(kThreadUnit * k * kThreadFeedShare * feedOnX * unit /
                                         static_cast<float>(s_.SpindleReadBack));
    const int m2 = shared::RoundHalfEven(kThreadUnit * k * number(values[4]) * unit);
    const int c1 = shared::RoundHalfEven(static_cast<float>(scale) * number(values[1]) * unit);
    const int c2 = shared::RoundHalfEven(static_cast<float>(scale) * number(values[3]) * unit);
    const std::string directions = values[0] + "," + values[2];
    sender_.Exchange([=, this] {
        if (Linked()) {
            SendWriteFrame(kAxisX, std::to_string(kEncoderOrigin - encoder / 2), "TD");
            SendWriteFrame(kArcXY, directions, "TR");
            SendWriteFrame(kArcXY, FormatCountNoBlanks(0, m1) + "," + FormatCountNoBlanks(0, m2), "TN");
            SendWriteFrame(kArcXY, "16384,16384", "T1");
            SendWriteFrame(kArcXY, std::to_string(c1) + "," + std::to_string(c2), "TC");
        }
        p_.RunTimers.StartRunTimers();
    });
}

}  // namespace trunovo::link
