/*
 * Builds and runs the folder tree: a root node, one node per volume from the lister, and folder
 * nodes read from disk only when needed. A change of the current index starts a single-shot timer,
 * and when it settles the node's path goes through NavigateTo, which selects the node, calls
 * ChangeCurrentFolder and hands the folder to the linked list, undoing the path change if the
 * list's fill is cancelled. A node is known only by its text within its parent, so NodePath
 * rebuilds every path by walking up to a volume's root path. Refresh and rename calls from outside
 * touch only nodes already loaded.
 */
#include "browse/ui/dir_tree_view.h"

#include "browse/folder_paths.h"
#include "browse/ui/folder_list_link.h"
#include "browse/ui/type_icons.h"
#include "browse/subfolders.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tvx {

namespace {

// The root node's text, and the value of currentPath_ while the root is selected; NavigateTo
// compares paths against it to recognise a move to the root.
const QString kRootText = QStringLiteral("Computer");
// Every currentChanged restarts the timer, so a run of index changes closer together than 50 ms,
// such as a held arrow key, ends in a single navigation.
constexpr int kChangeDelayMs = 50;

// Draws the icon's 16×16 pixmap at 45% opacity onto a transparent pixmap of the same size, giving
// the faded picture used for hidden folders.
QIcon PaleIcon(const QIcon& icon)
{
    QPixmap source = icon.pixmap(16, 16);
    QPixmap pale(source.size());
    pale.fill(Qt::transparent);
    QPainter painter(&pale);
    painter.setOpacity(0.45);
    painter.drawPixmap(0, 0, source);
    // The painter must finish with the pixmap before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pale);
}

// Folders show the open folder while selected.
QIcon WithOpenWhenSelected(const QIcon& normal, const QIcon& open)
{
    // Only the 16×16 pixmaps are kept, so the result holds one size; the Selected mode tells the
    // view to draw the open picture for a selected item.
    QIcon icon(normal.pixmap(16, 16));
    icon.addPixmap(open.pixmap(16, 16), QIcon::Selected);
    return icon;
}

// The desktop theme's pictures (the theme is read once for the whole window anyway); the
// style's own where the theme has none, which cost a decoding of several sizes each.
DirTreeIcons MakeIcons(const QStyle* style)
{
    // A theme icon that comes back null is treated as missing, and the style's standard pixmap is
    // used in its place.
    auto icon = [style](const char* name, QStyle::StandardPixmap fallback) {
        QIcon themed = DesktopThemeIcon(QString::fromLatin1(name));
        return themed.isNull() ? style->standardIcon(fallback) : themed;
    };
    DirTreeIcons icons;
    const QIcon open = icon("folder-open", QStyle::SP_DirOpenIcon);
    const QIcon closed = icon("folder", QStyle::SP_DirClosedIcon);
    icons.root = icon("computer", QStyle::SP_ComputerIcon);
    icons.volume[static_cast<int>(platform::VolumeKind::Removable)] = icon("drive-removable-media", QStyle::SP_DriveFDIcon);
    icons.volume[static_cast<int>(platform::VolumeKind::Fixed)] = icon("drive-harddisk", QStyle::SP_DriveHDIcon);
    icons.volume[static_cast<int>(platform::VolumeKind::Network)] = icon("network-server", QStyle::SP_DriveNetIcon);
    icons.volume[static_cast<int>(platform::VolumeKind::Optical)] = icon("media-optical", QStyle::SP_DriveCDIcon);
    // The array is indexed by the VolumeKind's integer value; RAM disks reuse the fixed-disk
    // picture.
    icons.volume[static_cast<int>(platform::VolumeKind::RamDisk)] = icons.volume[static_cast<int>(platform::VolumeKind::Fixed)];
    icons.folder = WithOpenWhenSelected(closed, open);
    // Hidden folders are faded only while closed; when selected they show the same open picture as
    // other folders.
    icons.hiddenFolder = WithOpenWhenSelected(PaleIcon(closed), open);
    return icons;
}

// Reads, sorts and wraps the subfolders of `path` as Folder nodes holding only name and hidden
// flag; parent and row are not set here.
std::vector<std::unique_ptr<DirNode>> FolderNodes(const QString& path)
{
    std::vector<SubfolderEntry> entries;
    std::vector<std::unique_ptr<DirNode>> nodes;
    // A folder that cannot be read simply has no children.
    if (!ListSubfolders(path, entries)) return nodes;
    SortSubfolders(entries);
    nodes.reserve(entries.size());
    for (auto& entry : entries) {
        auto node = std::make_unique<DirNode>();
        node->text = std::move(entry.name);
        node->hidden = entry.hidden;
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace

// The model is created with the view as its QObject parent, so Qt deletes it together with the
// view.
TNrvDirTreeW::TNrvDirTreeW(QWidget* parent, VolumeLister volumes, const QString& startPath)
    : QTreeView(parent), model_(new DirTreeModel(this)),
      volumes_(std::move(volumes)),
      currentPath_(startPath)
{
    setObjectName(QStringLiteral("dirTree"));
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSortingEnabled(false);
    setMinimumHeight(10);
    model_->SetIcons(MakeIcons(style()));
    setModel(model_);
    changeTimer_.setSingleShot(true);
    changeTimer_.setInterval(kChangeDelayMs);
    connect(&changeTimer_, &QTimer::timeout, this, &TNrvDirTreeW::OnChangeSettled);
    // Connected after setModel because setModel gives the view a new selection model, and a
    // connection made before would be on the old one.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TNrvDirTreeW::OnCurrentChanged);
    connect(this, &QTreeView::expanded, this, &TNrvDirTreeW::PreloadGrandchildren);
    // Builds the root and drives at once; the call in showEvent then returns early because a root
    // already exists.
    EnsureNodes();
}

TNrvDirTreeW::~TNrvDirTreeW() = default;

void TNrvDirTreeW::showEvent(QShowEvent* event)
{
    EnsureNodes();
    QTreeView::showEvent(event);
}

void TNrvDirTreeW::mousePressEvent(QMouseEvent* event)
{
    // A right click opens the pop-up menu without changing the folder.
    if (event->button() == Qt::RightButton) {
        // The event is accepted and not passed to QTreeView, so the current index stays put and
        // the change timer is never started.
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void TNrvDirTreeW::EnsureNodes()
{
    // The presence of a root marks the tree as built. rootText_ is set before anything asks
    // NodePath for the root.
    if (model_->Root()) return;
    rootText_ = kRootText;
    model_->CreateRoot(rootText_);
    RebuildDrives();
    SelectInitialDrive();
}

void TNrvDirTreeW::SelectInitialDrive()
{
    // Selects the volume holding currentPath_, else the first volume, else clears the current
    // index. Selecting changes the current index and so starts the change timer.
    if (!currentPath_.isEmpty()) {
        if (DirNode* volume = VolumeFor(currentPath_, nullptr)) {
            SelectNode(model_->IndexOf(volume));
            return;
        }
    }
    const DirNode* root = model_->Root();
    if (!root->children.empty()) SelectNode(model_->IndexOf(root->children.front().get()));
    else selectionModel()->clearCurrentIndex();
}

void TNrvDirTreeW::SelectNode(const QModelIndex& node)
{
    // ClearAndSelect makes the node the only selected and current item; the edit box is updated
    // now rather than after the timer.
    selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
    scrollTo(node);
    ShowPathInEdit(NodePath(node));
}

QModelIndex TNrvDirTreeW::RootNode() const { return model_->IndexOf(model_->Root()); }

bool TNrvDirTreeW::IsRootNode(const QModelIndex& node) const
{
    const DirNode* n = model_->NodeAt(node);
    return n && n->kind == DirNode::Kind::Root;
}

bool TNrvDirTreeW::IsDriveNode(const QModelIndex& node) const
{
    const DirNode* n = model_->NodeAt(node);
    return n && n->kind == DirNode::Kind::Volume;
}

QString TNrvDirTreeW::NodePath(const QModelIndex& node) const
{
    const DirNode* n = model_->NodeAt(node);
    // Recurses up through parents: a Folder's path is its parent's path joined with its text,
    // ending at a Volume's rootPath. Example: volume "/mnt/usb", folder "a", child "b" gives
    // JoinFolderPath(JoinFolderPath("/mnt/usb", "a"), "b").
    if (!n || n->kind == DirNode::Kind::Root) return rootText_;
    if (n->kind == DirNode::Kind::Volume) return n->rootPath;
    return JoinFolderPath(NodePath(model_->IndexOf(n->parent)), n->text);
}

bool TNrvDirTreeW::NodeMatchesPath(const QModelIndex& node, const QString& path, int length) const
{
    // A positive `length` compares only that many leading characters; the root node and an empty
    // path never match.
    const QString p = length > 0 ? path.left(length) : path;
    if (!node.isValid() || p.isEmpty() || IsRootNode(node)) return false;
    return SameFolderPath(NodePath(node), p);
}

void TNrvDirTreeW::SetFolderEdit(QLineEdit* edit)
{
    folderEdit_ = edit;
    ShowPathInEdit(currentPath_);
}

void TNrvDirTreeW::ShowPathInEdit(const QString& path)
{
    if (!folderEdit_) return;
    // setText moves the caret to the end, so the caret, or the start of the selection, is put back
    // where it was.
    const int caret = folderEdit_->hasSelectedText() ? folderEdit_->selectionStart()
                                                     : folderEdit_->cursorPosition();
    folderEdit_->setText(PathForEdit(path));
    folderEdit_->setCursorPosition(caret);
}

QModelIndex TNrvDirTreeW::BuildDriveNodes()
{
    DirNode* root = model_->Root();
    // Drives that already exist are returned as they are, so calling this twice adds no
    // duplicates; RebuildDrives clears them first.
    if (!root->children.empty()) return model_->IndexOf(root->children.front().get());
    std::vector<std::unique_ptr<DirNode>> drives;
    // With no lister set the tree has a root and no drives.
    const std::vector<platform::Volume> volumes = volumes_ ? volumes_() : std::vector<platform::Volume>{};
    for (const platform::Volume& volume : volumes) {
        auto node = std::make_unique<DirNode>();
        node->kind = DirNode::Kind::Volume;
        node->text = volume.caption;
        node->rootPath = volume.rootPath;
        node->volumeKind = volume.kind;
        drives.push_back(std::move(node));
    }
    model_->AddChildren(root, std::move(drives));
    // Each volume's top-level folders are read right away.
    for (const auto& drive : root->children) LoadChildren(model_->IndexOf(drive.get()));
    expand(RootNode());
    return root->children.empty() ? QModelIndex() : model_->IndexOf(root->children.front().get());
}

QModelIndex TNrvDirTreeW::RebuildDrives()
{
    model_->RemoveChildren(model_->Root());
    return BuildDriveNodes();
}

void TNrvDirTreeW::LoadChildren(const QModelIndex& node)
{
    DirNode* n = model_->NodeAt(node);
    // An empty children list means "not read yet", so a folder with no subfolders is read again on
    // every call. The root gets its drives and becomes the selection.
    if (!n || !n->children.empty()) return;
    if (n->kind == DirNode::Kind::Root) {
        BuildDriveNodes();
        SelectNode(RootNode());
        return;
    }
    model_->AddChildren(n, FolderNodes(NodePath(node)));
    // The children read tell from now on whether the node can open.
    if (n->hasSubfolders && n->children.empty()) {
        n->hasSubfolders = false;
        if (n->parent) model_->ChildrenChanged(n->parent);
    }
}

void TNrvDirTreeW::ReloadChildren(const QModelIndex& node)
{
    // Unlike ReadChildrenAgain, this drops everything loaded below the node before reading it
    // again.
    model_->RemoveChildren(model_->NodeAt(node));
    LoadChildren(node);
}

void TNrvDirTreeW::PreloadGrandchildren(const QModelIndex& node)
{
    DirNode* n = model_->NodeAt(node);
    if (!n) return;
    // Connected to `expanded`; the root's first expansion only builds the drives.
    if (n->kind == DirNode::Kind::Root && n->children.empty()) {
        BuildDriveNodes();
        return;
    }
    // A folder opened on the strength of its expand button reads its children now.
    LoadChildren(node);
    // Each child gets its expand button from a look that stops at its first subfolder:
    // the files of folders the user does not open are never looked at.
    const QString path = NodePath(node);
    // Children already loaded keep their state; only the unread ones get a subfolder check.
    for (const auto& child : n->children) {
        if (child->children.empty()) child->hasSubfolders = HasSubfolders(JoinFolderPath(path, child->text));
    }
    model_->ChildrenChanged(n);
}

QModelIndex TNrvDirTreeW::ChildNamed(const QModelIndex& node, const QString& name, bool ignoreCase) const
{
    const DirNode* n = model_->NodeAt(node);
    if (!n) return {};
    // An exact match wins: on this host "A" and "a" can be two folders.
    for (const auto& child : n->children)
        if (child->text == name) return model_->IndexOf(child.get());
    // When both passes run, the first child in row order that matches wins.
    if (!ignoreCase) return {};
    for (const auto& child : n->children)
        if (child->text.compare(name, Qt::CaseInsensitive) == 0) return model_->IndexOf(child.get());
    return {};
}

bool TNrvDirTreeW::IgnoresCase(const QModelIndex& node) const
{
    // Case is ignored only for Windows-form paths, judged from the node's own path.
    return FormOfPath(NodePath(node)) == PathForm::Windows;
}

QModelIndex TNrvDirTreeW::FindChildByName(const QModelIndex& node, const QString& name)
{
    const DirNode* n = model_->NodeAt(node);
    if (!n) return {};
    // Captured before LoadChildren: children read just now cannot be stale, so the folder is read
    // a second time only when the children came from an earlier read.
    const bool readBefore = !n->children.empty();
    LoadChildren(node);
    QModelIndex child = ChildNamed(node, name, IgnoresCase(node));
    if (child.isValid() || !readBefore) return child;
    ReadChildrenAgain(node);
    return ChildNamed(node, name, IgnoresCase(node));
}

bool TNrvDirTreeW::RemoveChildByName(const QModelIndex& node, const QString& name)
{
    // Only the loaded node is removed; nothing on disk is touched.
    const QModelIndex child = ChildNamed(node, name, IgnoresCase(node));
    if (!child.isValid()) return false;
    model_->RemoveChild(model_->NodeAt(child));
    return true;
}

bool TNrvDirTreeW::RenameChild(const QModelIndex& node, const QString& oldName, const QString& newName)
{
    const QModelIndex child = ChildNamed(node, oldName, IgnoresCase(node));
    if (!child.isValid()) return false;
    // Only the node's text changes; its loaded children stay below it.
    model_->SetText(model_->NodeAt(child), newName);
    return true;
}

QModelIndex TNrvDirTreeW::LoadedNodeOf(const QString& path) const
{
    QStringList names;
    // An empty path, or one no volume holds, gives an invalid index; so does any name along the
    // way that is not loaded.
    DirNode* volume = path.isEmpty() ? nullptr : VolumeFor(path, &names);
    if (!volume) return {};
    QModelIndex node = model_->IndexOf(volume);
    for (const QString& name : names) {
        node = ChildNamed(node, name, IgnoresCase(node));
        if (!node.isValid()) return {};
    }
    return node;
}

void TNrvDirTreeW::ReadChildrenAgain(const QModelIndex& node)
{
    DirNode* n = model_->NodeAt(node);
    // The root's children are drives and are rebuilt by RebuildDrives instead.
    if (!n || n->kind == DirNode::Kind::Root) return;
    std::vector<std::unique_ptr<DirNode>> fresh = FolderNodes(NodePath(node));
    // The folder shown inside a child that is gone: its parent is shown instead.
    QModelIndex shown = currentIndex();
    while (shown.isValid() && shown.parent() != node) shown = shown.parent();
    // The ancestor of the current node that is a direct child of `node` is looked up by exact text
    // in the fresh list; if it is gone, selecting `node` first keeps the current index out of the
    // subtree SyncChildren is about to drop.
    if (shown.isValid()) {
        const QString shownText = model_->NodeAt(shown)->text;
        const bool stays = std::any_of(fresh.begin(), fresh.end(),
                                       [&shownText](const auto& f) { return f->text == shownText; });
        if (!stays) SelectNode(node);
    }
    model_->SyncChildren(n, std::move(fresh));
    // New children get their expand buttons as on an expansion.
    if (isExpanded(node)) PreloadGrandchildren(node);
}

void TNrvDirTreeW::RefreshFolder(const QString& folder)
{
    const QModelIndex node = LoadedNodeOf(folder);
    // A folder whose node was never loaded is left alone.
    if (node.isValid()) ReadChildrenAgain(node);
}

void TNrvDirTreeW::FolderRenamed(const QString& folder, const QString& oldName, const QString& newName)
{
    // When the folder's node is not loaded, LoadedNodeOf gives an invalid index and ChildNamed
    // finds nothing, so the rename is skipped.
    RenameChild(LoadedNodeOf(folder), oldName, newName);
    const QString oldPath = JoinFolderPath(folder, oldName);
    QString path = JoinFolderPath(folder, newName);
    // While the root is current there is nothing inside the renamed folder to follow.
    const auto below = currentPath_ == rootText_ ? std::nullopt : NamesBelowRoot(currentPath_, oldPath);
    if (!below) return;
    // The names of the current path below the old folder are re-joined under the new name; for a
    // current path of "/d/x/z" with folder "/d", "x" renamed to "y", that gives "/d/y/z".
    for (const QString& name : *below) path = JoinFolderPath(path, name);
    // The folder shown was inside the renamed one: it is now under the new name.
    if (const auto previous = NamesBelowRoot(previousPath_, oldPath)) {
        QString moved = JoinFolderPath(folder, newName);
        for (const QString& name : *previous) moved = JoinFolderPath(moved, name);
        previousPath_ = moved;
    }
    currentPath_ = path;
    ChangeCurrentFolder(path);
    SelectPath(path);
    HandToList(path);
}

void TNrvDirTreeW::SetVolumeLister(VolumeLister volumes)
{
    volumes_ = std::move(volumes);
    RebuildDrives();
    SelectInitialDrive();
    // Only the nodes changed, not the current folder.
    changeTimer_.stop();
}

void TNrvDirTreeW::ReloadSelectedNode()
{
    const QModelIndex node = currentIndex();
    if (!node.isValid()) return;
    // Reloading drops what was loaded below the node before reading it anew.
    ReloadChildren(node);
    // Its children have just been read again: give them exact expand buttons.
    PreloadGrandchildren(node);
    expand(node);
}

void TNrvDirTreeW::RefreshSelectedFolder()
{
    ReloadSelectedNode();
    // The list is refilled keeping its chosen row, found again by caption.
    if (fileList_) fileList_->RefillKeepSelection();
}

DirNode* TNrvDirTreeW::VolumeFor(const QString& path, QStringList* names) const
{
    DirNode* best = nullptr;
    qsizetype bestLength = -1;
    for (const auto& drive : model_->Root()->children) {
        auto below = NamesBelowRoot(path, drive->rootPath);
        // Nested mounts: the deepest volume holding the path owns it.
        if (below && drive->rootPath.size() > bestLength) {
            best = drive.get();
            bestLength = drive->rootPath.size();
            // `names` is overwritten on each new best, so it ends holding the names below the
            // chosen volume.
            if (names) *names = std::move(*below);
        }
    }
    return best;
}

bool TNrvDirTreeW::SelectPath(const QString& path)
{
    EnsureNodes();
    if (path.isEmpty()) {
        SelectNode(RootNode());
        return true;
    }
    QStringList names;
    DirNode* volume = VolumeFor(path, &names);
    // False only when no volume holds the path; an empty path selects the root.
    if (!volume) return false;
    QModelIndex node = model_->IndexOf(volume);
    // FindChildByName reads folders as needed; at the first name not found the walk stops, and the
    // deepest existing ancestor is selected while the call still returns true.
    for (const QString& name : names) {
        const QModelIndex child = FindChildByName(node, name);
        if (!child.isValid()) break;
        node = child;
    }
    // The folder opened has its subfolders in the tree: they are the Directory Mode
    // candidates, and the tree follows their delisting and renaming.
    LoadChildren(node);
    SelectNode(node);
    return true;
}

bool TNrvDirTreeW::NavigateTo(const QString& path, int length, bool addToHistory)
{
    EnsureNodes();
    const QString p = length > 0 ? path.left(length) : path;
    const bool toRoot = p == rootText_;
    if (!toRoot && (p.size() < 1 || !IsNavigablePath(p))) return false;
    // Trailing separators are dropped except on UNC paths and the root text; the list is given an
    // empty path for the root.
    const QString work = toRoot || IsUncPath(p) ? p : WithoutTrailingSeparator(p);
    const QString listPath = toRoot ? QString() : work;

    const bool atRoot = currentPath_ == rootText_;
    // Both-root or the same folder is no move: the list is handed the folder again and false
    // returned. The selection NavigateTo makes also fires the timer, and that later call lands
    // here.
    const bool same = toRoot || atRoot ? toRoot && atRoot : SameFolderPath(work, currentPath_);
    if (same) {
        HandToList(listPath);
        return false;
    }
    if (!SelectPath(listPath)) return false;
    // A folder that cannot be made current ends in FallBackToLastGoodFolder, which always returns
    // false.
    if (!toRoot && !ChangeCurrentFolder(work)) return FallBackToLastGoodFolder();
    // Kept so that a cancelled fill can restore both the current and the previous path.
    const QString previousBefore = previousPath_;
    previousPath_ = currentPath_;
    currentPath_ = work;
    if (!HandToList(listPath)) {
        // The user cancelled the list's fill: the tree goes back to the folder still shown.
        currentPath_ = previousPath_;
        previousPath_ = previousBefore;
        const bool wasRoot = currentPath_ == rootText_;
        SelectPath(wasRoot ? QString() : currentPath_);
        if (!wasRoot) ChangeCurrentFolder(currentPath_);
        return false;
    }
    // Only a completed move with a previous folder goes into the back history.
    if (addToHistory && !previousPath_.isEmpty()) PushBackHistory(previousPath_);
    return true;
}

bool TNrvDirTreeW::FallBackToLastGoodFolder()
{
    // Prefers the current path, then the previous one; the list is pointed at it again, or
    // refilled if it already shows it.
    const QString fallback = currentPath_.isEmpty() ? previousPath_ : currentPath_;
    if (fallback.isEmpty()) return false;
    const QString listPath = fallback == rootText_ ? QString() : fallback;
    SelectPath(listPath);
    if (fileList_) {
        if (fileList_->Directory() != listPath) fileList_->SetDirectory(listPath);
        else fileList_->RefillKeepSelection();
    }
    return false;
}

bool TNrvDirTreeW::HandToList(const QString& path)
{
    // With no list linked, handing over always counts as done.
    return !fileList_ || fileList_->SetDirectory(path);
}

void TNrvDirTreeW::OnCurrentChanged() { changeTimer_.start(); }

void TNrvDirTreeW::OnChangeSettled()
{
    const QModelIndex node = currentIndex();
    // Navigation adds to the history; Changed is emitted even when no node is current.
    if (node.isValid()) NavigateTo(NodePath(node), 0, true);
    Q_EMIT Changed();
}

bool TNrvDirTreeW::SelectedNodeMatches(const QString& path) const
{
    // Used by the folder history through FolderNavigator.
    return NodeMatchesPath(currentIndex(), path);
}

QString TNrvDirTreeW::SelectedNodePath() const { return NodePath(currentIndex()); }

} // namespace tvx
