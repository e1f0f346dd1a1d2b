/*
 * Holds a section's entries in two vectors. Text and binary entries are found by a linear scan for
 * the exact key. New ones go in at a bisected place, while entries from a file are appended in
 * file order, so this list may be unsorted. Integer entries stay sorted by key and are found with
 * lower_bound. Sections are located in an id-sorted list by the same bisection.
 */
#include "settings/ini_section.h"

#include <algorithm>

namespace tvx {

namespace {

// Code-unit order: for the program's keys (lower-case letters, digits, "_") it is the
// order of the locale comparison, and it does not depend on the user's locale.
bool KeyLess(std::u16string_view a, std::u16string_view b)
{
    return a < b;
}

NrvStrW MakeKey(std::u16string_view key)
{
    NrvStrW text;
    text.Assign(key);
    return text;
}

} // namespace

KeyNVal* Section::FindEntry(std::u16string_view key)
{
    for (KeyNVal& entry : entries_)
        if (entry.key.View() == key) return &entry;
    return nullptr;
}

const KeyNVal* Section::FindEntry(std::u16string_view key) const
{
    // The const overload reuses the non-const search through const_cast; the search itself changes
    // nothing.
    return const_cast<Section*>(this)->FindEntry(key);
}

KeyNVal* Section::InsertEntry(std::u16string_view key)
{
    // This cap covers only text and binary entries.
    if (entries_.size() >= kMaxEntries) return nullptr;
    // Entries read from a file may be in any order; the bisection still gives a place.
    size_t low = 0;
    size_t high = entries_.size();
    while (low < high) {
        size_t middle = low + (high - low) / 2;
        // Example with keys "a", "c" and new key "b": middle 1 ("c" not less) sets high to 1;
        // middle 0 ("a" less) sets low to 1, so "b" goes in at index 1. No check for an existing
        // equal key is made here.
        if (KeyLess(entries_[middle].key.View(), key)) low = middle + 1;
        else high = middle;
    }
    KeyNVal entry;
    entry.key = MakeKey(key);
    // The returned pointer points into entries_ and stays valid only until the next insertion or
    // removal.
    return &*entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(low), std::move(entry));
}

bool Section::AppendEntry(KeyNVal&& entry)
{
    if (entries_.size() >= kMaxEntries) return false;
    entries_.push_back(std::move(entry));
    return true;
}

bool Section::RemoveEntry(std::u16string_view key)
{
    // Only the first entry with this key is removed.
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const KeyNVal& entry) { return entry.key.View() == key; });
    if (found == entries_.end()) return false;
    entries_.erase(found);
    return true;
}

std::vector<IntEntry>::iterator Section::IntPlace(std::u16string_view key)
{
    // lower_bound needs ints_ sorted; SetInt and AddIntIfNew keep that by inserting only at this
    // place.
    return std::lower_bound(ints_.begin(), ints_.end(), key,
                            [](const IntEntry& entry, std::u16string_view k) {
                                return KeyLess(entry.key.View(), k);
                            });
}

const int32_t* Section::FindInt(std::u16string_view key) const
{
    auto place = const_cast<Section*>(this)->IntPlace(key);
    return place != ints_.end() && place->key.View() == key ? &place->value : nullptr;
}

void Section::SetInt(std::u16string_view key, int32_t value)
{
    auto place = IntPlace(key);
    if (place != ints_.end() && place->key.View() == key) {
        place->value = value;
        return;
    }
    ints_.insert(place, IntEntry{MakeKey(key), value});
}

void Section::AddIntIfNew(std::u16string_view key, int32_t value)
{
    auto place = IntPlace(key);
    if (place != ints_.end() && place->key.View() == key) return;
    ints_.insert(place, IntEntry{MakeKey(key), value});
}

size_t SectionPlace(const SectionList& sections, int32_t id)
{
    size_t low = 0;
    size_t high = sections.size();
    while (low < high) {
        size_t middle = low + (high - low) / 2;
        // Needs `sections` sorted by id; the result is the first index whose id is not less than
        // `id`, or the size.
        if (sections[middle]->Id() < id) low = middle + 1;
        else high = middle;
    }
    return low;
}

Section* FindSectionIn(const SectionList& sections, int32_t id)
{
    size_t place = SectionPlace(sections, id);
    // The pointer is non-owning; the list keeps ownership.
    return place < sections.size() && sections[place]->Id() == id ? sections[place].get() : nullptr;
}

} // namespace tvx
