#include "rename/undo_journal_store.h"

#include "platform/atomic_file.h"
#include "platform/file_move.h"
#include "platform/state_files.h"

namespace tvx {

namespace {

std::span<const uint8_t> Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

UndoJournalStore::UndoJournalStore(std::u16string stateFolder) : folder_(std::move(stateFolder)) {}

std::u16string UndoJournalStore::RunPath() const { return platform::JoinPath(folder_, u"undo-run.journal"); }
std::u16string UndoJournalStore::RecordPath() const { return platform::JoinPath(folder_, u"undo-multiple.journal"); }
std::u16string UndoJournalStore::SinglePath() const { return platform::JoinPath(folder_, u"undo-single.journal"); }

bool UndoJournalStore::Write(const std::u16string& path, const std::string& bytes)
{
    // Written beside and renamed over: the file is always whole, and flushed once.
    return platform::MakeFolders(folder_) && platform::ReplaceFileContents(path, Bytes(bytes));
}

bool UndoJournalStore::BeginRun(std::u16string_view folder, const std::vector<PreviewRow>& rows,
                                std::u16string_view ownFileName, std::vector<platform::EntryIdentity>& ids,
                                const ListedEntries& listed)
{
    runOpen_ = false;
    runRows_.clear();
    ids.assign(rows.size(), {});
    if (!Enabled()) return false;
    platform::FolderMover look(folder);
    const platform::FolderStamp now = look.Stamp();
    const uint64_t device = now.folder.device;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].checked && !IsOwnFileName(rows[i].newName, ownFileName)) runRows_.push_back(i);
    }
    // The listing's inodes hold while no entry came, went or was renamed since. One entry
    // is looked at to see that the listing tells the inodes the entries show (some
    // layered file systems list other numbers); a look at every entry costs far more
    // than the rest of the journal.
    bool useListed = false;
    if (listed.inodes.size() == rows.size() && platform::UnchangedSinceListed(listed.stamp, now)) {
        for (size_t i : runRows_) {
            if (listed.inodes[i] == 0) continue;
            useListed = look.Identify(rows[i].oldName) == platform::EntryIdentity{device, listed.inodes[i]};
            break;
        }
    }
    std::string body;
    body.reserve(128 + runRows_.size() * 64);
    AppendJournalHeader(body, JournalKind::Batch, folder, device, runRows_.size());
    for (size_t i : runRows_) {
        if (!useListed) ids[i] = look.Identify(rows[i].oldName);
        else if (listed.inodes[i] != 0) ids[i] = {device, listed.inodes[i]};
        AppendJournalRow(body, rows[i].oldName, rows[i].newName, ids[i]);
    }
    AppendJournalEnd(body);
    runOpen_ = Write(RunPath(), body);
    return runOpen_;
}

void UndoJournalStore::EndRun(const RenameRunResult& result)
{
    std::vector<bool> renamed(runRows_.size());
    bool any = false;
    for (size_t k = 0; k < runRows_.size(); ++k) {
        size_t i = runRows_[k];
        renamed[k] = i < result.rows.size() && result.rows[i].status == RowStatus::Renamed;
        any = any || renamed[k];
    }
    runRows_.clear();
    const bool open = runOpen_;
    runOpen_ = false;
    if (!open) {
        // The run's journal could not be written: the saved record is no longer the one
        // in memory, and an undo must never be offered for the wrong names.
        if (any) platform::RemoveFile(RecordPath());
        return;
    }
    if (!any) {
        platform::RemoveFile(RunPath());
        return;
    }
    // Without the mark the journal stays a run's: the next start finds it interrupted,
    // and the disk still tells which names changed.
    if (platform::AppendSynced(RunPath(), Bytes(CompletionMarks(renamed))))
        platform::ReplaceWith(RunPath(), RecordPath());
}

void UndoJournalStore::BeginUndo()
{
    if (Enabled()) platform::AppendSynced(RecordPath(), Bytes(kUndoMark));
}

bool UndoJournalStore::SaveRecord(const UndoMultipleRecord& record)
{
    if (!Enabled()) return false;
    if (record.IsEmpty()) return platform::RemoveFile(RecordPath());
    platform::FolderMover look(record.UndoFolder);
    Journal journal = JournalOfRecord(record, look.FolderIdentity().device);
    std::vector<bool> renamed(journal.rows.size(), true);
    return Write(RecordPath(), JournalBody(journal) + CompletionMarks(renamed));
}

bool UndoJournalStore::SaveSingle(const UndoSingleRecord& record)
{
    if (!Enabled()) return false;
    if (!record.IsSet()) return platform::RemoveFile(SinglePath());
    auto [folder, name] = platform::SplitPath(record.UndoSingleNew);
    platform::FolderMover look(folder);
    Journal journal = JournalOfSingle(record, look.FolderIdentity().device);
    return Write(SinglePath(), JournalBody(journal) + CompletionMarks({true}));
}

Journal JournalOfRecord(const UndoMultipleRecord& record, uint64_t device)
{
    Journal journal;
    journal.folder = record.UndoFolder;
    journal.device = device;
    journal.complete = true;
    journal.rows.reserve(record.UndoOldNames.size());
    for (size_t k = 0; k < record.UndoOldNames.size(); ++k) {
        platform::EntryIdentity id = k < record.UndoIds.size() ? record.UndoIds[k] : platform::EntryIdentity{};
        journal.rows.push_back({record.UndoOldNames[k], record.UndoNewNames[k], id, true});
    }
    return journal;
}

Journal JournalOfSingle(const UndoSingleRecord& record, uint64_t device)
{
    Journal journal;
    journal.kind = JournalKind::Single;
    journal.folder = platform::SplitPath(record.UndoSingleNew).first;
    journal.device = device;
    journal.complete = true;
    journal.rows.push_back({platform::SplitPath(record.UndoSingleOld).second,
                            platform::SplitPath(record.UndoSingleNew).second, record.UndoSingleId, true});
    return journal;
}

} // namespace tvx
