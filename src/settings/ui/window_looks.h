#pragma once
// Two options of the settings dialog that change how the main window looks and behaves:
// "Gradient Tool Bars" and "Display Tool Tips". Both follow the window's flag bytes.

namespace tvx {

class TfrmTVX;

// The tool bar with a gradient background and no edges, or plain with a top edge.
void ApplyGradientBars(TfrmTVX& window);
// Tool tips show in the whole program only while "Display Tool Tips" is on.
void ApplyToolTips(TfrmTVX& window);

} // namespace tvx
