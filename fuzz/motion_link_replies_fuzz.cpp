// The motion controller's replies on the machine link: the input's bytes
// arriving on the link's port, in chunks of a few bytes, each chunk taken
// by the port's data-available handler as the program takes it (status
// bytes, value and position replies, ETX, garbage and partial frames), with
// the link's poll ticking between chunks; on a mill, or on a lathe when the
// first byte is odd.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/gui_application.h"
#include "link/mint_link_fixture.h"

namespace {

struct MintRun : trunovo::link::LinkSurroundings {
    trunovo::link::RecordingLine Line;
    trunovo::link::WaitingClock Clock;
    trunovo::link::RecordingRunTimers Timers{&Line};
    trunovo::link::MintLink Link{PartsWith(Line, Clock, Timers), trunovo::platform::TimerMode::Manual};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::EnsureGuiApplication();
    MintRun run;
    if (size > 0 && (data[0] & 1) != 0) run.MakeLathe();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::size_t kChunk = 7;
    for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
        run.Line.Receive(bytes.substr(at, kChunk));
        run.Link.ApdComPort1TriggerAvail(run.Line.InCount());
        run.Clock.Advance(100);
        run.Link.Timer1().Tick();
    }
    return 0;
}
