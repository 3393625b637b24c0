// A whole headless run of a Fanuc 0T lathe program on the shipped installation
// (see dialect_run.h).
#include "fuzz/dialect_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::RunDialect(trunovo::shared::ControlType::FanucTurn1, data, size);
    return 0;
}
