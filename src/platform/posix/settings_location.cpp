/*
 * Chooses where the settings file lives: beside the program when its folder is writable, otherwise
 * in the user's config folder. It also names the other file to read once when the chosen one does
 * not exist yet.
 */
#include "platform/settings_location.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <unistd.h>

namespace tvx::platform {

namespace {

QString Q(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); }

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; empty without a home.
QString ConfigHome()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() || !QDir::isAbsolutePath(home) ? QString() : home + QStringLiteral("/.config");
}

bool IsWritableFolder(const QString& folder)
{
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool IsFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

} // namespace

std::u16string SettingsFileBeside(std::u16string_view programPath)
{
    // The file name starts just after the last slash, so dots in folder names are ignored.
    const size_t nameStart = programPath.find_last_of(u'/') == std::u16string_view::npos
                                 ? 0
                                 : programPath.find_last_of(u'/') + 1;
    const size_t dot = programPath.find_last_of(u'.');
    std::u16string path(programPath);
    // A dot inside the name is replaced by the extension, so /opt/app.bin gives /opt/app.ini.
    // /opt/v1.2/app and .hidden have no such dot and get .ini appended.
    if (dot != std::u16string_view::npos && dot > nameStart) path.resize(dot + 1);
    else path += u'.';
    return path + u"ini";
}

SettingsFiles LocateSettingsFile(std::u16string_view programPath,
                                 const std::function<bool(const std::u16string& folder)>& isWritable)
{
    const QString beside = Q(SettingsFileBeside(programPath));
    const QString home = ConfigHome();
    const QString inHome = home.isEmpty() ? QString() : home + QStringLiteral("/tavrenix/tavrenix.ini");

    SettingsFiles files;
    const QString folder = QFileInfo(beside).absolutePath();
    // isWritable, when given, replaces the access check on the folder.
    const bool writable = isWritable ? isWritable(folder.toStdU16String()) : IsWritableFolder(folder);
    // With no config home, the file beside the program is used even if its folder is not writable.
    if (writable || inHome.isEmpty()) {
        files.file = beside.toStdU16String();
        // firstRead names the other file, which is read from when the chosen one does not exist
        // yet.
        if (!IsFile(beside) && IsFile(inHome)) files.firstRead = inHome.toStdU16String();
        return files;
    }
    // Creates the config folder before the file is used; a failure here is not reported.
    QDir().mkpath(QFileInfo(inHome).absolutePath());
    files.file = inHome.toStdU16String();
    if (!IsFile(inHome) && IsFile(beside)) files.firstRead = beside.toStdU16String();
    return files;
}

} // namespace tvx::platform
