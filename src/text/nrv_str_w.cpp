#include "text/nrv_str_w.h"

#include <cstring>

namespace tvx {

void NrvStrW::Set(const char16_t* text, int64_t length, int64_t capacity)
{
    if (text && length == 0) length = TextLength(text);
    if (capacity < length) capacity = length;
    if (!Reserve(capacity)) return;
    if (text && length > 0) {
        std::memmove(MutableText(), text, static_cast<size_t>(length) * sizeof(char16_t));
        MutableText()[length] = MutableText()[length + 1] = 0;
        SetLengthRaw(length);
        return;
    }
    if (MutableText()) MutableText()[0] = MutableText()[1] = 0;
    SetLengthRaw(!text && length == 0 && capacity > 0 ? capacity : 0);
}

bool NrvStrW::JoinPieces(std::initializer_list<Piece> pieces)
{
    auto lengthOf = [](const Piece& p) { return !p.text ? 0 : p.length > 0 ? p.length : TextLength(p.text); };
    int64_t total = 0;
    for (const Piece& p : pieces) total += lengthOf(p);
    // Pieces may point into our own buffer: build aside, then move in.
    std::u16string joined;
    joined.reserve(static_cast<size_t>(total));
    for (const Piece& p : pieces) joined.append(p.text ? p.text : u"", static_cast<size_t>(lengthOf(p)));
    SetBuffer(joined.data(), total);
    return true;
}

} // namespace tvx
