#pragma once
// Fills the %s and %d places of a text that may come from a language file. Only those two
// specifiers (and %% for a percent sign) are understood; a text with any other specifier,
// or with more or fewer places than arguments, is refused, so a translation can never
// make the program read arguments it was not given.

#include <QString>
#include <QStringList>

#include <optional>

namespace tvx {

std::optional<QString> FormatTextArgs(const QString& format, const QStringList& args);
// The translation filled in when it fits the arguments, else the innate text filled in.
QString FormatLocalized(const std::optional<QString>& translated, const QString& innate, const QStringList& args);

} // namespace tvx
