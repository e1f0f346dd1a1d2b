#pragma once
// The "Peek" tab: the extensions of text files to peek at, the default encoding, and the
// switches of the text peek and the image view.

#include "settings/ui/settings_tab.h"

#include <optional>

class QPlainTextEdit;

namespace tvx {

class TPeekTab : public TSettingsTab {
    Q_OBJECT
public:
    explicit TPeekTab(TfrmTVX& window);
    void Fill() override;
    void Apply() override;

    QPlainTextEdit* memPeekExts() const { return memPeekExts_; }
    QComboBox* cbxDefEnc() const { return cbxDefEnc_; }
    QCheckBox* chkEnableTextPeek() const { return chkEnableTextPeek_; }
    QCheckBox* chkEnableImgView() const { return chkEnableImgView_; }

private:
    QPlainTextEdit* memPeekExts_;
    QComboBox* cbxDefEnc_;
    QCheckBox* chkEnableTextPeek_;
    QCheckBox* chkEnableImgView_;
};

// The peek extension list from the memo's text: lines and ';' separate extensions, spaces
// around them and empty ones are dropped. Nothing when no extension is left.
std::optional<QString> CleanPeekExtensions(const QString& text);

} // namespace tvx
