#pragma once
// StrW plus building from several pieces and printf-style formatting that refuses
// to run when the specifiers and the arguments disagree.

#include "text/str_w.h"

#include <variant>

namespace tvx {

// One argument of FormatString, typed so that the kinds of the format table hold:
// 32-bit, 16-bit (h) and 64-bit (L) integers, double and long double, a wide or
// narrow (hc) character, and a terminated wide text for %s.
class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned long long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(double v) : value_(static_cast<long double>(v)) {}
    FormatArg(long double v) : value_(v) {}
    FormatArg(char16_t v) : value_(v) {}
    FormatArg(const char16_t* v) : value_(v) {}
    FormatArg(const StrW& v) : value_(v.Text()) {}

    using Value = std::variant<int64_t, long double, char16_t, const char16_t*>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

class NrvStrW : public StrW {
public:
    using StrW::StrW;
    NrvStrW(const StrW& other) : StrW(other) {}

    // length 0 with a text: up to the terminator. Capacity is raised to the length;
    // a null text with length 0 and a positive capacity reserves that many units.
    void Set(const char16_t* text, int64_t length, int64_t capacity);

    // The argument count is the list's size; a mismatch with the valid specifiers
    // shows the mismatch message and keeps the text.
    void FormatString(const char16_t* format, std::initializer_list<FormatArg> args);

protected:
    bool JoinPieces(std::initializer_list<Piece> pieces) override;
};

} // namespace tvx
