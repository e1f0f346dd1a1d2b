// The shipped template and translations against the program's own id table.
#include "lang/language_file.h"
#include "lang/string_ids.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <set>

namespace {

// The shipped language files are read from the lang folder under TVX_SHIPPED_DATA.
const QString kLangDir = QStringLiteral(TVX_SHIPPED_DATA "/lang");

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which makes the template test fail and gives a
    // translation no ids.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ids that a line of the file gives, comments left out.
std::set<int> IdsOf(const QByteArray& bytes)
{
    std::set<int> ids;
    for (const QByteArray& line : bytes.split('\n'))
        if (!line.startsWith('#') && line.contains('=')) ids.insert(line.left(line.indexOf('=')).trimmed().toInt());
    return ids;
}

// The printf specifiers of a text in order: a translation must keep them.
QStringList Specifiers(const QString& text)
{
    QStringList out;
    // A specifier is %, optional flags, digits and dots, then a letter or %; %% is left out
    // because it takes no argument, so "%5s of %d, 100%%" gives %5s, %d.
    static const QRegularExpression spec(QStringLiteral("%[-+ #0-9.]*[a-zA-Z%]"));
    for (auto it = spec.globalMatch(text); it.hasNext();) {
        const QString s = it.next().captured();
        if (s != QLatin1String("%%")) out << s;
    }
    return out;
}

} // namespace

TEST(LanguageTemplate, TableIdsAreUniqueAndTagsKnown)
{
    std::set<int> seen;
    // Every innate id appears once, and the tag, hint and charset tables may only name ids from
    // that set.
    for (const auto& s : tvx::InnateStrings()) EXPECT_TRUE(seen.insert(s.id).second) << s.id;
    for (const auto& row : tvx::MainWindowTags()) EXPECT_TRUE(seen.count(row.id)) << row.name;
    for (const auto& row : tvx::HintRows()) {
        EXPECT_TRUE(seen.count(row.id)) << row.target;
        // Each hint's innate text starts with a bar.
        EXPECT_TRUE(tvx::InnateText(row.id).startsWith(QLatin1Char('|'))) << row.target;
    }
    for (const auto& row : tvx::CharsetRows()) EXPECT_TRUE(seen.count(row.id)) << row.id;
    // These counts pin the table sizes, so adding or removing a hint or a tag must update them
    // too.
    EXPECT_EQ(tvx::HintRows().size(), 56u);
    EXPECT_EQ(tvx::MainWindowTags().size(), 68u);
}

TEST(LanguageTemplate, ShippedTemplateIsTheOneTheTableMakes)
{
    const QByteArray shipped = ReadAll(kLangDir + QLatin1Char('/') + QLatin1String(tvx::kTemplateFileName));
    ASSERT_FALSE(shipped.isEmpty());
    // When this fails, run: build/tvx_lang_template > data/lang/tvx_template.txt
    EXPECT_EQ(QString::fromUtf8(shipped), tvx::LanguageTemplate());

    // Parsing the shipped template must give back each innate text exactly; 1 << 20 is a buffer so
    // large that nothing is cut, so only escapes and blanks are being checked.
    const tvx::LanguageFile parsed = tvx::LanguageFile::Parse(shipped.toStdString());
    for (const auto& s : tvx::InnateStrings())
        EXPECT_EQ(parsed.Text(s.id, 1 << 20).value_or(QString()), tvx::InnateText(s.id)) << s.id;
}

TEST(LanguageTemplate, TranslationsCoverEveryIdAndKeepTheirFormats)
{
    // Every .lng file in the folder is checked, and the Korean and Japanese ones must be among
    // them.
    const QStringList files = QDir(kLangDir).entryList({QStringLiteral("*.lng")}, QDir::Files);
    ASSERT_TRUE(files.contains(QStringLiteral("korean.lng")));
    ASSERT_TRUE(files.contains(QStringLiteral("japanese.lng")));
    std::set<int> table;
    for (const auto& s : tvx::InnateStrings()) table.insert(s.id);

    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = ReadAll(kLangDir + QLatin1Char('/') + name);
        // The file's ids must equal the table's exactly: a missing id and an extra or stale one
        // both fail.
        EXPECT_EQ(IdsOf(bytes), table);
        const tvx::LanguageFile file = tvx::LanguageFile::Parse(bytes.toStdString());
        for (const auto& s : tvx::InnateStrings()) {
            const QString innate = tvx::InnateText(s.id);
            const QString text = file.Text(s.id, 1 << 20).value_or(QString());
            // Specifiers must match in order as well as in count, since arguments are filled by
            // position.
            EXPECT_EQ(Specifiers(text), Specifiers(innate)) << s.id;
            if (innate.startsWith(QLatin1Char('|'))) {
                // A text whose innate form starts with a bar must keep the bar in translation.
                EXPECT_TRUE(text.startsWith(QLatin1Char('|'))) << s.id;
            }
            // These ids hold lists of lines, so a translation must keep the same number of line
            // breaks.
            const bool list = s.id == 4662 || s.id == 4673 || s.id == 4675 || s.id == 6320;
            if (list) {
                EXPECT_EQ(text.count(QLatin1Char('\n')), innate.count(QLatin1Char('\n'))) << s.id;
            }
        }
    }
}

namespace {

// The text of one or more adjoining u"..." literals, escapes decoded.
QString LiteralText(const QString& literals)
{
    // Each match is one u"..." literal; the group takes runs of characters that are neither quote
    // nor backslash, or a backslash with the character after it, so escaped quotes stay inside the
    // literal.
    static const QRegularExpression piece(QStringLiteral(R"re(u"((?:[^"\\]|\\.)*)")re"));
    QString out;
    for (auto it = piece.globalMatch(literals); it.hasNext();) {
        const QString raw = it.next().captured(1);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // A backslash that ends the literal's text is kept as it is.
            if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
                out += raw[i];
                continue;
            }
            // Only \n, \r and \t are decoded; any other escaped character, such as a quote or a
            // backslash, stands for itself.
            const QChar c = raw[++i];
            out += c == QLatin1Char('n') ? QChar('\n') : c == QLatin1Char('r') ? QChar('\r')
                 : c == QLatin1Char('t') ? QChar('\t') : c;
        }
    }
    return out;
}

} // namespace

// Code that shows a text by id names its innate text beside the id; the table (and so the
// template translators work from) must say the same.
TEST(LanguageTemplate, InnateTextsInTheCodeMatchTheTable)
{
    // Matches a four- or five-digit id, a comma, and one or more adjoining u"..." literals whose
    // texts are joined.
    static const QRegularExpression use(QStringLiteral(R"re(\b(\d{4,5})\s*,\s*((?:u"(?:[^"\\]|\\.)*"\s*)+))re"));
    // The preview list's columns take the label texts without their colons.
    const std::set<int> otherPlaces{3100, 3105};
    // Counts the uses that were compared, for the final check that the scan found any.
    int checked = 0;
    QDirIterator files(QStringLiteral(TVX_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // string_ids.cpp is the table itself, so its own id and text pairs are not uses.
        if (path.endsWith(QLatin1String("/lang/string_ids.cpp"))) continue;
        const QString source = QString::fromUtf8(ReadAll(path));
        for (auto it = use.globalMatch(source); it.hasNext();) {
            const auto match = it.next();
            const int id = match.captured(1).toInt();
            if (otherPlaces.count(id)) continue;
            SCOPED_TRACE(path.toStdString() + " id " + std::to_string(id));
            // ASSERT_FALSE ends the whole test at the first id that the table lacks.
            ASSERT_FALSE(tvx::InnateText(id).isEmpty()) << "add the id to src/lang/string_ids.cpp";
            EXPECT_EQ(LiteralText(match.captured(2)), tvx::InnateText(id))
                << "change src/lang/string_ids.cpp too, then: build/tvx_lang_template > data/lang/tvx_template.txt";
            ++checked;
        }
    }
    EXPECT_GE(checked, 10); // the scan finds the uses at all
}
