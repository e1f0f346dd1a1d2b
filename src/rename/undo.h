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
    // The entry each pair renamed, where known (empty, or one per pair): an entry under
    // the new name that is another file is not moved back.
    std::vector<platform::EntryIdentity> UndoIds;

    bool IsEmpty() const { return UndoOldNames.empty(); }
    void Clear();
};

// Records the successes of a batch run; the first success replaces the earlier record,
// a run without any success leaves it as it was.
// `ids` holds the identity of each preview row's entry, or is empty.
void RecordRun(UndoMultipleRecord& record, std::u16string_view folder, bool directoryMode,
               const std::vector<PreviewRow>& rows, const RenameRunResult& result,
               const std::vector<platform::EntryIdentity>& ids = {});

struct UndoSingleRecord {
    std::u16string UndoSingleOld; // full path before the rename
    std::u16string UndoSingleNew; // full path after it
    platform::EntryIdentity UndoSingleId; // the renamed entry, where known

    bool IsSet() const { return !UndoSingleNew.empty(); }
    // Both texts non-empty become the record; otherwise the record is emptied.
    void SetUndoSingle(std::u16string_view oldPath, std::u16string_view newPath,
                       platform::EntryIdentity id = {});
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

// "Undo successfully done for %d of %d name(s)." or, when nothing came back, "None of
// total %d items from the undo list have been renamed.".
void ReportReplay(const TextLookup& lookup, const UndoReplayResult& replay);

enum class UndoAnswer { Declined, Done };

struct UndoMultipleOutcome {
    UndoAnswer answer = UndoAnswer::Declined;
    UndoReplayResult replay;
};

// Asks, replays, updates the record and reports, all through the message sink.
// `beforeMoves` runs after the Yes, before the first name is moved back.
UndoMultipleOutcome UndoMultiple(UndoMultipleRecord& record, const TextLookup& lookup,
                                 const ProgressFn& progress = {}, const std::function<void()>& beforeMoves = {});

struct UndoSingleOutcome {
    UndoAnswer answer = UndoAnswer::Declined;
    bool moved = false;
    std::u16string oldName; // name part of the old path, for choosing it in the list
    std::u16string newName;
};

UndoSingleOutcome UndoSingle(UndoSingleRecord& record, const TextLookup& lookup);

} // namespace tvx
