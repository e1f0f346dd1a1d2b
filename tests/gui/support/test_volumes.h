#pragma once
// The volumes a test's folder tree shows: never the machine's mounts.

#include "platform/volumes.h"

#include <QString>

namespace testvolumes {

// A tree with "Computer" alone.
inline tvx::platform::VolumeLister NoVolumes()
{
    return [] { return std::vector<tvx::platform::Volume>{}; };
}

// `root` (a test's own folder) as the only volume.
inline tvx::platform::VolumeLister VolumeAt(const QString& root)
{
    return [root] { return std::vector<tvx::platform::Volume>{{root, root, tvx::platform::VolumeKind::Fixed}}; };
}

} // namespace testvolumes
