// Drawing files (.drf): the input read as Load Drawing reads a file (layers,
// entity records, view settings, tool paths, picture items pointed into
// the installation), written back whole and read again, and appended to
// itself as Append Drawing does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/design_setup.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::DesignSetupRun run;
    trunovo::design::DrawingFiles& files = run.Files;
    const std::string path = run.InputFile("input.drf", trunovo::fuzz::InputText(data, size));
    if (!files.ReadDrawingFile(path, 0, true)) return 0;
    const std::string again = run.Dir.File("again.drf");
    if (!files.WriteDrawingFile(again, true)) return 0;
    files.ReadDrawingFile(again, 0, true);
    files.ReadDrawingFile(path, run.Model.EntityCount(), false);
    return 0;
}
