#pragma once
// The hand-shake with a CIM cell controller. The cell starts the machine's
// program by writing "GO" as the first line of "CimList.txt" in the cell's
// folder; a poll every 500 ms (CimActiveTimer, enabled when a control
// switch has loaded the cell program) starts the cycle through the
// program-wide cycle start and answers with "MOTION" in place of "GO",
// keeping the file's other lines.
//
// "MOTION" tells the cell that a cycle runs, so it is written only when the
// run has started. A start that is refused (wrong mode, unsafe machine)
// leaves "GO" and shows its message once: that "GO" is not tried again
// until the cell writes the file anew. The file is read and rewritten
// whole, so a cell that reads it never sees half of it; a first line the
// cell has only half written is simply not "GO" yet.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/timer.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::link {

inline constexpr int kCimActiveTimerMs = 500;
inline constexpr const char* kCimCommandFileName = "CimList.txt";
inline constexpr const char* kCimStartCommand = "GO";
inline constexpr const char* kCimStartedAnswer = "MOTION";

class CimCellNeighbours {
public:
    virtual ~CimCellNeighbours() = default;
    // The folder of the cell program and the command file.
    virtual std::string CellFolder() const = 0;
    // The program-wide cycle start, pressed by the cell.
    virtual void CycleStart() = 0;
    virtual bool ProgramRunning() const = 0;
};

struct CimCellParts {
    CimCellNeighbours& Neighbours;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
};

class CimCell {
public:
    explicit CimCell(const CimCellParts& parts, platform::TimerMode mode = platform::TimerMode::Live);
    CimCell(const CimCell&) = delete;
    CimCell& operator=(const CimCell&) = delete;

    platform::Timer& CimActiveTimer() { return timer_; }
    // The control switch has loaded the cell program: the poll runs from
    // now until the program ends.
    void EnableCimActiveTimer() { timer_.SetEnabled(true); }
    void CimActiveTimerTimer();

private:
    CimCellParts p_;
    platform::Timer timer_;
    // The command file as it stood when its "GO" was last acted on.
    std::optional<std::int64_t> handled_;
};

}  // namespace trunovo::link
