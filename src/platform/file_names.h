#pragma once
// File names on this host are bytes. They are decoded as UTF-8; every byte that is
// not part of valid UTF-8 becomes the unit U+DC80 + byte and turns back into the same
// byte on the way to the system, so any listed name can be given back unchanged.

#include <string>
#include <string_view>

namespace tvx::platform {

std::u16string DecodeFileName(std::string_view bytes);
// The same into `out`, whose room is kept for the next name.
void DecodeFileNameInto(std::string_view bytes, std::u16string& out);
std::string EncodeFileName(std::u16string_view name);
// True when every byte is part of valid UTF-8 (nothing would be carried as a raw byte).
bool IsValidUtf8(std::string_view bytes);

} // namespace tvx::platform
