/*
 * Lets the picture picker run without its real windows. A test fills the records, gets a context
 * from the fixture and calls a picker routine with it. What the routine did can then be read from
 * the records and from the lists kept by the two fakes.
 */
#pragma once
// The picture picker's records on the shading fixture: a fake design window
// and a host that records what the picker runs, scripted colour answers
// and the picture folders in the scratch folder.
#include <map>
#include <string>
#include <vector>

#include "motion/pictures/picture_picker.h"
#include "motion/shading/shading_fixture.h"
#include "platform/scripted_responder.h"

namespace trunovo::motion {

class FakeDesignWindow final : public PickerDesignWindow {
public:
    bool Visible() const override { return Shown; }
    std::string PickerFolder() const override { return Folder; }
    int BitMapGroup() const override { return Group; }
    void SetBitMapGroup(int group) override { Group = group; }
    // Uses find because the method is const and must not add an entry. A group without a folder
    // gives an empty text.
    std::string ToolDesignFolder(int group) const override {
        const auto found = ToolFolders.find(group);
        return found == ToolFolders.end() ? std::string() : found->second;
    }
    void SetToolDesignFile(int group, const std::string& path) override { DesignFiles[group] = path; }
    // Records the path and reports success without opening the file, so a test checks which
    // picture was chosen and not its contents.
    bool LoadDesignPicture(const std::string& path) override {
        Loaded.push_back(path);
        return true;
    }

    bool Shown = false;
    std::string Folder;
    int Group = picture_group::Billet;
    std::map<int, std::string> ToolFolders;
    std::map<int, std::string> DesignFiles;
    std::vector<std::string> Loaded;
};

class RecordingPickerHost final : public PickerHost {
public:
    void NewBillet1Click() override { Calls.push_back("new billet"); }
    void SaveMaterial1Click() override { Calls.push_back("save material"); }
    void LoadMaterialPicture() override { Calls.push_back("load material"); }
    void SetGraphicsChanged() override { Calls.push_back("graphics changed"); }
    std::vector<std::string> Calls;
};

struct PickerFixture : ShadingFixture {
    BitmapFormState Form;
    PickerState Picker;
    shared::MachineSettings Settings;
    shared::MachineKindViews Kind;
    FakeDesignWindow Design;
    RecordingPickerHost Host;
    platform::ScriptedResponder Boxes;
    PickerPictureFolders Folders;

    // The picture folders are joined with slashes and the tool folders with a backslash, so the
    // picker's paths meet both separators. External and internal turning tools share one folder.
    PickerFixture() {
        const std::string root = Dir.Path();
        Folders = {root + "/Material/Turning", root + "/Material/Milling", root + "/Material/Punch and Nibble",
                   root + "/Turning Chucks",   root + "/Milling Chucks",   root + "/Punch and Nibble Heads"};
        Design.ToolFolders = {{picture_group::ExternalTurn, root + "\\Turning Tools"},
                              {picture_group::InternalTurn, root + "\\Turning Tools"},
                              {picture_group::MillingTool, root + "\\Milling Tools"},
                              {picture_group::PunchNibble, root + "\\Punch and Nibble"}};
    }

    // Tests change Form and Design after taking a context and expect the picker to see it, so
    // those two have to be passed on as the fixture's own objects.
    PickerContext Context() { return {Form, Picker, Settings, Kind, Shading, Design, Host, Boxes, Folders}; }
    // The name is taken last because Selected() depends on the list and the index. An empty list
    // with index -1 has no selection and leaves the name empty.
    void Offer(std::vector<std::string> names, int selected) {
        Picker.BitmapListBox = std::move(names);
        Picker.ItemIndex = selected;
        Picker.BitmapName = Picker.Selected() != nullptr ? *Picker.Selected() : std::string();
    }
    // Sets the machine first and then the kind's views, as they stand once a lathe has been set
    // up.
    void Lathe() {
        UseLathe();
        Kind.TurnedBilletHold = true;
        Kind.BilletYAndDepth = false;
    }
};

}  // namespace trunovo::motion
