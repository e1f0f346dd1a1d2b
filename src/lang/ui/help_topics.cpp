/*
 * Opens the help file of the chosen language in one reusable help window, and offers the English
 * file when that one is missing. HelpTopicsExecute builds the path from the program folder and the
 * language file name. It then loops until a file exists, a warning ends the command or the user
 * declines. LocalizeExecute shows the translator's guide modally.
 */
#include "lang/ui/help_topics.h"

#include "app/main_window.h"
#include "lang/string_ids.h"
#include "lang/text_format.h"
#include "lang/ui/help_window.h"
#include "lang/ui/language_controller.h"
#include "text/message_sink.h"

#include <QFileInfo>

namespace tvx {

namespace {

// Messages show the path with slashes, as the original help did.
QString Slashed(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

void OpenHelp(TfrmTVX& window, const QString& path)
{
    // The window is looked up by object name, so each Help Topics command reuses the one help
    // window owned by the main window.
    auto* help = window.findChild<TfrmHelp*>(QStringLiteral("helpTopics"));
    if (!help) {
        help = new TfrmHelp(&window);
        help->setObjectName(QStringLiteral("helpTopics"));
    }
    // A file too large or unreadable leaves nothing to show.
    if (!help->ShowHelpFile(path)) return;
    help->show();
    help->raise();
    help->activateWindow();
}

} // namespace

QString HelpFileNameFor(const QString& languageFileName)
{
    // completeBaseName keeps inner dots, so "my.swedish.lng" gives "my.swedish.html".
    return QFileInfo(languageFileName).completeBaseName() + QStringLiteral(".html");
}

void HelpTopicsExecute(TfrmTVX& window, TLanguageController& language)
{
    const QString folder = language.ProgramFolder();
    const QString chosen = language.ChosenLanguage();
    QString path = folder + (chosen.isEmpty() ? QString::fromLatin1(kInnateHelpFile) : HelpFileNameFor(chosen));
    TNrvResStringContainer& strings = language.Strings();
    bool askedForEnglish = false;
    while (!QFileInfo(path).isFile()) {
        // With no language chosen, or with English already tried, a missing file ends in an OK
        // warning, so the loop runs at most twice.
        if (chosen.isEmpty() || askedForEnglish) {
            strings.SetIds({2395, 2830});
            const QString text = FormatLocalized(strings.Get(1, InnateText(2830)), InnateText(2830), {Slashed(path)});
            window.ShowMsg(text, strings.Get(0, InnateText(2395)), 0, static_cast<int>(MsgIcon::Warning), kMbOk);
            return;
        }
        strings.SetIds({2395, 2825});
        const QString text = FormatLocalized(strings.Get(1, InnateText(2825)), InnateText(2825), {Slashed(path)});
        if (window.ShowMsg(text, strings.Get(0, InnateText(2395)), 0, static_cast<int>(MsgIcon::Warning), kMbYesNo) !=
            kIdYes)
            return;
        askedForEnglish = true;
        // The next pass tests the English help file in the same folder.
        path = Slashed(folder) + QString::fromLatin1(kInnateHelpFile);
    }
    OpenHelp(window, path);
}

void LocalizeExecute(QWidget* owner)
{
    TfrmHelp guide(owner);
    guide.exec();
}

} // namespace tvx
