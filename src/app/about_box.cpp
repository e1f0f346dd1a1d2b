/*
 * Builds a frameless, always-on-top About dialog with an SVG picture, a version row, a details
 * text and a hidden link label, and wires it and a credits message to the main window's actions.
 * The dialog fills its texts when it is shown, asking the main window's language controller for
 * translations and falling back to built-in texts. It then lowers the version row's font until the
 * row fits. The dialog and every child it holds send mouse events through one filter, so a left
 * click closes the box and a left-button drag moves it.
 */
#include "app/about_box.h"

#include "app/action_registry.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/window_helpers.h"
#include "lang/language_file.h"
#include "lang/string_ids.h"
#include "lang/text_format.h"
#include "lang/ui/language_controller.h"
#include "platform/program_info.h"
#include "text/message_sink.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWindow>

// The picture lives in the resources of a static library: nothing else pulls them in.
static void InitAboutResources() { Q_INIT_RESOURCE(about); }

namespace tvx {

namespace {

constexpr int kBorder = 5;
constexpr int kVersionFontPixels = 17;
constexpr int kSmallestVersionPixels = 9;
constexpr int kRowSpacing = 4;
constexpr int kRowMargin = 6;
const QColor kFailureColour(205, 0, 0); // pure red lowered by 50

// The SVG's default size is fitted inside a width-by-width square with its aspect ratio kept and
// rendered into a transparent pixmap. The resources are registered first so the path can be found.
QPixmap Picture(int width)
{
    InitAboutResources();
    QSvgRenderer svg(QStringLiteral(":/tavrenix/tavrenix.svg"));
    const QSize size = svg.defaultSize().scaled(width, width, Qt::KeepAspectRatio);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
}

// Plain-text format shows translated text literally, even when it holds markup characters.
QLabel* Label(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString VersionNumber(const std::array<uint16_t, 4>& v)
{
    return QStringLiteral("%1.%2.%3.%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]);
}

// Tools the program is built with; named in the credits.
const char* const kTools = "\n- Qt 6 (The Qt Company and the Qt contributors)\n"
                           "- GCC, Clang and LLVM's libFuzzer and sanitizers\n"
                           "- CMake, Ninja and ccache\n"
                           "- GoogleTest and Google Benchmark\n"
                           "- GLib and GIO of the GNOME project\n"
                           "- Noto CJK and DejaVu fonts\n"
                           "- Debian GNU/Linux\n";

} // namespace

TfrmAbout::TfrmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(kDesignWidth, kDesignHeight);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBorder, kBorder, kBorder, kBorder);

    img_ = Label(this, "img");
    img_->setAlignment(Qt::AlignCenter);
    // The picture is four borders narrower than the dialog, leaving room for the layout's two
    // border margins.
    img_->setPixmap(Picture(kDesignWidth - 4 * kBorder));
    img_->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(img_);

    pnlVer_ = new QFrame(this);
    pnlVer_->setObjectName(QStringLiteral("pnlVer"));
    pnlVer_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* row = new QHBoxLayout(pnlVer_);
    row->setSpacing(kRowSpacing);
    row->setContentsMargins(kRowMargin, kRowMargin, kRowMargin, kRowMargin);
    lblVersion_ = Label(pnlVer_, "lblVersion");
    lblVer_ = Label(pnlVer_, "lblVer");
    lblUnicode_ = Label(pnlVer_, "lblUnicode");
    QFont versionFont = font();
    versionFont.setPixelSize(kVersionFontPixels);
    row->addStretch(1);
    // All three labels start at 17 pixels; FitVersionRow may lower this when the dialog is shown.
    for (QLabel* label : {lblVersion_, lblVer_, lblUnicode_}) {
        label->setFont(versionFont);
        row->addWidget(label);
    }
    row->addStretch(1);
    layout->addWidget(pnlVer_);

    lblDetails_ = Label(this, "lblDetails");
    lblDetails_->setWordWrap(true);
    lblDetails_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDetails_->setFrameShape(QFrame::StyledPanel);
    lblDetails_->setMargin(6);
    layout->addWidget(lblDetails_, 1);

    // No maker's page is set: the link stays hidden.
    lblUrl_ = Label(this, "lblUrl");
    lblUrl_->hide();
    layout->addWidget(lblUrl_);

    // The filter goes only on the children that exist at this point, so clicks on the picture and
    // the labels also reach eventFilter.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    installEventFilter(this);
}

QString TfrmAbout::Text(int id, const QString& innate) const
{
    // The controller is looked up by object name on the owner's top-level window; with no owner or
    // no controller, the built-in text is returned.
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    auto* language = main ? main->findChild<TLanguageController*>(QStringLiteral("languageController")) : nullptr;
    return language ? language->Text(id, innate) : innate;
}

void TfrmAbout::ShowVersion(const std::optional<std::array<uint16_t, 4>>& version)
{
    // With a version, the row shows a label, the dotted number and a text formatted with the
    // pointer width in bits (64 on a 64-bit build); the style sheet is cleared so that an earlier
    // red failure text does not stay. Without a version, only a failure text in red remains.
    if (version) {
        lblVersion_->show();
        lblVersion_->setText(Text(2855, InnateText(2855)));
        lblVer_->setText(VersionNumber(*version));
        lblVer_->setStyleSheet(QString());
        const QStringList bits{QString::number(sizeof(void*) * 8)};
        lblUnicode_->setText(FormatLocalized(Text(10505, InnateText(10505)), InnateText(10505), bits));
        lblUnicode_->show();
    } else {
        lblVersion_->hide();
        lblUnicode_->hide();
        lblVer_->setText(Text(10515, InnateText(10515)));
        lblVer_->setStyleSheet(QStringLiteral("color: %1;").arg(kFailureColour.name()));
    }
}

void TfrmAbout::FitVersionRow()
{
    // A long translation of the row gets a smaller font rather than being cut.
    const int room = kDesignWidth - 2 * kBorder - 2 * pnlVer_->frameWidth() - 2 * kRowMargin;
    QFont versionFont = lblVer_->font();
    for (int pixels = kVersionFontPixels; pixels >= kSmallestVersionPixels; --pixels) {
        versionFont.setPixelSize(pixels);
        if (VersionRowWidth(versionFont) <= room) break;
    }
    for (QLabel* label : {lblVersion_, lblVer_, lblUnicode_}) label->setFont(versionFont);
}

int TfrmAbout::VersionRowWidth(const QFont& font) const
{
    const QFontMetrics metrics(font);
    int width = 0;
    // Hidden labels take no room; each visible label adds its text advance plus one spacing, which
    // is one spacing more than the gaps between them.
    for (QLabel* label : {lblVersion_, lblVer_, lblUnicode_})
        if (!label->isHidden()) width += metrics.horizontalAdvance(label->text()) + kRowSpacing;
    return width;
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    // The order matters: the font comes from the main window first, and texts are filled only
    // while empty. The fit runs after the texts are set because the widths depend on them.
    // Centring maps the main window's centre to global coordinates.
    QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    if (main) setFont(main->font());
    if (lblVer_->text().isEmpty()) ShowVersion(platform::FileVersion(platform::ProgramFilePath()));
    if (lblDetails_->text().isEmpty()) lblDetails_->setText(Text(2860, InnateText(2860)));
    if (main) move(main->mapToGlobal(main->rect().center()) - rect().center());
    FitVersionRow();
    QDialog::showEvent(event);
    PlacePointerOnControl(this);
}

// A left press records its global position. A move farther than the platform's drag distance,
// measured as Manhattan length, hands the window to the system move and disarms the close. A
// release that is still armed accepts the dialog. Every mouse event is consumed, so a right click
// neither closes nor moves it.
bool TfrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // A click anywhere closes the box; dragging with the left button moves it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            pressed_ = true;
            pressedAt_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        }
        return true;
    case QEvent::MouseMove:
        if (pressed_ && (static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - pressedAt_).manhattanLength() >
                            QApplication::startDragDistance()) {
            pressed_ = false;
            if (QWindow* handle = windowHandle()) handle->startSystemMove();
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (pressed_) {
            pressed_ = false;
            accept();
        }
        return true;
    default: return QDialog::eventFilter(watched, event);
    }
}

// Each language file that opens and has a language name adds a line with that name and its
// translator, or "?" when the translator text is missing; files without a name are skipped. With
// no such file, a placeholder line stands in.
QString CreditsText(TfrmTVX& window)
{
    TLanguageController& language = *window.Language();
    QString translators;
    for (const QString& name : language.LanguageFiles()) {
        const std::optional<LanguageFile> file = LanguageFile::Open(language.ProgramFolder() + name);
        const std::optional<QString> own = file ? file->Text(lang_id::kLanguageName, 255) : std::nullopt;
        if (!own) continue;
        translators += QStringLiteral("\n- ") + *own + QStringLiteral(" <-- ") +
                       file->Text(lang_id::kTranslator, 4096).value_or(QStringLiteral("?"));
    }
    translators = translators.isEmpty() ? QStringLiteral(" \nto be listed here...\n") : translators + QLatin1Char('\n');
    TNrvResStringContainer& strings = language.Strings();
    // SetIds must come before Get: index 0 is the credits format, and index 1 serves as the
    // caption that the credits handler reads right after this call.
    strings.SetIds({2587, 2430});
    return FormatLocalized(strings.Get(0, InnateText(2587)), InnateText(2587),
                           {QString::fromLatin1(kTools), translators});
}

void InstallAboutBox(TfrmTVX& window)
{
    QAction* about = window.Menus().mnuAbout;
    about->setEnabled(true);
    // Each trigger makes a new dialog on the stack and runs it modally, so showEvent fetches fresh
    // texts every time.
    QObject::connect(about, &QAction::triggered, &window, [&window] {
        TfrmAbout box(&window);
        box.exec();
    });
    window.Actions().SetBuilt(QStringLiteral("atCredits"));
    QObject::connect(window.action(QStringLiteral("atCredits")), &QAction::triggered, &window, [&window] {
        const QString text = CreditsText(window);
        // The caption is index 1 of the ids that CreditsText has just set.
        const QString caption = window.Language()->Strings().Get(1, InnateText(2430));
        window.ShowMsg(text, caption, 360, static_cast<int>(MsgIcon::Information), kMbOk);
    });
}

} // namespace tvx
