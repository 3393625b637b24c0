#pragma once
// The main window's view and zoom buttons that an external Pellith keypad
// presses from any panel: 3D, plan, 2-D tool path and side view, zoom in
// and out. The program presses the buttons' own handlers, so the graphics
// screen's refusal (message 127) holds for the keypad too.
namespace trunovo::services {

enum class MainViewKey { View3d, Plan, ToolPath, Side, ZoomIn, ZoomOut };

}  // namespace trunovo::services
