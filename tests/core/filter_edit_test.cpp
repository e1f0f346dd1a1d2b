// The checks of a filter entry typed in the settings dialog.
#include "browse/filter_edit.h"

#include <gtest/gtest.h>

using namespace tvx;

TEST(FilterEdit, EntriesAreCheckedInOrder)
{
    const QStringList list{QStringLiteral("*"), QStringLiteral("txt"), QStringLiteral("htm;html")};
    // The entry stays short while the pattern built from it grows, so this case reaches TooLong
    // through the pattern length, not through 3,000 typed characters as in the case above.
    const QString semicolons(1100, QLatin1Char(';')); // 1,100 characters, a pattern of 3,299
    const struct {
        const char* name;
        QString entry;
        FilterEntryCheck expected;
    } cases[] = {
        {"new", QStringLiteral("md"), FilterEntryCheck::Ok},
        {"several", QStringLiteral("c;cpp;h"), FilterEntryCheck::Ok},
        {"dot alone is an extension", QStringLiteral(".txt"), FilterEntryCheck::Ok},
        {"empty", QString(), FilterEntryCheck::Empty},
        {"star and dot", QStringLiteral("*.txt"), FilterEntryCheck::StarDot},
        {"star and dot later", QStringLiteral("txt;*.htm"), FilterEntryCheck::StarDot},
        {"same", QStringLiteral("txt"), FilterEntryCheck::Duplicate},
        {"other case", QStringLiteral("TXT"), FilterEntryCheck::Duplicate},
        {"several, other case", QStringLiteral("HTM;html"), FilterEntryCheck::Duplicate},
        {"all files", QStringLiteral("*"), FilterEntryCheck::Duplicate},
        {"3,000 characters", QString(3000, QLatin1Char('a')), FilterEntryCheck::TooLong},
        {"pattern too long", semicolons, FilterEntryCheck::TooLong},
        {"longest pattern", QString(2046, QLatin1Char('a')), FilterEntryCheck::Ok},
        {"pattern one past", QString(2047, QLatin1Char('a')), FilterEntryCheck::TooLong},
    };
    // The case name follows each failure so the failing entry is known.
    for (const auto& c : cases) EXPECT_EQ(CheckFilterEntry(c.entry, list), c.expected) << c.name;
}

TEST(FilterEdit, LineBreaksAreDropped)
{
    // Both \r and \n are removed wherever they occur, keeping the text on either side; an entry of
    // only a line break becomes empty.
    EXPECT_EQ(CleanFilterEntry(QStringLiteral("txt;\r\nlog\n")), QStringLiteral("txt;log"));
    EXPECT_EQ(CleanFilterEntry(QStringLiteral("\n")), QString());
}
