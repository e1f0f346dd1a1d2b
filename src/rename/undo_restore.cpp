#include "rename/undo_restore.h"

#include "platform/file_move.h"
#include "platform/state_files.h"
#include "text/nrv_str_w.h"

namespace tvx {

namespace {

using namespace journal_text;

std::u16string Filled(std::u16string_view format, std::initializer_list<FormatArg> args)
{
    std::u16string f(format);
    NrvStrW s;
    s.FormatString(f.c_str(), args);
    return s.ToU16();
}

int Show(const TextLookup& lookup, std::u16string text, MsgIcon icon, int buttons)
{
    Message m;
    m.captionId = kCaption;
    m.caption = Localized(lookup, kCaption, kCaptionText);
    m.text = std::move(text);
    m.icon = icon;
    m.buttons = buttons;
    return ShowMessage(m);
}

enum class Read { Missing, Usable, SetAside };

// Reads a journal file; one that cannot be used is set aside and told of.
Read ReadOrSetAside(const std::u16string& path, const TextLookup& lookup, Journal& journal)
{
    std::vector<uint8_t> bytes;
    platform::ReadOutcome read = platform::ReadFileAtMost(path, kJournalMaxBytes, bytes);
    if (read == platform::ReadOutcome::Missing) return Read::Missing;
    JournalReadResult result;
    if (read == platform::ReadOutcome::Read) result = ReadJournal(bytes);
    else result.fault = JournalFault::Damaged;
    if (result.Ok()) {
        journal = std::move(result.journal);
        return Read::Usable;
    }
    std::u16string aside = platform::SetAside(path, u".unusable");
    if (aside.empty()) aside = path; // could not be moved: it stays where it is
    bool other = result.fault == JournalFault::OtherFormat;
    Show(lookup,
         Filled(other ? Localized(lookup, kOtherFormat, kOtherFormatText) : Localized(lookup, kDamaged, kDamagedText),
                {aside.c_str()}),
         MsgIcon::Warning, kMbOk);
    return Read::SetAside;
}

// Sets the journal aside, where it stays for the user to look at, and tells why with
// the text `compose` makes of the path it now has.
template <typename Compose>
void SetAsideAndTell(const std::u16string& path, const TextLookup& lookup, Compose compose)
{
    std::u16string aside = platform::SetAside(path, u".unresolved");
    if (aside.empty()) aside = path; // could not be moved: it stays where it is
    Show(lookup, compose(aside.c_str()), MsgIcon::Warning, kMbOk);
}

void SetAsideAsDamaged(const std::u16string& path, const TextLookup& lookup)
{
    SetAsideAndTell(path, lookup,
                    [&](const char16_t* aside) { return Filled(Localized(lookup, kDamaged, kDamagedText), {aside}); });
}

UndoMultipleRecord RecordOf(const Journal& journal)
{
    platform::FolderMover look(journal.folder);
    uint64_t device = look.FolderIdentity().device;
    UndoMultipleRecord record;
    record.UndoFolder = journal.folder;
    // Whether the names were folders is not kept: the tree's folder is refreshed anyway.
    record.UndoTreeNode = true;
    for (const JournalRow& row : journal.rows) {
        if (!row.renamed) continue;
        platform::EntryIdentity id = row.id;
        // Device numbers can change between two starts of the system.
        if (device != 0 && id.device == journal.device) id.device = device;
        record.UndoOldNames.push_back(row.oldName);
        record.UndoNewNames.push_back(row.newName);
        record.UndoIds.push_back(id);
    }
    if (record.IsEmpty()) record.Clear();
    return record;
}

// An interrupted run (or undo) of `path`: asks, and undoes or keeps what moved.
void Settle(UndoJournalStore& store, const std::u16string& path, const Journal& journal, bool undo,
            const TextLookup& lookup, const ProgressFn& progress, RestoredRecords& restored)
{
    Resolution r = ResolveJournal(journal, undo);
    if (!r.folderFound) {
        SetAsideAndTell(path, lookup, [&](const char16_t* aside) {
            return Filled(Localized(lookup, kFolderGone, kFolderGoneText), {journal.folder.c_str(), aside});
        });
        return;
    }
    if (r.atNew == 0) {
        if (r.elsewhere > 0) {
            SetAsideAndTell(path, lookup, [&](const char16_t* aside) {
                return Filled(Localized(lookup, kChangedByOthers, kChangedByOthersText),
                              {journal.folder.c_str(), r.elsewhere, aside});
            });
            return;
        }
        // Nothing had moved yet, or the undo had moved everything back.
        platform::RemoveFile(path);
        if (path == store.RecordPath()) restored.multiple.Clear();
        return;
    }
    std::u16string question =
        Filled(undo ? Localized(lookup, kUndoQuestion, kUndoQuestionText)
                    : Localized(lookup, kRunQuestion, kRunQuestionText),
               {journal.folder.c_str(), r.atNew, r.considered});
    UndoMultipleRecord record = std::move(r.moved);
    if (Show(lookup, std::move(question), MsgIcon::Question, kMbYesNo) == kIdYes) {
        UndoReplayResult replay = ReplayUndo(record, progress);
        ApplyReplay(record, replay);
        ReportReplay(lookup, replay);
    }
    // What stays changed is the record now (after Yes: what did not come back).
    if (!record.IsEmpty() || path == store.RecordPath()) {
        store.SaveRecord(record);
        restored.multiple = record;
    }
    if (path != store.RecordPath()) platform::RemoveFile(path);
}

void RestoreSingle(UndoJournalStore& store, const TextLookup& lookup, RestoredRecords& restored)
{
    Journal journal;
    if (ReadOrSetAside(store.SinglePath(), lookup, journal) != Read::Usable) return;
    if (journal.kind != JournalKind::Single || !journal.complete || journal.undoBegun) {
        SetAsideAsDamaged(store.SinglePath(), lookup);
        return;
    }
    UndoMultipleRecord asRecord = RecordOf(journal);
    if (asRecord.IsEmpty()) return;
    restored.single.SetUndoSingle(platform::JoinPath(journal.folder, asRecord.UndoOldNames[0]),
                                  platform::JoinPath(journal.folder, asRecord.UndoNewNames[0]), asRecord.UndoIds[0]);
}

} // namespace

Resolution ResolveJournal(const Journal& journal, bool renamedOnly)
{
    Resolution r;
    r.places.assign(journal.rows.size(), RowPlace::NotTried);
    platform::FolderMover look(journal.folder);
    r.folderFound = look.IsOpen();
    if (!r.folderFound) return r;
    uint64_t device = look.FolderIdentity().device;
    r.moved.UndoFolder = journal.folder;
    r.moved.UndoTreeNode = true;
    for (size_t k = 0; k < journal.rows.size(); ++k) {
        const JournalRow& row = journal.rows[k];
        if (renamedOnly && !row.renamed) continue;
        ++r.considered;
        // An entry that could not be looked at before the run was not moved by it.
        if (!row.id.Known()) continue;
        platform::EntryIdentity id = row.id;
        // Device numbers can change between two starts of the system; the inode at the
        // name still tells.
        if (id.device == journal.device) id.device = device;
        RowPlace& place = r.places[k];
        if (look.Identify(row.oldName) == id) {
            place = RowPlace::AtOld;
        } else if (look.Identify(row.newName) == id) {
            place = RowPlace::AtNew;
            ++r.atNew;
            r.moved.UndoOldNames.push_back(row.oldName);
            r.moved.UndoNewNames.push_back(row.newName);
            r.moved.UndoIds.push_back(id);
        } else {
            place = RowPlace::Elsewhere;
            ++r.elsewhere;
        }
    }
    return r;
}

RestoredRecords RestoreUndoRecords(UndoJournalStore& store, const TextLookup& lookup, const ProgressFn& progress)
{
    RestoredRecords restored;
    if (!store.Enabled()) return restored;
    RestoreSingle(store, lookup, restored);

    // The record first, so that an interrupted run settled below can replace it.
    Journal record;
    if (ReadOrSetAside(store.RecordPath(), lookup, record) == Read::Usable) {
        if (record.kind != JournalKind::Batch) {
            SetAsideAsDamaged(store.RecordPath(), lookup);
        } else if (!record.complete || record.undoBegun) {
            Settle(store, store.RecordPath(), record, record.complete, lookup, progress, restored);
        } else {
            restored.multiple = RecordOf(record);
        }
    }

    Journal run;
    if (ReadOrSetAside(store.RunPath(), lookup, run) == Read::Usable) {
        if (run.kind != JournalKind::Batch || run.undoBegun) {
            SetAsideAsDamaged(store.RunPath(), lookup);
        } else if (run.complete) {
            // The run ended, but its journal had not yet become the record.
            UndoMultipleRecord done = RecordOf(run);
            if (done.IsEmpty()) {
                platform::RemoveFile(store.RunPath());
            } else if (platform::ReplaceWith(store.RunPath(), store.RecordPath())) {
                restored.multiple = std::move(done);
            }
        } else {
            Settle(store, store.RunPath(), run, false, lookup, progress, restored);
        }
    }
    return restored;
}

} // namespace tvx
