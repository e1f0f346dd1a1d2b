/*
 * Holds up to 64 ids and their loaded texts in parallel arrays. SetIds fills the ids and calls
 * Load, which opens the language file again on each call. Get falls back to the caller's innate
 * text.
 */
#include "lang/res_string_container.h"

#include "lang/language_file.h"

namespace tvx {

TNrvResStringContainer::TNrvResStringContainer(const QString& path, std::span<const int> ids) : path_(path)
{
    SetIds(ids);
}

int TNrvResStringContainer::SetIds(std::span<const int> ids)
{
    count_ = 0;
    for (int id : ids) {
        // Stops at the first id of 0 or less, or after 64 ids, so {5, 7, 0, 9} takes two.
        if (id <= 0 || count_ == kMaxIds) break;
        ids_[count_++] = id;
    }
    Load();
    return count_;
}

void TNrvResStringContainer::Load()
{
    // Texts of an earlier batch must never show for the ids of this one.
    for (QString& s : strings_) s.clear();
    if (count_ == 0) return;
    const std::optional<LanguageFile> file = LanguageFile::Open(path_);
    if (!file) return;
    for (int i = 0; i < count_; ++i) strings_[i] = file->Text(ids_[i], kBufferChars).value_or(QString());
}

QString TNrvResStringContainer::Get(int index, const QString& innate) const
{
    if (index < 0 || index >= count_ || strings_[index].isEmpty()) return innate;
    return strings_[index];
}

QString TNrvResStringContainer::GetOrInnate(int index, const QString& innate) const
{
    const QString text = Get(index, innate);
    // The exact text "|" is how a translator keeps the English hint, as the template header tells
    // them.
    return text == QLatin1String("|") ? innate : text;
}

} // namespace tvx
