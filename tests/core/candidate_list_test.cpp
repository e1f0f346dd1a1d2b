/*
 * Tests the candidate list and its store: which names a filter pattern and Directory Mode list,
 * and how changing folder treats bad, repeated, relative and linked paths. They also cover how
 * rows sort by each column, how held views of the names survive store changes, and how filter
 * entries, sizes and dates become text. Fixtures make real files in a temporary folder, point the
 * list at it with ChangeDirectory, set a filter and call Fill before reading the store.
 */
#include "browse/candidate_list.h"
#include "browse/candidate_texts.h"
#include "browse/filter_pattern.h"
#include "platform/file_names.h"

#include "message_recorder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <QMimeDatabase>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <numeric>
#include <random>

using tvx::CandidateList;
using tvx::DirectoryChange;

namespace {

QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

// Gives the store's names in row order, each turned back into bytes with EncodeFileName, so odd
// names compare byte for byte.
std::vector<std::string> Names(const CandidateList& list)
{
    std::vector<std::string> names;
    for (int row = 0; row < list.Store().Count(); ++row) {
        names.push_back(tvx::platform::EncodeFileName(list.Store().Name(row)));
    }
    return names;
}

// Sorting here makes a result independent of the list's own sort column.
std::vector<std::string> SortedNames(const CandidateList& list)
{
    auto names = Names(list);
    std::sort(names.begin(), names.end());
    return names;
}

// A folder of files whose extensions differ only slightly, plus folders to ignore.
class FilterFolder : public ::testing::Test {
protected:
    // The folder "sub.txt" matches "*.txt" by name, so every filter case below also checks that
    // folders stay out of file listings.
    void SetUp() override
    {
        for (const char* name : {"a.htm", "page.html", "a.txt", "a.tmt", "a.text", "b.TXT", "README",
                                 "notes.txt.bak", ".hidden.txt", "trailing."}) {
            folder.Touch(name);
        }
        folder.MakeFolder("sub.txt");
        ASSERT_EQ(list.ChangeDirectory(Q(folder.Path())), DirectoryChange::Changed);
    }

    // Each call replaces the filter and refills, so the cases in one test do not depend on one
    // another.
    std::vector<std::string> ListedWith(const char16_t* filter)
    {
        list.ChangeFilter(QString::fromUtf16(filter));
        list.Fill();
        return SortedNames(list);
    }

    TempFolder folder;
    CandidateList list;
};

} // namespace

// Per the table, matching ignores case, includes names starting with a dot, and "*.*" also takes
// README, which has no dot, while "*." matches neither README nor "trailing.". With several
// patterns, "*.txt;*.*" lists the txt files twice, but "*.*;*.txt" lists each file once.
TEST_F(FilterFolder, PatternListsTheFilesItsExtensionsName)
{
    struct Case {
        const char16_t* filter;
        std::vector<std::string> listed;
    } cases[] = {
        {u"*.*", {".hidden.txt", "README", "a.htm", "a.text", "a.tmt", "a.txt", "b.TXT", "notes.txt.bak",
                  "page.html", "trailing."}},
        {u"*.htm", {"a.htm"}},
        {u"*.h*", {".hidden.txt", "a.htm", "page.html"}},  // "*" may match nothing
        {u"*.t?t", {".hidden.txt", "a.tmt", "a.txt", "b.TXT"}},
        {u"*.TXT", {".hidden.txt", "a.txt", "b.TXT"}},
        {u"*.txt;*.;*.htm", {".hidden.txt", "a.htm", "a.txt", "b.TXT"}},
        {u"*.;;", {}},
        {u"*.txt;*.*", {".hidden.txt", ".hidden.txt", "README", "a.htm", "a.text", "a.tmt", "a.txt",
                        "a.txt", "b.TXT", "b.TXT", "notes.txt.bak", "page.html", "trailing."}},
        {u"*.*;*.txt", {".hidden.txt", "README", "a.htm", "a.text", "a.tmt", "a.txt", "b.TXT",
                        "notes.txt.bak", "page.html", "trailing."}},
        {u"*.txt;*.TXT", {".hidden.txt", ".hidden.txt", "a.txt", "a.txt", "b.TXT", "b.TXT"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ListedWith(c.filter), c.listed) << QString::fromUtf16(c.filter).toStdString();
    }
}

// Only folders are listed, under the name sort of column 0, so ".config" comes before "sub.txt". A
// folder whose name starts with a dot gets the hidden folder icon, and a folder's size is 0.
TEST_F(FilterFolder, DirectoryModeListsFoldersOnlyWithHiddenOnesMarked)
{
    folder.MakeFolder(".config");
    list.ChangeFilter(QStringLiteral("*.htm"));  // ignored in Directory Mode
    ASSERT_TRUE(list.ChangeDirectoryMode(true));
    list.StoreSortColumn(0);
    list.Fill();
    ASSERT_EQ(Names(list), (std::vector<std::string>{".config", "sub.txt"}));
    EXPECT_EQ(list.Store().Nfo(0).icon, tvx::kHiddenFolderIcon);
    EXPECT_EQ(list.Store().Nfo(1).icon, tvx::kFolderIcon);
    EXPECT_EQ(list.Store().Nfo(1).size, 0u);
}

// Both a missing path and a plain file are refused, each with one warning whose text holds the
// full path, and the old folder stays current.
TEST(CandidateListFolder, ChangeDirectoryRefusesWhatCannotBeEnteredAndKeepsTheOldFolder)
{
    TempFolder folder;
    folder.MakeFolder("sub");
    folder.Touch("file");
    CandidateList list;
    ASSERT_EQ(list.ChangeDirectory(Q(folder.Path())), DirectoryChange::Changed);
    const QString old = list.Directory();

    MessageRecorder messages;
    for (const QString& bad : {Q(folder.Path()) + "/missing", Q(folder.Path()) + "/file"}) {
        EXPECT_EQ(list.ChangeDirectory(bad), DirectoryChange::Refused);
        EXPECT_EQ(list.Directory(), old);
    }
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(Q(messages.shown[0].text), "Cannot change the current directory to [" + old + "/missing] !");
    EXPECT_EQ(Q(messages.shown[0].caption), "Change Folder (TNrvFileListViewW::SetDirectory)");
    EXPECT_EQ(messages.shown[0].icon, tvx::MsgIcon::Warning);

    // Giving the current folder again reports Unchanged. An empty path reports Cleared and leaves
    // the directory empty.
    EXPECT_EQ(list.ChangeDirectory(old), DirectoryChange::Unchanged);
    // A relative path goes from the list's folder, wherever the process is meanwhile.
    ::chdir("/");
    EXPECT_EQ(list.ChangeDirectory(QStringLiteral("sub")), DirectoryChange::Changed);
    EXPECT_EQ(list.Directory(), old + "/sub");
    EXPECT_EQ(list.ChangeDirectory(QString()), DirectoryChange::Cleared);
    EXPECT_TRUE(list.Directory().isEmpty());
}

// The link is kept as given, not resolved to "real". A trailing slash still counts as the same
// folder, and ".." steps back along the shown path.
TEST(CandidateListFolder, AFolderReachedThroughALinkKeepsTheLinkPath)
{
    TempFolder folder;
    folder.MakeFolder("real");
    folder.MakeFolder("real/sub");
    ASSERT_EQ(::symlink("real", folder.Full("link").c_str()), 0);
    const QString base = Q(folder.Path());
    const QString link = base + "/link";
    CandidateList list;
    ASSERT_EQ(list.ChangeDirectory(link), DirectoryChange::Changed);
    EXPECT_EQ(list.Directory(), link);
    // Sent again, the same folder changes nothing: no refill, no lost choice.
    EXPECT_EQ(list.ChangeDirectory(link), DirectoryChange::Unchanged);
    EXPECT_EQ(list.ChangeDirectory(link + "/"), DirectoryChange::Unchanged);
    // Relative steps go along the path shown, not along the link's target.
    EXPECT_EQ(list.ChangeDirectory(QStringLiteral("sub")), DirectoryChange::Changed);
    EXPECT_EQ(list.Directory(), link + "/sub");
    EXPECT_EQ(list.ChangeDirectory(QStringLiteral("..")), DirectoryChange::Changed);
    EXPECT_EQ(list.Directory(), link);
    // "../real" leaves the link path and lands on the real folder under the base.
    EXPECT_EQ(list.ChangeDirectory(QStringLiteral("../real")), DirectoryChange::Changed);
    EXPECT_EQ(list.Directory(), base + "/real");
}

// The list keeps the folder's path after TempFolder deletes the folder at the end of the inner
// block. The second Fill must then give an empty store.
TEST(CandidateListFolder, FolderThatCannotBeReadGivesAnEmptyList)
{
    CandidateList list;
    {
        TempFolder folder;
        folder.Touch("a.txt");
        ASSERT_EQ(list.ChangeDirectory(Q(folder.Path())), DirectoryChange::Changed);
        list.Fill();
        ASSERT_EQ(list.Store().Count(), 1);
        ::chdir("/");
    }
    list.Fill();  // the folder is gone
    EXPECT_EQ(list.Store().Count(), 0);
}

TEST(CandidateListFolder, OddNamesAreListedAndGiveBackTheirBytes)
{
    TempFolder folder;
    const std::string invalid = "bad\xff\xfe.txt";
    const std::string newline = "two\nlines.txt";
    // 251 letters plus ".txt" make a name 255 bytes long.
    const std::string longest = std::string(251, 'x') + ".txt";
    for (const auto& name : {invalid, newline, longest}) folder.Touch(name);
    CandidateList list;
    ASSERT_EQ(list.ChangeDirectory(Q(folder.Path())), DirectoryChange::Changed);
    list.ChangeFilter(QStringLiteral("*.txt"));
    list.Fill();
    auto names = SortedNames(list);
    auto expected = std::vector<std::string>{invalid, newline, longest};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// CompareCaptions returns -1, 0 or 1. Because only a to z fold to upper case, "Z" (0x5A) sorts
// after "a" (folded to 0x41), and a prefix such as "" or "ab" sorts first.
TEST(CandidateListSort, ComparesNamesByUnitWithOnlyAsciiLettersFolded)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int expected;
    } cases[] = {
        {u"abc", u"ABC", 0},  {u"a", u"B", -1},     {u"ab", u"abc", -1},   {u"b", u"A", 1},
        {u"a", u"_", -1},     // 'a' folds to 'A' (0x41), before '_' (0x5F)
        {u"é", u"É", 1},      // only a-z fold
        {u"Z", u"a", 1},      {u"", u"a", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tvx::CompareCaptions(c.a, c.b), c.expected)
            << QString::fromUtf16(c.a).toStdString() << " vs " << QString::fromUtf16(c.b).toStdString();
    }
}

// Append takes size, modification time and type icon. Size ascending gives {1, 2, 0}: rows 1 and 2
// both have 100 and keep their row order. Descending gives {0, 1, 2}, so ties keep row order in
// both directions. With typeRank {1, 0}, icon 1 ranks 0, so rows 0 and 2 sort before row 1.
TEST(CandidateListSort, SortsByEveryColumnEitherWayAndKeepsTiesInOrder)
{
    tvx::CandidateStore store;
    store.Append(u"b", {300, 2000, 1});
    store.Append(u"a", {100, 3000, 0});
    store.Append(u"c", {100, 1000, 1});
    const std::vector<uint32_t> typeRank{1, 0};  // type 1 sorts before type 0
    using tvx::SortKey;
    struct Case {
        SortKey key;
        bool descending;
        std::vector<uint32_t> order;
    } cases[] = {
        {SortKey::Name, false, {1, 0, 2}}, {SortKey::Name, true, {2, 0, 1}},
        {SortKey::Size, false, {1, 2, 0}}, {SortKey::Size, true, {0, 1, 2}},
        {SortKey::Date, false, {2, 0, 1}}, {SortKey::Date, true, {1, 0, 2}},
        {SortKey::Type, false, {0, 2, 1}}, {SortKey::Type, true, {1, 0, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.SortedOrder(c.key, c.descending, typeRank), c.order)
            << int(c.key) << (c.descending ? " descending" : " ascending");
    }
}

// The fast sorts against the plain definition: a stable sort with the comparison of
// each column, on rows made to tie, share long starts, differ only in case, be prefixes
// of one another, hold units beyond ASCII and even the unit 0.
TEST(CandidateListSort, AgreesWithAStableSortByTheColumnComparison)
{
    // A fixed seed makes the 3000 random rows the same on each run.
    std::mt19937 random(7);
    const std::u16string pieces[] = {u"IMG_", u"img_", u"0", u"1", u"9", u"a", u"Z", u"_", u".jpg",
                                     u"\u00e9", u"\u00c9", u"\u4e2d", std::u16string(1, u'\0'), u"document_000"};
    tvx::CandidateStore store;
    for (int i = 0; i < 3000; ++i) {
        std::u16string name;
        for (int n = random() % 7; n > 0; --n) name += pieces[random() % std::size(pieces)];
        // Sizes 0 to 49, dates -20 to 19 and icons 0 to 2 are small ranges, so many rows tie in
        // every column.
        store.Append(name, {random() % 50u, static_cast<int64_t>(random() % 40) - 20, static_cast<int32_t>(random() % 3)});
    }
    // typeRank is indexed by icon, so icon 0 ranks 2, icon 1 ranks 0 and icon 2 ranks 1.
    const std::vector<uint32_t> typeRank{2, 0, 1};
    auto compare = [&](tvx::SortKey key, uint32_t a, uint32_t b) {
        const tvx::ItemNfo &x = store.Nfo(int(a)), &y = store.Nfo(int(b));
        auto sign = [](auto p, auto q) { return p < q ? -1 : (q < p ? 1 : 0); };
        switch (key) {
        case tvx::SortKey::Name: return tvx::CompareCaptions(store.Name(int(a)), store.Name(int(b)));
        case tvx::SortKey::Size: return sign(x.size, y.size);
        case tvx::SortKey::Type: return sign(typeRank[size_t(x.icon)], typeRank[size_t(y.icon)]);
        case tvx::SortKey::Date: return sign(x.modifiedMs, y.modifiedMs);
        }
        return 0;
    };
    for (auto key : {tvx::SortKey::Name, tvx::SortKey::Size, tvx::SortKey::Type, tvx::SortKey::Date}) {
        for (bool descending : {false, true}) {
            std::vector<uint32_t> expected(size_t(store.Count()));
            std::iota(expected.begin(), expected.end(), 0u);
            // Descending tests result > 0 rather than reversing the ascending order, so ties keep
            // row order in both directions. SortedOrder must match this exactly.
            std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) {
                const int result = compare(key, a, b);
                return descending ? result > 0 : result < 0;
            });
            EXPECT_EQ(store.SortedOrder(key, descending, typeRank), expected)
                << int(key) << (descending ? " descending" : " ascending");
        }
    }
}

// The list reads a type's name only when asked for it: the type column still shows the
// type database's names, and sorting by type follows them (ties keep the name order).
TEST(CandidateListSort, TypeColumnFollowsTheTypeNamesTheListShows)
{
    TempFolder folder;
    const char* const files[] = {"f.css", "b.txt", "a.png", "c.html", "e.PNG", "d.txt"};
    for (const char* name : files) folder.Touch(name);
    CandidateList list;
    ASSERT_EQ(list.ChangeDirectory(Q(folder.Path())), DirectoryChange::Changed);
    list.ChangeFilter(QStringLiteral("*.*"));
    // Fill runs under the name sort, then Sort reorders by column 2, the type. Within one type,
    // rows stay in name order.
    list.StoreSortColumn(0);
    list.Fill();
    list.StoreSortColumn(2);
    list.Sort();

    const QMimeDatabase mimes;
    auto typeName = [&](const std::string& file) {
        // The type name comes from everything after the first dot, put on the dummy name "x" and
        // lowered. Thus "e.PNG" and "a.png" get the same type and tie.
        const std::string extension = file.substr(file.find('.'));
        return mimes.mimeTypeForFile(QString::fromStdString("x" + extension).toLower(), QMimeDatabase::MatchExtension)
            .comment()
            .toStdU16String();
    };
    std::vector<std::string> expected(std::begin(files), std::end(files));
    std::sort(expected.begin(), expected.end());
    // The expected order is name sort first, then a stable sort by type name, so "a.png" stays
    // before "e.PNG".
    std::stable_sort(expected.begin(), expected.end(), [&](const std::string& a, const std::string& b) {
        return tvx::CompareCaptions(typeName(a), typeName(b)) < 0;
    });
    EXPECT_EQ(Names(list), expected);
    for (int row = 0; row < list.Store().Count(); ++row) {
        // The icon field indexes the list's type table; each row's type name must equal the
        // database comment for that file.
        const auto type = static_cast<uint32_t>(list.Store().Nfo(row).icon);
        EXPECT_EQ(list.Types().Name(type).toStdU16String(), typeName(Names(list)[size_t(row)]));
    }
}

// Clicking the current sort column reverses the direction, and clicking another column starts it
// ascending.
TEST(CandidateListSort, ColumnClickTogglesOnlyTheSameColumn)
{
    CandidateList list;
    list.ColumnClicked(1);
    EXPECT_FALSE(list.SortDescending());
    list.ColumnClicked(1);
    EXPECT_TRUE(list.SortDescending());
    list.ColumnClicked(0);
    EXPECT_FALSE(list.SortDescending());
    // The "Sort By" commands store the column first, so they reverse on a new column too.
    list.StoreSortColumn(1);
    list.ColumnClicked(1);
    EXPECT_TRUE(list.SortDescending());
}

// Find matches whole captions only, ignoring case, and returns -1 when nothing matches. After
// Remove(0) the later row moves up to index 0.
TEST(CandidateListStore, FindsCaptionsExactlyIgnoringCase)
{
    tvx::CandidateStore store;
    store.Append(u"Photo.JPG", {});
    store.Append(u"photo.jpg.bak", {});
    EXPECT_EQ(store.Find(u"photo.jpg"), 0);
    EXPECT_EQ(store.Find(u"PHOTO.JPG.BAK"), 1);
    EXPECT_EQ(store.Find(u"photo"), -1);
    store.Remove(0);
    EXPECT_EQ(store.Find(u"photo.jpg"), -1);
    EXPECT_EQ(store.Find(u"photo.jpg.bak"), 0);
}

// A preview views the names in place while it holds them: whatever the store does
// next, those names stay where they are and as they were, and the store sees its change.
TEST(CandidateListStore, HeldNamesStayPutWhateverTheStoreDoesNext)
{
    struct Case {
        const char* what;
        std::function<void(tvx::CandidateStore&)> change;
        std::u16string_view firstAfter; // what the store itself shows then
    };
    const Case cases[] = {
        {"append past the room", [](auto& s) { for (int i = 0; i < 5000; ++i) s.Append(u"more_names_to_grow_the_pool", {}); }, u"a.jpg"},
        {"rename a row", [](auto& s) { s.SetName(0, u"renamed.jpg"); }, u"renamed.jpg"},
        {"clear and refill", [](auto& s) { s.Clear(); s.Reserve(1, 8); s.Append(u"new.jpg", {}); }, u"new.jpg"},
        {"replace the store", [](auto& s) { tvx::CandidateStore fresh; fresh.Append(u"new.jpg", {}); s = std::move(fresh); }, u"new.jpg"},
        {"shrink", [](auto& s) { s.ShrinkToFit(); }, u"a.jpg"},
        {"sort after a rename", [](auto& s) { s.SetName(1, u"0.jpg"); s.ApplyOrder({1, 0}); }, u"0.jpg"},
    };
    for (const Case& c : cases) {
        tvx::CandidateStore store;
        store.Append(u"a.jpg", {});
        store.Append(u"b.jpg", {});
        // While held lives, until the end of this iteration, the views taken next must keep their
        // text whatever the change does.
        std::shared_ptr<const void> held = store.HoldNames();
        const std::u16string_view a = store.Name(0), b = store.Name(1);
        c.change(store);
        EXPECT_EQ(a, u"a.jpg") << c.what;
        EXPECT_EQ(b, u"b.jpg") << c.what;
        // firstAfter checks that the store itself shows the change, while the old views still show
        // the old names.
        EXPECT_EQ(store.Name(0), c.firstAfter) << c.what;
    }
}

// Each ";"-separated extension becomes "*." plus that extension, with spaces and dots kept. A
// trailing ";" is dropped, an empty middle entry gives "*.", and "*" alone gives "*.*". Empty
// input gives nothing, as does a pattern longer than 2048: "*." plus 2046 letters is exactly 2048,
// one more letter is too long.
TEST(FilterPattern, EntryGivesTheCandidateListsPattern)
{
    struct Case {
        QString entry;
        std::optional<QString> pattern;
    } cases[] = {
        {"*", "*.*"},
        {"txt", "*.txt"},
        {"htm;html", "*.htm;*.html"},
        {"txt;htm;", "*.txt;*.htm"},
        {"txt;;htm", "*.txt;*.;*.htm"},
        {" txt", "*. txt"},
        {".txt", "*..txt"},
        {"", std::nullopt},
        {QString(2049, u'x'), std::nullopt},
        {QString(2046, u'x'), "*." + QString(2046, u'x')},  // 2048: still fits
        {QString(2047, u'x'), std::nullopt},                // the pattern would pass 2048
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tvx::FilterPatternFor(c.entry), c.pattern) << c.entry.left(20).toStdString();
    }
}

TEST(FilterPattern, IconNameIsTheFirstExtension)
{
    // The icon name is "." plus the text up to the first ";", searched from the second character
    // onward.
    EXPECT_EQ(tvx::FilterIconName(u"txt;htm"), ".txt");
    EXPECT_EQ(tvx::FilterIconName(u"*"), ".*");
    EXPECT_EQ(tvx::FilterIconName(u";txt"), ".;txt");  // the search starts at the second character
    EXPECT_EQ(tvx::DefaultFilters(), (QStringList{"*", "txt", "exe", "htm;html", "xml", "cpp", "css"}));
}

// Below 1024 the size is a whole number with the given unit word. From 1024 on it is divided down:
// KB shows one decimal (1536 / 1024 = 1.5) and MB, GB and TB two (5242880 / 1024 / 1024 = 5.00).
TEST(CandidateTexts, SizeTextPicksUnitAndDecimals)
{
    struct Case {
        uint64_t size;
        std::u16string unit;
        std::u16string text;
    } cases[] = {
        {0, u"Byte", u"0 Byte"},
        {1, u"Byte", u"1 Byte"},
        {1023, u"Byte", u"1023 Bytes"},
        {1024, u"Byte", u"1.0 KB"},
        {1536, u"Byte", u"1.5 KB"},
        {5242880, u"Byte", u"5.00 MB"},
        {1073741824, u"Byte", u"1.00 GB"},
        {1099511627776ull, u"Byte", u"1.00 TB"},
        {2, u"Octet", u"2 Octet"},
    };
    for (const auto& c : cases) {
        tvx::CandidateWords words;
        words.byteUnit = QString::fromStdU16String(c.unit);
        EXPECT_EQ(tvx::SizeText(c.size, words).toStdU16String(), c.text) << c.size;
    }
}

TEST(CandidateTexts, DateTextIsMonthDayYearWeekdayAndLocalTime)
{
    // TZ is saved and reset at the end. The checks use EXPECT, so a failure still reaches the
    // restore.
    const char* oldTz = std::getenv("TZ");
    std::string saved = oldTz ? oldTz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    tvx::CandidateWords words;
    // 2024-03-05 14:07:09.500 UTC, a Tuesday.
    EXPECT_EQ(tvx::DateText(1709647629500, words), "03/05/2024 (Tu) 14:07");
    // Index 2 holds Tuesday's word, so the weekday words start from Sunday at 0. A "%1" in that
    // word is shown as it stands.
    words.weekdays[2] = QStringLiteral("%1");
    EXPECT_EQ(tvx::DateText(1709647629500, words), "03/05/2024 (%1) 14:07");
    ::setenv("TZ", "America/New_York", 1);  // five hours behind in March before DST
    ::tzset();
    EXPECT_EQ(tvx::DateText(1709647629500, tvx::CandidateWords{}), "03/05/2024 (Tu) 09:07");
    if (oldTz) ::setenv("TZ", saved.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}
