#pragma once
// The undo journals on disk, in the program's state folder:
//   undo-run.journal       the batch run in progress (written before its first move)
//   undo-multiple.journal  the Undo Multiple record (a completed run's journal)
//   undo-single.journal    the single undo record
// A run's journal becomes the record only when the run renamed something, so a run
// without any success leaves the earlier record as it was.

#include "rename/undo.h"
#include "rename/undo_journal.h"

#include <string>
#include <vector>

namespace tvx {

// What the preview's listing told of the folder: its stamp then, and per preview row the
// listed inode of the entry the row moves (0: not known).
struct ListedEntries {
    platform::FolderStamp stamp;
    std::vector<uint64_t> inodes;
};

class UndoJournalStore {
public:
    // An empty folder keeps no journal: every call then does nothing.
    explicit UndoJournalStore(std::u16string stateFolder);

    bool Enabled() const { return !folder_.empty(); }
    const std::u16string& Folder() const { return folder_; }
    std::u16string RunPath() const;
    std::u16string RecordPath() const;
    std::u16string SinglePath() const;

    // Before a batch run: writes the folder and every row the run will try (checked, not
    // the program's own file), with the identity of its entry, flushed to the disk once.
    // `ids` gets the identity of each preview row's entry (unknown for rows left out).
    // The listed inodes are used while the folder is as `listed` saw it (no entry added,
    // removed or renamed since); otherwise every entry is looked at.
    // False when the journal could not be written; the run may go on without it.
    bool BeginRun(std::u16string_view folder, const std::vector<PreviewRow>& rows, std::u16string_view ownFileName,
                  std::vector<platform::EntryIdentity>& ids, const ListedEntries& listed = {});
    // After the run: marks the rows not renamed and the journal complete; with at least
    // one success it replaces the record, else it is removed.
    void EndRun(const RenameRunResult& result);

    // Before an undo of the record moves anything.
    void BeginUndo();
    // The record as it now is (after an undo: the pairs that did not come back); an
    // empty record removes the file.
    bool SaveRecord(const UndoMultipleRecord& record);
    bool SaveSingle(const UndoSingleRecord& record);

private:
    bool Write(const std::u16string& path, const std::string& bytes);

    std::u16string folder_;
    bool runOpen_ = false;
    std::vector<size_t> runRows_; // preview row of each journal row of the run
};

// The journal of a record, complete.
Journal JournalOfRecord(const UndoMultipleRecord& record, uint64_t device);
Journal JournalOfSingle(const UndoSingleRecord& record, uint64_t device);

} // namespace tvx
