#include "lang/ui/language_setup.h"

#include "app/main_window.h"
#include "app/message_dialog.h"
#include "lang/ui/language_controller.h"

#include <QCoreApplication>
#include <QPushButton>

namespace tvx {

TLanguageController* InstallLanguage(TfrmTVX& window)
{
    auto* language = new TLanguageController(window);

    // Messages: the program's own dialog with translated texts while a language is in use.
    GuiMessageSink& sink = window.MessageSinkForWindow();
    sink.translate = [language] { return !language->IsInnate(); };
    sink.state.lookup = [language](int id) { return language->Lookup(id, 2048); };

    window.QueryDialog().prepare = [language](TfrmMyQuery* dialog) {
        dialog->btnOk()->setProperty("tag", 2215);
        dialog->btnCancel()->setProperty("tag", 2235);
        language->ApplyLanguage(dialog, FormKind::InputDialog);
    };

    language->SetProgramFolder(QCoreApplication::applicationDirPath());
    language->ApplyHints();
    return language;
}

} // namespace tvx
