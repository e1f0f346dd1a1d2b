/*
 * TfrmHelp is a dialog with two faces. One is a read-only plain text pane showing the built-in
 * translator's guide or text a caller supplies; the other is a contents list beside an HTML
 * browser, used for help files. ShowHelpFile switches to the browser face and builds the list from
 * heading blocks, and ShowHeading scrolls to the heading picked in it. callerContent_ tells
 * showEvent whether to load the guide; showEvent then applies the language, centres the window and
 * puts the pointer on Close. HelpBrowser limits resources to images in the help file's folder, and
 * links reach only anchors in the page.
 */
#include "lang/ui/help_window.h"

#include "app/title_bar/title_bar_frame.h"
#include "lang/ui/language_controller.h"

#include <QAbstractTextDocumentLayout>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tvx {

namespace {

// A help page may show pictures from its own folder; it never reaches anything else.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Holds the help file's absolute folder with a trailing slash, set by ShowHelpFile. While it
    // is empty, every resource is refused.
    QString folder;

    QVariant loadResource(int type, const QUrl& name) override
    {
        // Absolute URLs, paths containing "..", and rooted paths are refused, so "img/logo.png" is
        // read but "../x.png" is not.
        if (folder.isEmpty() || !name.isRelative() || name.path().contains(QLatin1String("..")) ||
            name.path().startsWith(QLatin1Char('/')))
            return QVariant();
        QFile file(folder + name.path());
        // Non-image resources, and files over the help size limit, come back as an empty QVariant
        // and show nothing.
        if (type != QTextDocument::ImageResource || file.size() > TfrmHelp::kMaxHelpFileBytes ||
            !file.open(QIODevice::ReadOnly))
            return QVariant();
        return file.readAll();
    }
};

} // namespace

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

    helpPane_ = new QSplitter(Qt::Horizontal, this);
    helpPane_->setObjectName(QStringLiteral("helpPane"));
    lstContents_ = new QListWidget(helpPane_);
    lstContents_->setObjectName(QStringLiteral("lstContents"));
    auto* browser = new HelpBrowser(helpPane_);
    brwHelp_ = browser;
    brwHelp_->setObjectName(QStringLiteral("brwHelp"));
    // The browser does not follow links itself; the anchorClicked handler below decides what
    // happens.
    brwHelp_->setOpenLinks(false);
    // Index 1 is the browser, so it takes the extra width when the dialog grows.
    helpPane_->setStretchFactor(1, 1);
    // The dialog starts on the plain text face; ShowHelpFile swaps the two.
    helpPane_->hide();
    connect(lstContents_, &QListWidget::currentRowChanged, this, &TfrmHelp::ShowHeading);
    connect(brwHelp_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // Only places in the page itself: a help file cannot open anything else.
        if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment())
            brwHelp_->scrollToAnchor(url.fragment());
    });

    auto* bevel = new QFrame(this);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    btnClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setProperty("tag", 5859);
    btnClose_->setDefault(true);
    // Rejecting ends exec for a modal caller and hides a modeless window.
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(memLocalize_, 1);
    layout->addWidget(helpPane_, 1);
    layout->addWidget(bevel);
    layout->addLayout(buttons);
    buttons->setContentsMargins(8, 0, 8, 0);
    AttachDialogTitleBar(this, parent);
}

void TfrmHelp::SetCallerContent(const QString& caption, const QString& text)
{
    // Marks the content as supplied, so showEvent keeps it instead of loading the guide.
    callerContent_ = true;
    setWindowTitle(caption);
    memLocalize_->setPlainText(text);
    memLocalize_->setReadOnly(true);
}

QString TfrmHelp::Text() const
{
    // Returns the text of whichever face is visible.
    return helpPane_->isHidden() ? memLocalize_->toPlainText() : brwHelp_->toPlainText();
}

void TfrmHelp::SetTextFont(const QFont& font) { memLocalize_->setFont(font); }

void TfrmHelp::SetCloseCaption(const QString& caption) { btnClose_->setText(caption); }

bool TfrmHelp::ShowHelpFile(const QString& path)
{
    QFile file(path);
    // The size is checked before anything is read, so an oversized file is never loaded.
    if (!QFileInfo(path).isFile() || file.size() > kMaxHelpFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    // Set before the HTML, so the page's image requests resolve against this file's folder.
    static_cast<HelpBrowser*>(brwHelp_)->folder = QFileInfo(path).absolutePath() + QLatin1Char('/');
    brwHelp_->setHtml(QString::fromUtf8(file.readAll()));
    // Keeps showEvent from setting the main window's font and loading the guide into the hidden
    // pane.
    callerContent_ = true;
    const QString title = brwHelp_->documentTitle();
    // The HTML title wins; a page without one is titled by its file name.
    setWindowTitle(title.isEmpty() ? QFileInfo(path).fileName() : title);
    memLocalize_->hide();
    helpPane_->show();
    FillContents();
    // The size is reapplied on every call, so a reused window returns to 860 by 600 with a
    // 220-pixel contents list.
    resize(860, 600);
    helpPane_->setSizes({220, 640});
    return true;
}

void TfrmHelp::FillContents()
{
    // The list is cleared because a reused window may load another file. Clearing can emit
    // currentRowChanged with -1, which ShowHeading ignores.
    lstContents_->clear();
    for (QTextBlock block = brwHelp_->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Only heading blocks with visible text are listed; ordinary paragraphs have level 0.
        if (level <= 0 || block.text().trimmed().isEmpty()) continue;
        // Indents two spaces per level below 1, so an h3 heading gets four spaces.
        auto* item = new QListWidgetItem(QString(2 * (level - 1), QLatin1Char(' ')) + block.text().trimmed());
        // Stores the block's character position, which findBlock maps back to the block in
        // ShowHeading.
        item->setData(Qt::UserRole, block.position());
        lstContents_->addItem(item);
    }
}

void TfrmHelp::ShowHeading(int row)
{
    QListWidgetItem* item = lstContents_->item(row);
    // A row of -1, or a row past the end, has no item.
    if (!item) return;
    const QTextBlock block = brwHelp_->document()->findBlock(item->data(Qt::UserRole).toInt());
    const QRectF place = brwHelp_->document()->documentLayout()->blockBoundingRect(block);
    // The block's top in document coordinates serves as the scroll bar value.
    brwHelp_->verticalScrollBar()->setValue(static_cast<int>(place.top()));
}

void TfrmHelp::showEvent(QShowEvent* event)
{
    // The parent's top-level window supplies the font and the language controller.
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!callerContent_) {
        if (main) setFont(main->font());
        memLocalize_->setPlainText(LocalizationGuide());
        memLocalize_->setReadOnly(true);
    }
    if (main)
        if (auto* language = main->findChild<TLanguageController*>(QStringLiteral("languageController")))
            language->ApplyLanguage(this, FormKind::HelpWindow);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // Centres the dialog on the primary screen's available area each time it is shown, not
        // over the parent.
        move(area.center() - rect().center());
    }
    QDialog::showEvent(event);
    // Runs after the base event, so Close has its shown geometry when it is mapped to screen
    // coordinates.
    QCursor::setPos(btnClose_->mapToGlobal(btnClose_->rect().center()));
}

QString TfrmHelp::LocalizationGuide()
{
    // Fixed English text that names the files kTemplateFileName and kInnateHelpFile hold.
    return QStringLiteral(
        "Help translate Tavrenix\n\n"
        "Every text of Tavrenix can be translated into your language. Korean and Japanese\n"
        "translations are already provided.\n\n"
        "1. How to\n"
        "Copy \"tvx_template.txt\" from the program's folder to a file named after your\n"
        "language with the extension lng, such as \"swedish.lng\". It lists every text of the\n"
        "program as ID=TEXT, one per line, in UTF-8. Translate the text after each '=' and keep\n"
        "the ids, every %s and %d, and the escapes \\n (line break), \\t (tab) and \\\\ (backslash).\n"
        "Lines starting with # are comments; a line you leave out shows the English text.\n"
        "Four identifiers need a note:\n"
        "  IDS_LANG_CAPTION (2865) - the name of your language in the Language menu;\n"
        "  IDS_FONT_NAME (2680) - a font that has every character of your language;\n"
        "  IDS_FONT_CHARSET - a character set of that font: Tavrenix does not need it, leave it out;\n"
        "  IDS_APPNAME (2635) - the program's name as it is pronounced in your language.\n"
        "The Japanese translation, \"japanese.lng\" in the program's folder, shows how a\n"
        "finished translation looks. To try your translation, no build is needed: put the file\n"
        "next to the program, choose Options, Language, Refresh Language List, then your language.\n\n"
        "2. Copy the help file \"tvx_USA.html\" to a file named like your language file with the\n"
        "extension html (\"swedish.html\" for \"swedish.lng\") and translate its text. With your\n"
        "language chosen, Help Topics opens it.\n\n"
        "3. If you like, draw a logo title for the About box: 250 x 75 pixels, any colours.\n\n"
        "4. Send the translations to the author of Tavrenix through the project's issue tracker.\n\n"
        "5. Your .lng and .html files are then published for every user, and you are named in\n"
        "the credits (write your name as text 2630).\n\n"
        "The only reward is that credit - and the thanks of everyone who reads Tavrenix in your\n"
        "language.\n");
}

void ShowTextList(QWidget* parent, const QString& caption, const QStringList& lines)
{
    // Modal and held on the stack: the lines are shown read-only, joined by newlines, and the
    // window is gone once exec returns.
    TfrmHelp window(parent);
    window.SetCallerContent(caption, lines.join(QLatin1Char('\n')));
    window.exec();
}

} // namespace tvx
