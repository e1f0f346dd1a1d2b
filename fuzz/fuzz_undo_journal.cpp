// Reads arbitrary bytes as an undo journal. Whatever reads must never name anything
// outside its folder, and must write and read again to the same journal.
#include "platform/file_move.h"
#include "rename/undo_journal.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Only bytes that ReadJournal accepts go on; rejected input ends the run with no check.
    tvx::JournalReadResult read = tvx::ReadJournal(std::span(data, size));
    if (!read.Ok()) return 0;
    const tvx::Journal& j = read.journal;
    // An accepted journal must name an absolute folder.
    if (j.folder.empty() || j.folder[0] != u'/') std::abort();
    std::vector<bool> renamed;
    for (const tvx::JournalRow& row : j.rows) {
        if (!tvx::platform::IsUsableEntryName(row.oldName) || !tvx::platform::IsUsableEntryName(row.newName))
            std::abort();
        renamed.push_back(row.renamed);
    }
    // The bytes are rebuilt in order: the body, then one completion mark per row from its renamed
    // flag only when the journal is complete, then the undo mark only when undo had begun.
    std::string again = tvx::JournalBody(j);
    if (j.complete) again += tvx::CompletionMarks(renamed);
    if (j.undoBegun) again += tvx::kUndoMark;
    tvx::JournalReadResult back =
        tvx::ReadJournal(std::span(reinterpret_cast<const uint8_t*>(again.data()), again.size()));
    if (!back.Ok() || back.journal.folder != j.folder || back.journal.device != j.device ||
        back.journal.kind != j.kind || back.journal.complete != j.complete || back.journal.undoBegun != j.undoBegun ||
        back.journal.rows.size() != j.rows.size())
        std::abort();
    for (size_t k = 0; k < j.rows.size(); ++k) {
        const tvx::JournalRow& a = j.rows[k];
        const tvx::JournalRow& b = back.journal.rows[k];
        if (a.oldName != b.oldName || a.newName != b.newName || !(a.id == b.id)) std::abort();
        // Renamed flags are compared only on a complete journal, the only case in which the marks
        // built from them are appended.
        if (j.complete && a.renamed != b.renamed) std::abort();
    }
    return 0;
}
