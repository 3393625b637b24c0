#include "support/pty_peer.h"

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace trunovo::testing {

bool WaitUntil(const std::function<bool()>& condition, int guardMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    // Wakes the loop at the limit when nothing else comes.
    // A coarse timer may fire a little before the limit, and a single one
    // would then leave the loop waiting for events that never come: it
    // repeats, and precisely.
    QTimer guard;
    guard.setTimerType(Qt::PreciseTimer);
    guard.start(guardMs);
    while (!condition()) {
        if (elapsed.hasExpired(guardMs)) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

namespace {

// QSerialPort locks a device with a file named after it in the first of
// these folders it can write to. Another process that closes its port
// frees the pseudo-terminal's number first and removes its lock file just
// after: a pair handed out in between would refuse to open.
bool LockedByAnotherPort(const std::string& slavePath) {
    const std::string device = slavePath.rfind("/dev/", 0) == 0 ? slavePath.substr(5) : slavePath;
    std::string name = "LCK..";
    for (char c : device) name += c == '/' ? '_' : c;
    for (const char* folder : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp", "/var/tmp",
                               "/var/lock/lockdev", "/run/lock"})
        if (::access((std::string(folder) + "/" + name).c_str(), F_OK) == 0) return true;
    return false;
}

}  // namespace

PtyPeer::PtyPeer(bool keepSlaveOpen) {
    started_.start();
    int slave = -1;
    char name[256] = {};
    // Pairs whose number is still locked are held while the next is taken,
    // so the same number does not come back.
    std::vector<std::pair<int, int>> setAside;
    for (int tries = 0; tries < 16; ++tries) {
        if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0) {
            master_ = -1;
            break;
        }
        if (!LockedByAnotherPort(name)) break;
        setAside.emplace_back(master_, slave);
        master_ = -1;
    }
    for (const auto& [m, s] : setAside) {
        ::close(m);
        ::close(s);
    }
    if (master_ < 0) return;
    slavePath_ = name;
    termios raw{};
    if (::tcgetattr(master_, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(master_, TCSANOW, &raw);
    }
    // Only the program holds the slave, so its close is seen here.
    if (keepSlaveOpen)
        slave_ = slave;
    else
        ::close(slave);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    notifier_->setEnabled(false);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadAvailable(); });
    Note("slave " + slavePath_);
}

PtyPeer::~PtyPeer() {
    CloseMaster();
    if (slave_ >= 0) ::close(slave_);
}

void PtyPeer::Listen() {
    if (notifier_) notifier_->setEnabled(true);
}

std::vector<std::string> PtyPeer::FrameTexts() const {
    std::vector<std::string> out;
    for (const MintFrame& f : frames_) out.push_back(f.Describe());
    return out;
}

void PtyPeer::Reply(const std::string& framePrefix, std::string bytes) {
    replies_.emplace_back(framePrefix, std::move(bytes));
}

void PtyPeer::ReleaseHeld() {
    const std::string bytes = std::move(held_);
    held_.clear();
    Send(bytes);
}

void PtyPeer::Send(std::string_view bytes) {
    if (master_ < 0 || bytes.empty()) return;
    Note("out", bytes);
    std::size_t done = 0;
    // A pseudo-terminal takes a few kilobytes at once; the tests send less.
    for (int tries = 0; done < bytes.size() && tries < 1000; ++tries) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n > 0) done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR) break;
    }
}

bool PtyPeer::SendInChunks(std::string_view bytes, std::size_t chunk,
                           const std::function<bool(std::size_t)>& taken) {
    if (chunk == 0) chunk = 1;
    for (std::size_t from = 0; from < bytes.size(); from += chunk) {
        const std::string_view part = bytes.substr(from, chunk);
        Send(part);
        const std::size_t sent = from + part.size();
        if (!WaitUntil([&] { return taken(sent); })) return false;
    }
    return true;
}

void PtyPeer::CloseMaster() {
    if (master_ < 0) return;
    notifier_.reset();
    ::close(master_);
    master_ = -1;
    Note("master closed");
}

termios PtyPeer::Attributes() const {
    termios t{};
    if (master_ >= 0) ::tcgetattr(master_, &t);
    return t;
}

void PtyPeer::ReadAvailable() {
    if (master_ < 0) return;
    char buffer[256];
    // Bounded: the notifier comes again for what is left.
    for (int rounds = 0; rounds < 64; ++rounds) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            const std::string_view bytes(buffer, static_cast<std::size_t>(n));
            Note("in", bytes);
            received_.append(bytes);
            for (char c : bytes) {
                const auto frame = reader_.Feed(c);
                if (!frame) continue;
                frames_.push_back(*frame);
                std::string answer;
                bool answered = false;
                for (const auto& [prefix, reply] : replies_)
                    if (frame->Describe().rfind(prefix, 0) == 0) {
                        answer = reply;
                        answered = true;
                    }
                if (OnFrame) OnFrame(*frame);
                if (!answered) continue;
                if (holdReplies_)
                    held_ += answer;
                else
                    Send(answer);
            }
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // EIO (or an end of file): nobody holds the slave any more.
        if (n < 0 && errno == EIO) sawEio_ = true;
        Note(n < 0 ? "read failed: errno " + std::to_string(errno) : std::string("end of file"));
        if (notifier_) notifier_->setEnabled(false);
        return;
    }
}

void PtyPeer::Note(const std::string& what, std::string_view bytes) {
    std::string line = std::to_string(started_.elapsed()) + " ms  " + what;
    for (char c : bytes) {
        char cell[4];
        std::snprintf(cell, sizeof cell, " %02X", static_cast<unsigned char>(c));
        line += cell;
    }
    if (log_.size() == kLogLines) log_.pop_front();
    log_.push_back(std::move(line));
}

}  // namespace trunovo::testing
