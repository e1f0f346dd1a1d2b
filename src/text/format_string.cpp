/*
 * Fills the string from a printf-like format in two passes. Classify splits the format into plain
 * runs, "%%" pairs, valid specifiers and dropped '%' marks. FormatString checks that the number of
 * valid specifiers equals the number of arguments, then joins the pieces. For each specifier,
 * Convert picks a C type from the size letter and conversion. CanonicalSpec rebuilds a narrow
 * printf specification from the body. Printed runs snprintf and applies the locale and length
 * limits.
 */
#include "text/message_sink.h"
#include "text/nrv_str_w.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

namespace {

// The conversion characters end a specifier. The size letters, marks and digits are the only
// characters allowed between the '%' and the conversion.
constexpr std::u16string_view kConversions = u"diouxXcsfegEG";
constexpr std::u16string_view kSizeLetters = u"FNhlL";
constexpr std::u16string_view kMarks = u"-+ #*.";
// A number's text fits 33 units and a specifier's own text 31 units.
constexpr size_t kMaxNumberText = 33;
constexpr size_t kMaxSpecifierText = 31;

bool IsIn(std::u16string_view set, char16_t c) {
    return set.find(c) != std::u16string_view::npos;
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// One piece of the format: plain text, a "%%" pair, a valid specifier or a dropped '%'.
struct Token {
    enum Kind { Plain, Percent, Specifier, Invalid } kind;
    size_t begin; // into the format
    size_t end;   // one past the piece (past the conversion character for a specifier)
};

// Each '%' becomes one token. Text between tokens is flushed as Plain. For example, "%zd" gives an
// Invalid token for the '%' and then the plain text "zd", because 'z' is not an allowed character.
// In "%5q%d" no conversion comes before the next '%', so "5q" stays plain and "%d" is a specifier.
std::vector<Token> Classify(std::u16string_view format) {
    std::vector<Token> tokens;
    size_t plainStart = 0;
    auto flushPlain = [&](size_t upTo) {
        if (upTo > plainStart) tokens.push_back({Token::Plain, plainStart, upTo});
    };
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] != u'%') {
            ++i;
            continue;
        }
        flushPlain(i);
        if (i + 1 < format.size() && format[i + 1] == u'%') {
            tokens.push_back({Token::Percent, i, i + 2});
            plainStart = i = i + 2;
            continue;
        }
        // The scan stops at the first conversion character or at the next '%'. A '%' in the body
        // therefore never belongs to the specifier.
        size_t conv = i + 1;
        while (conv < format.size() && format[conv] != u'%' && !IsIn(kConversions, format[conv]))
            ++conv;
        if (conv >= format.size() || format[conv] == u'%') {
            // No conversion character: drop the '%' and go on with what follows it.
            tokens.push_back({Token::Invalid, i, i + 1});
            plainStart = i = i + 1;
            continue;
        }
        // Each character between the '%' and the conversion must be a mark, a size letter or a
        // digit. Their order is not checked here.
        bool valid = true;
        for (size_t k = i + 1; k < conv; ++k) {
            char16_t c = format[k];
            if (!IsIn(kMarks, c) && !IsIn(kSizeLetters, c) && !IsDigit(c)) valid = false;
        }
        if (valid) {
            tokens.push_back({Token::Specifier, i, conv + 1});
            plainStart = i = conv + 1;
        } else {
            // The characters up to the conversion character stay as plain text.
            tokens.push_back({Token::Invalid, i, i + 1});
            // The plain run restarts right after the '%', but scanning resumes past the
            // conversion. That whole stretch is flushed as plain text later.
            plainStart = i + 1;
            i = conv + 1;
        }
    }
    flushPlain(format.size());
    return tokens;
}

// Flags, width and precision read in that order; '*' takes no argument here, so it
// and a '.' before it are dropped; out-of-order marks are ignored. Widths and
// precisions past the number limit could only fill the part that is cut off.
std::string CanonicalSpec(std::u16string_view body, const char* lengthModifier, char conversion) {
    // Size letters are stripped because the length modifier is chosen by the caller. A '*' is
    // removed together with a '.' just before it. For example, ".*" disappears and "%*d" becomes
    // "%d".
    std::u16string marks;
    for (size_t k = 0; k < body.size(); ++k) {
        char16_t c = body[k];
        if (IsIn(kSizeLetters, c)) continue;
        if (c == u'*') {
            if (!marks.empty() && marks.back() == u'.') marks.pop_back();
            continue;
        }
        marks += c;
    }
    // Only leading flags are copied. In "5-", the '-' after the digits is never read.
    std::string cFormat = "%";
    size_t k = 0;
    while (k < marks.size() && (IsIn(u"-+ #0", marks[k])))
        cFormat += static_cast<char>(marks[k++]);
    auto number = [&] {
        size_t value = 0;
        while (k < marks.size() && IsDigit(marks[k])) {
            // Each step is clamped, so "%100d" reads 1, then 10, then 33, and becomes "%33d". For
            // a body "-08.3" the result is "%-08.3d".
            value = std::min<size_t>(value * 10 + (marks[k] - u'0'), kMaxNumberText);
            ++k;
        }
        return value;
    };
    bool hasWidth = k < marks.size() && IsDigit(marks[k]);
    size_t width = number();
    if (hasWidth) cFormat += std::to_string(width);
    if (k < marks.size() && marks[k] == u'.') {
        ++k;
        cFormat += '.';
        cFormat += std::to_string(number());
    }
    cFormat += lengthModifier;
    cFormat += conversion;
    return cFormat;
}

template <typename T> std::u16string Printed(const std::string& cFormat, T value, bool floating) {
    // The first call only measures the length. The buffer gets one extra unit for the terminator
    // snprintf writes, which is then trimmed by the resize. A negative result yields empty text.
    int needed = std::snprintf(nullptr, 0, cFormat.c_str(), value);
    if (needed < 0) return {};
    std::string text(static_cast<size_t>(needed) + 1, '\0');
    std::snprintf(text.data(), text.size(), cFormat.c_str(), value);
    text.resize(static_cast<size_t>(needed));
    if (floating) {
        // Numbers read the same in every locale: the C library's point, never a comma.
        std::string_view point = std::localeconv()->decimal_point;
        // Only the first occurrence is replaced, which is enough because a single number has at
        // most one decimal point.
        if (!point.empty() && point != ".") {
            size_t at = text.find(point);
            if (at != std::string::npos) text.replace(at, point.size(), ".");
        }
    }
    // Any printed number, padding included, is cut to 33 units.
    if (text.size() > kMaxNumberText) text.resize(kMaxNumberText);
    return std::u16string(text.begin(), text.end());
}

// Text arguments give 0. Floating values that are NaN give 0. Values at or beyond ±2^63 saturate
// to the int64 limits instead of overflowing the cast.
int64_t AsInteger(const FormatArg::Value& v) {
    if (auto p = std::get_if<int64_t>(&v)) return *p;
    if (auto p = std::get_if<char16_t>(&v)) return *p;
    if (auto p = std::get_if<long double>(&v)) {
        if (std::isnan(*p)) return 0;
        if (*p >= 9.2233720368547758e18L) return std::numeric_limits<int64_t>::max();
        if (*p <= -9.2233720368547758e18L) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(*p);
    }
    return 0;
}

long double AsFloating(const FormatArg::Value& v) {
    if (auto p = std::get_if<long double>(&v)) return *p;
    return static_cast<long double>(AsInteger(v));
}

// The produced text of one valid specifier (without its leading '%').
std::u16string Convert(std::u16string_view specifier, const FormatArg::Value& arg) {
    // This length includes the leading '%' and the conversion character. Too long a specifier
    // inserts nothing.
    if (specifier.size() > kMaxSpecifierText) return {};
    char16_t conversion = specifier.back();
    std::u16string_view body = specifier.substr(1, specifier.size() - 2);
    // The size letter counts only when it is the body's last character. In "%h5d" the 'h' is
    // ignored and the int path is taken.
    char16_t size = body.empty() || !IsIn(kSizeLetters, body.back()) ? u'\0' : body.back();
    if (conversion == u's') {
        auto p = std::get_if<const char16_t*>(&arg);
        return p && *p ? std::u16string(*p) : std::u16string(); // a null text inserts nothing
    }
    if (std::holds_alternative<const char16_t*>(arg)) return {}; // a text given for a number
    if (conversion == u'c') {
        int64_t unit = AsInteger(arg);
        // With 'h' only the low byte is kept, so 0x141 prints as 0x41.
        return std::u16string(1, size == u'h' ? static_cast<char16_t>(unit & 0xFF)
                                              : static_cast<char16_t>(unit));
    }
    char c = static_cast<char>(conversion);
    if (IsIn(u"eEfgG", conversion)) {
        if (size == u'L') return Printed(CanonicalSpec(body, "L", c), AsFloating(arg), true);
        return Printed(CanonicalSpec(body, "", c), static_cast<double>(AsFloating(arg)), true);
    }
    int64_t value = AsInteger(arg);
    bool isSigned = conversion == u'd' || conversion == u'i';
    // 'L' on an integer conversion maps to "ll". Unsigned conversions get the same 64 bits
    // reinterpreted, so -1 with %Lu prints 18446744073709551615.
    if (size == u'L') {
        if (isSigned)
            return Printed(CanonicalSpec(body, "ll", c), static_cast<long long>(value), false);
        return Printed(CanonicalSpec(body, "ll", c), static_cast<unsigned long long>(value), false);
    }
    if (size == u'h') // passed widened, sign-extended; printf narrows it back
        return Printed(CanonicalSpec(body, "h", c), static_cast<int>(static_cast<int16_t>(value)),
                       false);
    // Without a size letter the value is cut to 32 bits. With 'h' it is cut to 16 bits, so 70000
    // prints as 4464.
    if (isSigned)
        return Printed(CanonicalSpec(body, "", c), static_cast<int>(static_cast<int32_t>(value)),
                       false);
    return Printed(CanonicalSpec(body, "", c), static_cast<unsigned>(static_cast<uint32_t>(value)),
                   false);
}

} // namespace

void NrvStrW::FormatString(const char16_t* format, std::initializer_list<FormatArg> args) {
    // A null or empty format leaves the string unchanged.
    if (!format || !format[0]) return;
    std::u16string_view view(format);
    std::vector<Token> tokens = Classify(view);
    size_t specifiers = 0;
    for (const Token& t : tokens)
        specifiers += t.kind == Token::Specifier;
    // Invalid '%' marks do not count as specifiers. "%zd" with one argument is therefore a
    // mismatch, which keeps the old text.
    if (specifiers != args.size()) {
        ShowMessage(
            {u"Error!\n\nThe number of format specifiers and that of the arguments do not match!",
             u"NrvStrW::FormatString", 0, 0, MsgIcon::Warning, kMbOk});
        return;
    }
    // With no specifiers the format is copied verbatim. A "%%" then stays as two characters and a
    // dropped '%' stays too.
    if (specifiers == 0) {
        ReplaceText(view.data(), static_cast<int64_t>(view.size()));
        return;
    }
    std::u16string built;
    const FormatArg* arg = args.begin();
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::Plain:
            built.append(view.substr(t.begin, t.end - t.begin));
            break;
        case Token::Percent:
            built += u'%';
            break;
        case Token::Specifier:
            // Arguments are used strictly in list order, one per Specifier token. The count check
            // above guarantees that the iterator never passes the end.
            built += Convert(view.substr(t.begin, t.end - t.begin), (arg++)->value());
            break;
        case Token::Invalid:
            break;
        }
    }
    ReplaceText(built.data(), static_cast<int64_t>(built.size()));
}

} // namespace tvx
