/*
 * Builds a students' folder tree and fills it with files copied from the same relative places in
 * the installation. Build makes the root and then goes branch by branch: machine data, program
 * folders, control memories, drawing folders and clip art. A branch whose test folder is already
 * there is left alone, so a later run adds missing branches but does not complete or refresh
 * existing ones. Folders and files that fail are noted in one shared report and the work goes on;
 * only a failing root ends it early.
 */
#include "shared/machine/students_tree.h"

#include <initializer_list>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::shared {

namespace {

constexpr const char* kUnitFolders[] = {"Metric", "Inches"};
constexpr const char* kKindFolders[] = {"Turning", "Milling", "Punch and Nibble"};

// One program folder per control, metric and inch.
constexpr const char* kProgramFolders[] = {
    "gravik",   "Fanuc21iT", "Fanuc21iM", "Fanuc0M", "EmcoTurn 242", "Siemens 802D Turn", "Siemens 802D Mill",
    "Fanuc0T",  "Heid145",   "Heid155",   "Heid355", "HeidIs0",
};

// The controls that keep a memory, with the spelling of their inch
// sub-folder as the installation has always had it.
struct MemoryFolder {
    const char* Name;
    const char* InchFolder;
    // The 355's metric memory is handed on without its billet settings.
    bool CopyMetricSettings;
};
constexpr MemoryFolder kMemoryFolders[] = {
    {"Fanuc21iM", "INCHES", true}, {"Fanuc21iT", "INCHES", true}, {"Fanuc0M", "INCHES", true},
    {"Fanuc0T", "Inches", true},   {"Heid145", "Inches", true},   {"Heid155", "Inches", true},
    {"Heid355", "Inches", false},  {"HeidIs0", "Inches", true},
};
constexpr const char* kMemoryFiles[] = {"Memory.Clt", "Memory.Tlg", "Memory.Set"};
// Has to match its entry in kMemoryFiles exactly, because CopyMemoryFiles finds the file to leave
// out by comparing the two texts.
constexpr const char* kMemorySettingsFile = "Memory.Set";

// Joins the parts in order, one folder level each: {"Metric", "Tools", "Milling"} gives the
// Milling folder inside Tools inside Metric under path.
std::string Below(std::string path, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) path = platform::JoinPath(path, part);
    return path;
}

// Serves a single run: the report gathers counts and failures from all the steps and is never
// reset.
class TreeBuilder {
public:
    TreeBuilder(const std::string& install, const std::string& students, const std::string& toolsFolder,
                const ShowTarget& show)
        : install_(install), students_(students), tools_(toolsFolder), show_(show) {}

    StudentsTreeReport Build() {
        // Everything else lies below the root, so without it each later step would only add
        // another failure to the report.
        if (!ShowCreatingFolder(students_)) return report_;
        for (const char* units : kUnitFolders) MachineData(units);
        for (const char* control : kProgramFolders) ProgramFolders(control);
        for (const MemoryFolder& memory : kMemoryFolders) ControlMemory(memory);
        DrawingFolders("Drawings", {"Turning", "Milling", "Punch and Nibble"});
        DrawingFolders("Dxf", {"Turning", "Milling", "Punch and Nibble"});
        DrawingFolders("Template", {"Turning", "Milling"}, true);
        // ClipArt makes its folder without testing for the branch itself, so the test stands here.
        if (!Exists({"Clipart"})) ClipArt();
        return report_;
    }

private:
    bool Exists(std::initializer_list<std::string_view> checkFolder) const {
        return platform::FolderExists(Below(students_, checkFolder));
    }

    // True means the folder is there afterwards, whether found or made, so callers may copy into
    // it. The path is shown in either case, but only a folder made here is counted.
    bool ShowCreatingFolder(const std::string& path) {
        if (show_) show_(path);
        if (platform::FolderExists(path)) return true;
        if (platform::MakeFolders(path)) {
            ++report_.FoldersCreated;
            return true;
        }
        report_.FailedPaths.push_back(path);
        return false;
    }

    // The file is read as text lines and written back as lines, not copied byte for byte. A failed
    // read reports the source path and a failed write the target path, so the report tells which
    // side went wrong. An existing target is not checked for here; callers that must keep one test
    // for it first.
    void CopyTextFile(const std::string& from, const std::string& to) {
        const std::string source = platform::RealPath(from);
        const auto lines = platform::ReadTextLines(source);
        if (!lines) {
            report_.FailedPaths.push_back(source);
            return;
        }
        const std::string target = platform::RealPath(to);
        if (show_) show_(target);
        if (platform::WriteTextLines(target, *lines)) ++report_.FilesCopied;
        else report_.FailedPaths.push_back(target);
    }

    void MachineData(const char* units) {
        // The test is on the machine-tools folder, above the kinds: once it exists, a missing kind
        // folder inside it is not added.
        if (Exists({units, tools_})) return;
        for (const char* kind : kKindFolders) {
            const std::string target = Below(students_, {units, tools_, kind});
            if (!ShowCreatingFolder(target)) continue;
            const std::string source = Below(install_, {units, tools_, kind});
            for (const std::string& name : platform::ListFolder(source, "*"))
                CopyTextFile(platform::JoinPath(source, name), platform::JoinPath(target, name));
        }
    }

    // The control's program folders, with the example programs the
    // installation ships in them, so that a student's File > Open finds
    // something to run.
    void ProgramFolders(const char* control) {
        // The folder directly under CncFiles decides for both: when it exists, the one under
        // Inches is not made either.
        if (Exists({"CncFiles", control})) return;
        for (const std::initializer_list<std::string_view> folder :
             {std::initializer_list<std::string_view>{"CncFiles", control}, {"CncFiles", "Inches", control}}) {
            const std::string target = Below(students_, folder);
            if (!ShowCreatingFolder(target)) continue;
            const std::string source = Below(install_, folder);
            for (const std::string& name : platform::ListFolder(source, "*"))
                CopyTextFile(platform::JoinPath(source, name), platform::JoinPath(target, name));
        }
    }

    void CopyMemoryFiles(const std::string& source, const std::string& target, bool copySettings) {
        for (const char* file : kMemoryFiles) {
            // The string_view makes this a comparison of the characters; two plain pointers would
            // be compared by address.
            if (!copySettings && std::string_view(file) == kMemorySettingsFile) continue;
            const std::string from = platform::JoinPath(source, file);
            // A memory file the installation lacks is passed over quietly; without this test
            // CopyTextFile would report it as a failure.
            if (platform::FileExists(from)) CopyTextFile(from, platform::JoinPath(target, file));
        }
    }

    void ControlMemory(const MemoryFolder& memory) {
        if (Exists({memory.Name})) return;
        // The inch folder lies inside the control's own folder, so once it is there the metric
        // files copied below have their folder too. The report counts one folder for the pair.
        if (!ShowCreatingFolder(Below(students_, {memory.Name, memory.InchFolder}))) return;
        CopyMemoryFiles(Below(install_, {memory.Name, memory.InchFolder}),
                        Below(students_, {memory.Name, memory.InchFolder}), true);
        // The flag touches only this metric copy. For Heid355 it is false, so Memory.Clt and
        // Memory.Tlg are copied here and Memory.Set is not, while the inch copy above takes all
        // three.
        CopyMemoryFiles(Below(install_, {memory.Name}), Below(students_, {memory.Name}), memory.CopyMetricSettings);
    }

    // A new clip-art folder gets the installation's sample pictures, so
    // that the Clip tool has something to place; a file a teacher put
    // there first is never replaced.
    void ClipArt() {
        const std::string target = Below(students_, {"Clipart"});
        if (!ShowCreatingFolder(target)) return;
        const std::string source = Below(install_, {"Clipart"});
        for (const std::string& name : platform::ListFolder(source, "*.plt")) {
            const std::string to = platform::JoinPath(target, name);
            if (!platform::FileExists(to)) CopyTextFile(platform::JoinPath(source, name), to);
        }
    }

    // The root, then for inches and metric the units folder and its kinds.
    // The template folders get the installation's drawing templates, so
    // that New Drawing and Load Template find "New Drawing.tpf" and
    // "Template1.tpf"; a file already there is never replaced.
    void DrawingFolders(const char* root, std::initializer_list<const char*> kinds, bool copyTemplates = false) {
        if (Exists({root})) return;
        // The result is not needed here or for the units folder: each kind folder below is tried
        // in any case and reports its own failure.
        ShowCreatingFolder(Below(students_, {root}));
        for (const char* units : {"Inches", "Metric"}) {
            ShowCreatingFolder(Below(students_, {root, units}));
            for (const char* kind : kinds) {
                const std::string target = Below(students_, {root, units, kind});
                // The folder has to be made before copyTemplates is looked at, because the roots
                // without templates need their kind folders as well.
                if (!ShowCreatingFolder(target) || !copyTemplates) continue;
                const std::string source = Below(install_, {root, units, kind});
                for (const std::string& name : platform::ListFolder(source, "*.tpf")) {
                    const std::string to = platform::JoinPath(target, name);
                    if (!platform::FileExists(to)) CopyTextFile(platform::JoinPath(source, name), to);
                }
            }
        }
    }

    // These are references to the caller's arguments, so the builder must not outlive the call
    // that made it.
    const std::string& install_;
    const std::string& students_;
    const std::string& tools_;
    const ShowTarget& show_;
    StudentsTreeReport report_;
};

}  // namespace

StudentsTreeReport CreateStudentsTree(const std::string& installFolder, const std::string& studentsFolder,
                                      const std::string& machineToolsFolder, const ShowTarget& show) {
    // The builder is a temporary that lasts until the end of this statement; the report is
    // returned by value and does not depend on it.
    return TreeBuilder(installFolder, studentsFolder, machineToolsFolder, show).Build();
}

}  // namespace trunovo::shared
