/*
 * Creates the folder tree and the folder input box inside the window's tree host and hands them,
 * with the folder bar's navigation buttons, the candidate list and a status-bar callback, to a new
 * NavigationController. The buttons that BuildFolderBar left disabled are enabled here, and the
 * refresh command is also connected to the tree.
 */
#include "app/folder_navigation_setup.h"

#include "app/main_window.h"
#include "app/status_panels.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"

#include <QAction>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace tvx {

namespace {

// The folder box has this fixed height and no frame.
constexpr int kFolderBoxHeight = 18;

QLineEdit* MakeFolderBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("edtFolder"));
    box->setFrame(false);
    box->setFixedHeight(kFolderBoxHeight);
    return box;
}

// The tree's pop-up: "&Explore Here", the two history submenus, "Properties...".
QMenu* MakeTreeMenu(TfrmTVX& window, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("mnpDlb"));
    if (QAction* explore = window.action(QStringLiteral("atExploreHere"))) menu->addAction(explore);
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QStringLiteral("mnpSepDH"));
    menu->addMenu(QStringLiteral("Backward Directory  History"))->setObjectName(QStringLiteral("mnpDlbHistBack"));
    menu->addMenu(QStringLiteral("Forward Directory  History"))->setObjectName(QStringLiteral("mnpDlbHistFF"));
    menu->addSeparator();
    if (QAction* properties = window.action(QStringLiteral("atProperties"))) menu->addAction(properties);
    return menu;
}

} // namespace

NavigationController* InstallFolderNavigation(TfrmTVX& window, platform::VolumeLister volumes)
{
    QWidget* host = window.dirTreeHost();
    auto* tree = new TNrvDirTreeW(host, std::move(volumes));
    QLineEdit* box = MakeFolderBox(host);
    // The box is added before the tree, so it comes first in the host's layout.
    host->layout()->addWidget(box);
    host->layout()->addWidget(tree);
    window.SetFolderInputBox(box);

    const FolderBar& bar = window.pnlDir();
    NavigationWidgets w;
    w.tree = tree;
    w.list = window.CandidateList();
    w.folderEdit = box;
    w.back = bar.btnDirBack;
    w.forward = bar.btnDirFF;
    w.histBack = bar.btnDirHistBack;
    w.histForward = bar.btnDirHistFF;
    w.up = bar.btnDirUp;
    // Null buttons are skipped.
    for (QToolButton* button : {bar.btnDirBack, bar.btnDirFF, bar.btnDirHistBack, bar.btnDirHistFF, bar.btnDirUp})
        if (button) button->setEnabled(true);
    // The pop-up is a child of the tree, so it is deleted with it.
    w.treeMenu = MakeTreeMenu(window, tree);
    TvxStatusBar* status = window.sb();
    // Panel 1 of the status bar receives the controller's status texts; the status bar must
    // outlive the controller.
    w.showStatus = [status](const QString& text) { status->SetPanelText(1, text); };
    // The controller is parented to the window, which deletes it.
    auto* controller = new NavigationController(&window, w);
    controller->AcceptDroppedFiles(true);
    // The window refills the candidate list for this command; the tree re-reads its node.
    if (QAction* refresh = window.action(QStringLiteral("atUpdateDlbFlb")))
        QObject::connect(refresh, &QAction::triggered, tree, &TNrvDirTreeW::ReloadSelectedNode);
    return controller;
}

} // namespace tvx
