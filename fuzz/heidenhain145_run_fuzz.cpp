// A whole headless run of a Heidenhain 145 conversational program on the
// shipped installation (see dialect_run.h).
#include "fuzz/dialect_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::RunDialect(trunovo::shared::ControlType::Heidenhain145, data, size);
    return 0;
}
