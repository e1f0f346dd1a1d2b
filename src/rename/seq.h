#pragma once
// The running numbers of one Sequential run. The number texts are made once, for every
// candidate of the list, so the width follows the candidate count and not the number of
// names that end up renamed.

#include "rename/rename_options.h"
#include "text/str_w.h"

#include <cstdint>
#include <vector>

namespace tvx {

class Seq {
public:
    // count <= 0 gives a sequence without numbers (NextIndex -1). An increment of 0 is
    // taken as 1.
    Seq(int32_t start, int32_t increment, int32_t count, bool numberFirst, bool leadingZeros,
        const StrW& interposerB);

    int32_t NextIndex = -1;
    int32_t NumberCount = 0;
    StrW InterposerB;
    int32_t Start = 0;
    int32_t Increment = 1;
    bool NumberFirst = false;
    bool LeadingZeros = false;
    std::vector<StrW> Numbers;
};

// Fills every slot with its number text: Start + k x Increment in decimal (computed in 64
// bits, so large runs keep counting instead of wrapping), zero-padded to the width of the
// largest number and at least minDigits (cut to 1 .. kMaxMinDigits) when LeadingZeros,
// with interposer B on the To text's side when interposerBOn, the To text is not empty
// and interposer B is not empty.
void MakeSeqNumbers(Seq& seq, int32_t minDigits, bool toTextNotEmpty, bool interposerBOn);

// The next number text, or null when the sequence is used up.
const StrW* NextNumber(Seq& seq);

// The sequence of a run over `candidateCount` candidates, numbers made.
Seq MakeRunSeq(const RenameOptions& options, int32_t candidateCount);

} // namespace tvx
