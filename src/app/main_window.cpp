#include "app/main_window.h"

#include "platform/program_info.h"

namespace tvx {

namespace {
const QString kAppName = QStringLiteral("Tavrenix");
const QString kTitleText = QStringLiteral("File/Directory Rename Utility");

QString VersionText()
{
    auto v = platform::ProgramVersion();
    QString text = QStringLiteral("%1.%2").arg(v[0]).arg(v[1]);
    if (v[3] != 0) text += QStringLiteral(".%1.%2").arg(v[2]).arg(v[3]);
    else if (v[2] != 0) text += QStringLiteral(".%1").arg(v[2]);
    return text;
}
} // namespace

TfrmTVX::TfrmTVX(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTVX"));
    UpdateTitle();
}

QString TfrmTVX::TitleText() const
{
    return kAppName + QStringLiteral(" v") + VersionText() + QStringLiteral(" - ") + kTitleText;
}

void TfrmTVX::UpdateTitle() { setWindowTitle(TitleText()); }

} // namespace tvx
