/*
 * Decides which mounts appear as drives and how they appear. IsShownVolume filters by mount path,
 * device and file system type, while KindOfVolume and VolumeCaption describe a kept mount.
 * ShownVolumes combines them over a mount list: it drops repeated mount paths, adds "/" when it is
 * missing and sorts the result by path.
 */
#include "platform/volumes.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace tvx::platform {

namespace {

bool IsNetworkType(const QString& type)
{
    static const QStringList kTypes = {QStringLiteral("nfs"),  QStringLiteral("nfs4"),
                                       QStringLiteral("cifs"), QStringLiteral("smb3"),
                                       QStringLiteral("smbfs"), QStringLiteral("fuse.sshfs")};
    return kTypes.contains(type);
}

bool IsHiddenType(const QString& type)
{
    static const QStringList kTypes = {QStringLiteral("tmpfs"), QStringLiteral("overlay"),
                                       QStringLiteral("squashfs"), QStringLiteral("devtmpfs")};
    // Desktop helpers (gvfsd-fuse, document portal) mount as plain "fuse" or "fuse.portal".
    return kTypes.contains(type) || type == QStringLiteral("fuse") ||
           type == QStringLiteral("fuse.portal") || type == QStringLiteral("fuse.gvfsd-fuse");
}

} // namespace

bool IsShownVolume(const MountFacts& mount, const QString& homeRoot)
{
    if (mount.rootPath.isEmpty()) return false;
    // "/" and the home folder's volume are shown whatever their type, so a tmpfs or overlay root
    // still appears.
    if (mount.rootPath == QStringLiteral("/") || mount.rootPath == homeRoot) return true;
    if (IsHiddenType(mount.fileSystemType)) return false;
    // Any other mount must sit on a /dev/ device or be a network type, so a mount whose device is
    // "proc" is left out.
    return mount.device.startsWith(QStringLiteral("/dev/")) || IsNetworkType(mount.fileSystemType);
}

VolumeKind KindOfVolume(const MountFacts& mount)
{
    const QString& type = mount.fileSystemType;
    // The type tests come before the removable flag, so a udf disc on a removable drive reads as
    // Optical, not Removable.
    if (IsNetworkType(type)) return VolumeKind::Network;
    if (type == QStringLiteral("iso9660") || type == QStringLiteral("udf")) return VolumeKind::Optical;
    if (type == QStringLiteral("ramfs") || type == QStringLiteral("tmpfs")) return VolumeKind::RamDisk;
    return mount.removable ? VolumeKind::Removable : VolumeKind::Fixed;
}

QString VolumeCaption(const MountFacts& mount)
{
    if (mount.label.isEmpty()) return mount.rootPath;
    return mount.label + QStringLiteral(" (") + mount.rootPath + QLatin1Char(')');
}

std::vector<Volume> ShownVolumes(const std::vector<MountFacts>& mounts, const QString& homeRoot)
{
    std::vector<Volume> volumes;
    std::set<QString> seen;
    for (const MountFacts& mount : mounts) {
        // The first mount of a path wins; a later mount of the same path is skipped because insert
        // reports false for a path already seen.
        if (!IsShownVolume(mount, homeRoot) || !seen.insert(mount.rootPath).second) continue;
        volumes.push_back({VolumeCaption(mount), mount.rootPath, KindOfVolume(mount)});
    }
    const QString root = QStringLiteral("/");
    if (seen.count(root) == 0) volumes.push_back({root, root, VolumeKind::Fixed});
    // "/" sorts before every other absolute path.
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return volumes;
}

} // namespace tvx::platform
