// HPGL plot files (.plt): the input imported as clip art, as the clip-art
// tool imports the file chosen, into a box dragged on a new milling
// drawing: the extents of what the pen draws, then every point fitted into
// the box.
#include <cstddef>
#include <cstdint>

#include "fuzz/design_setup.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::DesignSetupRun run;
    run.Model.View.ViewZoom = 2;
    run.Model.Clicks.LastPoint = {10, 10};
    run.Model.Clicks.SecondPoint = {90, 60};
    run.Setup.State().Dialogs.OpenClipArt.FileName = run.InputFile("input.plt", trunovo::fuzz::InputText(data, size));
    run.Plots.ImportClipArtPlot();
    return 0;
}
