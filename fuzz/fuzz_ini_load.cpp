// Loads arbitrary bytes as a settings file. Whatever loads must save and load again to
// the very same bytes.
#include "settings/nrv_ini_file.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tvx::NrvIniFile store(u"v2013");
    if (!store.LoadFromBytes(std::span(data, size))) return 0;
    const std::vector<uint8_t> saved = store.SaveToBytes();

    tvx::NrvIniFile again(u"v2013");
    if (!again.LoadFromBytes(saved) || again.SaveToBytes() != saved) std::abort();
    return 0;
}
