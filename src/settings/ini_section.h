#pragma once
// One numbered section of the settings store: integer entries, and text or binary
// entries, in two separate namespaces.

#include "text/nrv_str_w.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tvx {

// A text or binary entry. Binary data is never empty: writing zero bytes leaves a text
// entry with an empty text, which is also how the file keeps it.
struct KeyNVal {
    NrvStrW value;
    std::vector<uint8_t> data;
    NrvStrW key;

    bool IsBinary() const { return !data.empty(); }
};

struct IntEntry {
    NrvStrW key;
    int32_t value = 0;
};

class Section {
public:
    static constexpr size_t kMaxEntries = 4096;

    explicit Section(int32_t id) : id_(id) {}

    int32_t Id() const { return id_; }
    void SetId(int32_t id) { id_ = id; }

    // Text and binary entries: found by exact key, new ones inserted at their sorted place,
    // entries read from a file appended in file order.
    size_t Count() const { return entries_.size(); }
    const KeyNVal& EntryAt(size_t index) const { return entries_[index]; }
    KeyNVal* FindEntry(std::u16string_view key);
    const KeyNVal* FindEntry(std::u16string_view key) const;
    // Null when the section is full.
    KeyNVal* InsertEntry(std::u16string_view key);
    bool AppendEntry(KeyNVal&& entry);
    bool RemoveEntry(std::u16string_view key);

    // Integer entries, kept sorted by key.
    const std::vector<IntEntry>& Ints() const { return ints_; }
    const int32_t* FindInt(std::u16string_view key) const;
    void SetInt(std::u16string_view key, int32_t value);
    // Adds the key unless it is already there (the first one read wins).
    void AddIntIfNew(std::u16string_view key, int32_t value);
    void ClearInts() { ints_.clear(); }

    bool HasAnyEntry() const { return !entries_.empty() || !ints_.empty(); }

private:
    std::vector<IntEntry>::iterator IntPlace(std::u16string_view key);

    std::vector<KeyNVal> entries_;
    std::vector<IntEntry> ints_;
    int32_t id_;
};

// The store's sections in ascending id order without duplicates.
using SectionList = std::vector<std::unique_ptr<Section>>;

// Where a section with this id is or would go (bisection by id).
size_t SectionPlace(const SectionList& sections, int32_t id);
Section* FindSectionIn(const SectionList& sections, int32_t id);

} // namespace tvx
