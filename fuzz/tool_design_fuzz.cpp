// Tool designs (.dsg): the input's lines parsed as a design and built back
// into its lines, and sampled into the cutting profile the simulator draws
// with, as a milling cutter and as an external and an internal turning
// tool at the graphics scales the views use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "motion/tools/tool_profile.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_design.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trunovo;
    const std::vector<std::string> lines = fuzz::InputLines(data, size, 2000);
    const shared::ToolDesign design = shared::ParseToolDesign(lines);
    const shared::DesignLines rebuilt = shared::BuildToolDesignLines(design, shared::NumberStyle{});
    shared::ParseToolDesign(rebuilt);

    motion::ToolProfileInputs mill;
    mill.ToolDiameter = 10;
    mill.GraphicsScale = 2;
    motion::ToolProfileInputs outside;
    outside.TurningMode = true;
    outside.ExternalTool = true;
    outside.GraphicsScale = 3;
    motion::ToolProfileInputs inside = outside;
    inside.ExternalTool = false;
    inside.ScaleTurningDesign = true;
    inside.TurningToolScaleWidth = 12;
    inside.TurningToolScaleLength = 40;
    for (const motion::ToolProfileInputs& inputs : {mill, outside, inside}) {
        motion::ToolProfile profile;
        motion::BuildToolProfile(profile, lines, inputs);
    }
    return 0;
}
