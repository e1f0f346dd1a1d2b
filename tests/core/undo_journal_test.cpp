/*
 * Checks the text form of the undo journal. JournalBody writes a header and rows, CompletionMarks
 * gives the lines a run appends when it ends, and ReadJournal parses the bytes back or reports a
 * JournalFault. OneRow builds a one-row journal around a given row line and folder line, so each
 * refusal case changes just one thing. Every refused journal is expected to come back with no
 * rows.
 */
#include "rename/undo_journal.h"

#include <gtest/gtest.h>

using namespace tvx;

namespace {

JournalReadResult Read(std::string_view text)
{
    return ReadJournal({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// The header lines of a valid journal, up to the device line; the rows count and the rows follow
// it.
const std::string kHead = "tavrenix-undo-journal 1\nkind batch\nfolder /data/photos\ndevice 2049\n";

// A journal of one row with the given folder line and row line.
std::string OneRow(std::string_view row, std::string_view folder = "/data/photos")
{
    return "tavrenix-undo-journal 1\nkind batch\nfolder " + std::string(folder) + "\ndevice 2049\nrows 1\n" +
           std::string(row) + "\nend\n";
}

} // namespace

TEST(UndoJournal, AnyNameComesBackAsWritten)
{
    Journal j;
    // A blank, a literal "%20" and a non-ASCII letter in the folder must come out as %20, %2520
    // and UTF-8. Each row holds old name, new name, device and inode, and a flag, and the last row
    // uses the largest 64-bit inode.
    j.folder = u"/home/user/My Photos %20\u00e9";
    j.device = 66306;
    // Blanks, '%', a line break, a backslash, Korean, and a byte that is no UTF-8 (kept
    // as U+DC80 + byte by the name decoding).
    j.rows = {{u"a b.txt", u"a%b.txt", {66306, 12}, true},
              {u"line\nbreak", u"back\\slash", {66306, 13}, true},
              {u"\uc0ac\uc9c4.jpg", std::u16string(u"x\xdcff"), {1, 18446744073709551615ull}, true}};
    // In a row, the blank, '%' and the line break become %20, %25 and %0A, while a backslash is
    // written as it is. Fields are separated by single blanks, in the order device, inode, old,
    // new.
    const std::string body = JournalBody(j);
    EXPECT_NE(body.find("\nfolder /home/user/My%20Photos%20%2520\xc3\xa9\ndevice 66306\nrows 3\n"
                        "row 66306 12 a%20b.txt a%25b.txt\nrow 66306 13 line%0Abreak back\\slash\n"),
              std::string::npos)
        << body;

    JournalReadResult back = Read(body);
    ASSERT_TRUE(back.Ok()) << back.line;
    EXPECT_EQ(back.journal.folder, j.folder);
    EXPECT_EQ(back.journal.device, 66306u);
    ASSERT_EQ(back.journal.rows.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(back.journal.rows[k].oldName, j.rows[k].oldName);
        EXPECT_EQ(back.journal.rows[k].newName, j.rows[k].newName);
        EXPECT_EQ(back.journal.rows[k].id, j.rows[k].id);
    }
    // A body with no completion marks reads as a run that never ended.
    EXPECT_FALSE(back.journal.complete);
}

TEST(UndoJournal, MarksTellWhatMovedAndWhetherTheRunEnded)
{
    Journal j;
    j.folder = u"/f";
    for (int k = 0; k < 6; ++k) {
        const std::u16string digit(1, static_cast<char16_t>(u'0' + k));
        j.rows.push_back({u"o" + digit, u"n" + digit, {1, 10u + k}, true});
    }
    const std::vector<bool> renamed = {true, false, false, true, false, true};
    // Rows that were not renamed are listed as inclusive index ranges, here 1 to 2 and then 4 to
    // 4, followed by complete.
    const std::string marks = CompletionMarks(renamed);
    EXPECT_EQ(marks, "unmoved 1 2\nunmoved 4 4\ncomplete\n");

    // Each tail is added to the same body. A cut-off last line is ignored as if never written, so
    // "un" after complete changes nothing. A cut-off complete still applies the unmoved range
    // before it, but leaves the run incomplete.
    struct Case {
        const char* what;
        std::string tail;
        bool complete, undo;
        std::vector<bool> renamed;
    } cases[] = {
        {"no marks: the run never ended", "", false, false, std::vector<bool>(6, true)},
        {"completed", marks, true, false, renamed},
        {"undo begun", marks + std::string(kUndoMark), true, true, renamed},
        {"cut-off append is not written", marks + "un", true, false, renamed},
        {"cut-off complete", "unmoved 1 2\ncompl", false, false, {true, false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JournalReadResult r = Read(JournalBody(j) + c.tail);
        ASSERT_TRUE(r.Ok());
        EXPECT_EQ(r.journal.complete, c.complete);
        EXPECT_EQ(r.journal.undoBegun, c.undo);
        for (size_t k = 0; k < 6; ++k) EXPECT_EQ(r.journal.rows[k].renamed, c.renamed[k]) << k;
    }
}

TEST(UndoJournal, ReaderRefusesWhatItCannotTrust)
{
    // 1025 bytes, longer than the reader accepts for a name.
    const std::string longName(1025, 'x');
    // The faults fall into four groups: not a journal, another format number, damaged structure,
    // and names or folders that could reach outside the folder. That last group covers a slash,
    // ".", "..", a NUL byte, and any folder that is not an absolute path in plain form. Escapes
    // must be needed, so %41 for a plain letter counts as damage, and so do signs, leading zeros,
    // numbers past 64 bits and CR line ends.
    struct Case {
        const char* what;
        std::string text;
        JournalFault fault;
    } cases[] = {
        {"empty", "", JournalFault::NotAJournal},
        {"another file", "[settings]\n", JournalFault::NotAJournal},
        {"newer format", "tavrenix-undo-journal 2\nkind batch\n", JournalFault::OtherFormat},
        {"older format", "tavrenix-undo-journal 0\n", JournalFault::OtherFormat},
        {"format not a number", "tavrenix-undo-journal x1\n", JournalFault::Damaged},
        {"header cut off", kHead, JournalFault::Damaged},
        {"rows cut off", kHead + "rows 2\nrow 1 2 a b\n", JournalFault::Damaged},
        {"row cut mid-line", kHead + "rows 1\nrow 1 2 a b", JournalFault::Damaged},
        {"no end", kHead + "rows 1\nrow 1 2 a b\n", JournalFault::Damaged},
        {"more rows than said", kHead + "rows 1\nrow 1 2 a b\nrow 1 3 c d\nend\n", JournalFault::Damaged},
        {"row count beyond the file", kHead + "rows 99999999999\nrow 1 2 a b\nend\n", JournalFault::Damaged},
        {"unknown kind", "tavrenix-undo-journal 1\nkind other\n", JournalFault::Damaged},
        {"single of two rows",
         "tavrenix-undo-journal 1\nkind single\nfolder /f\ndevice 1\nrows 2\nrow 1 2 a b\nrow 1 3 c d\nend\n",
         JournalFault::Damaged},
        {"signed number", OneRow("row -1 2 a b"), JournalFault::Damaged},
        {"leading zero", OneRow("row 01 2 a b"), JournalFault::Damaged},
        {"number too large", OneRow("row 99999999999999999999 2 a b"), JournalFault::Damaged},
        {"missing field", OneRow("row 1 2 a"), JournalFault::Damaged},
        {"extra field", OneRow("row 1 2 a b c"), JournalFault::Damaged},
        {"two blanks", OneRow("row 1 2  a b"), JournalFault::Damaged},
        {"same name twice", OneRow("row 1 2 a a"), JournalFault::Damaged},
        {"escape of a plain byte", OneRow("row 1 2 %41 b"), JournalFault::Damaged},
        {"bad escape", OneRow("row 1 2 %G1 b"), JournalFault::Damaged},
        {"escape cut off", OneRow("row 1 2 a b%2"), JournalFault::Damaged},
        {"raw control byte", OneRow("row 1 2 a\tb c"), JournalFault::Damaged},
        {"name too long", OneRow("row 1 2 a " + longName), JournalFault::Damaged},
        {"name with a slash", OneRow("row 1 2 a ../../etc/passwd"), JournalFault::OutsideFolder},
        {"name ..", OneRow("row 1 2 a .."), JournalFault::OutsideFolder},
        {"name .", OneRow("row 1 2 . b"), JournalFault::OutsideFolder},
        {"name with NUL", OneRow("row 1 2 a%00b c"), JournalFault::OutsideFolder},
        {"relative folder", OneRow("row 1 2 a b", "data/photos"), JournalFault::OutsideFolder},
        {"folder with ..", OneRow("row 1 2 a b", "/data/../etc"), JournalFault::OutsideFolder},
        {"folder with .", OneRow("row 1 2 a b", "/data/./x"), JournalFault::OutsideFolder},
        {"folder with //", OneRow("row 1 2 a b", "/data//x"), JournalFault::OutsideFolder},
        {"folder ending in /", OneRow("row 1 2 a b", "/data/"), JournalFault::OutsideFolder},
        {"empty folder", OneRow("row 1 2 a b", ""), JournalFault::OutsideFolder},
        {"complete twice", OneRow("row 1 2 a b") + "complete\ncomplete\n", JournalFault::Damaged},
        {"undo before complete", OneRow("row 1 2 a b") + "undo\n", JournalFault::Damaged},
        {"unmoved after complete", OneRow("row 1 2 a b") + "complete\nunmoved 0 0\n", JournalFault::Damaged},
        {"unmoved beyond the rows", OneRow("row 1 2 a b") + "unmoved 0 1\ncomplete\n", JournalFault::Damaged},
        {"unmoved backwards", OneRow("row 1 2 a b") + "unmoved 1 0\ncomplete\n", JournalFault::Damaged},
        {"unknown mark", OneRow("row 1 2 a b") + "done\n", JournalFault::Damaged},
        {"carriage returns", "tavrenix-undo-journal 1\r\nkind batch\r\n", JournalFault::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JournalReadResult r = Read(c.text);
        EXPECT_EQ(r.fault, c.fault);
        // A refused journal hands back no rows, so nothing can act on part of it.
        EXPECT_TRUE(r.journal.rows.empty());
    }
    EXPECT_TRUE(Read(OneRow("row 1 2 a b")).Ok());
    // The format number is reported even when that format is refused.
    EXPECT_EQ(Read("tavrenix-undo-journal 7\n").format, 7);
}
