/*
 * Sets up a folder tree under a temporary folder, a folder tree widget whose only volume is that
 * folder, and a RecordingList that logs every directory the tree hands it and can refuse moves to
 * a new folder.
 */
#include "gui/support/dir_tree_fixture.h"

#include <QDir>

namespace tvx::test {

bool RecordingList::SetDirectory(const QString& path)
{
    handed.append(path);
    // With cancelFills set, a different folder is still logged in handed but refused, and
    // directory keeps its old value; the same folder is accepted.
    if (cancelFills && path != directory) return false;
    directory = path;
    return true;
}

DirTreeFixture::DirTreeFixture(const QStringList& folders)
{
    // The canonical path of the temporary folder is used, so vol_ holds no symbolic links.
    vol_ = QDir(tmp_.path()).canonicalPath() + QStringLiteral("/vol");
    QDir().mkpath(vol_);
    for (const QString& folder : folders) MakeFolder(folder);
}

bool DirTreeFixture::MakeFolder(const QString& relative) const { return QDir(vol_).mkpath(relative); }

bool DirTreeFixture::RemoveFolder(const QString& relative) const
{
    return QDir(Path(relative)).removeRecursively();
}

std::unique_ptr<TNrvDirTreeW> DirTreeFixture::MakeTree(RecordingList* list) const
{
    const QString vol = vol_;
    auto volumes = [vol] {
        return std::vector<platform::Volume>{{QStringLiteral("Test (") + vol + QLatin1Char(')'), vol,
                                              platform::VolumeKind::Fixed}};
    };
    auto tree = std::make_unique<TNrvDirTreeW>(nullptr, volumes, vol);
    // A zero delay makes selection changes reach the list without waiting.
    tree->SetChangeDelay(0);
    tree->SetFileList(list);
    return tree;
}

} // namespace tvx::test
