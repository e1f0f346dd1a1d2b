#pragma once
// The rename candidates of one folder: the folder, the filter, the mode, the sort order
// and the rows. Widgets show it through a model; this class never touches a widget.

#include "browse/candidate_store.h"
#include "browse/file_types.h"
#include "browse/filter_match.h"

#include <QString>

#include <memory>

namespace tvx {

enum class DirectoryChange {
    Unchanged,  // the same folder: nothing done
    Changed,    // a new folder: refill
    Cleared,    // an empty path: no folder and no rows
    Refused     // the folder cannot be entered: the message was shown, the old folder stays
};

// Icons of Directory Mode rows (ItemNfo::icon).
inline constexpr int32_t kFolderIcon = 0;
inline constexpr int32_t kHiddenFolderIcon = 1;

class CandidateList {
public:
    const QString& Directory() const { return directory_; }
    const QString& Filter() const { return filter_; }
    bool DirectoryMode() const { return directoryMode_; }
    int SortColumn() const { return sortColumn_; }
    bool SortDescending() const { return sortDescending_; }
    void SetSortDescending(bool descending) { sortDescending_ = descending; }

    const CandidateStore& Store() const { return store_; }
    CandidateStore& Store() { return store_; }
    const FileTypeTable& Types() const { return types_; }

    // Makes the path the current folder (relative paths go from the old folder). Does
    // not fill: the caller refills on Changed.
    DirectoryChange ChangeDirectory(const QString& path);
    // True when the filter differs ignoring case and was taken (the caller refills).
    bool ChangeFilter(const QString& filter);
    bool ChangeDirectoryMode(bool on);

    // Lists the folder through the filter, then sorts when a sort column is set.
    void Fill();
    void Clear() { store_.Clear(); }
    // Goes back to the folder shown before a change whose fill was abandoned.
    void RestoreDirectory(const QString& previous);

    // What a click on a column header does to the sort state (no sorting yet).
    void ColumnClicked(int column);
    void StoreSortColumn(int column) { sortColumn_ = column; }
    // Sorts by the current column and direction; gives the order applied (old row per
    // new row), empty when unsorted.
    std::vector<uint32_t> Sort();

private:
    friend class CandidateFill;

    QString directory_;
    QString filter_ = QStringLiteral("*.*");
    bool directoryMode_ = false;
    int sortColumn_ = -1;
    bool sortDescending_ = false;
    CandidateStore store_;
    FileTypeTable types_;
};

namespace platform {
class FolderReader;
}

// A fill of a list in steps, so that a window can show its progress and repaint between
// them. The list keeps its rows until Finish, so an abandoned fill changes nothing.
class CandidateFill {
public:
    explicit CandidateFill(CandidateList& list);
    ~CandidateFill();

    // Reads up to `entries` more entries of the folder; true when it is all read.
    bool Step(int entries);
    int Found() const { return rows_.Count(); }
    // Sorts the rows found when a sort column is set and makes them the list's rows.
    void Finish();

private:
    bool NextToken();
    void Take();

    CandidateList& list_;
    std::vector<FilterToken> tokens_;
    size_t token_ = 0;
    std::unique_ptr<platform::FolderReader> reader_;
    CandidateStore rows_;
    std::u16string name_;
};

} // namespace tvx
