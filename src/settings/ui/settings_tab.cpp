/*
 * Builds what every settings tab shares: the base tab stores the main window, its object name and
 * its text id as the "tag" property, and the Make helpers create named, tagged controls.
 * LanguageText and SetHint take their texts from the window's current language.
 */
#include "settings/ui/settings_tab.h"

#include "app/main_window.h"
#include "lang/ui/hint_table.h"
#include "lang/ui/language_controller.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

namespace tvx {

TSettingsTab::TSettingsTab(TfrmTVX& window, const char* name, int tag) : window_(window)
{
    setObjectName(QString::fromLatin1(name));
    setProperty("tag", tag);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int tag)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    // Only a nonzero id is stored, so a label made with 0, such as the "+" between the key combos,
    // carries no tag.
    if (tag) label->setProperty("tag", tag);
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& text, int tag)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setProperty("tag", tag);
    return check;
}

QSpinBox* MakeUpDown(QWidget* parent, const char* name, int max)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(1, max);
    spin->setWrapping(true);
    spin->setAccelerated(false);
    return spin;
}

QString LanguageText(const TfrmTVX& window, int id, const QString& innate)
{
    return window.Language() ? window.Language()->Text(id, innate) : innate;
}

void SetHint(const TfrmTVX& window, QWidget* control, int id, const QString& innate)
{
    // The cast picks the QObject overload that takes the finished text; without it the call would
    // resolve to this function again.
    SetHint(static_cast<QObject*>(control), LanguageText(window, id, innate));
}

} // namespace tvx
