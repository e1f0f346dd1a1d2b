#include "rename/preview.h"

#include "platform/text_case.h"
#include "rename/rename_rules.h"

#include <unordered_map>
#include <unordered_set>

namespace tvx {

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && platform::UpperUnit(a[i]) != platform::UpperUnit(b[i])) return false;
    }
    return true;
}

int FindNameIgnoringCase(const std::vector<std::u16string>& names, std::u16string_view name)
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (EqualIgnoringCase(names[i], name)) return static_cast<int>(i);
    }
    return -1;
}

PreviewResult BuildPreview(const std::vector<PreviewCandidate>& candidates,
                           std::u16string_view ownFileName, const NewNameFn& newName)
{
    PreviewResult result;
    if (!ownFileName.empty()) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (EqualIgnoringCase(candidates[i].name, ownFileName)) {
                result.ownFileIndex = static_cast<int>(i);
                break;
            }
        }
    }
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (static_cast<int>(i) == result.ownFileIndex) continue;
        std::optional<std::u16string> name = newName(candidates[i].name);
        if (!name) continue;
        result.anyChanged = true;
        if (name->empty()) continue; // an empty name is never offered
        PreviewRow row;
        row.newName = std::move(*name);
        row.oldName = candidates[i].name;
        row.imageIndex = candidates[i].imageIndex;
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

int MarkCollisions(std::vector<PreviewRow>& rows, const std::vector<std::u16string>& folderEntries)
{
    // Which name is on disk at each step, and for names that a row brought in, which row.
    std::unordered_map<std::u16string_view, int> present;
    present.reserve(folderEntries.size() + rows.size());
    for (const auto& name : folderEntries) present.emplace(name, -1);

    int marked = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        PreviewRow& row = rows[i];
        row.clash = ClashKind::None;
        row.clashRow = -1;
        if (!row.checked || row.newName == row.oldName) continue;
        auto taken = present.find(row.newName);
        if (taken != present.end()) {
            row.clash = taken->second < 0 ? ClashKind::ExistingEntry : ClashKind::EarlierRow;
            row.clashRow = taken->second;
            ++marked;
            continue;
        }
        present.erase(row.oldName);
        present.emplace(row.newName, static_cast<int>(i));
    }
    return marked;
}

std::u16string DescribeClash(const std::vector<PreviewRow>& rows, int row)
{
    const PreviewRow& r = rows[static_cast<size_t>(row)];
    switch (r.clash) {
    case ClashKind::None: break;
    case ClashKind::ExistingEntry:
        return u"\"" + r.newName + u"\" already exists in the folder: this row will fail.";
    case ClashKind::EarlierRow:
        return u"\"" + r.newName + u"\" is also the new name of \"" + rows[static_cast<size_t>(r.clashRow)].oldName +
               u"\", renamed before: this row will fail.";
    }
    return {};
}

} // namespace tvx
