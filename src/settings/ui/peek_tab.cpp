/*
 * Builds the Peek settings tab and copies its values between the widgets and the window's viewers.
 * Fill loads the two enable flags, the extension list, and a fixed set of encodings plus the
 * system code page into the widgets. Apply cleans the typed extensions with CleanPeekExtensions,
 * then hands them, the chosen encoding and both switches to the viewers. An extension list that
 * cleans to nothing is not applied; a warning is shown instead.
 */
#include "settings/ui/peek_tab.h"

#include "app/main_window.h"
#include "platform/code_pages.h"
#include "settings/main_settings.h"
#include "text/message_sink.h"
#include "viewers/encoding.h"
#include "viewers/ui/viewers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tvx {

namespace {

// Converts the name from EncodingName into a QString through a std::u16string.
QString Name(int encoding) { return QString::fromStdU16String(std::u16string(EncodingName(encoding))); }

void ShowEmptyExtensionList()
{
    Message m;
    m.text = u"No text file extension is given for peeking.\n\nThe extensions in use are kept.";
    m.caption = u"Settings";
    m.icon = MsgIcon::Warning;
    ShowMessage(m);
}

} // namespace

std::optional<QString> CleanPeekExtensions(const QString& text)
{
    // Static, so the pattern is compiled once; semicolons, carriage returns and line feeds all
    // split the text.
    static const QRegularExpression separators(QStringLiteral("[;\\r\\n]"));
    QStringList kept;
    // SkipEmptyParts drops the pieces between adjacent separators, and the trim drops pieces made
    // only of spaces; for example, " txt; ;\nlog " yields "txt;log".
    for (const QString& piece : text.split(separators, Qt::SkipEmptyParts))
        if (const QString extension = piece.trimmed(); !extension.isEmpty()) kept << extension;
    // Nothing is left, e.g. for "; \n", so the caller keeps the extensions already in use.
    if (kept.isEmpty()) return std::nullopt;
    return kept.join(QLatin1Char(';'));
}

TPeekTab::TPeekTab(TfrmTVX& window) : TSettingsTab(window, "tsPeek", 5360)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(this, "lblPeekExts", QStringLiteral("Text File Extensions for Peeking:"), 5365));
    memPeekExts_ = new QPlainTextEdit(this);
    memPeekExts_->setObjectName(QStringLiteral("memPeekExts"));
    memPeekExts_->setTabChangesFocus(true);
    layout->addWidget(memPeekExts_, 1);
    auto* bottom = new QGridLayout;
    bottom->addWidget(MakeLabel(this, "lblDefEnc", QStringLiteral("Default Encoding for Unidentifiable Text:"), 5370), 0, 0);
    cbxDefEnc_ = new QComboBox(this);
    cbxDefEnc_->setObjectName(QStringLiteral("cbxDefEnc"));
    bottom->addWidget(cbxDefEnc_, 1, 0);
    chkEnableTextPeek_ = MakeCheck(this, "chkEnableTextPeek", QStringLiteral("Enable Text Peek"), 10640);
    chkEnableImgView_ = MakeCheck(this, "chkEnableImgView", QStringLiteral("Enable Image View"), 6680);
    bottom->addWidget(chkEnableTextPeek_, 0, 1);
    bottom->addWidget(chkEnableImgView_, 1, 1);
    bottom->setColumnStretch(0, 1);
    layout->addLayout(bottom);

    SetHint(window_, memPeekExts_, 10815,
            QStringLiteral("Input extensions of types of files for peeking, each separated by ';'|"));
    SetHint(window_, cbxDefEnc_, 10820, QStringLiteral("Default encoding for unidentifiable text files for peeking|"));
}

void TPeekTab::Fill()
{
    TfrmTVX& w = window_;
    chkEnableImgView_->setChecked(TestFlag(w.Flags(), flag::kImageView));
    chkEnableTextPeek_->setChecked(TestFlag(w.Flags(), flag::kTextPeek));
    memPeekExts_->setPlainText(w.Viewers().PeekExtensions());

    auto text = [&w](int id, const QString& innate) { return LanguageText(w, id, innate); };
    // The system code page is added next to the fixed entries; if it equals one of them, findData
    // returns the first match.
    const int system = static_cast<int>(platform::SystemCodePage());
    const std::pair<int, QString> entries[] = {
        {encoding::kAscii437, Name(encoding::kAscii437)},
        {encoding::kAnsi932, text(10780, QStringLiteral("ANSI [932]"))},
        {encoding::kAnsi949, text(10775, QStringLiteral("ANSI [949]"))},
        {encoding::kUtf7, Name(encoding::kUtf7)},
        {encoding::kUtf8, Name(encoding::kUtf8)},
        {encoding::kUtf16Le, Name(encoding::kUtf16Le)},
        {encoding::kUtf16Be, Name(encoding::kUtf16Be)},
        {system, text(10805, QStringLiteral("System Code Page"))},
    };
    cbxDefEnc_->clear();
    for (const auto& [page, name] : entries) cbxDefEnc_->addItem(name, page);
    // An unknown default encoding falls back to the system code page entry, which the list always
    // holds.
    int chosen = cbxDefEnc_->findData(w.Viewers().DefaultEncoding());
    if (chosen < 0) chosen = cbxDefEnc_->findData(system);
    cbxDefEnc_->setCurrentIndex(chosen);
}

void TPeekTab::Apply()
{
    TViewers& viewers = window_.Viewers();
    if (const std::optional<QString> extensions = CleanPeekExtensions(memPeekExts_->toPlainText()))
        viewers.SetPeekExtensions(*extensions);
    else
        ShowEmptyExtensionList();
    // With no current entry, the default encoding is left unchanged.
    if (cbxDefEnc_->currentIndex() >= 0) viewers.SetDefaultEncoding(cbxDefEnc_->currentData().toInt());
    viewers.SetImageViewEnabled(chkEnableImgView_->isChecked());
    viewers.SetTextPeekEnabled(chkEnableTextPeek_->isChecked());
}

} // namespace tvx
