/*
 * Reads language files of ID=TEXT lines into an id-to-text map and hands the texts out cut to a
 * buffer size. Open checks the path and size and reads the bytes. Parse splits the bytes into
 * lines and fills the map, and Text serves lookups. UnescapeLanguageText undoes whatever
 * EscapeLanguageText writes.
 */
#include "lang/language_file.h"

#include <QFile>
#include <QFileInfo>


namespace tvx {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Decimal ids from 1 to INT32_MAX, with optional blanks around them.
std::optional<int> ParseId(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // Eleven or more digits cannot fit an int. Ten digits may still be too large, and the int64_t
    // check below catches that, so "4294967295" is refused.
    if (text.empty() || text.size() > 10) return std::nullopt;
    int64_t id = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    if (id < 1 || id > INT32_MAX) return std::nullopt;
    return static_cast<int>(id);
}

} // namespace

QString UnescapeLanguageText(QStringView text)
{
    if (!text.contains(QLatin1Char('\\'))) return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A lone backslash at the very end is copied as it is.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        switch (text[i + 1].unicode()) {
        case 'n': out += QLatin1Char('\n'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case 't': out += QLatin1Char('\t'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += c; continue; // an unknown escape keeps its backslash and character
        }
        ++i;
    }
    return out;
}

QString EscapeLanguageText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

std::optional<LanguageFile> LanguageFile::Open(const QString& path)
{
    if (path.isEmpty()) return std::nullopt;
    const QFileInfo info(path);
    // Refuses folders and oversized files before opening anything.
    if (!info.isFile() || info.size() > kMaxFileBytes) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Read no more than the limit even if the file grew since it was measured.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    // Reading one byte past the limit tells a file that grew apart from one exactly at the limit.
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
    return Parse(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

LanguageFile LanguageFile::Parse(std::string_view bytes)
{
    LanguageFile file;
    // Drops a UTF-8 byte order mark at the start so it does not spoil the first id.
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Accepts CRLF line ends as well as LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // Only the first '=' splits the line, so a text may itself hold '='.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::optional<int> id = ParseId(line.substr(0, eq));
        if (!id) continue;
        const std::string_view raw = line.substr(eq + 1);
        // Invalid UTF-8 becomes replacement characters, never a failure.
        const QString text = QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
        file.texts_[*id] = UnescapeLanguageText(text); // a later line for the same id wins
    }
    return file;
}

std::optional<QString> LanguageFile::Text(int id, int bufferChars) const
{
    const auto found = texts_.find(id);
    if (found == texts_.end() || found->second.isEmpty() || bufferChars < 2) return std::nullopt;
    // bufferChars - 1 leaves room for the terminator, so a 4096-char buffer keeps at most 4095
    // characters.
    QString text = found->second.left(bufferChars - 1);
    // Never leave half of a surrogate pair at the cut.
    if (text.size() < found->second.size() && text.back().isHighSurrogate()) text.chop(1);
    // With bufferChars 2 and a text starting with a surrogate pair, the one kept char is chopped,
    // and the empty result gives nothing.
    if (text.isEmpty()) return std::nullopt;
    return text;
}

} // namespace tvx
