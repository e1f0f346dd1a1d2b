#pragma once
// The program's owned UTF-16 string value. Lengths and positions count code units.
// The buffer always holds length + 2 units: the text and two NUL units, so one unit
// can be appended in place. A failed narrow conversion is the only state without a
// buffer; every reader treats that as the empty text.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tvx {

class StrW {
public:
    explicit StrW(uint32_t codePage = 0);
    // length 0 or negative: up to the terminator; positive: exactly that many units.
    StrW(const char16_t* text, int64_t length = 0, uint32_t codePage = 0, void* tag = nullptr);
    explicit StrW(std::u16string_view text);
    StrW(const StrW& other);
    StrW(StrW&& other) noexcept;
    StrW& operator=(const StrW& other);
    StrW& operator=(StrW&& other) noexcept;
    virtual ~StrW();

    // Reading. Text() is never null: a missing buffer reads as "".
    const char16_t* Text() const { return text_ ? text_ : u""; }
    int64_t Length() const { return length_; }
    bool IsEmpty() const { return length_ == 0; }
    uint32_t CodePage() const { return codePage_; }
    void* Tag() const { return tag_; }
    void SetTag(void* tag) { tag_ = tag; }
    std::u16string_view View() const { return {Text(), static_cast<size_t>(length_)}; }
    std::u16string ToU16() const { return std::u16string(View()); }
    bool HasBuffer() const { return text_ != nullptr; }
    // A new heap copy (new[]) with room for length + 2 units; null when empty.
    char16_t* Duplicate() const;

    // Setting.
    void Assign(const char16_t* text);
    void Assign(const StrW& other);
    void Assign(std::u16string_view text);
    bool AssignNarrow(const char* bytes, uint32_t codePage, int64_t byteCount);
    void SetBuffer(const char16_t* text, int64_t length);
    void Resize(int64_t newLength, bool keepText);

    // One piece of SetPieces: length 0 means up to the terminator; a null text adds nothing.
    struct Piece {
        int64_t length;
        const char16_t* text;
    };
    // Replaces the text by the pieces joined. A plain StrW takes exactly one piece;
    // an empty list is refused. Returns false and keeps the text when refused.
    bool SetPieces(std::initializer_list<Piece> pieces);

    // Editing in place.
    void Append(const StrW& other);
    void Append(const char16_t* text);
    bool AppendSeparator(bool forward);
    void AppendChar(char16_t ch);
    bool RemoveLast(char16_t ch);
    bool TruncateAt(char16_t ch, bool first);
    // Swaps the buffer with *holder (a new[] buffer or null). length 0: measure up to
    // the terminator. freeOld: the buffer handed over is freed and *holder set to null.
    virtual void Exchange(char16_t** holder, int64_t length, bool freeOld);

    bool operator==(const StrW& other) const { return View() == other.View(); }

protected:
    // Joins several pieces; only NrvStrW can.
    virtual bool JoinPieces(std::initializer_list<Piece> pieces);
    // Makes room for `wanted` units (+2) by the buffer reuse rule; keeps the old
    // text when the buffer is kept. Returns false when allocation fails.
    bool Reserve(int64_t wanted);
    void SetEmpty();
    void FreeBuffer();
    void Adopt(char16_t* buffer, int64_t length);
    // Replaces the text by a fresh copy; the code page and the tag stay.
    void ReplaceText(const char16_t* text, int64_t length);
    char16_t* MutableText() { return text_; }
    void SetLengthRaw(int64_t length) { length_ = length; }
    // True when `p` points into the current buffer (a source that a reallocation would free).
    bool PointsIntoBuffer(const char16_t* p) const;

private:
    char16_t* text_ = nullptr;
    void* tag_ = nullptr;
    int64_t length_ = 0;
    uint32_t codePage_ = 0;
    // Units the buffer really holds. The reuse rule looks at the length only; this
    // keeps it from reusing a buffer that lost its spare unit or came from Exchange.
    int64_t capacity_ = 0;

    void TakeBuffer(char16_t* buffer, int64_t capacity);
};

// Buffer reuse rule: a buffer is never shrunk for a wanted size of this many units
// or less, and above it only when the old text was more than four times longer.
inline constexpr int64_t kBufferReuseLimit = 1024;
bool NeedsNewBuffer(bool hasBuffer, int64_t wanted, int64_t currentLength);

// Length of a NUL-terminated text; 0 for null.
int64_t TextLength(const char16_t* text);

} // namespace tvx
