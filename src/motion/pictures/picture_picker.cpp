#include "motion/pictures/picture_picker.h"

#include <optional>

#include "motion/shading/material_colours.h"
#include "motion/shading/shading_painters.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/settings/file_name_parts.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::motion {

namespace {

// The picker's caption in material mode.
constexpr int kMsgSelectMaterial = 633;
// A tool design too short to hold the two placement values.
constexpr int kMsgDesignTooShort = 743;

constexpr const char* kStyleOn = "TRUE";
constexpr const char* kStyleOff = "FALSE";

// The lines of the material colour file the samples write.
constexpr int kToolColourLine = 0;
constexpr int kPlanColourLine = 1;
constexpr int kSideColourLine = 2;

// A tool design holds its length on line 2 and its width on line 4.
constexpr std::size_t kDesignLinesNeeded = 5;

std::string PickedPath(const std::string& folder, const std::string& name, const char* suffix) {
    return folder + "\\" + name + suffix;
}

bool TurningToolGroup(int group) {
    return group == picture_group::ExternalTurn || group == picture_group::InternalTurn;
}

// The tool design beside the picture: its two placement values and, for a
// turning tool, whether it is an internal one.
void ReadPickedDesign(PickerContext& c, const std::string& picturePath, int group) {
    BitmapFormState& f = c.Form;
    f.PickedDesignLoaded = false;
    const std::string design = shared::FolderPart(picturePath) + shared::FileNamePart(picturePath) + ".dsg";
    const std::string real = platform::RealPath(design);
    if (!platform::FileExists(real)) return;
    shared::Messenger& messenger = c.Shading.Messenger;
    const auto lines = platform::ReadTextLines(real);
    if (!lines || lines->size() < kDesignLinesNeeded) {
        messenger.ShowMessagePaused(c.Shading.Messages.Text(kMsgDesignTooShort) + " " + design);
        return;
    }
    f.PickedDesignLine2 = shared::TextToFloat((*lines)[2], messenger);
    f.PickedDesignLine4 = shared::TextToFloat((*lines)[4], messenger);
    f.PickedDesignLoaded = true;
    if (TurningToolGroup(group))
        c.Design.SetBitMapGroup(shared::UpperAscii((*lines)[0]).find("INT") != std::string::npos
                                    ? picture_group::InternalTurn
                                    : picture_group::ExternalTurn);
}

}  // namespace

const std::string* PickerState::Selected() const {
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(BitmapListBox.size())) return nullptr;
    return &BitmapListBox[static_cast<std::size_t>(ItemIndex)];
}

void FormShow(PickerContext& c) {
    BitmapFormState& f = c.Form;
    if (!c.Picker.MaterialPickMode) {
        // The caller has filled the list and set the caption.
        f.BilletSizesVisible = f.LatheBoxesVisible = f.ColourPanelsVisible = false;
        return;
    }
    f.Caption = c.Shading.Messages.Text(kMsgSelectMaterial);
    f.BilletSizesVisible = true;
    f.ColourPanelsVisible = true;
    // By the machine kind in force, so that a program started on a lathe
    // shows them before its first Control Type choice has run the lathe's
    // set-up.
    f.LatheBoxesVisible = c.KindViews.TurnedBilletHold || c.Turning();
    f.BilletYAndDepthVisible = c.KindViews.BilletYAndDepth && !c.Turning();
    const shared::MachineSettings& s = c.Settings;
    BilletFields& b = f.Fields;
    b.EditBilletLength = s.EditBilletLength;
    b.EditBilletWidth = s.EditBilletWidth;
    b.EditBilletDepth = s.EditBilletDepth;
    b.EditBilletX = s.EditBilletX;
    b.EditBilletY = s.EditBilletY;
    // A lathe's Z shift is the picker's own until OK copies it back.
    if (!c.Turning()) b.EditBilletZ = s.EditBilletZ;
}

void OKbuttonClick(PickerContext& c) {
    const std::string* name = c.Picker.Selected();
    if (name == nullptr) return;
    if (c.Design.Visible()) {
        c.Form.PickedPicturePath = c.Design.PickerFolder() + "\\" + c.Picker.BitmapName + ".bmp";
        LoadPickedDesignPicture(c);
        return;
    }
    shared::MachineSettings& s = c.Settings;
    const BilletFields& b = c.Form.Fields;
    s.EditBilletLength = b.EditBilletLength;
    s.EditBilletWidth = b.EditBilletWidth;
    s.EditBilletDepth = b.EditBilletDepth;
    s.EditBilletX = b.EditBilletX;
    s.EditBilletY = b.EditBilletY;
    s.EditBilletZ = b.EditBilletZ;
    c.Host.NewBillet1Click();
    c.Host.SaveMaterial1Click();
}

void BitmapListBoxClick(PickerContext& c, int index) {
    PickerState& p = c.Picker;
    if (index < 0 || index >= static_cast<int>(p.BitmapListBox.size())) return;
    p.ItemIndex = index;
    p.BitmapName = p.BitmapListBox[static_cast<std::size_t>(index)];
    // A picture picked for the drawing is no material: the billet keeps its
    // own (the window shows the picture beside the list instead).
    if (p.MaterialPickMode) c.Host.LoadMaterialPicture();
}

void ChuckFaceClick(shared::MachineSettings& settings, bool checked) {
    settings.ChuckFace = checked;
    settings.EndOfBar = !checked;
}

void EndOfBarClick(shared::MachineSettings& settings, bool checked) {
    settings.EndOfBar = checked;
    settings.ChuckFace = !checked;
}

bool LeftHalf(int x, int width) { return x < width / 2; }

void ColourMouseUp(PickerContext& c, ColourSample sample, bool leftHalf) {
    ShadingStore& s = c.Shading.Store;
    ShadingPanel& panel = sample == ColourSample::Plan   ? s.Gradient2Panel
                          : sample == ColourSample::Side ? s.Gradient3Panel
                                                         : s.Gradient1Panel;
    const auto chosen = c.Boxes.ChooseColour(panel.Colour);
    if (!chosen) return;
    const int colour = *chosen;
    const bool lathe = c.Turning();
    platform::RandomSource& random = c.Shading.Random;
    int line = kToolColourLine;
    switch (sample) {
        case ColourSample::Plan:
            line = kPlanColourLine;
            if (lathe) {
                panel.Caption = kStyleOn;
                for (QImage* p : {&s.Gradient2(), &s.DepthColor})
                    PaintWedgeShade(*p, colour, s.PlanRampOffset, {false, s.SpinShade});
            } else if (leftHalf) {
                panel.Caption = kStyleOn;
                PaintCircleTexture(s.DepthColor, colour, s.PlanRampOffset, random);
            } else {
                panel.Caption = kStyleOff;
                PaintLinearRamp(s.DepthColor, colour, false, false, s.PlanRampOffset);
            }
            break;
        case ColourSample::Side:
            line = kSideColourLine;
            if (lathe) {
                panel.Caption = kStyleOn;
                // The sample is shaded as a plan surface, the picture as the
                // side faces, as the side painter does.
                PaintWedgeShade(s.SideColor, colour, s.SideRampOffset, {false, s.SpinShade});
                PaintWedgeShade(s.Gradient3(), colour, s.SideRampOffset, {true, s.SpinShade});
            } else if (leftHalf) {
                panel.Caption = kStyleOn;
                PaintCylinderRamp(s.SideColor, colour, true, s.SideRampOffset, random);
            } else {
                panel.Caption = kStyleOff;
                PaintBandRamp(s.SideColor, colour, false, false, s.SideRampOffset);
            }
            break;
        case ColourSample::Tool:
            panel.Caption = leftHalf ? kStyleOn : kStyleOff;
            for (QImage* p : {&s.Gradient1(), &s.ToolColor})
                PaintDoubleRamp(*p, colour, leftHalf, lathe, s.GrainOffset, c.Shading.PunchShape(), random);
            break;
    }
    // The panel's colour and the file's line, in decimal.
    SetMaterialColour(s, line, colour);
    SaveMaterialColours(c.Shading);
    if (sample == ColourSample::Tool) c.Host.SetGraphicsChanged();
}

namespace {

// Where the picture of a name lies for a picture group, and whether its
// absence is reported and its tool design read.
struct DesignPicture {
    std::string Path;
    bool ReportMissing = false;
    bool ReadsDesign = false;
};

std::optional<DesignPicture> DesignPictureOf(const PickerContext& c, const std::string& n, int group) {
    const bool lathe = c.Turning();
    const bool punch = c.Punch();
    const PickerPictureFolders& folders = c.Folders;
    DesignPicture d;
    switch (group) {
        case picture_group::Billet:
            d.Path = PickedPath(lathe ? folders.TurnMaterial : punch ? folders.PunchMaterial : folders.MillMaterial, n,
                                ".bmp");
            d.ReportMissing = !lathe;
            return d;
        case picture_group::Chuck:
            d.Path = lathe   ? PickedPath(folders.TurnChuck, n, "1.bmp")
                     : punch ? PickedPath(folders.PunchChuck, n, ".bmp")
                             : PickedPath(folders.MillChuck, n, "1.bmp");
            return d;
        case picture_group::ExternalTurn:
        case picture_group::InternalTurn:
            d.Path = PickedPath(c.Design.ToolDesignFolder(group), n, ".bmp");
            // A "!" in the name marks a tool drawn without a design.
            d.ReadsDesign = !shared::Contains(shared::FileNamePart(d.Path), '!');
            return d;
        case picture_group::MillingTool:
        case picture_group::PunchNibble:
            d.Path = PickedPath(c.Design.ToolDesignFolder(group), n, "1.bmp");
            d.ReadsDesign = group == picture_group::PunchNibble;
            return d;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string PreviewPicturePath(const PickerContext& c) {
    if (c.Picker.MaterialPickMode) return {};
    const std::string* selected = c.Picker.Selected();
    if (selected == nullptr || !platform::IsPlainName(*selected)) return {};
    const auto picture = DesignPictureOf(c, *selected, c.Design.BitMapGroup());
    if (!picture) return {};
    const std::string real = platform::RealPath(picture->Path);
    return platform::FileExists(real) ? real : std::string();
}

void LoadPickedDesignPicture(PickerContext& c) {
    const std::string* selected = c.Picker.Selected();
    // The name becomes part of a path.
    if (selected == nullptr || !platform::IsPlainName(*selected)) return;
    const int group = c.Design.BitMapGroup();
    const auto picture = DesignPictureOf(c, *selected, group);
    if (!picture) return;
    const std::string& path = picture->Path;
    const bool tool = TurningToolGroup(group) || group == picture_group::MillingTool ||
                      group == picture_group::PunchNibble;
    if (tool) c.Design.SetToolDesignFile(group, path);
    const std::string real = platform::RealPath(path);
    if (platform::FileExists(real))
        c.Design.LoadDesignPicture(real);
    else if (picture->ReportMissing)
        c.Shading.Messenger.ShowMessagePaused(path);
    if (TurningToolGroup(group) || group == picture_group::PunchNibble) {
        c.Form.PickedDesignLoaded = false;
        if (picture->ReadsDesign) ReadPickedDesign(c, path, group);
    }
}

}  // namespace trunovo::motion
