// The router and mill controller's replies on the text-command link: the
// link switched on, the input's bytes arriving on its port in chunks of a
// few bytes, each chunk taken by the port's data-available handler as the
// program takes it (echoes, position replies, guard and emergency-stop
// reports, DC1), with the link's send timer running between chunks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/gui_application.h"
#include "link/morrel_link_fixture.h"

namespace {

struct MorrelRun : trunovo::link::MorrelLinkFixture {
    void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::EnsureGuiApplication();
    MorrelRun run;
    if (!run.Link.SwitchLink(true)) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    constexpr std::size_t kChunk = 5;
    for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
        run.Answer(bytes.substr(at, kChunk));
        run.RunFor(20);
    }
    return 0;
}
