#pragma once
// The subfolders of a folder, as the folder tree shows them, and the folder helpers the
// tree and the navigation commands use, in the program's text form.

#include <QString>

#include <vector>

namespace tvx {

struct SubfolderEntry {
    QString name;
    bool hidden = false; // the name starts with '.'
};

// The subfolders in the order the file system gives them ("." and ".." left out; links
// to folders count as folders). False when the folder cannot be read.
bool ListSubfolders(const QString& folder, std::vector<SubfolderEntry>& out);
// The order the tree shows them in: the system locale's, ignoring case; names that
// differ only in case keep a fixed order (by code unit).
void SortSubfolders(std::vector<SubfolderEntry>& entries);

bool IsExistingFolder(const QString& path);
bool ChangeCurrentFolder(const QString& path);
QString CurrentFolder();

} // namespace tvx
