#pragma once
// A design model on its own records: the cutting data, a recording
// messenger, a machine state, a milling configuration and no control.
#include <gtest/gtest.h>

#include "design/model/design_model.h"

namespace trunovo::design {

struct DesignModelFixture : ::testing::Test {
    shared::CuttingData Cutting;
    shared::RecordingMessenger Messages;
    shared::MachineState Machine;
    shared::ConfigurationState Config;
    shared::ControlSelection Control;
    DesignModel Model{{Cutting, Messages, Machine, Config, Control}};

    // Appends a bare entity of the type in the plane.
    int Add(int type, int plane = 0) {
        const int n = Model.Entities.AddGeom();
        Model.Geom(n).GeomType = static_cast<std::uint16_t>(type);
        Model.Geom(n).Plane = static_cast<std::uint16_t>(plane);
        return n;
    }
};

}  // namespace trunovo::design
