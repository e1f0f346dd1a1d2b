#pragma once
// What the rename commands keep between runs: the two undo records and whether the last
// preview came from "Rename &This Only...".

#include "rename/undo.h"
#include "rename/undo_journal_store.h"

namespace tvx {

struct RenameState {
    UndoMultipleRecord multiple;
    UndoSingleRecord single;
    bool thisOnly = false;
    // Where the two records are saved, and each batch run journaled; off without a
    // state folder.
    UndoJournalStore journal{std::u16string()};
};

} // namespace tvx
