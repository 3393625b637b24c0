/*
 * Builds the elements of a panel's character screen once, as child widgets, and brings them up to
 * date from the model's record whenever ShowModel runs. ShowModel sizes the screen, places the
 * elements, moves the cursors, then colours, fills and finally shows or hides them. That order
 * counts: the address cursor is set from the placed position of the address line, and the last
 * step decides what stands in front. ContainerOf serves both construction and placement, so that
 * an element's parent and its coordinates agree. ShowReadout can renew a single field between full
 * updates.
 */
#include "panels/fanuc/ui/character_screen.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

#include "panels/fanuc/keys/address_keys.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::fanuc {

namespace {

using SPart = ScreenPart;

// The 0 panels' modal list starts with this heading.
constexpr const char* kModalHeading = "(MODAL)";
// The program area's rows.
constexpr int kProgramRows = 12;
// The G and M lists show this many lines at a time, counted from the scroll position.
constexpr int kGmRows = 4;

// QColor::fromRgb ignores the alpha bits of the value, so the colour is opaque whatever they hold.
QColor ToColour(ScreenColour colour) { return QColor::fromRgb(static_cast<QRgb>(colour)); }

SPart PartAt(std::size_t index) { return static_cast<SPart>(index); }

// Compares positions in ScreenPart, so b1 to b10 must stay together in the enumeration.
bool IsBracket(SPart part) {
    return static_cast<std::size_t>(part) >= static_cast<std::size_t>(SPart::b1) &&
           static_cast<std::size_t>(part) <= static_cast<std::size_t>(SPart::b10);
}

// Option1 to Option5 must likewise stay together and in order: Colour and Fill turn the distance
// from Option1 into an index of the soft-key labels.
bool IsOption(SPart part) {
    return static_cast<std::size_t>(part) >= static_cast<std::size_t>(SPart::Option1) &&
           static_cast<std::size_t>(part) <= static_cast<std::size_t>(SPart::Option5);
}

// The sub-panels, which carry a background and hold other elements.
bool IsContainer(SPart part) {
    switch (part) {
        case SPart::TopLinePanel:
        case SPart::ToolFeedSpeedPanel:
        case SPart::ActualPosPanel:
        case SPart::OptionPanel:
        case SPart::GcodePanel:
        case SPart::XYZPanel:
        case SPart::MdiPanel:
        case SPart::ModalPanel: return true;
        default: return false;
    }
}

// The elements drawn in the large font. Colour also treats them apart from the rest.
bool IsLarge(SPart part) {
    switch (part) {
        case SPart::PosxLabel:
        case SPart::PosYlabel:
        case SPart::PosZlabel:
        case SPart::X_Axes:
        case SPart::Y_AXes:
        case SPart::Z_AXes: return true;
        default: return false;
    }
}

bool IsBar(SPart part) { return part == SPart::EditCursor || part == SPart::OffsetCursor || part == SPart::AdrsCursor; }

QStringList AllLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) out << platform::ToQt(line);
    return out;
}

QStringList ScreenLines(const std::vector<std::string>& lines, std::size_t first, std::size_t count) {
    QStringList out;
    for (std::size_t i = first; i < lines.size() && out.size() < static_cast<qsizetype>(count); ++i)
        out << platform::ToQt(lines[i]);
    return out;
}

}  // namespace

// Maps a read-out field to the element that shows it. A field without an element of its own gives
// nullopt, which ShowReadout takes as nothing to do.
std::optional<ScreenPart> ScreenPartOf(motion::ReadoutField field) {
    using RF = motion::ReadoutField;
    switch (field) {
        case RF::FeedLabel: return SPart::FeedLabel;
        case RF::ToolLabel: return SPart::ToolLabel;
        case RF::Speedlabel: return SPart::Speedlabel;
        case RF::XLabel: return SPart::XLabel;
        case RF::Ylabel: return SPart::Ylabel;
        case RF::Zlabel: return SPart::Zlabel;
        case RF::X_Axes: return SPart::X_Axes;
        case RF::Y_AXes: return SPart::Y_AXes;
        case RF::Z_AXes: return SPart::Z_AXes;
        default: return std::nullopt;
    }
}

// The variant is kept by reference and read at each later update and repaint, so it must outlive
// the screen.
CharacterScreen::CharacterScreen(QWidget* parent, const PanelVariant& variant, const QFont& font,
                                 const QFont& largeFont)
    : QWidget(parent), variant_(variant), font_(font), large_(largeFont) {
    setObjectName(QStringLiteral("PosPanel"));
    // Sub-panels first, so that their elements stand in front of them.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < kScreenPartCount; ++i) {
            const SPart part = PartAt(i);
            // The first pass takes only the sub-panels and the second only the other elements. By
            // then parts_ holds every sub-panel, so the owner looked up below is never null.
            // ContainerOf gives the sub-panels themselves no container, which makes them children
            // of the screen.
            if (IsContainer(part) != (pass == 0)) continue;
            const auto container = ContainerOf(part);
            QWidget* owner = container ? static_cast<QWidget*>(Part(*container)) : this;
            // Qt's parent owns the new element and deletes it, so parts_ holds plain pointers that
            // nobody has to free.
            auto* text = new ScreenText(owner, QString::fromLatin1(ScreenPartName(part)));
            const QFontMetrics metrics(IsLarge(part) ? large_ : font_);
            text->SetScreenFont(IsLarge(part) ? large_ : font_, metrics.height());
            if (part == SPart::ToolLabel || part == SPart::Speedlabel || part == SPart::FeedLabel)
                text->SetRightAligned(true);
            // Elements stay hidden until ShowParts decides, so nothing appears before it has been
            // placed and filled.
            text->hide();
            parts_[i] = text;
        }
    }
    // Two sub-panels lie over the program area's rows and stand in front
    // of what fills that area: the 21i MDI modal line over its eighth row,
    // and the offset page's position box over the offset columns' last
    // rows.
    Part(SPart::ModalPanel)->raise();
    Part(SPart::ActualPosPanel)->raise();
    if (variant_.Series21i) {
        modalLabel_ = new ScreenText(Part(SPart::ModalPanel), QStringLiteral("modallabel"));
        modalLabel_->SetScreenFont(font_, QFontMetrics(font_).height());
    }
    // The fixed texts.
    Part(SPart::AdrsEdit)->SetText(QString::fromLatin1(variant_.AddressPrompt));
    Part(SPart::ActualPositionLabel)->SetText(QStringLiteral(" ACTUAL POSITION"));
    Part(SPart::XLetter)->SetText(QStringLiteral("X"));
    Part(SPart::YLetter)->SetText(QStringLiteral("Y"));
    Part(SPart::ZLetter)->SetText(QStringLiteral("Z"));
    Part(SPart::PosxLabel)->SetText(QStringLiteral("X"));
    Part(SPart::PosYlabel)->SetText(QStringLiteral("Y"));
    Part(SPart::PosZlabel)->SetText(QStringLiteral("Z"));
    Part(SPart::Label1)->SetText(QString::fromLatin1(kStatusMarks));
    // Even k gives the opening bracket and odd k the closing one: b1 and b2 make the first pair,
    // b9 and b10 the fifth.
    for (int k = 0; k < 10; ++k)
        Part(PartAt(static_cast<std::size_t>(SPart::b1) + k))->SetText(k % 2 == 0 ? QStringLiteral("[")
                                                                                  : QStringLiteral("]"));
}

// The constructor uses the answer to choose a widget's parent and Place uses it to shift
// coordinates, so both must see the same answer for the life of the screen. The title line's
// elements and the large digits have a sub-panel only on the 21i; on the 0 panels they stand
// directly on the screen.
std::optional<ScreenPart> CharacterScreen::ContainerOf(ScreenPart part) const {
    switch (part) {
        case SPart::ActualPosLabel:
        case SPart::Name:
        case SPart::Nblock:
            if (variant_.Series21i) return SPart::TopLinePanel;
            return std::nullopt;
        case SPart::AdrsEdit:
        case SPart::Adrs:
        case SPart::AdrsCursor:
        case SPart::FeedLabel:
        case SPart::Speedlabel:
        case SPart::ToolLabel:
        case SPart::Modelabel:
        case SPart::Label1:
        case SPart::TimeLabel: return SPart::ToolFeedSpeedPanel;
        case SPart::ActualPositionLabel:
        case SPart::XLetter:
        case SPart::YLetter:
        case SPart::ZLetter:
        case SPart::XLabel:
        case SPart::Ylabel:
        case SPart::Zlabel: return SPart::ActualPosPanel;
        case SPart::GcodeListonLeft:
        case SPart::GcodeListOnRight: return SPart::GcodePanel;
        case SPart::MdiGandMList:
        case SPart::MdiModalList: return SPart::MdiPanel;
        case SPart::PosxLabel:
        case SPart::PosYlabel:
        case SPart::PosZlabel:
        case SPart::X_Axes:
        case SPart::Y_AXes:
        case SPart::Z_AXes:
            if (variant_.Series21i) return SPart::XYZPanel;
            return std::nullopt;
        default:
            if (IsOption(part) || IsBracket(part)) return SPart::OptionPanel;
            return std::nullopt;
    }
}

// The layout measures from the screen's corner, while Qt places a child from its parent's corner.
// An element at Left 50 in a sub-panel at Left 10 is therefore set to 40. One subtraction is
// enough, because sub-panels never stand in other sub-panels.
void CharacterScreen::Place(const ScreenLayout& layout) {
    for (std::size_t i = 0; i < kScreenPartCount; ++i) {
        const SPart part = PartAt(i);
        ScreenRect r = layout[part];
        // Elements of a sub-panel are placed within it.
        if (const auto container = ContainerOf(part)) {
            r.Left -= layout[*container].Left;
            r.Top -= layout[*container].Top;
        }
        parts_[i]->setGeometry(r.Left, r.Top, r.Width, r.Height);
    }
    // The modal label is not one of parts_, so the loop above does not reach it. It starts at 0, 0
    // because its parent is the modal panel itself.
    if (modalLabel_ != nullptr) {
        const ScreenRect& r = layout[SPart::ModalPanel];
        modalLabel_->setGeometry(0, 0, r.Width, r.Height);
    }
}

// Keeps the record's background in background_, where paintEvent finds it. The text colour comes
// from the variant instead.
void CharacterScreen::Colour(const PanelWindowState& s) {
    background_ = ToColour(s.Background);
    const QColor text = ToColour(variant_.Text);
    for (std::size_t i = 0; i < kScreenPartCount; ++i) {
        const SPart part = PartAt(i);
        ScreenText* t = parts_[i];
        // Giving a cursor the same colour for text and background makes it a solid bar.
        if (IsBar(part)) {
            t->SetColours(text, text, true);
        } else if (IsOption(part)) {
            // The inverse label names the choice in force.
            const bool inverse = s.SoftKeys[i - static_cast<std::size_t>(SPart::Option1)].Inverse;
            t->SetColours(inverse ? background_ : text, inverse ? text : background_, true);
        } else {
            // The large digits stand over their panel's background, which
            // is the screen's.
            t->SetColours(text, background_, !IsLarge(part));
        }
    }
    if (modalLabel_ != nullptr) modalLabel_->SetColours(text, background_, true);
    // The children do not cover the whole screen, so the screen itself must repaint to show a new
    // background and its edge.
    update();
}

// Sets the text of hidden elements too, so that ShowParts only has to choose among them. It must
// run after Place, since the address cursor's position is worked out from where the address line
// stands.
void CharacterScreen::Fill(const PanelWindowModel& model, const interpreter::ModalCodeDisplay& modal) {
    const PanelWindowState& s = model.State();
    Part(SPart::ActualPosLabel)->SetText(platform::ToQt(s.Title));
    Part(SPart::Name)->SetText(platform::ToQt(s.ProgramName));
    Part(SPart::Nblock)->SetText(platform::ToQt(s.BlockNumber));
    Part(SPart::NameLabel)->SetText(Part(SPart::Name)->Text());
    Part(SPart::NBlockLabel)->SetText(Part(SPart::Nblock)->Text());
    // Keeps the page between 0 and 12 rows: a record asking for 15 gets 12, and a negative number
    // gives an empty page.
    const std::size_t rows = static_cast<std::size_t>(std::clamp(s.LinesPerPage, 0, kProgramRows));
    QStringList page = ScreenLines(s.ProgramList, static_cast<std::size_t>(std::max(0, s.PageTop)), rows);
    // The cursor's line scrolled as the cursor placement left it.
    const qsizetype scrolledRow = static_cast<qsizetype>(s.ScrolledLine) - std::max(0, s.PageTop);
    if (s.ScrolledLine >= 0 && scrolledRow >= 0 && scrolledRow < page.size())
        page[scrolledRow] = page[scrolledRow].mid(s.ScrolledColumns);
    Part(SPart::CncEdit)->SetLines(page);
    // The directory page in the program area's rows; a folder of more
    // than 48 programs shows its first 48.
    Part(SPart::CncList)->SetLines(ScreenLines(s.DirectoryPage, 0, static_cast<std::size_t>(kProgramRows)));
    // A line longer than its field shows its end, where the cursor is; the
    // 21i's cursor takes the field's last cell (after it stands the feed).
    ScreenText* addressLine = Part(SPart::Adrs);
    // The field's width in whole cells, so 160 pixels at 8 per cell give 20, of which the 21i uses
    // 19. A cell width of 0 gives no cells instead of a division by zero.
    const int fieldCells = s.Cell.Width > 0 ? s.Screen[SPart::Adrs].Width / s.Cell.Width : 0;
    const int addressCells = variant_.Series21i ? std::max(fieldCells - 1, 0) : fieldCells;
    addressLine->SetText(platform::ToQt(AddressLineView(s.Address, addressCells)));
    // Replaces the variant's prompt, which the constructor set, with the one now in the record.
    Part(SPart::AdrsEdit)->SetText(platform::ToQt(s.AddressPrompt));
    // The OFFSET screen's pages as last drawn from the tables.
    Part(SPart::OffsetPageN)->SetLines(AllLines(s.LatheOffsets.N));
    Part(SPart::OffsetPageX)->SetLines(AllLines(s.LatheOffsets.X));
    Part(SPart::OffsetPageZ)->SetLines(AllLines(s.LatheOffsets.Z));
    Part(SPart::OffsetPageR)->SetLines(AllLines(s.LatheOffsets.R));
    Part(SPart::OffsetPageT)->SetLines(AllLines(s.LatheOffsets.T));
    Part(SPart::OffsetPageCol1)->SetLines(AllLines(s.MillOffsets.Left));
    Part(SPart::OffsetPageCol2)->SetLines(AllLines(s.MillOffsets.Right));
    Part(SPart::G54PageCol1)->SetLines(AllLines(s.WorkShifts.Left));
    Part(SPart::G54PageCol2)->SetLines(AllLines(s.WorkShifts.Right));
    Part(SPart::Modelabel)->SetText(platform::ToQt(model.Keys().ModeLabel));
    Part(SPart::TimeLabel)->SetText(platform::ToQt(s.TimeText));
    for (std::size_t k = 0; k < s.SoftKeys.size(); ++k)
        Part(PartAt(static_cast<std::size_t>(SPart::Option1) + k))->SetText(platform::ToQt(s.SoftKeys[k].Text));
    // A negative scroll position counts as 0. Both lists start from the same line, so their rows
    // stay side by side, and a list that is already at its end shows fewer rows or none.
    const std::size_t gmFirst = static_cast<std::size_t>(std::max(0, s.GmScrollPosition));
    Part(SPart::GcodeListonLeft)->SetLines(ScreenLines(s.GmLists.Left, gmFirst, kGmRows));
    Part(SPart::GcodeListOnRight)->SetLines(ScreenLines(s.GmLists.Right, gmFirst, kGmRows));
    // These are the nine fields that ScreenPartOf maps to an element; a field added there must be
    // added here as well to be renewed by a full update.
    for (const motion::ReadoutField field :
         {motion::ReadoutField::FeedLabel, motion::ReadoutField::ToolLabel, motion::ReadoutField::Speedlabel,
          motion::ReadoutField::XLabel, motion::ReadoutField::Ylabel, motion::ReadoutField::Zlabel,
          motion::ReadoutField::X_Axes, motion::ReadoutField::Y_AXes, motion::ReadoutField::Z_AXes})
        ShowReadout(s, field);

    // The MDI page's data list and modal list, and the 21i modal line.
    const Panel id = variant_.Id;
    Part(SPart::MdiGandMList)->SetLines(ScreenLines(model.Keys().MdiData, 0, model.Keys().MdiData.size()));
    // Only the 0M and 0T add lines below the heading; on other panels the list holds the heading
    // alone.
    QStringList modalLines{QString::fromLatin1(kModalHeading)};
    if (id == Panel::Fanuc0M)
        for (const std::string& line : modal.Mill0MList) modalLines << platform::ToQt(line);
    if (id == Panel::Fanuc0T)
        for (const std::string& line : modal.Turn0TList) modalLines << platform::ToQt(line);
    Part(SPart::MdiModalList)->SetLines(modalLines);
    // The label exists only on the 21i panels, so this test also stands for the series. The 21iT
    // takes the lathe text and any other 21i the mill text.
    if (modalLabel_ != nullptr)
        modalLabel_->SetText(platform::ToQt(id == Panel::Fanuc21iT ? modal.Turn21iTLabel : modal.Mill21iMLabel));

    // The address cursor follows the end of the typed text.
    if (variant_.Series21i) {
        ScreenText* adrs = Part(SPart::Adrs);
        ScreenText* cursor = Part(SPart::AdrsCursor);
        // Both widgets have the status panel as parent, so their x values can be compared
        // directly. Address text starting at 40 and measuring 24 pixels puts the cursor at 64. The
        // text must already be set above, or the cursor would follow the old one.
        const int end = adrs->x() + QFontMetrics(font_).horizontalAdvance(adrs->Text());
        cursor->move(end, cursor->y());
        cursor->raise();
    }
}

void CharacterScreen::SetShown(ScreenPart part, bool shown) { Part(part)->setVisible(shown); }

// Starts from the parts the layout has and only takes away from there. Hiding a sub-panel also
// hides the elements in it, whatever their own setting.
void CharacterScreen::ShowParts(const PanelWindowModel& model) {
    const PanelWindowState& s = model.State();
    const ScreenLayout& layout = s.Screen;
    const bool prog = s.Page == ScreenPage::Prog;
    const bool pos = s.Page == ScreenPage::Pos;
    const bool offset = s.Page == ScreenPage::Offset;
    // Everything the panel has is shown, then the pages take away what
    // they cover.
    for (std::size_t i = 0; i < kScreenPartCount; ++i) parts_[i]->setVisible(layout.Present[i]);
    // Can hide a part but never show one, so a part the panel lacks stays hidden and the order of
    // the calls below does not matter.
    const auto hide = [&](SPart part, bool hidden) {
        if (hidden) SetShown(part, false);
    };
    hide(SPart::NameLabel, true);
    hide(SPart::NBlockLabel, true);
    // The program text gives way to the directory as well as to the MDI page.
    hide(SPart::CncEdit, !prog || s.DirectoryListed || s.MdiPageShown);
    hide(SPart::CncList, !prog || !s.DirectoryListed);
    hide(SPart::ModalPanel, !s.ModalLineShown);
    hide(SPart::MdiPanel, !(prog && s.MdiPageShown));
    // The 0 panels' OFFSET screen shows either the offsets or the work
    // shifts; the position box stands under both.
    const bool offsets = offset && !s.WorkShiftPageShown;
    const bool workShifts = offset && s.WorkShiftPageShown;
    for (const SPart part : {SPart::OffsetPageCol1, SPart::OffsetPageCol2, SPart::OffsetPageN, SPart::OffsetPageX,
                             SPart::OffsetPageZ, SPart::OffsetPageR, SPart::OffsetPageT, SPart::OffsetCursor})
        hide(part, !offsets);
    hide(SPart::ActualPosPanel, !offset);
    hide(SPart::G54PageCol1, !workShifts);
    hide(SPart::G54PageCol2, !workShifts);
    // The 21i POS screen takes the address line away.
    hide(SPart::Adrs, !s.AddressLineShown);
    hide(SPart::AdrsCursor, !s.AddressLineShown);
    // The letters and digits are named along with their panel because on the 0 panels they are
    // children of the screen, and hiding XYZPanel would leave them standing.
    for (const SPart part : {SPart::XYZPanel, SPart::PosxLabel, SPart::PosYlabel, SPart::PosZlabel, SPart::X_Axes,
                             SPart::Y_AXes, SPart::Z_AXes})
        hide(part, !pos);
    // On the 0 panels the program name and block number leave the POS page; the 21i keeps them in
    // its title line.
    if (!variant_.Series21i) {
        hide(SPart::Name, pos);
        hide(SPart::Nblock, pos);
    }
    // This takes the prompt, the address line and the mode, time and feed labels away together, as
    // they all stand in this panel.
    hide(SPart::ToolFeedSpeedPanel, !s.StatusLinesShown);
    hide(SPart::GcodePanel, !s.GmPanelShown);
    // The lists stand over the program area's lower rows, which the 9-row
    // EDIT page leaves empty.
    if (s.GmPanelShown) Part(SPart::GcodePanel)->raise();
    hide(SPart::EditCursor, !s.EditCursorShown);
    // A lathe has no Y.
    if (variant_.Lathe)
        for (const SPart part : {SPart::PosYlabel, SPart::Y_AXes, SPart::YLetter, SPart::Ylabel}) hide(part, true);
}

// Brings the whole screen up to date. Place resets every element to its layout rectangle, so the
// moves and the prompt's new width must come after it on each call. ShowParts comes last, so that
// the G/M panel it raises stands in front of the cursors raised here.
void CharacterScreen::ShowModel(const PanelWindowModel& model, const interpreter::ModalCodeDisplay& modal) {
    const PanelWindowState& s = model.State();
    resize(s.ScreenWidth, s.ScreenHeight);
    Place(s.Screen);
    // The edit cursor stands where the program page put it.
    if (s.EditCursorPlaced) {
        ScreenText* cursor = Part(SPart::EditCursor);
        // The record's coordinates are used unshifted because this cursor is a child of the
        // screen, not of a sub-panel. Without a placement it stays where the layout put it.
        cursor->move(s.EditCursorLeft, s.EditCursorTop);
        cursor->raise();
    }
    // The bar under the selected offset number, and the prompt as wide as
    // its text (the 21i's "ACT." takes 4 cells).
    ScreenText* offsetCursor = Part(SPart::OffsetCursor);
    offsetCursor->move(s.OffsetCursor.Left, s.OffsetCursor.Top);
    offsetCursor->raise();
    if (variant_.Series21i) {
        ScreenText* prompt = Part(SPart::AdrsEdit);
        // Only the width changes; the height stays as Place set it. Four characters in cells of 8
        // pixels make 32.
        prompt->resize(static_cast<int>(s.AddressPrompt.size()) * s.Cell.Width, prompt->height());
    }
    Colour(s);
    Fill(model, modal);
    ShowParts(model);
}

// The field's number is the index into the record's read-outs. Position, colour and visibility
// stay untouched, so this can run alone between full updates.
void CharacterScreen::ShowReadout(const PanelWindowState& s, motion::ReadoutField field) {
    if (const auto part = ScreenPartOf(field)) Part(*part)->SetText(platform::ToQt(s.Readouts[static_cast<std::size_t>(field)]));
}

// Paints only the ground and the edge; the elements are widgets of their own and draw themselves
// on top. Until Colour has run the ground is black.
void CharacterScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    // The 21i screen sits in a lowered bevel, the 0 panels' in a raised
    // edge.
    const QColor light(0xFF, 0xFF, 0xFF);
    const QColor dark(0x80, 0x80, 0x80);
    const bool lowered = variant_.Series21i;
    // Draws one ring of single-pixel lines per step, each a pixel further in, so Bevel is the
    // edge's thickness and 0 draws none.
    for (int k = 0; k < variant_.Bevel; ++k) {
        const QRect r = rect().adjusted(k, k, -k - 1, -k - 1);
        painter.setPen(lowered ? dark : light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        // The two colours change places for the lower and right sides, which gives the edge its
        // depth. Drawn second, these lines also take the bottom-left and top-right corners they
        // share with the first two.
        painter.setPen(lowered ? light : dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

}  // namespace trunovo::fanuc
