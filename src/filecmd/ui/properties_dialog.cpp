/*
 * Builds a read-only dialog that lists one file system entry's facts as labeled rows. The
 * constructor reads the facts once through LookAtEntry and adds each row with AddRow. AddRow names
 * each value label "lbl" plus its row label, so Value can find it again by that label. The dialog
 * deletes itself when closed.
 */
#include "filecmd/ui/properties_dialog.h"

#include "filecmd/command_targets.h"
#include "platform/file_tree.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QVBoxLayout>

#include <pwd.h>

namespace tvx {

namespace {

QString Text(const TextLookup& lookup, int id, std::u16string_view innate)
{
    return QString::fromStdU16String(Localized(lookup, id, innate));
}

QString OwnerName(uint32_t uid)
{
    // getpwuid gives null for a uid that has no user entry, and then the number itself shows: uid
    // 1234 gives "1234".
    if (const passwd* user = getpwuid(uid)) return QString::fromLocal8Bit(user->pw_name);
    return QString::number(uid);
}

QString TypeText(const QString& path, platform::EntryKind kind)
{
    if (kind == platform::EntryKind::Folder) return QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
    // MatchExtension decides by the name alone, so the file is never opened. A name with no known
    // extension gives the MIME database's default type.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.comment();
}

} // namespace

QString PermissionText(uint32_t mode)
{
    QString text;
    const char* letters = "rwx";
    for (int shift = 8; shift >= 0; --shift)
        text += (mode >> shift) & 1 ? QLatin1Char(letters[(8 - shift) % 3]) : QLatin1Char('-');
    return text;
}

TPropertiesDialog::TPropertiesDialog(QWidget* owner, const QString& path, const TextLookup& lookup)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProperties"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);

    const platform::EntryFacts facts = platform::LookAtEntry(path.toStdU16String(), true);
    QString folder = ParentFolder(path);
    // Skips the separator after the folder unless the folder already ends with one. For example,
    // folder "/home/a" and path "/home/a/b.txt" give "b.txt".
    QString name = path.mid(folder.size() + (folder.endsWith(u'/') ? 0 : 1));
    if (name.isEmpty()) name = path;
    setWindowTitle(Text(lookup, 27565, u"Properties") + QStringLiteral(" - ") + name);
    AddRow(QStringLiteral("Name"), name);
    AddRow(QStringLiteral("Folder"), folder);
    if (facts.kind != platform::EntryKind::Folder)
        AddRow(QStringLiteral("Size"), QLocale().toString(qulonglong(facts.size)) + QLatin1Char(' ') +
                                           Text(lookup, 2590, u"bytes"));
    AddRow(QStringLiteral("Type"), TypeText(path, facts.kind));
    // Converts nanoseconds to milliseconds, dropping the part below a millisecond.
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(facts.modifiedNs / 1000000);
    AddRow(QStringLiteral("Modified"), QLocale().toString(modified, QLocale::LongFormat));
    AddRow(QStringLiteral("Owner"), OwnerName(facts.owner));
    // The low nine bits are also shown as three zero-padded octal digits, for example "rwxr-x---
    // (750)" or "------rwx (007)".
    AddRow(QStringLiteral("Permissions"), PermissionText(facts.mode) +
                                              QStringLiteral(" (%1)").arg(facts.mode & 0777, 3, 8, QLatin1Char('0')));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TPropertiesDialog::AddRow(const QString& label, const QString& value)
{
    auto* field = new QLabel(value, this);
    field->setObjectName(QStringLiteral("lbl") + label);
    field->setTextFormat(Qt::PlainText);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form_->addRow(label + QLatin1Char(':'), field);
}

QString TPropertiesDialog::Value(const QString& label) const
{
    auto* field = findChild<QLabel*>(QStringLiteral("lbl") + label);
    return field ? field->text() : QString();
}

} // namespace tvx
