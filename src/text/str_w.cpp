/*
 * Implements StrW's buffer handling. Most setters allocate a fresh zeroed buffer of length + 2
 * units, copy into it, and hand it to Adopt, whose TakeBuffer frees the previous buffer only after
 * the copy is done. This keeps a source that lies inside the old buffer readable. Reserve and
 * SetBuffer may keep the current buffer under the NeedsNewBuffer rule, checked against the
 * recorded capacity. AppendChar writes in place while the spare unit is free.
 */
#include "text/str_w.h"

#include "platform/code_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string>

namespace tvx {

int64_t TextLength(const char16_t* text) {
    if (!text) return 0;
    int64_t n = 0;
    while (text[n])
        ++n;
    return n;
}

// Example: current length 10000 and wanted 2000 gives 2000 > 1024 and 10000 / 2000 = 5 > 4, so a
// new buffer is needed; wanted 3000 gives a ratio of 3, so the buffer is kept; wanted 500 is at or
// below the limit and always keeps it.
bool NeedsNewBuffer(bool hasBuffer, int64_t wanted, int64_t currentLength) {
    if (!hasBuffer || wanted <= 0) return true;
    if (wanted > currentLength) return true;
    return wanted < currentLength && wanted > kBufferReuseLimit && currentLength / wanted > 4;
}

namespace {

// A buffer for `length` units plus the two NUL units, all zero.
char16_t* AllocateUnits(int64_t length) {
    if (length < 0) length = 0;
    // A size past what new[] can count would throw instead of failing: treat it as failed.
    constexpr int64_t kMaxUnits = PTRDIFF_MAX / static_cast<int64_t>(sizeof(char16_t)) - 2;
    if (length > kMaxUnits) return nullptr;
    // The trailing () zero-fills every unit, so the two terminators exist without being written.
    return new (std::nothrow) char16_t[static_cast<size_t>(length) + 2]();
}

void CopyUnits(char16_t* to, const char16_t* from, int64_t count) {
    if (count > 0) std::memmove(to, from, static_cast<size_t>(count) * sizeof(char16_t));
}

} // namespace

StrW::StrW(uint32_t codePage) : codePage_(codePage) {
    SetEmpty();
}

StrW::StrW(const char16_t* text, int64_t length, uint32_t codePage, void* tag)
    : tag_(tag), codePage_(codePage) {
    // A positive length copies that many units even when the first unit is NUL; only a length of 0
    // or less with an empty text yields the empty string.
    if (!text || (length <= 0 && !text[0])) {
        SetEmpty();
        return;
    }
    ReplaceText(text, length > 0 ? length : TextLength(text));
}

StrW::StrW(std::u16string_view text) {
    if (text.empty())
        SetEmpty();
    else
        ReplaceText(text.data(), static_cast<int64_t>(text.size()));
}

StrW::StrW(const StrW& other) : tag_(other.tag_), codePage_(other.codePage_) {
    ReplaceText(other.Text(), other.length_);
}

StrW::StrW(StrW&& other) noexcept
    : text_(other.text_), tag_(other.tag_), length_(other.length_), codePage_(other.codePage_),
      capacity_(other.capacity_) {
    // Nulling the pointer first keeps SetEmpty from freeing the buffer this object now owns; the
    // moved-from string gets a fresh empty buffer.
    other.text_ = nullptr;
    other.SetEmpty();
}

StrW& StrW::operator=(const StrW& other) {
    if (this != &other) {
        Assign(other);
        tag_ = other.tag_;
    }
    return *this;
}

StrW& StrW::operator=(StrW&& other) noexcept {
    if (this != &other) {
        FreeBuffer();
        text_ = other.text_;
        length_ = other.length_;
        capacity_ = other.capacity_;
        codePage_ = other.codePage_;
        tag_ = other.tag_;
        other.text_ = nullptr;
        other.SetEmpty();
    }
    return *this;
}

StrW::~StrW() {
    FreeBuffer();
}

void StrW::TakeBuffer(char16_t* buffer, int64_t capacity) {
    // A buffer handed back to itself is kept rather than freed while still in use.
    if (buffer != text_) delete[] text_;
    text_ = buffer;
    capacity_ = buffer ? capacity : 0;
}

void StrW::FreeBuffer() {
    TakeBuffer(nullptr, 0);
    length_ = 0;
}

void StrW::SetEmpty() {
    // A failed allocation leaves no buffer, which reads as the empty text.
    TakeBuffer(AllocateUnits(0), 2);
    length_ = 0;
}

void StrW::Adopt(char16_t* buffer, int64_t length) {
    if (!buffer) {
        SetEmpty();
        return;
    }
    TakeBuffer(buffer, length + 2);
    length_ = length;
}

void StrW::ReplaceText(const char16_t* text, int64_t length) {
    if (!text || length <= 0) {
        SetEmpty();
        return;
    }
    char16_t* buffer = AllocateUnits(length);
    if (!buffer) {
        SetEmpty();
        return;
    }
    CopyUnits(buffer, text, length); // copied before the old buffer goes: text may live in it
    Adopt(buffer, length);
}

bool StrW::PointsIntoBuffer(const char16_t* p) const {
    // std::less gives a total order even for pointers into different arrays.
    std::less<const char16_t*> before;
    // The half-open range [text_, text_ + capacity_) covers the terminators and any spare units as
    // well.
    return text_ && p && !before(p, text_) && before(p, text_ + capacity_);
}

char16_t* StrW::Duplicate() const {
    if (length_ == 0) return nullptr;
    char16_t* copy = AllocateUnits(length_);
    if (copy) CopyUnits(copy, Text(), length_);
    return copy;
}

void StrW::Assign(const char16_t* text) {
    // Assigning the string's own buffer is left as it is. Any empty text, unlike ReplaceText, also
    // resets the code page to 0.
    if (text && text == text_) return;
    if (!text || !text[0]) {
        SetEmpty();
        codePage_ = 0;
        return;
    }
    ReplaceText(text, TextLength(text));
}

void StrW::Assign(const StrW& other) {
    if (this == &other) return;
    codePage_ = other.codePage_;
    ReplaceText(other.Text(), other.length_);
}

void StrW::Assign(std::u16string_view text) {
    if (text.empty()) {
        SetEmpty();
        codePage_ = 0;
        return;
    }
    ReplaceText(text.data(), static_cast<int64_t>(text.size()));
}

bool StrW::AssignNarrow(const char* bytes, uint32_t codePage, int64_t byteCount) {
    // Freed before decoding, so a failed or empty decode leaves the string without a buffer and
    // with its old code page.
    FreeBuffer();
    if (!bytes || byteCount == 0 || (byteCount < 0 && !bytes[0])) {
        SetEmpty();
        codePage_ = 0;
        return true;
    }
    if (byteCount < 0) byteCount = static_cast<int64_t>(std::strlen(bytes));
    auto units =
        platform::DecodeCodePage(std::string_view(bytes, static_cast<size_t>(byteCount)), codePage);
    if (!units || units->empty()) return false; // no buffer: reads as empty
    ReplaceText(units->data(), static_cast<int64_t>(units->size()));
    codePage_ = codePage;
    return true;
}

bool StrW::Reserve(int64_t wanted) {
    // When the buffer is kept, its old text and length stay. When a new one is made, the length
    // becomes 0 and the caller must fill it. A wanted size of 0 or less always gets a fresh empty
    // buffer of capacity 2.
    if (!NeedsNewBuffer(text_ != nullptr, wanted, length_) && wanted + 2 <= capacity_) return true;
    char16_t* buffer = AllocateUnits(wanted);
    if (!buffer) {
        SetEmpty();
        return false;
    }
    TakeBuffer(buffer, std::max<int64_t>(wanted, 0) + 2);
    length_ = 0;
    return true;
}

void StrW::SetBuffer(const char16_t* text, int64_t length) {
    if (length <= 0) {
        SetEmpty();
        return;
    }
    std::u16string aside; // a source inside our own buffer must outlive a reallocation
    if (PointsIntoBuffer(text)) {
        // Copies only the units the buffer holds from that point on, then pads with zeros.
        // Example: capacity 12, source at offset 4, length 10 copies 8 units and resize adds 2
        // zeros.
        aside.assign(text, static_cast<size_t>(std::min(length, capacity_ - (text - text_))));
        aside.resize(static_cast<size_t>(length));
        text = aside.data();
    }
    if (!Reserve(length)) return;
    if (text) CopyUnits(text_, text, length);
    // Written explicitly because a kept buffer may still hold old units past the new length.
    text_[length] = text_[length + 1] = 0;
    length_ = length;
}

void StrW::Resize(int64_t newLength, bool keepText) {
    if (newLength < 0 || newLength == length_) return;
    if (newLength < length_) {
        // Shrinking only moves the terminators; the buffer and its capacity stay.
        text_[newLength] = text_[newLength + 1] = 0;
        length_ = newLength;
        return;
    }
    char16_t* buffer = AllocateUnits(newLength);
    if (!buffer) {
        SetEmpty();
        return;
    }
    // Without keepText the new buffer stays all zeros, newLength units long.
    if (keepText) CopyUnits(buffer, text_, length_);
    TakeBuffer(buffer, newLength + 2);
    length_ = newLength;
}

bool StrW::SetPieces(std::initializer_list<Piece> pieces) {
    if (pieces.size() == 0) return false;
    if (pieces.size() > 1) return JoinPieces(pieces);
    const Piece& piece = *pieces.begin();
    // A null text gives length 0, which empties the string, and still returns true.
    int64_t length = !piece.text ? 0 : piece.length > 0 ? piece.length : TextLength(piece.text);
    ReplaceText(piece.text, length);
    return true;
}

// The base class refuses several pieces, so SetPieces returns false and the text is unchanged.
bool StrW::JoinPieces(std::initializer_list<Piece>) {
    return false;
}

void StrW::Append(const StrW& other) {
    // An empty other passes null, which measures 0 and adds nothing. The added text is measured up
    // to its first NUL.
    Append(other.length_ ? other.Text() : nullptr);
}

void StrW::Append(const char16_t* text) {
    int64_t added = TextLength(text);
    if (added == 0) return;
    // Always a new buffer. The old text is copied before Adopt frees it, so appending the string's
    // own text works.
    char16_t* buffer = AllocateUnits(length_ + added);
    if (!buffer) return;
    CopyUnits(buffer, Text(), length_);
    CopyUnits(buffer + length_, text, added);
    int64_t total = length_ + added;
    Adopt(buffer, total);
}

void StrW::AppendChar(char16_t ch) {
    if (!text_) SetEmpty();
    if (!text_) return;
    // In place while the spare unit is free: the character and one terminator.
    if (length_ + 2 <= capacity_) {
        text_[length_] = ch;
        text_[length_ + 1] = 0;
        ++length_;
        return;
    }
    char16_t* buffer = AllocateUnits(length_ + 1);
    if (!buffer) return;
    CopyUnits(buffer, text_, length_);
    buffer[length_] = ch;
    Adopt(buffer, length_ + 1);
}

bool StrW::AppendSeparator(bool forward) {
    char16_t separator = forward ? u'/' : u'\\';
    // Only the last unit is checked: a path already ending in the same separator is refused with
    // false.
    if (length_ > 0 && text_[length_ - 1] == separator) return false;
    AppendChar(separator);
    return true;
}

bool StrW::RemoveLast(char16_t ch) {
    if (length_ == 0 || text_[length_ - 1] != ch) return false;
    // Moving the terminator down one unit; the unit after it was already the old terminator, so
    // both trailing units stay zero.
    text_[--length_] = 0;
    return true;
}

bool StrW::TruncateAt(char16_t ch, bool first) {
    if (ch == 0 || length_ == 0) return false;
    std::u16string_view view = View();
    size_t at = first ? view.find(ch) : view.rfind(ch);
    if (at == std::u16string_view::npos) return false;
    text_[at] = 0;
    length_ = static_cast<int64_t>(at);
    return true;
}

void StrW::Exchange(char16_t** holder, int64_t length, bool freeOld) {
    // A null holder, or one already holding this buffer, changes nothing.
    if (!holder || *holder == text_) return;
    char16_t* old = text_;
    text_ = *holder;
    *holder = old;
    // A null buffer handed in is replaced by a fresh empty one.
    if (!text_) {
        SetEmpty();
    } else {
        length_ = length > 0 ? length : TextLength(text_);
        // The size of a buffer handed in is unknown beyond its text and terminator.
        capacity_ = length_ + 1;
    }
    // Without freeOld, the caller owns the former buffer now left in *holder.
    if (freeOld) {
        delete[] * holder;
        *holder = nullptr;
    }
}

} // namespace tvx
