#pragma once
// The "&Billet/Tooling" menu's commands and the calculator panel's
// "Offsets" button: the settings dialog opened on one of its pages. The
// menu's commands wait for the dialog and then take what it may have
// changed: the work shifts become the work datum, the tool's pictures (and
// for most pages its profile) are made again and the position read-outs
// show the tool where it stands. "Offsets" shows the tool offsets alone and
// does not wait.
#include "shared/geometry/coordinate_resolution.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/settings_dialog.h"

namespace trunovo::app {

enum class SettingsCommand { MachineSettings1, BilletSettings1, ToolOffsets1, SelectTooling1 };

// What the commands reach of the settings dialog and the views. Every call
// does nothing here; the program forwards them and tests record them.
class SettingsCommandsHost {
public:
    virtual ~SettingsCommandsHost() = default;
    virtual bool TurningMode() const { return false; }
    // The Heidenhain panel's graphics screen is open.
    virtual bool ParameterMode() const { return false; }

    // --- the settings dialog ---
    // Opens on the page and returns once the dialog is closed.
    virtual void ShowSettingsModal(shared::SettingsPage /*page*/) {}
    // Shows on the page and returns at once.
    virtual void ShowSettings(shared::SettingsPage /*page*/) {}
    virtual void CloseSettings() {}
    virtual void SetPageTabVisible(shared::SettingsPage /*page*/, bool /*visible*/) {}
    // The dialog's tool library list click: its selected line becomes the
    // current tool.
    virtual void ToolLibraryListClick() {}

    // --- the tool and the read-outs ---
    virtual void ShowSelectedToolImages() {}
    virtual void SetupToolProfile() {}
    virtual void ShowPositionXYZ(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void ShowPositionXZ(float /*x*/, float /*z*/) {}
};

struct SettingsCommandsContext {
    // The work shift edits.
    const shared::MachineSettings& Settings;
    // WorkDatum is written, ToolPosition shown.
    shared::CoordinateState& Coordinates;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    SettingsCommandsHost& Host;
};

// MachineSettings1Click, BilletSettings1Click, ToolOffsets1Click and
// SelectTooling1Click. Refused with message 127 while the Heidenhain
// graphics screen is open.
void SettingsCommandClick(SettingsCommandsContext& c, SettingsCommand command);

// OffsetsClick.
void OffsetsClick(SettingsCommandsContext& c);

}  // namespace trunovo::app
