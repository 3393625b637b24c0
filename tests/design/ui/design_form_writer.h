#pragma once
// The program writer a design window under test is built with: the set-up
// fixture's records, a milling expander, and a simulator that records what
// reaches it.
#include "design/post/post_expander_fixture.h"
#include "design/setup/design_setup_fixture.h"
#include "design/writer/program_writer.h"
#include "design/writer/recording_writer_neighbours.h"

namespace trunovo::design {

struct DesignFormWriter {
    explicit DesignFormWriter(DesignSetupFixture& f)
        : Expander({f.Model, f.Numbers, f.MachineType.Settings, f.Table, f.Messages, PostNeighbours}),
          TurningExpander({f.Model, f.Numbers, f.MachineType.Settings, f.Table, f.Messages, PostNeighbours}),
          Writer({f.Model, f.Setup.Templates(), Expander, TurningExpander, f.Setup.Values(), f.Setup.Toolpaths(), f.Setup.Modes(),
                  f.Table, Simulator, f.MachineType.Settings, f.MachineType.Tools, f.Numbers}) {}

    RecordingPostNeighbours PostNeighbours;
    RecordingWriterNeighbours Simulator;
    MillPostExpander Expander;
    TurningPostExpander TurningExpander;
    ProgramWriter Writer;
};

}  // namespace trunovo::design
