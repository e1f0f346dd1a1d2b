#include "app/main_window.h"
#include "app/message_dialog.h"
#include "platform/program_info.h"
#include "platform/settings_location.h"
#include "platform/volumes.h"

#include <QApplication>

#include <exception>

namespace {

// An error that escapes a handler is reported and the program goes on.
class TvxApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            Report(QString::fromUtf8(e.what()));
        } catch (...) {
            Report(QStringLiteral("Unknown error."));
        }
        return false;
    }

private:
    static void Report(const QString& text)
    {
        tvx::Message m;
        m.text = text.toStdU16String();
        m.caption = u"Tavrenix";
        m.icon = tvx::MsgIcon::Error;
        tvx::ShowMessage(m);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    TvxApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrenix"));
    const auto files = tvx::platform::LocateSettingsFile(tvx::platform::ProgramFilePath());
    tvx::TfrmTVX window(&tvx::platform::MountedVolumes, nullptr,
                        {QString::fromStdU16String(files.file), QString::fromStdU16String(files.firstRead)});
    tvx::ScopedMessageSink route(&window.MessageSinkForWindow());
    window.show();
    return app.exec();
}
