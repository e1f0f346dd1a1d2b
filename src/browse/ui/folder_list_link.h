#pragma once
// What the folder tree hands the current folder to: the candidate list.

#include <QString>

namespace tvx {

class FolderListLink {
public:
    virtual ~FolderListLink() = default;
    // An empty path empties the list.
    virtual void SetDirectory(const QString& path) = 0;
    virtual QString Directory() const = 0;
    virtual void RefillKeepSelection() = 0;
};

} // namespace tvx
