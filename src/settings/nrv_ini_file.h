#pragma once
// The settings store: numbered sections of named integer, text and binary entries, kept
// in one file of its own binary format. Every use loads the file when the store is not
// loaded, reads or writes, saves after writing, and then clears the store.

#include "settings/ini_section.h"
#include "text/nrv_str_w.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tvx {

class NrvIniFile {
public:
    static constexpr size_t kMaxSections = 4096;
    // Ids go to the file as three decimal digits.
    static constexpr int32_t kMaxSectionId = 999;
    static constexpr size_t kMaxKeyLength = 255;

    explicit NrvIniFile(const char16_t* signature, const char16_t* filePath = nullptr);

    // Keeps the current path when the new one is the same.
    void SetFilePath(std::u16string_view path);
    const StrW& FilePath() const { return filePath_; }
    const NrvStrW& Signature() const { return signature_; }

    // Both set the loaded flag, whatever the outcome. A failed load of a missing or
    // foreign file leaves the store empty; a failed save leaves the old file untouched.
    bool LoadFile();
    bool SaveFile();
    // The same on bytes in memory.
    bool LoadFromBytes(std::span<const uint8_t> bytes);
    std::vector<uint8_t> SaveToBytes();

    bool IsLoaded() const { return loaded_; }
    void ClearLoaded() { loaded_ = false; }
    void ClearSections() { sections_.clear(); }
    // True when no section holds any entry.
    bool IsEmpty() const;
    const Section* FindSection(int32_t id) const { return FindSectionIn(sections_, id); }
    size_t SectionCount() const { return sections_.size(); }

    // A missing value, and any negative one, reads as `defaultValue`.
    int32_t ReadInt(int32_t sectionId, std::u16string_view key, int32_t defaultValue) const;
    bool WriteInt(int32_t sectionId, std::u16string_view key, int32_t value);

    // `text` of `length` units; length 0 or less: up to the terminator; null: empty.
    bool ReadText(int32_t sectionId, std::u16string_view key, StrW& text) const;
    bool WriteText(int32_t sectionId, std::u16string_view key, const char16_t* text,
                   int64_t length = 0);

    // Copies at most `destinationSize` bytes and gives the stored length, which may be
    // larger. A text entry copies nothing and gives 0.
    bool ReadBinary(int32_t sectionId, std::u16string_view key, void* destination,
                    size_t destinationSize, uint32_t* storedLength = nullptr) const;
    // The stored bytes themselves, valid until the entry or its section changes.
    bool ReadBinary(int32_t sectionId, std::u16string_view key,
                    std::span<const uint8_t>* storedData) const;
    bool WriteBinary(int32_t sectionId, std::u16string_view key, const void* bytes,
                     uint32_t length);

    // Text and binary entries only; integer entries stay.
    bool DeleteEntry(int32_t sectionId, std::u16string_view key);

private:
    // Null when the store is not loaded, the key cannot be stored or a limit is reached.
    KeyNVal* EntryForWrite(int32_t sectionId, std::u16string_view key);
    Section* SectionForWrite(int32_t sectionId);
    const KeyNVal* FindEntry(int32_t sectionId, std::u16string_view key) const;
    void EndSignatureWithLineFeed();

    NrvStrW signature_;
    StrW filePath_;
    SectionList sections_;
    bool loaded_ = false;
};

} // namespace tvx
