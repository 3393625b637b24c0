/*
 * Builds the picture lists behind the material, tool and chuck choices. SetResourceFolders first
 * points each PictureFileList at its folder under the install folder and reads the folder's *.bmp
 * names, then derives the display names from those files. The order matters, because Fill reads
 * only what Point has already stored in Files and does not look at the disk itself. For each list
 * a Take rule picks the files and a Cut rule shortens their names.
 */
#include "services/programs/resource_folders.h"

#include "platform/paths.h"
#include "shared/machine/machine_data_path.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::services {

namespace {

enum class Take { Every, WithoutUnderscore, HoldingOne, HoldingBmp };
enum class Cut { AtFirstDot, AtFirstOne, AtFirstDotLessLast };

bool Taken(const std::string& file, Take rule) {
    switch (rule) {
        case Take::Every:
            return true;
        case Take::WithoutUnderscore:
            return !shared::Contains(file, "_");
        case Take::HoldingOne:
            return shared::Contains(file, "1");
        case Take::HoldingBmp:
            // The list shows pictures whatever the case of their extension.
            return shared::Contains(shared::UpperAscii(file), ".BMP");
    }
    return false;
}

// With AtFirstOne, "Drill1.bmp" becomes "Drill"; a name without a "1" comes back whole, since find
// then gives npos.
std::string NameOf(const std::string& file, Cut rule) {
    switch (rule) {
        case Cut::AtFirstDot:
            return shared::CutAtFirstDot(file);
        case Cut::AtFirstOne:
            return file.substr(0, file.find('1'));
        // Drops the last character before the dot, whatever it is, so an earlier "1" survives:
        // "C101.bmp" gives "C10", where AtFirstOne would give "C".
        case Cut::AtFirstDotLessLast: {
            std::string name = shared::CutAtFirstDot(file);
            // pop_back on an empty string is undefined, and a file name starting with a dot could
            // leave one.
            if (!name.empty()) name.pop_back();
            return name;
        }
    }
    return file;
}

void Point(PictureFileList& list, const std::string& installFolder, const char* folder) {
    list.Folder = platform::JoinPath(installFolder, folder);
    list.Files = platform::ListFolder(list.Folder, "*.bmp");
}

// Replaces the old names, so a repeated call does not pile them up. Skipped files leave no gap, so
// a position in names need not match one in list.Files. Files that shorten to the same name are
// each listed.
void Fill(std::vector<std::string>& names, const PictureFileList& list, Take take, Cut cut) {
    names.clear();
    for (const std::string& file : list.Files)
        if (Taken(file, take)) names.push_back(shared::UpperAscii(NameOf(file, cut)));
}

}  // namespace

void SetResourceFolders(ResourceLists& r, shared::BilletPictureLists& materials, const std::string& installFolder) {
    Point(r.MillMaterialList, installFolder, "Material\\Milling");
    Point(r.TurnMateriallist, installFolder, "Material\\Turning");
    Point(r.PunchMaterialList, installFolder, "Material\\Punch and Nibble");
    Point(r.MillToolList, installFolder, "Milling Tools");
    Point(r.TurnToolList, installFolder, "Turning Tools");
    Point(r.PunchToolList, installFolder, "Punch and nibble");
    Point(r.MillChuckList, installFolder, "Milling Chucks");
    Point(r.TurnChuckList, installFolder, "Turning Chucks");
    Point(r.PunchChuckList, installFolder, "Punch and nibble Heads");

    Fill(r.MillChuckListBox, r.MillChuckList, Take::HoldingBmp, Cut::AtFirstDot);
    Fill(r.TurnChuckListBox, r.TurnChuckList, Take::HoldingOne, Cut::AtFirstDotLessLast);
    Fill(r.PunchChuckListBox, r.PunchChuckList, Take::HoldingBmp, Cut::AtFirstDot);
    Fill(materials.Mill, r.MillMaterialList, Take::WithoutUnderscore, Cut::AtFirstDot);
    Fill(materials.Turn, r.TurnMateriallist, Take::WithoutUnderscore, Cut::AtFirstDot);
    Fill(materials.Punch, r.PunchMaterialList, Take::WithoutUnderscore, Cut::AtFirstDot);
    Fill(r.MillToolListBox, r.MillToolList, Take::HoldingOne, Cut::AtFirstOne);
    // The "_" rule keeps a material's texture companions out of its list;
    // turning tools have none, and a generated grooving tool is named with
    // its width's "." written "_" ("External Groove 2_50mm"), which that
    // rule would hide.
    Fill(r.TurnToolListBox, r.TurnToolList, Take::Every, Cut::AtFirstDot);
    Fill(r.PunchToolListBox, r.PunchToolList, Take::HoldingOne, Cut::AtFirstOne);
}

}  // namespace trunovo::services
