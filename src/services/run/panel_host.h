#pragma once
// The operator panels beside the main window, as the Control Type menu
// drives them: the Heidenhain panel (one window with a 145, a 155 and an
// ISO keypad) and the four Fanuc panels, with the windows that go with a
// panel layout (the pendant, the machine-link window, the Heidenhain
// graphics window). The menu lays them out and starts them; what a panel
// does inside belongs to the panel. The program implements this with its
// windows; tests record the calls.
#include <cstdint>
#include <string>
#include <vector>

namespace trunovo::services {

enum class PanelWindow {
    Heidenhain,  // TCrtForm
    Fanuc0M,     // TPOsForm
    Fanuc21iM,   // TFanuc21iForm
    Fanuc0T,     // TFanucTurnForm
    Fanuc21iT,   // TFanuc21iTForm
    Pendant,     // TPendantForm
    MachineLink, // TMachineLinkForm
    Graphics3d,  // TForm3dGraphics
};

// The parts of the Heidenhain window that the layouts show and hide.
enum class HeidenhainPart {
    HeidenPanel,     // the 145 keypad
    Heiden155,       // the 155 keypad
    StkeyPanel,      // the soft keys
    ISOPanel,        // the ISO keypad
    Heid155PosForm,  // the 155 position read-out
};

// 0xRRGGBB.
using PanelColour = std::uint32_t;
inline constexpr PanelColour kLime = 0x00FF00;
inline constexpr PanelColour kYellow = 0xFFFF00;

class PanelHost {
public:
    virtual ~PanelHost() = default;

    // --- every panel window ---
    virtual void ShowWindow(PanelWindow window) = 0;
    virtual void HideWindow(PanelWindow window) = 0;
    virtual bool WindowVisible(PanelWindow window) const = 0;
    virtual int WindowWidth(PanelWindow window) const = 0;
    // The window's left edge on the screen.
    virtual void SetWindowLeft(PanelWindow window, int left) = 0;

    // --- the Heidenhain panel ---
    virtual void SetPartVisible(HeidenhainPart part, bool visible) = 0;
    // Set-up for the checked dialect (its own memory load, screen layout).
    virtual void SetUpCrtForm() = 0;
    // Arranges the screen for the checked dialect and mode.
    virtual void SetCrtForm() = 0;
    virtual void ClearModeLeds() = 0;
    virtual void ShowLeds155() = 0;
    virtual void HideLeds155() = 0;
    virtual void HighlightSelectedAxis() = 0;
    // The screen's two text colours, which ApplyCrtFonts applies.
    virtual void ApplyCrtFonts(PanelColour first, PanelColour second) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The linear-move key at the circle-centre key's start-up place with
    // that key hidden, or both keys at their own start-up places.
    virtual void PlaceLinearMoveKey(bool atCircleCentreKey) = 0;
    // The program file list: its mask ("*.HEI", "*.ISO") and its folder.
    virtual void SetFileListMask(const std::string& mask) = 0;
    virtual void SetFileListFolder(const std::string& folder) = 0;
    // The panel's Auto (program run) key.
    virtual void ButtonAutoRunClick() = 0;
    // The panel's Edit key.
    virtual void ButtonEditClick() = 0;
    // "Show MdiPanel" is switched off: the shown panel's program goes back
    // into the main editor.
    virtual void KeepPanelProgram() = 0;
    // A lesson loaded a program: the program grid rebuilt from the main
    // editor; the ISO words of the editor's program signed.
    virtual void RebuildProgramGrid() = 0;
    virtual void SignIsoProgramWords() = 0;

    // --- the Fanuc panels ---
    // The panel's program list, one display line a text line.
    virtual void SetProgramList(PanelWindow panel, const std::vector<std::string>& lines) = 0;
    // The panel's AUTO mode key.
    virtual void FanucAutoClick(PanelWindow panel) = 0;
    // The panel's EDIT mode key.
    virtual void FanucEditClick(PanelWindow panel) = 0;

    // --- the external Pellith keypad ---
    // A key code of the keypad acted on as that panel's key; the panel
    // reads the keypad's release flag itself.
    virtual void PellithAction(PanelWindow panel, int code) = 0;
};

}  // namespace trunovo::services
