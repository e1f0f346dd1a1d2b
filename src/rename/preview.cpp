#include "rename/preview.h"

#include "platform/text_case.h"
#include "rename/rename_rules.h"

namespace tvx {

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && platform::UpperUnit(a[i]) != platform::UpperUnit(b[i])) return false;
    }
    return true;
}

bool IsOwnFileName(std::u16string_view name, std::u16string_view ownFileName)
{
    return !ownFileName.empty() && EqualIgnoringCase(name, ownFileName);
}

PreviewResult BuildPreview(const std::vector<PreviewCandidate>& candidates,
                           std::u16string_view ownFileName, const NewNameFn& newName)
{
    PreviewResult result;
    for (const PreviewCandidate& candidate : candidates) {
        // Every such candidate: names differing only in case are different files here.
        if (IsOwnFileName(candidate.name, ownFileName)) {
            ++result.ownFilesLeftOut;
            continue;
        }
        std::optional<std::u16string> name = newName(candidate.name);
        if (!name) continue;
        result.anyChanged = true;
        if (name->empty()) continue; // an empty name is never offered
        PreviewRow row;
        row.newName = std::move(*name);
        row.oldName = candidate.name;
        row.imageIndex = candidate.imageIndex;
        result.rows.push_back(std::move(row));
    }
    return result;
}

PreviewResult BuildPreview(const std::vector<PreviewCandidate>& candidates,
                           std::u16string_view ownFileName, const RenameOptions& options)
{
    std::optional<Seq> seq;
    if (options.Mode == RenameMode::Sequential) seq = MakeRunSeq(options, static_cast<int32_t>(candidates.size()));
    Seq* numbers = seq ? &*seq : nullptr;
    return BuildPreview(candidates, ownFileName, [&](std::u16string_view name) -> std::optional<std::u16string> {
        NewNameResult r = ComputeNewName(name, options, numbers);
        if (!r.changed) return std::nullopt;
        return std::move(r.newName);
    });
}

} // namespace tvx
