// A peeked file is outside input: its bytes go through the detection and every
// decoding a user can ask for. The first byte picks the encoding and the default.

#include "viewers/encoding.h"
#include "viewers/peek_content.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static constexpr int kChoices[] = {0, -1, 437, 932, 949, 65000, 65001, 65002, 65003, 2};
    const int chosen = kChoices[data[0] % 10];
    const int fallback = kChoices[(data[0] / 10) % 10];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const int detected = tvx::DetectEncoding(bytes.substr(0, tvx::kDetectionSample));
    if (detected == tvx::encoding::kAnsi932 || detected == tvx::encoding::kUnknown) std::abort();
    tvx::PeekContent content = tvx::DecodePeek(bytes, chosen, fallback);
    if (content.encoding == tvx::encoding::kNone) std::abort();
    if (content.text.size() > bytes.size()) std::abort(); // no encoding makes more units than bytes
    return 0;
}
