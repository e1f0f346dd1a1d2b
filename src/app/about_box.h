#pragma once
// The About box (picture, version, description) and the Credits message.

#include <QDialog>
#include <QPoint>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QFrame;

namespace tvx {

class TfrmTVX;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDesignWidth = 344;
    static constexpr int kDesignHeight = 418;

    explicit TfrmAbout(QWidget* owner);

    // The version row: the number, or the failure text in red when there is none.
    void ShowVersion(const std::optional<std::array<uint16_t, 4>>& version);

    // The width the version row needs in `font` (the labels shown, with their spacing).
    int VersionRowWidth(const QFont& font) const;

    QLabel* img() const { return img_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* lblVer() const { return lblVer_; }
    QLabel* lblUnicode() const { return lblUnicode_; }
    QLabel* lblDetails() const { return lblDetails_; }
    QLabel* lblUrl() const { return lblUrl_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString Text(int id, const QString& innate) const;
    void FitVersionRow();

    QLabel* img_;
    QFrame* pnlVer_;
    QLabel* lblVersion_;
    QLabel* lblVer_;
    QLabel* lblUnicode_;
    QLabel* lblDetails_;
    QLabel* lblUrl_;
    QPoint pressedAt_;
    bool pressed_ = false;
};

// "&About..." and "Credits..." of the Help menu.
void InstallAboutBox(TfrmTVX& window);
// The credits text: thanks, the tools, and the translators of the language files found.
QString CreditsText(TfrmTVX& window);

} // namespace tvx
