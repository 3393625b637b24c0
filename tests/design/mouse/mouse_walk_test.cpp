// A student's random walk over the drawing and the buttons beside it: a
// fixed seed, two thousand presses, drags, right clicks, tool choices and
// mode changes, some of them off the picture. Whatever the order, an entity
// appears only on the release that finishes what the tool in use was asked
// for since its first point, a change of tool or mode leaves no point
// waiting, nothing crashes, and no file but the undo snapshot is written,
// since nothing asks for a store.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "design/mouse/mouse_fixture.h"

namespace trunovo::design {
namespace {

// Every file under the folder with its size and time.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> FilesUnder(const std::string& root) {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

struct MouseWalkTest : MouseFixture {
    MouseWalkTest() {
        Table.RaduvaVoridova[545] = "Enter the values and press GO";
        // A small picture: every finished entity repaints it whole.
        Image = QImage(160, 120, QImage::Format_RGB32);
        Image.fill(Qt::white);
        Model.View.ViewZoom = 2;
    }
};

TEST_F(MouseWalkTest, ARandomWalkMakesOnlyWhatItsClicksAskFor) {
    using Change = std::pair<const char*, std::function<void()>>;
    DrawingMouse& mouse = Mouse;
    // The tool bar's tools, but lettering and clip art, which open a file
    // of their own.
    const std::vector<Change> tools = {
        {"datum", [&] { mouse.DatumButtonClick(); }},       {"slot", [&] { mouse.SlotButtonClick(); }},
        {"line", [&] { mouse.LineButtonClick(); }},         {"polyline", [&] { mouse.PolyLineButtonClick(); }},
        {"fill", [&] { mouse.BilletShapeClick(); }},        {"billet", [&] { mouse.BilletButtonClick(); }},
        {"square", [&] { mouse.SquareButtonClick(); }},     {"hole", [&] { mouse.HoleButtonClick(); }},
        {"clockwise", [&] { mouse.ClwArcButtonClick(); }},  {"anticlockwise", [&] { mouse.AntiClwArcButtonClick(); }},
        {"circle", [&] { mouse.CircleButtonClick(); }},     {"tool", [&] { mouse.ToolDesignClick(); }},
    };
    const ModeButton modes[] = {ModeButton::DrawGeom, ModeButton::EditGeom,   ModeButton::SelectGeom,
                                ModeButton::OffsetGeom, ModeButton::Zoom,     ModeButton::Pan,
                                ModeButton::MoveGeom, ModeButton::RotateGeom, ModeButton::Mirror};
    const std::string undo = Files.SnapshotPath(kUndoSnapshot);
    const auto before = FilesUnder(Dir.Path());

    std::mt19937 random(160);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Mostly on the picture, now and then beyond its edges.
    const auto pixel = [&] {
        if (pick(20) == 0) return QPoint(pick(1200) - 400, pick(900) - 300);
        return QPoint(pick(Image.width()), pick(Image.height()));
    };
    // What the drawing in progress was begun under: a tool, in Draw mode,
    // with no change of tool or mode since.
    int begunWith = -1;
    int presses = 0, made = 0;
    for (int step = 0; step < 2000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Now and then a new drawing, as a student starts again: every
        // press stores the drawing for undo, and a drawing that only grew
        // would make the walk slow without making it any harder.
        if (step % 150 == 149) {
            Files.ResetDrawing();
            begunWith = -1;
        }
        const int what = pick(100);
        if (what < 12) {
            tools[static_cast<std::size_t>(pick(static_cast<int>(tools.size())))].second();
            EXPECT_FALSE(Model.Modes.FirstPointTaken);
            EXPECT_FALSE(Model.Modes.WindowSelecting);
            begunWith = -1;
            continue;
        }
        if (what < 22) {
            const ModeButton mode = modes[pick(static_cast<int>(std::size(modes)))];
            Setup.Modes().Click(mode);
            EXPECT_FALSE(Model.Modes.WindowSelecting);
            // Zoom and Pan only change the view under a drawing; coming
            // back to draw takes a tool, which starts afresh.
            if (mode != ModeButton::Zoom && mode != ModeButton::Pan) {
                EXPECT_FALSE(Model.Modes.FirstPointTaken);
                begunWith = -1;
            }
            continue;
        }
        const MouseButton button = what < 30 ? MouseButton::Right : MouseButton::Left;
        const QPoint from = pixel();
        const bool waiting = Model.Modes.FirstPointTaken;
        Move(from);
        Press(from, button);
        ++presses;
        if (!waiting && Model.Modes.FirstPointTaken)
            begunWith = Model.Modes.IsDown(ModeButton::DrawGeom) ? Model.Modes.DrawTool : -1;
        QPoint at = from;
        // A click, or a drag of a few moves.
        if (pick(3) == 0)
            for (int k = pick(6); k >= 0; --k) {
                at = pixel();
                Move(at);
            }
        const int count = Model.EntityCount();
        Release(at, button);
        if (Model.EntityCount() > count) {
            ++made;
            EXPECT_TRUE(Model.Modes.IsDown(ModeButton::DrawGeom));
            EXPECT_EQ(begunWith, Model.Modes.DrawTool) << "an entity of a drawing begun under another tool or mode";
        }
        if (!Model.Modes.FirstPointTaken && Model.Modes.IsDown(ModeButton::DrawGeom)) begunWith = -1;
    }
    // The walk did press and draw (a walk that drew nothing proves little).
    EXPECT_GT(presses, 1300);
    EXPECT_GT(made, 40);

    auto after = FilesUnder(Dir.Path());
    after.erase(std::filesystem::path(platform::RealPath(undo)).string());
    auto kept = before;
    kept.erase(std::filesystem::path(platform::RealPath(undo)).string());
    EXPECT_EQ(after.size(), kept.size());
    for (const auto& [path, stamp] : after) {
        const auto old = kept.find(path);
        EXPECT_TRUE(old != kept.end() && old->second == stamp) << path << " written";
    }
}

}  // namespace
}  // namespace trunovo::design
