#pragma once
// Puts the folder tree, the folder input box and the folder navigation into the main
// window and wires them to its folder bar, status bar and commands.

#include "platform/volumes.h"

namespace tvx {

class NavigationController;
class TfrmTVX;

// The controller is owned by the window; its Tree() is the window's folder tree.
// The tree's drives are the volumes `volumes` gives.
NavigationController* InstallFolderNavigation(TfrmTVX& window, platform::VolumeLister volumes);

} // namespace tvx
