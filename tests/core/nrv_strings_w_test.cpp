/*
 * Exercises NrvStringsW, a list of wide strings kept in a chain of blocks reached from Head(),
 * through appends, inserts, deletes, sorting, searching, uniqueness and splitting or joining text.
 * The helpers build fixed-width names, walk the list with GetItem(0) and Next, and read the
 * per-block counts, so tests can check both the item order and the block layout. Block growth is
 * checked at exact sizes: a block starts at 2048 slots and grows by 1024 up to 4096, and a full
 * head hands its last item on to the next block. Tests that must prove no message is shown install
 * a MessageRecorder for their scope.
 */
#include "text/nrv_strings_w.h"

#include "message_recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tvx::NrvStringsW;
using tvx::NrvStrW;
using tvx::Segment;

namespace {

// Pads the number to six digits after "n", so Name(42) is u"n000042"; equal lengths make text
// order match number order for i up to 999999, which the sorted tests rely on.
std::u16string Name(int i) {
    std::string digits = std::to_string(i);
    return u"n" + std::u16string(6 - digits.size(), u'0') +
           std::u16string(digits.begin(), digits.end());
}

// ASSERT inside a void helper only returns from the helper, so a failed Add stops the appending
// while the calling test goes on.
void AppendNames(NrvStringsW& list, int first, int count) {
    for (int i = first; i < first + count; ++i)
        ASSERT_GE(list.Add(Name(i).c_str()), 0);
}

// The texts read in list order through GetItem(0) and Next.
std::vector<std::u16string> Walk(const NrvStringsW& list) {
    std::vector<std::u16string> out;
    // GetItem(0) sets the position that each Next call then advances, and a null return past the
    // last item ends the loop.
    for (tvx::StrW* item = list.GetItem(0); item; item = list.Next())
        out.push_back(item->ToU16());
    return out;
}

// Expected texts Name(first) through Name(first + count - 1), in the same order AppendNames adds
// them.
std::vector<std::u16string> Names(int first, int count) {
    std::vector<std::u16string> out;
    for (int i = first; i < first + count; ++i)
        out.push_back(Name(i));
    return out;
}

std::vector<int32_t> BlockCounts(const NrvStringsW& list) {
    std::vector<int32_t> out;
    // One entry per block, following Next links from Head; each entry is the number of items in
    // use, not the capacity, so an empty head still yields 0.
    for (const Segment* s = list.Head(); s; s = s->Next())
        out.push_back(s->Count());
    return out;
}

} // namespace

// Traces block growth: 2048 items fill the first capacity, item 2049 grows the head to 3072,
// reaching 4096 items grows it to 4096, and item 4097 starts a second block of capacity 2048.
TEST(NrvStringsW, HeadGrowsTo4096ThenASecondBlockStarts) {
    NrvStringsW list;
    AppendNames(list, 0, 2048);
    EXPECT_EQ(list.Head()->Capacity(), 2048);
    AppendNames(list, 2048, 1);
    EXPECT_EQ(list.Head()->Capacity(), 3072);
    AppendNames(list, 2049, 2047);
    EXPECT_EQ(list.Head()->Capacity(), 4096);
    // Tail stays null while the head is the only block.
    EXPECT_EQ(list.Tail(), nullptr);
    AppendNames(list, 4096, 1);
    EXPECT_EQ(list.Head()->Capacity(), 4096);
    ASSERT_NE(list.Tail(), nullptr);
    EXPECT_EQ(list.Tail(), list.Head()->Next());
    EXPECT_EQ(list.Tail()->Capacity(), 2048);
    // The head does not grow past 4096, so the extra item lives in a block of its own.
    EXPECT_EQ(BlockCounts(list), (std::vector<int32_t>{4096, 1}));
    EXPECT_EQ(list.LiveBlocks(), 2);
    EXPECT_EQ(Walk(list), Names(0, 4097));
}

TEST(NrvStringsW, InsertIntoFullHeadHandsLastItemOver) {
    struct Case {
        const char* name;
        int items;
        int64_t at;
        std::vector<int32_t> blocks;
    };
    // Each case fills a list, inserts one item at index at, and lists the expected items per
    // block. A full head of 4096 pushes its last item onward. With 8192 items and at = 10, that
    // item cannot join the full second block, so a new block is linked in between them.
    const Case cases[] = {
        {"no next block: one is linked in", 4096, 0, {4096, 1}},
        {"next block with room takes it", 4097, 0, {4096, 2}},
        {"next block full below 4096 grows", 4096 + 2048, 0, {4096, 2049}},
        {"next full at 4096: new block between", 8192, 10, {4096, 1, 4096}},
        {"just past the head's last item", 4097, 4096, {4096, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NrvStringsW list;
        AppendNames(list, 0, c.items);
        // In an unsorted list, InsertAt returns the index it was given when that index is in
        // range.
        EXPECT_EQ(list.InsertAt(c.at, u"new"), c.at);
        EXPECT_EQ(BlockCounts(list), c.blocks);
        std::vector<std::u16string> expected = Names(0, c.items);
        // The expected order is the same names with "new" placed at index at.
        expected.insert(expected.begin() + c.at, u"new");
        EXPECT_EQ(Walk(list), expected);
        EXPECT_EQ(list.Count(), c.items + 1);
        // GetText reads by index across blocks, so this also checks that the index lands in the
        // right block after the hand-over.
        EXPECT_EQ(list.GetText(c.at), std::u16string_view(u"new"));
    }
}

// With 4096 + 2048 items, the second block is full at its first capacity of 2048, so the item
// handed over from the head makes it grow to 3072 instead of adding a third block.
TEST(NrvStringsW, NextGrowsAFullNextBlockTo3072) {
    NrvStringsW list;
    AppendNames(list, 0, 4096 + 2048);
    list.InsertAt(0, u"new");
    EXPECT_EQ(list.Head()->Next()->Capacity(), 3072);
    EXPECT_EQ(list.Tail(), list.Head()->Next());
}

// A block emptied by deletes is unlinked, except the head, which stays even with no items.
TEST(NrvStringsW, EmptiedBlocksGoExceptTheHead) {
    NrvStringsW list;
    AppendNames(list, 0, 4097);
    EXPECT_TRUE(list.Delete(4096, true)); // the second block's only item
    // Removing that item unlinks the second block, which leaves Tail null and one live block.
    EXPECT_EQ(list.Head()->Next(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
    EXPECT_EQ(list.LiveBlocks(), 1);

    AppendNames(list, 4096, 3);
    for (int i = 0; i < 4096; ++i)
        ASSERT_TRUE(list.Delete(0, true));
    // Deleting at index 0 4096 times empties the head, which is kept with count 0 in front of the
    // block holding the three later names.
    EXPECT_EQ(BlockCounts(list), (std::vector<int32_t>{0, 3}));
    // Index 0 skips the empty head and reads the first item of the second block.
    EXPECT_EQ(list.GetText(0), Name(4096));
    // An insert at the front goes back into the empty head.
    EXPECT_EQ(list.InsertAt(0, u"first"), 0);
    EXPECT_EQ(Walk(list),
              (std::vector<std::u16string>{u"first", Name(4096), Name(4097), Name(4098)}));
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(list.Delete(0, true));
    EXPECT_EQ(list.Count(), 0);
    // Deleting every item still leaves the head allocated; only Clear drops it.
    ASSERT_NE(list.Head(), nullptr);
    EXPECT_EQ(list.LiveBlocks(), 1);
}

TEST(NrvStringsW, OutOfRangeIndexesAreRefusedQuietly) {
    // The recorder catches any message shown while it is alive, so an empty shown vector proves
    // each refusal was silent.
    MessageRecorder sink;
    NrvStringsW list;
    EXPECT_FALSE(list.Delete(0, true));
    AppendNames(list, 0, 3);
    EXPECT_FALSE(list.Delete(3, true)); // index equal to the count
    EXPECT_FALSE(list.Delete(-1, true));
    EXPECT_EQ(list.GetItem(3), nullptr);
    // A bad index reads as an empty text rather than null.
    EXPECT_EQ(list.GetText(-1), std::u16string_view(u""));
    EXPECT_FALSE(list.SetTag(5, nullptr));
    EXPECT_FALSE(list.Swap(0, 3));
    EXPECT_FALSE(list.SetItem(1, nullptr));
    // Append with null adds nothing and reports -1, leaving the count at 3.
    EXPECT_EQ(list.Append(nullptr), -1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(sink.shown.empty());
}

// Out-of-range insert indexes are clamped and the real index is returned: 99 on a one-item list
// lands at 1, the end, and -5 lands at 0.
TEST(NrvStringsW, InsertAtOutOfRangeGoesToTheEnds) {
    NrvStringsW list;
    list.Add(u"b");
    EXPECT_EQ(list.InsertAt(99, u"c"), 1);
    EXPECT_EQ(list.InsertAt(-5, u"a"), 0);
    EXPECT_EQ(list.Prepend(u"0"), 0);
    EXPECT_EQ(Walk(list), (std::vector<std::u16string>{u"0", u"a", u"b", u"c"}));
}

TEST(NrvStringsW, UniqueListsRefuseEqualItems) {
    struct Case {
        const char* name;
        bool sorted;
        bool caseSensitive;
        const char16_t* added;
        bool refused;
    };
    // Every case starts from alpha, beta, gamma and delta with SetUnique on, and case sensitivity
    // decides whether BETA or Gamma counts as a duplicate. The false passed to SetSorted only sets
    // the flag, so nothing is sorted at that call.
    const Case cases[] = {
        {"unsorted, same text", false, true, u"beta", true},
        {"unsorted, other case, case-sensitive", false, true, u"BETA", false},
        {"unsorted, other case, ignoring case", false, false, u"BETA", true},
        {"sorted, same text", true, true, u"beta", true},
        {"sorted, equal to the first item", true, true, u"alpha", true},
        {"sorted, equal to the last item", true, true, u"delta", true},
        {"sorted, other case, case-sensitive", true, true, u"Gamma", false},
        {"sorted, other case, ignoring case", true, false, u"GAMMA", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NrvStringsW list;
        list.SetUnique(true);
        list.SetSorted(c.sorted, false);
        list.SetCaseSensitive(c.caseSensitive);
        for (const char16_t* t : {u"alpha", u"beta", u"gamma", u"delta"})
            ASSERT_GE(list.Add(t), 0);
        // Add reports a refusal with a negative index and leaves the list unchanged.
        EXPECT_EQ(list.Add(c.added) < 0, c.refused);
        EXPECT_EQ(list.Count(), c.refused ? 4 : 5);
        // Now the text is in the list either way: inserting it again is refused.
        auto* item = new NrvStrW(c.added);
        EXPECT_EQ(list.InsertAt(0, item), -1);
        delete item; // a refused item stays the caller's
    }
}

// A sorted list with a single item is the smallest case for the duplicate search, and the twin
// must still be found and refused.
TEST(NrvStringsW, OneItemSortedUniqueListRefusesItsTwin) {
    NrvStringsW list;
    list.SetSorted(true, false);
    list.SetUnique(true);
    EXPECT_EQ(list.Add(u"only"), 0);
    EXPECT_EQ(list.Add(u"only"), -1);
    EXPECT_EQ(list.Count(), 1);
}

TEST(NrvStringsW, SortedAddKeepsOrderBothWays) {
    // alpha appears twice; without SetUnique, the duplicates are kept side by side.
    const char16_t* texts[] = {u"delta", u"alpha", u"echo", u"charlie", u"bravo", u"alpha"};
    NrvStringsW up;
    up.SetSorted(true, false);
    for (const char16_t* t : texts)
        up.Add(t);
    EXPECT_EQ(Walk(up), (std::vector<std::u16string>{u"alpha", u"alpha", u"bravo", u"charlie",
                                                     u"delta", u"echo"}));

    NrvStringsW down;
    // The order is set before sorting is turned on, and every later Add places its text by that
    // order.
    down.SetAscending(false);
    down.SetSorted(true, false);
    for (const char16_t* t : texts)
        down.Add(t);
    EXPECT_EQ(Walk(down), (std::vector<std::u16string>{u"echo", u"delta", u"charlie", u"bravo",
                                                       u"alpha", u"alpha"}));
}

// Traces the returned index: m goes to 0, z to 1, and a to 0, pushing m and z up; n goes to 2 in
// a, m, n, z; then y goes to 3, between n and z, whatever index is passed.
TEST(NrvStringsW, SortedAddReturnsTheIndex) {
    NrvStringsW list;
    list.SetSorted(true, false);
    EXPECT_EQ(list.Add(u"m"), 0);
    EXPECT_EQ(list.Add(u"z"), 1);
    EXPECT_EQ(list.Add(u"a"), 0);
    EXPECT_EQ(list.Add(u"n"), 2);
    EXPECT_EQ(list.InsertAt(0, u"y"), 3); // a sorted list ignores the index
}

TEST(NrvStringsW, SortOrdersAscendingOrDescending) {
    NrvStringsW list;
    for (const char16_t* t : {u"pear", u"apple", u"fig", u"kiwi", u"banana"})
        list.Add(t);
    // Sort follows the ascending flag in force at the time of the call.
    list.Sort();
    EXPECT_EQ(Walk(list),
              (std::vector<std::u16string>{u"apple", u"banana", u"fig", u"kiwi", u"pear"}));
    list.SetAscending(false);
    list.Sort();
    EXPECT_EQ(Walk(list),
              (std::vector<std::u16string>{u"pear", u"kiwi", u"fig", u"banana", u"apple"}));
}

TEST(NrvStringsW, SortAcrossBlocksMatchesSortedAdd) {
    NrvStringsW list;
    // 7919 shares no factor with 9000, so i * 7919 % 9000 reaches every number below 9000 exactly
    // once, giving each name once in a scrambled order.
    for (int i = 0; i < 9000; ++i)
        list.Add(Name((i * 7919) % 9000).c_str());
    list.Sort();
    EXPECT_EQ(Walk(list), Names(0, 9000));
    // The block layout after sorting is the one the 9000 appends built: 4096 + 4096 + 808.
    EXPECT_EQ(BlockCounts(list), (std::vector<int32_t>{4096, 4096, 808}));
}

TEST(NrvStringsW, SetSortedSortsOnlyWhenAsked) {
    NrvStringsW list;
    for (const char16_t* t : {u"b", u"a"})
        list.Add(t);
    // With false as the second argument the flag is set, but the existing b, a order stays.
    list.SetSorted(true, false);
    EXPECT_EQ(list.GetText(0), std::u16string_view(u"b"));
    // Turning sorting off and then on again with true sorts the items at once.
    list.SetSorted(false, true);
    list.SetSorted(true, true);
    EXPECT_EQ(list.GetText(0), std::u16string_view(u"a"));
}

TEST(NrvStringsW, FindSortedPosWAsksBeforeSortingAnUnsortedList) {
    // Each round queues one answer for the recorder to return from Show, so both branches of the
    // question run.
    for (int answer : {tvx::kIdNo, tvx::kIdYes}) {
        SCOPED_TRACE(answer);
        MessageRecorder sink;
        sink.answers.push_back(answer);
        NrvStringsW list;
        for (const char16_t* t : {u"c", u"a", u"b"})
            list.Add(t);
        // The list is unsorted, so FindSortedPosW asks before searching; true asks for an exact
        // match.
        tvx::StrW* found = list.FindSortedPosW(NrvStrW(u"b"), true);
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown[0].text, u"The list is not yet sorted!\n\nSort it and proceed?");
        EXPECT_EQ(sink.shown[0].caption, u"NrvStringsW::FindSortedPosW");
        EXPECT_EQ(sink.shown[0].icon, tvx::MsgIcon::Question);
        EXPECT_EQ(sink.shown[0].buttons, tvx::kMbYesNo);
        // Answering No leaves the list untouched and finds nothing.
        if (answer == tvx::kIdNo) {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(Walk(list), (std::vector<std::u16string>{u"c", u"a", u"b"}));
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->View(), u"b");
            // After Yes the list is sorted to a, b, c, so b is found at position 1.
            EXPECT_EQ(list.LastFoundPosition(), 1);
            EXPECT_EQ(Walk(list), (std::vector<std::u16string>{u"a", u"b", u"c"}));
        }
    }
}

// On the single sorted item m, an exact search for a finds nothing and clears Found. A non-exact
// search for z returns m, the item it compared with. An exact search for m returns item 0 and sets
// both Found and the position.
TEST(NrvStringsW, FindSortedPosWOnOneItemComparesWithIt) {
    NrvStringsW list;
    list.SetSorted(true, false);
    list.Add(u"m");
    EXPECT_EQ(list.FindSortedPosW(NrvStrW(u"a"), true), nullptr);
    EXPECT_FALSE(list.Found());
    tvx::StrW* compared = list.FindSortedPosW(NrvStrW(u"z"), false);
    ASSERT_NE(compared, nullptr);
    EXPECT_EQ(compared->View(), u"m");
    EXPECT_EQ(list.FindSortedPosW(NrvStrW(u"m"), true), list.GetItem(0));
    EXPECT_TRUE(list.Found());
    EXPECT_EQ(list.LastFoundPosition(), 0);
    NrvStringsW empty;
    // An empty list returns null.
    EXPECT_EQ(empty.FindSortedPosW(NrvStrW(u"m"), true), nullptr);
}

TEST(NrvStringsW, FindRemoveAndTags) {
    // The same checks run on a sorted and an unsorted list, so both search paths must follow the
    // same case-insensitive rules.
    for (bool sorted : {false, true}) {
        SCOPED_TRACE(sorted);
        int tagB = 2;
        NrvStringsW list;
        list.SetSorted(sorted, false);
        list.SetCaseSensitive(false);
        list.Add(u"a");
        // This overload stores the tag pointer with the text, and FindTag later gives back that
        // same pointer.
        list.Add(&tagB, u"B.txt");
        list.Add(u"c");
        EXPECT_EQ(list.Find(u"b.TXT"), 1);
        ASSERT_NE(list.LastFound(), nullptr);
        EXPECT_EQ(list.LastFound()->View(), u"B.txt");
        EXPECT_EQ(list.FindTag(u"b.txt"), &tagB);
        EXPECT_EQ(list.Find(u"b.txtxx", 5), 1); // the first five units
        EXPECT_EQ(list.Find(u"x"), -1);
        // A failed Find resets LastFound to null instead of keeping the earlier hit.
        EXPECT_EQ(list.LastFound(), nullptr);
        EXPECT_TRUE(list.Remove(u"B.TXT"));
        // The second Remove fails because the first one already took B.txt out.
        EXPECT_FALSE(list.Remove(NrvStrW(u"B.TXT")));
        EXPECT_EQ(Walk(list), (std::vector<std::u16string>{u"a", u"c"}));
    }
}

// When two items have equal text, the unsorted search stops at the lower index, so the tag of the
// first one is returned.
TEST(NrvStringsW, UnsortedFindTakesTheFirstEqualItem) {
    NrvStringsW list;
    int first = 1, second = 2;
    list.Add(&first, u"same");
    list.Add(u"other");
    list.Add(&second, u"same");
    EXPECT_EQ(list.Find(u"same"), 0);
    EXPECT_EQ(list.FindTag(u"same"), &first);
}

TEST(NrvStringsW, DeleteWithoutDestroyHandsTheItemBack) {
    NrvStringsW list;
    auto* item = new NrvStrW(u"keep me");
    list.Append(item);
    list.Add(u"other");
    // Passing false detaches the item without destroying it, so the test can still read it and
    // then deletes it.
    EXPECT_TRUE(list.Delete(0, false));
    EXPECT_EQ(item->View(), u"keep me");
    delete item;
    auto* replacement = new NrvStrW(u"swapped in");
    tvx::StrW* old = list.GetItem(0);
    // SetItem puts the new pointer at index 0 and leaves the old item to the caller, which deletes
    // it.
    EXPECT_TRUE(list.SetItem(0, replacement));
    delete old;
    EXPECT_EQ(list.GetText(0), std::u16string_view(u"swapped in"));
}

TEST(NrvStringsW, JoinTextEndsEveryItemWithABreak) {
    NrvStringsW list;
    // Both counts start at -1, so the checks prove that an empty list writes 0 as well as
    // returning null.
    int64_t count = -1;
    EXPECT_EQ(list.JoinText(&count), nullptr);
    EXPECT_EQ(count, 0);
    count = -1;
    EXPECT_EQ(list.GetTags(&count), nullptr);
    EXPECT_EQ(count, 0);
    list.Add(u"a");
    list.Add(u"b");
    const char16_t* joined = list.JoinText(&count);
    // Each item ends with CR LF, so "a" plus 2 plus "b" plus 2 gives 6 units. The count of 7
    // includes one terminating zero, and the buffer holds a second zero after it.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(std::u16string_view(joined, 8), std::u16string_view(u"a\r\nb\r\n\0\0", 8));
    // true switches to LF alone: 4 units plus the zero give 5.
    joined = list.JoinText(&count, true);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(std::u16string_view(joined, 6), std::u16string_view(u"a\nb\n\0\0", 6));
}

TEST(NrvStringsW, SetTextCutsAtLineBreaks) {
    struct Case {
        const char* name;
        const char16_t* text;
        std::vector<std::u16string> items;
    };
    // Each case replaces the list's old content. CR LF, LF and LF CR each end a line. With
    // skipping on, empty lines vanish, and CRs at the end of a line are dropped while a CR inside
    // it stays.
    const Case cases[] = {
        {"CR LF", u"x\r\ny\r\n", {u"x", u"y"}},
        {"LF, no final break", u"x\ny", {u"x", u"y"}},
        {"LF CR", u"x\n\ry\n\r", {u"x", u"y"}},
        {"empty lines skipped", u"\r\n\r\nx\r\n\r\n\r\n\ny\n\n", {u"x", u"y"}},
        {"trailing CRs trimmed, inner CR kept", u"a\rb\r\r\n", {u"a\rb"}},
        {"empty text", u"", {}},
        {"null text", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NrvStringsW list;
        list.Add(u"old");
        // The old item is gone afterwards, so empty or null text leaves an empty list.
        list.SetText(c.text, true);
        EXPECT_EQ(Walk(list), c.items);
    }
}

TEST(NrvStringsW, SetTextKeepsEmptyLinesWhenAsked) {
    NrvStringsW list;
    list.SetText(u"a\n\n\nb\r\n\r\n", false);
    // LF, then CRs and one more LF, form one break.
    EXPECT_EQ(Walk(list), (std::vector<std::u16string>{u"a", u"", u"b"}));
}

TEST(NrvStringsW, JoinAndSetTextRoundTripWithTags) {
    int t0 = 0, t1 = 1, t2 = 2;
    NrvStringsW source;
    source.Add(&t0, u"first name.txt");
    source.Add(&t1, u"second");
    source.Add(&t2, u"third \u00E9");
    int64_t units = 0, tagCount = 0;
    // The joined text is copied into a std::u16string, read up to the first zero, before the list
    // is used again.
    std::u16string joined(source.JoinText(&units, true));
    void* const* tags = source.GetTags(&tagCount);
    ASSERT_EQ(tagCount, 3);
    EXPECT_EQ(tags[1], &t1);

    NrvStringsW copy;
    // The third argument pairs tags with lines in order, so line i gets tags[i].
    copy.SetText(joined.c_str(), true, {tags, static_cast<size_t>(tagCount)});
    EXPECT_EQ(Walk(copy),
              (std::vector<std::u16string>{u"first name.txt", u"second", u"third \u00E9"}));
    for (int64_t i = 0; i < 3; ++i)
        EXPECT_EQ(copy.GetTag(i), source.GetTag(i));

    // Fewer tags than lines (a damaged settings file): the rest get none.
    NrvStringsW shortTags;
    shortTags.SetText(joined.c_str(), true, {tags, 1});
    EXPECT_EQ(shortTags.GetTag(0), &t0);
    EXPECT_EQ(shortTags.GetTag(1), nullptr);
    EXPECT_EQ(shortTags.GetTag(2), nullptr);
}

TEST(NrvStringsW, SetTextIntoSortedUniqueListDropsDuplicates) {
    NrvStringsW list;
    list.SetSorted(true, false);
    list.SetUnique(true);
    list.SetCaseSensitive(false);
    // Five lines go in. B equals b when case is ignored and the second a repeats, so three items
    // remain, in order.
    list.SetText(u"b\na\nB\nc\na\n", true);
    EXPECT_EQ(Walk(list), (std::vector<std::u16string>{u"a", u"b", u"c"}));
}

// Unlike deleting every item, Clear frees the head too. The emptied list stays usable: GetItem,
// Next and Add behave as on a new list.
TEST(NrvStringsW, ClearDestroysAllBlocks) {
    MessageRecorder sink;
    NrvStringsW list;
    AppendNames(list, 0, 5000);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.LiveBlocks(), 0);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_EQ(list.Add(u"again"), 0);
}

TEST(NrvStringsW, SwapExchangesItems) {
    NrvStringsW list;
    for (const char16_t* t : {u"a", u"b", u"c"})
        list.Add(t);
    // Swapping the two ends leaves the middle item in place.
    EXPECT_TRUE(list.Swap(0, 2));
    EXPECT_EQ(Walk(list), (std::vector<std::u16string>{u"c", u"b", u"a"}));
}
