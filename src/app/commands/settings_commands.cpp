/*
 * Opens a settings page for a menu command and then brings the machine's state into line with what
 * the page's fields hold. A table maps the command to its page and tells whether the tool profile
 * must be rebuilt. After the modal call the work datum is read from the shift fields, then the
 * tool images, the profile and the position read-out are refreshed in that order. The offsets
 * entry shares none of this: it narrows the tabs to tool offsets and shows the page.
 */
#include "app/commands/settings_commands.h"

#include "services/run/app_messages.h"
#include "shared/text/number_parse.h"

namespace trunovo::app {

using services::kMsgGraphicsScreenOpen;

namespace {


using shared::SettingsPage;

struct CommandRow {
    SettingsCommand Command;
    SettingsPage Page;
    bool SetupsProfile;
};

// The billet page changes nothing the tool's profile is made from.
constexpr CommandRow kCommands[] = {
    {SettingsCommand::MachineSettings1, SettingsPage::MachineSettings, true},
    {SettingsCommand::BilletSettings1, SettingsPage::BilletSettings, false},
    {SettingsCommand::ToolOffsets1, SettingsPage::ToolOffsets, true},
    {SettingsCommand::SelectTooling1, SettingsPage::SelectTooling, true},
};

const CommandRow& RowOf(SettingsCommand command) {
    for (const CommandRow& row : kCommands)
        if (row.Command == command) return row;
    // A command without a row falls back to the first one, so a new command needs its own row or
    // it opens the machine settings.
    return kCommands[0];
}

// Each unreadable shift is reported, in the order Z, X, Y.
void ReadWorkShifts(SettingsCommandsContext& c) {
    shared::Point3& datum = c.Coordinates.WorkDatum;
    datum.Z = shared::TextToFloat(c.Settings.EditZaxisShift.Text(), c.Messenger);
    datum.X = shared::TextToFloat(c.Settings.EditXaxisShift.Text(), c.Messenger);
    datum.Y = shared::TextToFloat(c.Settings.EditYaxisShift.Text(), c.Messenger);
}

}  // namespace

// In parameter mode only a message is shown, and the datum and read-outs stay as they were.
void SettingsCommandClick(SettingsCommandsContext& c, SettingsCommand command) {
    SettingsCommandsHost& h = c.Host;
    if (h.ParameterMode()) {
        c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgGraphicsScreenOpen));
        return;
    }
    const CommandRow& row = RowOf(command);
    if (command == SettingsCommand::ToolOffsets1) {
        // The library's selected line is taken while the page is up, so
        // the grid opens on the current tool.
        h.ShowSettings(row.Page);
        h.ToolLibraryListClick();
        h.CloseSettings();
    }
    h.ShowSettingsModal(row.Page);

    // Runs for every command, billet included, and however the page was closed.
    ReadWorkShifts(c);
    h.ShowSelectedToolImages();
    if (row.SetupsProfile) h.SetupToolProfile();
    const shared::Point3& at = c.Coordinates.ToolPosition;
    // A lathe has no Y read-out: a tool at X 10, Y 0, Z 5 shows as 10 and 5.
    if (h.TurningMode())
        h.ShowPositionXZ(at.X, at.Z);
    else
        h.ShowPositionXYZ(at.X, at.Y, at.Z);
}

// The five tabs hidden here are still hidden on return.
void OffsetsClick(SettingsCommandsContext& c) {
    SettingsCommandsHost& h = c.Host;
    for (const SettingsPage page : {SettingsPage::RS232Options, SettingsPage::MachineSettings,
                                    SettingsPage::SelectTooling, SettingsPage::BilletSettings,
                                    SettingsPage::MachineControl})
        h.SetPageTabVisible(page, false);
    h.SetPageTabVisible(SettingsPage::ToolOffsets, true);
    h.ShowSettings(SettingsPage::ToolOffsets);
}

}  // namespace trunovo::app
