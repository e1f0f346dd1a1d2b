#pragma once
// What the settings dialog's tabs share: each is filled from the main window the first
// time it is shown, and writes back only when the dialog is confirmed.

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace tvx {

class TfrmTVX;

class TSettingsTab : public QWidget {
    Q_OBJECT
public:
    TSettingsTab(TfrmTVX& window, const char* name, int tag);
    virtual void Fill() = 0;
    virtual void Apply() = 0;

protected:
    TfrmTVX& window_;
};

// Controls built the same way on every tab: named, tagged with the id of their text, and
// with a hint whose innate text ends with "|" (the short hint alone).
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int tag);
QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, int tag);
// Digits only, from 1 to max, wrapping around at both ends.
QSpinBox* MakeUpDown(QWidget* parent, const char* name, int max);
// A text of the window's current language, the innate one without it.
QString LanguageText(const TfrmTVX& window, int id, const QString& innate);
// The control's hint in the window's current language.
void SetHint(const TfrmTVX& window, QWidget* control, int id, const QString& innate);

} // namespace tvx
