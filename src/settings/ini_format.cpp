#include "settings/ini_format.h"

#include <algorithm>

namespace tvx {

namespace {

constexpr char16_t kLineFeed = u'\n';
constexpr uint32_t kMinHeaderBytes = 2;
constexpr uint32_t kMaxHeaderBytes = 2048;
constexpr int32_t kMaxSectionId = 999;
constexpr size_t kMaxSections = 4096;
constexpr size_t kSectionHeaderUnits = 6; // "[" three digits "]" LF
constexpr uint8_t kPadByte[1] = {0};

class ByteWriter {
public:
    void U32(uint32_t value)
    {
        const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                  static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
        Bytes(bytes);
    }
    void Unit(char16_t unit) { Units(std::u16string_view(&unit, 1)); }
    void Units(std::u16string_view text)
    {
        size_t at = bytes_.size();
        bytes_.resize(at + text.size() * 2);
        uint8_t* out = bytes_.data() + at;
        for (char16_t unit : text) {
            *out++ = static_cast<uint8_t>(unit);
            *out++ = static_cast<uint8_t>(unit >> 8);
        }
    }
    void Marker() { Unit(kLineFeed); }
    void Bytes(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

// Every read checks the bytes left first, so a length or count from a damaged file
// never makes us allocate or read more than the file holds. The file is read in one
// pass, as from a stream: a read that finds too few bytes takes what is left, so every
// read after it fails too, and nothing after the damage is taken for a record.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Remaining() const { return bytes_.size() - position_; }
    bool Skip(size_t count)
    {
        if (count > Remaining()) return ShortRead();
        position_ += count;
        return true;
    }
    // Ends the reading: the rest of the file counts as missing.
    bool ShortRead()
    {
        position_ = bytes_.size();
        return false;
    }
    bool U32(uint32_t& value)
    {
        if (Remaining() < 4) return ShortRead();
        const uint8_t* p = bytes_.data() + position_;
        value = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        position_ += 4;
        return true;
    }
    bool Bytes(size_t count, std::span<const uint8_t>& out)
    {
        if (count > Remaining()) return ShortRead();
        out = bytes_.subspan(position_, count);
        position_ += count;
        return true;
    }
    // `count` bytes as UTF-16LE; an odd last byte is read and dropped.
    bool Units(size_t count, std::u16string& out)
    {
        std::span<const uint8_t> raw;
        if (!Bytes(count, raw)) return false;
        out.resize(count / 2);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<char16_t>(raw[2 * i] | raw[2 * i + 1] << 8);
        return true;
    }

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

// Keys are terminated texts for every caller: a NUL unit ends one.
std::u16string_view UpToNul(std::u16string_view text)
{
    return text.substr(0, std::min(text.find(u'\0'), text.size()));
}

NrvStrW ToStr(std::u16string_view text)
{
    NrvStrW result;
    result.Assign(text);
    return result;
}

void WriteSectionHeader(ByteWriter& out, int32_t id)
{
    const char16_t header[kSectionHeaderUnits] = {
        u'[', static_cast<char16_t>(u'0' + id / 100 % 10), static_cast<char16_t>(u'0' + id / 10 % 10),
        static_cast<char16_t>(u'0' + id % 10), u']', kLineFeed};
    out.Units(std::u16string_view(header, kSectionHeaderUnits));
}

void WriteInts(ByteWriter& out, const std::vector<IntEntry>& ints)
{
    out.U32(static_cast<uint32_t>(ints.size()));
    if (ints.empty()) return;
    size_t units = 1; // the closing NUL
    for (const IntEntry& entry : ints) {
        out.U32(static_cast<uint32_t>(entry.value));
        units += static_cast<size_t>(entry.key.Length()) + 1;
    }
    out.U32(static_cast<uint32_t>(units * 2));
    for (const IntEntry& entry : ints) {
        out.Units(entry.key.View());
        out.Marker();
    }
    out.Unit(u'\0');
}

void WriteEntry(ByteWriter& out, const KeyNVal& entry)
{
    out.Marker();
    out.U32(static_cast<uint32_t>(entry.key.Length() * 2));
    out.Units(entry.key.View());
    out.Marker();
    bool binary = entry.IsBinary();
    uint32_t length = binary ? static_cast<uint32_t>(entry.data.size())
                             : static_cast<uint32_t>(entry.value.Length() * 2);
    bool pad = binary && length % 2 == 1;
    out.U32(length);
    out.U32(binary ? 1 : 0);
    out.Marker();
    out.U32(pad ? 1 : 0);
    if (binary) out.Bytes(entry.data);
    else out.Units(entry.value.View());
    if (pad) out.Bytes(std::span<const uint8_t>(kPadByte));
}

// The decimal number at the start of the three units after "["; 0 when there is none.
int32_t ParseSectionId(std::u16string_view header)
{
    int32_t id = 0;
    for (char16_t unit : header.substr(1, 3)) {
        if (unit < u'0' || unit > u'9') break;
        id = id * 10 + (unit - u'0');
    }
    return id;
}

// One item per non-empty line, the i-th line taking the i-th value. Lines without a
// value are dropped; a repeated key keeps its first value.
void ReadInts(ByteReader& in, uint32_t count, Section& section, bool& complete)
{
    complete = false;
    if (count > in.Remaining() / 4) {
        in.ShortRead();
        return;
    }
    std::vector<int32_t> values(count);
    for (int32_t& value : values) {
        uint32_t raw = 0;
        in.U32(raw);
        value = static_cast<int32_t>(raw);
    }
    uint32_t namesLength;
    std::u16string names;
    if (!in.U32(namesLength) || !in.Units(namesLength, names)) return;

    section.ClearInts();
    std::u16string_view rest = UpToNul(names);
    size_t used = 0;
    while (!rest.empty() && used < values.size()) {
        size_t end = std::min(rest.find(kLineFeed), rest.size());
        std::u16string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Carriage returns around a line feed belong to the line break.
        while (!line.empty() && line.front() == u'\r') line.remove_prefix(1);
        while (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
        if (line.empty()) continue;
        section.AddIntIfNew(line, values[used++]);
    }
    complete = true;
}

// False on a short read; `entry` is complete only when true.
bool ReadEntry(ByteReader& in, KeyNVal& entry)
{
    uint32_t keyLength, valueLength, binary, pad;
    std::u16string key;
    if (!in.Skip(2) || !in.U32(keyLength) || !in.Units(keyLength, key) || !in.Skip(2) ||
        !in.U32(valueLength) || !in.U32(binary) || !in.Skip(2) || !in.U32(pad))
        return false;
    entry.key = ToStr(UpToNul(key));
    if (binary != 0) {
        std::span<const uint8_t> data;
        if (!in.Bytes(valueLength, data)) return false;
        entry.data.assign(data.begin(), data.end());
        if (pad != 0 && !in.Skip(1)) return false;
    } else {
        std::u16string text;
        if (!in.Units(valueLength, text)) return false;
        entry.value = ToStr(text);
    }
    return true;
}

// Reads one section record into `section`; a short read ends it with what was read.
void ReadSection(ByteReader& in, Section& section)
{
    std::u16string header;
    if (!in.Skip(2) || !in.Units(kSectionHeaderUnits * 2, header)) return;
    section.SetId(ParseSectionId(header));

    uint32_t intCount;
    if (!in.U32(intCount)) return;
    if (intCount > 0) {
        bool complete;
        ReadInts(in, intCount, section, complete);
        if (!complete) return;
    }

    uint32_t entryCount;
    if (!in.Skip(2) || !in.U32(entryCount) || !in.Skip(2)) return;
    // Entries past the section's limit are read and dropped, so the sections after
    // them still start at the right place.
    for (uint32_t i = 0; i < entryCount; ++i) {
        KeyNVal entry;
        if (!ReadEntry(in, entry)) return;
        if (!entry.key.IsEmpty()) section.AppendEntry(std::move(entry));
    }
}

bool HeaderMatches(std::u16string_view header, std::u16string_view signature)
{
    // The text before the header's final unit, compared like terminated texts.
    size_t count = header.size() - 1;
    for (size_t i = 0; i < count; ++i) {
        char16_t wanted = i < signature.size() ? signature[i] : u'\0';
        if (header[i] != wanted) return false;
        if (wanted == u'\0') break;
    }
    return true;
}

} // namespace

std::vector<uint8_t> WriteIniBytes(std::u16string_view signature, const SectionList& sections)
{
    ByteWriter out;
    out.U32(static_cast<uint32_t>(signature.size() * 2));
    out.Units(signature);
    out.U32(static_cast<uint32_t>(sections.size()));
    out.Marker();
    for (const auto& section : sections) {
        out.Marker();
        WriteSectionHeader(out, section->Id());
        WriteInts(out, section->Ints());
        out.Marker();
        out.U32(static_cast<uint32_t>(section->Count()));
        out.Marker();
        for (size_t i = 0; i < section->Count(); ++i) WriteEntry(out, section->EntryAt(i));
    }
    return out.Take();
}

bool ReadIniBytes(std::span<const uint8_t> bytes, std::u16string_view signature,
                  SectionList& sections)
{
    sections.clear();
    ByteReader in(bytes);
    uint32_t headerLength;
    std::u16string header;
    if (!in.U32(headerLength) || headerLength < kMinHeaderBytes || headerLength > kMaxHeaderBytes ||
        !in.Units(headerLength, header) || !HeaderMatches(header, signature))
        return false;

    uint32_t sectionCount = 0;
    in.U32(sectionCount);
    in.Skip(2);
    // Sections past the end of the file stay empty. Ids run 0..999, so a huge count
    // stops there.
    int32_t lastId = -1;
    for (uint32_t i = 0; i < sectionCount && lastId < kMaxSectionId && sections.size() < kMaxSections;
         ++i) {
        auto section = std::make_unique<Section>(lastId + 1);
        ReadSection(in, *section);
        lastId = section->Id();
        // A damaged file may repeat an id or put one out of order: the first one wins and
        // the order stays sorted.
        size_t place = SectionPlace(sections, section->Id());
        if (place < sections.size() && sections[place]->Id() == section->Id()) continue;
        sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(place), std::move(section));
    }
    return true;
}

} // namespace tvx
