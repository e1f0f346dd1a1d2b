#include "lang/ui/help_window.h"

#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tvx {

TfrmHelp::TfrmHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Localize"));
    setWindowTitle(QStringLiteral("Localization"));
    resize(543, 411);

    memLocalize_ = new QPlainTextEdit(this);
    memLocalize_->setObjectName(QStringLiteral("memLocalize"));
    memLocalize_->setFrameShape(QFrame::NoFrame);
    memLocalize_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memLocalize_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette p = memLocalize_->palette();
    p.setColor(QPalette::Base, Qt::white);
    memLocalize_->setPalette(p);

    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    btnClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setDefault(true);
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(memLocalize_, 1);
    layout->addWidget(bevel);
    layout->addLayout(buttons);
    buttons->setContentsMargins(8, 0, 8, 0);
}

void TfrmHelp::SetCallerContent(const QString& caption, const QString& text)
{
    callerContent_ = true;
    setWindowTitle(caption);
    memLocalize_->setPlainText(text);
    memLocalize_->setReadOnly(true);
}

QString TfrmHelp::Text() const { return memLocalize_->toPlainText(); }

void TfrmHelp::SetTextFont(const QFont& font) { memLocalize_->setFont(font); }

void TfrmHelp::SetCloseCaption(const QString& caption) { btnClose_->setText(caption); }

void TfrmHelp::showEvent(QShowEvent* event)
{
    if (!callerContent_) {
        if (parentWidget()) setFont(parentWidget()->window()->font());
        memLocalize_->setPlainText(LocalizationGuide());
        memLocalize_->setReadOnly(true);
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    QDialog::showEvent(event);
    QCursor::setPos(btnClose_->mapToGlobal(btnClose_->rect().center()));
}

QString TfrmHelp::LocalizationGuide()
{
    return QStringLiteral(
        "Help translate Tavrenix\n\n"
        "Every text of Tavrenix can be translated into your language. Korean and Japanese "
        "translations are already provided.\n\n"
        "1. How to\n"
        "Translate every meaningful text between the markers L\" and \" in the English resource "
        "translation file that comes with the program, \"Resource-translation-en-us.txt\". Four "
        "identifiers need a note:\n"
        "  IDS_LANG_CAPTION - the text shown for your language in the Language menu;\n"
        "  IDS_FONT_NAME - the font used for the translated texts;\n"
        "  IDS_FONT_CHARSET - the character set of that font (leave it blank when unsure);\n"
        "  IDS_APPNAME - the program's name written as it is pronounced in your language.\n"
        "The Japanese translation, \"Resource-translation-ja-jp.txt\" in the program's folder, "
        "shows how a finished translation looks.\n\n"
        "2. Translate the four help pages and save each of them as a plain text file with the "
        "extension txt.\n\n"
        "3. If you like, draw a logo title for the About box: 250 x 75 pixels, any colours.\n\n"
        "4. Send the translations to the author of Tavrenix through the project's issue tracker.\n\n"
        "5. You will get back a .lng and a .chm file. Put both in the program's folder: the "
        "language then appears in the Language menu and its help opens from Help Topics. The two "
        "files are published for every user, and you are named in the credits.\n\n"
        "The only reward is that credit - and the thanks of everyone who reads Tavrenix in your "
        "language.\n");
}

void ShowTextList(QWidget* parent, const QString& caption, const QStringList& lines)
{
    TfrmHelp window(parent);
    window.SetCallerContent(caption, lines.join(QLatin1Char('\n')));
    window.exec();
}

} // namespace tvx
