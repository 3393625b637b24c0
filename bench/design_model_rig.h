#pragma once
// A design model on its own records (cutting data, a recording messenger, a
// machine state, a configuration and no control), the base every design
// benchmark builds its drawing on.
#include "design/model/design_model.h"

namespace trunovo::bench {

struct DesignModelRig {
    shared::CuttingData Cutting;
    shared::RecordingMessenger Messages;
    shared::MachineState Machine;
    shared::ConfigurationState Config;
    shared::ControlSelection Control;
    design::DesignModel Model{{Cutting, Messages, Machine, Config, Control}};
};

}  // namespace trunovo::bench
