// Format strings come from language files and list texts from the settings file: both
// are outside input. The first byte picks the work; the rest is UTF-16 (or bytes).

#include "platform/code_pages.h"
#include "platform/file_names.h"
#include "text/nrv_str_w.h"
#include "text/nrv_strings_w.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// An empty input is dropped because the mode byte must exist; after it is taken, data and size
// describe only the remaining bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    uint8_t mode = data[0];
    ++data;
    --size;
    // An odd trailing byte is dropped: there are size / 2 units, each built little-endian, so
    // bytes 0x41 0x00 give u'A'. The calls below take c_str(), so a zero unit inside the text ends
    // the string early for them.
    std::u16string text(size / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    switch (mode % 4) {
    case 0: {
        tvx::NrvStrW s(u"before");
        // The same format string meets no arguments, one integer, a string with a 64-bit integer,
        // and a double with a null string pointer and a character, so each specifier is tried
        // against each argument kind.
        s.FormatString(text.c_str(), {});
        s.FormatString(text.c_str(), {42});
        s.FormatString(text.c_str(), {u"name", 7LL});
        s.FormatString(text.c_str(), {1.5, static_cast<const char16_t*>(nullptr), u'x'});
        break;
    }
    case 1: {
        tvx::NrvStringsW list;
        // Bits 0x10 to 0x80 of the mode byte set the list options on their own, apart from the low
        // two bits that chose this case.
        list.SetSorted(mode & 0x10, false);
        list.SetUnique(mode & 0x20);
        list.SetCaseSensitive(mode & 0x40);
        list.SetText(text.c_str(), !(mode & 0x80));
        int64_t count = 0;
        const char16_t* joined = list.JoinText(&count);
        tvx::NrvStringsW again;
        again.SetText(joined, true);
        // Reading the joined text back must never give more entries than the list held.
        if (again.Count() > list.Count()) std::abort();
        break;
    }
    case 2: {
        std::string bytes(reinterpret_cast<const char*>(data), size);
        // Decoding a file name and encoding it again must give back the very same bytes, whatever
        // they are.
        if (tvx::platform::EncodeFileName(tvx::platform::DecodeFileName(bytes)) != bytes)
            std::abort();
        break;
    }
    case 3: {
        static const uint32_t pages[] = {437, 932, 949, 65000, 65001};
        std::string bytes(reinterpret_cast<const char*>(data), size);
        tvx::StrW s;
        // The mode bits from 2 upward pick one of five code pages; here only the absence of a
        // crash is checked.
        s.AssignNarrow(bytes.data(), pages[(mode >> 2) % 5], static_cast<int64_t>(bytes.size()));
        break;
    }
    }
    return 0;
}
