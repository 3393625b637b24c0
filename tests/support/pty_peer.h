#pragma once
// A serial peer on a pseudo-terminal pair: the program opens the slave as
// its port, the peer keeps the master and plays the device at the other end
// of the line. It holds no descriptor of the slave, so once the program
// closes its port the master reads EIO, as a line whose other end went away.
//
// Everything runs on the thread's event loop: the master is watched by a
// QSocketNotifier, replies go out from there, and tests wait for what they
// expect with WaitUntil, whose time limit only guards against a hang.
#include <termios.h>

#include <QElapsedTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/mint_frame_reader.h"

class QSocketNotifier;

namespace trunovo::testing {

// Runs the event loop until the condition holds; false when the guard ran
// out first (a hang, not a slow machine: give it room).
bool WaitUntil(const std::function<bool()>& condition, int guardMs = 30000);

class PtyPeer {
public:
    // A peer for a person trying the program keeps a descriptor of the
    // slave, so the line stays up while the program opens and closes its
    // port; the tests' peer holds none.
    explicit PtyPeer(bool keepSlaveOpen = false);
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    bool Ok() const { return master_ >= 0; }
    // The device the program opens.
    const std::string& SlavePath() const { return slavePath_; }

    // Starts reading the line. A master whose slave nobody has opened yet
    // reads EIO, so the peer listens once the program's port is open.
    void Listen();
    // Reads what the line holds now, without the event loop.
    void ReadAvailable();

    // Every byte received, and the Mint frames among them.
    const std::string& Received() const { return received_; }
    const std::vector<MintFrame>& Frames() const { return frames_; }
    std::vector<std::string> FrameTexts() const;
    std::function<void(const MintFrame&)> OnFrame;

    // Scripted replies: a frame whose description starts with the key is
    // answered with the bytes (empty: silence). The last rule that matches
    // wins.
    void Reply(const std::string& framePrefix, std::string bytes);
    // Late replies: while held, answers are kept back until released.
    void HoldReplies(bool hold) { holdReplies_ = hold; }
    void ReleaseHeld();

    // Bytes straight onto the line (replies, garbage, status bytes).
    void Send(std::string_view bytes);
    // The bytes in chunks; after each chunk the event loop runs until
    // taken(bytes sent so far) holds, so each chunk arrives on its own.
    bool SendInChunks(std::string_view bytes, std::size_t chunk, const std::function<bool(std::size_t)>& taken);

    // The peer's end of the line goes away.
    void CloseMaster();
    // The master read EIO: the program's end is closed.
    bool SawEio() const { return sawEio_; }

    // The line's settings as the program left them.
    termios Attributes() const;

    // What happened, with the milliseconds since the peer started; the
    // last kLogLines entries.
    static constexpr std::size_t kLogLines = 2000;
    const std::deque<std::string>& Log() const { return log_; }

private:
    void Note(const std::string& what, std::string_view bytes = {});

    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
    std::unique_ptr<QSocketNotifier> notifier_;
    MintFrameReader reader_;
    std::string received_;
    std::vector<MintFrame> frames_;
    std::vector<std::pair<std::string, std::string>> replies_;
    bool holdReplies_ = false;
    std::string held_;
    bool sawEio_ = false;
    QElapsedTimer started_;
    std::deque<std::string> log_;
};

}  // namespace trunovo::testing
