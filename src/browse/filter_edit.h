#pragma once
// The checks a filter entry typed in the "Define Filters" tab must pass before it joins the
// list, in the order they are made.

#include <QString>
#include <QStringList>

namespace tvx {

enum class FilterEntryCheck {
    Ok,
    Empty,     // nothing typed
    StarDot,   // holds "*.": entries are extensions, the list adds the "*." itself
    TooLong,   // the entry or its pattern text would pass kMaxFilterText characters
    Duplicate, // equal to an entry of the list, ignoring letter case
};

// Line breaks would split the entry when the list is stored as lines: they are dropped.
QString CleanFilterEntry(const QString& typed);

// `entries` is the whole list; an edited entry is compared with itself too, so an
// unchanged edit is a duplicate.
FilterEntryCheck CheckFilterEntry(const QString& entry, const QStringList& entries);

} // namespace tvx
