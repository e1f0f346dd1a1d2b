#pragma once
// "Preview Result", "&Rename Now" and the Preview page: the preview list, its check
// boxes, "Check &All / None", "Re&turn" and "Locate Among Candidates".

#include "platform/entry_identity.h"
#include "rename/run_checks.h"
#include "rename/ui/rename_state.h"
#include "rename/ui/rename_wiring.h"

#include <QIcon>
#include <QObject>
#include <unordered_map>

namespace tvx {

class PreviewModel;
class TNrvListView;

class TPreviewController : public QObject {
    Q_OBJECT
public:
    TPreviewController(const RenameWiring& wiring, RenameState& state, QObject* parent = nullptr);

    // atPreview or atRenameThisOnly make a preview, atRename a rename run.
    void atPreviewRenameExecutions(QAction* sender);
    void UpdateRenameNow();
    void chkAllOrNoneClick();
    void btnPreviewReturnClick();
    // The page control changed page (also called when the Preview page is made active).
    void PageChanged();
    void LocateAmongCandidates();

    TNrvListView* PreviewList();
    // The preview list when it has been made, else null.
    TNrvListView* ExistingPreviewList() const { return list_; }
    PreviewModel* Model() const { return model_; }
    const QString& PreviewFolder() const { return previewFolder_; }
    void SetColumnCaptions(const QString& to, const QString& from);

private:
    void Preview(QAction* sender, const RenameOptions& options);
    std::vector<PreviewCandidate> ListCandidates(const TNrvFileListViewW& candidates);
    void RenameRun();
    void ShowPreviewPage();
    void LeavePreviewPage();
    bool PreviewShown() const;
    void SetPreviewTabVisible(bool visible);
    void PlaceRenameButtons(bool onPreview);
    void SetStatus(const QString& text);
    void FocusCombo(FocusTarget target);
    void AddHistories();
    QIcon IconOf(int imageIndex) const;

    RenameWiring w_;
    RenameState& state_;
    PreviewModel* model_;
    TNrvListView* list_ = nullptr;
    QString previewFolder_;
    platform::FolderStamp listedStamp_; // the preview folder when the forecast listed it
    bool building_ = false;
    std::unordered_map<int, QIcon> icons_;
    // Where "&Rename Now" lives off the Preview page.
    QWidget* renameHome_ = nullptr;
    QPoint renameHomePos_;
    int renameHomeLayoutIndex_ = -1;
};

} // namespace tvx
