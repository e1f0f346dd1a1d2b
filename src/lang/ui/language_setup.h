#pragma once
// Creates the main window's language controller and connects it to the messages, the
// input dialog and the Help menu.

#include "rename/rename_texts.h"

namespace tvx {

class TfrmTVX;
class TLanguageController;

TLanguageController* InstallLanguage(TfrmTVX& window);

// Texts of the window's current language, looked up each time a text is shown; empty
// where the language has none, so the caller shows its innate text.
TextLookup CurrentLanguageLookup(const TfrmTVX& window);

} // namespace tvx
