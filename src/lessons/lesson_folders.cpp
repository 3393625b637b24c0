// The lesson folders: the topic list from the lesson root's sub-folders,
// the lesson list from the chosen topic's script files, the loading of a
// lesson, and the supervisor's topic and page commands.
#include <algorithm>
#include <optional>

#include "lessons/lesson_bar.h"
#include "lessons/lesson_file_check.h"
#include "lessons/teach_run.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/run/run_state.h"

namespace trunovo::lessons {

namespace {

constexpr int kMsgTopicNotCreated = 286;
constexpr int kMsgTopicCreated = 287;
constexpr int kMsgPageNotStored = 288;
constexpr int kMsgPageStored = 289;
constexpr int kMsgTopicNotDeleted = 290;
constexpr int kMsgTopicDeleted = 291;

void Tell(LessonBarParts& p, int number) { p.Lesson.Boxes.Inform(p.Lesson.Messages.Text(number)); }

// The last part of a path, whichever separator it uses.
std::string LeafName(const std::string& path) {
    std::string trimmed = path;
    while (!trimmed.empty() && (trimmed.back() == '/' || trimmed.back() == '\\')) trimmed.pop_back();
    const std::size_t cut = trimmed.find_last_of("/\\");
    return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

std::string Child(const std::string& folder, const std::string& name) {
    return platform::RealPath(platform::JoinPath(folder, name));
}

// The chosen lesson's file with the extension; empty when no lesson is
// chosen or its name cannot be a file name.
std::string LessonFile(const LessonBarParts& p, const char* extension) {
    const LessonBarState& bar = p.Bar;
    if (bar.FileListFolder.empty() || !IsLessonName(bar.LessonText)) return {};
    return Child(bar.FileListFolder, bar.LessonText + extension);
}

// The topic list from the folder list's sub-folders, the first chosen. A
// root without topic folders shows its own name, which then fails as a
// topic and falls back to the LORVANE topic.
void ListTopics(LessonBarState& bar) {
    bar.Topics.clear();
    if (!bar.FolderList.empty()) {
        bar.Topics = platform::ListFolder(bar.FolderList, "*", platform::ListWhat::Folders);
        if (bar.Topics.empty()) bar.Topics.push_back(LeafName(bar.FolderList));
    }
    bar.TopicText = bar.Topics.empty() ? std::string() : bar.Topics.front();
}

bool TeachLevel(const LessonBarParts& p) { return p.Lesson.Switches.LevelGroup == kLevelTeach; }

void ChooseFirstLesson(LessonBarState& bar) {
    bar.LessonText = bar.Lessons.empty() ? std::string() : bar.Lessons.front();
}

// The file's bytes; nothing when it is missing, or holds no text. A file
// that cannot be used as it stands is named, with why; what of it is text
// (a file cut short) is still taken. Either way a run does not store the
// page over it (Store Page, the supervisor's own choice, does).
std::optional<std::string> ReadLessonFile(LessonBarParts& p, const std::string& path,
                                          std::optional<LessonFileFault> (*faultOf)(std::string_view)) {
    if (path.empty() || !platform::FileExists(path)) return std::nullopt;
    auto bytes = platform::ReadTextBytes(path);
    if (!bytes) return std::nullopt;
    const std::optional<LessonFileFault> fault = faultOf(*bytes);
    if (!fault) return bytes;
    LessonContext& c = p.Lesson;
    c.Messenger.ShowMessagePaused(c.Messages.Text(kMsgLessonFileUnusable) + "  " + path + "  " +
                                  c.Messages.Text(LessonFaultMessage(*fault)));
    c.Lesson.FilesNotReadWhole.push_back(path);
    if (*fault == LessonFileFault::NotText) return std::nullopt;
    return bytes;
}

bool NotReadWhole(const LessonBarParts& p, const std::string& path) {
    const auto& files = p.Lesson.Lesson.FilesNotReadWhole;
    return std::find(files.begin(), files.end(), path) != files.end();
}

}  // namespace

bool IsLessonName(std::string_view name) {
    if (!platform::IsPlainName(name) || name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

void EmptyLessonLists(LessonBarState& bar) {
    bar.Topics.clear();
    bar.TopicText.clear();
    bar.Lessons.clear();
    bar.LessonText.clear();
}

void FillTopicFolders(LessonBarParts& p) {
    if (!p.StartupFinished) return;
    LessonBarState& bar = p.Bar;
    // The language's lessons where they exist: the lessons menu shows them,
    // and a control switch must not turn the student to another language.
    const std::string withLanguage = MenuLessonRoot(p);
    bar.LessonRoot = !withLanguage.empty() && platform::FolderExists(withLanguage) ? withLanguage : PlainLessonRoot(p);
    if (bar.LessonRoot.empty() || !platform::FolderExists(bar.LessonRoot)) {
        EmptyLessonLists(bar);
        p.Lesson.Neighbours.ShowLessonBar();
        return;
    }
    bar.FolderList = bar.LessonRoot;
    ListTopics(bar);
    FoldersClick(p);
}

void RefreshTopicList(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    ListTopics(bar);
    TopicFoldersClick(p);
}

void ChooseTopic(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    const std::string topic = IsLessonName(bar.TopicText) ? Child(bar.LessonRoot, bar.TopicText) : std::string();
    if (!bar.LessonRoot.empty() && !topic.empty() && platform::FolderExists(topic)) {
        bar.FileListFolder = topic;
    } else {
        bar.TopicText = kFallbackTopic;
        const std::string fallback = bar.LessonRoot.empty() ? std::string() : Child(bar.LessonRoot, kFallbackTopic);
        if (!fallback.empty() && platform::FolderExists(fallback)) bar.FileListFolder = fallback;
    }
    RefreshLessonFiles(p);
    RefreshLessonList(p);
    ChooseFirstLesson(bar);
}

void TopicFoldersClick(LessonBarParts& p) {
    ChooseTopic(p);
    LoadChosenLesson(p);
}

void RefreshLessonFiles(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    bar.FileList = bar.FileListFolder.empty() ? std::vector<std::string>()
                                              : platform::ListFolder(bar.FileListFolder, bar.FileMask);
}

void RefreshLessonList(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    if (bar.FileListFolder.empty() || !platform::FolderExists(bar.FileListFolder)) return;
    bar.Lessons.clear();
    for (const std::string& file : bar.FileList) bar.Lessons.push_back(file.substr(0, file.find('.')));
}

void LessonFormShow(LessonBarParts& p) {
    p.Bar.FolderList = p.Bar.LessonRoot;
    RefreshTopicList(p);
}

bool MayReplaceEditorProgram(LessonBarParts& p) {
    LessonContext& c = p.Lesson;
    return shared::MayReplaceModified(c.Editor, c.Switches.ShowMdiPanel1, c.Boxes, c.Messages,
                                      [&c] { return c.Neighbours.SaveProgramAs(); });
}

void LoadChosenLesson(LessonBarParts& p) {
    // Nothing of the lesson is taken while the student keeps the program.
    if (TeachLevel(p) && !MayReplaceEditorProgram(p)) return;
    LessonState& lesson = p.Lesson.Lesson;
    lesson.FilesNotReadWhole.clear();
    const std::string script = LessonFile(p, TeachLevel(p) ? ".exm" : ".tch");
    auto scriptBytes = ReadLessonFile(p, script, ScriptFault);
    lesson.Script = scriptBytes ? platform::SplitTextLines(*scriptBytes) : std::vector<std::string>();
    lesson.LessonPath = scriptBytes ? script : std::string();
    // The notes are rich text: kept as they stand for the lesson editor and
    // the help window.
    const auto notes = ReadLessonFile(p, LessonFile(p, ".txt"), NotesFault);
    lesson.Notes = notes ? *notes : std::string();
    ++lesson.NotesVersion;
    p.Lesson.Neighbours.UpdateLessonPicture();
    if (TeachLevel(p)) {
        ClearEditorClick(p);
        InsertLessonClick(p.Lesson);
    }
    p.Lesson.Neighbours.ShowLessonState();
    p.Lesson.Neighbours.ShowLessonBar();
}

void StoreLessonClick(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    const std::string name = bar.TopicText;
    if (bar.FolderList.empty() || !platform::FolderExists(bar.FolderList) || !IsLessonName(name) ||
        !platform::MakeFolders(Child(bar.FolderList, name))) {
        Tell(p, kMsgTopicNotCreated);
        return;
    }
    Tell(p, kMsgTopicCreated);
    RefreshTopicList(p);
    // The new topic is the chosen one: a page stored next goes into it.
    bar.TopicText = name;
    TopicFoldersClick(p);
}

void DeleteLessonClick(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    if (bar.FolderList.empty() || !IsLessonName(bar.TopicText)) return;
    const std::string folder = Child(bar.FolderList, bar.TopicText);
    if (!platform::FolderExists(folder)) return;
    // A topic that still holds lessons stays.
    if (!platform::RemoveEmptyFolder(folder)) {
        Tell(p, kMsgTopicNotDeleted);
        return;
    }
    Tell(p, kMsgTopicDeleted);
    RefreshTopicList(p);
}

void StorePageClick(LessonBarParts& p, bool fromButton) {
    LessonBarState& bar = p.Bar;
    const bool teach = TeachLevel(p);
    const std::string script = LessonFile(p, teach ? ".exm" : ".tch");
    const std::string other = LessonFile(p, teach ? ".tch" : ".exm");
    // A run stores the page by itself: a file not read whole stays as it is.
    const bool keepScript = !fromButton && NotReadWhole(p, script);
    if (script.empty() || !platform::FolderExists(bar.FileListFolder) ||
        (!keepScript && !platform::WriteTextLines(script, p.Lesson.Lesson.Script))) {
        Tell(p, kMsgPageNotStored);
        return;
    }
    // Every lesson has both scripts, so it is listed at either level.
    if (!platform::FileExists(other)) platform::WriteTextLines(other, {});
    if (fromButton) Tell(p, kMsgPageStored);
    const std::string name = bar.LessonText;
    const std::string notes = LessonFile(p, ".txt");
    const bool keepNotes = !fromButton && NotReadWhole(p, notes);
    if (!keepNotes && !platform::WriteTextBytes(notes, p.Lesson.Lesson.Notes)) Tell(p, kMsgPageNotStored);
    if (fromButton) p.Lesson.Lesson.FilesNotReadWhole.clear();
    RefreshLessonFiles(p);
    RefreshLessonList(p);
    bar.LessonText = name;
    p.Lesson.Neighbours.ShowLessonBar();
}

void DeletePageClick(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    for (const char* extension : {".exm", ".tch", ".txt"}) {
        const std::string file = LessonFile(p, extension);
        if (!file.empty() && platform::FileExists(file)) platform::DeleteFile(file);
    }
    RefreshLessonFiles(p);
    RefreshLessonList(p);
    ChooseFirstLesson(bar);
    p.Lesson.Neighbours.ShowLessonBar();
}

void ClearEditorClick(LessonBarParts& p) {
    p.Lesson.Editor.SetLines({});
    p.Lesson.Neighbours.ClearSecondEditor();
    p.Lesson.CurrentLine = 0;
}

}  // namespace trunovo::lessons
