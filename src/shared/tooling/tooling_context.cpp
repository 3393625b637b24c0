/*
 * Turns a folder setting and a tool or chuck name into a path below the installation folder and
 * loads the picture or design found there. An empty folder setting falls back to the machine
 * kind's default, and a name must pass the plain-name test before a file is opened. A load that
 * fails at any step returns false and leaves the slot or the design lines as they were, so
 * reporting it is up to the caller.
 */
#include "shared/tooling/tooling_context.h"

#include "platform/paths.h"
#include "platform/picture.h"
#include "platform/text_file.h"
#include "shared/machine/machine_data_path.h"

namespace trunovo::shared {

namespace {

// Returns a reference to one of its arguments. The folder methods pass an element of a temporary
// array as fallback, which works only because they copy the result into their own return value in
// the same statement.
const std::string& OrDefault(const std::string& folder, const std::string& fallback) {
    return folder.empty() ? fallback : folder;
}

const std::string kTurningTools = "\\Turning Tools\\";
const std::string kTurningChucks = "\\Turning Chucks\\";

}  // namespace

bool LoadPictureIfExists(PictureSlot& slot, const std::string& path) {
    if (path.empty() || !platform::FileExists(path)) return false;
    auto picture = platform::LoadPicture(path);
    if (!picture) return false;
    // Set only after the image has been read, so that a failed load keeps the old path and image
    // together.
    slot.Path = path;
    slot.Image = std::move(*picture);
    return true;
}

// Entries 0 and 2 end in a separator and serve for building file paths; 1 and 3 do not and serve
// for listing folders. Turning takes precedence over punch.
std::array<std::string, 4> ToolFoldersOfKind(bool turning, bool punch) {
    if (turning) return {kTurningTools, "\\Turning Tools", kTurningChucks, "\\Turning Chucks"};
    if (punch) return {"\\Punch and Nibble\\", "\\Punch and Nibble", "\\Punch and Nibble Heads\\", "\\Punch and Nibble Heads"};
    return {"\\Milling Tools\\", "\\Milling Tools", "\\Milling Chucks\\", "\\Milling Chucks"};
}

bool ToolingContext::Punch() const { return !Lathe() && Machine.Control.Is(ControlType::CNCGravik); }

std::string ToolingContext::ToolFolder() const {
    return OrDefault(Machine.Machine.Values.ToolFolders[0], ToolFoldersOfKind(false, Punch())[0]);
}

std::string ToolingContext::ChuckFolder() const {
    return OrDefault(Machine.Machine.Values.ToolFolders[2], ToolFoldersOfKind(false, Punch())[2]);
}

std::string ToolingContext::TurningToolFolder() const {
    return OrDefault(Machine.Machine.Values.TurningToolFolders[0], kTurningTools);
}

std::string ToolingContext::TurningChuckFolder() const {
    return OrDefault(Machine.Machine.Values.TurningToolFolders[1], kTurningChucks);
}

std::optional<std::string> ToolingContext::InstallFile(const std::string& folder, const std::string& name,
                                                       const std::string& suffix) const {
    if (!platform::IsPlainName(name)) return std::nullopt;
    // The parts are joined as they are, so the folder must end in its separator: "\Milling
    // Tools\", "T1" and "2.bmp" give "\Milling Tools\T12.bmp".
    return RealFilePath(Machine.InstallFolder, folder + name + suffix);
}

// The name is not tested here, so a refused name still yields a text; use it for display, not for
// opening files.
std::string ToolingContext::InstallFileText(const std::string& folder, const std::string& name,
                                            const std::string& suffix) const {
    // The tool folders are kept with backslashes; the path shown is spelled
    // as the file system spells it, with one kind of separator.
    return platform::RealPath(platform::JoinPath(Machine.InstallFolder, folder + name + suffix));
}

bool ToolingContext::LoadPicture(PictureSlot& slot, const std::string& folder, const std::string& name,
                                 const std::string& suffix) const {
    const auto path = InstallFile(folder, name, suffix);
    return path && LoadPictureIfExists(slot, *path);
}

bool ToolingContext::LoadDesignLines(const std::string& folder, const std::string& name) {
    const auto path = InstallFile(folder, name, ".dsg");
    if (!path || !platform::FileExists(*path)) return false;
    auto lines = Tools.DesignFiles.Read(*path);
    if (!lines) return false;
    Tools.ToolDesignLines = std::move(*lines);
    return true;
}

}  // namespace trunovo::shared
