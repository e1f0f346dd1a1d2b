#include "rename/rename_rules.h"

#include "platform/text_case.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>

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

// Working memory of one call: the match positions and upper-cased copies of a usual name
// fit on the stack; longer ones spill to the heap.
class Scratch {
public:
    std::pmr::memory_resource* Resource() { return &resource_; }

private:
    std::array<std::byte, 4096> buffer_;
    std::pmr::monotonic_buffer_resource resource_{buffer_.data(), buffer_.size()};
};

using Positions = std::pmr::vector<size_t>;

// Ascending, non-overlapping positions of `from` in `text`, appended to `out`.
void FindMatchesAscending(std::u16string_view text, std::u16string_view from, Positions& out)
{
    for (size_t pos = text.find(from); pos != std::u16string_view::npos;
         pos = text.find(from, pos + from.size()))
        out.push_back(pos);
}

std::pmr::u16string UpperCopy(std::u16string_view text, std::pmr::memory_resource* resource)
{
    std::pmr::u16string copy(text, resource);
    platform::UpperInPlace(copy.data(), copy.size());
    return copy;
}

void MatchesAscending(std::u16string_view text, std::u16string_view from, bool caseSensitive,
                      Positions& out)
{
    if (from.empty() || from.size() > text.size()) return;
    if (caseSensitive) {
        FindMatchesAscending(text, from, out);
        return;
    }
    // One unit maps to one unit, so positions in the copies are positions in text.
    std::pmr::memory_resource* resource = out.get_allocator().resource();
    FindMatchesAscending(UpperCopy(text, resource), UpperCopy(from, resource), out);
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

// The replacing text first + second, with interposer A around it when in use. An empty
// replacement stays empty, interposer A included.
struct Replacement {
    std::u16string_view first;
    std::u16string_view second;
    std::u16string_view interposerA;
    InterposerPos position = InterposerPos::BothLeadingAndTrailing;

    Replacement(std::u16string_view a, std::u16string_view b, const RenameOptions& options)
        : first(a), second(b)
    {
        if (options.InterposerAOn && !(a.empty() && b.empty())) {
            interposerA = options.InterposerA;
            position = options.InterposerAPos;
        }
    }
    bool Leading() const { return position != InterposerPos::Trailing; }
    bool Trailing() const { return position != InterposerPos::Leading; }
    size_t Size() const
    {
        return first.size() + second.size() + interposerA.size() * (Leading() + Trailing());
    }
    void AppendTo(std::u16string& out) const
    {
        if (Leading()) out.append(interposerA);
        out.append(first);
        out.append(second);
        if (Trailing()) out.append(interposerA);
    }
};

// Puts head + (dot) in front of whatever the rules append to the scoped part.
std::u16string StartName(const ScopedName& parts, size_t workSize)
{
    std::u16string out;
    out.reserve(parts.head.size() + 1 + workSize + parts.tail.size());
    out.append(parts.head);
    if (parts.dotAfterHead) out.push_back(u'.');
    return out;
}

NewNameResult Changed(std::u16string newName) { return {true, std::move(newName)}; }

// The name with the kept matches replaced: replacementAt(j) is the text for the j-th kept
// match from the left.
template <class ReplacementAt>
NewNameResult Splice(const ScopedName& parts, const Positions& matches, Kept kept,
                     size_t fromLength, ReplacementAt replacementAt)
{
    size_t inserted = 0;
    for (size_t j = 0; j < kept.Count(); ++j) inserted += replacementAt(j).Size();
    std::u16string out = StartName(parts, parts.work.size() + inserted);
    size_t copied = 0;
    for (size_t j = 0; j < kept.Count(); ++j) {
        const size_t pos = matches[kept.first + j];
        out.append(parts.work.substr(copied, pos - copied));
        replacementAt(j).AppendTo(out);
        copied = pos + fromLength;
    }
    out.append(parts.work.substr(copied));
    out.append(parts.tail);
    return Changed(std::move(out));
}

NewNameResult CommonRename(const ScopedName& parts, const RenameOptions& options)
{
    Scratch scratch;
    Positions matches(scratch.Resource());
    MatchesAscending(parts.work, options.FromText, options.CaseSensitive, matches);
    const Kept kept = SelectByRange(matches.size(), options.Range);
    if (kept.Count() == 0) return {};
    const Replacement replacement(options.ToText, {}, options);
    return Splice(parts, matches, kept, options.FromText.size(),
                  [&](size_t) { return replacement; });
}

size_t NumbersLeft(const Seq* seq)
{
    if (!seq || seq->NextIndex < 0 || seq->NextIndex >= seq->NumberCount) return 0;
    return static_cast<size_t>(seq->NumberCount - seq->NextIndex);
}

Replacement NumberedReplacement(std::u16string_view number, const RenameOptions& options)
{
    const std::u16string_view to = options.ToText;
    return options.NumberFirst ? Replacement(number, to, options)
                               : Replacement(to, number, options);
}

NewNameResult SequentialRename(const ScopedName& parts, const RenameOptions& options, Seq* seq)
{
    if (options.FromText.empty()) {
        // The whole scoped part is replaced, once.
        if (NumbersLeft(seq) == 0) return {};
        const Replacement replacement = NumberedReplacement(NextNumber(*seq)->View(), options);
        std::u16string out = StartName(parts, replacement.Size());
        replacement.AppendTo(out);
        out.append(parts.tail);
        return Changed(std::move(out));
    }
    Scratch scratch;
    Positions matches(scratch.Resource());
    MatchesAscending(parts.work, options.FromText, options.CaseSensitive, matches);
    const Kept kept = SelectByRange(matches.size(), options.Range);
    // Refuse before taking any number, so a refused name uses up none.
    if (kept.Count() == 0 || NumbersLeft(seq) < kept.Count()) return {};
    // Numbers are handed out from the rightmost kept match to the leftmost.
    std::pmr::vector<std::u16string_view> numbers(kept.Count(), scratch.Resource());
    for (size_t j = kept.Count(); j-- > 0;) numbers[j] = NextNumber(*seq)->View();
    return Splice(parts, matches, kept, options.FromText.size(),
                  [&](size_t j) { return NumberedReplacement(numbers[j], options); });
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
    const Replacement replacement(options.ToText, {}, options);
    std::u16string out = StartName(parts, parts.work.size() + replacement.Size());
    const int64_t workStart = static_cast<int64_t>(out.size());
    out.append(parts.work);
    out.append(parts.tail);
    DeleteChars(out, count, workStart + position);
    std::u16string inserted;
    replacement.AppendTo(inserted);
    InsertChars(out, inserted, workStart + position);
    return Changed(std::move(out));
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
    Scratch scratch;
    Positions positions(scratch.Resource());
    MatchesAscending(text, from, caseSensitive, positions);
    return std::vector<size_t>(positions.rbegin(), positions.rend());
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
