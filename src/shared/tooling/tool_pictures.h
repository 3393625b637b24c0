#pragma once
// The main window's pictures of the current tool: the chuck, the tool holder
// with its three rotation frames and the tool's outline for milling and
// punching; the lathe chuck and the turning tool. Pictures come from the
// installation's tool and chuck folders by the names in the tool table and
// are loaded only when their files exist. Nothing happens before start-up
// has finished.
#include "shared/tooling/tooling_context.h"

namespace trunovo::shared {

// The lathe chuck's two pictures ("CHUCK1.bmp", "CHUCK2.bmp"); a missing
// one puts "CHUCK" into the current tool's chuck name.
void ShowTurningChuckPictures(ToolingContext& c);

// Turning: the current tool's values, the chuck, the tool's design and the
// tool's picture with its size and drawing shift.
void ShowToolPictures(ToolingContext& c);

// After every tool change: for turning ShowToolPictures; for milling and
// punching the holder frames, the chuck ("NOCHUCK" when its picture is
// missing), the design, the current tool's values, the outline (a circle,
// or a rectangle for a punch without "#") and the tool view window.
void ShowSelectedToolImages(ToolingContext& c);

// The main window's menus while a control panel is shown beside it: only
// what a panel does not offer stays.
void DncOnlyMenus(ToolingNeighbours& neighbours);

}  // namespace trunovo::shared
