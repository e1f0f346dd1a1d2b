/*
 * Keeps the back and forward folder lists, each created on first use and capped at max_ entries,
 * and moves between them through a FolderNavigator. Callers push the folder they leave with
 * PushBackHistory. GoBack, GoForward and JumpTo navigate without recording history, take the entry
 * from one list and file the folder just left on the other list.
 */
#include "browse/folder_history.h"

#include <algorithm>

namespace tvx {

void HistoryList::Append(const QString& path)
{
    if (refuseDuplicates_ && items_.contains(path, Qt::CaseSensitive)) return;
    items_.append(path);
}

void HistoryList::CutTo(qsizetype count)
{
    if (items_.size() > count) items_.resize(count);
}

void FolderHistory::SetMaxFolderHistory(int max)
{
    max_ = std::clamp(max, 1, 100);
    if (back_) back_->CutTo(max_);
    if (forward_) forward_->CutTo(max_);
}

HistoryList FolderHistory::Restored(const QStringList& paths) const
{
    HistoryList list(true);
    for (const QString& path : paths) {
        if (list.Count() >= max_) break;
        if (!path.isEmpty()) list.Append(path);
    }
    return list;
}

void FolderHistory::PushBackHistory(const QString& path)
{
    if (path.isEmpty()) return;
    if (!back_) back_.emplace(true);
    else if (back_->Count() == max_) back_->RemoveLast();
    const qsizetype at = back_->Items().indexOf(path);
    // A path already at the front is left there; one found further back moves to the front rather
    // than appearing twice.
    if (at == 0) return;
    if (at > 0) back_->RemoveAt(at);
    back_->Prepend(path);
}

void FolderHistory::AppendLimited(std::optional<HistoryList>& list, const QString& path)
{
    // The back list refuses duplicates however it came to exist.
    if (!list) list.emplace(&list == &back_);
    if (list->Count() >= max_) list->RemoveLast();
    list->Append(path);
}

bool FolderHistory::Step(std::optional<HistoryList>& source, std::optional<HistoryList>& target,
                         FolderNavigator& tree)
{
    if (!source || source->IsEmpty() || source->Items().front().isEmpty()) return false;
    // When the front entry is the folder already shown, it is dropped and the next entry is tried
    // instead.
    if (tree.SelectedNodeMatches(source->Items().front())) {
        source->RemoveAt(0);
        if (source->IsEmpty()) return false;
    }
    const QString left = tree.SelectedNodePath();
    // The entry is removed only after navigation succeeds, so a failed navigation leaves it in
    // place.
    if (!tree.NavigateWithoutHistory(source->Items().front())) return false;
    source->RemoveAt(0);
    AppendLimited(target, left);
    return true;
}

JumpResult FolderHistory::JumpTo(qsizetype index, bool back, FolderNavigator& tree, QString* entry)
{
    std::optional<HistoryList>& list = back ? back_ : forward_;
    std::optional<HistoryList>& other = back ? forward_ : back_;
    if (!list || index < 0 || index >= list->Count()) return JumpResult::NoEntry;
    const QString path = list->Items().at(index);
    if (entry) *entry = path;
    const QString left = tree.SelectedNodePath();
    // A reached entry is swapped to the front rather than removed: reaching index 2 of [A,B,C]
    // leaves [C,B,A].
    if (tree.NavigateWithoutHistory(path)) {
        list->SwapWithFront(index);
        AppendLimited(other, left);
        return JumpResult::Reached;
    }
    // When navigation fails but the tree already shows that folder, the entry is kept.
    if (tree.SelectedNodeMatches(path)) return JumpResult::AlreadyCurrent;
    list->RemoveAt(index);
    return JumpResult::Failed;
}

} // namespace tvx
