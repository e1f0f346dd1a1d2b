/*
 * Renames a single candidate in two ways. "Rename This Only" trims the candidate list to the
 * chosen entry and hands it to the preview controller. An in-place edit of a candidate's name
 * moves the entry on disk at once. The edit is captured with its index, name and folder when it
 * ends and handled later through the event queue. Because the list can be refilled meanwhile, the
 * entry is checked against the list before acting and again after the confirmation. A successful
 * move replaces the single undo record and saves it to the journal.
 */
#include "rename/ui/single_rename_controller.h"

#include "browse/ui/file_list_view.h"
#include "platform/file_move.h"
#include "rename/rename_texts.h"
#include "rename/ui/preview_controller.h"
#include "text/text_helpers.h"

#include <QAction>

namespace tvx {

namespace {

constexpr int kChosenOneCaption = 4679;
constexpr std::u16string_view kChosenOneCaptionText = u"Rename Chosen One";
constexpr int kInplaceCaption = 5772;

// A textId of 0 shows the text as given, for text that is already localized, while the caption is
// always looked up. Returns the button that ShowMessage reports.
int Show(const TextLookup& lookup, int captionId, std::u16string_view caption, int textId, std::u16string_view text,
         MsgIcon icon, int buttons = kMbOk)
{
    Message m;
    m.captionId = captionId;
    m.caption = Localized(lookup, captionId, caption);
    m.textId = textId;
    m.text = textId ? Localized(lookup, textId, text) : std::u16string(text);
    m.icon = icon;
    m.buttons = buttons;
    return ShowMessage(m);
}

} // namespace

TSingleRenameController::TSingleRenameController(const RenameWiring& wiring, RenameState& state,
                                                 TPreviewController& preview, QObject* parent)
    : QObject(parent), w_(wiring), state_(state), preview_(preview)
{
    if (TNrvFileListViewW* list = w_.candidates) {
        connect(list, &TNrvFileListViewW::captionEdited, this, [this, list](int index, const QString& text) {
            // The entry and its folder are taken now: a folder change can refill the list
            // before the edit is handled.
            EditedEntry entry{index, list->ItemAt(index), list->Directory()};
            // Queued: the messages must not open while the edit box is closing.
            QMetaObject::invokeMethod(this, [this, entry, text] { CandidateEdited(entry, text); },
                                      Qt::QueuedConnection);
        });
    }
}

void TSingleRenameController::atRenameThisOnlyExecute()
{
    TNrvFileListViewW* list = w_.candidates;
    if (!list) return;
    int chosen = list->ChosenIndex();
    if (chosen < 0) {
        Show(w_.lookup, kChosenOneCaption, kChosenOneCaptionText, 4699,
             u"Please choose one from the rename candidates list for re-naming it only.", MsgIcon::Information);
        return;
    }
    if (list->Directory().isEmpty()) return;
    if (list->ItemCount() > 0) {
        // The other entries go, last first; in Directory Mode the list takes their tree
        // nodes with them.
        for (int i = list->ItemCount() - 1; i > chosen; --i) list->DeleteItemAt(i);
        for (int i = 0; i < chosen; ++i) list->DeleteItemAt(0);
        list->SetChosenIndex(0);
    }
    preview_.atPreviewRenameExecutions(w_.atRenameThisOnly);
}

bool TSingleRenameController::StillListed(const EditedEntry& entry) const
{
    const TNrvFileListViewW* list = w_.candidates;
    // Index range, folder and name must all match; without a candidate list nothing matches.
    return list && entry.index >= 0 && entry.index < list->ItemCount() && list->Directory() == entry.folder &&
           list->ItemAt(entry.index) == entry.name;
}

void TSingleRenameController::CandidateEdited(const EditedEntry& entry, const QString& text)
{
    TNrvFileListViewW* list = w_.candidates;
    if (!StillListed(entry)) return;
    const int index = entry.index;
    const QString& oldName = entry.name;
    // An unchanged name does nothing and shows nothing.
    if (text == oldName) return;
    if (text.isEmpty()) {
        Show(w_.lookup, kInplaceCaption, u"In-place  Name Edit", 6510, u"A name cannot be blank.",
             MsgIcon::Information);
        return;
    }
    if (list->ConfirmInplaceEdit() &&
        Show(w_.lookup, kInplaceCaption, u"In-place Name Edit", 5771, u"Really change the current name?",
             MsgIcon::Question, kMbYesNo) != kIdYes) {
        return;
    }
    // The tree's change of folder can fire while the question is open and refill the
    // list with another folder, where the same name may be another file.
    if (!StillListed(entry)) return;
    std::u16string newName = text.toStdU16String();
    if (HasInvalidNameChars(newName)) {
        Show(w_.lookup, 6480, u"Edit Name", 0, ForbiddenCharsText(w_.lookup, rename_text::kForbiddenIntroEdit),
             MsgIcon::Warning);
    } else {
        std::u16string folder = entry.folder.toStdU16String();
        std::u16string old = oldName.toStdU16String();
        platform::FolderMover mover(folder);
        if (mover.Move(old, newName).Ok()) {
            // The full paths of both names and the identity of the moved entry replace the single
            // undo record, which is saved to the journal at once.
            state_.single.SetUndoSingle(platform::JoinPath(folder, old), platform::JoinPath(folder, newName),
                                        mover.Identify(newName));
            state_.journal.SaveSingle(state_.single);
            // In Directory Mode the tree node follows before the list item is renamed.
            if (list->DirMode() && w_.folderRenamed) w_.folderRenamed(entry.folder, oldName, text);
            list->RenameItemAt(index, text);
        } else {
            Show(w_.lookup, kChosenOneCaption, kChosenOneCaptionText, 4677,
                 u"Failed renaming currently chosen item. Please check if a file/directory of the name to be changed "
                 u"to already exists under the current directory, or if the chosen file/directory is in use by "
                 u"another application.\n\nOtherwise, missing permissions might be the cause: renaming needs "
                 u"write permission on the folder.",
                 MsgIcon::Warning);
        }
    }
    // Also reached after the invalid-name warning and after a failed move, so the command always
    // reflects the record whatever happened.
    if (w_.atUndoSingle) w_.atUndoSingle->setEnabled(state_.single.IsSet());
}

} // namespace tvx
