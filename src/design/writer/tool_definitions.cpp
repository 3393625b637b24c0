// The drawing's billet and tools entered into the simulator's settings:
// the billet edits, the plan view's material picture and the tool grid with
// the tool library, for the program header and for the hand-over of a
// written program.
#include <cmath>
#include <string_view>

#include "design/model/design_text.h"
#include "design/post/post_text.h"
#include "design/writer/program_writer.h"
#include "design/writer/writer_messages.h"
#include "shared/text/text_clean.h"

namespace trunovo::design {
namespace {

constexpr int kFirstToolRow = 1;
constexpr int kLastToolRow = 99;
// A punch press's chuck stands in the first ten rows.
constexpr int kPunchChuckRows = 10;

// Empty text comes back empty: pop_back on an empty string is undefined behaviour.
std::string WithoutLastCharacter(std::string text) {
    if (!text.empty()) text.pop_back();
    return text;
}

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

}  // namespace

void ProgramWriter::Show(int message, const std::string& detail) {
    c_.Model.Messages().ShowMessagePaused(c_.Messages.Text(message) + "  " + detail);
}

// The library is emptied first because DefineTools then adds the drawing's tools one by one. Both
// look at the same flag, so a post-process run neither empties nor fills it, while the billet is
// set in either case.
void ProgramWriter::WriteToolDefinitions() {
    if (!c_.Neighbours.PostProcessToDesign()) c_.Neighbours.EmptyToolLibrary();
    DefineBilletSettings(ToolVariant::HandOver);
    DefineTools(ToolVariant::HandOver);
}

// Without a billet entity the settings and the present billet stay untouched. With both kinds
// drawn, length, width and place come from the square, but the depths come from the picture; with
// one kind drawn, it supplies everything.
void ProgramWriter::DefineBilletSettings(ToolVariant variant) {
    DesignModel& m = c_.Model;
    const int square = BilletEntity(geom_type::BilletSquare);
    const int picture = BilletEntity(geom_type::BilletItem);
    const int billet = square ? square : picture;
    if (billet == 0) return;
    const TGeom& b = m.Geom(billet);
    const TGeom& deep = m.Geom(picture ? picture : square);
    shared::MachineSettings& s = c_.Settings;
    const auto fixed = [this](double v) { return c_.Numbers.Aligned(v); };
    const bool turning = m.TurningMode();
    // The absolute difference lets the billet be drawn from either corner: X from 120 to 20 gives
    // a length of 100.
    const auto sizes = [&] {
        s.EditBilletLength = fixed(std::fabs(double(b.StartX) - double(b.EndX)));
        s.EditBilletWidth = fixed(std::fabs(double(b.StartY) - double(b.EndY)));
    };
    // Places the billet relative to the active datum with the sign turned: StartX 10 and a datum
    // at 25 give -(10 - 25) = 15. Depth and Z are read from deep, not from b.
    const auto millingPlace = [&] {
        const shared::Point2 datum = m.ActiveDatumPoint;
        s.EditBilletX = fixed(-(double(b.StartX) - double(datum.X)));
        s.EditBilletY = fixed(-(double(b.StartY) - double(datum.Y)));
        s.EditBilletDepth = fixed(std::fabs(double(deep.StartDepth) - double(deep.EndDepth)));
        s.EditBilletZ = fixed(-double(deep.StartDepth));
    };
    // The header goes by the turning mode, the hand-over by the billet's plane. In a turning
    // header Z is the larger X negated, so -80 and 5 give -5. A hand-over in the ZX plane sets
    // only length and width, and in a plane other than XY or ZX neither, yet the new billet is
    // still built below.
    if (variant == ToolVariant::Header) {
        sizes();
        if (turning)
            s.EditBilletZ = fixed(-double(b.StartX > b.EndX ? b.StartX : b.EndX));
        else
            millingPlace();
    } else if (b.Plane == drawing_plane::XY) {
        sizes();
        millingPlace();
    } else if (b.Plane == drawing_plane::ZX) {
        sizes();
    }
    // The file name has to be in the settings before the reload, which takes the picture from
    // there, and both come before the billet is built again.
    if (picture && (turning || m.Geom(picture).Plane == drawing_plane::XY)) {
        s.BilletImageFile = m.Geom(picture).BitmapFile.Text();
        c_.Neighbours.ReloadPlanMaterial();
    }
    c_.Neighbours.NewBillet();
}

// An empty result means the message has already been shown, so callers just pass over the item.
std::optional<int> ProgramWriter::ToolRow(const TGeom& g) {
    const std::optional<std::int32_t> row = WholeNumber(g.ToolNumber.Text());
    if (row && *row >= kFirstToolRow && *row <= kLastToolRow) return *row;
    // The grid has rows 1 to 99 only; a tool numbered otherwise would be
    // entered in some other tool's row.
    Show(kMsgNoToolRow, g.ToolNumber.Text());
    return std::nullopt;
}

// Writing the name column also makes the row current. AddToolToLibrary takes the current row, so a
// tool's name must be written before it is called.
void ProgramWriter::SetToolCell(int row, int column, std::string text) {
    if (column == shared::kToolNameColumn) c_.Neighbours.SelectToolRow(row);
    c_.Tools.SetCell(row, column, std::move(text));
}

// One pass over the drawing, entities numbered from 1, serves two outputs: definition blocks in
// the program, for the header only, and cells in the tool grid, unless a post-process run is going
// on.
void ProgramWriter::DefineTools(ToolVariant variant) {
    DesignModel& m = c_.Model;
    const bool header = variant == ToolVariant::Header;
    // A post-process run into the design window leaves the simulator's
    // tools alone.
    const bool grid = !c_.Neighbours.PostProcessToDesign();
    const auto general = [](double v) { return FormatFloatGeneral(v); };
    for (int n = 1; n <= m.EntityCount(); ++n) {
        const TGeom& g = m.Geom(n);
        if (g.Erased || g.Hidden) continue;
        const int type = g.GeomType;
        // The item's extents along X (a) and Y (c), whichever way it was drawn; the columns below
        // are filled from these two.
        const double a = std::fabs(double(g.StartX) - double(g.EndX));
        const double c = std::fabs(double(g.StartY) - double(g.EndY));
        const std::string file = g.BitmapFile.Text();
        const std::string title = shared::UpperAscii(ExtractFileTitle(file));
        const bool turningPlane = g.Plane == drawing_plane::ZX;
        const bool defineBlock = header && m.Writer.DefineTools;

        if (type == geom_type::ChuckItem) {
            if (!grid) continue;
            // The title loses its last character here only at a hand-over in turning mode.
            const std::string name = !header && m.TurningMode() ? WithoutLastCharacter(title) : title;
            const auto setChuck = [&](int row) {
                SetToolCell(row, 8, general(a));
                SetToolCell(row, 6, general(c));
                SetToolCell(row, 7, name);
            };
            // In a punch header the same chuck fills rows 1 to 10 and its tool number is not read;
            // otherwise the number picks the single row.
            if (header && m.PunchControl()) {
                for (int row = kFirstToolRow; row <= kPunchChuckRows; ++row) setChuck(row);
            } else if (const auto row = ToolRow(g)) {
                setChuck(*row);
            }
            continue;
        }
        const bool outside =
            type == geom_type::ExternalTurnTool || type == geom_type::MillingTool || type == geom_type::PunchTool;
        if (!outside && type != geom_type::InternalTurnTool) continue;
        // Written before the grid tests, so a tool still gets its block during a post-process run
        // or when its number fits no row.
        if (defineBlock) WritePostBlock("Define Tool", n, -1);
        if (!grid) continue;
        // Internal turning tools are entered from the ZX plane only; the other three kinds go on
        // in whichever plane they lie.
        if (type == geom_type::InternalTurnTool && !turningPlane) continue;
        const auto row = ToolRow(g);
        if (!row) continue;
        const int r = *row;
        // The plane decides before the type does. An internal tool swaps the two extents: with a =
        // 40 and c = 12 it gets 6 and 40 in columns 4 and 5, another tool 20 and 12.
        if (turningPlane) {
            SetToolCell(r, 1, title);
            if (type == geom_type::InternalTurnTool) {
                SetToolCell(r, 4, general(c / 2));
                SetToolCell(r, 5, general(a));
            } else {
                SetToolCell(r, 4, general(a / 2));
                SetToolCell(r, 5, general(c));
            }
        } else if (type == geom_type::PunchTool) {
            // The marks are looked for in the whole BitmapFile text, not in the title, whose last
            // character is cut off below.
            const bool bracket = Contains(file, '[');
            const bool round = Contains(file, '#');
            SetToolCell(r, 1, WithoutLastCharacter(title));
            SetToolCell(r, 3, general(bracket ? c : a));
            if (header && bracket) SetToolCell(r, 4, "0");
            // An exclamation mark outranks the hash: with a = 10, a hash alone gives 5, and both
            // together or neither give 10.
            SetToolCell(r, 2, general(Contains(file, '!') ? a : round ? a / 2 : a));
            const double depth = std::fabs(double(g.StartDepth) - double(g.EndDepth));
            // The depth difference is used only at a hand-over without a hash; the other cases
            // take the Y extent.
            SetToolCell(r, 5, general(header || round ? c : depth));
        } else {
            SetToolCell(r, 1, WithoutLastCharacter(title));
            SetToolCell(r, 3, general(a));
            SetToolCell(r, 2, general(a / 2));
            SetToolCell(r, 5, general(c));
        }
        c_.Neighbours.AddToolToLibrary();
    }
}

}  // namespace trunovo::design
