#pragma once
// INI files with the reading rules the game's data relies on: names are case-insensitive, and a missing
// file, section or key, or a value that does not parse, gives the caller's default without a word.
// Numbers always use '.' as the decimal separator, whatever the process locale says.
// Only a regular file is read (RegularFile.h): a folder, FIFO or device in its place reads as a missing file.
#include "platform/RegularFile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The text without the white space around it.
std::string_view TrimIniText(std::string_view text);
std::optional<int> ParseIniInteger(std::string_view text);
std::optional<float> ParseIniFloat(std::string_view text);
// Shortest text that reads back as the same float, '.' separated, no trailing zeros ("1", "0.5").
std::string FormatIniFloat(float value);

class IniFile {
  public:
    IniFile();
    explicit IniFile(const std::string& path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    bool Load(const std::string& path);
    bool LoadFromText(const std::string& text);
    bool Loaded() const { return loaded_; }
    // Why the last Load read nothing (None after a successful one or LoadFromText).
    FileError LoadError() const { return loadError_; }
    // 1-based number of the first line that is neither blank, a comment, a [section] nor key=value, or
    // 0: the lenient reading skips such lines, and a caller can say the file is damaged instead.
    int FirstDamagedLine() const { return firstDamagedLine_; }

    int ReadInteger(const char* section, const char* key, int def) const;
    float ReadFloat(const char* section, const char* key, float def) const;
    std::string ReadString(const char* section, const char* key, const std::string& def) const;
    bool HasSection(const char* section) const;
    std::vector<std::string> Sections() const;

    void WriteInteger(const char* section, const char* key, int value);
    void WriteFloat(const char* section, const char* key, float value);
    void WriteString(const char* section, const char* key, const std::string& value);
    // Replaces the file atomically; false when it could not be written.
    bool Save(const std::string& path) const;

  private:
    std::optional<std::string> Raw(const char* section, const char* key) const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool loaded_ = false;
    FileError loadError_ = FileError::None;
    int firstDamagedLine_ = 0;
};

} // namespace platform
