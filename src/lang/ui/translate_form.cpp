/*
 * Applies a language file's texts to Qt components chosen by the number in their "tag" property.
 * TranslateByTags hands the form and every object below it to TranslateComponent.
 * TranslateComponent looks up the tag's text and writes it in the way that suits the component's
 * kind. Tab pages and combo boxes go through the two helpers, since their captions are not held by
 * the component alone. PlainTip makes text that Qt would read as markup show literally.
 */
#include "lang/ui/translate_form.h"

#include "lang/language_file.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTextDocument>

namespace tvx {

namespace {

// A page's caption belongs to the QTabWidget holding it, so the parents are walked up to the
// nearest tab widget. The search stops there: a widget nested inside a tab is not one of its
// pages, so indexOf gives -1 and the result is false.
bool SetTabText(QWidget* page, const QString& text)
{
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            const int index = tabs->indexOf(page);
            if (index < 0) return false;
            tabs->setTabText(index, text);
            return true;
        }
    }
    return false;
}

void SetComboItems(QComboBox* combo, const QString& text)
{
    // The chosen position is saved so it survives the rewrite. Items are split on '\n' and a
    // trailing '\r' is dropped, so "One\r\nTwo" gives "One" and "Two".
    const int chosen = combo->currentIndex();
    QStringList items = text.split(QLatin1Char('\n'));
    for (QString& item : items)
        if (item.endsWith(QLatin1Char('\r'))) item.chop(1);
    // Blocking signals keeps the item changes from firing selection signals as if the user had
    // picked something. The previous blocked state is restored afterwards.
    const bool blocked = combo->blockSignals(true);
    for (int i = 0; i < items.size(); ++i) {
        if (i < combo->count()) combo->setItemText(i, items[i]);
        else combo->addItem(items[i]);
    }
    while (combo->count() > items.size()) combo->removeItem(combo->count() - 1);
    // split always yields at least one item, so count - 1 is never below 0. For example, position
    // 4 with three new items becomes 2, and -1 (nothing chosen) stays -1.
    combo->setCurrentIndex(chosen < combo->count() ? chosen : combo->count() - 1);
    combo->blockSignals(blocked);
}

} // namespace

// A missing or non-numeric "tag" gives 0, which lies below kFirstTranslatedTag.
int ComponentTag(const QObject* component) { return component ? component->property("tag").toInt() : 0; }

QString PlainTip(const QString& text)
{
    // Text Qt would guess as rich text is escaped, and pre-wrap keeps its spaces and line breaks
    // as they were.
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

bool TranslateComponent(const LanguageFile& file, QObject* component)
{
    const int tag = ComponentTag(component);
    if (tag < kFirstTranslatedTag) return false;
    const std::optional<QString> text = file.Text(tag, kComponentBufferChars);
    if (!text) return false;
    // QMenu, QComboBox, QLabel, QAbstractButton and QGroupBox are all QWidgets, so the generic
    // QWidget branch (tab page) must stay last.
    if (auto* menu = qobject_cast<QMenu*>(component)) menu->setTitle(*text);
    else if (auto* action = qobject_cast<QAction*>(component)) action->setText(*text);
    else if (auto* combo = qobject_cast<QComboBox*>(component)) SetComboItems(combo, *text);
    else if (auto* label = qobject_cast<QLabel*>(component)) {
        // Plain format means a translated label is never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(*text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(component)) button->setText(*text);
    else if (auto* group = qobject_cast<QGroupBox*>(component)) group->setTitle(*text);
    else if (auto* page = qobject_cast<QWidget*>(component)) return SetTabText(page, *text);
    else return false;
    return true;
}

void TranslateByTags(const LanguageFile& file, QWidget* form)
{
    TranslateComponent(file, form);
    // findChildren searches recursively, so nested widgets, menus and actions are reached.
    // Untranslated components keep their text.
    for (QObject* child : form->findChildren<QObject*>()) TranslateComponent(file, child);
}

} // namespace tvx
