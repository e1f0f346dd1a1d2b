/*
 * Hooks eight main-window actions to handlers that act on the entry chosen in the candidate list.
 * Messages go through Say, which fills the built-in text and also passes the ids and raw arguments
 * to ShowMessage for translation. Delete tries the trash first and, after a second question,
 * removes the entry for good. Copy and move ask for a folder, then run a TransferJob wired to the
 * conflict dialog and a progress window, and AfterTransfer updates the list, the tree and the
 * status bar. Properties and Explore ask the file manager asynchronously and fall back to a local
 * dialog or the default application.
 */
#include "filecmd/ui/file_commands.h"

#include "app/action_registry.h"
#include "app/main_window.h"
#include "app/status_panels.h"
#include "browse/ui/dir_tree_view.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/navigation_controller.h"
#include "filecmd/command_targets.h"
#include "filecmd/ui/conflict_dialog.h"
#include "filecmd/ui/properties_dialog.h"
#include "filecmd/ui/transfer_progress.h"
#include "lang/text_format.h"
#include "lang/ui/language_setup.h"
#include "platform/desktop_apps.h"
#include "platform/file_manager.h"
#include "text/message_sink.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <cstring>

namespace tvx {

namespace {

// A lookup id paired with the built-in English text used when no translation exists.
struct Text {
    int id;
    std::u16string_view innate;
};

// Passed as Say's icon argument and cast there to MsgIcon.
constexpr int kError = 0, kInformation = 1, kQuestion = 2, kWarning = 3;

// Captions.
constexpr Text kCopyNameCaption{6117, u"Copy Name"};
constexpr Text kRunAssocCaption{6002, u"Run Associated"};
constexpr std::u16string_view kNotepadCaption = u"Open with Notepad";
constexpr std::u16string_view kNotepadErrorCaption = u"Open With Notepad";
constexpr std::u16string_view kPropertiesCaption = u"Show Properties";
constexpr std::u16string_view kExploreCaption = u"Explore Here";
constexpr Text kDeleteCaption{10655, u"Physical File/Directory Deletion"};
constexpr Text kCopyCaption{10825, u"Copy To Folder..."};
constexpr Text kMoveCaption{10830, u"Move To Folder..."};

constexpr Text kNothing{2975, u"Sorry,\n\nbut nothing to do with nothing!"};
constexpr Text kNoNameToCopy{6116, u"Please choose a name to copy."};
constexpr Text kClipboardFailed{6132, u"Woops!\n\nClipboard copy operation failed."};
constexpr Text kNoCandidateToRun{6000, u"No item has been chosen from the candidates list. Please choose one "
                                       u"beforehand to run it with an assiciated application."};
constexpr Text kRunQuestion{6004, u"This will open the selected file with its currently associated application."
                                  u"\n\nProceed?"};
constexpr Text kFileMissing{6008, u"The file does not exist there."};
constexpr Text kAccessDenied{6010, u"Access was denied."};
constexpr Text kUndescribable{6014, u"Undescribable error opening the chosen file."};
constexpr Text kNotepadSize{6550, u"Size of the file is over 512 KB.\r\n\r\nOpern it with Notepad anyway?"};
constexpr Text kNotepadFailed{6530, u"Error launching Notepad!"};
constexpr Text kComputerNode{18875, u"No properties can be shown for the Computer node."};
constexpr Text kLoadingProperties{6580, u"Loading %s properties..."};
constexpr Text kDirectoryWord{6590, u"directoy"};
constexpr Text kNoFolderNow{2575, u"No item has been chosen now."};
constexpr Text kNoTargetPath{2500, u"Could not obtain the target path."};
constexpr Text kTargetMissing{10585, u"The directory/file does not exist."};
constexpr Text kCannotExplore{2570, u"Cannot explore from there right now.\n\nReason: %s"};
constexpr Text kReasonNotFound{2510, u"The specified directory/file was not found."};
constexpr Text kReasonNoApp{2550, u"There is no application associated with the given file name extension."};
constexpr Text kReasonUnknown{2565, u"Unknown error occurred."};
constexpr Text kOpenWithTitle{27520, u"Open With"};
constexpr Text kOpenWithLabel{27521, u"No application is associated with this type of file.\n\nChoose one to "
                                     u"open [%s] with:"};
constexpr Text kDeleteQuestion{10650, u"The chosen item is being deleted physically from disk.\nThis is quite "
                                      u"different from just delisting it.\n\nProceed?"};
constexpr Text kNoTrash{27500, u"The volume of this item has no trash: once deleted, it cannot be brought "
                               u"back.\n\n[%s]\n\nDelete it for good?"};
constexpr Text kDeleteFailed{27505, u"The item could not be deleted:\n\n[%s]\n\nReason: %s"};
constexpr Text kItemGone{27510, u"The item is no longer there:\n\n[%s]"};
constexpr Text kCopyPrompt{18845, u"Choose a directory where the chosen item is being copied:"};
constexpr Text kMovePrompt{18850, u"Choose a directory where the item is begng moved:"};
constexpr Text kCopied{18855, u"Item copied."};
constexpr Text kMoved{18860, u"Item moved."};
constexpr Text kNoDestination{27570, u"The destination folder does not exist:\n\n[%s]"};
constexpr Text kIntoItself{27575, u"A folder cannot be copied or moved into itself or into one of its own "
                                  u"subfolders."};
constexpr Text kSameFolder{27580, u"The item is already in that folder."};
constexpr Text kNoWriteAccess{27585, u"Access was denied: there is no permission to write in\n\n[%s]"};
constexpr Text kNoSpace{27590, u"There is not enough free space on the disk. Nothing was left half-copied, "
                               u"and the source is intact."};
constexpr Text kSizeMismatch{27595, u"The copy did not come out the size of its source, so it was removed. "
                                    u"The source is intact."};
constexpr Text kSourceStays{27600, u"The item was copied, but its source could not be removed:\n\n[%s]\n\nIt "
                                   u"is now in both places."};
constexpr Text kNameTaken{27605, u"Another program took the name in the destination meanwhile. Nothing was "
                                 u"replaced."};
constexpr Text kUnsupported{27610, u"This kind of item cannot be copied:\n\n[%s]"};
constexpr Text kTransferFailed{27615, u"The operation failed at\n\n[%s]\n\nReason: %s"};

// Uses the explicit length, because a string_view need not end in a terminator.
QString Q(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

std::u16string U(const QString& text) { return text.toStdU16String(); }

// Any kind other than Missing counts as existing.
bool EntryExists(const QString& path)
{
    return platform::LookAtEntry(U(path)).kind != platform::EntryKind::Missing;
}

bool IsFolder(const QString& path)
{
    return platform::LookAtEntry(U(path), true).kind == platform::EntryKind::Folder;
}

// Error 0 gives an empty string. Otherwise the C library message is decoded from the local 8-bit
// encoding.
QString ErrorText(int error) { return error ? QString::fromLocal8Bit(std::strerror(error)) : QString(); }

} // namespace

// The window becomes the QObject parent and owns this object. ownOps_ owns the FileOps that ops_
// points at, and the actions are connected at once.
TFileCommands::TFileCommands(TfrmTVX& window)
    : QObject(&window), w_(window), lookup_(CurrentLanguageLookup(window)), ownOps_(std::make_unique<FileOps>()),
      ops_(ownOps_.get())
{
    Connect();
}

TFileCommands::~TFileCommands() = default;

void TFileCommands::Connect()
{
    // Each action is recorded in the registry before its triggered signal is connected to the
    // handler.
    auto hook = [this](const char* name, auto handler) {
        const QString actionName = QString::fromLatin1(name);
        w_.Actions().SetBuilt(actionName);
        connect(w_.action(actionName), &QAction::triggered, this, handler);
    };
    hook("atCopyName", [this] { atCopyNameExecute(); });
    hook("atRunAssoc", [this] { atRunAssocExecute(); });
    hook("atOpenWithNotepad", [this] { atOpenWithNotepadExecute(); });
    hook("atProperties", [this] { atPropertiesExecute(); });
    hook("atExploreHere", [this] { atExploreHereExecute(); });
    hook("atDelPhysical", [this] { atDelPhysicalExecute(); });
    hook("atCopyTo", [this] { atCopyToMoveToExecutions(true); });
    hook("atMoveTo", [this] { atCopyToMoveToExecutions(false); });
    // The candidate pop-up's Explore Here has its own target: whether it ran the
    // command is known while its hiding is handled.
    QMenu* popup = w_.mnpFlb();
    // popupOpen_ is true from the moment the candidate pop-up shows.
    connect(popup, &QMenu::aboutToShow, this, [this] { popupOpen_ = true; });
    connect(popup, &QMenu::aboutToHide, this, [this] {
        // Clearing is deferred with a zero-delay timer, so a command triggered from the closing
        // pop-up still sees true when its handler runs.
        QTimer::singleShot(0, this, [this] { popupOpen_ = false; });
    });
}

bool TFileCommands::CandidatePopupRan() const { return popupOpen_; }

// The args fill the built-in text and are also stored raw beside both ids, so ShowMessage can fill
// a translated text itself. The returned value is compared with kIdYes by the callers that ask
// questions.
int TFileCommands::Say(std::u16string_view innate, std::u16string_view caption, int captionId, int textId,
                       int icon, int buttons, const QStringList& args) const
{
    Message m;
    QString text = Q(innate);
    if (!args.isEmpty())
        if (auto filled = FormatTextArgs(text, args)) text = *filled;
    m.text = U(text);
    for (const QString& arg : args) m.textArgs.push_back(U(arg));
    m.caption = std::u16string(caption);
    m.captionId = captionId;
    m.textId = textId;
    m.icon = static_cast<MsgIcon>(icon);
    m.buttons = buttons;
    return ShowMessage(m);
}

// Empty when nothing is chosen; otherwise the list's directory joined with the chosen item by
// CandidatePath.
QString TFileCommands::ChosenPath() const
{
    TNrvFileListViewW* list = w_.CandidateList();
    const int chosen = list->ChosenIndex();
    return chosen < 0 ? QString() : CandidatePath(list->Directory(), list->ItemAt(chosen));
}

// ---------------------------------------------------------------------------------------
// Copy Name

void TFileCommands::atCopyNameExecute()
{
    TNrvFileListViewW* list = w_.CandidateList();
    const int chosen = list->ChosenIndex();
    if (chosen < 0) {
        Say(kNoNameToCopy.innate, kCopyNameCaption.innate, kCopyNameCaption.id, kNoNameToCopy.id, kInformation);
        return;
    }
    const QString name = list->ItemAt(chosen);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(name);
    // setText reports no status, so the clipboard is read back to check the copy.
    if (clipboard->text() != name) {
        Say(kClipboardFailed.innate, kCopyNameCaption.innate, kCopyNameCaption.id, kClipboardFailed.id, kError);
        return;
    }
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    // Long-format time and short-format date in the default locale, ending with a period.
    const QString stamp = locale.toString(now.time(), QLocale::LongFormat) + QLatin1Char(' ') +
                          locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char('.');
    w_.sb()->SetPanelText(1, QStringLiteral("Copied the name of the chosen candidate to Windows Clipboard - [%1]")
                                 .arg(stamp));
}

// ---------------------------------------------------------------------------------------
// Run Associated and Open With Notepad

void TFileCommands::atRunAssocExecute()
{
    TNrvFileListViewW* list = w_.CandidateList();
    const int chosen = list->ChosenIndex();
    if (chosen < 0) {
        Say(kNoCandidateToRun.innate, kRunAssocCaption.innate, kRunAssocCaption.id, kNoCandidateToRun.id,
            kInformation);
        // After the message, the first candidate is chosen and focused when the list can take it,
        // so running the command again has a target.
        if (list->isEnabled() && list->ItemCount() > 0) {
            list->SetChosenIndex(0);
            list->view()->setFocus();
        }
        return;
    }
    if (Say(kRunQuestion.innate, kRunAssocCaption.innate, kRunAssocCaption.id, kRunQuestion.id, kQuestion,
            kMbYesNo) != kIdYes)
        return;
    const QString path = ChosenPath();
    platform::LaunchResult result = platform::OpenWithDefaultApplication(U(path));
    // Only when no application is associated is the user offered the full list of applications.
    if (result.status == platform::LaunchStatus::NoApplication) {
        // The desktop's own "Open With" choice: every application, those for the type first.
        const auto choices = platform::ApplicationsFor(U(path));
        QStringList names;
        for (const auto& choice : choices) names << Q(choice.name);
        QString label = Q(Localized(lookup_, kOpenWithLabel.id, kOpenWithLabel.innate));
        if (auto filled = FormatTextArgs(label, {list->ItemAt(chosen)})) label = *filled;
        bool ok = false;
        const QString picked = QInputDialog::getItem(&w_, Q(Localized(lookup_, kOpenWithTitle.id, kOpenWithTitle.innate)),
                                                     label, names, 0, false, &ok);
        // The pick is matched back by its display name; if two applications share a name, the
        // first of them is used.
        const qsizetype index = names.indexOf(picked);
        // A cancelled picker ends the command without a message.
        if (!ok || index < 0) return;
        result = platform::OpenWithApplication(choices[static_cast<size_t>(index)].id, U(path));
    }
    const Text* message = nullptr;
    switch (result.status) {
    case platform::LaunchStatus::Started:
    // NoApplication can still arrive here only when no picker result replaced it, and it ends
    // silently like Started.
    case platform::LaunchStatus::NoApplication: return;
    case platform::LaunchStatus::NotFound: message = &kFileMissing; break;
    case platform::LaunchStatus::AccessDenied: message = &kAccessDenied; break;
    case platform::LaunchStatus::Failed: message = &kUndescribable; break;
    }
    Say(message->innate, kRunAssocCaption.innate, kRunAssocCaption.id, message->id, kWarning);
}

void TFileCommands::atOpenWithNotepadExecute()
{
    TNrvFileListViewW* list = w_.CandidateList();
    const int chosen = list->ChosenIndex();
    if (chosen < 0) {
        Say(kNothing.innate, kNotepadCaption, 6520, kNothing.id, kInformation);
        return;
    }
    // Files at or below the limit open without the size question.
    if (list->ItemNfoAt(chosen).size > kEditorSizeLimit &&
        Say(kNotepadSize.innate, kNotepadCaption, 6520, kNotepadSize.id, kQuestion, kMbYesNo) != kIdYes)
        return;
    // The editor gets the path as its own argument; without a default text editor the
    // command ends silently, as it does without Notepad.
    const platform::LaunchResult result = platform::OpenWithTextEditor(U(ChosenPath()));
    // Any status other than Started or NoApplication gets the launch error.
    if (result.status == platform::LaunchStatus::Started || result.status == platform::LaunchStatus::NoApplication)
        return;
    Say(kNotepadFailed.innate, kNotepadErrorCaption, 6520, kNotepadFailed.id, kWarning);
}

// ---------------------------------------------------------------------------------------
// Properties and Explore Here

void TFileCommands::atPropertiesExecute()
{
    TNrvDirTreeW* tree = w_.Navigation() ? w_.Navigation()->Tree() : nullptr;
    TNrvFileListViewW* list = w_.CandidateList();
    CommandState state;
    state.treeFocused = tree && tree->hasFocus();
    // A tree node counts as below the root only when it is valid and is not the root node.
    state.treeBelowRoot = tree && tree->SelectedNode().isValid() && !tree->IsRootNode(tree->SelectedNode());
    state.treePath = tree ? tree->CurrentPath() : QString();
    state.directory = list->Directory();
    if (list->ChosenIndex() >= 0) state.chosenName = list->ItemAt(list->ChosenIndex());
    const QString target = ChoosePropertiesTarget(state);
    // An empty target means either the tree's top node is focused or nothing is chosen, and the
    // message says which.
    if (target.isEmpty()) {
        if (state.treeFocused)
            Say(kComputerNode.innate, kPropertiesCaption, 6570, kComputerNode.id, kInformation);
        else
            Say(kNothing.innate, kPropertiesCaption, 6570, kNothing.id, kWarning);
        return;
    }
    const QString kind = state.treeFocused ? Q(Localized(lookup_, kDirectoryWord.id, kDirectoryWord.innate))
                                           : QStringLiteral("file");
    QString loading = Q(Localized(lookup_, kLoadingProperties.id, kLoadingProperties.innate));
    if (auto filled = FormatTextArgs(loading, {kind})) loading = *filled;
    w_.sb()->SetPanelText(1, loading);
    // The request returns at once; the callback runs later, so target is captured by value. If no
    // file manager answers within fileManagerTimeoutMs_, the local dialog is shown.
    // fileManagerDone is emitted in both cases.
    platform::AskFileManager(platform::FileManagerRequest::ShowItemProperties, U(target), fileManagerTimeoutMs_,
                             this, [this, target](bool answered) {
                                 if (!answered) ShowFallbackProperties(target);
                                 Q_EMIT fileManagerDone(answered);
                             });
}

void TFileCommands::ShowFallbackProperties(const QString& target)
{
    if (!EntryExists(target)) {
        Say(kTargetMissing.innate, kPropertiesCaption, 6570, kTargetMissing.id, kWarning);
        return;
    }
    // The dialog is parented to the main window and shown without waiting for it.
    auto* dialog = new TPropertiesDialog(&w_, target, lookup_);
    dialog->show();
}

void TFileCommands::atExploreHereExecute()
{
    TNrvDirTreeW* tree = w_.Navigation() ? w_.Navigation()->Tree() : nullptr;
    TNrvFileListViewW* list = w_.CandidateList();
    CommandState state;
    // Without a tree, the list's own directory stands in as the current folder.
    state.treePath = tree ? tree->CurrentPath() : list->Directory();
    if (state.treePath.isEmpty()) {
        Say(kNoFolderNow.innate, kExploreCaption, 4301, kNoFolderNow.id, kInformation);
        return;
    }
    // Tells ChooseExploreTarget whether the command came from the candidate pop-up.
    state.fromCandidatePopup = CandidatePopupRan();
    state.listFocused = list->view()->hasFocus();
    state.directory = list->Directory();
    if (list->ChosenIndex() >= 0) state.chosenName = list->ItemAt(list->ChosenIndex());
    // EntryExists is handed in so the choice can check candidate paths on disk.
    const struct ExploreTarget target = ChooseExploreTarget(state, EntryExists);
    if (target.path.isEmpty()) {
        Say(kNoTargetPath.innate, kExploreCaption, 4301, kNoTargetPath.id, kWarning);
        return;
    }
    ExploreTarget(target.path, target.select);
}

void TFileCommands::ExploreTarget(const QString& target, bool select)
{
    // Selecting an item needs it to exist in any form; opening a folder needs it to be a folder.
    if (select ? !EntryExists(target) : !IsFolder(target)) {
        Say(kTargetMissing.innate, kExploreCaption, 4301, kTargetMissing.id, kWarning);
        return;
    }
    const auto request = select ? platform::FileManagerRequest::ShowItems : platform::FileManagerRequest::ShowFolders;
    platform::AskFileManager(request, U(target), fileManagerTimeoutMs_, this, [this, target, select](bool answered) {
        if (!answered) {
            // Without a file manager on the bus the folder opens with its default application.
            const QString folder = select ? ParentFolder(target) : target;
            const platform::LaunchResult result = platform::OpenWithDefaultApplication(U(folder));
            if (result.status != platform::LaunchStatus::Started) {
                const Text& reason = result.status == platform::LaunchStatus::NotFound        ? kReasonNotFound
                                   : result.status == platform::LaunchStatus::NoApplication ? kReasonNoApp
                                                                                            : kReasonUnknown;
                Say(kCannotExplore.innate, kExploreCaption, 0, kCannotExplore.id, kWarning, kMbOk,
                    {Q(Localized(lookup_, reason.id, reason.innate))});
            }
        }
        Q_EMIT fileManagerDone(answered);
    });
}

// ---------------------------------------------------------------------------------------
// Delete from Disk

void TFileCommands::atDelPhysicalExecute()
{
    TNrvFileListViewW* list = w_.CandidateList();
    const int chosen = list->ChosenIndex();
    if (chosen < 0) {
        Say(kNothing.innate, kDeleteCaption.innate, kDeleteCaption.id, kNothing.id, kInformation);
        return;
    }
    if (Say(kDeleteQuestion.innate, kDeleteCaption.innate, kDeleteCaption.id, kDeleteQuestion.id, kQuestion,
            kMbYesNo) != kIdYes)
        return;
    const QString name = list->ItemAt(chosen);
    const QString path = CandidatePath(list->Directory(), name);
    // The entry is checked again after the question, because it may have gone while the question
    // was open.
    if (!EntryExists(path)) {
        Say(kItemGone.innate, kDeleteCaption.innate, kDeleteCaption.id, kItemGone.id, kWarning, kMbOk, {path});
        return;
    }
    // The trash is tried first. Only a volume with no trash leads to permanent removal, and only
    // after its own question.
    const platform::TrashResult trashed = ops_->Trash(U(path));
    switch (trashed.status) {
    case platform::TrashStatus::Trashed: RemoveChosen(chosen); return;
    case platform::TrashStatus::NoTrash: DeleteForGood(path, chosen, name); return;
    case platform::TrashStatus::Failed: break;
    }
    // A text reason from the trash call is preferred over the error number's message.
    const QString reason = trashed.reason.empty() ? ErrorText(trashed.error) : Q(trashed.reason);
    Say(kDeleteFailed.innate, kDeleteCaption.innate, kDeleteCaption.id, kDeleteFailed.id, kWarning, kMbOk,
        {path, reason});
}

void TFileCommands::DeleteForGood(const QString& path, int chosen, const QString& name)
{
    (void)name;
    if (Say(kNoTrash.innate, kDeleteCaption.innate, kDeleteCaption.id, kNoTrash.id, kWarning, kMbYesNo, {path}) !=
        kIdYes)
        return;
    // RemoveTree returns 0 or the first error it met.
    if (const int e = RemoveTree(*ops_, U(path))) {
        // Part of a folder may be gone: the list keeps the entry until a refresh shows the rest.
        Say(kDeleteFailed.innate, kDeleteCaption.innate, kDeleteCaption.id, kDeleteFailed.id, kWarning, kMbOk,
            {path, ErrorText(e)});
        return;
    }
    RemoveChosen(chosen);
}

void TFileCommands::RemoveChosen(int chosen)
{
    TNrvFileListViewW* list = w_.CandidateList();
    // In Directory Mode the list takes the folder's node out of the tree as well.
    list->DeleteItemAt(chosen);
    // The same row stays chosen, or the new last row when the last one was removed. With 5 items
    // and row 4 deleted, 4 remain and min(4, 3) chooses row 3. An emptied list keeps no selection.
    if (list->ItemCount() > 0) list->SetChosenIndex(std::min(chosen, list->ItemCount() - 1));
}

// ---------------------------------------------------------------------------------------
// Copy To and Move To

QString TFileCommands::ChooseFolder(const QString& prompt, const QString& start) const
{
    // When set, chooseFolder_ replaces the system folder dialog.
    if (chooseFolder_) return chooseFolder_(prompt, start);
    return QFileDialog::getExistingDirectory(&w_, prompt, start);
}

void TFileCommands::atCopyToMoveToExecutions(bool copy)
{
    const Text& caption = copy ? kCopyCaption : kMoveCaption;
    TNrvFileListViewW* list = w_.CandidateList();
    const int chosen = list->ChosenIndex();
    if (chosen < 0) {
        Say(kNothing.innate, caption.innate, caption.id, kNothing.id, kInformation);
        return;
    }
    TransferRequest request;
    request.sourceFolder = U(list->Directory());
    request.name = U(list->ItemAt(chosen));
    request.copy = copy;
    // The last destination of this run, or the stored one, or the folder's parent.
    QString start = w_.CopyDestination();
    // With no destination remembered, the dialog starts in the parent of the listed folder.
    if (start.isEmpty()) start = ParentFolder(list->Directory());
    const Text& prompt = copy ? kCopyPrompt : kMovePrompt;
    const QString folder = ChooseFolder(Q(Localized(lookup_, prompt.id, prompt.innate)), start);
    // An empty result means the folder dialog was cancelled.
    if (folder.isEmpty()) return;
    request.destinationFolder = U(folder);

    // The progress window lives on the stack for the whole Run. progressDelayMs_ is passed to it
    // with the caption.
    TTransferProgress progress(&w_, Q(caption.innate), progressDelayMs_);
    auto ask = [this](const ConflictQuestion& question) {
        // When set, askConflict_ replaces the modal conflict dialog for every question of the job.
        return askConflict_ ? askConflict_(question) : AskConflict(&w_, question, lookup_);
    };
    // The progress window's Update result is returned to the job; false stops it.
    TransferJob job(*ops_, ask, [&progress](const TransferProgress& p) { return progress.Update(p); });
    const TransferResult result = job.Run(request);
    AfterTransfer(request, result, chosen);
}

void TFileCommands::AfterTransfer(const TransferRequest& request, const TransferResult& result, int chosen)
{
    TNrvFileListViewW* list = w_.CandidateList();
    const QString destination = Q(request.destinationFolder);
    // The failure is reported first. The list then still drops a source that a move removed,
    // whatever the outcome.
    if (result.outcome == TransferOutcome::Failed) ReportTransferFailure(result, request.copy);
    // What did happen is shown, whatever came after it.
    if (result.sourceGone) RemoveChosen(chosen);
    // Only a finished transfer remembers the destination and refreshes the display.
    if (result.outcome != TransferOutcome::Done) return;
    w_.SetCopyDestination(destination);
    // The tree's copy of the destination is refreshed only in Directory Mode.
    if (list->DirMode() && w_.Navigation() && w_.Navigation()->Tree())
        w_.Navigation()->Tree()->RefreshFolder(destination);
    const Text& done = request.copy ? kCopied : kMoved;
    w_.sb()->SetPanelText(1, Q(Localized(lookup_, done.id, done.innate)));
    // Shows the name the item actually got, which may differ from its source after Keep Both.
    w_.sb()->SetPanelText(3, Q(result.finalName));
}

void TFileCommands::ReportTransferFailure(const TransferResult& result, bool copy)
{
    const Text& caption = copy ? kCopyCaption : kMoveCaption;
    const QString path = Q(result.failedPath);
    const Text* text = &kTransferFailed;
    QStringList args;
    // Each known failure has its own text; only some of them take the failing path as an argument.
    switch (result.failure) {
    case TransferFailure::SourceMissing: text = &kItemGone; args = {path}; break;
    case TransferFailure::DestinationMissing: text = &kNoDestination; args = {path}; break;
    case TransferFailure::InsideSource: text = &kIntoItself; break;
    case TransferFailure::SameFolder: text = &kSameFolder; break;
    case TransferFailure::NoWriteAccess: text = &kNoWriteAccess; args = {path}; break;
    case TransferFailure::NoSpace: text = &kNoSpace; break;
    case TransferFailure::SizeMismatch: text = &kSizeMismatch; break;
    case TransferFailure::SourceNotRemoved: text = &kSourceStays; args = {path}; break;
    case TransferFailure::TargetTaken: text = &kNameTaken; break;
    case TransferFailure::Unsupported: text = &kUnsupported; args = {path}; break;
    case TransferFailure::None:
    // Uncategorised failures show the path and the error's message; error 0 gives an empty reason.
    case TransferFailure::Other: args = {path, ErrorText(result.error)}; break;
    }
    Say(text->innate, caption.innate, caption.id, text->id, kWarning, kMbOk, args);
}

// The window becomes the parent of the returned object and deletes it with itself.
TFileCommands* AttachFileCommands(TfrmTVX& window) { return new TFileCommands(window); }

} // namespace tvx
