#include "link/cim_cell.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_type_path.h"

namespace trunovo::link {

CimCell::CimCell(const CimCellParts& parts, platform::TimerMode mode)
    : p_(parts), timer_("CimActiveTimer", kCimActiveTimerMs, mode) {
    timer_.SetCallback([this] { CimActiveTimerTimer(); });
}

void CimCell::CimActiveTimerTimer() {
    const std::string path =
        platform::RealPath(platform::JoinPath(p_.Neighbours.CellFolder(), kCimCommandFileName));
    if (!platform::FileExists(path)) return;
    const auto stamp = platform::FileWriteStamp(path);
    // The "GO" of this writing has had its answer (or its refusal).
    if (stamp && stamp == handled_) return;
    auto lines = platform::ReadTextLines(path);
    if (!lines || lines->empty() || lines->front() != kCimStartCommand) return;
    handled_ = stamp;
    p_.Neighbours.CycleStart();
    if (!p_.Neighbours.ProgramRunning()) return;
    lines->front() = kCimStartedAnswer;
    // A failed rewrite is shown once: this "GO" is not acted on again.
    shared::WriteSettingsLines(path, *lines, p_.Messages, p_.Messenger);
}

}  // namespace trunovo::link
