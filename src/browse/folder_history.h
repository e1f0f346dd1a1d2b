#pragma once
// The back and forward folder histories of the folder tree and the steps through them.

#include <QString>
#include <QStringList>

#include <optional>

namespace tvx {

// One history list. Lists that refuse duplicates compare with regard to case.
class HistoryList {
public:
    explicit HistoryList(bool refuseDuplicates) : refuseDuplicates_(refuseDuplicates) {}

    const QStringList& Items() const { return items_; }
    qsizetype Count() const { return items_.size(); }
    bool IsEmpty() const { return items_.isEmpty(); }
    bool RefusesDuplicates() const { return refuseDuplicates_; }

    void Prepend(const QString& path) { items_.prepend(path); }
    void Append(const QString& path);
    void RemoveAt(qsizetype index) { items_.removeAt(index); }
    void RemoveLast() { items_.removeLast(); }
    void SwapWithFront(qsizetype index) { items_.swapItemsAt(0, index); }
    void CutTo(qsizetype count);

private:
    QStringList items_;
    bool refuseDuplicates_;
};

// What the histories need from the folder tree.
class FolderNavigator {
public:
    virtual ~FolderNavigator() = default;
    virtual bool SelectedNodeMatches(const QString& path) const = 0;
    virtual QString SelectedNodePath() const = 0;
    virtual bool NavigateWithoutHistory(const QString& path) = 0;
};

enum class JumpResult { NoEntry, Reached, AlreadyCurrent, Failed };

class FolderHistory {
public:
    static constexpr int kDefaultMax = 16;

    int MaxFolderHistory() const { return max_; }
    // Clamped to 1..100; longer lists are cut from their ends.
    void SetMaxFolderHistory(int max);

    // Missing until first used or restored.
    const std::optional<HistoryList>& BackHistory() const { return back_; }
    const std::optional<HistoryList>& ForwardHistory() const { return forward_; }
    QStringList BackItems() const { return back_ ? back_->Items() : QStringList(); }
    QStringList ForwardItems() const { return forward_ ? forward_->Items() : QStringList(); }
    // Restored lists refuse duplicates and keep at most MaxFolderHistory entries.
    void RestoreBackHistory(const QStringList& paths) { back_ = Restored(paths); }
    void RestoreForwardHistory(const QStringList& paths) { forward_ = Restored(paths); }

    // Puts the folder just left at the front of the back history.
    void PushBackHistory(const QString& path);

    bool GoBack(FolderNavigator& tree) { return Step(back_, forward_, tree); }
    bool GoForward(FolderNavigator& tree) { return Step(forward_, back_, tree); }

    // Goes to one entry chosen in a history menu. On Failed the entry has been removed;
    // `entry` receives the entry's path whenever there is one.
    JumpResult JumpTo(qsizetype index, bool back, FolderNavigator& tree, QString* entry = nullptr);

private:
    bool Step(std::optional<HistoryList>& source, std::optional<HistoryList>& target,
              FolderNavigator& tree);
    void AppendLimited(std::optional<HistoryList>& list, const QString& path);
    HistoryList Restored(const QStringList& paths) const;

    std::optional<HistoryList> back_;
    std::optional<HistoryList> forward_;
    int max_ = kDefaultMax;
};

} // namespace tvx
