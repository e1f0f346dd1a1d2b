/*
 * Builds and shows the message boxes and status-bar texts of a preview or rename run. Each box is
 * a Message whose caption and text come from Localized, with a built-in English fallback, and is
 * displayed by ShowMessage. Show covers the OK-only boxes, while the failure report and the Yes/No
 * question fill their own Message. The status texts start from a count and add FaultNote's
 * sentence when the forecast found faulty rows.
 */
#include "rename/run_messages.h"

namespace tvx {

namespace {

// The caption is looked up here by its id, but the text arrives already localized, so callers can
// format it before it is shown.
void Show(const TextLookup& lookup, int captionId, std::u16string_view caption, int textId,
          std::u16string text, MsgIcon icon)
{
    Message m;
    m.captionId = captionId;
    m.caption = Localized(lookup, captionId, caption);
    m.textId = textId;
    m.text = std::move(text);
    m.icon = icon;
    m.buttons = kMbOk;
    ShowMessage(m);
}

// A count of zero or less adds nothing. For example, 3 gives " 3 of them will fail or be skipped:
// see the marked rows."; the leading space joins it to the sentence before.
std::u16string FaultNote(int faults)
{
    if (faults <= 0) return {};
    return FormatNumber(u" %d of them will fail or be skipped: see the marked rows.", faults);
}

} // namespace

void ShowNoFilterChosen(const TextLookup& lookup)
{
    Show(lookup, rename_text::kCaptionRename, rename_text::kCaptionRenameText, 6054,
         Localized(lookup, 6054, u"Please choose a file filter first!"), MsgIcon::Information);
}

void ShowNoCandidates(const TextLookup& lookup)
{
    Show(lookup, rename_text::kCaptionPreview, rename_text::kCaptionPreviewText, 6460,
         Localized(lookup, 6460,
                   u"No re-name target names are listed.\n\nPlease try choosing another filter for listing candidates."),
         MsgIcon::Information);
}

void ShowOwnFileRefused(const TextLookup& lookup, RunKind kind)
{
    // The caption follows the run kind: only a Rename run gets the rename caption, and any other
    // kind gets the preview caption.
    bool rename = kind == RunKind::Rename;
    Show(lookup, rename ? rename_text::kCaptionRename : rename_text::kCaptionPreview,
         rename ? rename_text::kCaptionRenameText : rename_text::kCaptionPreviewText, 4674,
         Localized(lookup, 4674, u"Cannot re-name this application executable file itself !"), MsgIcon::Warning);
}

void ShowRenameFailures(const TextLookup& lookup, int failures)
{
    // The text keeps its %d, which FormatNumber fills below with the failure count. This box sets
    // no caption or text id and takes the application name as its caption.
    std::u16string format = Localized(
        lookup, 6062,
        u"Failed renaming %d name(s).\n\nPlease check if the names are on a read-only media or any file or directory "
        u"with any same name with any rename candidate already exists under the folder or if they are in use by "
        u"another application.\n\nOr missing permissions might be the cause: renaming needs write permission on "
        u"the folder.");
    Message m;
    m.caption = Localized(lookup, rename_text::kAppName, rename_text::kAppNameText);
    m.text = FormatNumber(format, failures);
    m.icon = MsgIcon::Warning;
    m.buttons = kMbOk;
    ShowMessage(m);
}

bool AskFolderChanged(const TextLookup& lookup)
{
    Message m;
    m.captionId = rename_text::kCaptionRename;
    m.caption = Localized(lookup, m.captionId, rename_text::kCaptionRenameText);
    m.textId = 6047;
    m.text = Localized(lookup, 6047,
                       u"The folder has changed since the preview has been created. Change the folder to that of "
                       u"the preview and proceed (Yes) or quit (No)?");
    m.icon = MsgIcon::Question;
    m.buttons = kMbYesNo;
    // Only a Yes answer returns true; every other result of ShowMessage counts as No.
    return ShowMessage(m) == kIdYes;
}

std::u16string PreviewStatus(const TextLookup& lookup, int rows, int faults)
{
    // With no rows the no-match text is returned alone, even when faults is positive.
    if (rows == 0) return Localized(lookup, rename_text::kNoMatch, rename_text::kNoMatchText);
    return FormatNumber(Localized(lookup, rename_text::kWillBeRenamed, rename_text::kWillBeRenamedText), rows) +
           FaultNote(faults);
}

std::u16string RunStatus(const TextLookup& lookup, int renamed)
{
    if (renamed == 0) return Localized(lookup, rename_text::kNoMatch, rename_text::kNoMatchText);
    return FormatNumber(Localized(lookup, rename_text::kRenamed, rename_text::kRenamedText), renamed);
}

std::u16string CheckedStatus(const TextLookup& lookup, int checked, int faults)
{
    // With nothing checked the text says no item is selected and carries no fault note.
    if (checked == 0) return Localized(lookup, rename_text::kNoItemSelected, rename_text::kNoItemSelectedText);
    return FormatNumber(Localized(lookup, rename_text::kWillBeRenamed, rename_text::kWillBeRenamedText), checked) +
           FaultNote(faults);
}

} // namespace tvx
