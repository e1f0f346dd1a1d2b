// Random names and options through the rename rules: no crash, no out-of-range access,
// and a refused name never carries a new name.
//
// Input: a 26-byte header of options, then UTF-16LE units split on '|' into the name,
// the From text, the To text, interposer A and interposer B.

#include "rename/rename_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kHeaderSize = 26;

int32_t Int32At(const uint8_t* data)
{
    uint32_t value = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                     uint32_t(data[3]) << 24;
    int32_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

std::vector<std::u16string> SplitTexts(const uint8_t* data, size_t size)
{
    std::vector<std::u16string> texts(1);
    for (size_t i = 0; i + 1 < size; i += 2) {
        const char16_t unit = char16_t(data[i] | data[i + 1] << 8);
        if (unit == u'|') texts.emplace_back();
        else texts.back().push_back(unit);
    }
    texts.resize(std::max<size_t>(texts.size(), 5));
    return texts;
}

tvx::RenameOptions OptionsFrom(const uint8_t* h, const std::vector<std::u16string>& texts)
{
    tvx::RenameOptions o;
    o.Mode = static_cast<tvx::RenameMode>(h[0] % 3);
    o.Scope = static_cast<tvx::RenameScope>(h[1] % 3);
    o.Range = static_cast<tvx::RenameRange>(h[2] % 4);
    o.CaseSensitive = h[3] & 1;
    o.InterposerAOn = h[3] & 2;
    o.InterposerBOn = h[3] & 4;
    o.NumberFirst = h[3] & 8;
    o.LeadingZeros = h[3] & 16;
    o.AlwaysCustomDigits = h[3] & 32;
    o.InterposerAPos = static_cast<tvx::InterposerPos>(h[4] % 3);
    o.CondPosition = static_cast<tvx::CondPos>(h[4] / 3 % 3);
    o.SeqStart = Int32At(h + 6);
    o.SeqIncrement = Int32At(h + 10);
    o.MinDigits = Int32At(h + 14);
    o.CondIndex = Int32At(h + 18);
    o.CondCount = Int32At(h + 22);
    o.FromText = texts[1];
    o.ToText = texts[2];
    o.InterposerA = texts[3];
    o.InterposerB = texts[4];
    return o;
}

void CheckMatches(const std::u16string& text, const std::u16string& from, bool caseSensitive)
{
    const std::vector<size_t> positions = tvx::FindAllMatches(text, from, caseSensitive);
    size_t limit = text.size();
    for (size_t pos : positions) {
        // Last first, inside the text and never overlapping the match to the right.
        if (pos + from.size() > limit) std::abort();
        limit = pos;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < kHeaderSize) return 0;
    const std::vector<std::u16string> texts = SplitTexts(data + kHeaderSize, size - kHeaderSize);
    const tvx::RenameOptions options = OptionsFrom(data, texts);
    tvx::Seq seq = tvx::MakeRunSeq(options, data[5]);

    // Twice through the same sequence, so a used-up sequence is reached too.
    for (int run = 0; run < 2; ++run) {
        const tvx::NewNameResult result = tvx::ComputeNewName(texts[0], options, &seq);
        if (!result.changed && !result.newName.empty()) std::abort();
    }
    CheckMatches(texts[0], options.FromText, options.CaseSensitive);
    return 0;
}
