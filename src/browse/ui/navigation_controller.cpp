/*
 * Connects the window's navigation widgets to the folder tree: the back, forward, history and up
 * buttons, the tree's context menu with its history submenus, the folder edit box, and files
 * dropped on the window. The tree is the centre. The candidate list is reached through a
 * FileListLink handed to the tree, and folders the list enters by itself are passed back so that
 * the tree follows. The widgets may be deleted before the controller, so handlers check the tree
 * pointer before using it, and the destroyed handlers clear the pointers and detach the link.
 */
#include "browse/ui/navigation_controller.h"

#include "browse/folder_paths.h"
#include "browse/subfolders.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/folder_list_link.h"
#include "text/message_sink.h"

#include <QAbstractButton>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QWidget>

namespace tvx {

namespace {

const QString kParentCaption = QStringLiteral("Parent Directory");
const QString kSetFolderCaption = QStringLiteral("Set Folder");

std::u16string U16(const QString& text) { return text.toStdU16String(); }

// arg is attached as a text argument only when it is given; a null QString means none.
void Show(const QString& text, const QString& caption, int captionId, int textId, MsgIcon icon,
          const QString& arg = QString())
{
    Message m;
    m.text = U16(text);
    if (!arg.isNull()) m.textArgs = {U16(arg)};
    m.caption = U16(caption);
    m.captionId = captionId;
    m.textId = textId;
    m.icon = icon;
    ShowMessage(m);
}

// A menu caption shows '&' only when doubled.
QString MenuCaption(const QString& path)
{
    QString caption = path;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A drag counts when at least one URL is a local file; the other URLs are skipped when the drop is
// handled.
bool HasLocalFiles(const QMimeData* data)
{
    if (!data || !data->hasUrls()) return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return true;
    return false;
}

// Hands the tree's folder to the candidate list and notices when the list enters a
// folder by itself (Enter on a folder in Directory Mode), so the tree can follow.
class FileListLink : public FolderListLink {
public:
    explicit FileListLink(TNrvFileListViewW* list) : list_(list) {}
    bool SetDirectory(const QString& path) override
    {
        // While handing_ is set, a directoryChanged from the list comes from the tree's own
        // request, and the LinkList handler leaves the tree alone instead of navigating again.
        handing_ = true;
        // A folder that was refused without being cancelled still counts as shown, because the
        // link's contract keeps false for a cancelled fill only.
        const bool shown = list_->SetDirectory(path) || !list_->Cancelled();
        handing_ = false;
        return shown;
    }
    QString Directory() const override { return list_->Directory(); }
    void RefillKeepSelection() override { list_->RefillKeepSelection(); }
    bool Handing() const { return handing_; }

private:
    TNrvFileListViewW* list_;
    bool handing_ = false;
};

} // namespace

NavigationController::NavigationController(QWidget* window, const NavigationWidgets& widgets)
    : QObject(window), window_(window), w_(widgets), popupBack_(new QMenu(window)),
      popupForward_(new QMenu(window))
{
    popupBack_->setObjectName(QStringLiteral("mnpDirHistBack"));
    popupForward_->setObjectName(QStringLiteral("mnpDirHistFF"));
    ForgetWidgetsWhenDestroyed();
    ConnectButtons();
    SetUpTreeMenu();
    LinkList();
    if (w_.folderEdit) {
        if (w_.tree) w_.tree->SetFolderEdit(w_.folderEdit);
        connect(w_.folderEdit, &QLineEdit::returnPressed, this, &NavigationController::FolderBoxEnter);
    }
}

NavigationController::~NavigationController()
{
    // The tree keeps the raw FileListLink pointer, which is destroyed with this controller, so the
    // tree lets go of it first.
    if (w_.tree && listLink_) w_.tree->SetFileList(nullptr);
}

void NavigationController::ForgetWidgetsWhenDestroyed()
{
    // The tree and the list belong to the window's layout, which may delete them before
    // this controller (a window deletes its children in the order they were made).
    if (w_.tree) connect(w_.tree, &QObject::destroyed, this, [this] { w_.tree = nullptr; });
    if (w_.list)
        connect(w_.list, &QObject::destroyed, this, [this] {
            if (w_.tree && listLink_) w_.tree->SetFileList(nullptr);
            listLink_.reset();
            w_.list = nullptr;
        });
}

void NavigationController::ConnectButtons()
{
    // Absent buttons are skipped; the generic handler lets each button carry its own lambda.
    auto hook = [this](QAbstractButton* button, auto handler) {
        if (button) connect(button, &QAbstractButton::clicked, this, handler);
    };
    hook(w_.back, [this] { BackOrForward(true); });
    hook(w_.forward, [this] { BackOrForward(false); });
    hook(w_.histBack, [this] { HistoryArrow(true); });
    hook(w_.histForward, [this] { HistoryArrow(false); });
    hook(w_.up, [this] { Up(); });
}

void NavigationController::SetUpTreeMenu()
{
    if (!w_.treeMenu) return;
    // Submenus already in the menu, found by object name, are reused rather than added again.
    menuBack_ = w_.treeMenu->findChild<QMenu*>(QStringLiteral("mnpDlbHistBack"));
    menuForward_ = w_.treeMenu->findChild<QMenu*>(QStringLiteral("mnpDlbHistFF"));
    if (!menuBack_) {
        separator_ = w_.treeMenu->addSeparator();
        menuBack_ = w_.treeMenu->addMenu(QStringLiteral("Backward Directory  History"));
        menuBack_->setObjectName(QStringLiteral("mnpDlbHistBack"));
    }
    if (!menuForward_) {
        menuForward_ = w_.treeMenu->addMenu(QStringLiteral("Forward Directory  History"));
        menuForward_->setObjectName(QStringLiteral("mnpDlbHistFF"));
    }
    // When the submenus already existed, the separator is looked up by its name instead of being
    // made.
    if (!separator_) {
        for (QAction* action : w_.treeMenu->actions())
            if (action->objectName() == QStringLiteral("mnpSepDH")) separator_ = action;
    }
    if (separator_) separator_->setObjectName(QStringLiteral("mnpSepDH"));
    connect(w_.treeMenu, &QMenu::aboutToShow, this, &NavigationController::TreeMenuPopup);
    if (w_.tree) {
        w_.tree->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w_.tree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            // customContextMenuRequested gives the point in viewport coordinates, so it is mapped
            // from the viewport, not from the tree.
            w_.treeMenu->popup(w_.tree->viewport()->mapToGlobal(at));
        });
    }
    // Runs once now so that empty history submenus are hidden before the menu is first shown.
    TreeMenuPopup();
}

void NavigationController::LinkList()
{
    if (!w_.tree || !w_.list) return;
    auto link = std::make_unique<FileListLink>(w_.list);
    // The tree gets the raw pointer, while listLink_ keeps ownership.
    FileListLink* raw = link.get();
    listLink_ = std::move(link);
    w_.tree->SetFileList(raw);
    connect(w_.list, &TNrvFileListViewW::directoryChanged, this, [this, raw](const QString& dir) {
        // Only folders the list entered by itself reach the tree. Changes the tree caused, an
        // emptied list and the folder the tree already shows are ignored.
        if (!w_.tree || raw->Handing() || dir.isEmpty() || SameFolderPath(dir, w_.tree->CurrentPath())) return;
        w_.tree->NavigateTo(dir);
    });
    connect(w_.list, &TNrvFileListViewW::folderDelisted, this, [this](const QString& name) {
        // The delisted subfolder is removed from the tree node of the list's folder, so the tree
        // stays in step.
        if (w_.tree) w_.tree->RemoveChildByName(w_.tree->LoadedNodeOf(w_.list->Directory()), name);
    });
}

void NavigationController::ShowStatus(const QString& text) const
{
    if (w_.showStatus) w_.showStatus(text);
}

void NavigationController::ShowNoMoreHistory(bool back) const
{
    ShowStatus(back ? QStringLiteral("No more directory history for retreat!")
                    : QStringLiteral("No more directory history for advance!"));
}

void NavigationController::BackOrForward(bool back)
{
    if (!w_.tree) return;
    const bool moved = back ? w_.tree->GoBack() : w_.tree->GoForward();
    if (!moved) ShowNoMoreHistory(back);
}

void NavigationController::BuildHistoryMenu(QMenu* submenu, bool back)
{
    if (!submenu || !w_.tree) return;
    const QStringList items = back ? w_.tree->History().BackItems() : w_.tree->History().ForwardItems();
    if (items.isEmpty()) {
        submenu->clear();
        submenu->menuAction()->setVisible(false);
    } else {
        submenu->menuAction()->setVisible(true);
        QList<QAction*> actions = submenu->actions();
        // Actions are reused. With 5 actions and 3 items, the last two are deleted; with 2 actions
        // and 3 items, one is added. Text and index are then set on all of them.
        for (qsizetype i = actions.size() - 1; i >= items.size(); --i) delete actions[i];
        for (qsizetype i = actions.size(); i < items.size(); ++i) {
            QAction* action = submenu->addAction(QString());
            connect(action, &QAction::triggered, this,
                    [this, action, back] { JumpToHistory(action->data().toInt(), back); });
        }
        actions = submenu->actions();
        for (qsizetype i = 0; i < items.size(); ++i) {
            actions[i]->setText(MenuCaption(items[i]));
            actions[i]->setData(static_cast<int>(i));
        }
    }
    if (separator_) {
        // The separator shows only while at least one of the submenus does.
        const bool anyShown = (menuBack_ && menuBack_->menuAction()->isVisible()) ||
                              (menuForward_ && menuForward_->menuAction()->isVisible());
        separator_->setVisible(anyShown);
    }
}

void NavigationController::TreeMenuPopup()
{
    // This runs on aboutToShow, so the submenus list the history as it is when the menu opens.
    BuildHistoryMenu(menuBack_, true);
    BuildHistoryMenu(menuForward_, false);
}

void NavigationController::HistoryArrow(bool back)
{
    if (!w_.tree) return;
    const QStringList items = back ? w_.tree->History().BackItems() : w_.tree->History().ForwardItems();
    if (items.isEmpty()) {
        ShowNoMoreHistory(back);
        return;
    }
    QMenu* submenu = HistorySubmenu(back);
    // The submenu is rebuilt here as well, so the tree menu matches the list the popup shows.
    BuildHistoryMenu(submenu, back);
    QMenu* popup = HistoryPopup(back);
    // The popup is cleared each time, so its actions and their captured indexes match the current
    // items.
    popup->clear();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction* action = popup->addAction(MenuCaption(items[i]));
        action->setData(static_cast<int>(i));
        connect(action, &QAction::triggered, this, [this, i, back] { JumpToHistory(static_cast<int>(i), back); });
    }
    QAbstractButton* arrow = back ? w_.histBack : w_.histForward;
    // The popup opens under the arrow's bottom-left corner; without the button it opens at the
    // screen origin.
    const QPoint at = arrow ? arrow->mapToGlobal(arrow->rect().bottomLeft()) : QPoint();
    popup->popup(at);
}

void NavigationController::JumpToHistory(int index, bool back)
{
    if (!w_.tree) return;
    QString entry;
    const JumpResult result = w_.tree->JumpToHistory(index, back, &entry);
    // NoEntry and Reached end quietly. A jump that stays on the current folder gets its own
    // warning, and any other result is reported as a failed change to entry.
    if (result == JumpResult::NoEntry || result == JumpResult::Reached) return;
    const QString caption = back ? QStringLiteral("Backward Directory History")
                                 : QStringLiteral("Forward Directory History");
    if (result == JumpResult::AlreadyCurrent)
        Show(QStringLiteral("That's the current directory!"), caption, 0, 18895, MsgIcon::Warning);
    else
        Show(QStringLiteral("Cannot change directory to [%1]").arg(entry), caption, 0, 18880, MsgIcon::Warning,
             entry);
}

void NavigationController::Up()
{
    if (!w_.tree) return;
    const QModelIndex selected = w_.tree->SelectedNode();
    if (!selected.isValid()) return;
    // The root has nothing above it, so the user gets both a status line and a message.
    if (w_.tree->IsRootNode(selected)) {
        const QString text = QStringLiteral("Reached the root [%1].").arg(selected.data().toString());
        ShowStatus(text);
        Show(text, kParentCaption, 10495, 10490, MsgIcon::Information, selected.data().toString());
        return;
    }
    if (w_.tree->IsDriveNode(selected)) {
        // The change handling of the tree empties the candidate list.
        w_.tree->SelectPath(QString());
        return;
    }
    const QString current = w_.tree->CurrentPath();
    if (current.isEmpty()) {
        Show(QStringLiteral("Error!\n\nEmpty Directory!"), kParentCaption, 10495, 0, MsgIcon::Information);
        return;
    }
    const QString parent = ParentFolderPath(current);
    // An empty parent leaves the tree where it is.
    if (!parent.isEmpty()) w_.tree->NavigateTo(parent, 0, true);
}

void NavigationController::FolderBoxEnter()
{
    if (!w_.folderEdit || !w_.tree) return;
    const QString text = w_.folderEdit->text();
    if (text.isEmpty()) return;
    // The current folder is the process's current directory, except at "Computer".
    const QString current = w_.tree->CurrentPath() == w_.tree->RootText() ? CurrentFolder()
                                                                          : w_.tree->CurrentPath();
    const QString target = FolderBoxTarget(text, current);
    if (IsExistingFolder(target)) {
        // If navigation fails anyway, the box goes back to showing the tree's folder.
        if (!w_.tree->NavigateTo(target, 0, true)) w_.tree->ShowPathInEdit(w_.tree->CurrentPath());
        return;
    }
    // The message depends on whether the text has a drive part. Either way, the box then shows the
    // tree's folder again.
    if (HasDrivePart(text)) {
        Show(QStringLiteral("The drive and/or folder specified in the edit field\n\n[%1]\n\ndoes not "
                            "exist !\n\nThe current folder won't change.").arg(text),
             kSetFolderCaption, 6168, 2580, MsgIcon::Warning, text);
    } else {
        Show(QStringLiteral("Invalid drive portion specified in the edit field !"), kSetFolderCaption,
             6168, 6163, MsgIcon::Warning);
    }
    w_.tree->ShowPathInEdit(w_.tree->CurrentPath());
}

void NavigationController::BringWindowToFront()
{
    if (!window_) return;
    // A minimized window must be restored with showNormal, because show alone would leave it
    // minimized.
    if (window_->isMinimized()) window_->showNormal();
    else window_->show();
    window_->raise();
    window_->activateWindow();
}

void NavigationController::FilesDropped(const QList<QUrl>& urls)
{
    if (urls.isEmpty() || !w_.tree) return;
    BringWindowToFront();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        // Each dropped item is turned into a folder, with a flag saying whether the item is itself
        // a folder. The folders that exist are navigated to in the order they were dropped.
        const QString folder = DroppedItemFolder(path, IsExistingFolder(path));
        if (IsExistingFolder(folder)) w_.tree->NavigateTo(folder, 0, true);
    }
}

void NavigationController::AcceptDroppedFiles(bool accept)
{
    if (!window_) return;
    window_->setAcceptDrops(accept);
    // The filter is installed only while drops are accepted, so drag events reach eventFilter only
    // then.
    if (accept) window_->installEventFilter(this);
    else window_->removeEventFilter(this);
}

bool NavigationController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // Returning false leaves drags without local files to the window's normal handling.
        if (!HasLocalFiles(drag->mimeData())) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!HasLocalFiles(drop->mimeData())) return false;
        drop->acceptProposedAction();
        // All URLs are passed on; FilesDropped skips the ones that are not local.
        FilesDropped(drop->mimeData()->urls());
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}

} // namespace tvx
