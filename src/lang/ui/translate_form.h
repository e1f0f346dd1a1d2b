#pragma once
// Translating components by the id in their "tag" property, whatever kind they are.

#include <QString>

class QObject;
class QWidget;

namespace tvx {

class LanguageFile;

inline constexpr int kFirstTranslatedTag = 2050;
inline constexpr int kComponentBufferChars = 8192;

int ComponentTag(const QObject* component);
// Gives the component the file's text for its tag as caption, title, text, tab text or,
// for a combo box, as its items (one per line, the chosen position kept). Components
// with a tag below 2050, or whose text the file lacks, stay as they are.
bool TranslateComponent(const LanguageFile& file, QObject* component);
// Every component of the form (the form too) that carries a tag.
void TranslateByTags(const LanguageFile& file, QWidget* form);
// A tool tip or status text from a language file shows as plain text, never as markup.
QString PlainTip(const QString& text);

} // namespace tvx
