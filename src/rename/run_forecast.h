#pragma once
// Foretells what "&Rename Now" will make of every checked preview row: the rows are run
// through the run's own loop over the folder's names as they were when the preview was
// made, with the same name checks as the move, instead of the disk.

#include "rename/preview.h"

#include <string>
#include <vector>

namespace tvx {

struct ForecastFolder {
    std::vector<std::u16string> entries; // the folder's entry names
    std::u16string ownFileName;          // rows to this name are left out by the run
    size_t nameLimit = 255;              // in bytes, as the folder's file system takes them
};

// Sets every row's fault (None for unchecked rows and rows that will be renamed) and
// returns the number of rows with a fault.
int ForecastRun(std::vector<PreviewRow>& rows, const ForecastFolder& folder);

// The tool tip of a marked row; empty for a row without a fault.
std::u16string DescribeFault(const std::vector<PreviewRow>& rows, int row);

} // namespace tvx
