#pragma once
// The preview rows as a two-column table: "To" (the new name, with the check box and the
// candidate's icon) and "From" (the old name). Rows the run will refuse or fail show a
// warning icon and a tool tip saying why. Control characters of a name show as their
// visible pictures, as in the candidate list.

#include "rename/run_forecast.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <functional>

namespace tvx {

class PreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using IconFn = std::function<QIcon(int imageIndex)>;

    explicit PreviewModel(QObject* parent = nullptr);

    void SetIconProvider(IconFn icons) { icons_ = std::move(icons); }
    void SetColumnCaptions(const QString& to, const QString& from);

    // Replaces every row; the check boxes are taken as they are. The rows' names live in
    // `names`, or elsewhere for as long as the rows are shown.
    void SetRows(std::vector<PreviewRow> rows, NamePool names = {});
    void Clear() { SetRows({}); }
    const std::vector<PreviewRow>& Rows() const { return rows_; }

    int CheckedCount() const { return checked_; }
    int FaultCount() const { return faults_; }
    void SetAllChecked(bool checked);
    // Marks the rows the run will refuse or fail in the folder whose entry names
    // `entries` gives; check boxes changed later re-mark what they can change.
    void UpdateForecast(const EntryNamesFn& entries, std::u16string_view ownFileName, size_t nameLimit);
    // Per row, the listed inode of the entry the run will move (0: not known).
    std::vector<uint64_t> MovedInodes() const { return forecast_.MovedInodes(rows_); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // One row's check box changed by the user (not by SetRows or SetAllChecked).
    void CheckChanged(int row);

private:
    void Recount();
    void RowsChanged(int first, int last);

    std::vector<PreviewRow> rows_;
    NamePool names_;
    RunForecast forecast_;
    IconFn icons_;
    QString captions_[2] = {QStringLiteral("To"), QStringLiteral("From")};
    int checked_ = 0;
    int faults_ = 0;
};

} // namespace tvx
