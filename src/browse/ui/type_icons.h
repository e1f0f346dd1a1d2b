#pragma once
// Icons of file types and folders, made once and shared by every row that needs them.

#include "browse/file_types.h"

#include <QIcon>

#include <vector>

namespace tvx {

// Makes the desktop's icon folders searchable and, where no desktop theme is set (a bare
// X session, the offscreen platform), takes Adwaita. Runs once; later calls do nothing.
void UseDesktopIconTheme();

// The desktop theme's icon of a name; a null icon when the theme has none.
QIcon DesktopThemeIcon(const QString& name);

// The theme icon of a type, its generic icon, or the style's file icon.
QIcon IconForType(const FileType& type);
// The icon of a file name that need not exist (".txt").
QIcon IconForFileName(const QString& name);

class TypeIconCache {
public:
    const QIcon& ForType(const FileTypeTable& types, uint32_t index);
    const QIcon& Folder();
    const QIcon& HiddenFolder();

private:
    std::vector<QIcon> byType_;
    QIcon folder_;
    QIcon hiddenFolder_;
};

} // namespace tvx
