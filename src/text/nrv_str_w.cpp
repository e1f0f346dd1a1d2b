#include "text/nrv_str_w.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tvx {

void NrvStrW::Set(const char16_t* text, int64_t length, int64_t capacity) {
    if (text && length <= 0) length = TextLength(text);
    if (length < 0) length = 0;
    if (capacity < length) capacity = length;
    std::u16string aside; // a source inside our own buffer must outlive a reallocation
    if (text && length > 0 && PointsIntoBuffer(text)) {
        aside.assign(text, static_cast<size_t>(length));
        text = aside.data();
    }
    if (!Reserve(capacity)) return;
    char16_t* buffer = MutableText();
    if (text && length > 0) {
        std::memmove(buffer, text, static_cast<size_t>(length) * sizeof(char16_t));
        buffer[length] = buffer[length + 1] = 0;
        SetLengthRaw(length);
        return;
    }
    bool reserved = !text && length == 0 && capacity > 0;
    // The caller fills a reserved buffer; it starts out as NULs, never as old text.
    std::fill(buffer, buffer + (reserved ? capacity : 0) + 2, u'\0');
    SetLengthRaw(reserved ? capacity : 0);
}

bool NrvStrW::JoinPieces(std::initializer_list<Piece> pieces) {
    auto lengthOf = [](const Piece& p) {
        return !p.text ? 0 : p.length > 0 ? p.length : TextLength(p.text);
    };
    int64_t total = 0;
    for (const Piece& p : pieces)
        total += lengthOf(p);
    // Pieces may point into our own buffer: build aside, then move in.
    std::u16string joined;
    joined.reserve(static_cast<size_t>(total));
    for (const Piece& p : pieces)
        joined.append(p.text ? p.text : u"", static_cast<size_t>(lengthOf(p)));
    SetBuffer(joined.data(), total);
    return true;
}

} // namespace tvx
