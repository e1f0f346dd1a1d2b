#include "app/main_window.h"
#include "app/message_dialog.h"
#include "platform/command_line.h"
#include "platform/program_info.h"
#include "platform/settings_location.h"
#include "platform/volumes.h"
#include "text/format_helpers.h"
#include "text/nrv_str_w.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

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

std::vector<std::string> Arguments(int argc, char* argv[]) { return {argv + 1, argv + argc}; }

// --version and --help need no window system: answered before it is started.
int PrintVersionOrHelp(const tvx::platform::CommandLine& line)
{
    if (line.help) {
        std::fputs(tvx::platform::UsageText().c_str(), stdout);
    } else {
        tvx::NrvStrW version;
        tvx::VersionText(tvx::platform::ProgramVersion(), version);
        std::printf("Tavrenix %s\n", QString::fromStdU16String(version.ToU16()).toUtf8().constData());
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Answered before Qt starts: no display is needed for them.
    if (const auto arguments = Arguments(argc, argv); tvx::platform::AsksVersionOrHelp(arguments))
        return PrintVersionOrHelp(tvx::platform::ParseCommandLine(arguments));

    TvxApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrenix"));
    // The desktop entry and the icon the desktop shows for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavrenix.Tavrenix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tavrenix/icon.svg")));
    // Qt has taken its own options (-platform, -style, ...) out of argv.
    const tvx::platform::CommandLine line = tvx::platform::ParseCommandLine(Arguments(argc, argv));
    if (!line.error.empty()) {
        std::fprintf(stderr, "tavrenix: %s\n\n%s", line.error.c_str(), tvx::platform::UsageText().c_str());
        return 2;
    }

    // Installed, the program keeps its settings in the user's configuration folder even
    // when its own folder is writable (run by the superuser).
    const bool installed =
        tvx::platform::ProgramDataFolder() != QCoreApplication::applicationDirPath().toStdU16String();
    std::function<bool(const std::u16string&)> isWritable;
    if (installed) isWritable = [](const std::u16string&) { return false; };
    const auto files = tvx::platform::LocateSettingsFile(tvx::platform::ProgramFilePath(), isWritable);
    tvx::TfrmTVX window(&tvx::platform::MountedVolumes, nullptr,
                        {QString::fromStdU16String(files.file), QString::fromStdU16String(files.firstRead)});
    if (line.folder) {
        const auto start = tvx::platform::CheckStartFolder(*line.folder, QDir::currentPath().toStdU16String());
        window.SetStartFolder(QString::fromStdU16String(start.path), QString::fromStdU16String(start.reason));
    }
    tvx::ScopedMessageSink route(&window.MessageSinkForWindow());
    window.show();
    return app.exec();
}
