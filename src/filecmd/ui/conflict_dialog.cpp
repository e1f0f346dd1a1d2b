/*
 * Builds the dialog for one ConflictQuestion: a label with the name and folder filled into a
 * localized template, a note when replacing cannot be offered, a "for all" checkbox, and four
 * buttons. Each button stores its choice in choice_ and accepts the dialog. Answer() then joins
 * that choice with the checkbox. AskConflict runs the dialog modally and turns any close that is
 * not an accept into a plain Cancel.
 */
#include "filecmd/ui/conflict_dialog.h"

#include "lang/text_format.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvx {

namespace {

// Looks up the translation for the id, falling back to the built-in text.
QString Text(const TextLookup& lookup, int id, std::u16string_view innate)
{
    return QString::fromStdU16String(Localized(lookup, id, innate));
}

// The merge wording is used only when both sides are folders; every other pairing gets the general
// question.
QString Question(const ConflictQuestion& q, const TextLookup& lookup)
{
    const QStringList args{QString::fromStdU16String(q.name), QString::fromStdU16String(q.folder)};
    QString text;
    if (q.sourceIsFolder && q.targetIsFolder)
        text = Text(lookup, 27530, u"A folder named [%s] already exists in\n\n[%s]\n\nReplace merges the two "
                                   u"folders: for each file of the same name you are asked again.");
    else
        text = Text(lookup, 27535, u"An item named [%s] already exists in\n\n[%s]\n\nWhat is to be done?");
    // The arguments fill the template in order, name first and folder second; when filling yields
    // nothing, the unfilled template is shown.
    auto filled = FormatTextArgs(text, args);
    return filled ? *filled : text;
}

} // namespace

TConflictDialog::TConflictDialog(QWidget* owner, const ConflictQuestion& question, const TextLookup& lookup)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmConflict"));
    setWindowTitle(Text(lookup, 27525, u"Name Conflict"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(Question(question, lookup), this);
    label->setObjectName(QStringLiteral("lblConflict"));
    label->setWordWrap(true);
    // Plain text keeps a name that contains markup characters shown literally.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    if (!question.canReplace) {
        auto* note = new QLabel(Text(lookup, 27540, u"It cannot be replaced: it is the item itself, or one "
                                                    u"of them is a folder and the other is not."), this);
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    chkApplyToAll = new QCheckBox(Text(lookup, 27545, u"Do this for &all conflicts"), this);
    chkApplyToAll->setObjectName(QStringLiteral("chkApplyToAll"));
    layout->addWidget(chkApplyToAll);

    auto* buttons = new QDialogButtonBox(this);
    // Every button, Cancel included, accepts the dialog, so exec() returns Accepted for each of
    // them and choice_ tells them apart.
    auto add = [&](const char* name, const QString& caption, ConflictChoice choice) {
        auto* button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, [this, choice] {
            choice_ = choice;
            accept();
        });
        return button;
    };
    btnReplace = add("btnReplace", Text(lookup, 27550, u"&Replace"), ConflictChoice::Replace);
    // Replace stays visible but disabled, so the row of buttons keeps the same layout.
    btnReplace->setEnabled(question.canReplace);
    btnSkip = add("btnSkip", Text(lookup, 27555, u"&Skip"), ConflictChoice::Skip);
    btnKeepBoth = add("btnKeepBoth", Text(lookup, 27560, u"&Keep Both"), ConflictChoice::KeepBoth);
    btnCancel = add("btnCancel", Text(lookup, 2235, u"Cancel"), ConflictChoice::Cancel);
    // Enter never replaces by accident.
    btnSkip->setDefault(true);
    layout->addWidget(buttons);
}

ConflictAnswer TConflictDialog::Answer() const
{
    // A Cancel is never remembered for the remaining conflicts, even when the checkbox is ticked.
    return {choice_, choice_ != ConflictChoice::Cancel && chkApplyToAll->isChecked()};
}

ConflictAnswer AskConflict(QWidget* owner, const ConflictQuestion& question, const TextLookup& lookup)
{
    TConflictDialog dialog(owner, question, lookup);
    // Escape or the window's close button rejects the dialog; that cancels only this question.
    if (dialog.exec() != QDialog::Accepted) return {ConflictChoice::Cancel, false};
    return dialog.Answer();
}

} // namespace tvx
