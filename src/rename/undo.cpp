/*
 * Holds the two undo records and replays them. RecordRun fills the multiple record from the rows a
 * batch run renamed. UndoMultiple then asks, calls beforeMoves, replays with ReplayUndo, trims the
 * record with ApplyReplay and reports with ReportReplay, in that order. UndoSingle asks, moves one
 * entry back inside its folder, clears its record and reports. Both refuse to move an entry whose
 * stored identity no longer matches what is under the new name. Every message goes through
 * ShowMessage, using Localized texts looked up by id with an inline default.
 */
#include "rename/undo.h"

#include "platform/file_move.h"

namespace tvx {

namespace {

// The question lists at most this many pairs; the rest are shown as dots.
constexpr int kQuestionPairs = 9;
// Longest name shown in the question; longer ones keep their start and end.
constexpr size_t kQuestionNameMax = 60;

std::u16string ShortenedName(const std::u16string& name)
{
    if (name.size() <= kQuestionNameMax) return name;
    // keep = (60 - 3) / 2 = 28, so a 100-character name becomes 28 + "..." + 28 = 59 characters.
    size_t keep = (kQuestionNameMax - 3) / 2;
    return name.substr(0, keep) + u"..." + name.substr(name.size() - keep);
}

// Shows a Yes/No question and returns ShowMessage's answer; callers compare it with kIdYes.
int Ask(const TextLookup& lookup, int captionId, std::u16string_view caption, std::u16string text)
{
    Message m;
    m.captionId = captionId;
    m.caption = Localized(lookup, captionId, caption);
    m.text = std::move(text);
    m.icon = MsgIcon::Question;
    m.buttons = kMbYesNo;
    return ShowMessage(m);
}

void Tell(const TextLookup& lookup, int captionId, std::u16string_view caption, std::u16string text,
          MsgIcon icon, int textId = 0)
{
    Message m;
    m.captionId = captionId;
    m.caption = Localized(lookup, captionId, caption);
    m.text = std::move(text);
    m.textId = textId;
    m.icon = icon;
    m.buttons = kMbOk;
    ShowMessage(m);
}

// Caption and question ids, each passed to Localized together with its default text.
constexpr int kUndoMultipleCaption = 10540;
constexpr std::u16string_view kUndoMultipleCaptionText = u"Undo Multiple";
constexpr int kUndoSingleCaption = 10565;
constexpr std::u16string_view kUndoSingleCaptionText = u"Undo Single";
constexpr int kProceed = 10545;
constexpr std::u16string_view kProceedText = u"Proceed?";

} // namespace

// Empties every field, so IsEmpty becomes true and the tree flag goes back to false.
void UndoMultipleRecord::Clear()
{
    UndoFolder.clear();
    UndoTreeNode = false;
    UndoOldNames.clear();
    UndoNewNames.clear();
    UndoIds.clear();
}

void RecordRun(UndoMultipleRecord& record, std::u16string_view folder, bool directoryMode,
               const std::vector<PreviewRow>& rows, const RenameRunResult& result,
               const std::vector<platform::EntryIdentity>& ids)
{
    bool first = true;
    // Only indexes present in both rows and result.rows are looked at; extra entries in either are
    // ignored.
    for (size_t i = 0; i < rows.size() && i < result.rows.size(); ++i) {
        if (result.rows[i].status != RowStatus::Renamed) continue;
        // The folder and mode come from this run, set at its first success, so the new pairs never
        // mix with an earlier record.
        if (first) {
            record.Clear();
            record.UndoFolder = std::u16string(folder);
            record.UndoTreeNode = directoryMode;
            first = false;
        }
        record.UndoOldNames.emplace_back(rows[i].oldName);
        record.UndoNewNames.emplace_back(rows[i].newName);
        // Identities are added only when ids has one per row; otherwise UndoIds stays empty after
        // the Clear, which keeps it empty or one per pair.
        if (ids.size() == rows.size()) record.UndoIds.push_back(ids[i]);
    }
}

void UndoSingleRecord::SetUndoSingle(std::u16string_view oldPath, std::u16string_view newPath,
                                     platform::EntryIdentity id)
{
    // If either path is empty, the whole record is emptied, its identity included.
    if (!oldPath.empty() && !newPath.empty()) {
        UndoSingleOld = oldPath;
        UndoSingleNew = newPath;
        UndoSingleId = id;
    } else {
        UndoSingleOld.clear();
        UndoSingleNew.clear();
        UndoSingleId = {};
    }
}

UndoReplayResult ReplayUndo(const UndoMultipleRecord& record, const ProgressFn& progress)
{
    UndoReplayResult replay;
    replay.total = static_cast<int>(record.UndoOldNames.size());
    replay.movedBack.assign(record.UndoOldNames.size(), false);
    platform::FolderMover mover(record.UndoFolder);
    // Identities are checked only when there is one per pair; with any other count, every pair is
    // moved without a check.
    const bool checkIds = record.UndoIds.size() == record.UndoOldNames.size();
    // Last rename first: in a chain b->c, a->b the name b must be free again before c
    // can go back to it.
    for (size_t k = record.UndoOldNames.size(); k-- > 0;) {
        // Another program may have put another file under the new name since.
        const platform::EntryIdentity* id = checkIds && record.UndoIds[k].Known() ? &record.UndoIds[k] : nullptr;
        // Without a known identity the entry is taken as ours; otherwise what is now under the new
        // name must have the stored identity.
        bool ours = !id || mover.Identify(record.UndoNewNames[k]) == *id;
        // A skipped or failed move leaves movedBack false, so ApplyReplay keeps that pair for a
        // later try.
        if (ours && mover.Move(record.UndoNewNames[k], record.UndoOldNames[k]).Ok()) {
            replay.movedBack[k] = true;
            ++replay.moved;
        }
        // attempted counts every pair tried, whether or not it moved, so progress sees steady
        // steps.
        ++replay.attempted;
        // A false from progress stops the replay only while pairs remain; a false on the last
        // pair, for example at attempted 3 of 3, does not set cancelled.
        if (progress && !progress(replay.attempted, replay.total) && replay.attempted < replay.total) {
            replay.cancelled = true;
            break;
        }
    }
    return replay;
}

void ApplyReplay(UndoMultipleRecord& record, const UndoReplayResult& replay)
{
    // Compacts the pairs in place and keeps their order. For example, movedBack
    // {true,false,true,false} leaves the old pairs 1 and 3 at 0 and 1, with kept = 2.
    size_t kept = 0;
    for (size_t k = 0; k < record.UndoOldNames.size(); ++k) {
        // A pair beyond movedBack's length was never tried and is kept.
        if (k < replay.movedBack.size() && replay.movedBack[k]) continue;
        if (kept != k) {
            record.UndoOldNames[kept] = std::move(record.UndoOldNames[k]);
            record.UndoNewNames[kept] = std::move(record.UndoNewNames[k]);
            if (k < record.UndoIds.size()) record.UndoIds[kept] = record.UndoIds[k];
        }
        ++kept;
    }
    record.UndoOldNames.resize(kept);
    record.UndoNewNames.resize(kept);
    // UndoIds is resized only when it has entries, so an empty list stays empty.
    if (!record.UndoIds.empty()) record.UndoIds.resize(kept);
    // When nothing is left, the folder and tree flag are reset too, so IsEmpty holds and nothing
    // stale remains.
    if (kept == 0) record.Clear();
}

std::u16string UndoMultipleQuestion(const UndoMultipleRecord& record, const TextLookup& lookup)
{
    int c = static_cast<int>(record.UndoOldNames.size());
    std::u16string text = FormatNumber(
        Localized(lookup, 10535, u"%d names will be returned to their original ones as shown below :\r\n\r\n"), c);
    for (int k = 0; k < c && k < kQuestionPairs; ++k) {
        text += ShortenedName(record.UndoNewNames[k]) + u"\t->\t" + ShortenedName(record.UndoOldNames[k]) + u"\r\n";
    }
    // The three lines of dots show that pairs were left out; for example, 12 pairs list 9 and then
    // the dots.
    if (c > kQuestionPairs) text += u"...\r\n...\r\n...\r\n";
    text += u"\r\n";
    text += Localized(lookup, kProceed, kProceedText);
    return text;
}

UndoMultipleOutcome UndoMultiple(UndoMultipleRecord& record, const TextLookup& lookup,
                                 const ProgressFn& progress, const std::function<void()>& beforeMoves)
{
    UndoMultipleOutcome outcome;
    // An empty record returns Declined without asking anything.
    if (record.IsEmpty()) return outcome;
    if (Ask(lookup, kUndoMultipleCaption, kUndoMultipleCaptionText, UndoMultipleQuestion(record, lookup)) != kIdYes)
        return outcome;
    // Done means the user said Yes, even if no name then comes back.
    outcome.answer = UndoAnswer::Done;
    if (beforeMoves) beforeMoves();
    outcome.replay = ReplayUndo(record, progress);
    ApplyReplay(record, outcome.replay);
    ReportReplay(lookup, outcome.replay);
    return outcome;
}

void ReportReplay(const TextLookup& lookup, const UndoReplayResult& r)
{
    // Nothing moved gives a warning; otherwise an information message gives moved of total, for
    // example 3 of 5.
    if (r.moved == 0) {
        Tell(lookup, kUndoMultipleCaption, kUndoMultipleCaptionText,
             FormatNumber(Localized(lookup, 10555, u"None of total %d items from the undo list have been renamed."),
                          r.total),
             MsgIcon::Warning);
    } else {
        Tell(lookup, kUndoMultipleCaption, kUndoMultipleCaptionText,
             FormatTwoNumbers(Localized(lookup, 10550, u"Undo successfully done for %d of %d name(s)."), r.moved,
                              r.total),
             MsgIcon::Information);
    }
}

UndoSingleOutcome UndoSingle(UndoSingleRecord& record, const TextLookup& lookup)
{
    UndoSingleOutcome outcome;
    // With no record, the result is Declined and no question is shown.
    if (!record.IsSet()) return outcome;
    // The paths are shown and used as they are: on this host a backslash is an ordinary
    // character of a name, not a separator to be turned into a slash.
    std::u16string question =
        FormatTwoTexts(Localized(lookup, 10560,
                                 u"This undo operation is changing the name\r\n\r\n%s\r\n\r\n\tto\r\n\r\n%s.\r\n\r\n"),
                       record.UndoSingleNew, record.UndoSingleOld) +
        Localized(lookup, kProceed, kProceedText);
    if (Ask(lookup, kUndoSingleCaption, kUndoSingleCaptionText, question) != kIdYes) return outcome;
    outcome.answer = UndoAnswer::Done;

    auto [newFolder, newName] = platform::SplitPath(record.UndoSingleNew);
    auto [oldFolder, oldName] = platform::SplitPath(record.UndoSingleOld);
    // The name parts are returned even when the move fails, so the caller can still select a name
    // in the list.
    outcome.oldName = oldName;
    outcome.newName = newName;
    // Both paths always share their folder; anything else is refused rather than moved.
    if (newFolder == oldFolder) {
        platform::FolderMover mover(newFolder);
        // Same identity rule as ReplayUndo: an entry under the new name that is another file is
        // not moved.
        bool ours = !record.UndoSingleId.Known() || mover.Identify(newName) == record.UndoSingleId;
        outcome.moved = ours && mover.Move(newName, oldName).Ok();
    }
    // The record is emptied once the user has said Yes, whether or not the move worked, so IsSet
    // is false afterwards.
    record.SetUndoSingle({}, {});
    if (outcome.moved) {
        Tell(lookup, kUndoSingleCaption, kUndoSingleCaptionText,
             Localized(lookup, 10575, u"Successfully returned the name to its original!"), MsgIcon::Information);
    } else {
        Tell(lookup, kUndoSingleCaption, kUndoSingleCaptionText,
             Localized(lookup, 10580,
                       u"Failed undoing the rename task.\r\n\r\nOne of the most probable reasons is that the target "
                       u"file/directory might be missing for now."),
             MsgIcon::Warning);
    }
    return outcome;
}

} // namespace tvx
