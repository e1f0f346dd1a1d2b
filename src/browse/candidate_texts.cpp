/*
 * Formats a candidate's date and size columns with translatable words for the weekday and the byte
 * unit.
 */
#include "browse/candidate_texts.h"

#include "text/format_helpers.h"
#include "text/nrv_str_w.h"

#include <QDateTime>

namespace tvx {

QString DateText(int64_t modifiedMs, const CandidateWords& words)
{
    QDateTime local = QDateTime::fromMSecsSinceEpoch(modifiedMs, Qt::LocalTime);
    QDate date = local.date();
    QTime time = local.time();
    // Qt numbers Monday 1 through Sunday 7; % 7 turns Sunday into 0 to index the Sunday-first
    // array.
    const QString& weekday = words.weekdays[static_cast<size_t>(date.dayOfWeek() % 7)];
    // Pieces, not arg(): a translated weekday may hold a '%'.
    return QString::asprintf("%02d/%02d/%d (", date.month(), date.day(), date.year()) + weekday
        + QString::asprintf(") %02d:%02d", time.hour(), time.minute());
}

QString SizeText(uint64_t size, const CandidateWords& words)
{
    NrvStrW text;
    // FormatSize writes into an NrvStrW, which is converted back to a QString.
    FormatSize(static_cast<int64_t>(size), text, words.byteUnit.toStdU16String());
    return QString::fromStdU16String(text.ToU16());
}

} // namespace tvx
