#pragma once
// What the rename commands keep between runs: the two undo records and whether the last
// preview came from "Rename &This Only...".

#include "rename/undo.h"

namespace tvx {

struct RenameState {
    UndoMultipleRecord multiple;
    UndoSingleRecord single;
    bool thisOnly = false;
};

} // namespace tvx
