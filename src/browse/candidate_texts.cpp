#include "browse/candidate_texts.h"

#include "text/size_text.h"

#include <QDateTime>

namespace tvx {

QString DateText(int64_t modifiedMs, const CandidateWords& words)
{
    QDateTime local = QDateTime::fromMSecsSinceEpoch(modifiedMs, Qt::LocalTime);
    QDate date = local.date();
    QTime time = local.time();
    const QString& weekday = words.weekdays[static_cast<size_t>(date.dayOfWeek() % 7)];
    // Pieces, not arg(): a translated weekday may hold a '%'.
    return QString::asprintf("%02d/%02d/%d (", date.month(), date.day(), date.year()) + weekday
        + QString::asprintf(") %02d:%02d", time.hour(), time.minute());
}

QString SizeText(uint64_t size, const CandidateWords& words)
{
    return QString::fromStdU16String(FormatSize(size, words.byteUnit.toStdU16String()));
}

} // namespace tvx
