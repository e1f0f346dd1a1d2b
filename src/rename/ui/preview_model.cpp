/*
 * Serves the preview rows to a view as a two-column table and keeps the counts of checked and
 * faulty rows in step with them. SetRows replaces the rows and names and clears the forecast, and
 * UpdateForecast marks faults against a folder. Later check box changes go through setData, which
 * asks the forecast which rows to re-mark. SetAllChecked reruns the forecast for every row. After
 * bulk changes the counts are rebuilt by Recount; after a single toggle they are adjusted in
 * place.
 */
#include "rename/ui/preview_model.h"

#include "browse/ui/candidate_model.h"

#include <QApplication>
#include <QStyle>

namespace tvx {

namespace {
QString ToQ(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
} // namespace

PreviewModel::PreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void PreviewModel::SetColumnCaptions(const QString& to, const QString& from)
{
    captions_[0] = to;
    captions_[1] = from;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 1);
}

void PreviewModel::SetRows(std::vector<PreviewRow> rows, NamePool names)
{
    beginResetModel();
    // The old forecast belongs to the old rows, so it is cleared before the new ones go in; faults
    // are only marked again once UpdateForecast runs.
    forecast_.Clear();
    rows_ = std::move(rows);
    names_ = std::move(names);
    endResetModel();
    Recount();
}

void PreviewModel::Recount()
{
    checked_ = 0;
    faults_ = 0;
    for (const auto& r : rows_) {
        // The bools add as 0 or 1.
        checked_ += r.checked;
        faults_ += r.fault != RowFault::None;
    }
}

void PreviewModel::RowsChanged(int first, int last)
{
    // Guards the empty table: with no rows the callers pass 0 and -1, and no signal goes out.
    if (first <= last && first >= 0) Q_EMIT dataChanged(index(first, 0), index(last, 1));
}

void PreviewModel::SetAllChecked(bool checked)
{
    for (auto& r : rows_) r.checked = checked;
    forecast_.Rerun(rows_);
    RowsChanged(0, rowCount() - 1);
    Recount();
}

void PreviewModel::UpdateForecast(const EntryNamesFn& entries, std::u16string_view ownFileName, size_t nameLimit)
{
    forecast_.Start(rows_, entries, ownFileName, nameLimit);
    RowsChanged(0, rowCount() - 1);
    Recount();
}

int PreviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PreviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant PreviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PreviewRow& r = rows_[static_cast<size_t>(index.row())];
    bool fault = r.fault != RowFault::None;
    switch (role) {
    // Display shows the single-line form of the name, while EditRole keeps the raw text.
    case Qt::DisplayRole: return SingleLineName(index.column() == 0 ? r.newName : r.oldName);
    case Qt::EditRole: return ToQ(index.column() == 0 ? r.newName : r.oldName);
    case Qt::CheckStateRole:
        if (index.column() == 0) return r.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        if (index.column() != 0) return {};
        if (fault) return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return icons_ ? icons_(r.imageIndex) : QVariant();
    case Qt::ToolTipRole:
        if (fault) return SingleLineName(DescribeFault(rows_, index.row()));
        return {};
    default: return {};
    }
}

bool PreviewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole) return false;
    PreviewRow& r = rows_[static_cast<size_t>(index.row())];
    bool checked = value.toInt() == Qt::Checked;
    if (r.checked == checked) return true;
    r.checked = checked;
    // The count moves by one here instead of a full Recount; the early return above keeps a
    // repeated value from being counted twice.
    checked_ += checked ? 1 : -1;
    // Later rows' faults can depend on this one: a row that stays keeps its name.
    const int wasMarked = forecast_.Marked();
    auto [first, last] = forecast_.Toggled(rows_, index.row());
    // Faults are adjusted by the change in marked rows, and only once a forecast has been started.
    if (forecast_.Started()) faults_ += forecast_.Marked() - wasMarked;
    RowsChanged(first, last);
    Q_EMIT CheckChanged(index.row());
    return true;
}

Qt::ItemFlags PreviewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // Only column 0 is checkable and no cell is editable, so setData only ever sees check box
    // changes from the view.
    if (index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant PreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2)
        return captions_[section];
    return {};
}

} // namespace tvx
