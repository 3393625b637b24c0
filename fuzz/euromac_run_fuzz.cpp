// A whole headless run of a punch program in the Euromac line dialect
// ("COLPO", "RIPOSIZIONA" ...) on the shipped installation (see
// dialect_run.h), as on a machine type named Euromac.
#include "fuzz/dialect_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::RunDialect(trunovo::shared::ControlType::CNCGravik, data, size, true);
    return 0;
}
