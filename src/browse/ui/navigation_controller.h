#pragma once
// The folder bar, the history menus, the folder input box and dropped files: every way
// of changing the folder besides clicking in the tree ends in the tree's NavigateTo.

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace tvx {

class FolderListLink;
class TNrvDirTreeW;
class TNrvFileListViewW;

// The controls the controller works with; any of them may be missing.
struct NavigationWidgets {
    TNrvDirTreeW* tree = nullptr;
    TNrvFileListViewW* list = nullptr;
    QLineEdit* folderEdit = nullptr;
    QAbstractButton* back = nullptr;        // btnDirBack
    QAbstractButton* forward = nullptr;     // btnDirFF
    QAbstractButton* histBack = nullptr;    // btnDirHistBack
    QAbstractButton* histForward = nullptr; // btnDirHistFF
    QAbstractButton* up = nullptr;          // btnDirUp
    QMenu* treeMenu = nullptr;              // mnpDlb
    // Status panel 1 of the main window.
    std::function<void(const QString&)> showStatus;
};

class NavigationController : public QObject {
    Q_OBJECT
public:
    NavigationController(QWidget* window, const NavigationWidgets& widgets);
    ~NavigationController() override;

    void BackOrForward(bool back);  // btnDirBackFFClicks
    void HistoryArrow(bool back);   // btnDirHistBackFFClicks
    void TreeMenuPopup();           // mnpDlbPopup
    void BuildHistoryMenu(QMenu* submenu, bool back);
    void JumpToHistory(int index, bool back);
    void Up();                      // btnDirUpClick
    void FolderBoxEnter();          // FolderBoxKeyDown with Enter
    void FilesDropped(const QList<QUrl>& urls);
    // Lets the main window take files and folders dropped on it.
    void AcceptDroppedFiles(bool accept);

    TNrvDirTreeW* Tree() const { return w_.tree; }
    QMenu* HistorySubmenu(bool back) const { return back ? menuBack_ : menuForward_; }
    QMenu* HistoryPopup(bool back) const { return back ? popupBack_ : popupForward_; }
    QAction* HistorySeparator() const { return separator_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ForgetWidgetsWhenDestroyed();
    void ConnectButtons();
    void SetUpTreeMenu();
    void LinkList();
    void ShowStatus(const QString& text) const;
    void ShowNoMoreHistory(bool back) const;
    void BringWindowToFront();

    QWidget* window_;
    NavigationWidgets w_;
    std::unique_ptr<FolderListLink> listLink_;
    QMenu* menuBack_ = nullptr;
    QMenu* menuForward_ = nullptr;
    QAction* separator_ = nullptr;
    QMenu* popupBack_;
    QMenu* popupForward_;
};

} // namespace tvx
