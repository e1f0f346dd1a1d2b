#pragma once
// The folder tree: "Computer", the mounted volumes and their folders, loaded on demand.
// It owns the current folder and the folder histories: every change of folder goes
// through NavigateTo, which makes the folder the process's current directory and hands
// it to the candidate list.

#include "browse/folder_history.h"
#include "browse/ui/dir_tree_model.h"
#include "platform/volumes.h"

#include <QTimer>
#include <QTreeView>

#include <functional>

class QLineEdit;

namespace tvx {

class FolderListLink;

class TNrvDirTreeW : public QTreeView, private FolderNavigator {
    Q_OBJECT
public:
    using VolumeLister = platform::VolumeLister;

    // The drives are the volumes `volumes` gives (the program passes the host's mounted
    // volumes). The current path starts at `startPath`.
    TNrvDirTreeW(QWidget* parent, VolumeLister volumes, const QString& startPath = QStringLiteral("/"));
    ~TNrvDirTreeW() override;

    QString CurrentPath() const { return currentPath_; }
    QString PreviousPath() const { return previousPath_; }
    QString RootText() const { return rootText_; }

    void SetFileList(FolderListLink* list) { fileList_ = list; }
    void SetFolderEdit(QLineEdit* edit);
    void ShowPathInEdit(const QString& path);
    // How long a selection must settle before it is acted on (ms).
    void SetChangeDelay(int ms) { changeTimer_.setInterval(ms); }

    bool NavigateTo(const QString& path, int length = 0, bool addToHistory = true);
    bool SelectPath(const QString& path);

    QModelIndex RootNode() const;
    QModelIndex SelectedNode() const { return currentIndex(); }
    bool IsRootNode(const QModelIndex& node) const;
    bool IsDriveNode(const QModelIndex& node) const;
    QString NodePath(const QModelIndex& node) const;
    bool NodeMatchesPath(const QModelIndex& node, const QString& path, int length = 0) const;

    void LoadChildren(const QModelIndex& node);
    void ReloadChildren(const QModelIndex& node);
    void PreloadGrandchildren(const QModelIndex& node);
    QModelIndex BuildDriveNodes();
    QModelIndex RebuildDrives();
    // Loads the node's children when it has none; a name not found among children read
    // earlier makes the node read its folder once more (it may have been made since).
    QModelIndex FindChildByName(const QModelIndex& node, const QString& name);
    QModelIndex ChildNamed(const QModelIndex& node, const QString& name, bool ignoreCase) const;
    // Removing and renaming a child match its name as the node's path form does: exactly
    // on this host, where "A" and "a" are two folders.
    bool RemoveChildByName(const QModelIndex& node, const QString& name);
    bool RenameChild(const QModelIndex& node, const QString& oldName, const QString& newName);
    // The node of a folder among the nodes loaded so far (nothing is read), or none.
    QModelIndex LoadedNodeOf(const QString& path) const;
    // A subfolder of `folder` was renamed on disk: its node follows, and so do the
    // current folder, the folder input box and the list when they lay inside it.
    void FolderRenamed(const QString& folder, const QString& oldName, const QString& newName);
    // Reads the children of a folder's loaded node again, keeping the nodes of folders
    // that are still there with what was loaded below them.
    void RefreshFolder(const QString& folder);
    // "&Refresh Folder/File List": re-read the selected node, expand it, refill the list.
    void RefreshSelectedFolder();
    // The tree's half of it, where the window refills the list itself.
    void ReloadSelectedNode();

    FolderHistory& History() { return history_; }
    const FolderHistory& History() const { return history_; }
    void PushBackHistory(const QString& path) { history_.PushBackHistory(path); }
    bool GoBack() { return history_.GoBack(*this); }
    bool GoForward() { return history_.GoForward(*this); }
    JumpResult JumpToHistory(qsizetype index, bool back, QString* entry = nullptr)
    {
        return history_.JumpTo(index, back, *this, entry);
    }

    DirTreeModel* Model() const { return model_; }
    // Shows the volumes of another lister (tests give their own) and selects the
    // volume of the current path again.
    void SetVolumeLister(VolumeLister volumes);

Q_SIGNALS:
    // The selection settled and the tree navigated to it.
    void Changed();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void EnsureNodes();
    void SelectInitialDrive();
    void SelectNode(const QModelIndex& node);
    void OnCurrentChanged();
    void OnChangeSettled();
    // False when the user cancelled the list's fill of the folder.
    bool HandToList(const QString& path);
    bool FallBackToLastGoodFolder();
    DirNode* VolumeFor(const QString& path, QStringList* names) const;
    DirNode* DriveNodeOf(const QModelIndex& node) const;
    bool IgnoresCase(const QModelIndex& node) const;
    void ReadChildrenAgain(const QModelIndex& node);

    bool SelectedNodeMatches(const QString& path) const override;
    QString SelectedNodePath() const override;
    bool NavigateWithoutHistory(const QString& path) override { return NavigateTo(path, 0, false); }

    DirTreeModel* model_;
    VolumeLister volumes_;
    QString currentPath_;
    QString previousPath_;
    QString rootText_;
    FolderHistory history_;
    QLineEdit* folderEdit_ = nullptr;
    FolderListLink* fileList_ = nullptr;
    QTimer changeTimer_;
};

} // namespace tvx
