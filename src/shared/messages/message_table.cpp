/*
 * Loads a message file, numbers its texts and hands them to the caption store under window and
 * control keys. LoadMessageList only keeps the raw lines; BuildMessageTable then turns them into
 * the numbered table that Text() reads, and applies the first set of fixed texts.
 * ApplyDesignFormTexts applies the second set from the same table, so it has to come after the
 * build. LanguageFilePath works on its own and finds the file to load for a language.
 */
#include "shared/messages/message_table.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::shared {

namespace {

// Decides which form of key a text is stored under; KeyOf has one case for each value.
enum class Prop { Caption, Hint, Item, Title };

// One fixed text: message number -> window, control, property (and list entry).
struct FixedText {
    int number;
    const char* window;
    const char* control;  // empty for a window title
    // One control may have a row for its caption and another for its hint, as Offsets of the main
    // window has in the second table, because the two are stored under different keys.
    Prop prop;
    // Counts from 0 and is read only for Prop::Item; rows of the other kinds leave it out.
    int entry = 0;
};

// Applied each time BuildMessageTable runs. The row for 162 puts that message under
// "TmainForm.Material.hint". A number may stand in several rows, as 176 does for two combo boxes
// and 238 for two labels. A key should stand in one row only, since a second row for it would
// replace the first one's text.
constexpr FixedText kTableA[] = {
    // Main window hints.
    {162, "TmainForm", "Material", Prop::Hint}, {164, "TmainForm", "Offset", Prop::Hint},
    {165, "TmainForm", "EditButton", Prop::Hint}, {166, "TmainForm", "AutoButton", Prop::Hint},
    {167, "TmainForm", "RapidButton", Prop::Hint}, {168, "TmainForm", "ManualButton", Prop::Hint},
    {170, "TmainForm", "JogButton", Prop::Hint}, {171, "TmainForm", "HomeButton", Prop::Hint},
    {172, "TmainForm", "DatumButton", Prop::Hint}, {173, "TmainForm", "ResetButton", Prop::Hint},
    {174, "TmainForm", "PauseButton", Prop::Hint}, {175, "TmainForm", "StartButton", Prop::Hint},
    {176, "TmainForm", "ComboBoxImp", Prop::Hint}, {176, "TmainForm", "ComboBoxJog", Prop::Hint},
    {187, "TmainForm", "FindButton", Prop::Hint}, {188, "TmainForm", "FindEdit", Prop::Hint},
    {189, "TmainForm", "LineNoButton", Prop::Hint}, {190, "TmainForm", "LineNoEdit", Prop::Hint},
    {191, "TmainForm", "CncEDit1", Prop::Hint}, {669, "TmainForm", "DownArrow", Prop::Hint},
    {177, "TmainForm", "Z_Axisbutton", Prop::Hint}, {179, "TmainForm", "X_AxisButton", Prop::Hint},
    {178, "TmainForm", "Y_AxisButton", Prop::Hint}, {180, "TmainForm", "Z_Axes", Prop::Hint},
    {181, "TmainForm", "X_Axes", Prop::Hint}, {182, "TmainForm", "Y_Axes", Prop::Hint},
    {183, "TmainForm", "ToolLabel", Prop::Hint}, {184, "TmainForm", "Speedlabel", Prop::Hint},
    {185, "TmainForm", "FeedLabel", Prop::Hint}, {196, "TmainForm", "Tbutton", Prop::Hint},
    {197, "TmainForm", "Sbutton", Prop::Hint}, {198, "TmainForm", "Fbutton", Prop::Hint},
    // Main window menu captions.
    {229, "TmainForm", "RS232Options1", Prop::Caption}, {655, "TmainForm", "Fanuc21iM", Prop::Caption},
    {656, "TmainForm", "Fanuc21iT", Prop::Caption}, {657, "TmainForm", "EmcoTurn242", Prop::Caption},
    {658, "TmainForm", "CNCGravik", Prop::Caption}, {668, "TmainForm", "Siemens802DTurn", Prop::Caption},
    {670, "TmainForm", "Siemens802DMill", Prop::Caption}, {549, "TmainForm", "Quenwick", Prop::Caption},
    {550, "TmainForm", "Lorvane1", Prop::Caption},
    // Pendant hints.
    {194, "TPendantForm", "MinusButton", Prop::Hint}, {195, "TPendantForm", "PlusButton", Prop::Hint},
    // Tool library window menu captions.
    {681, "TCncDisplay", "ToolOptions1", Prop::Caption}, {671, "TCncDisplay", "CreateNewTool1", Prop::Caption},
    {672, "TCncDisplay", "AddGroovingTool1", Prop::Caption},
    {673, "TCncDisplay", "AddInternalGroovingTool1", Prop::Caption},
    {674, "TCncDisplay", "AddExternalThreadingTool1", Prop::Caption},
    {675, "TCncDisplay", "AddInternalThreadingTool1", Prop::Caption},
    {676, "TCncDisplay", "AddExternalProfileTool1", Prop::Caption},
    {677, "TCncDisplay", "AddInternalProfileTool1", Prop::Caption},
    {678, "TCncDisplay", "AddExternalLeftHandTool1", Prop::Caption},
    {679, "TCncDisplay", "AddExternalRighthandTool1", Prop::Caption},
    {680, "TCncDisplay", "AddInternalLefthandTool1", Prop::Caption},
    // Settings dialog captions.
    {204, "TOptionTabDlg", "SaveOffsets", Prop::Caption}, {205, "TOptionTabDlg", "LoadOffsets", Prop::Caption},
    {230, "TOptionTabDlg", "Remove_Spaces_Button", Prop::Caption},
    {231, "TOptionTabDlg", "Add_Spaces_Button", Prop::Caption},
    {232, "TOptionTabDlg", "Add_Decimal_Points_Button", Prop::Caption},
    {233, "TOptionTabDlg", "Remove_Empty_Lines_Button", Prop::Caption},
    {234, "TOptionTabDlg", "Add_Line_End_Character_Button", Prop::Caption},
    {235, "TOptionTabDlg", "Remove_Line_End_Character_button", Prop::Caption},
    {236, "TOptionTabDlg", "Decimal_Prefixes", Prop::Caption},
    {237, "TOptionTabDlg", "Control_To_Pc_Group", Prop::Caption},
    {238, "TOptionTabDlg", "First_Character_Label", Prop::Caption},
    {238, "TOptionTabDlg", "First_Character_Label_1", Prop::Caption},
    {239, "TOptionTabDlg", "End_Of_Line_Character_Label", Prop::Caption},
    {239, "TOptionTabDlg", "End_Of_Line_Character_Label_1", Prop::Caption},
    {240, "TOptionTabDlg", "Final_Character_Label", Prop::Caption},
    {240, "TOptionTabDlg", "Final_Character_Label_1", Prop::Caption},
    {241, "TOptionTabDlg", "Pc_To_Control_Group", Prop::Caption},
    {242, "TOptionTabDlg", "DecimalPointGroup", Prop::Item, 0},
    {243, "TOptionTabDlg", "DecimalPointGroup", Prop::Item, 1},
    {244, "TOptionTabDlg", "DecimalPointGroup", Prop::Item, 2},
    // Lesson editor.
    {279, "TPrintLesson", "StoreLesson", Prop::Caption}, {280, "TPrintLesson", "DeleteLesson", Prop::Caption},
    {283, "TPrintLesson", "StorePage", Prop::Caption}, {284, "TPrintLesson", "DeletePage", Prop::Caption},
    {285, "TPrintLesson", "ClearPage", Prop::Caption}, {293, "TPrintLesson", "AddMessage", Prop::Caption},
    {294, "TPrintLesson", "AddCommand", Prop::Caption}, {295, "TPrintLesson", "MessageEdit", Prop::Caption},
    {296, "TPrintLesson", "SecsLabel", Prop::Caption},
    // Lesson window, billet picture window, confirmation box.
    {551, "TLorvaneForm", "UpdateBitmap1", Prop::Caption},
    {665, "TBitmapForm", "ChuckFace", Prop::Caption}, {666, "TBitmapForm", "EndOfBar", Prop::Caption},
    {667, "TBitmapForm", "BackCutting", Prop::Caption},
    {660, "TConfirmForm", "YesButton", Prop::Caption}, {661, "TConfirmForm", "NoButton", Prop::Caption},
    {662, "TConfirmForm", "", Prop::Title},
};

// Applied by ApplyDesignFormTexts, not by the build. It also holds rows for the main window, the
// settings dialog and the lesson editor, so these windows have all their fixed texts only after
// both calls. UpdateBitmap1 of TLorvaneForm is in both tables: 551 from the first stands until 560
// from this one replaces it.
constexpr FixedText kTableB[] = {
    // Design window menu captions.
    {304, "TForm1", "MainMenu", Prop::Caption}, {305, "TForm1", "NewDrawing", Prop::Caption},
    {306, "TForm1", "LoadDrawing", Prop::Caption}, {307, "TForm1", "StoreDrawing", Prop::Caption},
    {308, "TForm1", "AppendDrawing", Prop::Caption}, {309, "TForm1", "LoadTemplate", Prop::Caption},
    {310, "TForm1", "SaveTemplate", Prop::Caption}, {311, "TForm1", "ImportDXFFile", Prop::Caption},
    {312, "TForm1", "ExportPartDXFfile", Prop::Caption}, {313, "TForm1", "ExportDXF", Prop::Caption},
    {314, "TForm1", "Quit", Prop::Caption}, {315, "TForm1", "DrawingMode", Prop::Caption},
    {316, "TForm1", "MillingXYPlane", Prop::Caption}, {317, "TForm1", "MillingXZPlane", Prop::Caption},
    {318, "TForm1", "MillingYZPlane", Prop::Caption}, {319, "TForm1", "Turning1", Prop::Caption},
    {324, "TForm1", "CncOptions", Prop::Caption}, {327, "TForm1", "PostProcess2", Prop::Caption},
    {328, "TForm1", "GMcodes1", Prop::Caption}, {329, "TForm1", "Help2", Prop::Caption},
    {562, "TForm1", "ImportTrunovo", Prop::Caption}, {563, "TForm1", "ExportTrunovo", Prop::Caption},
    // Design window captions or texts.
    {330, "TForm1", "BitmapMenu", Prop::Caption}, {331, "TForm1", "LoadBitmap", Prop::Caption},
    {332, "TForm1", "Saveshape", Prop::Caption}, {333, "TForm1", "SaveGeometry", Prop::Caption},
    {334, "TForm1", "ShowBitmap", Prop::Caption}, {341, "TForm1", "Edit", Prop::Caption},
    {342, "TForm1", "Erase", Prop::Caption}, {343, "TForm1", "Erasedatum", Prop::Caption},
    {344, "TForm1", "UnErase", Prop::Caption}, {345, "TForm1", "Inside3dButton", Prop::Caption},
    {346, "TForm1", "Outside3dButton", Prop::Caption}, {347, "TForm1", "Clear3dButton", Prop::Caption},
    {348, "TForm1", "Hide1", Prop::Caption}, {349, "TForm1", "ShowAll", Prop::Caption},
    {350, "TForm1", "Fixed", Prop::Caption}, {351, "TForm1", "Unfix", Prop::Caption},
    {352, "TForm1", "Font", Prop::Caption}, {353, "TForm1", "Chord", Prop::Caption},
    {354, "TForm1", "Spacing", Prop::Caption}, {355, "TForm1", "Fontedit", Prop::Caption},
    {356, "TForm1", "Snap", Prop::Caption}, {357, "TForm1", "Grid", Prop::Caption},
    {358, "TForm1", "SnapLabel", Prop::Caption}, {359, "TForm1", "AccuracyLabel", Prop::Caption},
    {360, "TForm1", "AutoTrim", Prop::Caption}, {366, "TForm1", "Layer", Prop::Caption},
    {369, "TForm1", "NewLayer", Prop::Caption}, {370, "TForm1", "RenameLayer", Prop::Caption},
    {371, "TForm1", "HideLayer", Prop::Caption}, {372, "TForm1", "Showlayer", Prop::Caption},
    {373, "TForm1", "DeleteLayer", Prop::Caption}, {374, "TForm1", "ShowButton", Prop::Caption},
    {375, "TForm1", "HideAll", Prop::Caption}, {376, "TForm1", "SelectLayer", Prop::Caption},
    {378, "TForm1", "CNC", Prop::Caption}, {379, "TForm1", "CreateToolpath", Prop::Caption},
    {380, "TForm1", "DeleteToolPath", Prop::Caption}, {381, "TForm1", "NewProgram", Prop::Caption},
    {382, "TForm1", "WriteCode", Prop::Caption}, {383, "TForm1", "EndProgram", Prop::Caption},
    {384, "TForm1", "WriteAll", Prop::Caption}, {385, "TForm1", "UseSubRoutine", Prop::Caption},
    {386, "TForm1", "DrawingName", Prop::Caption}, {387, "TForm1", "CncTypesPanel", Prop::Caption},
    {388, "TForm1", "TrunovoButton", Prop::Caption}, {389, "TForm1", "Gridon", Prop::Caption},
    {390, "TForm1", "DrawGeom", Prop::Caption}, {391, "TForm1", "EditGeom", Prop::Caption},
    {392, "TForm1", "SelectGeom", Prop::Caption}, {393, "TForm1", "OrderButton", Prop::Caption},
    {394, "TForm1", "ClearSelectedGeom", Prop::Caption}, {395, "TForm1", "ReverseGeom", Prop::Caption},
    {396, "TForm1", "Fillet", Prop::Caption}, {397, "TForm1", "Chamfer", Prop::Caption},
    {398, "TForm1", "TrimGeom", Prop::Caption}, {399, "TForm1", "Tangent", Prop::Caption},
    {400, "TForm1", "OffsetGeom", Prop::Caption}, {401, "TForm1", "Zoom", Prop::Caption},
    {402, "TForm1", "Pan", Prop::Caption}, {403, "TForm1", "Centre", Prop::Caption},
    {404, "TForm1", "MoveGeom", Prop::Caption}, {405, "TForm1", "CopyOn", Prop::Caption},
    {407, "TForm1", "RotateGeom", Prop::Caption}, {408, "TForm1", "Mirror", Prop::Caption},
    {409, "TForm1", "ScaleButton", Prop::Caption}, {410, "TForm1", "Extend", Prop::Caption},
    {411, "TForm1", "Undo", Prop::Caption}, {412, "TForm1", "Redo", Prop::Caption},
    {413, "TForm1", "ChangeButton", Prop::Caption}, {454, "TForm1", "JoinButton", Prop::Caption},
    {455, "TForm1", "JoinAll", Prop::Caption}, {456, "TForm1", "OutSideLead", Prop::Caption},
    {457, "TForm1", "OffsetValue", Prop::Caption}, {458, "TForm1", "OutSideButton", Prop::Caption},
    {459, "TForm1", "Startanglelabel", Prop::Caption}, {460, "TForm1", "Endanglelabel", Prop::Caption},
    {461, "TForm1", "GeomNolabel", Prop::Caption}, {462, "TForm1", "FirstOffsetLabel", Prop::Caption},
    {463, "TForm1", "StepOffsetLabel", Prop::Caption}, {464, "TForm1", "CentreValueOffset", Prop::Caption},
    {465, "TForm1", "OffsetDirection", Prop::Caption}, {497, "TForm1", "RotateLabel", Prop::Caption},
    {498, "TForm1", "NumberOfCopiesLabel", Prop::Caption}, {499, "TForm1", "MirrorX", Prop::Caption},
    {500, "TForm1", "MirrorY", Prop::Caption}, {552, "TForm1", "ToolGroupButton", Prop::Caption},
    {553, "TForm1", "SaveBitmap", Prop::Caption}, {554, "TForm1", "GroupButton", Prop::Caption},
    {555, "TForm1", "UngroupButton", Prop::Caption}, {556, "TForm1", "AutoToolpath", Prop::Caption},
    {557, "TForm1", "MultiParts", Prop::Caption},
    // Design window list entries (entry 5 of BitMapGroup keeps its text).
    {335, "TForm1", "BitMapGroup", Prop::Item, 0}, {336, "TForm1", "BitMapGroup", Prop::Item, 1},
    {337, "TForm1", "BitMapGroup", Prop::Item, 2}, {338, "TForm1", "BitMapGroup", Prop::Item, 3},
    {339, "TForm1", "BitMapGroup", Prop::Item, 4}, {340, "TForm1", "BitMapGroup", Prop::Item, 6},
    {361, "TForm1", "PointGroup", Prop::Item, 0}, {362, "TForm1", "PointGroup", Prop::Item, 1},
    {363, "TForm1", "SnapGroup", Prop::Item, 0}, {364, "TForm1", "SnapGroup", Prop::Item, 1},
    {365, "TForm1", "SnapGroup", Prop::Item, 2},
    {466, "TForm1", "OffsetDirection", Prop::Item, 0}, {467, "TForm1", "OffsetDirection", Prop::Item, 1},
    // Cutting data window.
    {506, "TCuttingDataForm", "ToolnumberLabel", Prop::Caption},
    {508, "TCuttingDataForm", "PeckingDepthLabel", Prop::Caption},
    {509, "TCuttingDataForm", "FeedRateZLabel", Prop::Caption},
    {510, "TCuttingDataForm", "StepoverValueLabel", Prop::Caption},
    {511, "TCuttingDataForm", "DepthOfcutOnZLabel", Prop::Caption},
    {512, "TCuttingDataForm", "DepthOfCutOnXLabel", Prop::Caption},
    {513, "TCuttingDataForm", "DepthOfCutOnYLabel", Prop::Caption},
    {514, "TCuttingDataForm", "SpindleSpeedLabel", Prop::Caption},
    {515, "TCuttingDataForm", "MaxSpindleSpeedLabel", Prop::Caption},
    {516, "TCuttingDataForm", "SurfaceSpindleSpeedLabel", Prop::Caption},
    {517, "TCuttingDataForm", "StartDepthLabel", Prop::Caption},
    {518, "TCuttingDataForm", "EndDepthLabel", Prop::Caption},
    {519, "TCuttingDataForm", "RetractLabel", Prop::Caption},
    {520, "TCuttingDataForm", "CutDepthLabel", Prop::Caption},
    {521, "TCuttingDataForm", "PitchLabel", Prop::Caption},
    {522, "TCuttingDataForm", "XfinishCutLabel", Prop::Caption},
    {523, "TCuttingDataForm", "YfinishCutLabel", Prop::Caption},
    {524, "TCuttingDataForm", "ZfinishCutLabel", Prop::Caption},
    {525, "TCuttingDataForm", "InitialDepthLabel", Prop::Caption},
    {526, "TCuttingDataForm", "ThreadFinishPassLabel", Prop::Caption},
    {527, "TCuttingDataForm", "ThreadChamferLabel", Prop::Caption},
    {528, "TCuttingDataForm", "ThreadAngleLabel", Prop::Caption},
    {529, "TCuttingDataForm", "ThreadMinCutDepthLabel", Prop::Caption},
    {530, "TCuttingDataForm", "ThreadFinishAllowanceLabel", Prop::Caption},
    {531, "TCuttingDataForm", "ThreadDepthLabel", Prop::Caption},
    {532, "TCuttingDataForm", "ThreadFirstPassDepthLabel", Prop::Caption},
    {533, "TCuttingDataForm", "PercentagecutLabel", Prop::Caption},
    {534, "TCuttingDataForm", "", Prop::Title},
    // Set-up window.
    {564, "TSetupForm", "UnitsOfMeasure1", Prop::Item, 0}, {565, "TSetupForm", "UnitsOfMeasure1", Prop::Item, 1},
    {566, "TSetupForm", "StudentsDir", Prop::Caption}, {567, "TSetupForm", "LanguageLabel", Prop::Caption},
    {568, "TSetupForm", "UnitsOfMeasure1", Prop::Caption}, {591, "TSetupForm", "PasswordLabel", Prop::Caption},
    // Print window menu captions (its title panel is set below).
    {624, "TPrintForm", "PrintGraphics1", Prop::Caption}, {625, "TPrintForm", "PrintCncProgram1", Prop::Caption},
    // Post template window.
    {535, "TCNCScreen", "", Prop::Title}, {536, "TCNCScreen", "CommandNameLabel", Prop::Caption},
    {537, "TCNCScreen", "UpdateButton", Prop::Caption}, {538, "TCNCScreen", "DeleteButton", Prop::Caption},
    {539, "TCNCScreen", "OKbutton", Prop::Caption},
    // Lesson window, 3-D view window.
    {559, "TLorvaneForm", "NewProgram", Prop::Caption}, {560, "TLorvaneForm", "UpdateBitmap1", Prop::Caption},
    {558, "TView3dForm", "", Prop::Title},
    // Main window menu captions, hints, captions or texts.
    {561, "TmainForm", "CNClessons1", Prop::Caption}, {598, "TmainForm", "SetColors1", Prop::Caption},
    {629, "TmainForm", "Dnclink", Prop::Caption},
    {585, "TmainForm", "RenumberNblock", Prop::Hint}, {584, "TmainForm", "SyntaxButton", Prop::Hint},
    {602, "TmainForm", "NewBillet", Prop::Hint}, {605, "TmainForm", "go", Prop::Hint},
    {604, "TmainForm", "stop", Prop::Hint}, {610, "TmainForm", "TopLine", Prop::Hint},
    {616, "TmainForm", "PPlabel", Prop::Hint}, {619, "TmainForm", "StepByStep", Prop::Hint},
    {71, "TmainForm", "AutoStep", Prop::Hint}, {169, "TmainForm", "SingleStepButton", Prop::Hint},
    {622, "TmainForm", "SelectTools", Prop::Hint}, {638, "TmainForm", "Offsets", Prop::Hint},
    {611, "TmainForm", "UseNblocks", Prop::Caption}, {606, "TmainForm", "MachineTimeLabel", Prop::Caption},
    {637, "TmainForm", "Offsets", Prop::Caption}, {327, "TmainForm", "PostButton", Prop::Caption},
    {695, "TmainForm", "GMHelpButton", Prop::Caption}, {696, "TmainForm", "NewLineStart", Prop::Caption},
    {697, "TmainForm", "EnterDataButton", Prop::Caption}, {726, "TmainForm", "AppendDataButton", Prop::Caption},
    // Settings dialog captions.
    {590, "TOptionTabDlg", "M06Active", Prop::Caption}, {588, "TOptionTabDlg", "UseG54", Prop::Caption},
    {589, "TOptionTabDlg", "CimActive", Prop::Caption}, {587, "TOptionTabDlg", "RoundBillet", Prop::Caption},
    {623, "TOptionTabDlg", "SynTaxCheckerLabel", Prop::Caption},
    // Lesson editor hints.
    {639, "TPrintLesson", "PrintButton", Prop::Hint}, {640, "TPrintLesson", "CutButton", Prop::Hint},
    {641, "TPrintLesson", "CopyButton", Prop::Hint}, {642, "TPrintLesson", "PasteButton", Prop::Hint},
    {643, "TPrintLesson", "UndoButton", Prop::Hint}, {644, "TPrintLesson", "FontName", Prop::Hint},
    {645, "TPrintLesson", "FontSize", Prop::Hint}, {646, "TPrintLesson", "BoldButton", Prop::Hint},
    {647, "TPrintLesson", "ItalicButton", Prop::Hint}, {648, "TPrintLesson", "UnderlineButton", Prop::Hint},
    {649, "TPrintLesson", "LeftAlign", Prop::Hint}, {650, "TPrintLesson", "CenterAlign", Prop::Hint},
    {651, "TPrintLesson", "RightAlign", Prop::Hint}, {652, "TPrintLesson", "BulletsButton", Prop::Hint},
    {653, "TPrintLesson", "ChangeColor", Prop::Hint},
};

// Makes the key with the same CaptionStore helpers the menu texts use, so a text set from either
// source lands under the same key and the later one is kept.
std::string KeyOf(const FixedText& t) {
    // There is no default case, so a compiler that checks switches over enums can point out a Prop
    // added without a key.
    switch (t.prop) {
        case Prop::Caption: return CaptionStore::Caption(t.window, t.control);
        case Prop::Hint: return CaptionStore::Hint(t.window, t.control);
        case Prop::Item: return CaptionStore::Item(t.window, t.control, t.entry);
        // The key of a title is the window's name alone; the control field is not read.
        case Prop::Title: return t.window;
    }
    // Reached only with a value outside the enum; the function still has to return something
    // there.
    return t.window;
}

// Takes the array by reference so that its length comes from the type, and rows can be added to
// either table without changing a count.
template <std::size_t N>
void ApplyFixedTexts(const FixedText (&table)[N], const MessageTable& messages, CaptionStore& captions) {
    // Every row writes its key, even when the message is missing: the caption then becomes
    // "Message n" and the number is noted by Text(). Set() tells no listener, so windows already
    // open need captions.Changed() after the tables are applied.
    for (const FixedText& t : table) captions.Set(KeyOf(t), messages.Text(t.number));
}

}  // namespace

// Reads the lines and nothing more. Text() goes on answering from the table built before, until
// BuildMessageTable is called, so a change of language takes both calls in this order.
bool MessageTable::LoadMessageList(const std::string& path) {
    auto lines = platform::ReadTextLines(platform::RealPath(path));
    if (!lines) {
        // After a failed read the raw list is empty instead of holding the former file's lines.
        // The numbered table is not touched, so texts already built can still be looked up.
        // Building from the empty list would leave only entry 0.
        MessageList.clear();
        return false;
    }
    // Moved, not copied; the local list is not used again.
    MessageList = std::move(*lines);
    // Set only after a successful read, so it names the last file that was really read. It keeps
    // the path as the caller gave it, not the one RealPath returned.
    loadedFile_ = path;
    return true;
}

// Turns the raw lines into the numbered table and gives the first set of controls their texts. It
// can be called again after another load or a change of mode: the table and the list of missing
// numbers both start afresh.
void MessageTable::BuildMessageTable(bool turningMode, CaptionStore& captions) {
    RaduvaVoridova.clear();
    // Fills place 0, so that the first text taken from the file gets number 1. Text(0) returns
    // this line.
    RaduvaVoridova.push_back("Heiden Messages");
    for (std::size_t i = 2; i < MessageList.size(); i += 2) RaduvaVoridova.push_back(MessageList[i]);
    // Noted apart from loadedFile_, because a later load changes that one while this table stays
    // in use until the next build.
    tableFile_ = loadedFile_;
    // The old numbers were missing from the former table. This must come before the texts are
    // applied, since applying them calls Text(), which notes the numbers this table lacks.
    missing_.clear();

    // Needs the finished table, as each row is looked up through Text().
    ApplyFixedTexts(kTableA, *this, captions);
    // This hint depends on the mode and has no message number, so it reads the same whatever
    // message file is loaded. A change of mode reaches it only through another build.
    captions.Set(CaptionStore::Hint("TmainForm", "FlipGraphics"),
                 turningMode ? "Flip Graphics" : "Show Casting Shape");
}

// Looks its texts up in the table as last built. Called before any build, it would give every
// control in the second table a "Message n" text. After each new build it has to be called again,
// or these controls keep the former file's texts.
void MessageTable::ApplyDesignFormTexts(CaptionStore& captions) const {
    ApplyFixedTexts(kTableB, *this, captions);
    // Only the part after the fixed word comes from the messages. As the text is put together
    // here, message 626 has no row in the table, and FixedTableMessageNumbers adds it by hand.
    captions.Set(CaptionStore::Caption("TPrintForm", "TitlePanel"), "TRUNOVO " + Text(626));
}

// Returns the text of a number, or "Message n" when the table has none, so callers need no check
// of their own. Numbers below 0 are handled as well: Text(-1) gives "Message -1". A number that is
// missing is also noted once in missing_, even though the method is const.
std::string MessageTable::Text(int number) const {
    if (number >= 0 && number < Count()) return RaduvaVoridova[static_cast<std::size_t>(number)];
    constexpr std::size_t kMissingKept = 100;
    // Nothing is noted while the table is empty, because then every number would count as missing.
    // The size is tested before the search, so a full list is not searched again, and the search
    // keeps a number that is asked for often from being noted twice.
    if (number > 0 && Count() > 0 && missing_.size() < kMissingKept &&
        std::find(missing_.begin(), missing_.end(), number) == missing_.end())
        missing_.push_back(number);
    return "Message " + std::to_string(number);
}

// Prefers the file of the language over the common one. With the stem "texts" and the language
// "de" it tries texts_de.msg in the messages folder first and then falls back to texts.msg there.
std::string LanguageFilePath(const std::string& baseFolder, const std::string& stem, const std::string& language) {
    const std::string folder = platform::JoinPath(baseFolder, "messages");
    // The name is checked before it is joined to the folder, because the language is part of it. A
    // name that does not pass is not looked for, and the common file is used instead.
    if (platform::IsPlainName(stem + "_" + language + ".msg")) {
        const std::string variant = platform::JoinPath(folder, stem + "_" + language + ".msg");
        if (platform::FileExists(variant)) return platform::RealPath(variant);
    }
    // Returned without a test that the file exists, so a missing file shows only when the caller
    // tries to read it; LoadMessageList then returns false.
    return platform::RealPath(platform::JoinPath(folder, stem + ".msg"));
}

// Lists the message numbers behind the fixed texts: the first table's rows, then the second's, in
// table order. Numbers used by several rows come out several times, such as 176 and 327, so a
// caller that wants each number once has to remove the repeats.
std::vector<int> FixedTableMessageNumbers() {
    std::vector<int> out;
    for (const auto& t : kTableA) out.push_back(t.number);
    for (const auto& t : kTableB) out.push_back(t.number);
    // The print window's title panel takes this message in ApplyDesignFormTexts, outside both
    // tables, so the loops above do not find it. If the number changes there, it has to change
    // here too.
    out.push_back(626);
    return out;
}

}  // namespace trunovo::shared
