/*
 * Works out the text and the boxes of the printed job page from the values passed in; it draws
 * nothing and keeps nothing between calls. LayOutPrintPage stacks the page's panels from the top
 * down, PlaceMainPicture scales the simulation's pictures to the width of a given panel, and the
 * other functions build text lines and tool picture boxes.
 */
#include "lessons/print_page.h"

#include <algorithm>

#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"

namespace trunovo::lessons {

std::vector<std::string> ListingLines(const std::vector<std::string>& program) {
    // The listing opens with three empty lines.
    std::vector<std::string> lines(3);
    lines.reserve(program.size() + 3);
    for (const std::string& line : program) lines.push_back("      " + line);
    return lines;
}

PrintPageLayout LayOutPrintPage(const PrintPageMetrics& m) {
    PrintPageLayout page;
    page.Width = 80 * m.LetterWidth;
    page.Height = m.ScreenHeight;
    const int width = std::max(0, page.Width - 2 * kPrintPageMargin);
    // Each box starts where the one above ends, so a change of height moves all that follow. A
    // negative height becomes 0, as for the main image when the panels above already fill the
    // client height.
    auto below = [&](const PageBox& above, int height) {
        return PageBox{kPrintPageMargin, above.Top + above.Height, width, std::max(0, height)};
    };
    page.Title = {kPrintPageMargin, kPrintPageMargin, width, m.TitleHeight};
    page.JobDetails = below(page.Title, 10 * m.LetterHeight);
    // The tool list shows every tool whole: its panel is as high as the
    // memo's lines, which may be taller than the letters.
    page.ToolList = below(page.JobDetails, std::max(m.LineHeight, m.LetterHeight) * m.ToolCount);
    page.Tooling = below(page.ToolList, m.ToolLibraryListHeight / 2 + 50);
    page.MainImage = below(page.Tooling, m.ClientHeight - (page.Tooling.Top + page.Tooling.Height));
    // The program name beside the job details, inside their panel.
    page.NameEdit = {30 * m.LetterWidth, m.LetterHeight, 30 * m.LetterWidth, m.LetterHeight + 6};
    return page;
}

std::vector<std::string> JobDetailLines(const JobDetails& d) {
    return {"",
            d.Heading,
            " ",
            d.LengthCaption + " " + d.Length + " " + d.WidthCaption + " " + d.Width + " " + d.DepthCaption + " " +
                d.Depth,
            d.MachineCaption + "..." + d.MachineFile,
            d.ProgramName,
            "Date..." + d.Date + "  Time..." + d.Time,
            d.TimeLabel + " " + d.JobTime};
}

std::vector<std::string> ToolListLines(const std::vector<std::string>& library) {
    std::vector<std::string> lines;
    lines.reserve(library.size());
    for (const std::string& line : library) lines.push_back(shared::UpperAscii(line));
    return lines;
}

std::vector<PageBox> ToolPicturePlaces(int count, int panelWidth, int panelHeight) {
    std::vector<PageBox> places;
    // The places run on to the right in one row without wrapping: a panel 200 wide gives lefts of
    // 2, 112 and 222. A count of 0 gives no places.
    for (int i = 0; i < count; ++i) places.push_back({2 + i * (panelWidth / 2 + 10), 2, panelWidth / 2, panelHeight / 2});
    return places;
}

MainPicturePlacement PlaceMainPicture(const MainPictureSources& in, const PageBox& panel, int windowWidth) {
    MainPicturePlacement out;
    // Converts simulation panel units to page units; a panel without width gives scale 0 and so an
    // empty picture instead of a division by zero.
    const double s = in.SimPanelWidth > 0 ? static_cast<double>(panel.Width) / in.SimPanelWidth : 0.0;
    auto scaled = [s](double value) { return shared::RoundHalfEven(value * s); };
    PageBox& p = out.Panel;
    p.Width = panel.Width;
    p.Height = scaled(in.SimPanelHeight);
    p.Left = (windowWidth - p.Width) / 2;
    p.Top = panel.Top;
    const PageBox whole{0, 0, p.Width, p.Height};
    // Turning is tested first, so it shows the plan alone even when a side view is set.
    if (in.Turning) {
        out.Plan = whole;
    } else if (in.SideView) {
        // A side view as wide as the whole simulation panel means the two are stacked; otherwise
        // they stand side by side.
        if (in.SideViewPanelWidth == in.SimPanelWidth) {
            // Plan above side: the side picture in the upper half.
            out.Side = {0, 0, p.Width, p.Height / 2};
            // The plan takes the remainder, so an odd height leaves no gap: 301 splits into 150
            // and 151.
            out.Plan = {0, p.Height / 2, p.Width, p.Height - p.Height / 2};
            p.Top -= scaled(in.SimPanelHeight / 2 - in.SideBilletHeight);
        } else {
            // The side picture moves up by half the height its billet leaves free: at scale 0.5, a
            // panel of 400 and a billet of 120 give -70.
            out.Side = {0, -scaled((in.SimPanelHeight - in.SideBilletHeight) / 2), p.Width / 2, p.Height};
            out.Plan = {p.Width / 2, 0, p.Width - p.Width / 2, p.Height};
            p.Top -= scaled((in.SimPanelHeight - in.PlanBilletHeight) / 2);
        }
    } else {
        if (in.View3d) {
            const double ratio =
                in.RatioDenominator != 0 ? static_cast<double>(in.RatioNumerator) / in.RatioDenominator : 0.0;
            // This sets the bottom edge: it lies below the panel's old top by the scaled side
            // height, the foreshortened plan height and the offset. At scale 0.5, with heights 120
            // and 200, ratio 0.5 and no offset, that is 60 + 50 = 110.
            p.Top = shared::RoundHalfEven(scaled(in.SideBilletHeight) + in.PlanBilletHeight * ratio * s) + p.Top +
                    in.VerticalOffset - p.Height;
        } else {
            p.Top -= scaled((in.SimPanelHeight - in.PlanBilletHeight) / 2);
        }
        out.Plan = whole;
    }
    return out;
}

}  // namespace trunovo::lessons
