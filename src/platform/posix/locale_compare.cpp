#include "platform/locale_compare.h"

#include <QCollator>
#include <QString>

namespace tvx::platform {

namespace {

// Collators are costly to make; one of each kind per thread, in the system locale.
QCollator& CollatorFor(bool caseSensitive)
{
    thread_local QCollator sensitive = [] {
        QCollator c{QLocale::system()};
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    thread_local QCollator insensitive = [] {
        QCollator c{QLocale::system()};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return caseSensitive ? sensitive : insensitive;
}

} // namespace

int LocaleCompare(std::u16string_view a, std::u16string_view b, bool caseSensitive)
{
    QStringView qa(a.data(), static_cast<qsizetype>(a.size()));
    QStringView qb(b.data(), static_cast<qsizetype>(b.size()));
    return CollatorFor(caseSensitive).compare(qa, qb);
}

} // namespace tvx::platform
