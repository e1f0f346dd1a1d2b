/*
 * Makes the number texts of a Sequential run. The Seq constructor evens out the count and the
 * increment. MakeSeqNumbers then fills Numbers once with padded decimal texts, joined to
 * interposer B when it applies. NextNumber hands the texts out in order by advancing NextIndex,
 * and MakeRunSeq ties all of this to the rename options.
 */
#include "rename/seq.h"

#include <algorithm>
#include <string>

namespace tvx {

namespace {

// Counts decimal digits by repeated division: 0 gives 1, 9 gives 1 and 999 gives 3.
int DecimalDigits(uint64_t value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

uint64_t Magnitude(int64_t value)
{
    // The negation is done in unsigned arithmetic, so the most negative int64 value yields 2^63
    // instead of overflowing a signed negation.
    return value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Decimal text of value, zero-padded after the sign up to width digits.
std::u16string NumberText(int64_t value, int width)
{
    uint64_t magnitude = Magnitude(value);
    int digits = DecimalDigits(magnitude);
    std::u16string text;
    text.reserve(static_cast<size_t>(std::max(digits, width)) + 1);
    if (value < 0) text.push_back(u'-');
    // The padding goes after the sign: value -7 with width 3 gives "-007".
    text.append(static_cast<size_t>(std::max(0, width - digits)), u'0');
    size_t first = text.size();
    text.append(static_cast<size_t>(digits), u'0');
    // Writes the digits from the right into the slots reserved just before. For 42 the loop writes
    // '2' and then '4'.
    for (size_t i = text.size(); i > first; magnitude /= 10) text[--i] = u'0' + magnitude % 10;
    return text;
}

} // namespace

// Numbers gets one empty slot per number, and MakeSeqNumbers must fill the slots before NextNumber
// hands them out.
Seq::Seq(int32_t start, int32_t increment, int32_t count, bool numberFirst, bool leadingZeros,
         const StrW& interposerB)
    : NextIndex(count > 0 ? 0 : -1), NumberCount(std::max(count, 0)), InterposerB(interposerB),
      Start(start), Increment(increment == 0 ? 1 : increment), NumberFirst(numberFirst),
      LeadingZeros(leadingZeros), Numbers(static_cast<size_t>(NumberCount))
{
}

void MakeSeqNumbers(Seq& seq, int32_t minDigits, bool toTextNotEmpty, bool interposerBOn)
{
    if (seq.NumberCount <= 0) return;
    // Linear, so the widest number is the first or the last (a negative run counts down).
    int64_t last = int64_t(seq.Start) + int64_t(seq.NumberCount - 1) * seq.Increment;
    // The sign does not count toward the width. Start 1, increment 1 and count 120 give last 120
    // and width 3; start 5, increment -10 and count 3 give last -15 and width 2.
    int width = std::max(DecimalDigits(Magnitude(last)), DecimalDigits(Magnitude(seq.Start)));
    // minDigits is clamped first, so 0 or a negative value still asks for at least one digit.
    width = std::max(width, std::clamp(minDigits, 1, kMaxMinDigits));

    // When any of the three conditions fails, b is empty and each text is the digits alone.
    bool useB = interposerBOn && toTextNotEmpty && !seq.InterposerB.IsEmpty();
    std::u16string_view b = useB ? seq.InterposerB.View() : std::u16string_view();
    for (int32_t k = 0; k < seq.NumberCount; ++k) {
        int64_t value = int64_t(seq.Start) + int64_t(k) * seq.Increment;
        // Without LeadingZeros the width is 1, which never pads.
        std::u16string digits = NumberText(value, seq.LeadingZeros ? width : 1);
        std::u16string text = seq.NumberFirst ? digits + std::u16string(b)
                                              : std::u16string(b) + digits;
        seq.Numbers[static_cast<size_t>(k)].Assign(std::u16string_view(text));
    }
}

const StrW* NextNumber(Seq& seq)
{
    // An empty sequence has NextIndex -1, and a used-up one has reached NumberCount, so both give
    // null. Every other call returns the current slot and advances NextIndex by one.
    if (seq.NextIndex < 0 || seq.NextIndex >= seq.NumberCount) return nullptr;
    return &seq.Numbers[static_cast<size_t>(seq.NextIndex++)];
}

Seq MakeRunSeq(const RenameOptions& options, int32_t candidateCount)
{
    Seq seq(options.SeqStart, options.SeqIncrement, candidateCount, options.NumberFirst,
            options.LeadingZeros, StrW(std::u16string_view(options.InterposerB)));
    // Without AlwaysCustomDigits the minimum width is 1, so the width follows the numbers alone.
    MakeSeqNumbers(seq, options.AlwaysCustomDigits ? options.MinDigits : 1,
                   !options.ToText.empty(), options.InterposerBOn);
    return seq;
}

} // namespace tvx
