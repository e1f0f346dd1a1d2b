#pragma once

#include <glib.h>

#include <string>

namespace tvx::platform {

// A UTF-8 text from GLib as UTF-16; empty for null or undecodable text.
inline std::u16string Utf8ToU16(const char* text)
{
    std::u16string out;
    if (!text) return out;
    glong length = 0;
    gunichar2* converted = g_utf8_to_utf16(text, -1, nullptr, &length, nullptr);
    if (converted) out.assign(reinterpret_cast<const char16_t*>(converted), static_cast<size_t>(length));
    g_free(converted);
    return out;
}

} // namespace tvx::platform
