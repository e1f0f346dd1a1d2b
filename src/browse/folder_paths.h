#pragma once
// Path rules of the folder tree and the navigation commands. Two text forms are
// understood: host paths ("/home/ann", '/' only, case counts) and Windows paths
// ("C:\dir", "\\server\share", '\' or '/', case ignored), so the drive-letter rules
// still hold for Windows text while this host gets their equivalents.

#include <QString>
#include <QStringList>

#include <optional>

namespace tvx {

enum class PathForm { Host, Windows };

PathForm FormOfPath(QStringView path);
bool IsSeparator(QChar c, PathForm form);
bool IsUncPath(QStringView path);
// "C:", "C:\" or "C:/".
bool IsDriveRoot(QStringView path);
// A path the tree can stand for: an absolute host path, "X:..." or a UNC path.
bool IsNavigablePath(QStringView path);

// Drops one trailing separator unless it ends a root ("C:\dir\" -> "C:\dir", "C:\" and "/" stay).
QString WithoutTrailingSeparator(const QString& path);
// Whether two folder paths name the same folder: drive roots by their letter, Windows
// paths ignoring case, host paths exactly (after a trailing separator is dropped).
bool SameFolderPath(const QString& a, const QString& b);

// The folder above a path, or empty when it has none ("C:\dir" -> "C:\", "/dir" -> "/").
QString ParentFolderPath(const QString& path);
// A child's path below a folder path.
QString JoinFolderPath(const QString& folder, const QString& name);

// When `path` lies on the volume rooted at `root`, the names below the root; otherwise
// nothing. Drive roots match by letter ignoring case, UNC roots ignoring case.
std::optional<QStringList> NamesBelowRoot(const QString& path, const QString& root);

// The path as the folder input box shows it: Windows paths with '/' for '\'.
QString PathForEdit(const QString& path);

// The folder a text typed into the folder input box names. A bare drive ("d:", "d:\")
// is its root; other Windows text gets '\' separators; host text is made absolute
// against `currentFolder` and cleaned.
QString FolderBoxTarget(const QString& text, const QString& currentFolder);
// Whether a typed text carries a drive part (a colon, or a leading '/' on this host);
// decides which of the two "does not exist" messages fits.
bool HasDrivePart(const QString& text);

// The folder a dropped item leads to: the item itself when it is a folder, else the
// text before its last separator; empty when there is none.
QString DroppedItemFolder(const QString& path, bool isFolder);

} // namespace tvx
