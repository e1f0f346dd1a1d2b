/*
 * Asks the desktop's file manager, over the D-Bus session bus, to show folders, show selected
 * items or show an item's properties. It reports exactly once, through done, whether the file
 * manager answered.
 */
#include "platform/file_manager.h"

#include "platform/desktop_apps.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QMetaObject>
#include <QStringList>

namespace tvx::platform {

namespace {

QString MethodName(FileManagerRequest request)
{
    switch (request) {
    case FileManagerRequest::ShowFolders: return QStringLiteral("ShowFolders");
    case FileManagerRequest::ShowItems: return QStringLiteral("ShowItems");
    case FileManagerRequest::ShowItemProperties: return QStringLiteral("ShowItemProperties");
    }
    return {};
}

} // namespace

void AskFileManager(FileManagerRequest request, std::u16string_view path, int timeoutMs, QObject* context,
                    std::function<void(bool answered)> done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Queued, so done runs later from the event loop even when the bus is missing, just as it
        // does for a real answer.
        QMetaObject::invokeMethod(context, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), MethodName(request));
    // The arguments are the file's URI in a list and an empty startup id.
    call << QStringList{QString::fromLatin1(FileUri(path))} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), context);
    // The watcher is owned by context. An error reply or a timeout gives false.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done] {
        watcher->deleteLater();
        done(!watcher->isError());
    });
}

} // namespace tvx::platform
