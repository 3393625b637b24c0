#include "motion/tools/tool_generators.h"

#include <cmath>

#include "platform/paths.h"
#include "shared/machine/machine_data_path.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"
#include "shared/tooling/tool_design.h"

namespace trunovo::motion {

namespace {

// Where the part pictures are, and where the new tools go.
constexpr const char* kToolPartsFolder = "\\Turning Tools\\Tool Parts\\";
constexpr const char* kNewToolFolder = "\\turning tools\\";
constexpr const char* kFileNamePrompt = "Filename";

// The graphics scale as it was, whatever way the generator ends: the
// design window's picture work changes it.
class KeptGraphicsScale {
public:
    explicit KeptGraphicsScale(GraphicsState& graphics) : graphics_(graphics), scale_(graphics.GraphicsScale) {}
    ~KeptGraphicsScale() { graphics_.GraphicsScale = scale_; }
    KeptGraphicsScale(const KeptGraphicsScale&) = delete;
    KeptGraphicsScale& operator=(const KeptGraphicsScale&) = delete;

private:
    GraphicsState& graphics_;
    float scale_;
};

}  // namespace

bool IsInternalTool(TurningToolKind kind) {
    switch (kind) {
        case TurningToolKind::InternalGrooving:
        case TurningToolKind::InternalThreading:
        case TurningToolKind::InternalProfile:
        case TurningToolKind::InternalLefthand: return true;
        default: return false;
    }
}

bool IsGroovingTool(TurningToolKind kind) {
    return kind == TurningToolKind::ExternalGrooving || kind == TurningToolKind::InternalGrooving;
}

bool IsThreadingTool(TurningToolKind kind) {
    return kind == TurningToolKind::ExternalThreading || kind == TurningToolKind::InternalThreading;
}

bool IsInsertTool(TurningToolKind kind) { return !IsGroovingTool(kind) && !IsThreadingTool(kind); }

namespace {
bool IsProfileTool(TurningToolKind kind) {
    return kind == TurningToolKind::ExternalProfile || kind == TurningToolKind::InternalProfile;
}
}  // namespace

std::string DefaultToolName(TurningToolKind kind, float tipWidth, const shared::MessageTable& messages) {
    switch (kind) {
        case TurningToolKind::ExternalGrooving:
        case TurningToolKind::InternalGrooving: {
            std::string width = shared::NumberStyle{2}.Fixed(tipWidth);
            for (char& c : width)
                if (c == '.') c = '_';
            const int prefix = kind == TurningToolKind::ExternalGrooving ? kMsgExternalGrooveName : kMsgInternalGrooveName;
            return messages.Text(prefix) + " " + width + "mm";
        }
        case TurningToolKind::ExternalThreading: return messages.Text(kMsgExternalThreadName);
        case TurningToolKind::InternalThreading: return messages.Text(kMsgInternalThreadName);
        case TurningToolKind::ExternalProfile: return messages.Text(kMsgExternalProfileName);
        case TurningToolKind::InternalProfile: return messages.Text(kMsgInternalProfileName);
        case TurningToolKind::ExternalLefthand: return messages.Text(kMsgExternalLefthandName);
        case TurningToolKind::ExternalRighthand: return messages.Text(kMsgExternalRighthandName);
        case TurningToolKind::InternalLefthand: return messages.Text(kMsgInternalLefthandName);
    }
    return {};
}

std::optional<float> TurningToolGenerators::AskNumber(int caption, int prompt, const std::string& shown,
                                                      float fallback) {
    const auto answer = c_.Boxes.AskText(c_.Messages.Text(caption), c_.Messages.Text(prompt), shown);
    if (!answer) return std::nullopt;
    // Sound behaviour: a number too large for the drawing ("1e99") is no
    // more usable than a word, and takes the fallback as well.
    const auto value = shared::ValidNumber(*answer);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::optional<ToolAnswers> TurningToolGenerators::AskToolQuestions(TurningToolKind kind) {
    ToolAnswers a;
    const bool insert = IsInsertTool(kind);
    const bool profile = IsProfileTool(kind);
    // One question of the generator's caption into the answer; false on
    // Cancel.
    auto ask = [this](int prompt, const char* shown, float fallback, float& into) {
        const auto value = AskNumber(kMsgToolGeneratorCaption, prompt, shown, fallback);
        if (value) into = *value;
        return value.has_value();
    };
    // Sound behaviour: an edge, tip or shank of no length (or less) makes
    // no tool; such a size takes the fallback as a word would.
    auto size = [&ask](int prompt, const char* shown, float fallback, float& into) {
        if (!ask(prompt, shown, fallback, into)) return false;
        if (!(into > 0)) into = fallback;
        return true;
    };

    if (!size(kMsgFirstEdgeLength, "8", 8, a.FirstLength)) return std::nullopt;
    if (profile)
        a.SecondLength = a.FirstLength;
    else if (!size(kMsgSecondEdgeLength, insert ? "8" : "3", insert ? 8.0f : 3.0f, a.SecondLength))
        return std::nullopt;

    if (profile) {
        // The included angle is asked; the first edge stands at half of it
        // past the upright. Text that is no number gives that edge 125°.
        float included = 0;
        if (!ask(kMsgFirstAngle, "70", std::nanf(""), included)) return std::nullopt;
        a.FirstAngle = std::isnan(included) ? 125.0f : included / 2 + 90;
        a.SecondAngle = 180 - a.FirstAngle;
    } else if (insert) {
        if (!ask(kMsgFirstAngle, "85", 85, a.FirstAngle) || !ask(kMsgSecondAngle, "30", 30, a.SecondAngle))
            return std::nullopt;
    } else if (IsThreadingTool(kind)) {
        const auto angle = AskNumber(kMsgThreadAngleCaption, kMsgThreadAngle, "60", 60);
        if (!angle) return std::nullopt;
        // Sound behaviour: flanks meet in a point only for an angle between
        // 0° and 180°; any other would put the point at infinity.
        a.ThreadAngle = *angle > 0 && *angle < 180 ? *angle : 60.0f;
    }

    if (!size(kMsgShankWidth, "10", 12, a.ShankWidth) || !size(kMsgShankLength, "50", 60, a.ShankLength))
        return std::nullopt;
    if (insert && !size(kMsgScrewSize, "2", 2, a.ScrewSize)) return std::nullopt;
    if (!ask(kMsgNoseRadius, "0.2", 0.2f, a.NoseRadius)) return std::nullopt;
    // Sound behaviour: a rounding has a size, not a side; a negative radius
    // is taken by its size, as the fillet itself would.
    a.NoseRadius = std::fabs(a.NoseRadius);

    if (IsGroovingTool(kind)) {
        const auto side =
            c_.Boxes.AskText(c_.Messages.Text(kMsgTipSideCaption), c_.Messages.Text(kMsgTipSide), "N");
        a.MinusXSide = side && (*side == "n" || *side == "N");
    }
    return a;
}

std::optional<ToolPartPictures> TurningToolGenerators::FindPartPictures() {
    auto find = [this](const char* name) -> std::optional<std::string> {
        const std::string path = shared::RealFilePath(c_.InstallFolder, std::string(kToolPartsFolder) + name);
        if (platform::FileExists(path)) return path;
        c_.Messenger.ShowMessagePaused(c_.Messages.Text(kMsgToolPartMissing) + " " + path);
        return std::nullopt;
    };
    ToolPartPictures p;
    const auto shank = find("Groove Shank.bmp");
    if (!shank) return std::nullopt;
    const auto bar = find("Groove Shank1.bmp");
    if (!bar) return std::nullopt;
    const auto tip = find("Groove Tip.bmp");
    if (!tip) return std::nullopt;
    const auto screw = find("Screw.bmp");
    if (!screw) return std::nullopt;
    return ToolPartPictures{*shank, *bar, *tip, *screw};
}

std::string TurningToolGenerators::ToolFile(const std::string& name, const char* extension) const {
    return shared::RealFilePath(c_.InstallFolder, kNewToolFolder + name + extension);
}

std::optional<std::string> TurningToolGenerators::AskToolName(TurningToolKind kind, const ToolAnswers& answers) {
    const auto name = c_.Boxes.AskText(c_.Messages.Text(kMsgToolGeneratorCaption), kFileNamePrompt,
                                       DefaultToolName(kind, answers.SecondLength, c_.Messages));
    if (!name) return std::nullopt;
    // Sound behaviour: the name becomes a file of the installation; one
    // that leaves the turning tools folder, or is none, is refused.
    if (!shared::IsUsableProgramName(*name)) {
        c_.Messenger.ShowMessagePaused(c_.Messages.Text(kMsgUnusableToolName) + " " + *name);
        return std::nullopt;
    }
    // Sound behaviour: a tool of the same name is replaced only when the
    // supervisor says so.
    if (platform::FileExists(ToolFile(*name, ".bmp")) || platform::FileExists(ToolFile(*name, ".dsg"))) {
        if (!c_.Boxes.AskYesNo(shared::TextWithName(c_.Messages.Text(kMsgReplaceTool), *name))) return std::nullopt;
    }
    return name;
}

bool TurningToolGenerators::Report(ToolFileResult result, const std::string& path) {
    switch (result) {
        case ToolFileResult::Written: return true;
        case ToolFileResult::NotWritten:
            c_.Messenger.ShowMessagePaused(c_.Messages.Text(kMsgToolFileNotWritten) + " " + path);
            return false;
        case ToolFileResult::NotWrittenShown: return false;
    }
    return false;
}

bool TurningToolGenerators::Generate(TurningToolKind kind) {
    const KeptGraphicsScale kept(c_.Graphics);
    ToolDesignWindow& w = c_.Window;
    w.ResetProgramState();
    w.ResetDrawing();
    w.ClearFilletMode();

    const auto pictures = FindPartPictures();
    if (!pictures) return false;
    const auto answers = AskToolQuestions(kind);
    if (!answers) return false;
    const auto name = AskToolName(kind, *answers);
    if (!name) return false;

    const BuiltTool tool = BuildToolDrawing(kind, *answers, *pictures, w);
    w.FillInside(tool.TipOutline);
    w.FillInside(tool.ShankOutline);
    w.CentreAndDraw();

    const std::string picture = ToolFile(*name, ".bmp");
    const std::string design = ToolFile(*name, ".dsg");
    const bool pictureWasThere = platform::FileExists(picture);
    bool written = Report(w.SaveBitmap(picture), picture);
    if (written) {
        const ToolDesignHeader header = !IsInternalTool(kind) ? ToolDesignHeader::ExternalTurn
                                        : IsGroovingTool(kind) ? ToolDesignHeader::InternalGroove
                                                               : ToolDesignHeader::InternalTurn;
        written = Report(w.WriteTurnToolDesign(design, header, tool.TipOutline), design);
        // Sound behaviour: a picture without its design would be offered as
        // a tool that cannot be read; a new one goes again.
        if (!written && !pictureWasThere) platform::DeleteFile(picture);
    }
    w.FinishToolDrawing();
    if (written && OnToolsChanged) OnToolsChanged();
    return written;
}

}  // namespace trunovo::motion
