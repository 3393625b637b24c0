#pragma once
// The side view's pictures of a milling or punching tool: three rotation
// frames, each the size of the tool holder, composed from the tool's
// picture files. A frame is white where the tool is not, and white is drawn
// as see-through, so the slice behind the tool shows.
#include <QImage>

namespace trunovo::motion {

// A frame of the given size: white, the work picture unscaled on its bottom
// edge, and the picture's top row repeated up to the frame's top. A picture
// higher than the frame loses its top and nothing is repeated; no picture
// gives a white frame.
QImage ComposeToolFrame(const QImage& work, int width, int height);

// Frame k (1 to 3) is drawn with white as the see-through colour; on the
// punch machine the first frame, the punch head, is drawn whole.
bool ToolFrameTransparent(int frame, bool punchMachine);

}  // namespace trunovo::motion
