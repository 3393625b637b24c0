/*
 * Joins folder and file names as plain strings without touching the disk, so a path built here
 * need not exist. SetDialogDefaults and SetPlotFileDialogs overwrite separate entries of the
 * caller's table and share no state, so either may run first. StudentsDesignFolders spells out the
 * same drawing, template, DXF and clip art folders again, so a path changed in a setter must be
 * changed there too.
 */
#include "design/files/design_folders.h"

namespace trunovo::design {
namespace {

// The material pictures' kind folders, spelt in lower case.
std::string MaterialKindFolder(const std::string& kindWord) {
    // The match is exact, case included; any other word, even an empty one, falls through to the
    // punch folder.
    if (kindWord == "Turning") return "turning";
    if (kindWord == "Milling") return "milling";
    return "punch and nibble";
}

}  // namespace

std::string UnitsWord(bool metric) { return metric ? "Metric" : "Inches"; }

std::string DrawingsSubfolder(bool metric) { return "\\Drawings\\" + UnitsWord(metric) + "\\"; }

std::string TemplateSubfolder(bool metric) { return "\\Template\\" + UnitsWord(metric) + "\\"; }

void SetDialogDefaults(const DesignFolderInputs& in, PunchToolFolder punch, DesignDialogDefaults& out) {
    const std::string machineTypes = in.InstallFolder + "\\CncFormat\\";
    out.OpenMachineType.InitialFolder = machineTypes;
    out.SaveMachineType.InitialFolder = machineTypes;

    const std::string misc = in.InstallFolder + "\\" + in.MaterialFolder + "\\" + MaterialKindFolder(in.KindWord);
    out.OpenMiscDialog = {misc, misc + (in.KindWord == "Turning" ? "\\mild steel.bmp" : "\\Aluminium.bmp")};

    const std::string turnTools = in.InstallFolder + "\\Turning Tools";
    out.OpenTurnToolDesign = {turnTools, turnTools + "\\lefthand.bmp"};
    // No separator is added because ToolPictureFolder brings its own leading "\".
    const std::string millTools = in.InstallFolder + in.ToolPictureFolder;
    out.OpenMillToolDesign = {millTools, millTools + "\\endmill1.bmp"};
    const std::string punchTools = punch == PunchToolFolder::Installation ? in.InstallFolder + "\\Punch and Nibble"
                                                                          : in.InstallFolder + in.ToolPictureFolder;
    out.OpenPunchToolDesign = {punchTools, punchTools + "\\" + in.PunchPictureTitle + ".bmp"};

    // DrawingsSubfolder ends in "\", so the kind word follows directly: "D:\Cnc", metric and
    // "Milling" give "D:\Cnc\Drawings\Metric\Milling".
    const std::string drawings = in.CncDir + DrawingsSubfolder(in.Metric) + in.KindWord;
    out.OpenDrawingDialog = {drawings, drawings + "\\Undo Drawing.drf"};
    out.StoreDrawingDialog = out.OpenDrawingDialog;
    const std::string templates = in.CncDir + TemplateSubfolder(in.Metric) + in.KindWord;
    out.OpenTemplateDialog = {templates, templates + "\\Template1.tpf"};
    out.StoreTemplateDialog = out.OpenTemplateDialog;
    const std::string dxf = in.CncDir + "\\Dxf\\" + UnitsWord(in.Metric) + "\\" + in.KindWord;
    out.OpenDxfDialog = {dxf, ""};
    out.SaveDxfDialog = {dxf, ""};
}

// Neither folder depends on units or kind, but running this again drops a clip art file chosen
// earlier.
void SetPlotFileDialogs(const DesignFolderInputs& in, DesignDialogDefaults& out) {
    out.OpenClipArt = {in.CncDir + "\\Clipart", ""};
    out.OpenFontDialog = {in.InstallFolder + "\\Font", ""};
}

std::vector<std::string> StudentsDesignFolders(const DesignFolderInputs& in) {
    return {in.CncDir + DrawingsSubfolder(in.Metric) + in.KindWord,
            in.CncDir + TemplateSubfolder(in.Metric) + in.KindWord,
            in.CncDir + "\\Dxf\\" + UnitsWord(in.Metric) + "\\" + in.KindWord, in.CncDir + "\\Clipart"};
}

}  // namespace trunovo::design
