#pragma once
// The pictures of the title bar, drawn by the program: the caption buttons' glyphs in their
// normal, hot and inactive looks, and the system menu's 16 x 16 pictures.

#include <QPixmap>

namespace tvx {

enum class CaptionGlyph { Minimize, Maximize, Close, Restore };
enum class CaptionLook { Normal, Hot, Inactive };

inline constexpr int kCaptionButtonWidth = 22;
inline constexpr int kCaptionButtonHeight = 20;
inline constexpr int kMenuPictureSize = 16;

// A button picture of kCaptionButtonWidth x kCaptionButtonHeight pixels. Every button has
// the same inactive picture.
QPixmap CaptionButtonPicture(CaptionGlyph glyph, CaptionLook look);
// A system menu picture, kMenuPictureSize square, transparent around the glyph.
QPixmap MenuPicture(CaptionGlyph glyph);
// The program's icon at 16 x 16.
QPixmap ProgramIconPicture();

} // namespace tvx
