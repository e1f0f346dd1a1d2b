#pragma once
// Creates the main window's language controller and connects it to the messages, the
// input dialog and the Help menu.

namespace tvx {

class TfrmTVX;
class TLanguageController;

TLanguageController* InstallLanguage(TfrmTVX& window);

} // namespace tvx
