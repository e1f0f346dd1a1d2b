#include "text/str_w.h"

#include "platform/code_pages.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tvx {

int64_t TextLength(const char16_t* text)
{
    if (!text) return 0;
    int64_t n = 0;
    while (text[n]) ++n;
    return n;
}

bool NeedsNewBuffer(bool hasBuffer, int64_t wanted, int64_t currentLength)
{
    if (!hasBuffer || wanted <= 0) return true;
    if (wanted > currentLength) return true;
    return wanted < currentLength && wanted > kBufferReuseLimit && currentLength / wanted > 4;
}

namespace {

char16_t* AllocateUnits(int64_t length)
{
    auto* buffer = new (std::nothrow) char16_t[static_cast<size_t>(length) + 2];
    if (buffer) buffer[0] = buffer[1] = 0;
    return buffer;
}

char16_t* CopyOf(const char16_t* text, int64_t length)
{
    char16_t* buffer = AllocateUnits(length);
    if (!buffer) return nullptr;
    if (length > 0) std::memcpy(buffer, text, static_cast<size_t>(length) * sizeof(char16_t));
    buffer[length] = buffer[length + 1] = 0;
    return buffer;
}

} // namespace

StrW::StrW(uint32_t codePage) : codePage_(codePage) { SetEmpty(); }

StrW::StrW(const char16_t* text, int64_t length, uint32_t codePage, void* tag)
    : tag_(tag), codePage_(codePage)
{
    if (!text || (length <= 0 && !text[0])) {
        SetEmpty();
        return;
    }
    if (length <= 0) length = TextLength(text);
    Adopt(CopyOf(text, length), length);
}

StrW::StrW(std::u16string_view text) : StrW(text.data(), static_cast<int64_t>(text.size()))
{
    if (text.empty()) SetEmpty();
}

StrW::StrW(const StrW& other) : tag_(other.tag_), codePage_(other.codePage_)
{
    Adopt(CopyOf(other.Text(), other.length_), other.length_);
}

StrW::StrW(StrW&& other) noexcept
    : text_(other.text_), tag_(other.tag_), length_(other.length_), codePage_(other.codePage_)
{
    other.text_ = nullptr;
    other.length_ = 0;
    other.SetEmpty();
}

StrW& StrW::operator=(const StrW& other)
{
    if (this != &other) {
        Assign(other);
        tag_ = other.tag_;
    }
    return *this;
}

StrW& StrW::operator=(StrW&& other) noexcept
{
    if (this != &other) {
        FreeBuffer();
        text_ = other.text_;
        length_ = other.length_;
        codePage_ = other.codePage_;
        tag_ = other.tag_;
        other.text_ = nullptr;
        other.length_ = 0;
        other.SetEmpty();
    }
    return *this;
}

StrW::~StrW() { FreeBuffer(); }

void StrW::FreeBuffer()
{
    delete[] text_;
    text_ = nullptr;
    length_ = 0;
}

void StrW::SetEmpty()
{
    FreeBuffer();
    text_ = AllocateUnits(0);
}

void StrW::Adopt(char16_t* buffer, int64_t length)
{
    if (buffer != text_) delete[] text_;
    text_ = buffer;
    length_ = buffer ? length : 0;
    if (!text_) SetEmpty();
}

char16_t* StrW::Duplicate() const
{
    return length_ == 0 ? nullptr : CopyOf(Text(), length_);
}

void StrW::Assign(const char16_t* text)
{
    if (text && text == text_) return;
    if (!text || !text[0]) {
        SetEmpty();
        codePage_ = 0;
        return;
    }
    int64_t length = TextLength(text);
    Adopt(CopyOf(text, length), length);
}

void StrW::Assign(const StrW& other)
{
    if (this == &other) return;
    codePage_ = other.codePage_;
    if (other.length_ == 0) {
        SetEmpty();
        return;
    }
    Adopt(CopyOf(other.Text(), other.length_), other.length_);
}

void StrW::Assign(std::u16string_view text)
{
    if (text.empty()) {
        SetEmpty();
        codePage_ = 0;
        return;
    }
    Adopt(CopyOf(text.data(), static_cast<int64_t>(text.size())), static_cast<int64_t>(text.size()));
}

bool StrW::AssignNarrow(const char* bytes, uint32_t codePage, int64_t byteCount)
{
    FreeBuffer();
    if (!bytes || byteCount == 0 || (byteCount < 0 && !bytes[0])) {
        SetEmpty();
        codePage_ = 0;
        return true;
    }
    if (byteCount < 0) byteCount = static_cast<int64_t>(std::strlen(bytes));
    auto units = platform::DecodeCodePage(std::string_view(bytes, static_cast<size_t>(byteCount)), codePage);
    if (!units || units->empty()) return false; // no buffer: reads as empty
    Adopt(CopyOf(units->data(), static_cast<int64_t>(units->size())), static_cast<int64_t>(units->size()));
    codePage_ = codePage;
    return true;
}

bool StrW::Reserve(int64_t wanted)
{
    if (!NeedsNewBuffer(text_ != nullptr, wanted, length_)) return true;
    char16_t* buffer = AllocateUnits(std::max<int64_t>(wanted, 0));
    if (!buffer) {
        SetEmpty();
        return false;
    }
    delete[] text_;
    text_ = buffer;
    length_ = 0;
    return true;
}

void StrW::SetBuffer(const char16_t* text, int64_t length)
{
    if (length <= 0) {
        SetEmpty();
        return;
    }
    if (!Reserve(length)) return;
    if (text) std::memmove(text_, text, static_cast<size_t>(length) * sizeof(char16_t));
    text_[length] = text_[length + 1] = 0;
    length_ = length;
}

void StrW::Resize(int64_t newLength, bool keepText)
{
    if (newLength < 0 || newLength == length_) return;
    if (newLength < length_) {
        text_[newLength] = 0;
        length_ = newLength;
        return;
    }
    char16_t* buffer = AllocateUnits(newLength);
    if (!buffer) {
        SetEmpty();
        return;
    }
    std::fill(buffer, buffer + newLength + 2, u'\0');
    if (keepText && length_ > 0) std::memcpy(buffer, text_, static_cast<size_t>(length_) * sizeof(char16_t));
    delete[] text_;
    text_ = buffer;
    length_ = newLength;
}

bool StrW::SetPieces(std::initializer_list<Piece> pieces)
{
    if (pieces.size() == 0) return false;
    if (pieces.size() > 1) return JoinPieces(pieces);
    const Piece& piece = *pieces.begin();
    if (!piece.text) {
        SetEmpty();
        return true;
    }
    int64_t length = piece.length > 0 ? piece.length : TextLength(piece.text);
    if (length == 0) {
        SetEmpty();
        return true;
    }
    Adopt(CopyOf(piece.text, length), length);
    return true;
}

bool StrW::JoinPieces(std::initializer_list<Piece>) { return false; }

void StrW::Append(const StrW& other) { Append(other.length_ ? other.Text() : nullptr); }

void StrW::Append(const char16_t* text)
{
    int64_t added = TextLength(text);
    if (added == 0) return;
    char16_t* buffer = AllocateUnits(length_ + added);
    if (!buffer) return;
    if (length_) std::memcpy(buffer, text_, static_cast<size_t>(length_) * sizeof(char16_t));
    std::memcpy(buffer + length_, text, static_cast<size_t>(added) * sizeof(char16_t));
    buffer[length_ + added] = buffer[length_ + added + 1] = 0;
    int64_t total = length_ + added;
    delete[] text_;
    text_ = buffer;
    length_ = total;
}

void StrW::AppendChar(char16_t ch)
{
    if (!text_) SetEmpty();
    // The spare unit holds one more character; past it the buffer has to grow.
    char16_t* buffer = AllocateUnits(length_ + 1);
    if (!buffer) return;
    if (length_) std::memcpy(buffer, text_, static_cast<size_t>(length_) * sizeof(char16_t));
    buffer[length_] = ch;
    buffer[length_ + 1] = buffer[length_ + 2] = 0;
    delete[] text_;
    text_ = buffer;
    ++length_;
}

bool StrW::AppendSeparator(bool forward)
{
    char16_t separator = forward ? u'/' : u'\\';
    if (length_ > 0 && text_[length_ - 1] == separator) return false;
    AppendChar(separator);
    return true;
}

bool StrW::RemoveLast(char16_t ch)
{
    if (length_ == 0 || text_[length_ - 1] != ch) return false;
    text_[--length_] = 0;
    return true;
}

bool StrW::TruncateAt(char16_t ch, bool first)
{
    if (ch == 0 || length_ == 0) return false;
    std::u16string_view view = View();
    size_t at = first ? view.find(ch) : view.rfind(ch);
    if (at == std::u16string_view::npos) return false;
    text_[at] = 0;
    length_ = static_cast<int64_t>(at);
    return true;
}

void StrW::Exchange(char16_t** holder, int64_t length, bool freeOld)
{
    if (!holder) return;
    char16_t* old = text_;
    text_ = *holder;
    *holder = old;
    if (!text_) {
        text_ = AllocateUnits(0);
        length_ = 0;
    } else {
        length_ = length != 0 ? length : TextLength(text_);
    }
    if (freeOld) {
        delete[] *holder;
        *holder = nullptr;
    }
}

} // namespace tvx
