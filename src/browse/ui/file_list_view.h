#pragma once
// The candidate list: the files of the current folder that pass the filter, or its
// subfolders in Directory Mode, in four view styles over one model.

#include "browse/candidate_list.h"
#include "browse/ui/candidate_model.h"

#include <QWidget>

#include <functional>

class QAbstractItemView;
class QItemSelectionModel;
class QLabel;
class QListView;
class QMenu;
class QStackedLayout;
class QTreeView;

namespace tvx {

enum class ListViewStyle { Icon, SmallIcon, List, Report };

class TNrvFileListViewW : public QWidget {
    Q_OBJECT
public:
    explicit TNrvFileListViewW(QWidget* parent = nullptr);
    ~TNrvFileListViewW() override;

    // Folder, filter and mode.
    // False when the folder cannot be entered, or when the user cancelled its fill: the
    // list then still shows the folder it showed (Cancelled() tells the two apart).
    bool SetDirectory(const QString& path);
    bool Cancelled() const { return cancelled_; }
    QString Directory() const { return list_.Directory(); }
    void SetFilter(const QString& pattern);  // "*.txt;*.htm"; refills when it differs ignoring case
    QString Filter() const { return list_.Filter(); }
    void SetDirMode(bool on);
    bool DirMode() const { return list_.DirectoryMode(); }
    // Lists the folder again. A long fill shows its progress and lets the window repaint;
    // with `cancellable` the user can stop it, and false then says the rows stayed.
    bool RefillItems(bool cancellable = false);
    void RefillKeepSelection();
    // How many fills have finished so far.
    int FillCount() const { return fillCount_; }
    // How long a fill runs before it shows its progress (ms).
    void SetProgressDelay(int ms) { progressDelayMs_ = ms; }
    // While set, fills do nothing (start-up sets it until the settings are applied).
    void SetFillSuppressed(bool suppressed) { fillSuppressed_ = suppressed; }

    // Rows.
    int ItemCount() const;
    QString ItemAt(int index) const;  // the caption: the name on disk
    // The same without a copy, valid until the rows change.
    std::u16string_view NameAt(int index) const;
    // Keeps the names NameAt gives now where they are while held, whatever the rows become.
    std::shared_ptr<const void> HoldNames() const;
    ItemNfo ItemNfoAt(int index) const;
    int FindCaption(const QString& caption) const;  // exact, ignoring case; -1 when absent
    int ChosenIndex() const;
    void SetChosenIndex(int index);
    void DeleteItemAt(int index);
    void RenameItemAt(int index, const QString& newName);  // after the file was renamed
    void Delist();             // "Delist Selected (&Del)"
    void EnterChosenFolder();  // Directory Mode: the chosen subfolder becomes the folder
    // Who moves to a folder entered from the list (the folder tree, which then sets the
    // list's folder). Without one the list sets its folder itself.
    void SetFolderNavigator(std::function<bool(const QString&)> navigate) { navigate_ = std::move(navigate); }
    void EditChosen();         // starts the in-place edit of the chosen name

    // Sorting.
    void SetSortColumn(int column);  // start-up: sorts when >= 0
    void SortByColumn(int column);   // the "Sort By" commands: reverses on every use
    void ColClick(int column);       // a click on a column header
    int SortColumn() const { return list_.SortColumn(); }
    bool SortDescending() const { return list_.SortDescending(); }
    void SetSortDescending(bool descending) { list_.SetSortDescending(descending); }

    // Look.
    void SetViewStyle(ListViewStyle style);
    ListViewStyle ViewStyle() const { return style_; }
    void SetColumnCaptions(const QStringList& captions);
    void SetWords(const CandidateWords& words);
    void SetCountLabel(QLabel* label);
    void SetPopupMenu(QMenu* menu);
    void SetReadOnly(bool readOnly);
    bool ConfirmInplaceEdit() const { return confirmInplaceEdit_; }
    void SetConfirmInplaceEdit(bool confirm) { confirmInplaceEdit_ = confirm; }

    QAbstractItemView* view() const;  // the view of the present style
    QTreeView* DetailView() const { return detail_; }
    QListView* IconView() const { return icons_; }
    TCandidateModel* Model() const { return model_; }

Q_SIGNALS:
    void chosenChanged(int index);
    void itemActivated(int index);   // Enter or double-click on a file (File mode)
    void countChanged(int count);
    void directoryChanged(const QString& directory);
    void columnClicked(int column);
    void captionEdited(int index, const QString& newName);  // in-place edit confirmed
    void folderDelisted(const QString& caption);            // Directory Mode: keep the tree in step

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpDetailView();
    void SetUpIconView();
    void WireView(QAbstractItemView* view);
    void ShowSortArrows(int column);
    void UpdateCountLabel();
    void Activate();
    void AfterRowsChanged();

    CandidateList list_;
    TCandidateModel* model_;
    QItemSelectionModel* selection_;
    QStackedLayout* stack_;
    QTreeView* detail_;
    QListView* icons_;
    QLabel* countLabel_ = nullptr;
    QMenu* popup_ = nullptr;
    ListViewStyle style_ = ListViewStyle::Report;
    bool fillSuppressed_ = false;
    bool filling_ = false;
    bool refillAgain_ = false; // asked for while a fill ran: it starts over
    bool cancelled_ = false;
    int progressDelayMs_ = 400;
    int fillCount_ = 0;
    bool confirmInplaceEdit_ = true;
    std::function<bool(const QString&)> navigate_;
};

} // namespace tvx
