#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <string>
#include <vector>

#include <QTemporaryDir>

namespace trunovo::testing {

class TempFolder {
public:
    TempFolder();
    // The folder's real path, without a final separator.
    std::string Path() const;
    // Path + "/" + relative (relative may use "/" separators).
    std::string File(const std::string& relative) const;
    // Writes bytes as they stand (no line-end conversion), making folders.
    void WriteBytes(const std::string& relative, const std::string& bytes) const;
    std::string ReadBytes(const std::string& relative) const;

private:
    QTemporaryDir dir_;
};

}  // namespace trunovo::testing
