#pragma once
// The name transformation of the three rename modes, as pure logic: no file is touched
// and no message shown. Positions and lengths count UTF-16 code units. Names of any
// length are worked on whole.

#include "rename/rename_options.h"
#include "rename/seq.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

struct NewNameResult {
    // False when the name takes no part in the run; newName is then empty. True with
    // newName equal to the old name is possible (Conditional, count 0, empty To text).
    bool changed = false;
    std::u16string newName;
};

// Computes the new name of one candidate. `seq` is the run's number sequence, needed in
// the Sequential mode only; a Sequential rename without enough numbers left is refused.
NewNameResult ComputeNewName(std::u16string_view name, const RenameOptions& options, Seq* seq);

// Non-overlapping occurrences of `from` in `text`, searched left to right ('aaa' holds
// 'aa' once, at 0), returned last first. Without case sensitivity both texts are compared
// after upper-casing each code unit to one code unit. Empty when none or `from` is empty.
std::vector<size_t> FindAllMatches(std::u16string_view text, std::u16string_view from,
                                   bool caseSensitive);

// interposerA + to + interposerA, interposerA + to, or to + interposerA.
std::u16string DecorateReplacement(std::u16string_view to, std::u16string_view interposerA,
                                   InterposerPos position);

// Removes `count` units at `position`, cut to the end of the text; nothing when the count
// is not positive or the position is not inside the text.
void DeleteChars(std::u16string& text, int64_t count, int64_t position);
// Inserts at `position`; at or past the end appends, a negative position counts as 0.
void InsertChars(std::u16string& text, std::u16string_view inserted, int64_t position);

} // namespace tvx
