#pragma once
// Connects the rename commands to the main window: its controls, its commands and the
// parts of other components they use.

namespace tvx {

class TfrmTVX;
class TRenameCommands;

// The commands object is owned by the window.
TRenameCommands* AttachRenameCommands(TfrmTVX& window);

} // namespace tvx
