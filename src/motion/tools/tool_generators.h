#pragma once
// The turning tool generators of the tool library window's "&Tool Options"
// menu: a supervisor answers a few questions (edge lengths and angles, tip
// width, shank sizes, nose radius), and a new external or internal profile,
// hand, grooving or threading tool is drawn in the design window from the
// part pictures of "Turning Tools\Tool Parts", saved as its picture (".bmp")
// and its design (".dsg") in the installation's turning tools, and offered
// in the tool lists at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "motion/display/graphics_state.h"
#include "motion/tools/tool_design_window.h"
#include "platform/message_boxes.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::motion {

// Message numbers of the generators.
inline constexpr int kMsgToolGeneratorCaption = 703;
inline constexpr int kMsgFirstEdgeLength = 704;
inline constexpr int kMsgSecondEdgeLength = 705;
inline constexpr int kMsgFirstAngle = 707;
inline constexpr int kMsgSecondAngle = 708;
inline constexpr int kMsgShankWidth = 709;
inline constexpr int kMsgShankLength = 710;
inline constexpr int kMsgScrewSize = 711;
inline constexpr int kMsgNoseRadius = 712;
inline constexpr int kMsgTipSideCaption = 713;
inline constexpr int kMsgTipSide = 714;
inline constexpr int kMsgThreadAngleCaption = 715;
inline constexpr int kMsgThreadAngle = 716;
inline constexpr int kMsgExternalGrooveName = 717;
inline constexpr int kMsgInternalGrooveName = 718;
inline constexpr int kMsgExternalThreadName = 719;
inline constexpr int kMsgInternalThreadName = 720;
inline constexpr int kMsgInternalLefthandName = 721;
inline constexpr int kMsgExternalRighthandName = 722;
inline constexpr int kMsgExternalLefthandName = 723;
inline constexpr int kMsgExternalProfileName = 724;
inline constexpr int kMsgInternalProfileName = 725;
inline constexpr int kMsgToolPartMissing = 154;
inline constexpr int kMsgReplaceTool = 504;
inline constexpr int kMsgToolFileNotWritten = 732;
inline constexpr int kMsgUnusableToolName = 746;

// The generator items of the menu, one tool each.
enum class TurningToolKind {
    ExternalGrooving,
    InternalGrooving,
    ExternalThreading,
    InternalThreading,
    ExternalProfile,
    InternalProfile,
    ExternalLefthand,
    ExternalRighthand,
    InternalLefthand,
};

bool IsInternalTool(TurningToolKind kind);
bool IsGroovingTool(TurningToolKind kind);
bool IsThreadingTool(TurningToolKind kind);
// Profile and hand tools: a parallelogram insert with a screw.
bool IsInsertTool(TurningToolKind kind);

// The answers, fallbacks already taken for text that is no number.
struct ToolAnswers {
    // First edge (insert tools) or tip length (grooving, threading).
    float FirstLength = 8;
    // Second edge or tip width.
    float SecondLength = 8;
    // Degrees from +X: the two edges of an insert at the cutting point.
    float FirstAngle = 85;
    float SecondAngle = 30;
    // Threading: the thread's included angle.
    float ThreadAngle = 60;
    float ShankWidth = 12;
    float ShankLength = 60;
    // Half the side of the screw picture.
    float ScrewSize = 2;
    float NoseRadius = 0.2f;
    // Grooving: the tip stands on the minus-X side of the cutting point.
    bool MinusXSide = true;
};

// The file name offered: the tool's kind, and for a grooving tool its tip
// width with two decimals ("3_00mm").
std::string DefaultToolName(TurningToolKind kind, float tipWidth, const shared::MessageTable& messages);

// The part pictures, by their paths.
struct ToolPartPictures {
    std::string ExternalShank;  // "Groove Shank.bmp"
    std::string InternalShank;  // "Groove Shank1.bmp"
    std::string Tip;            // "Groove Tip.bmp"
    std::string Screw;          // "Screw.bmp"
};

// What the drawing holds once the tool is built.
struct BuiltTool {
    // The tip outline in the order it runs (a line, the rounding after it,
    // ...; the threading tool's one rounding last).
    std::vector<int> TipOutline;
    std::vector<int> ShankOutline;
    int BilletSquare = 0;
};

// The layers of a generated tool.
inline constexpr const char* kShankLayer = "Shank";
inline constexpr const char* kTipLayer = "Tip";
inline constexpr const char* kScrewLayer = "Screw";
inline constexpr const char* kBilletRectLayer = "BilletRect";

// Draws the tool of the kind in the (reset) design window.
BuiltTool BuildToolDrawing(TurningToolKind kind, const ToolAnswers& answers, const ToolPartPictures& pictures,
                           ToolDesignWindow& window);

struct ToolGeneratorContext {
    ToolDesignWindow& Window;
    platform::MessageBoxes& Boxes;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    GraphicsState& Graphics;
    // The installation folder, as start-up found it.
    const std::string& InstallFolder;
};

class TurningToolGenerators {
public:
    explicit TurningToolGenerators(const ToolGeneratorContext& context) : c_(context) {}

    // The menu's handlers; the item (its tool) is the sender.
    void AddGroovingTool1Click(TurningToolKind sender) { Generate(sender); }
    void AddExternalThreadingTool1Click(TurningToolKind sender) { Generate(sender); }
    void AddInternalLefthandTool1Click(TurningToolKind sender) { Generate(sender); }

    // Asks, builds and writes the tool; true when both files were written.
    bool Generate(TurningToolKind kind);

    // The questions of the kind, one by one; nothing when one is cancelled.
    std::optional<ToolAnswers> AskToolQuestions(TurningToolKind kind);

    // The new tool's files are there: the tool lists take them.
    std::function<void()> OnToolsChanged;

private:
    // An answer read as a number, the fallback for any other text; nothing
    // on Cancel.
    std::optional<float> AskNumber(int caption, int prompt, const std::string& shown, float fallback);
    std::optional<ToolPartPictures> FindPartPictures();
    // The tool's name, refused or confirmed; nothing when the tool is not
    // to be written.
    std::optional<std::string> AskToolName(TurningToolKind kind, const ToolAnswers& answers);
    std::string ToolFile(const std::string& name, const char* extension) const;
    bool Report(ToolFileResult result, const std::string& path);

    ToolGeneratorContext c_;
};

}  // namespace trunovo::motion
