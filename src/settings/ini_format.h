#pragma once
// The settings file's binary layout: little-endian 32-bit counts and lengths between
// UTF-16LE texts and line-feed markers, so that it reads roughly like an INI file.

#include "settings/ini_section.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tvx {

// The whole file for these sections; `signature` already ends with a line feed.
std::vector<uint8_t> WriteIniBytes(std::u16string_view signature, const SectionList& sections);

// Replaces `sections` by what `bytes` holds. False when the header is missing, has a
// length outside 2..2048 bytes or does not match the signature; `sections` is then empty.
// A section cut short keeps what was read before the damage; a short read ends the
// file there, so the sections still announced after it stay empty.
bool ReadIniBytes(std::span<const uint8_t> bytes, std::u16string_view signature,
                  SectionList& sections);

} // namespace tvx
