/*
 * Reads and writes the undo journal, a line-based text file. It starts with a magic line holding
 * the format number, then kind, folder, device and rows lines, one "row" line per rename, and
 * "end"; marks ("unmoved" ranges, "complete", "undo") are appended after that. Writers build the
 * body with JournalBody or the Append* pieces and add CompletionMarks later. ReadJournal checks
 * everything strictly, returns a fault kind and the line it reached, and empties the journal on
 * any fault. Names and the folder are stored as their system bytes, with control bytes, space, DEL
 * and '%' written as uppercase %XX, so fields never contain spaces.
 */
#include "rename/undo_journal.h"

#include "platform/file_move.h"
#include "platform/file_names.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace tvx {

namespace {

constexpr std::string_view kMagic = "tavrenix-undo-journal";

// Anything below 0x21 covers every control byte and the space, so a field never contains the space
// that separates fields.
bool Escaped(unsigned char c) { return c < 0x21 || c == 0x7f || c == '%'; }

void AppendEscaped(std::string& out, std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (Escaped(c)) {
            out += '%';
            // High nibble first, then low; for example, '%' (0x25) is written as "%25".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
}

// A name's bytes on the system, escaped; an ASCII name is its own bytes.
void AppendEscapedName(std::string& out, std::u16string_view name)
{
    for (char16_t c : name) {
        // One unit outside ASCII makes the whole name go through EncodeFileName; otherwise each
        // unit is written as a single byte.
        if (c >= 0x80) {
            AppendEscaped(out, platform::EncodeFileName(name));
            return;
        }
    }
    for (char16_t c : name) {
        const char ch = static_cast<char>(c);
        if (Escaped(static_cast<unsigned char>(ch))) AppendEscaped(out, std::string_view(&ch, 1));
        else out += ch;
    }
}

void AppendNumber(std::string& out, uint64_t n)
{
    // Twenty-four bytes hold the 20 digits of the largest uint64_t, so to_chars cannot run out of
    // room here.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, end);
}

int HexValue(char c)
{
    // Only digits and uppercase A-F are accepted, matching the writer; a lowercase digit makes the
    // field malformed.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of an escaped field, or nothing when it is malformed or longer than `max`.
std::optional<std::string> Unescape(std::string_view field, size_t max)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        auto c = static_cast<unsigned char>(field[i]);
        if (c == '%') {
            // A '%' must be followed by two characters; a field ending in "%4" is rejected.
            if (i + 2 >= field.size()) return std::nullopt;
            int hi = HexValue(field[i + 1]), lo = HexValue(field[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            auto byte = static_cast<unsigned char>(hi * 16 + lo);
            // Only what the writer escapes may come escaped: one spelling per name.
            if (!Escaped(byte)) return std::nullopt;
            out += static_cast<char>(byte);
            i += 2;
        } else if (Escaped(c)) {
            return std::nullopt;
        } else {
            out += static_cast<char>(c);
        }
        // The length is checked after each byte, so an oversized field stops early.
        if (out.size() > max) return std::nullopt;
    }
    return out;
}

std::optional<uint64_t> Number(std::string_view field)
{
    // Empty fields, fields over 20 digits and leading zeros ("007") are rejected, while "0" alone
    // is accepted; from_chars also reports an error for 20-digit values above the uint64_t range.
    if (field.empty() || field.size() > 20 || (field.size() > 1 && field[0] == '0')) return std::nullopt;
    uint64_t n = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), n);
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return n;
}

// Splits a line at single spaces into exactly `count` fields.
bool Fields(std::string_view line, std::string_view* out, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        // Each field except the last needs a following space; the last field takes the rest of the
        // line.
        size_t space = i + 1 < count ? line.find(' ') : std::string_view::npos;
        if (i + 1 < count && space == std::string_view::npos) return false;
        out[i] = line.substr(0, space);
        if (i + 1 < count) line.remove_prefix(space + 1);
    }
    // A space left in the last field means the line has more fields than count.
    return out[count - 1].find(' ') == std::string_view::npos;
}

bool AbsoluteFolderWithoutDots(std::string_view path)
{
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string_view::npos) return false;
    if (path == "/") return true;
    // Apart from "/" itself, a trailing slash is refused.
    if (path.back() == '/') return false;
    size_t at = 1;
    while (at <= path.size()) {
        size_t next = path.find('/', at);
        if (next == std::string_view::npos) next = path.size();
        std::string_view part = path.substr(at, next - at);
        // An empty part, ".", or ".." is refused; for example, "/a//b" and "/a/../b" fail while
        // "/a/b" passes.
        if (part.empty() || part == "." || part == "..") return false;
        at = next + 1;
    }
    return true;
}

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes)
        : rest_(reinterpret_cast<const char*>(bytes.data()), bytes.size())
    {
    }

    // The next whole line; nothing at the end or at a last line without its '\n'.
    std::optional<std::string_view> Line()
    {
        size_t nl = rest_.find('\n');
        // A final line without '\n' is never returned, so a half-written line cannot be read as a
        // whole one.
        if (nl == std::string_view::npos) return std::nullopt;
        std::string_view line = rest_.substr(0, nl);
        rest_.remove_prefix(nl + 1);
        ++line_;
        return line;
    }
    bool AtEnd() const { return rest_.empty(); }
    // A cut-off last line: what an interrupted append leaves.
    bool OnlyCutOffLineLeft() const { return rest_.find('\n') == std::string_view::npos; }
    size_t LineNumber() const { return line_; }
    size_t BytesLeft() const { return rest_.size(); }

private:
    std::string_view rest_;
    size_t line_ = 0;
};

std::optional<std::string_view> Keyed(std::optional<std::string_view> line, std::string_view key)
{
    // The key must be followed by a space; the rest may be empty, and the callers' Number or
    // Unescape then rejects it.
    if (!line || line->size() <= key.size() || line->substr(0, key.size()) != key || (*line)[key.size()] != ' ')
        return std::nullopt;
    return line->substr(key.size() + 1);
}

JournalFault ReadName(std::string_view field, std::u16string& name)
{
    std::optional<std::string> bytes = Unescape(field, kJournalMaxNameBytes);
    if (!bytes) return JournalFault::Damaged;
    name = platform::DecodeFileName(*bytes);
    // Bad escaping counts as damage, while a name that decodes but is not a usable entry name is
    // reported as OutsideFolder.
    return platform::IsUsableEntryName(name) ? JournalFault::None : JournalFault::OutsideFolder;
}

JournalFault ReadRow(std::string_view line, JournalRow& row)
{
    std::string_view f[5];
    if (!Fields(line, f, 5) || f[0] != "row") return JournalFault::Damaged;
    std::optional<uint64_t> device = Number(f[1]), inode = Number(f[2]);
    if (!device || !inode) return JournalFault::Damaged;
    row.id = {*device, *inode};
    if (JournalFault fault = ReadName(f[3], row.oldName); fault != JournalFault::None) return fault;
    if (JournalFault fault = ReadName(f[4], row.newName); fault != JournalFault::None) return fault;
    // A row whose old and new names are equal renames nothing and is treated as damage.
    return row.oldName == row.newName ? JournalFault::Damaged : JournalFault::None;
}

JournalFault ReadHeader(Reader& in, JournalReadResult& result, uint64_t& rowCount)
{
    Journal& j = result.journal;
    std::optional<std::string_view> kind = Keyed(in.Line(), "kind");
    // A missing line gives nullopt, which matches neither kind and so falls through to Damaged.
    if (kind == "batch") j.kind = JournalKind::Batch;
    else if (kind == "single") j.kind = JournalKind::Single;
    else return JournalFault::Damaged;

    std::optional<std::string_view> folder = Keyed(in.Line(), "folder");
    if (!folder) return JournalFault::Damaged;
    std::optional<std::string> path = Unescape(*folder, kJournalMaxPathBytes);
    if (!path) return JournalFault::Damaged;
    // A relative or dotted folder is reported as OutsideFolder, not as damage.
    if (!AbsoluteFolderWithoutDots(*path)) return JournalFault::OutsideFolder;
    j.folder = platform::DecodeFileName(*path);

    std::optional<std::string_view> device = Keyed(in.Line(), "device");
    std::optional<uint64_t> deviceNumber = device ? Number(*device) : std::nullopt;
    if (!deviceNumber) return JournalFault::Damaged;
    j.device = *deviceNumber;

    std::optional<std::string_view> rows = Keyed(in.Line(), "rows");
    std::optional<uint64_t> count = rows ? Number(*rows) : std::nullopt;
    // Every row takes more than 12 bytes: a count the rest cannot hold is a lie.
    if (!count || *count > in.BytesLeft() / 12) return JournalFault::Damaged;
    if (j.kind == JournalKind::Single && *count != 1) return JournalFault::Damaged;
    rowCount = *count;
    return JournalFault::None;
}

JournalFault ReadMarks(Reader& in, Journal& j)
{
    while (!in.AtEnd()) {
        // A trailing cut-off line is ignored and does not count as damage.
        if (in.OnlyCutOffLineLeft()) return JournalFault::None;
        std::string_view line = *in.Line();
        // The marks must come in order: "complete" once, "unmoved" only before it, and "undo" once
        // and only after it.
        if (line == "complete" && !j.complete) {
            j.complete = true;
        } else if (line == "undo" && j.complete && !j.undoBegun) {
            j.undoBegun = true;
        } else if (std::optional<std::string_view> range = Keyed(line, "unmoved"); range && !j.complete) {
            std::string_view f[2];
            if (!Fields(*range, f, 2)) return JournalFault::Damaged;
            std::optional<uint64_t> first = Number(f[0]), last = Number(f[1]);
            // The range must lie within the rows; with 5 rows, "unmoved 3 4" passes and "unmoved 3
            // 5" is damaged.
            if (!first || !last || *first > *last || *last >= j.rows.size()) return JournalFault::Damaged;
            for (uint64_t k = *first; k <= *last; ++k) j.rows[k].renamed = false;
        } else {
            return JournalFault::Damaged;
        }
    }
    return JournalFault::None;
}

JournalFault ReadAll(Reader& in, JournalReadResult& result)
{
    std::optional<std::string_view> first = in.Line();
    std::optional<std::string_view> format = Keyed(first, kMagic);
    if (!format) return JournalFault::NotAJournal;
    std::optional<uint64_t> number = Number(*format);
    if (!number) return JournalFault::Damaged;
    // The format is clipped to 1000000 to fit an int, and it is kept even for another format so
    // that the caller can see it.
    result.format = *number > 1000000 ? 1000000 : static_cast<int>(*number);
    if (*number != kJournalFormat) return JournalFault::OtherFormat;

    uint64_t rowCount = 0;
    if (JournalFault fault = ReadHeader(in, result, rowCount); fault != JournalFault::None) return fault;
    Journal& j = result.journal;
    // The header check has already bounded rowCount by the bytes left, so this reserve stays
    // within the input size.
    j.rows.reserve(static_cast<size_t>(rowCount));
    for (uint64_t k = 0; k < rowCount; ++k) {
        std::optional<std::string_view> line = in.Line();
        if (!line) return JournalFault::Damaged;
        JournalRow row;
        if (JournalFault fault = ReadRow(*line, row); fault != JournalFault::None) return fault;
        j.rows.push_back(std::move(row));
    }
    if (in.Line() != "end") return JournalFault::Damaged;
    return ReadMarks(in, j);
}

} // namespace

JournalReadResult ReadJournal(std::span<const uint8_t> bytes)
{
    JournalReadResult result;
    // The size limit is checked before any parsing starts.
    if (bytes.size() > kJournalMaxBytes) {
        result.fault = JournalFault::Damaged;
        return result;
    }
    Reader in(bytes);
    result.fault = ReadAll(in, result);
    // The number of the last line read, which is where any fault was found.
    result.line = in.LineNumber();
    // On any fault the journal is reset, so partly read rows never reach the caller.
    if (!result.Ok()) result.journal = {};
    return result;
}

void AppendJournalHeader(std::string& out, JournalKind kind, std::u16string_view folder, uint64_t device,
                         size_t rows)
{
    out += kMagic;
    out += ' ';
    AppendNumber(out, kJournalFormat);
    // The kind line and the "folder " key are written as one string.
    out += kind == JournalKind::Single ? "\nkind single\nfolder " : "\nkind batch\nfolder ";
    AppendEscaped(out, platform::EncodeFileName(folder));
    out += "\ndevice ";
    AppendNumber(out, device);
    out += "\nrows ";
    AppendNumber(out, rows);
    out += '\n';
}

void AppendJournalRow(std::string& out, std::u16string_view oldName, std::u16string_view newName,
                      platform::EntryIdentity id)
{
    out += "row ";
    AppendNumber(out, id.device);
    out += ' ';
    AppendNumber(out, id.inode);
    out += ' ';
    AppendEscapedName(out, oldName);
    out += ' ';
    AppendEscapedName(out, newName);
    out += '\n';
}

void AppendJournalEnd(std::string& out) { out += "end\n"; }

std::string JournalBody(const Journal& journal)
{
    std::string out;
    // A rough size guess made only to avoid regrowing the string.
    out.reserve(128 + journal.rows.size() * 64);
    AppendJournalHeader(out, journal.kind, journal.folder, journal.device, journal.rows.size());
    for (const JournalRow& row : journal.rows) AppendJournalRow(out, row.oldName, row.newName, row.id);
    AppendJournalEnd(out);
    return out;
}

// Each run of rows that were not renamed becomes one "unmoved first last" line, followed by
// "complete". For example, {true,false,false,true,false} gives "unmoved 1 2", "unmoved 4 4",
// "complete", which ReadMarks accepts because the ranges come first.
std::string CompletionMarks(const std::vector<bool>& renamed)
{
    std::string out;
    for (size_t k = 0; k < renamed.size();) {
        if (renamed[k]) {
            ++k;
            continue;
        }
        size_t last = k;
        while (last + 1 < renamed.size() && !renamed[last + 1]) ++last;
        out += "unmoved ";
        AppendNumber(out, k);
        out += ' ';
        AppendNumber(out, last);
        out += '\n';
        k = last + 1;
    }
    out += "complete\n";
    return out;
}

} // namespace tvx
