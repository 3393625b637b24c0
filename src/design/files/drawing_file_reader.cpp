// Reading a drawing file. The reader is tolerant where the format grew
// over time (no multipart line, no use-subroutine lines) and strict where a
// file is damaged: a code line or whole number that is not a whole number,
// or a record cut off by the end of the file, ends the read with one
// message naming the file and the line, and the drawing keeps the complete
// records before it. Nothing here throws.
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QFileInfo>

#include "design/files/drawing_fields.h"
#include "design/files/drawing_files.h"
#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_parse.h"
#include "shared/tooling/tooling_context.h"
#include "shared/text/text_clean.h"

namespace trunovo::design {
namespace {

// The installation path by which a picture item whose file has gone is
// found again: by the item's kind, plane and machine, then its file name.
std::string RepointedPictureFile(const TGeom& g, const PictureFolderWords& f, bool punch) {
    const std::string name = ExtractFileNamePart(g.BitmapFile.Text());
    if (!platform::IsPlainName(name)) return {};
    const bool turningPlane = g.Plane == drawing_plane::ZX;
    switch (g.GeomType) {
        case geom_type::BilletItem:
        case geom_type::MiscItem: {
            const char* kind = turningPlane ? "\\Turning\\" : punch ? "\\Punch and Nibble\\" : "\\Milling\\";
            return f.InstallFolder + "\\" + f.MaterialFolder + kind + name;
        }
        case geom_type::ChuckItem:
            return turningPlane ? f.InstallFolder + "\\Turning Chucks\\" + name
                                : f.InstallFolder + f.ChuckPictureFolder() + name;
        case geom_type::ExternalTurnTool:
        case geom_type::InternalTurnTool:
            return f.InstallFolder + "\\Turning Tools\\" + name;
        default:  // milling and punch tools
            return f.InstallFolder + f.ToolPictureFolder() + name;
    }
}

// Whether the picture a drawing names may be read where it stands: in the
// drawing's own folder or in one of the installation's picture folders (the
// materials', and the tools' and chucks' of every machine kind), as every
// other name from outside input is kept to the folders the program gives it.
bool PictureInItsPlace(const std::string& file, const std::string& drawing, const PictureFolderWords& f) {
    if (!platform::FileExists(file)) return false;
    if (platform::IsInsideFolder(file, ExtractFolderPart(drawing))) return true;
    std::vector<std::string> folders{f.InstallFolder + "\\" + f.MaterialFolder};
    for (const auto& [turning, punch] : {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
        const std::array<std::string, 4> kind = shared::ToolFoldersOfKind(turning, punch);
        folders.push_back(f.InstallFolder + kind[0]);
        folders.push_back(f.InstallFolder + kind[2]);
    }
    return std::any_of(folders.begin(), folders.end(),
                       [&file](const std::string& folder) { return platform::IsInsideFolder(file, folder); });
}

// The file's lines as the reader looks at them, by their number from the
// start: read from the file as far as the reader looks ahead, and let go
// once it has moved past them, so that a large drawing is never held whole
// in memory beside the entities made from it.
class LineWindow {
public:
    explicit LineWindow(platform::TextLineReader& file) : file_(file) {}

    // Whether the file has line i.
    bool Has(std::size_t i) {
        while (first_ + lines_.size() <= i) {
            std::string line;
            if (!file_.Next(line)) return false;
            lines_.push_back(std::move(line));
        }
        return true;
    }
    // Line i, which Has(i) found and Forget has not let go.
    const std::string& operator[](std::size_t i) const { return lines_[i - first_]; }
    // The number of lines of the whole file (the rest is read to count it).
    std::size_t Count() {
        std::string line;
        std::size_t count = first_ + lines_.size();
        while (file_.Next(line)) ++count;
        return count;
    }
    // The lines before line i are not looked at again.
    void Forget(std::size_t i) {
        for (; first_ < i && !lines_.empty(); ++first_) lines_.pop_front();
    }

private:
    platform::TextLineReader& file_;
    std::deque<std::string> lines_;
    std::size_t first_ = 0;
};

class DrawingFileReader {
public:
    DrawingFileReader(DesignModel& model, const PictureFolderWords& folders, const std::string& path,
                      platform::TextLineReader& file, int startCount)
        : m_(model), folders_(folders), path_(path), lines_(file), startCount_(startCount) {}

    // False when the read ended on damage (reported).
    bool Read(bool readSettings) {
        std::size_t i = ReadLayers();
        if (!ReadRecords(i)) return false;
        if (!readSettings) return true;
        if (!lines_.Has(i)) return IndexError(i);  // no "ENDOFGEOM"
        if (!ReadSettings(i)) return false;
        return ReadToolpaths(i);
    }

private:
    bool Has(std::size_t i) { return lines_.Has(i); }

    void Report(std::size_t line, const std::string& what) {
        m_.Messages().ShowMessagePaused(path_ + ", line " + std::to_string(line + 1) + ": " + what);
    }
    bool IndexError(std::size_t line) {
        Report(line, "List index out of bounds (" + std::to_string(line) + ")");
        return false;
    }
    bool NotInteger(std::size_t line) {
        Report(line, "'" + lines_[line] + "' is not a valid integer value");
        return false;
    }

    // Every line before the first record or the end of the records names a
    // layer; repeated names are listed once.
    std::size_t ReadLayers() {
        m_.ListOfLayers.Items.clear();
        m_.ListOfLayers.ItemIndex = -1;
        std::size_t i = 0;
        for (; Has(i); ++i) {
            lines_.Forget(i);
            if (lines_[i] == kNewGeomLine || lines_[i] == kEndOfGeomLine) break;
            EnsureLayer(m_, lines_[i]);
        }
        return i;
    }

    // On return i is the "ENDOFGEOM" line, or the end of the file.
    bool ReadRecords(std::size_t& i) {
        while (Has(i) && lines_[i] == kNewGeomLine) {
            lines_.Forget(i);
            if (m_.EntityCount() >= kMaxDrawingEntities) {
                Report(i, "more than " + std::to_string(kMaxDrawingEntities) + " entities");
                return false;
            }
            const int before = m_.EntityCount();
            const int n = m_.Entities.AddGeom();
            ++i;
            while (Has(i) && lines_[i] != kNewGeomLine && lines_[i] != kEndOfGeomLine) {
                const std::optional<int> code = shared::SettingInteger(lines_[i]);
                if (!code) return DropRecord(before, NotInteger(i));
                if (!Has(i + 1)) return DropRecord(before, IndexError(i + 1));
                const FieldRead read = StoreField(m_.Geom(n), *code, lines_[i + 1], m_.Messages());
                if (read == FieldRead::NotInteger) return DropRecord(before, NotInteger(i + 1));
                if (read == FieldRead::Stored && *code == 15) EnsureLayer(m_, m_.Geom(n).Layer);
                i += 2;
            }
            FinishRecord(m_.Geom(n));
        }
        return true;
    }

    // A record cut short is not kept.
    bool DropRecord(int before, bool result) {
        m_.Entities.DropEntitiesAfter(before);
        return result;
    }

    // The picture file is settled once the type and plane are known. One
    // that is gone, or lies outside the folders pictures are read from (an
    // absolute path elsewhere, a path climbing out by ".."), is looked for
    // by its name in the installation.
    void FinishRecord(TGeom& g) {
        if (!IsBitmapItem(g.GeomType) || PictureInItsPlace(g.BitmapFile.Text(), path_, folders_)) return;
        g.BitmapFile = RepointedPictureFile(g, folders_, m_.PunchControl());
    }

    // i is the "ENDOFGEOM" line; on return the line after the settings.
    bool ReadSettings(std::size_t& i) {
        const std::size_t end = i;
        lines_.Forget(end);
        auto line = [&](std::size_t k) -> const std::string& { return lines_[end + k]; };
        if (!Has(end + 9)) return IndexError(lines_.Count());
        DrawingSettings& s = m_.Settings;
        s.GridValue = line(1);
        s.SnapValue = line(2);
        m_.View.ViewZoom = shared::TextToFloat(line(3), m_.Messages());
        m_.View.ViewOffsetX = shared::RoundHalfEven(shared::TextToFloat(line(4), m_.Messages()));
        m_.View.ViewOffsetY = shared::RoundHalfEven(shared::TextToFloat(line(5), m_.Messages()));
        s.ProgramName = line(6);
        // Line 7, the accuracy, is not read back: the drawing tolerance
        // stays as the user set it.
        s.GapCheck = line(8);
        s.CNCtype = line(9);
        i = end + 10;
        if (Has(i) && lines_[i] == kMultipartLine) {
            s.MultiParts = true;
            ++i;
        } else if (Has(i) && lines_[i] == kNotMultipartLine) {
            s.MultiParts = false;
            ++i;
        }
        return true;
    }

    static bool IsNewToolPath(const std::string& line) { return shared::UpperAscii(line) == "NEWTOOLPATH"; }

    // An appended drawing's tool paths name its entities by their numbers
    // in that file; they are moved past the entities that were there.
    std::string ItemLine(const std::string& line) const {
        if (startCount_ == 0) return line;
        const std::optional<int> number = shared::SettingInteger(line);
        if (!number) return line;
        return std::to_string(*number + startCount_);
    }

    bool ReadToolpaths(std::size_t i) {
        if (!Has(i + 1) || !IsNewToolPath(lines_[i])) return true;
        ToolpathStore& paths = m_.Paths;
        // A replacing read replaces the tool paths; an appended drawing's
        // join those there (a name already present gathers both).
        if (startCount_ == 0) paths.Clear();
        Ttoolpath* current = nullptr;
        while (Has(i)) {
            lines_.Forget(i);
            if (IsNewToolPath(lines_[i])) {
                if (!Has(i + 1)) return IndexError(i + 1);
                paths.ToolPathedit = lines_[i + 1];
                FindOrAddToolpath(paths);
                current = &paths.Toolpaths[static_cast<std::size_t>(paths.CurrentToolpath)];
                i += 2;
                // Older files have no such line; the next line is then the
                // first entity number.
                if (Has(i) && lines_[i] == kUseSubroutineLine) {
                    current->UseSubroutine = 1;
                    ++i;
                } else if (Has(i) && lines_[i] == kNoSubroutineLine) {
                    current->UseSubroutine = 0;
                    ++i;
                }
                continue;
            }
            current->Items.Lines.push_back(ItemLine(lines_[i]));
            ++i;
        }
        return true;
    }

    DesignModel& m_;
    const PictureFolderWords& folders_;
    const std::string& path_;
    LineWindow lines_;
    const int startCount_;
};

}  // namespace

bool DrawingFiles::ReadDrawingFile(const std::string& path, int startCount, bool readSettings) {
    const std::string real = platform::RealPath(path);
    // A name that is nowhere leaves the drawing as it was, even for a
    // replacing read: loading must never lose the drawing for a typing
    // error.
    if (!platform::FileExists(real) && !platform::FolderExists(real)) return false;
    const auto bytes = static_cast<std::size_t>(std::max<qint64>(0, QFileInfo(platform::PathToQt(real)).size()));
    if (bytes > kMaxDrawingFileBytes) {
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(shared::kMsgFileNotReadOrWritten) + "  " + path);
        return false;
    }
    // Read as a stream: a large drawing's file is never in memory whole.
    platform::TextLineReader file(platform::FolderExists(real) ? std::string() : real, kMaxDrawingFileBytes);
    const auto notRead = [&] {
        c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(shared::kMsgFileNotReadOrWritten) + "  " + path);
        return false;
    };
    if (!file.IsOpen()) return notRead();
    if (readSettings || bytes >= kBusyDrawingFileBytes) window_->ShowBusy();
    DesignModel& m = c_.Model;
    m.Entities.DropEntitiesAfter(std::clamp(startCount, 0, m.EntityCount()));
    DrawingFileReader reader(m, c_.Folders, path, file, m.EntityCount());
    const bool read = reader.Read(readSettings);
    // A read that failed part way keeps the complete records before it,
    // as a damaged file does, and says the file was not read.
    if (file.Failed()) return notRead();
    return read;
}

}  // namespace trunovo::design
