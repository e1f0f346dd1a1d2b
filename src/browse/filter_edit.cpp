/*
 * Drops line breaks from a typed filter entry and checks it before it joins the list.
 */
#include "browse/filter_edit.h"

#include "browse/filter_pattern.h"

namespace tvx {

QString CleanFilterEntry(const QString& typed)
{
    QString entry = typed;
    entry.remove(QLatin1Char('\r'));
    entry.remove(QLatin1Char('\n'));
    return entry;
}

FilterEntryCheck CheckFilterEntry(const QString& entry, const QStringList& entries)
{
    if (entry.isEmpty()) return FilterEntryCheck::Empty;
    // "*." is tested before the length, so a long entry holding it reports StarDot.
    if (entry.contains(QLatin1String("*."))) return FilterEntryCheck::StarDot;
    // A pattern that cannot be made counts as too long; this comes before the duplicate test.
    if (!FilterPatternFor(entry)) return FilterEntryCheck::TooLong;
    if (entries.contains(entry, Qt::CaseInsensitive)) return FilterEntryCheck::Duplicate;
    return FilterEntryCheck::Ok;
}

} // namespace tvx
