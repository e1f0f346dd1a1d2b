/*
 * Maps file names to types keyed by their lowercased extension. Qt's MIME database is asked only
 * once per new extension, by name alone. IndexFor keeps three parallel vectors (types, MIME types,
 * lazy names) that share one index. Name fetches a type's comment on first request, and Ranks
 * orders the type indices by those names for sorting.
 */
#include "browse/file_types.h"

#include "browse/candidate_store.h"

#include <algorithm>
#include <numeric>

namespace tvx {

void ExtensionKey(std::u16string_view fileName, std::u16string& key)
{
    key.clear();
    // The search starts at unit 1 to skip a hidden file's leading dot: ".bashrc" and one-unit
    // names give an empty key.
    size_t dot = fileName.size() > 1 ? fileName.find(u'.', 1) : std::u16string_view::npos;
    if (dot == std::u16string_view::npos) return;
    // Only A-Z is lowered; other units are kept as they are.
    for (char16_t c : fileName.substr(dot)) key += (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}

QString ExtensionKey(std::u16string_view fileName)
{
    std::u16string key;
    ExtensionKey(fileName, key);
    return QString::fromStdU16String(key);
}

uint32_t FileTypeTable::IndexFor(std::u16string_view fileName)
{
    ExtensionKey(fileName, key_);
    // The empty check matters because names without an extension give an empty key, equal to the
    // initial empty lastKey_; without it, index 0 would be returned before any type exists.
    if (!types_.empty() && key_ == lastKey_) return lastIndex_;
    auto found = byKey_.find(key_);
    uint32_t index;
    if (found != byKey_.end()) {
        index = found->second;
    } else {
        // Matched by name only: the file is never opened.
        QMimeType mime = mimes_.mimeTypeForFile(QStringLiteral("x") + QString::fromStdU16String(key_),
                                                QMimeDatabase::MatchExtension);
        index = static_cast<uint32_t>(types_.size());
        types_.push_back({mime.iconName(), mime.genericIconName()});
        mimeOf_.push_back(std::move(mime));
        names_.emplace_back();
        byKey_.emplace(key_, index);
    }
    lastKey_ = key_;
    lastIndex_ = index;
    return index;
}

const QString& FileTypeTable::Name(uint32_t index) const
{
    std::optional<QString>& name = names_[index];
    // The comment is fetched on first request and cached in the mutable names_.
    if (!name) name = mimeOf_[index].comment();
    return *name;
}

std::vector<uint32_t> FileTypeTable::Ranks() const
{
    std::vector<std::u16string> names(types_.size());
    for (uint32_t i = 0; i < names.size(); ++i) names[i] = Name(i).toStdU16String();
    std::vector<uint32_t> byName(types_.size());
    std::iota(byName.begin(), byName.end(), 0u);
    std::stable_sort(byName.begin(), byName.end(),
                     [&](uint32_t a, uint32_t b) { return CompareCaptions(names[a], names[b]) < 0; });
    std::vector<uint32_t> rank(types_.size());
    uint32_t place = 0;
    for (size_t i = 0; i < byName.size(); ++i) {
        // Types with the same name share a place, so they stay in their present order.
        if (i > 0 && CompareCaptions(names[byName[i]], names[byName[i - 1]]) != 0) ++place;
        rank[byName[i]] = place;
    }
    return rank;
}

} // namespace tvx
