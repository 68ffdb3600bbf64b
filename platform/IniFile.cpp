/*
 * Reads and writes INI text through SimpleIni, adding its own number parsing and a check for
 * damaged lines. Load fetches the bytes with a size limit and hands them to LoadFromText, which
 * replaces whatever the object held. The typed readers go through Raw and then a parser, falling
 * back to the caller's default; the typed writers go through WriteString and change memory only.
 * Nothing reaches the disk until Save.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileLimits.h"
#include "platform/RegularFile.h"

// Plain bytes in and out: our INI files are UTF-8 and need no conversion.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

std::string_view TrimIniText(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

namespace {

int FindDamagedLine(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        // Trimming also drops the '\r' of Windows line ends, so "[a]\r" still ends in ']'.
        const std::string_view line = TrimIniText(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // A key may have an empty value but not an empty name: "x=" passes, "=5" and "x" do not.
        // In "[a]", "x=1", "junk" the result is 3.
        const bool understood = line.empty() || line.front() == ';' || line.front() == '#' ||
                                (line.front() == '[' && line.back() == ']') ||
                                (line.find('=') != std::string_view::npos && line.front() != '=');
        if (!understood || line.find('\0') != std::string_view::npos) return number;
    }
    return 0;
}

} // namespace

std::optional<int> ParseIniInteger(std::string_view text) {
    text = TrimIniText(text);
    if (text.empty()) return std::nullopt;
    bool negative = false;
    // from_chars takes neither a plus sign nor a $ or 0x prefix, so they are stripped by hand. The
    // sign comes first: "-$10" is -16.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up: "12abc" is refused rather than read as 12, and so is a
    // number too large for long long.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (negative) value = -value;
    // $FFFAFFAC is 4294639532, above INT32_MAX, and comes back as -327764. The same number written
    // in decimal, or a hex one with a minus sign, is refused.
    if (value < INT32_MIN || value > INT32_MAX) {
        // Hex values such as $FFFAFFAC are 32-bit patterns.
        if (base == 16 && !negative && value <= 0xFFFFFFFFLL)
            return static_cast<int>(static_cast<uint32_t>(value));
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<float> ParseIniFloat(std::string_view text) {
    text = TrimIniText(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan"; isfinite turns them away so that callers get their
    // default. "1,5" fails because parsing stops at the comma.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FormatIniFloat(float value) {
    char buf[64];
    // Without a format to_chars picks the shorter notation, so very large or small values may
    // carry an exponent, which ParseIniFloat reads back.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

struct IniFile::Impl {
    // The flags are UTF-8, multi-key and multi-line, all off: a key repeated in a section keeps
    // its last value, and a value ends with its line.
    CSimpleIniA ini{false, false, false};
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}
IniFile::IniFile(const std::string& path) : IniFile() {
    Load(path);
}
IniFile::~IniFile() = default;

bool IniFile::Load(const std::string& path) {
    // Read through the regular-file guard: SimpleIni's own loader takes a directory's size as a buffer
    // length and waits forever on a FIFO.
    std::string text;
    FileError error = FileError::None;
    if (!ReadRegularFile(path, kMaxIniBytes, text, error)) {
        // Emptied so that after a failed load the readers give defaults, not values of the file
        // loaded before.
        impl_->ini.Reset();
        loaded_ = false;
        loadError_ = error;
        firstDamagedLine_ = 0;
        return false;
    }
    return LoadFromText(text);
}

bool IniFile::LoadFromText(const std::string& text) {
    // LoadData adds to what is already there, so without the reset keys of an earlier text would
    // survive.
    impl_->ini.Reset();
    loadError_ = FileError::None;
    firstDamagedLine_ = FindDamagedLine(text);
    loaded_ = impl_->ini.LoadData(text) >= 0;
    return loaded_;
}

std::optional<std::string> IniFile::Raw(const char* section, const char* key) const {
    const char* v = impl_->ini.GetValue(section, key, nullptr);
    // Null means the key is absent. A key with an empty value yields an empty string, which
    // ReadString returns as it is while the number readers fall back to the default.
    if (!v) return std::nullopt;
    return std::string(TrimIniText(v));
}

int IniFile::ReadInteger(const char* section, const char* key, int def) const {
    auto raw = Raw(section, key);
    if (!raw) return def;
    return ParseIniInteger(*raw).value_or(def);
}

float IniFile::ReadFloat(const char* section, const char* key, float def) const {
    auto raw = Raw(section, key);
    if (!raw) return def;
    return ParseIniFloat(*raw).value_or(def);
}

std::string IniFile::ReadString(const char* section, const char* key, const std::string& def) const {
    auto raw = Raw(section, key);
    return raw ? *raw : def;
}

bool IniFile::HasSection(const char* section) const {
    // The size is -1 for a missing section and 0 for one without keys, so an empty section counts
    // as present.
    return impl_->ini.GetSectionSize(section) >= 0;
}

std::vector<std::string> IniFile::Sections() const {
    CSimpleIniA::TNamesDepend names;
    impl_->ini.GetAllSections(names);
    // SimpleIni hands the names out sorted by name; this restores the order they had in the file.
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& n : names)
        out.emplace_back(n.pItem);
    return out;
}

void IniFile::WriteInteger(const char* section, const char* key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteFloat(const char* section, const char* key, float value) {
    WriteString(section, key, FormatIniFloat(value));
}

void IniFile::WriteString(const char* section, const char* key, const std::string& value) {
    impl_->ini.SetValue(section, key, value.c_str());
}

bool IniFile::Save(const std::string& path) const {
    std::string text;
    // The text is built in memory first, so a failure here leaves the file on disk untouched.
    if (impl_->ini.Save(text) < 0) return false;
    return WriteFileAtomically(path, text.data(), text.size());
}

} // namespace platform
