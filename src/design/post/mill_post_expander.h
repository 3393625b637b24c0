#pragma once
// The template expander for milling and punch-and-nibble machines: one line
// of a CNC format's template becomes the text of one program block for a
// drawing entity and its place in the tool path.
//
// A line is literal text with keywords in square brackets. The literal text
// before a keyword is its prefix and belongs to it: a keyword that writes
// nothing drops its prefix too, so "F[FEED]" writes no lonely "F". Some
// keywords write values of the entity, some decide whether the line is
// written at all, some switch settings of the format that hold until a
// template switches them again, and four place punch strikes.
#include <functional>
#include <string>
#include <string_view>

#include "design/post/post_expander_context.h"
#include "design/post/punch_strikes.h"

namespace trunovo::design {

class MillPostExpander {
public:
    explicit MillPostExpander(const PostExpanderContext& context);
    virtual ~MillPostExpander() = default;
    MillPostExpander(const MillPostExpander&) = delete;
    MillPostExpander& operator=(const MillPostExpander&) = delete;

    // A template is about to be expanded: a faulty value in it is reported
    // once, however many of its lines hold one.
    void StartTemplate();

    // The block for entity e at item position i (its place in ToolpathList
    // while the tool path is walked item by item; 0 for a command written
    // once with position 0; -1 for every other command). Empty: the line
    // writes nothing. Strike keywords and captured punch patterns append
    // their lines to the writer's MainProgramLines directly.
    std::string ExpandMillPostLine(std::string_view line, int e, int i);

    // A number text in the format's style (see cnc_number_format.h).
    std::string FormatCncNumber(std::string_view t) const;

    PunchStrikes& Strikes() { return strikes_; }

protected:
    // One line being expanded: the block so far (O), the prefix of the
    // keyword being read (P) and the entity and item position it is written
    // for.
    struct LineScan {
        std::string_view Line;
        int E = 0;
        int I = 0;
        std::string O;
        std::string P;
        // The line writes nothing.
        bool Stopped = false;
        // Nothing after the current keyword is read.
        bool Cut = false;
    };

    // What writes one keyword: the milling and punching keywords here, the
    // turning ones in the turning expander.
    using KeywordHandler = std::function<void(const std::string& k, LineScan& s)>;
    // The line read keyword by keyword, each handed to `handle`; with
    // captureCommands a line that wrote something while a punch pattern is
    // being captured becomes the captured command instead of a block.
    std::string ScanLine(std::string_view line, int e, int i, bool captureCommands, const KeywordHandler& handle);
    void HandleKeyword(const std::string& k, LineScan& s);
    // " G90" after an incremental block, at the first keyword past the
    // numbering group, when the format asks for it.
    void WritePendingG90(LineScan& s);
    bool LineSelection(const std::string& k, LineScan& s);
    bool Settings(const std::string& k, LineScan& s);
    bool NumberingAndDepthSteps(const std::string& k, LineScan& s);
    bool PassesAndSubroutines(const std::string& k, LineScan& s);
    bool NamesToolsAndFeeds(const std::string& k, LineScan& s);
    bool ShapesAndBillet(const std::string& k, LineScan& s);
    bool Coordinates(const std::string& k, LineScan& s);

    // The value written right-aligned with DecimalPlaces decimals, then in
    // the format's style.
    std::string Num(double v) const;
    // Reports a keyword value or tool number that is no whole number, once
    // per template.
    void ReportBadValue(const std::string& k, const std::string& value);

    PostExpanderContext c_;

private:
    void PunchStationOffset(LineScan& s);
    void RunCapturedCommand();

    PunchStrikes strikes_;
    bool badValueReported_ = false;
};

}  // namespace trunovo::design
