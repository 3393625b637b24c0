// DXF import: the input's lines scanned as Import DXF File scans the file it
// reads (the ENTITIES section's lines, arcs, circles, points and polyline
// vertices appended to a new milling drawing), the circle layers given
// their tools, and the drawing exported as DXF again.
#include <cstddef>
#include <cstdint>

#include "fuzz/design_setup.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::DesignSetupRun run;
    trunovo::design::DxfExchange& dxf = run.Dxf;
    dxf.DesignWorkList = trunovo::fuzz::InputLines(data, size, 4000);
    dxf.ReScaleDxfClick();
    dxf.AssignDxfCircleTools();
    dxf.DxfFileLines(true);
    return 0;
}
