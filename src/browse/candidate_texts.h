#pragma once
// The texts a candidate shows: size with the unit word, and the date with its weekday.

#include <QString>

#include <array>
#include <cstdint>

namespace tvx {

struct CandidateWords {
    QString byteUnit = QStringLiteral("Byte");  // at most 8 characters
    std::array<QString, 7> weekdays{QStringLiteral("Su"), QStringLiteral("Mo"), QStringLiteral("Tu"),
                                    QStringLiteral("We"), QStringLiteral("Th"), QStringLiteral("Fr"),
                                    QStringLiteral("Sa")}; // from Sunday, at most 2 characters each
};

// "MM/DD/YYYY (Wd) hh:mm" in local time, whatever the user's locale says.
QString DateText(int64_t modifiedMs, const CandidateWords& words);
QString SizeText(uint64_t size, const CandidateWords& words);

} // namespace tvx
