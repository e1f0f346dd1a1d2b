#pragma once
// The nodes of the folder tree: "Computer", its volumes and the folders loaded so far.
// The model holds no file-system logic; the tree view fills it.

#include "platform/volumes.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <memory>
#include <vector>

namespace tvx {

struct DirNode {
    enum class Kind { Root, Volume, Folder };
    Kind kind = Kind::Folder;
    QString text;
    QString rootPath; // volumes only
    platform::VolumeKind volumeKind = platform::VolumeKind::Fixed;
    bool hidden = false;
    DirNode* parent = nullptr;
    int row = 0;
    std::vector<std::unique_ptr<DirNode>> children;
};

struct DirTreeIcons {
    QIcon root;
    QIcon volume[5]; // by platform::VolumeKind
    QIcon folder;
    QIcon hiddenFolder;
};

class DirTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    static constexpr int kHiddenRole = Qt::UserRole + 1;

    explicit DirTreeModel(QObject* parent = nullptr);
    ~DirTreeModel() override;

    void SetIcons(DirTreeIcons icons) { icons_ = std::move(icons); }

    DirNode* Root() const { return root_.get(); }
    void CreateRoot(const QString& text);
    DirNode* NodeAt(const QModelIndex& index) const;
    QModelIndex IndexOf(const DirNode* node) const;

    // Appends children in the given order.
    void AddChildren(DirNode* parent, std::vector<std::unique_ptr<DirNode>> children);
    void RemoveChildren(DirNode* parent);
    void RemoveChild(DirNode* child);
    void SetText(DirNode* node, const QString& text);
    // Makes the children those of `fresh`, in its order: a child whose text is in `fresh`
    // stays (with its own children), the others go, the new ones come in.
    void SyncChildren(DirNode* parent, std::vector<std::unique_ptr<DirNode>> fresh);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void Renumber(DirNode* parent, size_t from);

    std::unique_ptr<DirNode> root_;
    DirTreeIcons icons_;
};

} // namespace tvx
