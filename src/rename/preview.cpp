/*
 * Builds the rename preview. BuildPreview walks the candidates in order, skips names like the
 * program's own file and asks the new-name function about each other candidate. It then copies the
 * changed rows' names into a NamePool, whose blocks keep each name at a fixed address. The options
 * overload makes the Sequential numbers once for all candidates and wraps ComputeNewName as that
 * function.
 */
#include "rename/preview.h"

#include "platform/text_case.h"
#include "rename/rename_rules.h"

#include <algorithm>

namespace tvx {

std::u16string_view NamePool::Add(std::u16string_view name)
{
    constexpr size_t kBlockUnits = 32768;
    // A name that does not fit the rest of the current block starts a new block and leaves that
    // rest unused; a name longer than 32768 units gets a block of its own size. Blocks are never
    // reallocated, so views already handed out stay valid.
    if (name.size() > free_) {
        const size_t size = std::max(kBlockUnits, name.size());
        blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
        next_ = blocks_.back().get();
        free_ = size;
    }
    char16_t* at = next_;
    std::copy(name.begin(), name.end(), at);
    next_ += name.size();
    free_ -= name.size();
    return {at, name.size()};
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Equal units skip the case mapping; otherwise both units are upper-cased one at a time,
        // so "a" and "A" match, but the lengths must still agree.
        if (a[i] != b[i] && platform::UpperUnit(a[i]) != platform::UpperUnit(b[i])) return false;
    }
    return true;
}

bool IsOwnFileName(std::u16string_view name, std::u16string_view ownFileName)
{
    return !ownFileName.empty() && EqualIgnoringCase(name, ownFileName);
}

PreviewResult BuildPreview(const std::vector<PreviewCandidate>& candidates,
                           std::u16string_view ownFileName, const NewNameFn& newName,
                           std::shared_ptr<const void> candidateNames)
{
    PreviewResult result;
    const bool viewInPlace = candidateNames != nullptr;
    if (viewInPlace) result.names.Hold(std::move(candidateNames));
    result.rows.reserve(candidates.size()); // pages never written are never made resident
    for (const PreviewCandidate& candidate : candidates) {
        // Every such candidate: names differing only in case are different files here.
        if (IsOwnFileName(candidate.name, ownFileName)) {
            ++result.ownFilesLeftOut;
            continue;
        }
        std::optional<std::u16string> name = newName(candidate.name);
        if (!name) continue;
        result.anyChanged = true;
        // anyChanged is already set, so this candidate still counts as taking part.
        if (name->empty()) continue; // an empty name is never offered
        PreviewRow row;
        row.newName = result.names.Add(*name);
        row.oldName = viewInPlace ? candidate.name : result.names.Add(candidate.name);
        row.imageIndex = candidate.imageIndex;
        result.rows.push_back(std::move(row));
    }
    return result;
}

PreviewResult BuildPreview(const std::vector<PreviewCandidate>& candidates,
                           std::u16string_view ownFileName, const RenameOptions& options,
                           std::shared_ptr<const void> candidateNames)
{
    std::optional<Seq> seq;
    if (options.Mode == RenameMode::Sequential) seq = MakeRunSeq(options, static_cast<int32_t>(candidates.size()));
    Seq* numbers = seq ? &*seq : nullptr;
    return BuildPreview(candidates, ownFileName, [&](std::u16string_view name) -> std::optional<std::u16string> {
        NewNameResult r = ComputeNewName(name, options, numbers);
        if (!r.changed) return std::nullopt;
        return std::move(r.newName);
    }, std::move(candidateNames));
}

} // namespace tvx
