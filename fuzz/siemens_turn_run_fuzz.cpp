// A whole headless run of a Siemens 802D Turn lathe program (the coded turning
// dialect) on the shipped installation (see dialect_run.h).
#include "fuzz/dialect_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::RunDialect(trunovo::shared::ControlType::Siemens802DTurn, data, size);
    return 0;
}
