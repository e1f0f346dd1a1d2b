#pragma once
// Stable sorting of rows by a 64-bit key, in linear passes: a click on a column header
// of a folder of 1,000,000 files sorts in a few tens of milliseconds.

#include <cstdint>
#include <vector>

namespace tvx {

struct KeyedRow {
    uint64_t key;
    uint32_t row;
};

// Sorts by key, ascending; rows with equal keys keep their order. `scratch` is working
// space, reused between calls.
void StableSortByKey(std::vector<KeyedRow>& rows, std::vector<KeyedRow>& scratch);

} // namespace tvx
