#pragma once
// The settings of the active machine type as the settings dialog shows them:
// texts exactly as typed (a number kept beside the text of each number
// setting, read once when the text is set), check states and item indices. The machine, billet,
// tooling and serial files are read into this record and written from it;
// the dialog (and every reader of a machine setting) works on it, so that a
// value read from a file and written back comes out as it went in.
//
// The numbers the rest of the program computes with are the number
// settings' numbers, and those derived from them when a machine type is
// loaded, which live in MachineValues.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shared/geometry/geometry_types.h"
#include "shared/settings/number_setting.h"

namespace trunovo::shared {

// The controller types of the machine link, in the order of their menu items
// (NextStep, NextMoveSt1, NextMoveESB, NextMoveESBUSB).
enum class LinkController { NextStep, NextMoveST, NextMoveESB, NextMoveESBUSB };
inline constexpr int kLinkControllerCount = 4;

struct MachineSettings {
    // --- Machine Settings page ---
    NumberSetting EditMinX = "-50", EditMinY = "-50", EditMinZ = "0";
    NumberSetting EditMaxX = "500", EditMaxY = "500", EditMaxZ = "190";
    NumberSetting EditHomeOnX = "450", EditHomeOnY = "450", EditHomeOnZ = "180";
    int ToolChangeOptions1 = 0;  // 0 "Automatic ToolChanger", 1 "Manual Tooling"
    int SpindleGroup = 1;        // 0 "Manual Spindle", 1 "Auto Spindle"
    bool HomeSwitches = false;
    NumberSetting EditHomingSpeed = "1000";
    NumberSetting EditNoOfTools = "99";
    bool CimActive = false;
    bool M06Active = true;
    std::string ReturnToRefEdit = "G28";
    bool UseG54 = false;

    // --- Billet Settings page ---
    NumberSetting EditMaxFastTraverse = "5000";
    NumberSetting EditMaxContourAngle = "22";
    NumberSetting EditChordTolerance = "1.00";
    int UnitsOfMeasure1 = 1;  // 0 "Imperial Programming", 1 "Metric Programming"
    NumberSetting EditBilletLength = "200", EditBilletWidth = "200", EditBilletDepth = "20";
    NumberSetting EditBilletX = "0", EditBilletY = "0", EditBilletZ = "0";
    bool RoundBillet = false;
    NumberSetting EditXaxisShift = "0", EditYaxisShift = "0", EditZaxisShift = "0";
    std::string SyntaxCheckerEdit;  // the syntax-checker file of the machine, without extension

    // --- Machine Control page (the linked controller) ---
    NumberSetting ScaleFactor = "200";
    NumberSetting BufferSize = "2";
    NumberSetting SpindleEncoder = "2000";
    NumberSetting MaximumSpindleSpeed = "2000";
    NumberSetting TimerInterval = "100";
    NumberSetting Node = "2";
    bool XYZarcs = true;
    bool UseAllidle = false;
    bool FeedPot = false;
    bool SpeedPot = false;
    NumberSetting ToolChangeType = "0";
    NumberSetting MotionOnX = "1", MotionOnY = "1", MotionOnZ = "1";
    NumberSetting HomingOnX = "-1", HomingOnY = "-1", HomingOnZ = "-1";
    NumberSetting FeedOnX = "500", FeedOnY = "500", FeedOnZ = "500";
    NumberSetting JogOnX = "500", JogOnY = "500", JogOnZ = "500";
    NumberSetting ToolChangeOnX = "450", ToolChangeOnY = "450", ToolChangeOnZ = "180";

    // --- RS232 Options page ---
    std::string Control_Pc_First_Character = "%";
    std::string Control_Pc_EndOfLine_Character = "10";
    std::string Control_Pc_Final_Character = "%";
    std::string Pc_Control_First_Character = "%";
    std::string Pc_Control_EndOfLine_Character = "10";
    std::string Pc_Control_Final_Character = "%";
    std::string Decimal_Letters = "XYZIJKUWRF";
    int DecimalPointGroup = 1;  // 0 check, 1 auto correct, 2 ignore decimal points
    std::string Add_Line_End_Character = "%";
    std::string Remove_Line_End_Character = "%";

    // --- Tool Offsets page: the one value tool placement reads ---
    bool AutoToolOffsets = true;

    // --- Kept with the machine type, shown by other windows ---
    // The billet picture window's check boxes.
    bool BackCutting = false;
    bool ChuckFace = false;
    bool EndOfBar = true;
    // The main window's controller items of the machine link, one checked at
    // a time when chosen from the menu (indexed by LinkController).
    std::array<bool, kLinkControllerCount> ControllerItems{};
    // The main window's block numbering of the editor.
    bool UseNblocks = false;
    NumberSetting NblockStartEdit = "10";
    NumberSetting NblockIncrementEdit = "5";
    // The main window's billet drag outline, only kept and written back.
    int DragBilletWidth = 0, DragBilletHeight = 0, DragBilletLeft = 0;
    // The material picture: the file name of its picture dialog (folder and
    // name) and the material name the picture window shows.
    std::string BilletImageFile;
    std::string MaterialName;

    bool operator==(const MachineSettings&) const = default;
};

// One text of the record, a plain text or a number setting's: what the
// settings files and the settings dialog read and set by key. Setting a
// number setting's text reads its number.
class SettingsField {
public:
    constexpr SettingsField() = default;
    constexpr SettingsField(std::nullptr_t) {}                                           // NOLINT
    constexpr SettingsField(std::string MachineSettings::*text) : text_(text) {}      // NOLINT
    constexpr SettingsField(NumberSetting MachineSettings::*number) : number_(number) {}  // NOLINT
    explicit constexpr operator bool() const { return text_ != nullptr || number_ != nullptr; }
    const std::string& Get(const MachineSettings& s) const { return text_ ? s.*text_ : (s.*number_).Text(); }
    void Set(MachineSettings& s, std::string text) const {
        if (text_)
            s.*text_ = std::move(text);
        else if (number_)
            s.*number_ = std::move(text);
    }

private:
    std::string MachineSettings::*text_ = nullptr;
    NumberSetting MachineSettings::*number_ = nullptr;
};

struct AxisLimits {
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, MinZ = 0, MaxZ = 0;
};

struct AxisDirections {
    int X = 0, Y = 0, Z = 0;
};

// Numbers taken from the settings when a machine type or tooling is loaded;
// the interpreter, the motion steps and the views read them.
struct MachineValues {
    AxisLimits TravelLimits;
    Point3 TravelRanges;  // |max - min| of each axis
    Point3 HomePosition;
    float RapidRate = 0;
    float ChordTolerance = 0;
    int MaxSpindleSpeed = 5000;
    AxisDirections MotionDirection;
    std::uint8_t UseG54Datum = 0;
    // Folders below the installation folder: tools and chucks of the lathe,
    // set on every load; tools and chucks of the mill, each with and without
    // the final "\", set by the control switch.
    std::array<std::string, 2> TurningToolFolders;
    std::array<std::string, 4> ToolFolders = {"\\Milling Tools\\", "\\Milling Tools", "\\Milling Chucks\\",
                                              "\\Milling Chucks"};
    // The current tool's size as the views draw it, set by every tooling load.
    float ToolDiameter = 0;
    float CutterRadius = 10;
    int ToolRadiusPixels = 10;
};

// Travel limits and ranges, and the home position, from the edits; the
// lathe's tool and chuck folders.
void ApplyTravelValues(const MachineSettings& settings, MachineValues& values);

}  // namespace trunovo::shared
