// The settings dialog's own pages: Machine Settings, Billet Settings,
// Machine Control and RS232 Options. Captions and defaults are those the
// menu-text file replaces by control name, so every control keeps its name.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ui/qt_message_boxes.h"
#include "shared/ui/option_tab_dlg.h"

namespace trunovo::shared {

namespace {

using S = MachineSettings;
using D = SettingsDialog;

// SizeEdit falls back to this width. The places that pass their own are the machine name (150),
// the decimal letters (110), the framing characters (40), and the direction and line-end edits
// (30).
constexpr int kPageEditWidth = 52;
// SizeEdit takes no height, so every edit it sizes gets this one and a row of edits lines up
// whatever the widths.
constexpr int kPageRowHeight = 21;

// A page and its layout with the pages' common margins.
template <class Layout>
Layout* MakePageLayout(QWidget* page) {
    // Constructing the layout on the page installs it there and gives the page ownership. A page
    // can have only one such layout, so callers nest further rows and columns inside this one.
    // They may still change it: two pages widen the spacing to 6.
    auto* layout = new Layout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    return layout;
}

// The parent owns the group, but the caller still has to put it into a layout. The object name is
// what the menu text finds the control by, so renaming a group here would cost it its replaced
// caption.
QGroupBox* MakeGroup(QWidget* parent, const char* name, const char* caption) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

// Installs the grid on the given widget, which must not have a layout yet. Callers whose widget
// has no frame around it override the margins afterwards, because these are meant to clear a group
// box's border.
QGridLayout* MakeGrid(QWidget* parent) {
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    return grid;
}

// Columns take the width their captions need; what is left stays empty at
// the right.
QVBoxLayout* MakeColumn(QBoxLayout* row) {
    // The column starts without a parent and passes to the row with addLayout. Columns stand in
    // the order of the calls, so the order of the MakeColumn calls decides the order on the page,
    // not the order in which the columns are filled.
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    row->addLayout(column);
    return column;
}

// Fixes width and height together, so layouts cannot stretch the edit; spare room has to go to a
// stretch or to another widget.
void SizeEdit(QLineEdit* edit, int width = kPageEditWidth) { edit->setFixedSize(width, kPageRowHeight); }


}  // namespace

// Three rows of a caption and an edit for the X, Y and Z of one setting.
struct TOptionTabDlg::AxisRows {
    // The arrays below run in step: index 0 is X, 1 is Y and 2 is Z. In the Minimum Group, index 1
    // joins the label MinimumY, its caption, the edit EditMinY and the field S::EditMinY. A shift
    // in one array alone would show a value under the wrong axis.
    const char* Group;
    const char* GroupCaption;
    const char* Labels[3];
    const char* Captions[3];
    const char* Edits[3];
    SettingsField Values[3];
};

// Builds the box and its three rows from one table entry, with the array index serving as the grid
// row. The group comes back parented but not yet laid out, so that the caller can choose its
// column.
QWidget* TOptionTabDlg::AddAxisGroup(QWidget* parent, const AxisRows& rows) {
    QGroupBox* group = MakeGroup(parent, rows.Group, rows.GroupCaption);
    QGridLayout* grid = MakeGrid(group);
    for (int i = 0; i < 3; ++i)
        SizeEdit(AddEditRow(grid, i, rows.Labels[i], rows.Captions[i], rows.Edits[i], rows.Values[i]));
    return group;
}

// The three axis groups stand side by side on top; below them are three columns: the machine name
// and list, the choices, and the flags with a few values. The page belongs to pages_ from the
// start and is returned to the caller.
QWidget* TOptionTabDlg::BuildMachineSettingsPage() {
    auto* page = new QWidget(pages_);
    auto* layout = MakePageLayout<QVBoxLayout>(page);

    // The last member of each entry names fields of MachineSettings by pointer to member, so the
    // table itself reads no setting. AddEditRow receives the pointer and ties the edit to that
    // field.
    const AxisRows limits[] = {
        {"MinimumGroup1", "Minimum Group", {"MinimumX", "MinimumY", "MinimumZ"},
         {"Minimum X", "Minimum Y", "Minimum Z"}, {"EditMinX", "EditMinY", "EditMinZ"},
         {&S::EditMinX, &S::EditMinY, &S::EditMinZ}},
        {"MaximumGroup1", "Maximum Group", {"MaximumX", "MaximumY", "MaximumZ"},
         {"Maximum X", "Maximum Y", "Maximum Z"}, {"EditMaxX", "EditMaxY", "EditMaxZ"},
         {&S::EditMaxX, &S::EditMaxY, &S::EditMaxZ}},
        {"Homepositions1", "Home Positions", {"HomeOnX", "HomeOnY", "HomeOnZ"},
         {"Home On X", "Home On Y", "Home On Z"}, {"EditHomeOnX", "EditHomeOnY", "EditHomeOnZ"},
         {&S::EditHomeOnX, &S::EditHomeOnY, &S::EditHomeOnZ}},
    };
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    // One group for each table entry, from left to right, so reordering the table reorders the
    // groups.
    for (const AxisRows& a : limits) top->addWidget(AddAxisGroup(page, a));
    // Added without a stretch factor, whereas the bottom row gets 1 further down: when the page is
    // taller than needed, the extra height goes to the machine list and not to these groups.
    layout->addLayout(top);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    QVBoxLayout* machines = MakeColumn(bottom);
    auto* nameLabel = new QLabel(QStringLiteral("Active Machine Type"), page);
    nameLabel->setObjectName(QStringLiteral("MachineFileName"));
    machines->addWidget(nameLabel);
    // The machine name is no field of MachineSettings, so this edit gets a getter and a setter in
    // place of a member pointer. The getter spells out its return type to hand back a reference; a
    // deduced type would copy the string on each call.
    QLineEdit* name = AddEdit(
        page, "EditMachineFileName", [this]() -> const std::string& { return dialog_.MachineName(); },
        [this](std::string text) { dialog_.MachineName() = std::move(text); }, &D::EditMachineFileNameChange);
    SizeEdit(name, 150);
    nameLabel->setBuddy(name);
    machines->addWidget(name);
    machineFiles_ = new QListWidget(page);
    machineFiles_->setObjectName(QStringLiteral("FileListBox1"));
    // Shift and Ctrl can mark several machines, but the click handler below works only with the
    // item that was clicked.
    machineFiles_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    machineFiles_->setFixedWidth(150);
    // Set on the list and not on its viewport, the filter sees key presses meant for the list.
    // Mouse presses go to the viewport and do not pass through here.
    machineFiles_->installEventFilter(this);
    // ShowSettings has to follow FileListBox1Click, so that it works from what the click left in
    // dialog_. Passing this as the context ends the connection when the dialog is destroyed.
    connect(machineFiles_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        dialog_.FileListBox1Click(platform::FromQt(item->text()));
        ShowSettings();
    });
    // The stretch factor lets the list take all the height left under the name edit, while its
    // fixed width of 150 matches that edit.
    machines->addWidget(machineFiles_, 1);

    QVBoxLayout* options = MakeColumn(bottom);
    options->addWidget(AddChoice(page, "ToolChangeOptions1", "Tool Change Options",
                                 {"Automatic ToolChanger", "Manual Tooling"}, &S::ToolChangeOptions1));
    options->addWidget(AddChoice(page, "SpindleGroup", "Spindle", {"Manual Spindle", "Auto Spindle"},
                                 &S::SpindleGroup));
    // Takes up the spare height, so the two choices stay at the top at their natural size.
    options->addStretch();

    QVBoxLayout* flags = MakeColumn(bottom);
    // Overrides the 3 pixels set by MakeColumn, so that the check boxes stand close together.
    flags->setSpacing(0);
    flags->addWidget(AddCheck(page, "HomeSwitches", "Home Switches", &S::HomeSwitches));
    flags->addWidget(AddCheck(page, "CimActive", "CIM Active", &S::CimActive));
    flags->addWidget(AddCheck(page, "M06Active", "M06 Active", &S::M06Active));
    flags->addWidget(AddCheck(page, "UseG54", "Use G54 Datum Shift", &S::UseG54));
    // MakeGrid installs its grid on a widget, and the page already has a layout, so the three rows
    // get a plain widget of their own.
    auto* values = new QWidget(page);
    QGridLayout* grid = MakeGrid(values);
    // With no frame to clear, the side margins go to 0 and the rows start flush with the check
    // boxes; 4 pixels on top set them apart from the flags.
    grid->setContentsMargins(0, 4, 0, 0);
    SizeEdit(AddEditRow(grid, 0, "HomingSpeed", "Homing Speed", "EditHomingSpeed", &S::EditHomingSpeed));
    SizeEdit(AddEditRow(grid, 1, "NoofTools", "No Of Tools", "EditNoOfTools", &S::EditNoOfTools));
    SizeEdit(AddEditRow(grid, 2, "ReturnToRefLabel", "Reference G code", "ReturnToRefEdit", &S::ReturnToRefEdit));
    flags->addWidget(values);
    flags->addStretch();

    layout->addLayout(bottom, 1);
    return page;
}

// Three columns from left to right: misc options with the units, billet sizes, and work shifts.
// The page's own horizontal layout serves as the row the columns are added to, so there is no
// extra row layout as on the Machine Settings page.
QWidget* TOptionTabDlg::BuildBilletSettingsPage() {
    auto* page = new QWidget(pages_);
    auto* layout = MakePageLayout<QHBoxLayout>(page);
    layout->setSpacing(6);

    QVBoxLayout* left = MakeColumn(layout);
    QGroupBox* misc = MakeGroup(page, "MiscOptions1", "Misc Options");
    QGridLayout* miscGrid = MakeGrid(misc);
    // The first row passes a handler besides its field, so a change here also runs
    // EditMaxFastTraverseChange. The other two rows only carry their values.
    SizeEdit(AddEditRow(miscGrid, 0, "MaximumFastTraverse", "Maximum Fast Traverse", "EditMaxFastTraverse",
                        &S::EditMaxFastTraverse, &D::EditMaxFastTraverseChange));
    SizeEdit(AddEditRow(miscGrid, 1, "MaximumContourAngle", "Maximum Contour Angle", "EditMaxContourAngle",
                        &S::EditMaxContourAngle));
    SizeEdit(AddEditRow(miscGrid, 2, "ChordTolerance", "Chord Tolerance", "EditChordTolerance",
                        &S::EditChordTolerance));
    left->addWidget(misc);
    // The one choice on these pages that is kept in a member and given a click handler; the others
    // are only bound to their fields.
    unitsChoice_ = AddChoice(page, "UnitsOfMeasure1", "Units Of Measure",
                             {"Imperial Programming", "Metric Programming"}, &S::UnitsOfMeasure1,
                             &D::UnitsOfMeasure1Click);
    left->addWidget(unitsChoice_);
    // The machine's syntax checker is chosen in the main window; the name
    // only travels with the machine type.
    auto* syntaxLabel = new QLabel(QStringLiteral("Syntax Checker"), page);
    // Label and edit are in no layout, so if shown they would lie at the page's top left corner.
    // An explicit hide also holds when the page itself is shown. The edit is still made through
    // AddEdit, which binds it to its field like the visible ones.
    syntaxLabel->setObjectName(QStringLiteral("SynTaxCheckerLabel"));
    syntaxLabel->hide();
    QLineEdit* syntax = AddEdit(page, "SyntaxCheckerEdit", &S::SyntaxCheckerEdit);
    syntax->hide();
    left->addStretch();

    QVBoxLayout* middle = MakeColumn(layout);
    QGroupBox* sizes = MakeGroup(page, "BilletSizes1", "Billet Sizes");
    QGridLayout* sizeGrid = MakeGrid(sizes);
    // The spelling of the label names is part of the key for the menu text. Billetz with its small
    // z therefore stays as it is, though BilletX and BilletY are written otherwise.
    const struct {
        const char* label;
        const char* caption;
        const char* edit;
        SettingsField value;
    } billet[] = {
        {"BilletLength", "Billet Length", "EditBilletLength", &S::EditBilletLength},
        {"BilletWidth", "Billet Width", "EditBilletWidth", &S::EditBilletWidth},
        {"BilletDepth", "Billet Depth", "EditBilletDepth", &S::EditBilletDepth},
        {"BilletX", "Billet X Shift", "EditBilletX", &S::EditBilletX},
        {"BilletY", "Billet Y Shift", "EditBilletY", &S::EditBilletY},
        {"Billetz", "Billet Z Shift", "EditBilletZ", &S::EditBilletZ},
    };
    int row = 0;
    // The counter moves on after each row, so the six entries fill rows 0 to 5 and leave row at 6
    // for the check box below. A new entry in the table pushes the check box down by itself.
    for (const auto& b : billet) SizeEdit(AddEditRow(sizeGrid, row++, b.label, b.caption, b.edit, b.value));
    // Spans one row and two columns, so the check box may run across both the caption and the edit
    // column without widening either.
    sizeGrid->addWidget(AddCheck(sizes, "RoundBillet", "Round Billet", &S::RoundBillet), row, 0, 1, 2);
    middle->addWidget(sizes);
    middle->addStretch();

    QVBoxLayout* right = MakeColumn(layout);
    QGroupBox* shifts = MakeGroup(page, "WorkShiftXYZ1", "Workshift X,Y,Z");
    QGridLayout* shiftGrid = MakeGrid(shifts);
    SizeEdit(AddEditRow(shiftGrid, 0, "XAxisShift", "X Axis Shift", "EditXaxisShift", &S::EditXaxisShift));
    SizeEdit(AddEditRow(shiftGrid, 1, "YAxisShift", "Y Axis Shift", "EditYaxisShift", &S::EditYaxisShift));
    SizeEdit(AddEditRow(shiftGrid, 2, "ZaxisShift", "Z Axis Shift", "EditZaxisShift", &S::EditZaxisShift));
    right->addWidget(shifts);
    right->addStretch();
    // Takes the spare width at the right, so the three columns keep the width their contents need.
    layout->addStretch();
    return page;
}

// Single values, flags and attachments go to the left column, feed and jog rates to the middle,
// tool change positions and the two direction groups to the right. Most of it comes from local
// tables, so a new setting of a known kind usually needs just one more entry.
QWidget* TOptionTabDlg::BuildMachineControlPage() {
    auto* page = new QWidget(pages_);
    auto* layout = MakePageLayout<QHBoxLayout>(page);
    layout->setSpacing(6);

    QVBoxLayout* left = MakeColumn(layout);
    auto* values = new QWidget(page);
    QGridLayout* grid = MakeGrid(values);
    grid->setContentsMargins(0, 0, 0, 0);
    // A null onChange means that the edit has no handler beyond its field. Only BufferSize names
    // one, but every entry states the member, so the loop can pass it on without a special case.
    const struct {
        const char* label;
        const char* caption;
        const char* edit;
        SettingsField value;
        Handler onChange;
    } rows[] = {
        {"ScaleFactorLabel", "Scale Factor", "ScaleFactor", &S::ScaleFactor, nullptr},
        {"BufferSizeLabel", "Buffer Moves", "BufferSize", &S::BufferSize, &D::BufferSizeChange},
        {"SpindleEncoderLabel", "Spindle Encoder", "SpindleEncoder", &S::SpindleEncoder, nullptr},
        {"MaximumSpindleSpeedLabel", "Max Spindle Speed", "MaximumSpindleSpeed", &S::MaximumSpindleSpeed, nullptr},
        {"TimerIntervalLabel", "Delay", "TimerInterval", &S::TimerInterval, nullptr},
        {"NodeLabel", "Node", "Node", &S::Node, nullptr},
        {"ToolChangeTypeLabel", "Tool Change Type", "ToolChangeType", &S::ToolChangeType, nullptr},
    };
    int row = 0;
    // The seven entries take rows 0 to 6, in table order.
    for (const auto& r : rows) SizeEdit(AddEditRow(grid, row++, r.label, r.caption, r.edit, r.value, r.onChange));
    left->addWidget(values);
    left->addWidget(AddCheck(page, "XYZarcs", "XYZ arcs", &S::XYZarcs));
    left->addWidget(AddCheck(page, "UseAllidle", "Use Allidle", &S::UseAllidle));
    QGroupBox* attachments = MakeGroup(page, "Attachments", "Attachments");
    auto* attached = new QVBoxLayout(attachments);
    attached->setContentsMargins(6, 0, 6, 2);
    attached->setSpacing(0);
    attached->addWidget(AddCheck(attachments, "FeedPot", "Feed Pot Fitted", &S::FeedPot));
    attached->addWidget(AddCheck(attachments, "SpeedPot", "Speed Pot Fitted", &S::SpeedPot));
    left->addWidget(attachments);
    left->addStretch();

    // The entries are picked by index below: 0 and 1 go to the middle column, 2 to the right.
    // Reordering them moves whole groups to other columns.
    const AxisRows rates[] = {
        {"MaxFeedRates", "Max Feed Rates", {"FeedOnXLabel", "FeedOnYLabel", "FeedOnZLabel"},
         {"Feed On X Axis", "Feed On Y Axis", "Feed On Z Axis"}, {"FeedOnX", "FeedOnY", "FeedOnZ"},
         {&S::FeedOnX, &S::FeedOnY, &S::FeedOnZ}},
        {"MaxJogRates", "Max Jog Rates", {"JogOnXLabel", "JogOnYLabel", "JogOnZLabel"},
         {"Jog On X Axis", "Jog On Y Axis", "Jog On Z Axis"}, {"JogOnX", "JogOnY", "JogOnZ"},
         {&S::JogOnX, &S::JogOnY, &S::JogOnZ}},
        {"ToolChangePositions", "Tool Change Positions",
         {"ToolChangeOnXLabel", "ToolChangeOnYLabel", "ToolChangeOnZLabel"},
         {"Tool Change On X", "Tool Change On Y", "Tool Change On Z"},
         {"ToolChangeOnX", "ToolChangeOnY", "ToolChangeOnZ"},
         {&S::ToolChangeOnX, &S::ToolChangeOnY, &S::ToolChangeOnZ}},
    };
    // Both columns are made before either is filled, which fixes their places. The right one can
    // then take its remaining groups from the loop further down.
    QVBoxLayout* middle = MakeColumn(layout);
    QVBoxLayout* right = MakeColumn(layout);
    middle->addWidget(AddAxisGroup(page, rates[0]));
    middle->addWidget(AddAxisGroup(page, rates[1]));
    right->addWidget(AddAxisGroup(page, rates[2]));

    // The directions: one row of X, Y and Z each.
    const char* axes[] = {"X", "Y", "Z"};
    // All the arrays share the axis index. For Motion Direction, index 1 gives the label
    // MotionOnYLabel with the text Y, the edit MotionOnY, the field S::MotionOnY and the handler
    // D::MotionOnYChange.
    const struct {
        const char* group;
        const char* caption;
        const char* labels[3];
        const char* edits[3];
        SettingsField values[3];
        Handler onChange[3];
    } directionRows[] = {
        {"MotionDirectionGroup", "Motion Direction", {"MotionOnXLabel", "MotionOnYLabel", "MotionOnZLabel"},
         {"MotionOnX", "MotionOnY", "MotionOnZ"}, {&S::MotionOnX, &S::MotionOnY, &S::MotionOnZ},
         {&D::MotionOnXChange, &D::MotionOnYChange, &D::MotionOnZChange}},
        {"HomingDirectionGroup", "Homing Direction", {"HomingOnXLabel", "HomingOnYLabel", "HomingOnZLabel"},
         {"HomingOnX", "HomingOnY", "HomingOnZ"}, {&S::HomingOnX, &S::HomingOnY, &S::HomingOnZ},
         {nullptr, nullptr, nullptr}},
    };
    // AddAxisGroup does not fit here: it stacks three grid rows and passes no handler. These
    // groups set their axes on one line, so label, edit and buddy are put together by hand.
    for (const auto& d : directionRows) {
        QGroupBox* group = MakeGroup(page, d.group, d.caption);
        auto* line = new QHBoxLayout(group);
        line->setContentsMargins(6, 2, 6, 4);
        line->setSpacing(3);
        for (int i = 0; i < 3; ++i) {
            auto* label = new QLabel(QString::fromLatin1(axes[i]), group);
            label->setObjectName(QString::fromLatin1(d.labels[i]));
            QLineEdit* edit = AddEdit(group, d.edits[i], d.values[i], d.onChange[i]);
            // Narrower than the usual 52, because three edits with their labels share one line.
            SizeEdit(edit, 30);
            label->setBuddy(edit);
            line->addWidget(label);
            line->addWidget(edit);
        }
        // Both groups land below the tool change positions, which were added to this column before
        // the loop.
        right->addWidget(group);
    }
    middle->addStretch();
    right->addStretch();
    layout->addStretch();
    return page;
}

// The top row has one framing group for each direction of transfer. Below it stand the decimal
// settings and, beside them, the buttons that change the text.
QWidget* TOptionTabDlg::BuildRs232OptionsPage() {
    auto* page = new QWidget(pages_);
    auto* layout = MakePageLayout<QVBoxLayout>(page);

    // The two groups use the same three base names for their labels. The suffix keeps the object
    // names apart: the second group's first label is First_Character_Label_1. With equal names, a
    // search by name could not tell the groups apart.
    const struct {
        const char* group;
        const char* caption;
        const char* suffix;
        SettingsField values[3];
        const char* edits[3];
    } framing[] = {
        {"Control_To_Pc_Group", "Control to PC", "",
         {&S::Control_Pc_First_Character, &S::Control_Pc_EndOfLine_Character, &S::Control_Pc_Final_Character},
         {"Control_Pc_First_Character", "Control_Pc_EndOfLine_Character", "Control_Pc_Final_Character"}},
        {"Pc_To_Control_Group", "PC to Control", "_1",
         {&S::Pc_Control_First_Character, &S::Pc_Control_EndOfLine_Character, &S::Pc_Control_Final_Character},
         {"Pc_Control_First_Character", "Pc_Control_EndOfLine_Character", "Pc_Control_Final_Character"}},
    };
    auto* top = new QHBoxLayout;
    top->setSpacing(6);
    for (const auto& f : framing) {
        QGroupBox* group = MakeGroup(page, f.group, f.caption);
        QGridLayout* grid = MakeGrid(group);
        // A std::string is needed for the joins below, since two character literals cannot be
        // added with a plus sign.
        const std::string suffix = f.suffix;
        // These strings live for one pass of the loop only. AddEditRow gets pointers into them,
        // unlike the literals of the other tables, so it must not keep the pointer after it
        // returns.
        const std::string labels[] = {"First_Character_Label" + suffix, "End_Of_Line_Character_Label" + suffix,
                                      "Final_Character_Label" + suffix};
        const char* captions[] = {"First Character", "End Of Line Character(Ascii)", "Final Character"};
        for (int i = 0; i < 3; ++i)
            SizeEdit(AddEditRow(grid, i, labels[i].c_str(), captions[i], f.edits[i], f.values[i]), 40);
        top->addWidget(group);
    }
    layout->addLayout(top);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    QVBoxLayout* policy = MakeColumn(bottom);
    // A row nested in the policy column, so the caption and its edit stand side by side above the
    // choice. The stretch at its end keeps the two together at the left.
    auto* letters = new QHBoxLayout;
    auto* prefixes = new QLabel(QStringLiteral("Decimal Prefixes"), page);
    prefixes->setObjectName(QStringLiteral("Decimal_Prefixes"));
    QLineEdit* decimalLetters = AddEdit(page, "Decimal_Letters", &S::Decimal_Letters);
    SizeEdit(decimalLetters, 110);
    prefixes->setBuddy(decimalLetters);
    letters->addWidget(prefixes);
    letters->addWidget(decimalLetters);
    letters->addStretch();
    policy->addLayout(letters);
    policy->addWidget(AddChoice(page, "DecimalPointGroup", "Decimal Points",
                                {"Check Decimal Points", "Auto Correct Decimal Points", "Ignore Decimal Points"},
                                &S::DecimalPointGroup));
    policy->addStretch();

    // The buttons fill column 0 from row 0 to row 5. Column 1 is used only in rows 4 and 5, where
    // the line-end buttons have the edit with their character beside them.
    auto* transforms = new QWidget(page);
    QGridLayout* grid = MakeGrid(transforms);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(AddTransformButton(transforms, "Remove_Spaces_Button", "Remove Spaces",
                                       &D::Remove_Spaces_ButtonClick), 0, 0);
    grid->addWidget(AddTransformButton(transforms, "Add_Spaces_Button", "Add Spaces", &D::Add_Spaces_ButtonClick),
                    1, 0);
    grid->addWidget(AddTransformButton(transforms, "Add_Decimal_Points_Button", "Add Decimal Points",
                                       &D::Add_Decimal_Points_ButtonClick), 2, 0);
    grid->addWidget(AddTransformButton(transforms, "Remove_Empty_Lines_Button", "Remove Empty Lines",
                                       &D::Remove_Empty_Lines_ButtonClick), 3, 0);
    // The handler's name does not follow the button's, unlike its neighbours: SpeedButton2Click
    // belongs to Add Line End Character.
    grid->addWidget(AddTransformButton(transforms, "Add_Line_End_Character_Button", "Add Line End Character",
                                       &D::SpeedButton2Click), 4, 0);
    // SizeEdit returns nothing, so the new edit is not at hand for the grid. The next line fetches
    // it from texts_.
    SizeEdit(AddEdit(transforms, "Add_Line_End_Character", &S::Add_Line_End_Character), 30);
    // Relies on AddEdit having put its entry last in texts_. Nothing that adds another text may
    // come between the two lines, or the wrong edit would be moved into this cell.
    grid->addWidget(texts_.back().edit, 4, 1);
    grid->addWidget(AddTransformButton(transforms, "Remove_Line_End_Character_button", "Remove Line End Character",
                                       &D::Remove_Line_End_Character_buttonClick), 5, 0);
    // The same pair of steps as for row 4: this edit must be the newest entry in texts_ when the
    // next line reads it.
    SizeEdit(AddEdit(transforms, "Remove_Line_End_Character", &S::Remove_Line_End_Character), 30);
    grid->addWidget(texts_.back().edit, 5, 1);
    bottom->addWidget(transforms);
    // The stretch factor gives the bottom row the spare height, and the framing groups above keep
    // theirs.
    layout->addLayout(bottom, 1);
    return page;
}

}  // namespace trunovo::shared
