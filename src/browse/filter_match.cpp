/*
 * Splits a filter into tokens and tests folder entry names against them. FilterTokens builds one
 * token per non-empty piece. TokenPasses first matches the whole piece as a case-insensitive
 * wildcard, then checks the name's last extension against the piece's text after its first two
 * units.
 */
#include "browse/filter_match.h"

#include "platform/text_case.h"
#include "settings/tokens.h"

namespace tvx {

namespace {

bool SameIgnoringCase(char16_t a, char16_t b)
{
    // Units are compared after the platform's upper-casing.
    return a == b || platform::UpperUnit(a) == platform::UpperUnit(b);
}

// Iterative matcher with one backtrack point: linear in practice, no recursion depth.
bool Glob(std::u16string_view pattern, std::u16string_view name)
{
    // starP and starN remember the last star and where in the name it started. On a mismatch, that
    // star absorbs one more name unit and matching resumes after it. Example: "*.txt" on "a.b.txt"
    // tries ".txt" at each later position until the tail matches.
    size_t p = 0, n = 0, starP = std::u16string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || SameIgnoringCase(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::u16string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

FilterToken MakeToken(std::u16string_view piece, bool directoryMode)
{
    FilterToken token;
    token.pattern = piece;
    // The extension assumes a "*." prefix: "*.txt" gives "txt"; pieces of two units or fewer give
    // an empty one.
    token.extension = piece.size() > 2 ? piece.substr(2) : std::u16string_view{};
    // A piece whose extension begins with '*' skips the extension checks in TokenPasses.
    token.all = directoryMode || (piece.size() > 2 && piece[2] == u'*');
    token.hasStar = token.extension.find(u'*') != std::u16string::npos;
    token.hasQuery = token.extension.find(u'?') != std::u16string::npos;
    return token;
}

} // namespace

std::vector<FilterToken> FilterTokens(std::u16string_view filter, bool directoryMode)
{
    // Directory Mode or the filter "*.*" gives a single token that passes every non-empty name.
    if (directoryMode || filter == u"*.*") return {MakeToken(u"*.*", true)};
    Tokens pieces;
    pieces.Split(std::u16string(filter).c_str());
    std::vector<FilterToken> tokens;
    for (int32_t i = 0; i < pieces.TokenCount(); ++i) {
        std::u16string_view piece(pieces.TokenAt(i), static_cast<size_t>(pieces.TokenLength(i)));
        if (piece.empty()) continue;
        tokens.push_back(MakeToken(piece, false));
        // Pieces after the first such token are not used.
        if (tokens.back().all) break;
    }
    return tokens;
}

bool WildcardMatches(std::u16string_view pattern, std::u16string_view name)
{
    if (Glob(pattern, name)) return true;
    // A trailing ".*" also accepts names with no dot: "read*.*" passes "readme" through "read*".
    bool endsInDotStar = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == u".*";
    return endsInDotStar && name.find(u'.') == std::u16string_view::npos
        && Glob(pattern.substr(0, pattern.size() - 2), name);
}

bool TokenPasses(const FilterToken& token, std::u16string_view name)
{
    if (name.empty()) return false;
    if (token.pattern == u"*.*") return true; // every name, with a dot or without
    if (!WildcardMatches(token.pattern, name)) return false;
    if (token.all) return true;
    // The last dot decides: "a.tar.gz" has the extension "gz", and names without a dot fail.
    size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos) return false;
    // An empty extension ("*.") stands for a piece the user left empty: it lists nothing.
    if (token.extension.empty()) return false;
    if (token.hasStar) return true;
    auto extension = name.substr(dot + 1);
    // Lengths must agree; with '?' the wildcard match already checked the units. Example: "*.t?t"
    // on "a.txt" passes on length 3.
    if (extension.size() != token.extension.size()) return false;
    if (token.hasQuery) return true;
    for (size_t i = 0; i < extension.size(); ++i) {
        if (!SameIgnoringCase(extension[i], token.extension[i])) return false;
    }
    return true;
}

} // namespace tvx
