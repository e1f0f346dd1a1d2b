/*
 * AttachViewers builds a TViewers for the main window by filling a ViewerWiring with the window's
 * widgets and with callbacks that read its actions, status bar and message box. It then routes the
 * candidate list's choice and the window's reset request to the viewers. FollowLanguage keeps the
 * viewers' lookup in step with each applied language.
 */
#include "viewers/ui/window_viewers_hookup.h"

#include "app/main_window.h"
#include "app/status_panels.h"
#include "browse/ui/file_list_view.h"
#include "lang/ui/language_controller.h"
#include "lang/ui/language_setup.h"
#include "text/message_sink.h"
#include "viewers/ui/viewers.h"

#include <QAction>

namespace tvx {

TViewers* AttachViewers(TfrmTVX& window)
{
    const RenamePageControls& c = window.Pages();
    ViewerWiring w;
    w.window = &window;
    w.candidates = window.CandidateList();
    w.area = c.pnlImage;
    w.areaLayout = c.imageLayout;
    w.img = c.img;
    w.marker = window.pnlDir().shpTrunc;
    // The viewers read and write the option bits in the window's flag byte 1 through this pointer,
    // so the window's flags must outlive the viewers.
    w.optionFlags = &window.Flags()[1];
    w.setStatus = [&window](int panel, const QString& text) { window.sb()->SetPanelText(panel, text); };
    w.updateLabel = [&window] { window.PageControl().PcResize(); };
    w.fitInScreen = [&window] { return window.action(QStringLiteral("atFitImgInScreen"))->isChecked(); };
    w.stayOnTop = [&window] { return window.action(QStringLiteral("atStayOnTop"))->isChecked(); };
    w.showMessage = [&window](const QString& text, const QString& caption) {
        window.ShowMsg(text, caption, 0, static_cast<int>(MsgIcon::Information), kMbOk);
    };
    w.lookup = CurrentLanguageLookup(window);
    // The window is the QObject parent, so it deletes the viewers; this keeps the lambdas'
    // captured window reference valid for the viewers' lifetime.
    auto* viewers = new TViewers(std::move(w), &window);
    QObject::connect(window.CandidateList(), &TNrvFileListViewW::chosenChanged, viewers,
                     [viewers, &window](int index) {
                         // Choices that arrive while the window is still initializing are dropped,
                         // so nothing is shown before setup ends.
                         if (!window.Initializing()) viewers->ShowSelection(index);
                     });
    QObject::connect(&window, &TfrmTVX::viewersResetRequested, viewers, &TViewers::Reset);
    return viewers;
}

void FollowLanguage(TfrmTVX& window, TViewers* viewers)
{
    // The peek's menu holds its captions: give them the new language's texts.
    QObject::connect(window.Language(), &TLanguageController::languageApplied, viewers,
                     [&window, viewers] { viewers->SetTextLookup(CurrentLanguageLookup(window)); });
}

} // namespace tvx
