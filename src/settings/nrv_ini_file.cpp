/*
 * Keeps settings as numbered sections in sections_, each holding integer entries and
 * text-or-binary entries, and moves them to and from a file or a byte buffer through ReadIniBytes
 * and WriteIniBytes. The loaded_ flag gates the store: LoadFile, SaveFile, LoadFromBytes and
 * SaveToBytes set it, and until then every write and the span ReadBinary are refused. Writes pass
 * through EntryForWrite or SectionForWrite, which check the key and the section limits and create
 * what is missing, so each write either replaces an entry or adds one.
 */
#include "settings/nrv_ini_file.h"

#include "platform/atomic_file.h"
#include "settings/ini_format.h"

#include <algorithm>
#include <cstring>

namespace tvx {

namespace {

bool IsStorableKey(std::u16string_view key)
{
    return !key.empty() && key.size() <= NrvIniFile::kMaxKeyLength &&
           key.find(u'\0') == std::u16string_view::npos;
}

// Integer keys go to the file as lines of one text, so they cannot hold line breaks.
bool IsStorableIntKey(std::u16string_view key)
{
    return IsStorableKey(key) && key.find_first_of(u"\r\n") == std::u16string_view::npos;
}

} // namespace

NrvIniFile::NrvIniFile(const char16_t* signature, const char16_t* filePath)
    : signature_(signature), filePath_(filePath)
{
}

void NrvIniFile::SetFilePath(std::u16string_view path)
{
    // Paths on this host are case-sensitive: only the very same path is kept.
    if (filePath_.View() != path) filePath_.Assign(path);
}

bool NrvIniFile::LoadFile()
{
    // Set before the read, so a missing or unreadable file still leaves the store loaded and later
    // writes are accepted.
    loaded_ = true;
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(filePath_.View(), bytes)) return false;
    return ReadIniBytes(bytes, signature_.View(), sections_);
}

bool NrvIniFile::SaveFile()
{
    loaded_ = true;
    platform::AtomicFileWriter writer(filePath_.View());
    if (!writer.Begin()) return false;
    // The && chain runs Commit only after a complete write; if Begin or Write fails, false comes
    // back and Commit never runs.
    return writer.Write(SaveToBytes()) && writer.Commit();
}

bool NrvIniFile::LoadFromBytes(std::span<const uint8_t> bytes)
{
    loaded_ = true;
    return ReadIniBytes(bytes, signature_.View(), sections_);
}

std::vector<uint8_t> NrvIniFile::SaveToBytes()
{
    loaded_ = true;
    EndSignatureWithLineFeed();
    return WriteIniBytes(signature_.View(), sections_);
}

void NrvIniFile::EndSignatureWithLineFeed()
{
    // Adds a line feed only when there is none at the end: "X" becomes "X\n", "X\n" stays as it
    // is, and an empty signature becomes "\n".
    if (signature_.IsEmpty() || signature_.View().back() != u'\n') signature_.AppendChar(u'\n');
}

bool NrvIniFile::IsEmpty() const
{
    // A section can exist with no entries, so each section is asked rather than the sections being
    // counted.
    return std::none_of(sections_.begin(), sections_.end(),
                        [](const auto& section) { return section->HasAnyEntry(); });
}

int32_t NrvIniFile::ReadInt(int32_t sectionId, std::u16string_view key, int32_t defaultValue) const
{
    const Section* section = FindSection(sectionId);
    const int32_t* value = section ? section->FindInt(key) : nullptr;
    // Integers are looked up apart from text and binary entries. With default 5, a stored -1, a
    // missing key and a missing section all read as 5.
    return value && *value >= 0 ? *value : defaultValue;
}

bool NrvIniFile::WriteInt(int32_t sectionId, std::u16string_view key, int32_t value)
{
    if (!IsStorableIntKey(key)) return false;
    Section* section = SectionForWrite(sectionId);
    if (!section) return false;
    section->SetInt(key, value);
    return true;
}

bool NrvIniFile::ReadText(int32_t sectionId, std::u16string_view key, StrW& text) const
{
    text.Assign(u"");
    const KeyNVal* entry = FindEntry(sectionId, key);
    if (!entry) return false;
    if (!entry->IsBinary()) text.Assign(entry->value);
    return true;
}

bool NrvIniFile::WriteText(int32_t sectionId, std::u16string_view key, const char16_t* text,
                           int64_t length)
{
    KeyNVal* entry = EntryForWrite(sectionId, key);
    if (!entry) return false;
    entry->data.clear();
    entry->data.shrink_to_fit();
    entry->value.Assign(text ? StrW(text, length) : StrW());
    return true;
}

bool NrvIniFile::ReadBinary(int32_t sectionId, std::u16string_view key, void* destination,
                            size_t destinationSize, uint32_t* storedLength) const
{
    std::span<const uint8_t> stored;
    if (!ReadBinary(sectionId, key, &stored)) return false;
    // Copies min(destinationSize, stored size): 10 stored bytes into a 4-byte buffer copy 4 and
    // report 10. A null destination only reports the length.
    if (destination && !stored.empty())
        std::memcpy(destination, stored.data(), std::min(destinationSize, stored.size()));
    if (storedLength) *storedLength = static_cast<uint32_t>(stored.size());
    return true;
}

bool NrvIniFile::ReadBinary(int32_t sectionId, std::u16string_view key,
                            std::span<const uint8_t>* storedData) const
{
    if (!loaded_ || key.empty()) return false;
    const KeyNVal* entry = FindEntry(sectionId, key);
    if (!entry) return false;
    if (storedData) *storedData = entry->data;
    return true;
}

bool NrvIniFile::WriteBinary(int32_t sectionId, std::u16string_view key, const void* bytes,
                             uint32_t length)
{
    KeyNVal* entry = EntryForWrite(sectionId, key);
    if (!entry) return false;
    entry->value.Assign(u"");
    const auto* first = static_cast<const uint8_t*>(bytes);
    // With null bytes the length is ignored and the entry holds zero bytes; otherwise exactly
    // length bytes are copied.
    if (first) entry->data.assign(first, first + length);
    else entry->data.clear();
    return true;
}

bool NrvIniFile::DeleteEntry(int32_t sectionId, std::u16string_view key)
{
    Section* section = FindSectionIn(sections_, sectionId);
    return section && section->RemoveEntry(key);
}

KeyNVal* NrvIniFile::EntryForWrite(int32_t sectionId, std::u16string_view key)
{
    if (!IsStorableKey(key)) return nullptr;
    Section* section = SectionForWrite(sectionId);
    if (!section) return nullptr;
    KeyNVal* entry = section->FindEntry(key);
    // An existing entry is reused, so a second write to a key replaces its value instead of adding
    // a duplicate.
    return entry ? entry : section->InsertEntry(key);
}

Section* NrvIniFile::SectionForWrite(int32_t sectionId)
{
    if (!loaded_ || sectionId < 0 || sectionId > kMaxSectionId) return nullptr;
    // SectionPlace gives the position where sectionId is or belongs, and inserting there keeps
    // sections_ in the order its lookups rely on.
    size_t place = SectionPlace(sections_, sectionId);
    if (place < sections_.size() && sections_[place]->Id() == sectionId) return sections_[place].get();
    // At kMaxSections a new section is refused, but an existing one is still returned.
    if (sections_.size() >= kMaxSections) return nullptr;
    auto created = sections_.insert(sections_.begin() + static_cast<std::ptrdiff_t>(place),
                                    std::make_unique<Section>(sectionId));
    return created->get();
}

const KeyNVal* NrvIniFile::FindEntry(int32_t sectionId, std::u16string_view key) const
{
    const Section* section = FindSection(sectionId);
    return section ? section->FindEntry(key) : nullptr;
}

} // namespace tvx
