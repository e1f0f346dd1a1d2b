#pragma once
// What the folder tree hands the current folder to: the candidate list.

#include <QString>

namespace tvx {

class FolderListLink {
public:
    virtual ~FolderListLink() = default;
    // An empty path empties the list. False when the user cancelled the fill of the new
    // folder: the list then still shows the folder it showed before.
    virtual bool SetDirectory(const QString& path) = 0;
    virtual QString Directory() const = 0;
    virtual void RefillKeepSelection() = 0;
};

} // namespace tvx
