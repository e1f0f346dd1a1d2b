/*
 * Checks the refusals CheckRunInput gives before a preview or rename run, and the status and
 * failure texts of the run messages. Each check reads what a MessageRecorder made in the same
 * scope holds after the call, so the recorder is created before the call. A refusal returns the
 * control to focus and shows one warning with the run's caption; accepted input returns no focus
 * and shows nothing.
 */
#include "core/message_recorder.h"
#include "rename/run_checks.h"
#include "rename/run_messages.h"

#include <gtest/gtest.h>

using namespace tvx;

TEST(RunChecks, RefusalsComeInOrderWithTheirMessageAndFocus)
{
    struct Case {
        const char* what;
        RunCheckInput input;
        std::optional<FocusTarget> focus;
        std::u16string caption;
        std::u16string text;
    };
    const std::u16string forbidden =
        u"The following chararacters are not allowed for a file path or a directory name:\n\n\\/:*?\"<>|";
    // Each input lists the run kind, a flag whose false cases are named Sequential and
    // Conditional, the From and To texts, and in some cases case sensitivity and whether a preview
    // was made, as the case names tell. A blank From is refused only with the flag true, and the
    // same texts only when they match ignoring case unless case sensitivity is on.
    const Case cases[] = {
        {"blank From", {RunKind::Preview, true, u"", u"x/y"}, FocusTarget::From, u"Preview Re-named Result",
         u"Nothing to do with a blank string!"},
        {"blank From in Sequential", {RunKind::Preview, false, u"", u"img"}, std::nullopt, u"", u""},
        {"forbidden To", {RunKind::Rename, true, u"a", u"b|c"}, FocusTarget::To, u"Rename Now", forbidden},
        {"forbidden To in Conditional", {RunKind::Preview, false, u"3", u"a:b"}, FocusTarget::To,
         u"Preview Re-named Result", forbidden},
        {"same texts ignoring case", {RunKind::Preview, true, u"Abc", u"aBC"}, FocusTarget::From,
         u"Preview Re-named Result", u"No effect with the same strings!"},
        {"same texts differing in case, case-sensitive", {RunKind::Preview, true, u"Abc", u"aBC", true}, std::nullopt,
         u"", u""},
        {"rename without preview", {RunKind::Rename, true, u"a", u"b", false, false}, FocusTarget::From, u"Rename Now",
         u"Needs preview before actual the re-name operation!"},
        {"rename on the preview page", {RunKind::Rename, true, u"a", u"b", false, true}, std::nullopt, u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Created inside the loop so each case starts with no recorded message.
        MessageRecorder messages;
        // An empty lookup is passed, so the English texts of the cases are expected.
        EXPECT_EQ(CheckRunInput(c.input, {}), c.focus);
        if (!c.focus) {
            EXPECT_TRUE(messages.shown.empty());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].caption, c.caption);
        EXPECT_EQ(messages.shown[0].text, c.text);
        EXPECT_EQ(messages.shown[0].icon, MsgIcon::Warning);
    }
}

TEST(RunChecks, TranslationReplacesTheFirstLineOfTheForbiddenMessage)
{
    MessageRecorder messages;
    // The lookup answers one id and empty text for every other; the translated text replaces only
    // the first line of the forbidden message while the character list stays.
    TextLookup german = [](int id) { return id == 2730 ? std::u16string(u"Nicht erlaubt:") : std::u16string(); };
    CheckRunInput({RunKind::Preview, true, u"a", u"?"}, german);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, u"Nicht erlaubt:\n\n\\/:*?\"<>|");
}

TEST(RunMessages, StatusTexts)
{
    // The second number counts rows that will fail or be skipped; zero leaves that sentence out,
    // and zero items give the no-match text instead.
    EXPECT_EQ(PreviewStatus({}, 0, 0), u"No match found for renaming.");
    EXPECT_EQ(PreviewStatus({}, 3, 0), u"3 item(s) will be renamed.");
    EXPECT_EQ(PreviewStatus({}, 3, 2), u"3 item(s) will be renamed. 2 of them will fail or be skipped: see the marked rows.");
    EXPECT_EQ(RunStatus({}, 0), u"No match found for renaming.");
    EXPECT_EQ(RunStatus({}, 7), u"Renamed 7 item(s).");
    EXPECT_EQ(CheckedStatus({}, 0, 1), u"No item selected.");
    MessageRecorder messages;
    ShowRenameFailures({}, 2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, u"Tavrenix");
    // Only the first 28 code units are compared: 'Failed renaming 2 name(s).' is 26, plus two
    // newlines.
    EXPECT_EQ(messages.shown[0].text.substr(0, 28), u"Failed renaming 2 name(s).\n\n");
}
