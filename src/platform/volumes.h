#pragma once
// The mounted volumes shown as the drives under "Computer".

#include <QString>

#include <functional>
#include <vector>

namespace tvx::platform {

enum class VolumeKind { Removable, Fixed, Network, Optical, RamDisk };

struct Volume {
    QString caption;  // the label and the mount path, or only the mount path
    QString rootPath; // the mount path: the folder path of the drive node
    VolumeKind kind = VolumeKind::Fixed;
};

// What the host tells about one mount.
struct MountFacts {
    QString rootPath;
    QString device;
    QString fileSystemType;
    QString label;
    bool removable = false; // the device says its medium can be taken out
};

// "/", the volume of the home folder, volumes on a device under /dev/ and network
// file systems; in-memory, layered, image and desktop helper mounts are left out.
bool IsShownVolume(const MountFacts& mount, const QString& homeRoot);
VolumeKind KindOfVolume(const MountFacts& mount);
QString VolumeCaption(const MountFacts& mount);
// The shown volumes of a mount list, "/" first and then by mount path, each path once.
// "/" is always there, also when the host names no mount for it (a container).
std::vector<Volume> ShownVolumes(const std::vector<MountFacts>& mounts, const QString& homeRoot);

std::vector<Volume> MountedVolumes();

// Where the folder tree takes its drives from: MountedVolumes in the program, a list of
// their own in tests.
using VolumeLister = std::function<std::vector<Volume>()>;

// Whether the kernel reports the block device (a disk or one of its partitions, by its
// path under /dev/) as removable; `sysClassBlock` is where the kernel lists the devices.
bool DeviceIsRemovable(const QString& device, const QString& sysClassBlock = QStringLiteral("/sys/class/block"));

} // namespace tvx::platform
