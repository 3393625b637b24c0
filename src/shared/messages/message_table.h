#pragma once
// The numbered message table and the files behind it. Every user text is
// cited by number; the wording lives only in the message files
// (messages/Heiden.msg and its language variants).
#include <string>
#include <vector>

#include "shared/messages/caption_store.h"

namespace trunovo::shared {

class MessageTable {
public:
    // The message file loaded last, line by line (after start-up: the
    // menu-text file, which ApplyMenuTexts reads).
    std::vector<std::string> MessageList;
    // Entry 0 is "Heiden Messages"; entry k is line 2k of the message file.
    std::vector<std::string> RaduvaVoridova;

    // Loads a whole file into MessageList; a file that cannot be read leaves
    // MessageList empty and returns false.
    bool LoadMessageList(const std::string& path);

    // Rebuilds the table from MessageList, then pushes the fixed numbered
    // texts of the main windows into the caption store.
    void BuildMessageTable(bool turningMode, CaptionStore& captions);
    // Pushes the numbered texts of the design, cutting-data, set-up, print,
    // template, lesson and 3-D windows into the caption store.
    void ApplyDesignFormTexts(CaptionStore& captions) const;

    // Message n; a number the table does not hold reads "Message <n>", so a
    // message still says something when the file is missing or short.
    std::string Text(int number) const;
    int Count() const { return static_cast<int>(RaduvaVoridova.size()); }

    // The file the table was built from, and the numbers asked for since
    // that the file lacks (each once, the first hundred), so that a short
    // file can be named with what it lacks.
    const std::string& TableFile() const { return tableFile_; }
    const std::vector<int>& MissingNumbers() const { return missing_; }
    void ForgetMissingNumbers() { missing_.clear(); }

private:
    std::string loadedFile_;
    std::string tableFile_;
    mutable std::vector<int> missing_;
};

// The file to load from <base folder>\messages\: "<stem>_<language>.msg"
// when it exists, else "<stem>.msg". A language that is not a plain name
// (it holds a path separator or "..") is not used to build a path.
std::string LanguageFilePath(const std::string& baseFolder, const std::string& stem, const std::string& language);

// Scans the menu-text lines for their sections and sets the captions they
// hold. modeListSelection is the selected entry of the machine-mode list,
// which setting the list's first entry clears and the scan selects again.
void ApplyMenuTexts(const std::vector<std::string>& lines, bool turningMode, const MessageTable& messages,
                    CaptionStore& captions, int& modeListSelection);

// The numbers the two fixed tables cite, for the data check of the message file.
std::vector<int> FixedTableMessageNumbers();

}  // namespace trunovo::shared
