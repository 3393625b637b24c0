// Where a drawing's picture items are read from: the picture a drawing
// file names is read where it stands only in the drawing's own folder or in
// one of the installation's picture folders. Any other path (absolute
// elsewhere, climbing out by "..", or a link leading out) is taken for a
// picture that has gone and looked for by its name in the installation, as
// a missing one is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "design/files/drawing_files_fixture.h"

namespace trunovo::design {
namespace {

class DrawingPictures : public DrawingFilesFixture {
protected:
    DrawingPictures() {
        Install = Dir.File("install");
        for (const char* file : {"drawings/Own.bmp", "drawings/sub/Deep.bmp", "install/Material/Milling/Steel.bmp",
                                 "install/Milling Tools/Cutter1.bmp", "install/Turning Chucks/Chuck.bmp",
                                 "install/Material/Milling/Secret.bmp", "elsewhere/Secret.bmp"})
            Dir.WriteBytes(file, "BM");
        std::filesystem::create_symlink(Dir.File("elsewhere/Secret.bmp"), Dir.File("drawings/Link.bmp"));
    }

    // The file name the item's picture has after its drawing is read back.
    std::string ReadBack(const std::string& file) {
        Model.Entities.Clear();
        const int n = Model.Entities.AddGeom();
        Model.Geom(n).GeomType = geom_type::MiscItem;
        Model.Geom(n).BitmapFile = file;
        const std::string path = Dir.File("drawings/Picture.drf");
        EXPECT_TRUE(Files.WriteDrawingFile(path, true));
        Model.Entities.Clear();
        EXPECT_TRUE(Files.ReadDrawingFile(path, 0, true));
        EXPECT_EQ(Model.EntityCount(), 1);
        return Model.EntityCount() == 1 ? Model.Geom(1).BitmapFile.Text() : std::string();
    }
};

TEST_F(DrawingPictures, OnlyTheDrawingsFolderAndTheInstallationsPictureFoldersAreRead) {
    const std::string repointed = Install + "\\Material\\Milling\\Secret.bmp";
    const struct {
        std::string Stored;
        std::string Read;
    } cases[] = {
        {Dir.File("drawings/Own.bmp"), Dir.File("drawings/Own.bmp")},
        {Dir.File("drawings/sub/Deep.bmp"), Dir.File("drawings/sub/Deep.bmp")},
        {Dir.File("install/Material/Milling/Steel.bmp"), Dir.File("install/Material/Milling/Steel.bmp")},
        {Dir.File("install/Milling Tools/Cutter1.bmp"), Dir.File("install/Milling Tools/Cutter1.bmp")},
        {Dir.File("install/Turning Chucks/Chuck.bmp"), Dir.File("install/Turning Chucks/Chuck.bmp")},
        // Found, but outside: looked for by name in the installation.
        {Dir.File("elsewhere/Secret.bmp"), repointed},
        {Dir.File("drawings/../elsewhere/Secret.bmp"), repointed},
        {Dir.File("drawings") + "\\..\\elsewhere\\Secret.bmp", repointed},
        {Dir.File("drawings/Link.bmp"), Install + "\\Material\\Milling\\Link.bmp"},
        // Inside the installation but not among its pictures.
        {Dir.File("install/Pellith.Cfg"), Install + "\\Material\\Milling\\Pellith.Cfg"},
        // A name that is no plain name points nowhere.
        {Dir.File("drawings") + "\\..", ""},
    };
    Dir.WriteBytes("install/Pellith.Cfg", "UNITS");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        EXPECT_EQ(ReadBack(c.Stored), c.Read);
    }
}

}  // namespace
}  // namespace trunovo::design
