#include "browse/file_types.h"

#include "browse/candidate_store.h"

#include <algorithm>
#include <numeric>

namespace tvx {

QString ExtensionKey(std::u16string_view fileName)
{
    size_t dot = fileName.size() > 1 ? fileName.find(u'.', 1) : std::u16string_view::npos;
    if (dot == std::u16string_view::npos) return {};
    auto tail = fileName.substr(dot);
    QString key(static_cast<qsizetype>(tail.size()), Qt::Uninitialized);
    for (size_t i = 0; i < tail.size(); ++i) {
        char16_t c = tail[i];
        key[static_cast<qsizetype>(i)] = QChar((c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c);
    }
    return key;
}

uint32_t FileTypeTable::IndexFor(std::u16string_view fileName)
{
    QString key = ExtensionKey(fileName);
    if (!types_.empty() && key == lastKey_) return lastIndex_;
    auto found = byKey_.constFind(key);
    uint32_t index;
    if (found != byKey_.constEnd()) {
        index = found.value();
    } else {
        // Matched by name only: the file is never opened.
        QMimeType mime = mimes_.mimeTypeForFile(QStringLiteral("x") + key, QMimeDatabase::MatchExtension);
        index = static_cast<uint32_t>(types_.size());
        types_.push_back({mime.comment(), mime.iconName(), mime.genericIconName()});
        byKey_.insert(key, index);
    }
    lastKey_ = key;
    lastIndex_ = index;
    return index;
}

std::vector<uint32_t> FileTypeTable::Ranks() const
{
    std::vector<uint32_t> byName(types_.size());
    std::iota(byName.begin(), byName.end(), 0u);
    std::stable_sort(byName.begin(), byName.end(), [&](uint32_t a, uint32_t b) {
        return CompareCaptions(types_[a].name.toStdU16String(), types_[b].name.toStdU16String()) < 0;
    });
    std::vector<uint32_t> rank(types_.size());
    uint32_t place = 0;
    for (size_t i = 0; i < byName.size(); ++i) {
        // Types with the same name share a place, so they stay in their present order.
        if (i > 0 && CompareCaptions(types_[byName[i]].name.toStdU16String(),
                                    types_[byName[i - 1]].name.toStdU16String()) != 0) {
            ++place;
        }
        rank[byName[i]] = place;
    }
    return rank;
}

} // namespace tvx
