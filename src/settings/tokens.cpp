/*
 * Splits a list in place: each ";" in a private copy becomes a terminator, and each item's start
 * and length are recorded.
 */
#include "settings/tokens.h"

#include "text/str_w.h"

namespace tvx {

void Tokens::Split(const char16_t* text)
{
    copy_.clear();
    starts_.clear();
    lengths_.clear();
    if (text == nullptr || text[0] == u'\0') return;

    copy_.assign(text, static_cast<size_t>(TextLength(text)));
    if (copy_.back() == u';') copy_.pop_back();

    size_t start = 0;
    // Runs up to i == size so the last piece is kept: "txt;htm;" gives "txt" and "htm", and ";"
    // gives one empty item.
    for (size_t i = 0; i <= copy_.size(); ++i) {
        if (i < copy_.size() && copy_[i] != u';') continue;
        starts_.push_back(start);
        lengths_.push_back(static_cast<int32_t>(i - start));
        if (i < copy_.size()) copy_[i] = u'\0';
        start = i + 1;
    }
}

const char16_t* Tokens::TokenAt(int32_t index) const
{
    return InRange(index) ? copy_.c_str() + starts_[static_cast<size_t>(index)] : nullptr;
}

int32_t Tokens::TokenLength(int32_t index) const
{
    return InRange(index) ? lengths_[static_cast<size_t>(index)] : -1;
}

} // namespace tvx
