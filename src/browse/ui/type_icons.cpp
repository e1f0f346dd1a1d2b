/*
 * Turns file types and folders into icons. UseDesktopIconTheme adds every located "icons" data
 * folder to Qt's theme search paths and settles a theme name once. Each theme lookup below calls
 * it first, so the theme is in place before QIcon::fromTheme runs. IconForType tries the type's
 * own theme icon, then its generic icon, then the style's file icon. TypeIconCache keeps one icon
 * per type index plus the folder icon and its faded hidden-folder form, building each on first
 * request.
 */
#include "browse/ui/type_icons.h"

#include <QApplication>
#include <QMimeDatabase>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>

namespace tvx {

namespace {

// Yields a null icon when the application has no style, so the caller's isNull checks still see
// "nothing found".
QIcon StyleIcon(QStyle::StandardPixmap which)
{
    return QApplication::style() ? QApplication::style()->standardIcon(which) : QIcon();
}

// The pale folder of hidden folders: the normal one at half strength.
QIcon PaleIcon(const QIcon& icon)
{
    QIcon pale;
    // Fades both a 16- and a 32-pixel rendering, so views asking for either size get a faded
    // pixmap of their own.
    for (int size : {16, 32}) {
        QPixmap source = icon.pixmap(size, size);
        QPixmap faded(source.size());
        // Filled transparent first, so the 0.45-opacity draw leaves the areas the source does not
        // cover see-through.
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.45);
        painter.drawPixmap(0, 0, source);
        painter.end();
        pale.addPixmap(faded);
    }
    return pale;
}

} // namespace

void UseDesktopIconTheme()
{
    // A function-local static runs the lambda only on the first call; every later call finds it
    // already set.
    static const bool applied = [] {
        QStringList paths = QIcon::themeSearchPaths();
        const QStringList found = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                            QStandardPaths::LocateDirectory);
        // Appends only folders not already listed, so Qt's own search paths stay ahead of the
        // located ones.
        for (const QString& dir : found) {
            if (!paths.contains(dir)) paths.append(dir);
        }
        QIcon::setThemeSearchPaths(paths);
        // hicolor holds no type icons of its own.
        const QString adwaita = QStringLiteral("Adwaita");
        const QString hicolor = QStringLiteral("hicolor");
        // An empty name or hicolor counts as no theme; a theme already chosen by the desktop is
        // kept.
        if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == hicolor) {
            QIcon::setFallbackThemeName(adwaita);
        }
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == hicolor) QIcon::setThemeName(adwaita);
        return true;
    }();
    Q_UNUSED(applied);
}

QIcon DesktopThemeIcon(const QString& name)
{
    UseDesktopIconTheme();
    return QIcon::fromTheme(name);
}

QIcon IconForType(const FileType& type)
{
    UseDesktopIconTheme();
    QIcon icon = QIcon::fromTheme(type.iconName);
    if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName);
    if (icon.isNull()) icon = StyleIcon(QStyle::SP_FileIcon);
    return icon;
}

QIcon IconForFileName(const QString& name)
{
    QMimeType mime = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    return IconForType({mime.iconName(), mime.genericIconName()});
}

const QIcon& TypeIconCache::ForType(const FileTypeTable& types, uint32_t index)
{
    // Grows the cache to the table's size on demand, so types added to the table after earlier
    // calls still get a slot; index must be below Count().
    if (byType_.size() < types.Count()) byType_.resize(types.Count());
    QIcon& icon = byType_[index];
    if (icon.isNull()) icon = IconForType(types.At(index));
    return icon;
}

const QIcon& TypeIconCache::Folder()
{
    if (folder_.isNull()) {
        UseDesktopIconTheme();
        folder_ = QIcon::fromTheme(QStringLiteral("folder"));
        if (folder_.isNull()) folder_ = StyleIcon(QStyle::SP_DirIcon);
    }
    return folder_;
}

const QIcon& TypeIconCache::HiddenFolder()
{
    // Built from Folder(), so the folder icon is resolved and cached first, then faded once.
    if (hiddenFolder_.isNull()) hiddenFolder_ = PaleIcon(Folder());
    return hiddenFolder_;
}

} // namespace tvx
