#include "rename/ui/preview_model.h"

#include "browse/ui/candidate_model.h"

#include <QApplication>
#include <QStyle>

namespace tvx {

namespace {
QString ToQ(const std::u16string& s) { return QString::fromStdU16String(s); }
} // namespace

PreviewModel::PreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void PreviewModel::SetColumnCaptions(const QString& to, const QString& from)
{
    captions_[0] = to;
    captions_[1] = from;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 1);
}

void PreviewModel::SetRows(std::vector<PreviewRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    folder_.reset();
    endResetModel();
    Recount();
}

void PreviewModel::Recount()
{
    checked_ = 0;
    faults_ = 0;
    for (const auto& r : rows_) {
        checked_ += r.checked;
        faults_ += r.fault != RowFault::None;
    }
}

void PreviewModel::Reforecast()
{
    if (folder_) ForecastRun(rows_, *folder_);
    if (!rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 1));
}

void PreviewModel::SetAllChecked(bool checked)
{
    for (auto& r : rows_) r.checked = checked;
    Reforecast();
    Recount();
}

void PreviewModel::UpdateForecast(ForecastFolder folder)
{
    folder_ = std::move(folder);
    Reforecast();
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
    // Another row's fault can depend on this one: a row that stays keeps its name.
    Reforecast();
    Recount();
    Q_EMIT CheckChanged(index.row());
    return true;
}

Qt::ItemFlags PreviewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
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
