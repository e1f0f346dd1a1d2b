#pragma once
// Folders on this host: listing subfolders, testing for a folder, and the process's
// current directory. Paths are the program's text form; names that are not valid UTF-8
// travel through file_names.h so they can be handed back unchanged.

#include <QString>

#include <vector>

namespace tvx::platform {

struct SubfolderEntry {
    QString name;
    bool hidden = false; // the name starts with '.'
};

// The subfolders of a folder in the order the file system gives them ("." and ".."
// left out; links to folders count as folders). False when the folder cannot be read.
bool ListSubfolders(const QString& folder, std::vector<SubfolderEntry>& out);

bool IsFolder(const QString& path);

bool ChangeCurrentFolder(const QString& path);
QString CurrentFolder();

} // namespace tvx::platform
