#include "browse/key_sort.h"

#include <algorithm>
#include <array>

namespace tvx {

namespace {

constexpr int kDigits = 8; // bytes of the key, least significant first

// Below this size the counting passes cost more than comparing.
constexpr size_t kSmall = 64;

} // namespace

void StableSortByKey(std::vector<KeyedRow>& rows, std::vector<KeyedRow>& scratch)
{
    const size_t n = rows.size();
    if (n < 2) return;
    if (n < kSmall) {
        std::stable_sort(rows.begin(), rows.end(), [](const KeyedRow& a, const KeyedRow& b) { return a.key < b.key; });
        return;
    }
    // One pass counts every byte of every key; a byte that is the same in all keys
    // needs no pass of its own.
    std::array<std::array<uint32_t, 256>, kDigits> counts{};
    for (const KeyedRow& r : rows) {
        for (int d = 0; d < kDigits; ++d) ++counts[d][(r.key >> (8 * d)) & 0xFF];
    }
    scratch.resize(n);
    for (int d = 0; d < kDigits; ++d) {
        auto& count = counts[d];
        if (count[(rows[0].key >> (8 * d)) & 0xFF] == n) continue;
        uint32_t start = 0;
        for (uint32_t& c : count) {
            const uint32_t here = c;
            c = start;
            start += here;
        }
        for (const KeyedRow& r : rows) scratch[count[(r.key >> (8 * d)) & 0xFF]++] = r;
        rows.swap(scratch);
    }
}

} // namespace tvx
