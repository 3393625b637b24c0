#pragma once
// The state of the link to a Mint motion controller, as the link window
// shows it. The link's switches that the whole program tests live with
// their owners and are not copied here: MachineLink and PostProcess are the
// interpreter host's switches, the alarms TimeOut, EmergencyStop and UnSafe
// are the program's LinkAlarmFlags (closing the alarm window clears them),
// the buffer size texts are the settings dialog's LinkBufferSize and the
// group axis digit is the machine kind's LinkAxisCode.
#include <cstdint>
#include <string>

namespace trunovo::link {

// Counts of the three axes as the link window's edits hold them.
struct AxisCountTexts {
    std::string X = "0", Y = "0", Z = "0";
};

// A reply the link cannot use: it ran on past the longest reply without
// its ETX, or it ended with neither a value nor a position in it.
enum class ReplyFault { None, TooLong, NotUnderstood };

struct MintLinkState {
    // All axes of the controller are idle; from every status byte.
    bool AllIdle = false;
    // The controller's move buffer is full, and the moves taken to be
    // waiting in it: the buffer size, half of it, or "0".
    bool BufferFull = false;
    std::string BufferMoves = "0";
    // A status byte answering a request sent after the last buffered move
    // ("VA", "CA") has come: until it does, the buffer may be full whatever
    // an older status said, and the driver sends nothing more.
    bool RoomReported = true;
    // The last reply has ended, or its wait was given up: the next poll
    // may be sent.
    bool EndOfAction = true;
    // A home command was sent and its end is awaited; the axes homed.
    bool Homing = false;
    bool HomedX = false, HomedY = false, HomedZ = false;
    // The last rate written to location 03 was a rapid rate; the last
    // linear move sent was a feed move.
    bool FastTraverse = false;
    bool FeedMoveMode = false;
    bool Paused = false;
    // The characters of the reply being received (ETX included once it
    // came).
    std::string ReplyText;
    // The last reply that could not be used, until the session has dealt
    // with it, and its first characters.
    ReplyFault Fault = ReplyFault::None;
    std::string FaultyReply;
    // The comms-bank location of the last value request, by which the
    // value that comes back is read, and that value.
    std::string CommsNumber = "4";
    std::string CommsReturnValue = "0";
    // Program line and feed text of the last move or M code sent.
    std::string LineNumber = "0";
    std::string ThisFeedRate = "0";
    // The last position the controller reported (Xpos, Ypos, Zpos), and
    // whether it has reported one since the link came up.
    AxisCountTexts PositionCounts;
    bool PositionReported = false;
    // The counts set as axis position when homing ends (XEdit, Yedit,
    // Zedit); an empty text leaves the axis out.
    AxisCountTexts HomeSetCounts;
    // The centre of the last arc sent (CX, CY, CZ).
    AxisCountTexts ArcCentreCounts;
    // A value request waiting for the next poll.
    bool PendingRead = false;
    std::string PendingReadLocation;
    // The location the request on the line asks for ("" for a position
    // request): a reply is read as the answer to it.
    std::string RequestedLocation;
    // The poll's time-out bookkeeping (milliseconds on the monotonic clock).
    int PollLapses = 0;
    std::int64_t PollTime = 0;
    std::int64_t LastPollTime = 0;
    // Controller counts per millimetre, and 1 (metric) or 25.4 (inch):
    // taken at link-up; the threading set-up takes the units again.
    float ScaleFactor = 200;
    float UnitFactor = 1;
    // The spindle speed last read back from location 24.
    int SpindleReadBack = 0;
};

}  // namespace trunovo::link
