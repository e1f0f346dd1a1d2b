/*
 * Tests the pure rename rules: ComputeNewName under the Common, Sequential and Conditional modes,
 * with each scope, range and interposer, and the helpers it is built from (FindAllMatches,
 * DeleteChars, InsertChars, DecorateReplacement, ScopeFromItemIndex, RangeFromItemIndex).
 * RenameAll makes one Seq with MakeRunSeq for a whole list and hands it to ComputeNewName for each
 * name in turn, so sequential numbers are used up across names in list order. Most cases are table
 * rows fed to parameterized suites, whose PrintTo overloads and naming lambdas turn each row's
 * name into the test name.
 */
#include "rename/rename_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace tvx;

namespace {

using Expected = std::optional<std::u16string>; // nullopt: not changed
// Rows use this as the expected result wherever ComputeNewName reports the name as not changed.
const Expected kUnchanged = std::nullopt;

// The new names of `names`, in candidate order, through one run's sequence.
std::vector<Expected> RenameAll(const std::vector<std::u16string>& names,
                                const RenameOptions& options, int32_t candidates)
{
    // One sequence for the whole list, so the second name gets the next number. The candidate
    // count decides the number width: with leading zeros, 12 candidates give "01" and 150 give
    // "001".
    Seq seq = MakeRunSeq(options, candidates);
    std::vector<Expected> out;
    for (const auto& name : names) {
        // The Seq is passed by pointer because ComputeNewName takes numbers from it only when it
        // does change a name.
        NewNameResult r = ComputeNewName(name, options, &seq);
        if (!r.changed) {
            // Only the changed flag says whether a rename happened; an unchanged result must also
            // carry an empty name.
            EXPECT_TRUE(r.newName.empty()) << "an unchanged result carries a name";
        }
        out.push_back(r.changed ? Expected(r.newName) : kUnchanged);
    }
    return out;
}

// A single name with a candidate count of 1 by default, so sequential numbers get no padding
// unless a test asks for more candidates.
Expected RenameOne(std::u16string_view name, const RenameOptions& options, int32_t candidates = 1)
{
    return RenameAll({std::u16string(name)}, options, candidates).front();
}

// Short aliases that keep each table row on one or two lines.
constexpr auto kCommon = RenameMode::Common;
constexpr auto kSequential = RenameMode::Sequential;
constexpr auto kConditional = RenameMode::Conditional;
constexpr auto kNameOnly = RenameScope::NameOnly;
constexpr auto kWhole = RenameScope::NameAndExtension;
constexpr auto kExtOnly = RenameScope::ExtensionOnly;
constexpr auto kFirst = RenameRange::FirstMatchOnly;
constexpr auto kLast = RenameRange::LastMatchOnly;
constexpr auto kAll = RenameRange::AllMatches;
constexpr auto kAllButEnds = RenameRange::AllExceptFirstAndLast;

// The worked examples of the rename rules, one row each.
struct Example {
    // Also becomes the gtest test name through the suite's naming lambda, so it must be unique and
    // made only of letters, digits and underscores.
    const char* name;
    RenameOptions options;
    // The candidate count given to MakeRunSeq, which fixes the number width for the row.
    int32_t candidates;
    std::vector<std::u16string> names;
    std::vector<Expected> expected;
};

// Lets gtest print a failing row by its name.
void PrintTo(const Example& c, std::ostream* os) { *os << c.name; }

class WorkedExamples : public testing::TestWithParam<Example> {};

TEST_P(WorkedExamples, GiveTheExpectedNames)
{
    const Example& e = GetParam();
    EXPECT_EQ(RenameAll(e.names, e.options, e.candidates), e.expected);
}

// Builds Common-mode options; every field left out keeps its default. Designated initializers must
// follow the member order of RenameOptions, so these fields cannot be reordered.
RenameOptions Common(std::u16string from, std::u16string to, RenameRange range,
                     RenameScope scope = kNameOnly, bool caseSensitive = true)
{
    return {.Mode = kCommon, .Scope = scope, .Range = range, .CaseSensitive = caseSensitive,
            .FromText = std::move(from), .ToText = std::move(to)};
}

// Sequential with an empty From, To 'img', Str+No., Start 1, Incr 1, LZ, Name Only.
RenameOptions Img()
{
    // With 12 candidates this gives "img01", "img02" for successive names.
    return {.Mode = kSequential, .Scope = kNameOnly, .ToText = u"img", .SeqStart = 1,
            .SeqIncrement = 1, .LeadingZeros = true};
}

// Every Conditional row writes "X" in place of the cut characters. The index is 1-based: FromIndex
// 3 with count 2 on "abcdef" cuts "cd".
RenameOptions Cond(CondPos where, int32_t index, int32_t count, RenameScope scope = kNameOnly)
{
    return {.Mode = kConditional, .Scope = scope, .ToText = u"X", .CondPosition = where,
            .CondIndex = index, .CondCount = count};
}

// NumberFirst puts the number before the To text: "01img".
RenameOptions ImgNoStr() { auto o = Img(); o.NumberFirst = true; return o; }
// Interposer B goes between the To text and the number: "img_01".
RenameOptions ImgB() { auto o = Img(); o.InterposerBOn = true; o.InterposerB = u"_"; return o; }
// Interposer A decorates the whole replacement, number included, so a leading "-" gives "-img01".
RenameOptions ImgALeading()
{
    auto o = Img();
    o.InterposerAOn = true;
    o.InterposerA = u"-";
    o.InterposerAPos = InterposerPos::Leading;
    return o;
}
// InterposerAPos is left at its default, which puts "_" on both sides: the first "a" of "cat"
// becomes "_X_", giving "c_X_t".
RenameOptions CatInterposerBoth()
{
    auto o = Common(u"a", u"X", kFirst, kWhole);
    o.InterposerAOn = true;
    o.InterposerA = u"_";
    return o;
}

// Six name letters and an extension, so positions and counts in Conditional rows are easy to
// trace.
const std::u16string kAbc = u"abcdef.txt";

// Worked cases: "banana" has matches at 1, 3 and 5; AllExceptFirstAndLast replaces only 3
// ("banXna"). "abba" has two matches, so nothing is left between them and the name stays
// unchanged. FromIndex 5 with count 9 runs past the end, so only "ef" is cut ("abcdX"). With count
// 0, Conditional only inserts ("new_abcdef.txt"). Leading count 10 in whole-name scope would
// delete all of "abcdef.txt" and is refused.
INSTANTIATE_TEST_SUITE_P(
    RenameRules, WorkedExamples,
    testing::Values(
        Example{"CommonAll", Common(u"a", u"X", kAll), 1, {u"banana.txt"}, {u"bXnXnX.txt"}},
        Example{"CommonFirst", Common(u"a", u"X", kFirst), 1, {u"banana.txt"}, {u"bXnana.txt"}},
        Example{"CommonLast", Common(u"a", u"X", kLast), 1, {u"banana.txt"}, {u"bananX.txt"}},
        Example{"CommonAllButEnds", Common(u"a", u"X", kAllButEnds), 1, {u"banana.txt"},
                {u"banXna.txt"}},
        Example{"CommonAllButEndsTwoMatches", Common(u"a", u"X", kAllButEnds), 1, {u"abba.txt"},
                {kUnchanged}},
        Example{"CommonIgnoringCase", Common(u"A", u"X", kAll, kNameOnly, false), 1,
                {u"Banana.txt"}, {u"BXnXnX.txt"}},
        Example{"CommonCaseSensitiveNoMatch", Common(u"A", u"X", kAll), 1, {u"banana.txt"},
                {kUnchanged}},
        Example{"CommonWholeNameDots", Common(u".", u"_", kAll, kWhole), 1, {u"a.b.txt"},
                {u"a_b_txt"}},
        Example{"CommonExtensionOnly", Common(u"txt", u"md", kFirst, kExtOnly), 1,
                {u"notes.txt"}, {u"notes.md"}},
        Example{"CommonNoExtension", Common(u"READ", u"X", kFirst), 1, {u"README"}, {u"XME"}},
        Example{"CommonEmptyToDeletes", Common(u"_", u"", kAll), 1, {u"a_b_c.txt"},
                {u"abc.txt"}},
        Example{"CommonInterposerABoth", CatInterposerBoth(), 1, {u"cat"}, {u"c_X_t"}},
        Example{"SeqStrNo", Img(), 12, {u"p.jpg", u"q.jpg"}, {u"img01.jpg", u"img02.jpg"}},
        Example{"SeqNoStr", ImgNoStr(), 12, {u"p.jpg"}, {u"01img.jpg"}},
        Example{"SeqInterposerB", ImgB(), 12, {u"p.jpg"}, {u"img_01.jpg"}},
        Example{"SeqInterposerALeading", ImgALeading(), 12, {u"p.jpg"}, {u"-img01.jpg"}},
        Example{"SeqEmptyToWholeName",
                RenameOptions{.Mode = kSequential, .Scope = kWhole, .SeqStart = 7}, 1,
                {u"p.jpg"}, {u"7"}},
        Example{"SeqFromFirstMatch",
                RenameOptions{.Mode = kSequential, .Range = kFirst, .FromText = u"a",
                              .ToText = u"X", .SeqStart = 1},
                1, {u"cat.txt"}, {u"cX1t.txt"}},
        Example{"SeqCustomDigits",
                RenameOptions{.Mode = kSequential, .ToText = u"pic", .SeqStart = 1,
                              .LeadingZeros = true, .AlwaysCustomDigits = true, .MinDigits = 5},
                3, {u"p.jpg"}, {u"pic00001.jpg"}},
        Example{"CondLeading", Cond(CondPos::Leading, 1, 2), 1, {kAbc}, {u"Xcdef.txt"}},
        Example{"CondTrailing", Cond(CondPos::Trailing, 1, 2), 1, {kAbc}, {u"abcdX.txt"}},
        Example{"CondFromIndex", Cond(CondPos::FromIndex, 3, 2), 1, {kAbc}, {u"abXef.txt"}},
        Example{"CondFromIndexCountCut", Cond(CondPos::FromIndex, 5, 9), 1, {kAbc},
                {u"abcdX.txt"}},
        Example{"CondInsertOnly",
                RenameOptions{.Mode = kConditional, .ToText = u"new_",
                              .CondPosition = CondPos::Leading, .CondCount = 0},
                1, {kAbc}, {u"new_abcdef.txt"}},
        Example{"CondWholeNamePart", Cond(CondPos::Leading, 1, 6), 1, {kAbc}, {u"X.txt"}},
        Example{"CondWholeNameRefused", Cond(CondPos::Leading, 1, 10, kWhole), 1, {kAbc},
                {kUnchanged}},
        Example{"CondFromFirstToEndRefused", Cond(CondPos::FromIndex, 1, 6), 1, {kAbc},
                {kUnchanged}}),
    [](const testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

// Common mode under each scope, where the scope changes the outcome.
struct ScopeCase {
    const char* name;
    std::u16string from, to;
    RenameRange range;
    std::u16string oldName;
    // The expected results under NameOnly, NameAndExtension and ExtensionOnly, in that order.
    Expected nameOnly, whole, extensionOnly;
};

void PrintTo(const ScopeCase& c, std::ostream* os) { *os << c.name; }

class CommonUnderEachScope : public testing::TestWithParam<ScopeCase> {};

TEST_P(CommonUnderEachScope, WorksOnTheScopedPartOnly)
{
    const ScopeCase& c = GetParam();
    // The same options apart from scope, so any difference between the three results comes from
    // the scope alone.
    EXPECT_EQ(RenameOne(c.oldName, Common(c.from, c.to, c.range, kNameOnly)), c.nameOnly);
    EXPECT_EQ(RenameOne(c.oldName, Common(c.from, c.to, c.range, kWhole)), c.whole);
    EXPECT_EQ(RenameOne(c.oldName, Common(c.from, c.to, c.range, kExtOnly)), c.extensionOnly);
}

// Only the last dot splits a name: "a.b.c" has the name part "a.b" and the extension "c". With no
// dot the extension is empty, and a leading dot leaves the name part empty (".profile" has the
// extension "profile"). The dot itself stays when the extension is emptied ("notes.").
// LastMatchOnly picks the last match within the scoped part, so "a.a" under NameOnly gives "X.a".
INSTANTIATE_TEST_SUITE_P(
    RenameRules, CommonUnderEachScope,
    testing::Values(
        ScopeCase{"FromInNameAndExtension", u"data", u"X", kAll, u"data.tar.data",
                  u"X.tar.data", u"X.tar.X", u"data.tar.X"},
        ScopeCase{"FromOnlyInExtension", u"txt", u"md", kFirst, u"notes.txt", kUnchanged,
                  u"notes.md", u"notes.md"},
        ScopeCase{"OnlyTheLastDotSplits", u".", u"_", kAll, u"a.b.c", u"a_b.c", u"a_b_c",
                  kUnchanged},
        ScopeCase{"NoDotGivesEmptyExtension", u"e", u"E", kAll, u"readme", u"rEadmE",
                  u"rEadmE", kUnchanged},
        ScopeCase{"OnlyDotFirstGivesEmptyNamePart", u"p", u"P", kFirst, u".profile",
                  kUnchanged, u".Profile", u".Profile"},
        ScopeCase{"EmptiedExtensionKeepsDot", u"txt", u"", kFirst, u"notes.txt", kUnchanged,
                  u"notes.", u"notes."},
        ScopeCase{"TrailingDotIsKept", u"c", u"X", kFirst, u"abc.", u"abX.", u"abX.",
                  kUnchanged},
        ScopeCase{"LastMatchIsPerScope", u"a", u"X", kLast, u"a.a", u"X.a", u"a.X", u"a.X"}),
    [](const testing::TestParamInfo<ScopeCase>& info) { return std::string(info.param.name); });

// With an empty From, Sequential replaces the whole scoped part even when it is empty: ".profile"
// gets "x1" as its name part. "readme" gets a dot and the extension "1", with no To text.
TEST(RenameRules, SequentialWithEmptyFromReplacesAnEmptyScopedPart)
{
    RenameOptions options{.Mode = kSequential, .Scope = kNameOnly, .ToText = u"x",
                          .SeqStart = 1};
    EXPECT_EQ(RenameOne(u".profile", options), Expected(u"x1.profile"));
    options.Scope = kExtOnly;
    options.ToText.clear();
    EXPECT_EQ(RenameOne(u"readme", options), Expected(u"readme.1"));
}

TEST(RenameRules, DirectoryModeAlwaysWorksOnTheWholeName)
{
    // In folder mode the scope is always the whole name, whatever item is chosen.
    for (int item : {-1, 0, 1, 2, 7}) EXPECT_EQ(ScopeFromItemIndex(item, true), kWhole);
    // Otherwise item 0 means NameOnly, 1 NameAndExtension and 2 ExtensionOnly, and an out-of-range
    // -1 falls back to NameOnly.
    EXPECT_EQ(ScopeFromItemIndex(-1, false), kNameOnly);
    EXPECT_EQ(ScopeFromItemIndex(0, false), kNameOnly);
    EXPECT_EQ(ScopeFromItemIndex(1, false), kWhole);
    EXPECT_EQ(ScopeFromItemIndex(2, false), kExtOnly);
    // RangeFromItemIndex falls back to FirstMatchOnly for -1, and item 3 is AllExceptFirstAndLast.
    EXPECT_EQ(RangeFromItemIndex(-1), kFirst);
    EXPECT_EQ(RangeFromItemIndex(3), kAllButEnds);
    // A folder's dot is no extension separator.
    auto options = Common(u"v1", u"v2", kAll, ScopeFromItemIndex(0, true));
    // The whole-name scope lets "v1" after the folder's dot be replaced.
    EXPECT_EQ(RenameOne(u"lib.v1", options), Expected(u"lib.v2"));
}

TEST(RenameRules, NumberWidthFollowsTheCandidateCountAndMissesUseNoNumber)
{
    RenameOptions options{.Mode = kSequential, .Range = kFirst, .FromText = u"IMG",
                          .ToText = u"pic", .SeqStart = 1, .LeadingZeros = true};
    // 150 candidates give three digits. "DSC_b" has no match and takes no number, so "IMG_c" gets
    // 002, not 003.
    EXPECT_EQ(RenameAll({u"IMG_a.jpg", u"DSC_b.jpg", u"IMG_c.jpg"}, options, 150),
              (std::vector<Expected>{u"pic001_a.jpg", kUnchanged, u"pic002_c.jpg"}));
}

TEST(RenameRules, SequentialNumbersMatchesFromTheRight)
{
    RenameOptions options{.Mode = kSequential, .Range = kAll, .FromText = u"_", .SeqStart = 1};
    // Numbers are handed out from the rightmost match leftward, in FindAllMatches order: the "_"
    // at 3 gets 1 and the one at 1 gets 2.
    EXPECT_EQ(RenameOne(u"a_b_c.txt", options, 5), Expected(u"a2b1c.txt"));
}

TEST(RenameRules, ReplacementIsNeverSearchedAgain)
{
    // The scan runs on the old text, so "a" to "aa" ends. For "aaaa", "aa" matches at 0 and 2 but
    // not at 1.
    EXPECT_EQ(RenameOne(u"banana", Common(u"a", u"aa", kAll)), Expected(u"baanaanaa"));
    EXPECT_EQ(RenameOne(u"aaaa.txt", Common(u"aa", u"X", kAll)), Expected(u"XX.txt"));
}

TEST(RenameRules, EmptyToTextInsertsNoInterposer)
{
    auto common = Common(u"_", u"", kAll);
    common.InterposerAOn = true;
    common.InterposerA = u"~";
    // With an empty To text the interposer is dropped as well, so "_" is simply deleted.
    EXPECT_EQ(RenameOne(u"a_b.txt", common), Expected(u"ab.txt"));
    auto cond = Cond(CondPos::Leading, 1, 2);
    cond.ToText.clear();
    cond.InterposerAOn = true;
    cond.InterposerA = u"~";
    // Leading count 2 with an empty To text just cuts "ab".
    EXPECT_EQ(RenameOne(u"abcdef.txt", cond), Expected(u"cdef.txt"));
}

TEST(RenameRules, InterposerAGoesAroundTheReplacementInEveryMode)
{
    auto cond = Cond(CondPos::FromIndex, 3, 2);
    cond.InterposerAOn = true;
    cond.InterposerA = u"_";
    // FromIndex 3 with count 2 cuts "cd" and puts "_X_" in its place.
    EXPECT_EQ(RenameOne(u"abcdef.txt", cond), Expected(u"ab_X_ef.txt"));
    RenameOptions seq{.Mode = kSequential, .Range = kFirst, .FromText = u"a", .ToText = u"X",
                      .InterposerAOn = true, .InterposerA = u"_",
                      .InterposerAPos = InterposerPos::Trailing, .SeqStart = 1,
                      .NumberFirst = true};
    // NumberFirst gives "1X", and a trailing interposer adds "_" after it: the first "a" of "cat"
    // becomes "1X_".
    EXPECT_EQ(RenameOne(u"cat.txt", seq), Expected(u"c1X_t.txt"));
}

TEST(RenameRules, ConditionalWithNothingToDoStillCountsAsChanged)
{
    auto options = Cond(CondPos::Leading, 1, 0);
    options.ToText.clear();
    // Conditional takes no number, so it runs without a Seq.
    NewNameResult r = ComputeNewName(u"abcdef.txt", options, nullptr);
    // Count 0 and an empty To text leave the same name, yet the result still reports a change.
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.newName, u"abcdef.txt");
}

TEST(RenameRules, ConditionalOnAWholeExtension)
{
    auto options = Cond(CondPos::Trailing, 1, 3, kExtOnly);
    options.ToText = u"md";
    // Trailing count 3 covers the whole three-letter extension "txt".
    EXPECT_EQ(RenameOne(u"notes.txt", options), Expected(u"notes.md"));
}

// A FindAllMatches case: the text, the From to look for, case mode and the expected positions.
struct MatchCase {
    const char* name;
    std::u16string text, from;
    bool caseSensitive;
    std::vector<size_t> expected;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class FindAllMatchesCases : public testing::TestWithParam<MatchCase> {};

TEST_P(FindAllMatchesCases, ReturnsPositionsLastFirst)
{
    const MatchCase& c = GetParam();
    // Positions are 0-based UTF-16 unit indexes. The text is scanned left to right without overlap
    // and returned last first, so "aaaa" with "aa" gives {2, 0} and "aaa" gives {0}. An empty From
    // or a From longer than the text gives no matches.
    EXPECT_EQ(FindAllMatches(c.text, c.from, c.caseSensitive), c.expected);
}

// Case folding works unit by unit, so each position still points into the original text. A lone
// surrogate is matched like any other unit.
INSTANTIATE_TEST_SUITE_P(
    RenameRules, FindAllMatchesCases,
    testing::Values(
        MatchCase{"Several", u"banana", u"a", true, {5, 3, 1}},
        MatchCase{"OverlappingNeverAtOne", u"aaaa", u"aa", true, {2, 0}},
        MatchCase{"OddRunMatchesOnce", u"aaa", u"aa", true, {0}},
        MatchCase{"CaseSensitiveMisses", u"Banana", u"B", true, {0}},
        MatchCase{"IgnoringCase", u"BaNana", u"an", false, {3, 1}},
        MatchCase{"EmptyFrom", u"abc", u"", true, {}},
        MatchCase{"EmptyText", u"", u"a", false, {}},
        MatchCase{"FromLongerThanText", u"ab", u"abc", false, {}},
        // sharp s upper-cases to two letters, so it keeps its own unit: no match, no shift.
        MatchCase{"MultiUnitUpperCaseKeepsItsUnit", u"stra\u00dfe", u"SSE", false, {}},
        MatchCase{"PositionsAfterSharpSDoNotShift", u"\u00dfa\u00dfa", u"A", false, {3, 1}},
        MatchCase{"LoneSurrogateIsAPlainUnit", u"a\xD800" u"b\xD800", u"\xD800", true, {3, 1}}),
    [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(RenameRules, NamesLongerThanTheOldWorkingCopiesAreMatchedWhole)
{
    // A 5001-letter name part; the only "b" is at index 5000 and must still be found without
    // regard to case.
    std::u16string name(5000, u'a');
    name += u"b.txt";
    std::u16string expected(5000, u'a');
    expected += u"X.txt";
    EXPECT_EQ(RenameOne(name, Common(u"B", u"X", kFirst, kNameOnly, false)), Expected(expected));
}

TEST(RenameRules, DecorateReplacementPutsInterposerAByPosition)
{
    // The position decides which sides get the interposer, both sides in the first case.
    EXPECT_EQ(DecorateReplacement(u"To", u"_", InterposerPos::BothLeadingAndTrailing), u"_To_");
    EXPECT_EQ(DecorateReplacement(u"To", u"_", InterposerPos::Leading), u"_To");
    EXPECT_EQ(DecorateReplacement(u"To", u"_", InterposerPos::Trailing), u"To_");
}

// A DeleteChars/InsertChars case. Positions here are 0-based, unlike the 1-based CondIndex.
struct EditCase {
    const char* name;
    std::u16string text;
    int64_t count, position;
    // Deleting count units from position: "abcdef" with count 2 at 1 gives "adef".
    std::u16string afterDelete;
    std::u16string afterInsertXY; // inserting "XY" at the same position into text
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditingSteps : public testing::TestWithParam<EditCase> {};

TEST_P(EditingSteps, DeleteAndInsert)
{
    const EditCase& c = GetParam();
    // Each step starts from its own copy of the text, so the insert result does not depend on the
    // delete.
    std::u16string text = c.text;
    DeleteChars(text, c.count, c.position);
    EXPECT_EQ(text, c.afterDelete);
    text = c.text;
    InsertChars(text, u"XY", c.position);
    EXPECT_EQ(text, c.afterInsertXY);
}

// A count that runs past the end is cut. A delete at or past the end does nothing, while an insert
// there appends. A negative position deletes nothing but inserts at the front.
INSTANTIATE_TEST_SUITE_P(
    RenameRules, EditingSteps,
    testing::Values(EditCase{"Middle", u"abcdef", 2, 1, u"adef", u"aXYbcdef"},
                    EditCase{"CountPastEndIsCut", u"abcdef", 99, 4, u"abcd", u"abcdXYef"},
                    EditCase{"CountZero", u"abcdef", 0, 0, u"abcdef", u"XYabcdef"},
                    EditCase{"PositionAtEnd", u"abc", 1, 3, u"abc", u"abcXY"},
                    EditCase{"PositionPastEnd", u"abc", 1, 9, u"abc", u"abcXY"},
                    EditCase{"NegativePosition", u"abc", 1, -1, u"abc", u"XYabc"},
                    EditCase{"EmptyText", u"", 3, 0, u"", u"XY"}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(RenameRules, InsertingNothingChangesNothing)
{
    std::u16string text = u"abc";
    // An empty insert leaves the text as it was, even at a valid position.
    InsertChars(text, u"", 1);
    EXPECT_EQ(text, u"abc");
}

// Bad input never crashes: it is refused, or gives the result named here.
struct BadCase {
    const char* name;
    RenameOptions options;
    std::u16string oldName;
    Expected expected;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadInput : public testing::TestWithParam<BadCase> {};

TEST_P(BadInput, IsRefusedOrWellDefined)
{
    const BadCase& c = GetParam();
    // Three candidates, so Sequential rows have numbers to spare.
    EXPECT_EQ(RenameOne(c.oldName, c.options, 3), c.expected);
}

// Sequential with no From text, so it acts on the whole name part.
RenameOptions SeqNoFrom()
{
    return {.Mode = kSequential, .ToText = u"n", .SeqStart = 1};
}

// Index 0 and negative indexes or counts are refused. Index 2 with a huge count on "abc" cuts "bc"
// and gives "aX". Lone surrogates are treated as plain units, and a From holding only a high
// surrogate may match inside a surrogate pair and split it.
INSTANTIATE_TEST_SUITE_P(
    RenameRules, BadInput,
    testing::Values(
        BadCase{"EmptyNameCommon", Common(u"a", u"X", kAll), u"", kUnchanged},
        BadCase{"EmptyNameSequential", SeqNoFrom(), u"", kUnchanged},
        BadCase{"EmptyNameConditional", Cond(CondPos::Leading, 1, 0), u"", kUnchanged},
        BadCase{"CommonEmptyFrom", Common(u"", u"X", kAll), u"abc", kUnchanged},
        BadCase{"LeadingCountBeyondName", Cond(CondPos::Leading, 1, 7), u"abcdef.txt",
                kUnchanged},
        BadCase{"TrailingCountHuge", Cond(CondPos::Trailing, 1, 2147483647), u"abc",
                kUnchanged},
        BadCase{"IndexBeyondName", Cond(CondPos::FromIndex, 7, 1), u"abcdef.txt", kUnchanged},
        BadCase{"IndexAndCountHuge", Cond(CondPos::FromIndex, 2147483647, 2147483647),
                u"abc", kUnchanged},
        BadCase{"IndexTwoCountHugeIsCut", Cond(CondPos::FromIndex, 2, 2147483647), u"abc",
                u"aX"},
        BadCase{"IndexZero", Cond(CondPos::FromIndex, 0, 1), u"abc", kUnchanged},
        BadCase{"NegativeIndex", Cond(CondPos::FromIndex, -5, 1), u"abc", kUnchanged},
        BadCase{"NegativeCount", Cond(CondPos::Leading, 1, -1), u"abc", kUnchanged},
        BadCase{"LoneSurrogateInName", Common(u"a", u"X", kAll, kNameOnly, false),
                u"\xDC00" u"a.txt", u"\xDC00" u"X.txt"},
        BadCase{"FromSplitsASurrogatePair", Common(u"\xD83D", u"X", kAll, kWhole),
                u"\xD83D\xDE00", u"X\xDE00"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(RenameRules, SequentialWithoutNumbersLeftIsRefusedAndTakesNone)
{
    RenameOptions options{.Mode = kSequential, .Range = kAll, .FromText = u"_", .SeqStart = 1};
    // Without a Seq, Sequential has no numbers to give and is refused.
    EXPECT_FALSE(ComputeNewName(u"a_b", options, nullptr).changed);
    // A sequence for one candidate holds just one number.
    Seq seq = MakeRunSeq(options, 1);
    // Two matches need two numbers; the one left stays for the next name.
    EXPECT_FALSE(ComputeNewName(u"a_b_c", options, &seq).changed);
    NewNameResult next = ComputeNewName(u"a_b", options, &seq);
    EXPECT_TRUE(next.changed);
    EXPECT_EQ(next.newName, u"a1b");
    // The one number is gone, so later names are refused.
    EXPECT_FALSE(ComputeNewName(u"c_d", options, &seq).changed);
}

} // namespace
