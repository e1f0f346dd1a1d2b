/*
 * Creates the language controller for the main window and wires it into the rest of the program.
 * Messages use the program's own dialog with translated texts while a language file is in use, and
 * the input dialog is tagged and translated before it shows. The help and localize actions are
 * connected, and the About box is installed. Setting the program folder comes last: it builds the
 * Language menu, and the hints follow.
 */
#include "lang/ui/language_setup.h"

#include "app/about_box.h"
#include "app/action_registry.h"
#include "app/main_window.h"
#include "app/message_dialog.h"
#include "lang/ui/help_topics.h"
#include "lang/ui/language_controller.h"
#include "platform/program_info.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

namespace tvx {

TextLookup CurrentLanguageLookup(const TfrmTVX& window)
{
    // The window is captured by reference, so it must outlive the returned function. Without a
    // controller or a text, the result is an empty string.
    return [&window](int id) {
        const TLanguageController* language = window.Language();
        return language ? language->Lookup(id, 4096).value_or(QString()).toStdU16String() : std::u16string();
    };
}

TLanguageController* InstallLanguage(TfrmTVX& window)
{
    auto* language = new TLanguageController(window);

    // Messages: the program's own dialog with translated texts while a language is in use.
    GuiMessageSink& sink = window.MessageSinkForWindow();
    sink.translate = [language] { return !language->IsInnate(); };
    sink.state.lookup = [language](int id) { return language->Lookup(id, 2048); };

    window.QueryDialog().prepare = [language](TfrmMyQuery* dialog) {
        // The OK and Cancel buttons get their tags before ApplyLanguage, whose default case
        // translates components by tag.
        dialog->btnOk()->setProperty("tag", 2215);
        dialog->btnCancel()->setProperty("tag", 2235);
        language->ApplyLanguage(dialog, FormKind::InputDialog);
    };

    ActionRegistry& actions = window.Actions();
    actions.SetBuilt(QStringLiteral("atHelpTopics"));
    actions.SetBuilt(QStringLiteral("atLocalize"));
    QObject::connect(actions.Get(QStringLiteral("atHelpTopics")), &QAction::triggered, language,
                     [&window, language] { HelpTopicsExecute(window, *language); });
    QObject::connect(actions.Get(QStringLiteral("atLocalize")), &QAction::triggered, language,
                     [&window] { LocalizeExecute(&window); });
    InstallAboutBox(window);

    // Building the menu here leaves the innate language in use, so ApplyHints sets the innate
    // hints if the window's flag allows.
    language->SetProgramFolder(QString::fromStdU16String(platform::ProgramDataFolder()));
    language->ApplyHints();
    return language;
}

} // namespace tvx
