#include "platform/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <optional>

namespace tvx::platform {

namespace {

// The kernel's "removable" flag in a device's folder: "1" or "0".
std::optional<bool> RemovableFlag(const QString& folder)
{
    QFile flag(folder + QStringLiteral("/removable"));
    if (!flag.open(QIODevice::ReadOnly)) return std::nullopt;
    return flag.read(1) == "1";
}

} // namespace

bool DeviceIsRemovable(const QString& device, const QString& sysClassBlock)
{
    // /dev/disk/by-label/... and the like are links to the device node.
    const QString node = QFileInfo(device).canonicalFilePath();
    if (node.isEmpty()) return false;
    const QString folder = QFileInfo(sysClassBlock + QLatin1Char('/') + QFileInfo(node).fileName()).canonicalFilePath();
    if (folder.isEmpty()) return false;
    // A partition's folder lies inside its disk's, which holds the flag.
    if (auto flag = RemovableFlag(folder)) return *flag;
    return RemovableFlag(QFileInfo(folder).path()).value_or(false);
}

std::vector<Volume> MountedVolumes()
{
    std::vector<MountFacts> mounts;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        const QString device = QString::fromLocal8Bit(info.device());
        mounts.push_back({info.rootPath(), device, QString::fromLatin1(info.fileSystemType()), info.name(),
                          device.startsWith(QStringLiteral("/dev/")) && DeviceIsRemovable(device)});
    }
    return ShownVolumes(mounts, QStorageInfo(QDir::homePath()).rootPath());
}

} // namespace tvx::platform
