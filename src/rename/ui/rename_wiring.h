#pragma once
// What the rename commands use of the main window: its controls by their names, and
// the few operations of other parts of the window (the folder tree, the page change,
// the histories, the status bar). Operations left empty are skipped.

#include "rename/rename_options.h"
#include "rename/rename_texts.h"

#include <QString>
#include <functional>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace tvx {

class TNrvFileListViewW;

struct RenameWiring {
    QWidget* window = nullptr;
    QTabWidget* pc = nullptr;
    QWidget* tsPreview = nullptr;
    QLabel* lblPreview = nullptr;
    QWidget* pnlPreview = nullptr;
    // Where the preview list goes; without it the list goes on the Preview page above
    // pnlPreview.
    QWidget* previewHost = nullptr;
    // The layout "&Rename Now" returns to when the Preview page is left; without it the
    // button goes back to the widget and place it had.
    QBoxLayout* renameHome = nullptr;
    QPushButton* btnPreviewReturn = nullptr;
    QCheckBox* chkAllOrNone = nullptr;
    QPushButton* btnRename = nullptr;
    QPushButton* btnPreview = nullptr;
    QComboBox* cbxFrom = nullptr;
    QComboBox* cbxTo = nullptr;
    QAction* atPreview = nullptr;
    QAction* atRename = nullptr;
    QAction* atRenameThisOnly = nullptr;
    QAction* atUndoMultiple = nullptr;
    QAction* atUndoSingle = nullptr;
    TNrvFileListViewW* candidates = nullptr;

    // The options of the page shown (the Preview page keeps the mode it came from).
    std::function<RenameOptions()> gatherOptions;
    // The filter combo has a selection.
    std::function<bool()> filterChosen;
    // Status bar panel 3.
    std::function<void(const QString&)> setStatus;
    // Shows the page of the current rename mode through the page change handler.
    std::function<void()> showModePage;
    // Remembers the Rename Scope and Rename Range choices of the page shown.
    std::function<void()> rememberScopeRange;
    std::function<void(QComboBox*)> addToHistory;
    // The folder tree's current path, and selecting a folder there (refills the list).
    std::function<QString()> currentFolder;
    std::function<void(const QString& path)> selectFolder;
    // Directory Mode: a subfolder of `folder` was renamed on disk (the folder tree
    // follows); re-reading the subfolders of a folder.
    std::function<void(const QString& folder, const QString& oldName, const QString& newName)> folderRenamed;
    std::function<void(const QString& folder)> refreshTreeFolder;
    // "Show Re-name Failed Items List" (flag byte 0 bit 6).
    std::function<bool()> showFailedList;
    // Stored widths of the preview columns ("0", "1") and their storing; 0 means none.
    std::function<int(int column)> previewColumnWidth;
    TextLookup lookup;
    // The program's own file name, without folder.
    std::u16string ownFileName;
    // The folder of the undo journals; empty keeps none (the undo records then live in
    // memory only).
    std::u16string stateFolder;
};

} // namespace tvx
