/*
 * Tests the parser of the id=text language format, the container that maps a batch of ids to
 * translated texts with innate fallbacks, and the printf-style formatter. LanguageFile::Parse
 * turns raw bytes into id-to-text entries, and Text reads them back through a buffer size that
 * limits their length; Open reads a file from disk first. TNrvResStringContainer holds up to 64
 * ids ending at the first 0, loads their texts from a path, and answers by index with the caller's
 * innate text as the fallback. FormatTextArgs fills %s and %d places only when their count matches
 * the arguments, and FormatLocalized falls back to the innate format when the localized one is
 * refused or absent.
 */
#include "core/temp_folder.h"
#include "lang/language_file.h"
#include "lang/res_string_container.h"
#include "lang/text_format.h"

#include <gtest/gtest.h>

#include <QString>

using tvx::LanguageFile;
using tvx::TNrvResStringContainer;

namespace {

QString Text(const LanguageFile& file, int id, int buffer = 4096)
{
    return file.Text(id, buffer).value_or(QStringLiteral("<none>"));
}

// Converts the UTF-16 paths that TempFolder gives into QString.
QString Q(const std::u16string& s) { return QString::fromStdU16String(s); }

} // namespace

TEST(LanguageFile, ReadsLinesOfTheTextForm)
{
    struct Case {
        const char* name;
        std::string bytes;
        int id;
        const char* expected;
    };
    // Several cases read id 5 from a line with another id: 4294967301 is 2^32 + 5, so a parser
    // that wrapped ids to 32 bits would wrongly store it as 5, and "-5" would give 5 if the sign
    // were dropped.
    const Case cases[] = {
        {"plain", "2865=Korean\n", 2865, "Korean"},
        {"bom", "\xEF\xBB\xBF" "2865=Korean\n", 2865, "Korean"},
        {"crlf", "1=a\r\n2=b\r\n", 2, "b"},
        {"no final line break", "7=last", 7, "last"},
        {"blanks around the id", "  42\t=x", 42, "x"},
        {"text keeps its blanks", "4407=  No. of :  ", 4407, "  No. of :  "},
        {"equals in the text", "5=a=b", 5, "a=b"},
        {"escapes", "5=a\\nb\\rc\\td\\\\e", 5, "a\nb\rc\td\\e"},
        {"unknown escape stays", "5=C:\\x", 5, "C:\\x"},
        {"backslash cut at the end", "5=ab\\", 5, "ab\\"},
        {"escaped backslash then n", "5=\\\\n", 5, "\\n"},
        {"later line wins", "5=a\n5=b", 5, "b"},
        {"comment", "#5=a\n", 5, "<none>"},
        {"line without equals", "5 a\n6=b", 5, "<none>"},
        {"id with letters", "5a=x", 5, "<none>"},
        {"zero id", "0=x", 0, "<none>"},
        {"negative id", "-5=x", 5, "<none>"},
        {"id beyond 32 bits", "4294967301=x", 5, "<none>"},
        {"huge id", std::string(5000, '9') + "=x", 5, "<none>"},
        {"empty text is missing", "5=", 5, "<none>"},
        {"invalid UTF-8 is replaced", "5=a\xFF" "b", 5, "a\xEF\xBF\xBD" "b"},
        {"nul in the text", std::string("5=a\0b", 5), 5, nullptr},
    };
    for (const Case& c : cases) {
        const LanguageFile file = LanguageFile::Parse(c.bytes);
        // fromUtf8 with an explicit length of 3 keeps the NUL inside the expected text.
        const QString expected = c.expected ? QString::fromUtf8(c.expected) : QString::fromUtf8("a\0b", 3);
        EXPECT_EQ(Text(file, c.id), expected) << c.name;
    }
}

TEST(LanguageFile, CutsTextsToTheReadingBuffer)
{
    const LanguageFile file = LanguageFile::Parse("1=abcdef\n2=a\xF0\x9F\x98\x80z\n");
    // The buffer keeps room for a terminator, so at most buffer minus one UTF-16 units come back:
    // 4 gives three letters, and 1 leaves room for none, which counts as no text.
    EXPECT_EQ(Text(file, 1, 4), QStringLiteral("abc"));
    EXPECT_EQ(Text(file, 1, 100), QStringLiteral("abcdef"));
    EXPECT_EQ(Text(file, 1, 1), QStringLiteral("<none>"));
    // A buffer that ends inside a surrogate pair drops the half.
    EXPECT_EQ(Text(file, 2, 3), QStringLiteral("a"));
    // With 4, three units fit: a plus both halves of the pair, and z is cut.
    EXPECT_EQ(Text(file, 2, 4), QString::fromUtf8("a\xF0\x9F\x98\x80"));
}

TEST(LanguageFile, SurvivesDamagedAndGiganticInput)
{
    std::string binary;
    // The multiplier 7919 is odd, so the 70000 bytes run through every byte value in scrambled
    // order; parsing must return, and cannot yield more entries than there are bytes.
    for (int i = 0; i < 70000; ++i) binary += static_cast<char>((i * 7919) & 0xFF);
    EXPECT_LE(LanguageFile::Parse(binary).Count(), 70000u);
    EXPECT_EQ(LanguageFile::Parse("").Count(), 0u);
    // A file holding only the byte order mark has no entries.
    EXPECT_EQ(LanguageFile::Parse("\xEF\xBB\xBF").Count(), 0u);

    // A 10 MiB line must not break the line after it; read with 8192 it gives 8191 units, the
    // buffer less the terminator.
    const std::string line = "9=" + std::string(10 * 1024 * 1024, 'x');
    const LanguageFile big = LanguageFile::Parse(line + "\n10=after\n");
    EXPECT_EQ(big.Text(9, 8192)->size(), 8191);
    EXPECT_EQ(Text(big, 10), QStringLiteral("after"));
}

TEST(LanguageFile, OpensOnlyReadableRegularFiles)
{
    // korean.lng holds one UTF-8 entry, folder.lng is a directory with a file's name, and
    // locked.lng has all permissions removed so it cannot be opened for reading.
    TempFolder dir;
    dir.Write("korean.lng", "2865=\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4\n");
    dir.MakeFolder("folder.lng");
    dir.Write("locked.lng", "1=x\n");
    ::chmod(dir.Full("locked.lng").c_str(), 0);

    auto file = LanguageFile::Open(Q(dir.Path()) + QStringLiteral("/korean.lng"));
    ASSERT_TRUE(file);
    EXPECT_EQ(Text(*file, 2865), QString::fromUtf8("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"));
    EXPECT_FALSE(LanguageFile::Open(Q(dir.Path()) + QStringLiteral("/missing.lng")));
    EXPECT_FALSE(LanguageFile::Open(Q(dir.Path()) + QStringLiteral("/folder.lng")));
    // An empty path is refused as well.
    EXPECT_FALSE(LanguageFile::Open(QString()));
    // Root ignores file permissions, so the locked case is checked only for other users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(LanguageFile::Open(Q(dir.Path()) + QStringLiteral("/locked.lng")));
    }
}

TEST(ResStringContainer, MissingIdsAndTheBarGiveTheInnateText)
{
    TempFolder dir;
    // Id 3's text is a lone bar, and ids 2 and 4 have no line.
    dir.Write("x.lng", "1=one\n3=|\n");
    const int ids[] = {1, 2, 3, 0, 4};
    TNrvResStringContainer strings(Q(dir.Path()) + QStringLiteral("/x.lng"), ids);
    EXPECT_EQ(strings.Count(), 3); // the ids end at 0
    // Get takes an index into the id list, not an id: index 0 is id 1.
    EXPECT_EQ(strings.Get(0, QStringLiteral("innate")), QStringLiteral("one"));
    EXPECT_EQ(strings.Get(1, QStringLiteral("innate")), QStringLiteral("innate"));
    // Get returns the bar itself, while GetOrInnate treats a bar text as a request for the innate
    // text.
    EXPECT_EQ(strings.Get(2, QStringLiteral("|innate")), QStringLiteral("|"));
    EXPECT_EQ(strings.GetOrInnate(2, QStringLiteral("|innate")), QStringLiteral("|innate"));
    EXPECT_EQ(strings.GetOrInnate(0, QStringLiteral("innate")), QStringLiteral("one"));
    // GetLength gives the length of what Get returns, here the six letters of the innate text
    // because id 2 has no entry.
    EXPECT_EQ(strings.GetLength(1, QStringLiteral("innate")), 6);
    // An index past the three ids also gives the innate text.
    EXPECT_EQ(strings.Get(9, QStringLiteral("beyond")), QStringLiteral("beyond"));
}

TEST(ResStringContainer, ABatchNeverShowsTextsOfAnEarlierOne)
{
    TempFolder dir;
    dir.Write("x.lng", "1=one\n");
    TNrvResStringContainer strings(Q(dir.Path()) + QStringLiteral("/x.lng"));
    strings.SetIds({1});
    ASSERT_EQ(strings.Get(0, QStringLiteral("innate")), QStringLiteral("one"));
    // After SetIds({2}) index 0 names id 2, which the file lacks, so the text of id 1 from the
    // earlier batch must not show through.
    strings.SetIds({2});
    EXPECT_EQ(strings.Get(0, QStringLiteral("innate")), QStringLiteral("innate"));

    strings.SetIds({1});
    strings.SetPath(Q(dir.Path()) + QStringLiteral("/gone.lng"));
    strings.Load(); // an unreadable file: the innate texts again
    EXPECT_EQ(strings.Get(0, QStringLiteral("innate")), QStringLiteral("innate"));
    // An empty path behaves like an unreadable file.
    strings.SetPath(QString());
    strings.Load();
    EXPECT_EQ(strings.Get(0, QStringLiteral("innate")), QStringLiteral("innate"));
}

TEST(ResStringContainer, TakesAtMost64Ids)
{
    std::vector<int> ids;
    for (int i = 1; i <= 70; ++i) ids.push_back(i);
    TNrvResStringContainer strings;
    // SetIds returns how many ids it kept: of 70 only the first 64 stay, so index 63 is id 64 and
    // index 64 reads as 0.
    EXPECT_EQ(strings.SetIds(ids), 64);
    EXPECT_EQ(strings.Id(63), 64);
    EXPECT_EQ(strings.Id(64), 0);
}

TEST(TextFormat, FillsOnlyTheKnownPlacesAndRefusesTheRest)
{
    using tvx::FormatTextArgs;
    const QStringList one{QStringLiteral("X")};
    // %s and %d are filled in order, and %% prints a single percent sign without taking an
    // argument.
    EXPECT_EQ(FormatTextArgs(QStringLiteral("a [%s] b"), one), QStringLiteral("a [X] b"));
    EXPECT_EQ(FormatTextArgs(QStringLiteral("%d of %d, 100%%"), {QStringLiteral("1"), QStringLiteral("2")}),
              QStringLiteral("1 of 2, 100%"));
    EXPECT_EQ(FormatTextArgs(QStringLiteral("no place"), {}), QStringLiteral("no place"));
    // Each bad format is refused: two places for one argument, a place for an absent argument, %n,
    // an unknown conversion, a width, a lone % at the end, and a length modifier.
    for (const char* bad : {"%s %s", "none", "%n", "%x", "%5s", "end %", "%ls"})
        EXPECT_FALSE(FormatTextArgs(QString::fromLatin1(bad), one)) << bad;
    // FormatLocalized uses the localized format when FormatTextArgs accepts it and the innate one
    // otherwise: both a refused "%s %s" and no localized text give the innate result.
    EXPECT_EQ(tvx::FormatLocalized(QStringLiteral("%s %s"), QStringLiteral("[%s]"), one), QStringLiteral("[X]"));
    EXPECT_EQ(tvx::FormatLocalized(std::nullopt, QStringLiteral("[%s]"), one), QStringLiteral("[X]"));
    EXPECT_EQ(tvx::FormatLocalized(QStringLiteral("<%s>"), QStringLiteral("[%s]"), one), QStringLiteral("<X>"));
}
