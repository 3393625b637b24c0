#pragma once
// Set-up directives: bracketed comment lines with which a part program or a
// lesson carries its own machine set-up, which every control reads past as
// comments. They set the billet's size and shift, define tools and chucks
// in the tool table, move the simulated tool, choose the material picture,
// the graphics speed and the block numbering, and make new billets.
//
//   program head (first 11 lines)      lesson lines
//   [BILLET X.. Y.. Z..]               [BILLET] X.. Y.. Z..
//   [BILLETSHIFT X.. Y.. Z..]          [BILLET SHIFT] X.. Y.. Z..
//   [EDGEMOVE X.. Y.. Z..]             [ROUND BILLET
//   [TOOLDEF T.. D.. L..=NAME]         [TOOLDEF] T.. R.. I.. J.. A.. D.. L.. = NAME
//                                      [CHUCKDEF] T.. D.. L.. = NAME
//                                      [MOVETO] X.. Y.. Z..
//                                      [MATERIAL]=NAME
//                                      [GRAPHICSSPEED]=n
//                                      [NBLOCKINCREMENT]=n, [NBLOCKSTARTNUMBER]=n
//                                      [CLEARTOOLS], [CLEAR BILLET]
//
// A directive that cannot be applied is passed over: none ever stops a
// program or a lesson from loading.
#include <optional>
#include <string>
#include <vector>

#include "shared/machine/machine_settings.h"
#include "shared/text/editor_lines.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_pages.h"

namespace trunovo::shared {

// How many lines of a loaded program may carry head directives.
inline constexpr int kHeaderDirectiveLines = 11;

struct DirectiveState {
    // Set by the lesson player when it enters or appends lesson data: the
    // next "[TOOLDEF]" empties the tool library before it defines its tool.
    bool ClearLibraryOnToolDef = false;
};

// What the directives ask of windows and readers owned elsewhere. Each call
// does nothing here; the composition root forwards to the owners and tests
// record the calls.
class DirectiveNeighbours {
public:
    virtual ~DirectiveNeighbours() = default;
    // The main window's graphics-speed bar: the queue budget is its maximum
    // less its position.
    // Deliberately the default in the program: its bar's maximum
    // (SimulationControls::SpeedMax) is 100 and never changes.
    virtual int GraphicsSpeedMaximum() const { return 100; }
    virtual void SetGraphicsSpeedPosition(int /*position*/) {}
    // The material picture's file changed; the billet is shaded anew.
    virtual void RefreshBilletShading() = 0;
    // The Heidenhain reader of "BLK FORM" lines, which define the billet.
    virtual void ReadBlkForm(const std::string& /*line*/) {}
    // The main window's hidden tool-path box: while it is checked,
    // "[CLEAR BILLET]" makes no new billet.
    virtual bool ToolPathChecked() const { return false; }
    virtual void NewBillet1Click() {}
};

struct DirectiveContext {
    // The tool pages, and through them the settings, the tool table and
    // library, the machine kind, ToolPosition and the messages.
    ToolPages& Pages;
    DirectiveState& State;
    DirectiveNeighbours& Neighbours;
};

// The head of a program just loaded into the editor: billet, billet shift
// and tool definitions of its first lines. The first tool definition
// empties the tool library.
void ReadHeaderDirectives(DirectiveContext& c, const EditorLines& editor);

// One lesson line, as the lesson player steps through its script.
void ApplySetupDirective(DirectiveContext& c, const std::string& line);

// A whole lesson program: the billet goes back to a rectangular one held at
// the end of the bar, every line's directives apply (the first tool
// definition empties the library; "[CLEARTOOLS]" is not read here), and then
// each "[CLEAR BILLET]" line makes one new billet.
void ApplyLessonDirectives(DirectiveContext& c, const std::vector<std::string>& lessonProgram);

// The billet corners of a Heidenhain "BLK FORM 0.1" or "0.2" line, the
// billet shift they give and the billet edits that show them. Other lines
// change nothing.
struct BlankFormTarget {
    Point3& BlankMinPoint;
    Point3& BlankMaxPoint;
    Point3& BilletShift;
    MachineSettings& Settings;
    const NumberStyle& Numbers;
};
void ReadBlkForm(const std::string& line, BlankFormTarget target);

// One corner of the blank as a program block gives it (BLK FORM, the
// Heidenhain ISO G30 and G31): each axis given replaces the corner's, the
// others keep what an earlier block gave. The minimum corner sets the
// billet shift in X and Y and their edits; the maximum corner the billet's
// size edits from both corners and the shift in Z.
enum class BlankCorner { Minimum, Maximum };
struct BlankCornerWords {
    std::optional<float> X, Y, Z;
};
void SetBlankMinimum(const BlankCornerWords& words, BlankFormTarget target);
void SetBlankMaximum(const BlankCornerWords& words, BlankFormTarget target);
void SetBlankCorner(BlankCorner corner, const BlankCornerWords& words, BlankFormTarget target);

}  // namespace trunovo::shared
