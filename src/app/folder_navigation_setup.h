#pragma once
// Puts the folder tree, the folder input box and the folder navigation into the main
// window and wires them to its folder bar, status bar and commands.

namespace tvx {

class NavigationController;
class TfrmTVX;

// The controller is owned by the window; its Tree() is the window's folder tree.
NavigationController* InstallFolderNavigation(TfrmTVX& window);

} // namespace tvx
