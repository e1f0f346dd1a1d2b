#pragma once
// Connects the text peek and the image view to the main window: the image area, the
// marker of the folder bar, the status bar, the candidate list's selection.

namespace tvx {

class TfrmTVX;
class TViewers;

// The viewers object is owned by the window.
TViewers* AttachViewers(TfrmTVX& window);

// Keeps the viewers' own texts (the peek's menu) in the window's current language.
void FollowLanguage(TfrmTVX& window, TViewers* viewers);

} // namespace tvx
