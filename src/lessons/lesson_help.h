#pragma once
// The lesson help window's layout: the lesson's picture, named by the
// script's [BITMAP] lines, along the top and the notes under it. The window
// shows this record; it is worked out again after every lesson load and on
// every resize of the window.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::lessons {

// Reports that the picture of a lesson cannot be found.
// Its own text: 676 is the tool menu's "Add External Profile Tool".
inline constexpr int kMsgPictureMissing = 766;
// Reports that the picture a lesson names is there but cannot be read.
inline constexpr int kMsgPictureUnreadable = 830;
inline constexpr const char* kBitmapKeyword = "[BITMAP]";
inline constexpr const char* kHelpContextKeyword = "[HELPCONTEXT]";

struct PictureSize {
    int Width = 0, Height = 0;
};

struct LessonHelpLayout {
    // The picture panel along the top, and the picture inside it.
    bool PanelShown = false;
    int PanelHeight = 0;
    int ImageLeft = 0, ImageTop = 0, ImageWidth = 0, ImageHeight = 0;
    // The picture the panel holds (kept when a later one cannot be found).
    std::string PicturePath;
    std::optional<PictureSize> Picture;
    // The notes under the panel, or over the whole window.
    int EditorTop = 0, EditorHeight = 0;
    // The help context the script names; nothing uses it yet.
    int HelpContext = 0;
    // The lesson load whose missing pictures were reported: a resize lays
    // the window out again without repeating the message.
    int ReportedLoad = -1;
};

struct LessonHelpParts {
    LessonHelpLayout& Help;
    const std::vector<std::string>& Script;
    // The folder of the chosen topic, where the lesson's pictures lie.
    const std::string& TopicFolder;
    // Counts lesson loads (LessonState::NotesVersion).
    int LessonLoad;
    // The picture panel's width and the window's client height.
    int PanelWidth;
    int ClientHeight;
    // Loads the picture at the path into the window; its size, or nothing
    // when it cannot be read.
    std::function<std::optional<PictureSize>(const std::string& path)> LoadPicture;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
};

// The script line with every blank removed.
std::string WithoutBlanks(const std::string& line);
// The picture file a [BITMAP] line names, in the topic folder; empty when
// the name is not a plain file name.
std::string LessonPicturePath(const std::string& topicFolder, const std::string& line);
// The picture's place in a panel that wide: centred at its own size when
// narrower, else the panel's width with the proportions kept. Fills the
// image box and the panel height of the layout.
void PlacePicture(LessonHelpLayout& help, PictureSize picture, int panelWidth);
// TLorvaneForm.UpdateBitmap1Click.
void UpdateBitmap1Click(LessonHelpParts& p);

}  // namespace trunovo::lessons
