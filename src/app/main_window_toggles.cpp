// The main window's toggle commands, Directory Mode, the font and the character set.

#include "app/action_registry.h"
#include "app/main_window.h"
#include "app/status_panels.h"
#include "app/window_helpers.h"
#include "browse/ui/file_list_view.h"
#include "browse/ui/filter_combo.h"
#include "text/message_sink.h"

#include <QAction>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace tvx {

void TfrmTVX::ApplyToggle(QAction* a, bool checked)
{
    const QString name = a->objectName();
    if (name == QLatin1String("atDirMode")) ApplyDirMode(checked);
    else if (name == QLatin1String("atStayOnTop")) ApplyStayOnTop(checked);
    else if (name == QLatin1String("atViewTB")) tb_->setVisible(checked);
    else if (name == QLatin1String("atViewSB")) sb_->setVisible(checked);
    else if (name == QLatin1String("atClassicTTLB")) {
        ShowMsgLoc(QStringLiteral("The application must be re-started for the changes to take effect."),
                   QStringLiteral("Use Classic Title Bar"), 26670, 26680,
                   static_cast<int>(MsgIcon::Information), kMbOk);
    }
    // "Fit Image In Screen" only keeps its checked state; the image view reads it, and
    // the folder input box follows "View Folder Input Box" by itself.
}

void TfrmTVX::ApplyStayOnTop(bool on)
{
    SetStayOnTop(this, on);
    action(QStringLiteral("atStayOnTop"))->setIcon(ThemeIcon(on ? QStringLiteral("go-top")
                                                                : QStringLiteral("go-up")));
}

void TfrmTVX::ResetViewers()
{
    sb_->SetPanelText(1, QString());
    sb_->SetPanelText(3, QString());
    pages_.img->hide();
    pages_.img->clear();
    Q_EMIT viewersResetRequested();
    switcher_->PcResize();
}

void TfrmTVX::ApplyDirMode(bool on)
{
    QAction* dirMode = action(QStringLiteral("atDirMode"));
    if (dirMode->isChecked() != on) dirMode->setChecked(on);
    if (on == flb_->DirMode()) return;

    if (pages_.pc->currentIndex() == kPagePreview) {
        pages_.btnPreviewReturn->click();
        // Without a preview run to answer, go back to the page of the mode.
        if (pages_.pc->currentIndex() == kPagePreview) pages_.pc->setCurrentIndex(switcher_->ModePage());
    }
    if (!Initializing()) ResetViewers();

    flb_->SetDirMode(on);
    dirMode->setIcon(ThemeIcon(on ? QStringLiteral("folder") : QStringLiteral("text-x-generic")));
    pages_.lblMode->setText(on ? modeLabelDir_ : modeLabelFile_);
    pages_.lblMode->setStyleSheet(on ? QStringLiteral("color: rgb(111, 58, 144);")
                                     : QStringLiteral("color: rgb(45, 109, 125);"));
    // Folders are renamed as whole names.
    pages_.lblScope->setVisible(!on);
    pages_.cbxScope->setVisible(!on);
    pages_.cbxScope->setEnabled(!on);
    for (const char* name : {"atRunAssoc", "atOpenWithNotepad", "atLVSSize", "atLVSType"})
        actions_->SetEnabled(QString::fromLatin1(name), !on);
    // Leaving Directory Mode applies the chosen filter again.
    fcb_->SetDirMode(on);
    Q_EMIT directoryModeChanged(on);
}

void TfrmTVX::SetFontExecute()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font(), this, QStringLiteral("Set Font..."));
    if (ok) setFont(chosen);
}

void TfrmTVX::ApplyCharset(int index)
{
    if (index < 0) return;
    const int value = folderBar_.cbxCharset->itemData(index).toInt();
    const QString family = FamilyForCharset(value, font().family());
    if (family == font().family()) return;
    setUpdatesEnabled(false);
    QFont f = font();
    f.setFamily(family);
    setFont(f);
    setUpdatesEnabled(true);
}

} // namespace tvx
