/*
 * Checks a preview or rename request before it runs and stops at the first check that fails. That
 * check shows a warning and names the field that should take the focus. The order decides which
 * message wins: an empty From in common mode, then forbidden characters in To, then From equal to
 * To, then a rename without the preview page.
 */
#include "rename/run_checks.h"

#include "text/text_helpers.h"

namespace tvx {

namespace {

void Warn(const TextLookup& lookup, RunKind kind, int textId, std::u16string_view innate,
          bool forceRenameCaption = false)
{
    // The caption follows the run kind unless the caller forces the Rename caption.
    bool rename = forceRenameCaption || kind == RunKind::Rename;
    Message m;
    m.captionId = rename ? rename_text::kCaptionRename : rename_text::kCaptionPreview;
    m.caption = Localized(lookup, m.captionId,
                          rename ? rename_text::kCaptionRenameText : rename_text::kCaptionPreviewText);
    m.textId = textId;
    m.text = Localized(lookup, textId, innate);
    m.icon = MsgIcon::Warning;
    m.buttons = kMbOk;
    ShowMessage(m);
}

} // namespace

std::optional<FocusTarget> CheckRunInput(const RunCheckInput& in, const TextLookup& lookup)
{
    // Only the common mode needs a From text; in other modes an empty From passes here.
    if (in.commonMode && in.fromText.empty()) {
        Warn(lookup, in.kind, 6043, u"Nothing to do with a blank string!");
        return FocusTarget::From;
    }
    // To is checked in every mode, and a failure sends the focus to the To field.
    if (HasInvalidNameChars(in.toText)) {
        Message m;
        // Built here rather than through Warn because its text joins the intro with the forbidden
        // characters instead of coming from one looked-up id.
        bool rename = in.kind == RunKind::Rename;
        m.captionId = rename ? rename_text::kCaptionRename : rename_text::kCaptionPreview;
        m.caption = Localized(lookup, m.captionId,
                              rename ? rename_text::kCaptionRenameText : rename_text::kCaptionPreviewText);
        m.text = ForbiddenCharsText(lookup, rename_text::kForbiddenIntro);
        m.icon = MsgIcon::Warning;
        ShowMessage(m);
        return FocusTarget::To;
    }
    // From and To are compared under the run's own case setting.
    if (in.commonMode && CompareText(in.fromText, in.toText, in.caseSensitive) == 0) {
        Warn(lookup, in.kind, 6052, u"No effect with the same strings!");
        return FocusTarget::From;
    }
    // Only a rename needs the preview page to be active; a preview run always passes this check.
    if (in.kind == RunKind::Rename && !in.previewPageActive) {
        Warn(lookup, in.kind, 6042, u"Needs preview before actual the re-name operation!", true);
        return FocusTarget::From;
    }
    return std::nullopt;
}

} // namespace tvx
