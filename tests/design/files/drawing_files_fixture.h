/*
 * Sets up what a test needs to store and load drawings without a user or a screen. A test queues
 * answers in Boxes and FileDialogs, calls Files, and then looks at Model, the texts shown and the
 * counters of Window. Files is not given the window here, so a test that wants repaints counted
 * has to hand it over itself.
 */
#pragma once
// A drawing model with its files: a message table holding the texts the
// commands cite, scripted questions and file dialogs, a scratch folder as
// installation and snapshot folder, and a design window that counts its
// repaints.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/editor/scripted_file_dialogs.h"
#include "design/design_model_fixture.h"
#include "design/files/drawing_files.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::design {

class CountingDrawingWindow final : public DrawingWindow {
public:
    void ClearDrawingArea() override { ++AreaClears; }
    void PictureGroupsClicked() override { ++PictureGroupClicks; }
    void Redraw() override { ++Redraws; }
    void CentreView() override { ++Centres; }
    void EnableDrawingInput(bool enabled) override { InputEnabled.push_back(enabled); }
    void ShowBusy() override { ++BusyShows; }
    int DrawingAreaWidth() const override { return 801; }
    int DrawingAreaHeight() const override { return 600; }

    int AreaClears = 0, PictureGroupClicks = 0, Redraws = 0, Centres = 0, BusyShows = 0;
    // Keeps each call's value in order, so a test can see input switched off and then on again.
    std::vector<bool> InputEnabled;
};

struct DrawingFilesFixture : DesignModelFixture {
    DrawingFilesFixture() {
        // Messages are found by number, and those not set below are empty. A test that checks
        // another text has to add it here.
        Table.RaduvaVoridova.assign(800, "");
        Table.RaduvaVoridova[154] = "File not found:";
        Table.RaduvaVoridova[367] = "BILLET";
        Table.RaduvaVoridova[377] = "Toolpath1";
        Table.RaduvaVoridova[504] = "%s already exists. Overwrite it?";
        Table.RaduvaVoridova[547] = "Clear the drawing and start a new one?";
        Table.RaduvaVoridova[748] = "Store the drawing first?";
        Table.RaduvaVoridova[749] = "Not a snapshot's name:";
        Table.RaduvaVoridova[732] = "The file cannot be read or written:";
        // This runs after Files has been built from the members below.
        Install = Dir.Path();
        Files.Dialogs.StoreDrawingFileName = Dir.File("Undo Drawing.drf");
        Files.Dialogs.OpenDrawingFolder = Dir.Path();
    }

    // Writes the lines as a drawing file in the scratch folder; its path.
    std::string WriteFile(const std::string& name, const std::vector<std::string>& lines) {
        const std::string path = Dir.File(name);
        EXPECT_TRUE(platform::WriteTextLines(path, lines));
        return path;
    }
    // A file that cannot be read gives the same empty list as an empty one.
    std::vector<std::string> ReadFile(const std::string& path) {
        return platform::ReadTextLines(path).value_or(std::vector<std::string>{});
    }

    // Declared first, so it is destroyed after Files and the other members.
    testing::TempFolder Dir;
    shared::NumberStyle Numbers;
    shared::MessageTable Table;
    platform::ScriptedResponder Boxes;
    app::ScriptedFileDialogs FileDialogs;
    std::string Install;
    std::string Material = "Material";
    std::array<std::string, 4> ToolFolders = {"\\Milling Tools\\", "\\Milling Tools", "\\Milling Chucks\\",
                                              "\\Milling Chucks"};
    CountingDrawingWindow Window;
    // Stays last: members are built in the order of declaration, and this one takes the others.
    DrawingFiles Files{{Model, Numbers, Table, Boxes, FileDialogs, {Install, Material, ToolFolders}}};
};

}  // namespace trunovo::design
