#pragma once
// Which folder entries a pattern list such as "*.txt;*.htm" lets through.

#include <string>
#include <string_view>
#include <vector>

namespace tvx {

struct FilterToken {
    std::u16string pattern;    // one piece of the list, e.g. "*.txt"
    std::u16string extension;  // the text after its first two characters ("txt")
    bool all = false;          // lists every entry: "*.*", a third character '*', or Directory Mode
    bool hasStar = false;      // the extension holds '*': no exact re-check
    bool hasQuery = false;     // the extension holds '?': only its length is re-checked
};

// The tokens a fill goes through, in order. A token that lists everything ends the list,
// so "*.*;*.txt" lists every entry once while "*.txt;*.*" lists the text files twice.
std::vector<FilterToken> FilterTokens(std::u16string_view filter, bool directoryMode);

// Wildcard match ignoring case: '*' any run, '?' one unit. As on the system the list
// was designed for, a pattern ending in ".*" also takes names without any dot.
bool WildcardMatches(std::u16string_view pattern, std::u16string_view name);

// The pattern match plus the extension re-check that keeps *.htm from listing a.html.
bool TokenPasses(const FilterToken& token, std::u16string_view name);

} // namespace tvx
