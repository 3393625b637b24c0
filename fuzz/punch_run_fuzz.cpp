// A whole headless run of a punch-and-nibble program in the G-code dialect
// (CNCGRAVIK), patterns and pattern repeats included, on the shipped
// installation (see dialect_run.h).
#include "fuzz/dialect_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::RunDialect(trunovo::shared::ControlType::CNCGravik, data, size);
    return 0;
}
