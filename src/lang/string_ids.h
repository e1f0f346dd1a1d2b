#pragma once
// Every text the program reads from a language file: its id and its innate English text.
// The translation template is made from this table, and tests keep the two in step.

#include <QString>

#include <span>
#include <string_view>

namespace tvx {

struct InnateString {
    int id;
    std::u16string_view text;
};

namespace lang_id {
inline constexpr int kLanguageName = 2865; // the language's own name, in the Language menu
inline constexpr int kFontName = 2680;     // font of the translated texts
inline constexpr int kAppName = 2635;      // the program's name in the language
inline constexpr int kTitleText = 2700;    // the main window's title text
inline constexpr int kTranslator = 2630;   // who translated, for the credits
} // namespace lang_id

// Ordered by id; ids are unique.
std::span<const InnateString> InnateStrings();
// The innate text of an id; empty for an id the program does not read.
QString InnateText(int id);

// The translation template: a commented header, then `ID=TEXT` for every id.
QString LanguageTemplate();
inline constexpr const char* kTemplateFileName = "tvx_template.txt";

// Component names of the main window and the ids their captions take.
struct TagRow {
    const char* name;
    int id;
};
std::span<const TagRow> MainWindowTags();

// The hint table: for each slot, the component, the id of its long hint and where the
// short hint comes from.
enum class HintShort {
    ActionCaption, // the action's caption
    OwnText,       // a check box's or button's own text
    ScopeLabel,    // the caption of lblScope
    RangeLabel,    // the caption of lblRange
    FirstItem,     // the caption of the combo's first item
    None           // the long hint alone
};
struct HintRow {
    const char* target;
    int id;
    HintShort shortFrom;
};
std::span<const HintRow> HintRows();

// Rows of the character set combo: id of the caption and the character set value.
struct CharsetRow {
    int id;
    int value;
};
std::span<const CharsetRow> CharsetRows();

} // namespace tvx
