#pragma once
// Splits a ";"-separated list (an extension filter such as "txt;htm;html").

#include <cstdint>
#include <string>
#include <vector>

namespace tvx {

class Tokens {
public:
    // Replaces the items by those of `text`. Null or empty gives no items; one trailing
    // ";" is dropped; empty pieces between separators are items too.
    void Split(const char16_t* text);

    int32_t TokenCount() const { return static_cast<int32_t>(starts_.size()); }
    // The item as a terminated text, or null outside 0 .. count - 1. Valid until the
    // next Split or the destruction.
    const char16_t* TokenAt(int32_t index) const;
    // The item's length in units, or -1 outside 0 .. count - 1.
    int32_t TokenLength(int32_t index) const;

private:
    bool InRange(int32_t index) const { return index >= 0 && index < TokenCount(); }

    std::u16string copy_; // the last text with every ";" turned into a terminator
    std::vector<size_t> starts_;
    std::vector<int32_t> lengths_;
};

} // namespace tvx
