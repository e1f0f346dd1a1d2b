#pragma once
// Texts and tests of a selected file: which viewer takes it (by its extension), the
// size in the status bar summary, and the name shown beside the encoding.

#include <cstdint>
#include <string>
#include <string_view>

namespace tvx {

inline constexpr std::u16string_view kDefaultPeekExtensions =
    u"txt;nfo;diz;log;ini;cmd;bat;smi;htm;html;c;cx;cxx;cpp;h;hpp;pas;local;manifest;todo;"
    u"rc;rh;cbproj;dsw;bpr;dpr;dfm;bpg;inc;xml;java;php;reg;js;css;pls;url";
inline constexpr std::u16string_view kImageExtensions = u"jpg|jpeg|png|gif|bmp|wmf|emf|ico|cur";

// Whether `entry` equals one of the `separator`-separated items of `list`, ignoring
// case unit by unit. An empty list or entry gives false.
bool ListContains(std::u16string_view list, std::u16string_view entry, char16_t separator);

// The text after the last period of a name; empty without a period.
std::u16string_view FileExtension(std::u16string_view name);

// The size in the summary: below 1024 the number and `unitWord`; up to 10239 the
// kilobytes with at most two decimals ("1.5 KB"); above that `listSizeText`.
std::u16string SummarySizeText(uint64_t size, std::u16string_view unitWord,
                               std::u16string_view listSizeText);

// The name shown beside the encoding: the file name of a full path, else the path.
std::u16string_view StatusFileName(std::u16string_view path);

} // namespace tvx
