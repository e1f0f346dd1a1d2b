#pragma once
// The undo journal: what a batch rename is about to do, written before its first move,
// so that after a crash the disk can tell which names changed; once the run has ended it
// is the saved Undo Multiple record. The single undo record is kept in the same form.
//
// Format 1, one item per line, every line ended by '\n':
//
//   tavrenix-undo-journal 1
//   kind batch                      ("single" for the single record: exactly one row)
//   folder <path>                   absolute, without "." or ".." parts
//   device <number>                 the folder's device when the journal was written
//   rows <m>
//   row <device> <inode> <old name> <new name>        m lines, in run order
//   end
//
// Marks appended later, one line each:
//
//   unmoved <first> <last>          rows first..last (from 0) were not renamed
//   complete                        the run ended normally; nothing may follow but "undo"
//   undo                            an undo of the record began
//
// Paths and names are the system's bytes, with every byte below 0x21, 0x7f and '%'
// written as '%' and two upper-case hex digits. Numbers are decimal. Inode 0 means the
// entry could not be looked at. A last mark without its '\n' is a cut-off append and
// counts as not written. The reader trusts nothing: any other deviation makes the whole
// journal unusable.

#include "platform/entry_identity.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tvx {

inline constexpr int kJournalFormat = 1;
// Bounds of the reader.
inline constexpr size_t kJournalMaxBytes = size_t{1} << 30;
inline constexpr size_t kJournalMaxNameBytes = 1024;
inline constexpr size_t kJournalMaxPathBytes = 4096;

enum class JournalKind { Batch, Single };

struct JournalRow {
    std::u16string oldName;
    std::u16string newName;
    platform::EntryIdentity id;
    bool renamed = true; // false for rows a completed run marked unmoved
};

struct Journal {
    JournalKind kind = JournalKind::Batch;
    std::u16string folder;
    uint64_t device = 0;
    std::vector<JournalRow> rows;
    bool complete = false;
    bool undoBegun = false;
};

enum class JournalFault {
    None,
    NotAJournal,  // the first line is not ours
    OtherFormat,  // written by an older or newer version
    Damaged,      // truncated, malformed, or out of bounds
    OutsideFolder // a folder or a name that would reach outside the journal's folder
};

struct JournalReadResult {
    JournalFault fault = JournalFault::None;
    int format = 0;  // the format number found, when the first line was ours
    size_t line = 0; // the line (from 1) where reading stopped
    Journal journal;
    bool Ok() const { return fault == JournalFault::None; }
};

JournalReadResult ReadJournal(std::span<const uint8_t> bytes);

// The journal up to and including "end"; the marks are left out.
std::string JournalBody(const Journal& journal);
// The same, piece by piece: the header (announcing `rows` rows), each row, the end.
void AppendJournalHeader(std::string& out, JournalKind kind, std::u16string_view folder, uint64_t device,
                         size_t rows);
void AppendJournalRow(std::string& out, std::u16string_view oldName, std::u16string_view newName,
                      platform::EntryIdentity id);
void AppendJournalEnd(std::string& out);
// The "unmoved" marks of the rows not renamed (one flag per journal row), then "complete".
std::string CompletionMarks(const std::vector<bool>& renamed);
inline constexpr std::string_view kUndoMark = "undo\n";

} // namespace tvx
