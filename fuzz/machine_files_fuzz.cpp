// The machine type's files: the input read as a machine file (.Mch) line
// by line with its travel values derived, as the billet settings (.set)
// line by line, and as the tooling file (.tlg) from disk; then the three
// written back as their lines, as a save would.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/editor/program_machine_neighbours.h"
#include "fuzz/fuzz_input.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/caption_store.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tooling_file.h"

namespace {

// A folder of its own for the tooling file, without a "." in its path: the
// reader cuts the base at its first one.
const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("trunovo-fuzz-machine-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace trunovo;
    const std::vector<std::string> lines = fuzz::InputLines(data, size, 2000);

    shared::MachineTypeState machine;
    shared::ConfigurationState config;
    config.CncDir = ScratchFolder();
    config.MachineFileName = "Milling";
    shared::ControlSelection control;
    control.Checked = shared::ControlType::FanucMill1;
    const std::string installFolder = ScratchFolder();
    const shared::NumberStyle numbers;
    shared::MessageTable messages;
    shared::RecordingMessenger shown;
    interpreter::InterpreterState state;
    motion::GraphicsState graphics;
    app::ProgramMachineNeighbours neighbours(state, graphics);
    shared::MachineTypeContext c{machine, config, control, installFolder, numbers, messages, shown, neighbours};

    for (const std::string& line : lines) shared::ReadMachineLine(line, machine.Settings, machine.Values, neighbours);
    shared::ApplyTravelValues(machine.Settings, machine.Values);
    for (const std::string& line : lines) shared::ReadBilletLine(line, c);

    const std::string base = ScratchFolder() + "/Milling";
    {
        std::ofstream file(base + ".tlg", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    shared::ReadToolingFile(base, c);

    shared::BuildMachineFileLines(machine.Settings);
    shared::BuildBilletSettingsLines(machine.Settings, config.MachineFileName);
    shared::BuildToolingLines(c);
    return 0;
}
