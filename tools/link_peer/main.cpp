// link-peer [--lathe] [--silent] [--quiet] [--garbage-at N]
//
// Plays a Mint motion controller on a pseudo-terminal so the machine link
// can be tried without a machine. It prints the device to point the
// program's COM 1 at:
//
//     TRUNOVO_COM1=/dev/pts/N ./run.sh
//
// and then every frame it receives. --lathe reports X and Z only; --silent
// never answers (the link's time-out); --quiet prints nothing per frame;
// --garbage-at N answers the N-th request with bytes that are no reply (a
// fault that ends a run). Every line is stamped with the milliseconds since
// the peer started. Ctrl-C ends it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/mint_controller.h"
#include "support/pty_peer.h"

namespace {

constexpr int kUsage = 2;
constexpr int kStepMs = 50;
// Counts per step: 4000 counts per second, 20 mm/s at 200 counts per mm.
constexpr int kCountsPerStep = 200;

int Usage(const std::string& problem) {
    std::fprintf(stderr, "link-peer: %s\nusage: link-peer [--lathe] [--silent] [--quiet] [--garbage-at N]\n", problem.c_str());
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    bool lathe = false, silent = false, quiet = false;
    long garbageAt = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lathe") lathe = true;
        else if (a == "--silent") silent = true;
        else if (a == "--quiet") quiet = true;
        else if (a == "--garbage-at" && i + 1 < argc) garbageAt = std::strtol(argv[++i], nullptr, 10);
        else return Usage("unknown option " + a);
    }
    QCoreApplication app(argc, argv);
    trunovo::testing::PtyPeer peer(true);
    if (!peer.Ok()) {
        std::fprintf(stderr, "link-peer: no pseudo-terminal could be opened\n");
        return 1;
    }
    trunovo::testing::MintController controller(lathe);
    QElapsedTimer started;
    started.start();
    long requests = 0;
    peer.OnFrame = [&](const trunovo::testing::MintFrame& frame) {
        if (!quiet) std::printf("%8lld %s\n", static_cast<long long>(started.elapsed()), frame.Describe().c_str());
        if (silent) return;
        if (frame.FrameKind == trunovo::testing::MintFrame::Kind::Read && ++requests == garbageAt) {
            std::printf("%8lld garbage sent\n", static_cast<long long>(started.elapsed()));
            peer.Send("\x01#q?!~ garbage\x03");
            std::fflush(stdout);
            return;
        }
        const std::string reply = controller.Answer(frame);
        if (!reply.empty()) peer.Send(reply);
        std::fflush(stdout);
    };
    peer.Listen();
    QTimer axes;
    QObject::connect(&axes, &QTimer::timeout, [&] { controller.Step(kCountsPerStep); });
    axes.start(kStepMs);
    std::printf("Mint controller on %s\nstart Trunovo with TRUNOVO_COM1=%s\n", peer.SlavePath().c_str(),
                peer.SlavePath().c_str());
    std::fflush(stdout);
    return app.exec();
}
