// A whole headless run of a Fanuc 21i-M mill program on the shipped
// installation (see dialect_run.h).
#include "fuzz/dialect_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::RunDialect(trunovo::shared::ControlType::Fanuc21iM, data, size);
    return 0;
}
