/*
 * Checks that MakeSeqNumbers fills a Seq with the number texts of a sequential rename and that
 * NextNumber returns them one at a time and then null. A Seq is built from start, increment,
 * count, number position, leading-zero flag and interposer B, and MakeSeqNumbers must run before
 * the first NextNumber. Cases cover padding width, increments, where interposer B goes, the digit
 * cap, counts past 32 bits and negative numbers, and MakeRunSeq building a Seq from rename
 * options.
 */
#include "rename/seq.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using tvx::MakeSeqNumbers;
using tvx::NextNumber;
using tvx::Seq;
using tvx::StrW;

namespace {

// Every number the sequence hands out, in order.
std::vector<std::u16string> Drain(Seq& seq)
{
    std::vector<std::u16string> texts;
    while (const StrW* number = NextNumber(seq)) texts.push_back(number->ToU16());
    return texts;
}

struct SeqCase {
    const char* name;
    int32_t start, increment, count;
    bool numberFirst, leadingZeros;
    std::u16string interposerB;
    int32_t minDigits;
    bool toTextNotEmpty, interposerBOn;
    std::vector<std::u16string> expected;
};

// Gives each case its name in gtest's output instead of a dump of its bytes.
void PrintTo(const SeqCase& c, std::ostream* os) { *os << c.name; }

class SeqNumbers : public testing::TestWithParam<SeqCase> {};

TEST_P(SeqNumbers, HandsOutTheNumberTextsInOrder)
{
    const SeqCase& c = GetParam();
    Seq seq(c.start, c.increment, c.count, c.numberFirst, c.leadingZeros,
            StrW(std::u16string_view(c.interposerB)));
    MakeSeqNumbers(seq, c.minDigits, c.toTextNotEmpty, c.interposerBOn);
    EXPECT_EQ(Drain(seq), c.expected);
    EXPECT_EQ(NextNumber(seq), nullptr);
}

// With leading zeros the width is that of the longest number, so 8, 9, 10 pad to two digits;
// minDigits can raise it but never cut a number, so 98..100 get width 3. Interposer B goes before
// the digits when the text comes first and after them otherwise, and only with both its flag and a
// To text. 32767 + 2 x 2147483647 = 4295000061 sets a width of ten.
INSTANTIATE_TEST_SUITE_P(
    Seq, SeqNumbers,
    testing::Values(
        SeqCase{"PlainNumbers", 1, 1, 3, false, false, u"", 1, true, false, {u"1", u"2", u"3"}},
        SeqCase{"WidthFromLargestNumber", 8, 1, 3, false, true, u"", 1, true, false,
                {u"08", u"09", u"10"}},
        SeqCase{"NoPaddingWithoutLeadingZeros", 8, 1, 3, false, false, u"", 1, true, false,
                {u"8", u"9", u"10"}},
        SeqCase{"MinDigitsWidensShortNumbers", 1, 1, 2, false, true, u"", 5, true, false,
                {u"00001", u"00002"}},
        SeqCase{"LongerNumberIsNotCut", 98, 1, 3, false, true, u"", 2, true, false,
                {u"098", u"099", u"100"}},
        SeqCase{"IncrementZeroCountsAsOne", 5, 0, 3, false, false, u"", 1, true, false,
                {u"5", u"6", u"7"}},
        SeqCase{"IncrementStepsNumbers", 0, 50, 3, false, true, u"", 1, true, false,
                {u"000", u"050", u"100"}},
        SeqCase{"InterposerBBeforeDigitsForStrNo", 1, 1, 2, false, false, u"_", 1, true, true,
                {u"_1", u"_2"}},
        SeqCase{"InterposerBAfterDigitsForNoStr", 1, 1, 2, true, false, u"_", 1, true, true,
                {u"1_", u"2_"}},
        SeqCase{"InterposerBOffIsNotUsed", 1, 1, 1, false, false, u"_", 1, true, false, {u"1"}},
        SeqCase{"InterposerBNeedsAToText", 1, 1, 1, false, false, u"_", 1, false, true, {u"1"}},
        SeqCase{"HugeMinDigitsIsCutToThirty", 7, 1, 1, false, true, u"", 1000000, true, false,
                {u"000000000000000000000000000007"}},
        // Start + (count - 1) x Increment passes 32 bits: the numbers keep counting.
        SeqCase{"NumbersPastInt32KeepCounting", 32767, 2147483647, 3, false, true, u"", 1, true,
                false, {u"0000032767", u"2147516414", u"4295000061"}},
        SeqCase{"NegativeRunPadsAfterTheSign", 1, -1, 3, false, true, u"", 2, true, false,
                {u"01", u"00", u"-01"}}),
    [](const testing::TestParamInfo<SeqCase>& info) { return std::string(info.param.name); });

TEST(Seq, WithoutCandidatesHoldsNoNumbers)
{
    for (int32_t count : {0, -5}) {
        Seq seq(1, 1, count, false, false, StrW());
        MakeSeqNumbers(seq, 1, true, false);
        // A count of zero or below yields no numbers: NextIndex stays -1 and the first NextNumber
        // returns null.
        EXPECT_EQ(seq.NextIndex, -1);
        EXPECT_EQ(seq.NumberCount, 0);
        EXPECT_EQ(NextNumber(seq), nullptr);
    }
}

TEST(Seq, RunSeqTakesCustomDigitsOnlyWhenAlwaysOn)
{
    tvx::RenameOptions options;
    options.ToText = u"pic";
    options.LeadingZeros = true;
    options.MinDigits = 4;
    // With three candidates the largest number, 3, needs one digit, so MinDigits 4 is not used and
    // the first text is '1'; AlwaysCustomDigits makes the run use MinDigits, giving '0001'.
    Seq plain = tvx::MakeRunSeq(options, 3);
    EXPECT_EQ(NextNumber(plain)->ToU16(), u"1");
    options.AlwaysCustomDigits = true;
    Seq custom = tvx::MakeRunSeq(options, 3);
    EXPECT_EQ(NextNumber(custom)->ToU16(), u"0001");
}

} // namespace
