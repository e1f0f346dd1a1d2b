#pragma once
// A language file: UTF-8 text, one `ID=TEXT` per line. A byte order mark is allowed,
// lines starting with '#' are comments, and the text may hold the escapes \n \r \t \\.
// Lines that do not fit the form are skipped; nothing in the file is ever run or
// followed as a path.

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace tvx {

class LanguageFile {
public:
    // Larger files are not read at all (no translation comes near this size).
    static constexpr int64_t kMaxFileBytes = 32 * 1024 * 1024;

    // Nothing when the file is missing, not a regular file, unreadable or too large.
    static std::optional<LanguageFile> Open(const QString& path);
    static LanguageFile Parse(std::string_view bytes);

    // The text of `id` cut to what a buffer of `bufferChars` characters holds (one is
    // the terminator); nothing when the file has no text, or an empty one, for the id.
    std::optional<QString> Text(int id, int bufferChars) const;
    size_t Count() const { return texts_.size(); }

private:
    std::unordered_map<int, QString> texts_;
};

// Turns \n \r \t \\ into their characters; any other backslash stays as it is.
QString UnescapeLanguageText(QStringView text);
// The reverse, for writing a template: backslashes and line breaks become escapes.
QString EscapeLanguageText(QStringView text);

} // namespace tvx
