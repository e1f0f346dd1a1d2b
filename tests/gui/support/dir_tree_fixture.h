#pragma once
// A small folder tree in a temporary folder, shown as the only volume of a folder
// tree, and a candidate list stand-in that records what the tree hands it.

#include "browse/ui/dir_tree_view.h"
#include "browse/ui/folder_list_link.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tvx::test {

class RecordingList : public FolderListLink {
public:
    bool SetDirectory(const QString& path) override;
    QString Directory() const override { return directory; }
    void RefillKeepSelection() override { ++refills; }

    QString directory = QStringLiteral("(none)");
    QStringList handed; // every SetDirectory, in order
    int refills = 0;
    bool cancelFills = false; // the user cancels every fill of a new folder
};

class DirTreeFixture {
public:
    // Makes `folders` (relative paths) below a volume folder "vol".
    explicit DirTreeFixture(const QStringList& folders);

    QString Vol() const { return vol_; }
    QString Path(const QString& relative) const { return vol_ + QLatin1Char('/') + relative; }
    bool MakeFolder(const QString& relative) const;
    bool RemoveFolder(const QString& relative) const;
    // A tree over the volume, starting at its root, with no selection delay to wait for.
    std::unique_ptr<TNrvDirTreeW> MakeTree(RecordingList* list) const;

private:
    QTemporaryDir tmp_;
    QString vol_;
};

} // namespace tvx::test
