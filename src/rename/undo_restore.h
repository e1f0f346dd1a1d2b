#pragma once
// What the start of the program makes of the undo journals: an interrupted run or undo
// is settled with the user, a journal that cannot be used is set aside (and told once),
// and the saved Undo Multiple and Undo Single records come back.

#include "rename/rename_texts.h"
#include "rename/undo.h"
#include "rename/undo_journal_store.h"

namespace tvx {

namespace journal_text {
inline constexpr int kCaption = 31100;
inline constexpr std::u16string_view kCaptionText = u"Interrupted Rename";
inline constexpr int kRunQuestion = 31101;
inline constexpr std::u16string_view kRunQuestionText =
    u"The last rename in %s was interrupted: %d of %d names were changed. Return them to their original names?";
inline constexpr int kUndoQuestion = 31102;
inline constexpr std::u16string_view kUndoQuestionText =
    u"The last undo in %s was interrupted: %d of %d names still have their new names. Return them to their "
    u"original names?";
inline constexpr int kDamaged = 31103;
inline constexpr std::u16string_view kDamagedText =
    u"The record of an earlier rename is damaged and cannot be used. Nothing was changed.\n\nIt was set aside as "
    u"%s.";
inline constexpr int kOtherFormat = 31104;
inline constexpr std::u16string_view kOtherFormatText =
    u"The record of an earlier rename was written by another version of the program and cannot be used. Nothing "
    u"was changed.\n\nIt was set aside as %s.";
inline constexpr int kFolderGone = 31105;
inline constexpr std::u16string_view kFolderGoneText =
    u"The last rename in %s was interrupted, but the folder cannot be found (it may be on a volume that is not "
    u"mounted). Nothing was changed.\n\nThe record was set aside as %s.";
inline constexpr int kChangedByOthers = 31106;
inline constexpr std::u16string_view kChangedByOthersText =
    u"The last rename in %s was interrupted, and %d of its names have been changed by another program since. "
    u"Nothing was changed.\n\nThe record was set aside as %s.";
} // namespace journal_text

struct RestoredRecords {
    UndoMultipleRecord multiple;
    UndoSingleRecord single;
};

// Where each row of an interrupted run or undo is now.
enum class RowPlace { NotTried, AtOld, AtNew, Elsewhere };

struct Resolution {
    bool folderFound = false;
    std::vector<RowPlace> places; // one per journal row
    int atNew = 0;
    int elsewhere = 0;
    int considered = 0;
    UndoMultipleRecord moved; // the rows at their new names, as an undo record
};

// Looks where every row's entry is: under its old name, under its new name, or neither
// (renamed or deleted by another program). `renamedOnly` leaves out the rows a
// completed run marked unmoved (for an interrupted undo).
Resolution ResolveJournal(const Journal& journal, bool renamedOnly);

RestoredRecords RestoreUndoRecords(UndoJournalStore& store, const TextLookup& lookup,
                                   const ProgressFn& progress = {});

} // namespace tvx
