/*
 * Presents the candidate list as a flat four-column table model, reading names and item info from
 * the list's store and formatting text only for the cells a view asks for. Edits are only reported
 * through captionEdited; the caller applies them with RenameCandidate. Whole-list changes go
 * through Rebuild's reset, sorting through a layout change that remaps persistent indexes, and
 * removals and renames signal just their row.
 */
#include "browse/ui/candidate_model.h"

namespace tvx {

namespace {

QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

} // namespace

QString SingleLineName(std::u16string_view name)
{
    QString text = ToQString(name);
    for (QChar& c : text) {
        // Codes 0 to 31 map onto the Control Pictures block from U+2400 (tab, 9, becomes U+2409)
        // and DEL onto U+2421, so a name holding a line break still shows on one line.
        if (c.unicode() < 0x20) c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F) c = QChar(0x2421);
    }
    return text;
}

TCandidateModel::TCandidateModel(CandidateList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list),
      captions_{QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"),
                QStringLiteral("Date Modified")}
{
}

int TCandidateModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : list_.Store().Count();
}

int TCandidateModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QString TCandidateModel::DisplayText(int row, int column) const
{
    const CandidateStore& store = list_.Store();
    const ItemNfo& nfo = store.Nfo(row);
    switch (column) {
    case kColName: return SingleLineName(store.Name(row));
    case kColSize: return list_.DirectoryMode() ? QString() : SizeText(nfo.size, words_);
    case kColType:
        return list_.DirectoryMode() ? QString() : list_.Types().Name(static_cast<uint32_t>(nfo.icon));
    case kColDate: return DateText(nfo.modifiedMs, words_);
    }
    return {};
}

QVariant TCandidateModel::Icon(int row) const
{
    int32_t icon = list_.Store().Nfo(row).icon;
    // In Directory Mode the icon field only tells hidden folders from plain ones; otherwise it
    // indexes the type table.
    if (list_.DirectoryMode()) return icon == kHiddenFolderIcon ? icons_.HiddenFolder() : icons_.Folder();
    return icons_.ForType(list_.Types(), static_cast<uint32_t>(icon));
}

QVariant TCandidateModel::data(const QModelIndex& index, int role) const
{
    // Indexes from another model or with a parent are rejected, since the table is flat.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    switch (role) {
    case Qt::DisplayRole: return DisplayText(index.row(), index.column());
    case Qt::EditRole:
        // Editing starts from the raw name, not the single-line display text, so control
        // characters survive an edit.
        return index.column() == kColName ? ToQString(list_.Store().Name(index.row()))
                                          : DisplayText(index.row(), index.column());
    case Qt::DecorationRole: return index.column() == kColName ? Icon(index.row()) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == kColSize ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ToolTipRole:
        return index.column() == kColName ? ToQString(list_.Store().Name(index.row())) : QVariant();
    }
    return {};
}

QVariant TCandidateModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) return {};
    if (role == Qt::DisplayRole) return captions_.value(section);
    if (role == Qt::TextAlignmentRole && section == kColSize) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags TCandidateModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the name column becomes editable, and only while SetEditable has not turned editing
    // off.
    if (index.isValid() && index.column() == kColName && editable_) flags |= Qt::ItemIsEditable;
    return flags;
}

bool TCandidateModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != kColName) return false;
    Q_EMIT captionEdited(index.row(), value.toString());
    // Returning false leaves the model unchanged; the row changes only when the caller calls
    // RenameCandidate.
    return false;
}

void TCandidateModel::SetColumnCaptions(const QStringList& captions)
{
    for (int i = 0; i < kColumnCount && i < captions.size(); ++i) captions_[i] = captions[i];
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void TCandidateModel::Rebuild(const std::function<void()>& change)
{
    beginResetModel();
    change();
    endResetModel();
}

void TCandidateModel::SortRows()
{
    if (list_.SortColumn() < 0) return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Sort gives, for each new row, the old row it came from; newRowOf inverts that, so order
    // [2,0,1] gives newRowOf [1,2,0].
    std::vector<uint32_t> order = list_.Sort();
    std::vector<int> newRowOf(order.size());
    for (size_t newRow = 0; newRow < order.size(); ++newRow) newRowOf[order[newRow]] = static_cast<int>(newRow);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        // A persistent index whose row lies beyond the sorted order becomes invalid instead of
        // reading past the table.
        after.append(index.row() < static_cast<int>(newRowOf.size())
                         ? createIndex(newRowOf[static_cast<size_t>(index.row())], index.column())
                         : QModelIndex());
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TCandidateModel::RemoveCandidate(int row)
{
    if (row < 0 || row >= rowCount()) return;
    // The store changes between begin and end so views drop exactly that row and shift the later
    // ones.
    beginRemoveRows({}, row, row);
    list_.Store().Remove(row);
    endRemoveRows();
}

void TCandidateModel::RenameCandidate(int row, const QString& name)
{
    if (row < 0 || row >= rowCount()) return;
    list_.Store().SetName(row, name.toStdU16String());
    Q_EMIT dataChanged(index(row, kColName), index(row, kColName));
}

} // namespace tvx
