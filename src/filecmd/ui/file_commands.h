#pragma once
// The main window's commands on the chosen candidate: copy its name, open it with its
// application or the text editor, show it in the file manager or its properties, delete
// it to the trash, copy or move it to another folder.

#include "filecmd/file_ops.h"
#include "filecmd/transfer.h"
#include "rename/rename_texts.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tvx {

class TfrmTVX;

class TFileCommands : public QObject {
    Q_OBJECT
public:
    using FolderChooser = std::function<QString(const QString& prompt, const QString& start)>;
    using ConflictAsker = std::function<ConflictAnswer(const ConflictQuestion&)>;

    explicit TFileCommands(TfrmTVX& window);
    ~TFileCommands() override;

    void atCopyNameExecute();
    void atRunAssocExecute();
    void atOpenWithNotepadExecute();
    void atPropertiesExecute();
    void atExploreHereExecute();
    void atDelPhysicalExecute();
    void atCopyToMoveToExecutions(bool copy);

    // What tests put in place of the folder dialog, the conflict question and the file
    // system; the file manager's answer time.
    void SetFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }
    void SetConflictAsker(ConflictAsker asker) { askConflict_ = std::move(asker); }
    void SetFileOps(FileOps* ops) { ops_ = ops ? ops : ownOps_.get(); }
    void SetFileManagerTimeout(int ms) { fileManagerTimeoutMs_ = ms; }
    void SetProgressDelay(int ms) { progressDelayMs_ = ms; }

Q_SIGNALS:
    // A request to the file manager ended: answered, or given up for the fall-back.
    void fileManagerDone(bool answered);

private:
    void Connect();
    bool CandidatePopupRan() const;
    QString ChosenPath() const;
    void ExploreTarget(const QString& target, bool select);
    void ShowFallbackProperties(const QString& target);
    void AfterTransfer(const TransferRequest& request, const TransferResult& result, int chosen);
    void ReportTransferFailure(const TransferResult& result, bool copy);
    void DeleteForGood(const QString& path, int chosen, const QString& name);
    void RemoveChosen(int chosen);
    QString ChooseFolder(const QString& prompt, const QString& start) const;
    int Say(std::u16string_view innate, std::u16string_view caption, int captionId, int textId, int icon,
            int buttons = 0, const QStringList& args = {}) const;

    TfrmTVX& w_;
    TextLookup lookup_;
    std::unique_ptr<FileOps> ownOps_;
    FileOps* ops_;
    FolderChooser chooseFolder_;
    ConflictAsker askConflict_;
    int fileManagerTimeoutMs_ = 2500;
    int progressDelayMs_ = 500;
    bool popupOpen_ = false;
};

// Creates the commands (owned by the window) and connects them to its actions.
TFileCommands* AttachFileCommands(TfrmTVX& window);

} // namespace tvx
