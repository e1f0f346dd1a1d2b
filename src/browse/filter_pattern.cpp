/*
 * Turns filter entries such as "txt;htm" into the pattern text the candidate list takes, splitting
 * them with the settings tokenizer, and names the icon that stands for an entry.
 */
#include "browse/filter_pattern.h"

#include "settings/tokens.h"

namespace tvx {

QStringList SplitFilterEntry(QStringView entry)
{
    Tokens tokens;
    tokens.Split(entry.toString().toStdU16String().c_str());
    QStringList pieces;
    for (int32_t i = 0; i < tokens.TokenCount(); ++i)
        pieces.append(QString::fromUtf16(tokens.TokenAt(i), tokens.TokenLength(i)));
    return pieces;
}

std::optional<QString> FilterPatternFor(QStringView entry)
{
    if (entry.isEmpty() || entry.size() > kMaxFilterText) return std::nullopt;
    QStringList tokens;
    // Every piece gets "*." in front, so "*" gives "*.*" and an empty piece gives "*.".
    for (const QString& piece : SplitFilterEntry(entry)) tokens.append(QStringLiteral("*.") + piece);
    QString pattern = tokens.join(u';');
    // The pattern is longer than the entry, so it is checked again: 1,000 one-letter pieces make a
    // 1,999-character entry but a 3,999-character pattern.
    if (pattern.size() > kMaxFilterText) return std::nullopt;
    return pattern;
}

QString FilterIconName(QStringView entry)
{
    qsizetype semicolon = entry.size() > 1 ? entry.indexOf(u';', 1) : -1;
    return u'.' + (semicolon < 0 ? entry : entry.first(semicolon)).toString();
}

QStringList DefaultFilters()
{
    return {QStringLiteral("*"), QStringLiteral("txt"), QStringLiteral("exe"), QStringLiteral("htm;html"),
            QStringLiteral("xml"), QStringLiteral("cpp"), QStringLiteral("css")};
}

} // namespace tvx
