/*
 * Substitutes the arguments in order for each %s or %d and turns %% into one percent sign.
 * FormatLocalized tries the translated format first and falls back to the innate one.
 */
#include "lang/text_format.h"

namespace tvx {

std::optional<QString> FormatTextArgs(const QString& format, const QStringList& args)
{
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 == format.size()) return std::nullopt;
        const QChar spec = format[++i];
        if (spec == QLatin1Char('%')) {
            out += spec;
        } else if (spec == QLatin1Char('s') || spec == QLatin1Char('d')) {
            if (next == args.size()) return std::nullopt;
            out += args[next++];
        } else {
            return std::nullopt;
        }
    }
    // Leftover arguments also refuse the format. For example, "%s of %d%%" with {"3","5"} gives "3
    // of 5%", but with {"3"} it gives nothing.
    if (next != args.size()) return std::nullopt;
    return out;
}

QString FormatLocalized(const std::optional<QString>& translated, const QString& innate, const QStringList& args)
{
    if (translated)
        if (auto text = FormatTextArgs(*translated, args)) return *text;
    // If the innate text does not fit the arguments either, it is returned unfilled.
    return FormatTextArgs(innate, args).value_or(innate);
}

} // namespace tvx
