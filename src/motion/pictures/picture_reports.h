#pragma once
// Pictures the shading and the tool frames read from the installation. A
// picture that cannot be used is reported once with its path, not again at
// every repaint: the pictures are repainted with every billet, tool and
// material, and the drawing goes on without the picture.
#include <QImage>

#include <optional>
#include <set>
#include <string>

#include "shared/messages/messenger.h"

namespace trunovo::motion {

// Shows text unless key was reported before; true when it was shown.
bool ReportOnce(std::set<std::string>& reported, const std::string& key, const std::string& text,
                shared::Messenger& messenger);

// The picture at path. A file that is there but cannot be read as a
// picture is reported once; a missing file gives nothing without a word.
std::optional<QImage> ReadPictureReported(const std::string& path, std::set<std::string>& reported,
                                          shared::Messenger& messenger);

// The text shown for a picture file that cannot be read.
std::string UnreadablePictureText(const std::string& path);

}  // namespace trunovo::motion
