// The configuration file (Pellith.Cfg): any lines applied to the state,
// the state written back as the file's lines and those read again, as a
// start-up after a save would.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "shared/machine/control_type.h"
#include "shared/settings/configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trunovo;
    const std::vector<std::string> lines = fuzz::InputLines(data, size, 400);
    const shared::ScreenGeometry screen;
    shared::ConfigurationState state;
    shared::LoadSettings(lines, screen, state);
    shared::ControlSelection control;
    control.Checked = shared::ControlType::FanucMill1;
    const std::vector<std::string> written = shared::BuildConfigurationLines(state, control, screen);
    shared::ConfigurationState again;
    shared::LoadSettings(written, screen, again);
    return 0;
}
