#pragma once
// The preview rows as a two-column table: "To" (the new name, with the check box and the
// candidate's icon) and "From" (the old name). Rows whose new name is taken show a
// warning icon and a tool tip naming the clash.

#include "rename/preview.h"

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

    // Replaces every row; the check boxes are taken as they are.
    void SetRows(std::vector<PreviewRow> rows);
    void Clear() { SetRows({}); }
    const std::vector<PreviewRow>& Rows() const { return rows_; }

    int CheckedCount() const { return checked_; }
    int ClashCount() const { return clashes_; }
    void SetAllChecked(bool checked);
    // Marks the rows whose new name is taken, over the folder's entry names.
    void UpdateClashes(const std::vector<std::u16string>& folderEntries);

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

    std::vector<PreviewRow> rows_;
    std::vector<std::u16string> entries_; // the folder's names at the last clash check
    IconFn icons_;
    QString captions_[2] = {QStringLiteral("To"), QStringLiteral("From")};
    int checked_ = 0;
    int clashes_ = 0;
};

} // namespace tvx
