#pragma once
// Filter entries ("txt;htm") and the pattern text the candidate list takes ("*.txt;*.htm").

#include <QString>
#include <QStringList>

#include <optional>

namespace tvx {

// The longest entry text and the longest pattern text a filter may have.
inline constexpr qsizetype kMaxFilterText = 2048;

// Splits at every ';'; a single ';' at the very end is ignored, pieces are not trimmed
// and an empty piece stays.
QStringList SplitFilterEntry(QStringView entry);

// "txt;htm" gives "*.txt;*.htm", "*" gives "*.*". Nothing for an empty entry or when
// either the entry or the pattern would pass kMaxFilterText characters.
std::optional<QString> FilterPatternFor(QStringView entry);

// The name whose icon stands for the entry: "." and the entry up to its first ';'
// (looked for from the second character on): "txt;htm" gives ".txt".
QString FilterIconName(QStringView entry);

QStringList DefaultFilters();

} // namespace tvx
