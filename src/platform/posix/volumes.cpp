#include "platform/volumes.h"

#include <QDir>
#include <QStorageInfo>

namespace tvx::platform {

std::vector<Volume> MountedVolumes()
{
    std::vector<MountFacts> mounts;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        mounts.push_back({info.rootPath(), QString::fromLocal8Bit(info.device()),
                          QString::fromLatin1(info.fileSystemType()), info.name()});
    }
    return ShownVolumes(mounts, QStorageInfo(QDir::homePath()).rootPath());
}

} // namespace tvx::platform
