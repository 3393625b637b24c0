/*
 * Lays out the lesson help window from the script. UpdateBitmap1Click scans the lines, turns a
 * [BITMAP] name into a path, loads the picture through the caller's callback and fits it to the
 * panel width; the panel height then decides where the notes begin. When several pictures load,
 * the last one stays.
 */
#include "lessons/lesson_help.h"

#include <algorithm>
#include <charconv>

#include "lessons/lesson_bar.h"
#include "platform/paths.h"
#include "shared/text/number_text.h"

namespace trunovo::lessons {

std::string WithoutBlanks(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (const char c : line)
        if (c != ' ') out.push_back(c);
    return out;
}

std::string LessonPicturePath(const std::string& topicFolder, const std::string& line) {
    const std::string compact = WithoutBlanks(line);
    // The keyword's eight characters are cut from the front of the blank-free line, so "[BITMAP]
    // gear.bmp" gives "gear.bmp".
    const std::size_t skip = std::string(kBitmapKeyword).size();
    const std::string name = compact.size() > skip ? compact.substr(skip) : std::string();
    // The name comes from a lesson file: it may only name a file of the
    // topic's own folder.
    if (!IsLessonName(name)) return {};
    return platform::RealPath(platform::JoinPath(topicFolder, name));
}

void PlacePicture(LessonHelpLayout& help, PictureSize picture, int panelWidth) {
    help.ImageTop = 0;
    if (picture.Width < panelWidth) {
        help.ImageLeft = (panelWidth - picture.Width) / 2;
        help.ImageWidth = picture.Width;
        help.ImageHeight = picture.Height;
    } else {
        help.ImageLeft = 0;
        help.ImageWidth = panelWidth;
        // An 800 by 600 picture in a panel 400 wide becomes 300 high. A picture of zero width gets
        // here when the panel has no width either, and must not be divided by.
        help.ImageHeight = picture.Width > 0
                               ? shared::RoundHalfEven(static_cast<double>(picture.Height) * panelWidth / picture.Width)
                               : 0;
    }
    help.PanelHeight = help.ImageHeight;
}

namespace {

int ReadHelpContext(const std::string& line) {
    const std::string compact = WithoutBlanks(line);
    const std::size_t skip = std::string(kHelpContextKeyword).size();
    int value = 0;
    // Reading stops at the first non-digit; without a number, or with one too large for an int,
    // the value stays 0.
    if (compact.size() > skip) std::from_chars(compact.data() + skip, compact.data() + compact.size(), value);
    return value;
}

}  // namespace

void UpdateBitmap1Click(LessonHelpParts& p) {
    LessonHelpLayout& help = p.Help;
    // Compared before the new number is stored, or no load would ever be reported.
    const bool report = help.ReportedLoad != p.LessonLoad;
    help.ReportedLoad = p.LessonLoad;
    help.PanelShown = false;
    for (const std::string& line : p.Script) {
        if (line.find(kHelpContextKeyword) != std::string::npos) help.HelpContext = ReadHelpContext(line);
        if (line.find(kBitmapKeyword) == std::string::npos) continue;
        help.PanelShown = true;
        const std::string path = LessonPicturePath(p.TopicFolder, line);
        std::optional<PictureSize> picture;
        const bool there = !path.empty() && platform::FileExists(path);
        if (there && p.LoadPicture) picture = p.LoadPicture(path);
        if (!picture) {
            // The panel keeps its former picture and size. A picture that is
            // there but damaged is not said to be missing: the teacher would
            // look for a file that is in its place.
            if (report) {
                // An empty path means the name was refused, so the message is built from the line
                // itself. The line contains the eight-character keyword, so substr(8) stays in
                // range.
                const std::string shown =
                    path.empty() ? platform::JoinPath(p.TopicFolder, WithoutBlanks(line).substr(8)) : path;
                const int message = there ? kMsgPictureUnreadable : kMsgPictureMissing;
                p.Messenger.ShowMessagePaused(p.Messages.Text(message) + "  " + shown);
            }
            continue;
        }
        help.PicturePath = path;
        help.Picture = picture;
        PlacePicture(help, *picture, p.PanelWidth);
    }
    // The panel also counts as shown when its picture failed to load: the notes then start below
    // the former picture's height, or at 0 if none has loaded yet.
    if (help.PanelShown) {
        help.EditorTop = help.PanelHeight;
        help.EditorHeight = std::max(0, p.ClientHeight - help.PanelHeight);
    } else {
        help.EditorTop = 0;
        help.EditorHeight = p.ClientHeight;
    }
}

}  // namespace trunovo::lessons
