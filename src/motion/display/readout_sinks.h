#pragma once
// Where the feed, tool, spindle speed and position read-outs are shown: the
// main window's switch panel, the Heidenhain panel, the four Fanuc panels
// and the machine-link window each expose their read-out fields by name.
// The windows implement ReadoutSink; until a window exists its place stays
// empty (or a recording sink stands in), and the read-outs skip it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace trunovo::motion {

// The read-out fields by their control names. A window has only some of
// them; X_Axes, Y_AXes and Z_AXes are the Fanuc panels' axis labels and the
// main window's position fields alike.
enum class ReadoutField : std::uint8_t {
    // Fanuc panels, the main window and the link window.
    FeedLabel,
    ToolLabel,
    Speedlabel,
    // The Heidenhain panel's feed, tool and speed.
    FeedEdit,
    ToolEdit,
    SpeedEdit,
    // Fanuc value labels.
    XLabel,
    Ylabel,
    Zlabel,
    // Fanuc axis labels; the main window's position fields.
    X_Axes,
    Y_AXes,
    Z_AXes,
    // Heidenhain 145 positions.
    x_axes,
    y_axes,
    z_axes,
    // Heidenhain 155, ISO and 355: the position form's labels, the sign
    // labels, and the position edits used while that form is hidden.
    X_axes155,
    Y_axes155,
    Z_Axes155,
    LabelXSign,
    LabelYSign,
    LabelZsign,
    DatumZedit,
    YposEDit,
    ZposEdit,
};
inline constexpr std::size_t kReadoutFieldCount = static_cast<std::size_t>(ReadoutField::ZposEdit) + 1;

// The control name of a field ("FeedLabel", "X_axes155" ...).
const char* ReadoutFieldName(ReadoutField field);

class ReadoutSink {
public:
    virtual ~ReadoutSink() = default;
    // The window is on screen (for the main window: its switch panel).
    virtual bool Visible() const = 0;
    // The text the field shows now (empty for a field the window lacks).
    virtual std::string Text(ReadoutField field) const = 0;
    // Shows the text; the read-outs call it only for a text that differs
    // from the shown one, so each call is a repaint.
    virtual void SetText(ReadoutField field, const std::string& text) = 0;
    // The user is typing into the field (the main window's feed and speed).
    virtual bool Focused(ReadoutField /*field*/) const { return false; }
    // The part of the window that holds the field is shown: the Heidenhain
    // panel's 155 position form for its X_axes155, Y_axes155, Z_Axes155.
    virtual bool FieldShown(ReadoutField /*field*/) const { return true; }
};

// Every window with read-outs; an empty place is a window that does not
// exist (yet).
struct ReadoutSinks {
    ReadoutSink* Heidenhain = nullptr;  // TCrtForm
    ReadoutSink* Fanuc0M = nullptr;     // TPOsForm
    ReadoutSink* Fanuc21iM = nullptr;   // TFanuc21iForm
    ReadoutSink* Fanuc0T = nullptr;     // TFanucTurnForm
    ReadoutSink* Fanuc21iT = nullptr;   // TFanuc21iTForm
    ReadoutSink* Main = nullptr;        // the main window's SwitchPanel
    ReadoutSink* Link = nullptr;        // TMachineLinkForm

    // The four Fanuc panels in the order the read-outs write them.
    std::array<ReadoutSink*, 4> FanucPanels() const { return {Fanuc0M, Fanuc21iM, Fanuc21iT, Fanuc0T}; }
};

// A window that only keeps its fields: stands in for the panels until they
// exist, and records what the read-outs did for tests.
class RecordingReadoutSink final : public ReadoutSink {
public:
    bool Visible() const override { return Shown; }
    std::string Text(ReadoutField field) const override { return Texts[Index(field)]; }
    void SetText(ReadoutField field, const std::string& text) override {
        Texts[Index(field)] = text;
        ++Writes[Index(field)];
    }
    bool Focused(ReadoutField field) const override { return Focus[Index(field)]; }
    bool FieldShown(ReadoutField field) const override {
        return Heid155PosFormShown || (field != ReadoutField::X_axes155 && field != ReadoutField::Y_axes155 &&
                                       field != ReadoutField::Z_Axes155);
    }

    const std::string& operator[](ReadoutField field) const { return Texts[Index(field)]; }
    int WriteCount(ReadoutField field) const { return Writes[Index(field)]; }
    int TotalWrites() const {
        int total = 0;
        for (const int n : Writes) total += n;
        return total;
    }

    bool Shown = true;
    bool Heid155PosFormShown = true;
    std::array<bool, kReadoutFieldCount> Focus{};
    std::array<std::string, kReadoutFieldCount> Texts;
    std::array<int, kReadoutFieldCount> Writes{};

private:
    static std::size_t Index(ReadoutField field) { return static_cast<std::size_t>(field); }
};

}  // namespace trunovo::motion
