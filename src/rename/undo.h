#pragma once
// The two undo records and their replay. The multiple record holds every name changed
// by the last batch run; the single record the one name of the last single-item rename.

#include "rename/rename_run.h"
#include "rename/rename_texts.h"

#include <string>
#include <vector>

namespace tvx {

using _stUndo = std::vector<std::u16string>;

struct UndoMultipleRecord {
    std::u16string UndoFolder;
    // In Directory Mode the tree node of UndoFolder has its children refreshed after an
    // undo. The node is found again by the folder path, so a refreshed tree can never
    // leave the record pointing at a freed node.
    bool UndoTreeNode = false;
    _stUndo UndoOldNames;
    _stUndo UndoNewNames;

    bool IsEmpty() const { return UndoOldNames.empty(); }
    void Clear();
};

// Records the successes of a batch run; the first success replaces the earlier record,
// a run without any success leaves it as it was.
void RecordRun(UndoMultipleRecord& record, std::u16string_view folder, bool directoryMode,
               const std::vector<PreviewRow>& rows, const RenameRunResult& result);

struct UndoSingleRecord {
    std::u16string UndoSingleOld; // full path before the rename
    std::u16string UndoSingleNew; // full path after it

    bool IsSet() const { return !UndoSingleNew.empty(); }
    // Both texts non-empty become the record; otherwise the record is emptied.
    void SetUndoSingle(std::u16string_view oldPath, std::u16string_view newPath);
};

struct UndoReplayResult {
    int moved = 0;
    int total = 0;
    int attempted = 0;
    bool cancelled = false;
    std::vector<bool> movedBack; // one per recorded pair, in recording order
};

// Moves every recorded new name back to its old name, the last rename first.
UndoReplayResult ReplayUndo(const UndoMultipleRecord& record, const ProgressFn& progress = {});

// The record after a replay keeps the pairs that did not come back (failed, or not
// reached by a cancelled replay), so they can be tried again; it is emptied when none is
// left.
void ApplyReplay(UndoMultipleRecord& record, const UndoReplayResult& replay);

// The question of Undo Multiple: nine pairs at most, each name shortened so that
// nine very long names still make a readable message.
std::u16string UndoMultipleQuestion(const UndoMultipleRecord& record, const TextLookup& lookup);

enum class UndoAnswer { Declined, Done };

struct UndoMultipleOutcome {
    UndoAnswer answer = UndoAnswer::Declined;
    UndoReplayResult replay;
};

// Asks, replays, updates the record and reports, all through the message sink.
UndoMultipleOutcome UndoMultiple(UndoMultipleRecord& record, const TextLookup& lookup,
                                 const ProgressFn& progress = {});

struct UndoSingleOutcome {
    UndoAnswer answer = UndoAnswer::Declined;
    bool moved = false;
    std::u16string oldName; // name part of the old path, for choosing it in the list
    std::u16string newName;
};

UndoSingleOutcome UndoSingle(UndoSingleRecord& record, const TextLookup& lookup);

} // namespace tvx
