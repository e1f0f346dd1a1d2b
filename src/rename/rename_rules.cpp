#include "rename/rename_rules.h"

#include "platform/text_case.h"

#include <algorithm>

namespace tvx {

namespace {

// The name cut around the part the rules work on: head + (dot) + work + tail.
struct ScopedName {
    std::u16string_view head;
    bool dotAfterHead = false; // Extension Only on a name without a dot gains one
    std::u16string_view work;
    std::u16string_view tail; // the kept extension with its dot
};

ScopedName SplitByScope(std::u16string_view name, RenameScope scope)
{
    const size_t dot = name.rfind(u'.');
    const bool hasDot = dot != std::u16string_view::npos;
    ScopedName parts;
    switch (scope) {
    case RenameScope::NameOnly:
        // A trailing dot counts as an (empty) extension and is kept.
        parts.work = hasDot ? name.substr(0, dot) : name;
        parts.tail = hasDot ? name.substr(dot) : std::u16string_view();
        break;
    case RenameScope::ExtensionOnly:
        parts.head = hasDot ? name.substr(0, dot + 1) : name;
        parts.dotAfterHead = !hasDot;
        parts.work = hasDot ? name.substr(dot + 1) : std::u16string_view();
        break;
    default:
        parts.work = name;
        break;
    }
    return parts;
}

// Ascending match positions, appended to `out`.
void FindMatchesAscending(std::u16string_view text, std::u16string_view from,
                          std::vector<size_t>& out)
{
    if (from.empty()) return;
    for (size_t pos = text.find(from); pos != std::u16string_view::npos;
         pos = text.find(from, pos + from.size()))
        out.push_back(pos);
}

std::vector<size_t> MatchesAscending(std::u16string_view text, std::u16string_view from,
                                     bool caseSensitive)
{
    std::vector<size_t> positions;
    if (from.empty() || from.size() > text.size()) return positions;
    if (caseSensitive) {
        FindMatchesAscending(text, from, positions);
    } else {
        // One unit maps to one unit, so positions in the copies are positions in text.
        FindMatchesAscending(platform::UpperCopy(text), platform::UpperCopy(from), positions);
    }
    return positions;
}

// The kept stretch [first, last) of the ascending matches; empty when the range refuses.
struct Kept {
    size_t first = 0;
    size_t last = 0;
    size_t Count() const { return last - first; }
};

Kept SelectByRange(size_t matchCount, RenameRange range)
{
    if (matchCount == 0) return {};
    switch (range) {
    case RenameRange::LastMatchOnly: return {matchCount - 1, matchCount};
    case RenameRange::AllMatches: return {0, matchCount};
    case RenameRange::AllExceptFirstAndLast:
        if (matchCount < 3) return {};
        return {1, matchCount - 1};
    default: return {0, 1};
    }
}

std::u16string WithInterposerA(std::u16string_view text, const RenameOptions& options)
{
    if (text.empty() || !options.InterposerAOn || options.InterposerA.empty())
        return std::u16string(text);
    return DecorateReplacement(text, options.InterposerA, options.InterposerAPos);
}

// head + (dot) + work with the kept matches replaced + tail. replacements[j] goes to the
// j-th kept match from the left.
std::u16string Splice(const ScopedName& parts, const std::vector<size_t>& matches, Kept kept,
                      size_t fromLength, const std::vector<std::u16string>& replacements)
{
    size_t inserted = 0;
    for (const auto& r : replacements) inserted += r.size();
    std::u16string out;
    out.reserve(parts.head.size() + 1 + parts.work.size() + inserted + parts.tail.size());
    out.append(parts.head);
    if (parts.dotAfterHead) out.push_back(u'.');
    size_t copied = 0;
    for (size_t j = 0; j < kept.Count(); ++j) {
        const size_t pos = matches[kept.first + j];
        out.append(parts.work.substr(copied, pos - copied));
        out.append(replacements[j]);
        copied = pos + fromLength;
    }
    out.append(parts.work.substr(copied));
    out.append(parts.tail);
    return out;
}

std::u16string Join(const ScopedName& parts, std::u16string_view newWork)
{
    std::u16string out;
    out.reserve(parts.head.size() + 1 + newWork.size() + parts.tail.size());
    out.append(parts.head);
    if (parts.dotAfterHead) out.push_back(u'.');
    out.append(newWork);
    out.append(parts.tail);
    return out;
}

NewNameResult Changed(std::u16string newName) { return {true, std::move(newName)}; }

NewNameResult CommonRename(const ScopedName& parts, const RenameOptions& options)
{
    const auto matches = MatchesAscending(parts.work, options.FromText, options.CaseSensitive);
    const Kept kept = SelectByRange(matches.size(), options.Range);
    if (kept.Count() == 0) return {};
    const std::vector<std::u16string> replacements(kept.Count(),
                                                   WithInterposerA(options.ToText, options));
    return Changed(Splice(parts, matches, kept, options.FromText.size(), replacements));
}

size_t NumbersLeft(const Seq* seq)
{
    if (!seq || seq->NextIndex < 0 || seq->NextIndex >= seq->NumberCount) return 0;
    return static_cast<size_t>(seq->NumberCount - seq->NextIndex);
}

std::u16string NumberedReplacement(Seq& seq, const RenameOptions& options)
{
    const std::u16string_view number = NextNumber(seq)->View();
    std::u16string text;
    text.reserve(number.size() + options.ToText.size());
    text.append(options.NumberFirst ? number : std::u16string_view(options.ToText));
    text.append(options.NumberFirst ? std::u16string_view(options.ToText) : number);
    return WithInterposerA(text, options);
}

NewNameResult SequentialRename(const ScopedName& parts, const RenameOptions& options, Seq* seq)
{
    if (options.FromText.empty()) {
        if (NumbersLeft(seq) == 0) return {};
        return Changed(Join(parts, NumberedReplacement(*seq, options)));
    }
    const auto matches = MatchesAscending(parts.work, options.FromText, options.CaseSensitive);
    const Kept kept = SelectByRange(matches.size(), options.Range);
    // Refuse before taking any number, so a refused name uses up none.
    if (kept.Count() == 0 || NumbersLeft(seq) < kept.Count()) return {};
    // Numbers are handed out from the rightmost kept match to the leftmost.
    std::vector<std::u16string> replacements(kept.Count());
    for (size_t j = kept.Count(); j-- > 0;) replacements[j] = NumberedReplacement(*seq, options);
    return Changed(Splice(parts, matches, kept, options.FromText.size(), replacements));
}

NewNameResult ConditionalRename(const ScopedName& parts, const RenameOptions& options)
{
    const int64_t length = static_cast<int64_t>(parts.work.size());
    int64_t count = options.CondCount;
    int64_t position = 0;
    if (count < 0) return {};
    if (options.CondPosition == CondPos::FromIndex) {
        const int64_t index = int64_t(options.CondIndex) - 1;
        if (index < 0 || index >= length) return {};
        if (index + count >= length) {
            if (index == 0) return {};
            count = length - index;
        }
        position = index;
    } else {
        if (count > length) return {};
        // A whole name cannot be replaced completely; a name or extension part can.
        if (count == length && options.Scope == RenameScope::NameAndExtension) return {};
        position = options.CondPosition == CondPos::Leading ? 0 : length - count;
    }
    std::u16string work(parts.work);
    DeleteChars(work, count, position);
    InsertChars(work, WithInterposerA(options.ToText, options), position);
    return Changed(Join(parts, work));
}

} // namespace

NewNameResult ComputeNewName(std::u16string_view name, const RenameOptions& options, Seq* seq)
{
    if (name.empty()) return {};
    const ScopedName parts = SplitByScope(name, options.Scope);
    switch (options.Mode) {
    case RenameMode::Common: return CommonRename(parts, options);
    case RenameMode::Sequential: return SequentialRename(parts, options, seq);
    case RenameMode::Conditional: return ConditionalRename(parts, options);
    }
    return {};
}

std::vector<size_t> FindAllMatches(std::u16string_view text, std::u16string_view from,
                                   bool caseSensitive)
{
    std::vector<size_t> positions = MatchesAscending(text, from, caseSensitive);
    std::reverse(positions.begin(), positions.end());
    return positions;
}

std::u16string DecorateReplacement(std::u16string_view to, std::u16string_view interposerA,
                                   InterposerPos position)
{
    const bool leading = position != InterposerPos::Trailing;
    const bool trailing = position != InterposerPos::Leading;
    std::u16string text;
    text.reserve(to.size() + 2 * interposerA.size());
    if (leading) text.append(interposerA);
    text.append(to);
    if (trailing) text.append(interposerA);
    return text;
}

void DeleteChars(std::u16string& text, int64_t count, int64_t position)
{
    const int64_t length = static_cast<int64_t>(text.size());
    if (count <= 0 || position < 0 || position >= length) return;
    text.erase(static_cast<size_t>(position),
               static_cast<size_t>(std::min(count, length - position)));
}

void InsertChars(std::u16string& text, std::u16string_view inserted, int64_t position)
{
    if (inserted.empty()) return;
    const size_t at = static_cast<size_t>(std::clamp<int64_t>(position, 0, int64_t(text.size())));
    text.insert(at, inserted);
}

} // namespace tvx
