// Reads arbitrary bytes as a settings file into the main window's settings. Whatever is
// read must write and read back to the same values.
#include "settings/main_settings.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tvx::NrvIniFile store(u"v2013");
    if (!store.LoadFromBytes(std::span(data, size)) || store.IsEmpty()) return 0;
    tvx::MainSettings first;
    first.columns.resize(4);
    tvx::ReadMainSettings(store, first);
    if (first.maxFolderHistory < 1 || first.maxFolderHistory > 100 || first.placement > 1 || first.condPosition > 2)
        std::abort();

    tvx::NrvIniFile written(u"v2013");
    written.LoadFromBytes({});
    tvx::WriteMainSettings(written, first);
    tvx::MainSettings second;
    second.columns.resize(4);
    tvx::ReadMainSettings(written, second);
    // A file without a filter list gets the default list in the window before any save.
    if ((!first.filters.empty() && second.filters != first.filters) || second.backHistory != first.backHistory ||
        second.fromText != first.fromText || second.columns != first.columns || second.flags[0] != first.flags[0])
        std::abort();
    return 0;
}
