/*
 * Loads pictures and reports unreadable ones through a set of keys that the caller owns, so a
 * repeat stays quiet only while the same set is passed in.
 */
#include "motion/pictures/picture_reports.h"

#include "platform/paths.h"
#include "platform/picture.h"

namespace trunovo::motion {

bool ReportOnce(std::set<std::string>& reported, const std::string& key, const std::string& text,
                shared::Messenger& messenger) {
    if (!reported.insert(key).second) return false;
    messenger.ShowMessagePaused(text);
    return true;
}

std::optional<QImage> ReadPictureReported(const std::string& path, std::set<std::string>& reported,
                                          shared::Messenger& messenger) {
    if (path.empty() || !platform::FileExists(path)) return std::nullopt;
    auto picture = platform::LoadPicture(path);
    // A failed load and a null image are treated alike, so a picture that is returned is not null.
    if (!picture || picture->isNull()) {
        ReportOnce(reported, path, UnreadablePictureText(path), messenger);
        return std::nullopt;
    }
    return picture;
}

std::string UnreadablePictureText(const std::string& path) { return "Not a picture that can be read:  " + path; }

}  // namespace trunovo::motion
