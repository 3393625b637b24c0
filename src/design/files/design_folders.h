#pragma once
// The folders and default file names of the design window's file dialogs,
// for the units (metric or inch) and the machine kind (turning, milling,
// punch and nibble). Drawings, templates, DXF files and clip art live in the
// students' folder; machine types, pictures and fonts in the installation.
// Paths are built with "\" as the installation's words are spelt; the
// dialogs resolve them without regard to letter case when they open.
#include <string>
#include <vector>

namespace trunovo::design {

struct DesignFolderInputs {
    std::string InstallFolder;
    // The students' data folder.
    std::string CncDir;
    // "Material".
    std::string MaterialFolder;
    // The tool picture folder word without its last "\" ("\Milling Tools").
    std::string ToolPictureFolder;
    bool Metric = true;
    // "Turning", "Milling" or "Punch and Nibble".
    std::string KindWord = "Milling";
    // The file title of the punch dialog's default picture (message 577).
    std::string PunchPictureTitle;
};

// "Metric" or "Inches".
std::string UnitsWord(bool metric);
// "\Drawings\Metric\" or "\Drawings\Inches\".
std::string DrawingsSubfolder(bool metric);
// "\Template\Metric\" or "\Template\Inches\".
std::string TemplateSubfolder(bool metric);

struct FileDialogDefault {
    std::string InitialFolder;
    std::string FileName;
    bool operator==(const FileDialogDefault&) const = default;
};

struct DesignDialogDefaults {
    FileDialogDefault OpenMachineType, SaveMachineType;
    FileDialogDefault OpenMiscDialog;
    FileDialogDefault OpenTurnToolDesign, OpenMillToolDesign, OpenPunchToolDesign;
    FileDialogDefault OpenDrawingDialog, StoreDrawingDialog;
    FileDialogDefault OpenTemplateDialog, StoreTemplateDialog;
    FileDialogDefault OpenDxfDialog, SaveDxfDialog;
    // Set at start-up and on a machine-kind switch only.
    FileDialogDefault OpenClipArt, OpenFontDialog;
};

// Where the punch tool dialog looks: the installation's punch folder until a
// control has been chosen from the menu, then the tool picture folder that
// choice set.
enum class PunchToolFolder { Installation, ToolPictureFolder };

// Every dialog of the table but the clip-art and font dialogs.
void SetDialogDefaults(const DesignFolderInputs& in, PunchToolFolder punch, DesignDialogDefaults& out);
// The clip-art and font dialogs.
void SetPlotFileDialogs(const DesignFolderInputs& in, DesignDialogDefaults& out);

// The students' folders the dialogs open in: drawings, templates and DXF
// files of the units and kind, and the clip art. An older students' folder
// may lack some of them.
std::vector<std::string> StudentsDesignFolders(const DesignFolderInputs& in);

}  // namespace trunovo::design
