/*
 * Holds the folder tree as DirNode objects owned by their parents through unique_ptr, with one
 * root at the top level, and exposes it as a one-column item model whose indexes carry the node
 * pointer. Each node stores its own row, renumbered by every change that shifts rows, so IndexOf
 * can build an index from a node alone. SyncChildren reconciles a parent's children with a fresh
 * listing by removing, inserting and moving rows with the matching begin and end calls, so
 * existing nodes and their subtrees are kept.
 */
#include "browse/ui/dir_tree_model.h"

#include <QSet>

namespace tvx {

DirTreeModel::DirTreeModel(QObject* parent) : QAbstractItemModel(parent) {}
DirTreeModel::~DirTreeModel() = default;

void DirTreeModel::CreateRoot(const QString& text)
{
    beginResetModel();
    // A reset is needed because replacing the root frees every node and invalidates every index a
    // view holds.
    root_ = std::make_unique<DirNode>();
    root_->kind = DirNode::Kind::Root;
    root_->text = text;
    endResetModel();
}

DirNode* DirTreeModel::NodeAt(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<DirNode*>(index.internalPointer()) : nullptr;
}

QModelIndex DirTreeModel::IndexOf(const DirNode* node) const
{
    // Works from the node alone because each node keeps its current row; a stale row would give
    // views the wrong index.
    return node ? createIndex(node->row, 0, const_cast<DirNode*>(node)) : QModelIndex();
}

void DirTreeModel::AddChildren(DirNode* parent, std::vector<std::unique_ptr<DirNode>> children)
{
    if (!parent || children.empty()) return;
    // New children go after the existing ones: with three children and two new ones, rows 3 and 4
    // are announced.
    const int first = static_cast<int>(parent->children.size());
    beginInsertRows(IndexOf(parent), first, first + static_cast<int>(children.size()) - 1);
    int row = first;
    for (auto& child : children) {
        child->parent = parent;
        child->row = row++;
        parent->children.push_back(std::move(child));
    }
    endInsertRows();
}

void DirTreeModel::RemoveChildren(DirNode* parent)
{
    if (!parent || parent->children.empty()) return;
    beginRemoveRows(IndexOf(parent), 0, static_cast<int>(parent->children.size()) - 1);
    parent->children.clear();
    endRemoveRows();
}

void DirTreeModel::RemoveChild(DirNode* child)
{
    if (!child || !child->parent) return;
    DirNode* parent = child->parent;
    const int row = child->row;
    beginRemoveRows(IndexOf(parent), row, row);
    parent->children.erase(parent->children.begin() + row);
    // Later siblings shift up by one, so their stored rows are renumbered before views are told
    // the removal has ended.
    Renumber(parent, row);
    endRemoveRows();
}

void DirTreeModel::Renumber(DirNode* parent, size_t from)
{
    for (size_t i = from; i < parent->children.size(); ++i) parent->children[i]->row = static_cast<int>(i);
}

void DirTreeModel::SyncChildren(DirNode* parent, std::vector<std::unique_ptr<DirNode>> fresh)
{
    if (!parent) return;
    QSet<QString> wanted;
    for (const auto& node : fresh) wanted.insert(node->text);
    auto& kids = parent->children;
    // Removal runs from the back so erasing one child does not shift the ones still to be checked.
    for (size_t i = kids.size(); i-- > 0;)
        if (!wanted.contains(kids[i]->text)) RemoveChild(kids[i].get());

    const QModelIndex at = IndexOf(parent);
    for (size_t i = 0; i < fresh.size(); ++i) {
        // Children before i already match fresh[0..i-1] in order, so the search for fresh[i]
        // starts at i.
        size_t j = i;
        while (j < kids.size() && kids[j]->text != fresh[i]->text) ++j;
        // No child has this text, so the fresh node itself moves into the tree at row i.
        if (j == kids.size()) {
            beginInsertRows(at, static_cast<int>(i), static_cast<int>(i));
            fresh[i]->parent = parent;
            kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(i), std::move(fresh[i]));
            Renumber(parent, i);
            endInsertRows();
            continue;
        }
        if (j != i) {
            // The search starts at i, so j is greater than i here and the row moves up;
            // destination i is the row it ends on.
            beginMoveRows(at, static_cast<int>(j), static_cast<int>(j), at, static_cast<int>(i));
            std::unique_ptr<DirNode> moving = std::move(kids[j]);
            kids.erase(kids.begin() + static_cast<std::ptrdiff_t>(j));
            kids.insert(kids.begin() + static_cast<std::ptrdiff_t>(i), std::move(moving));
            Renumber(parent, i);
            endMoveRows();
        }
        // A kept node takes only the hidden flag from the fresh one; the fresh node is destroyed
        // with the vector.
        if (kids[i]->hidden != fresh[i]->hidden) {
            kids[i]->hidden = fresh[i]->hidden;
            const QModelIndex changed = IndexOf(kids[i].get());
            Q_EMIT dataChanged(changed, changed, {Qt::DecorationRole});
        }
    }
    // Two children with one text (a rename onto a known name) leave a surplus behind.
    while (kids.size() > fresh.size()) RemoveChild(kids.back().get());
}

void DirTreeModel::SetText(DirNode* node, const QString& text)
{
    if (!node) return;
    node->text = text;
    const QModelIndex at = IndexOf(node);
    Q_EMIT dataChanged(at, at, {Qt::DisplayRole});
}

QModelIndex DirTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0) return {};
    // At the top level only row 0 exists, and it is the root.
    if (!parent.isValid()) return row == 0 && root_ ? createIndex(0, 0, root_.get()) : QModelIndex();
    const DirNode* node = NodeAt(parent);
    if (row >= static_cast<int>(node->children.size())) return {};
    return createIndex(row, 0, node->children[row].get());
}

QModelIndex DirTreeModel::parent(const QModelIndex& child) const
{
    const DirNode* node = NodeAt(child);
    return node ? IndexOf(node->parent) : QModelIndex();
}

int DirTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid()) return root_ ? 1 : 0;
    if (parent.column() != 0) return 0;
    return static_cast<int>(NodeAt(parent)->children.size());
}

int DirTreeModel::columnCount(const QModelIndex&) const { return 1; }

bool DirTreeModel::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QVariant DirTreeModel::data(const QModelIndex& index, int role) const
{
    const DirNode* node = NodeAt(index);
    if (!node) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return node->text;
    case kHiddenRole: return node->hidden;
    case Qt::DecorationRole:
        switch (node->kind) {
        case DirNode::Kind::Root: return icons_.root;
        case DirNode::Kind::Volume: return icons_.volume[static_cast<int>(node->volumeKind)];
        case DirNode::Kind::Folder: return node->hidden ? icons_.hiddenFolder : icons_.folder;
        }
        return {};
    default: return {};
    }
}

Qt::ItemFlags DirTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace tvx
