#pragma once
// Help Topics: the help file of the current language, or the English one on request.

#include <QString>

class QWidget;

namespace tvx {

class TfrmTVX;
class TLanguageController;

inline constexpr const char* kInnateHelpFile = "tvx_USA.html";

// The help file of a language file: its name with the extension "html".
QString HelpFileNameFor(const QString& languageFileName);
// Runs the command; the help window it opens stays open beside the main window.
void HelpTopicsExecute(TfrmTVX& window, TLanguageController& language);
// The translator's guide in a modal TfrmHelp.
void LocalizeExecute(QWidget* owner);

} // namespace tvx
