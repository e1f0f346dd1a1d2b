/*
 * Implements the folder path rules on text alone; QDir::cleanPath only edits text. Most functions
 * pick a form from the first character, a leading '/' meaning host form, and that form decides
 * which characters separate names and whether case counts. The public functions build on the
 * separator helpers to compare, split, join and climb paths and to read typed or dropped text.
 */
#include "browse/folder_paths.h"

#include <QDir>

namespace tvx {

namespace {

bool IsAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

qsizetype LastSeparator(QStringView path, PathForm form)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsSeparator(path[i], form)) return i;
    return -1;
}

// Empty names are skipped, so doubled, leading or trailing separators add nothing: "\a\\b\" gives
// [a, b].
QStringList SplitNames(QStringView rest, PathForm form)
{
    QStringList names;
    QString name;
    for (QChar c : rest) {
        if (IsSeparator(c, form)) {
            if (!name.isEmpty()) names.append(name);
            name.clear();
        } else {
            name.append(c);
        }
    }
    if (!name.isEmpty()) names.append(name);
    return names;
}

} // namespace

PathForm FormOfPath(QStringView path)
{
    return path.startsWith(u'/') ? PathForm::Host : PathForm::Windows;
}

bool IsSeparator(QChar c, PathForm form)
{
    return c == u'/' || (form == PathForm::Windows && c == u'\\');
}

bool IsUncPath(QStringView path)
{
    return path.size() > 2 && path[0] == u'\\' && path[1] == u'\\' && path[2] != u'\\';
}

bool IsDriveRoot(QStringView path)
{
    if (path.size() < 2 || path.size() > 3 || !IsAsciiLetter(path[0]) || path[1] != u':')
        return false;
    return path.size() == 2 || IsSeparator(path[2], PathForm::Windows);
}

bool IsNavigablePath(QStringView path)
{
    if (FormOfPath(path) == PathForm::Host) return true;
    // Windows text needs ':' or '\' as its second character: "C:dir" and "\\srv\share" pass, "dir"
    // does not.
    return path.size() > 1 && (IsUncPath(path) || path[1] == u':' || path[1] == u'\\');
}

QString WithoutTrailingSeparator(const QString& path)
{
    const PathForm form = FormOfPath(path);
    if (path.size() < 2 || !IsSeparator(path.back(), form)) return path;
    if (form == PathForm::Windows && path[path.size() - 2] == u':') return path;
    return path.left(path.size() - 1);
}

bool SameFolderPath(const QString& a, const QString& b)
{
    if (FormOfPath(a) != FormOfPath(b)) return false;
    // Drive roots are matched by letter first because stripping alone would leave "c:" and "C:\"
    // unequal.
    if (IsDriveRoot(a) && IsDriveRoot(b)) return a[0].toUpper() == b[0].toUpper();
    const Qt::CaseSensitivity cs =
        FormOfPath(a) == PathForm::Host ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return WithoutTrailingSeparator(a).compare(WithoutTrailingSeparator(b), cs) == 0;
}

QString ParentFolderPath(const QString& path)
{
    const PathForm form = FormOfPath(path);
    QString text = path;
    // One trailing separator is dropped first so "C:\dir\" climbs to "C:\" just like "C:\dir".
    if (text.size() > 1 && IsSeparator(text.back(), form)) text.chop(1);
    const qsizetype cut = LastSeparator(text, form);
    if (cut < 0) return {};
    // On the host a separator at index 0 gives the parent "/", except for "/" itself, which has
    // none.
    if (form == PathForm::Host && cut == 0) return text.size() > 1 ? QStringLiteral("/") : QString();
    // A last separator that is first or follows another ends the climb: "\dir" and "\\server" have
    // no parent.
    if (cut == 0 || IsSeparator(text[cut - 1], form)) return {};
    QString parent = text.left(cut);
    // Cutting "C:\dir" leaves "C:", so the root's separator is put back to give "C:\".
    if (form == PathForm::Windows && parent.size() == 2 && parent[1] == u':')
        parent += QLatin1Char('\\');
    return parent;
}

QString JoinFolderPath(const QString& folder, const QString& name)
{
    const PathForm form = FormOfPath(folder);
    if (!folder.isEmpty() && IsSeparator(folder.back(), form)) return folder + name;
    return folder + (form == PathForm::Host ? QLatin1Char('/') : QLatin1Char('\\')) + name;
}

std::optional<QStringList> NamesBelowRoot(const QString& path, const QString& root)
{
    const PathForm form = FormOfPath(root);
    if (FormOfPath(path) != form || root.isEmpty()) return std::nullopt;
    // Drive roots compare only the letter and take everything after "X:" as names, so "d:\a\b"
    // below "D:\" gives [a, b].
    if (form == PathForm::Windows && IsDriveRoot(root)) {
        if (path.size() < 2 || path[1] != u':' || path[0].toUpper() != root[0].toUpper())
            return std::nullopt;
        return SplitNames(QStringView(path).mid(2), form);
    }
    const QString base = WithoutTrailingSeparator(root);
    const Qt::CaseSensitivity cs = form == PathForm::Host ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (base == QStringLiteral("/")) return SplitNames(QStringView(path).mid(1), form);
    if (!path.startsWith(base, cs)) return std::nullopt;
    // The character after the root must be a separator, so "C:\dirx" is not below "C:\dir".
    if (path.size() > base.size() && !IsSeparator(path[base.size()], form)) return std::nullopt;
    return SplitNames(QStringView(path).mid(base.size()), form);
}

QString PathForEdit(const QString& path)
{
    if (FormOfPath(path) == PathForm::Host) return path;
    QString shown = path;
    shown.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return shown;
}

QString FolderBoxTarget(const QString& text, const QString& currentFolder)
{
    if (text.isEmpty()) return {};
    const bool windowsText = IsUncPath(text) || text.startsWith(QStringLiteral("\\\\")) ||
                             (text.size() > 1 && text[1] == u':');
    if (windowsText) {
        QString path = text;
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
        const qsizetype separators = path.count(QLatin1Char('\\'));
        // Text with no separator, or only one at its end, is read as a bare drive and reduced to
        // its first character plus ":\": "d:" and "d:/" both give "d:\".
        if (separators == 0 || (separators == 1 && path.back() == u'\\'))
            return path.left(1) + QStringLiteral(":\\");
        return path;
    }
    if (text.startsWith(u'/')) return QDir::cleanPath(text);
    // Relative text is joined to the current folder before cleaning, so "../b" from "/home/a"
    // gives "/home/b".
    return QDir::cleanPath(currentFolder + QLatin1Char('/') + text);
}

bool HasDrivePart(const QString& text)
{
    return text.contains(u':') || text.startsWith(u'/');
}

QString DroppedItemFolder(const QString& path, bool isFolder)
{
    if (isFolder) return path;
    const PathForm form = FormOfPath(path);
    const qsizetype cut = LastSeparator(path, form);
    if (cut < 0) return {};
    if (cut == 0) return form == PathForm::Host ? QStringLiteral("/") : QString();
    return path.left(cut);
}

} // namespace tvx
