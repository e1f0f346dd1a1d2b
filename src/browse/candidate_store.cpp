#include "browse/candidate_store.h"

#include "platform/text_case.h"

#include <algorithm>
#include <numeric>

namespace tvx {

namespace {

char16_t FoldAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

template <typename T> int Sign(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

template <typename T> void Permute(std::vector<T>& column, const std::vector<uint32_t>& order)
{
    std::vector<T> sorted;
    sorted.reserve(column.size());
    for (uint32_t from : order) sorted.push_back(column[from]);
    column.swap(sorted);
}

} // namespace

int CompareCaptions(std::u16string_view a, std::u16string_view b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char16_t x = FoldAscii(a[i]), y = FoldAscii(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return Sign(a.size(), b.size());
}

void CandidateStore::Clear()
{
    pool_.clear();
    nameStart_.clear();
    nameLength_.clear();
    nfos_.clear();
}

void CandidateStore::Reserve(size_t rows, size_t nameUnits)
{
    pool_.reserve(nameUnits);
    nameStart_.reserve(rows);
    nameLength_.reserve(rows);
    nfos_.reserve(rows);
}

void CandidateStore::Append(std::u16string_view name, const ItemNfo& nfo)
{
    nameStart_.push_back(static_cast<uint32_t>(pool_.size()));
    nameLength_.push_back(static_cast<uint16_t>(std::min<size_t>(name.size(), UINT16_MAX)));
    pool_.append(name.substr(0, nameLength_.back()));
    nfos_.push_back(nfo);
}

std::u16string_view CandidateStore::Name(int row) const
{
    auto r = static_cast<size_t>(row);
    return std::u16string_view(pool_).substr(nameStart_[r], nameLength_[r]);
}

void CandidateStore::SetName(int row, std::u16string_view name)
{
    auto r = static_cast<size_t>(row);
    nameStart_[r] = static_cast<uint32_t>(pool_.size());
    nameLength_[r] = static_cast<uint16_t>(std::min<size_t>(name.size(), UINT16_MAX));
    pool_.append(name.substr(0, nameLength_[r]));
}

void CandidateStore::Remove(int row)
{
    auto at = static_cast<std::ptrdiff_t>(row);
    nameStart_.erase(nameStart_.begin() + at);
    nameLength_.erase(nameLength_.begin() + at);
    nfos_.erase(nfos_.begin() + at);
}

int CandidateStore::Find(std::u16string_view caption) const
{
    auto wanted = platform::UpperCopy(caption);
    for (int row = 0; row < Count(); ++row) {
        auto name = Name(row);
        if (name.size() == wanted.size() && platform::UpperCopy(name) == wanted) return row;
    }
    return -1;
}

std::vector<uint32_t> CandidateStore::SortedOrder(SortKey key, bool descending,
                                                  const std::vector<uint32_t>& typeRank) const
{
    std::vector<uint32_t> order(nfos_.size());
    std::iota(order.begin(), order.end(), 0u);
    auto rankOf = [&](uint32_t row) {
        auto type = static_cast<size_t>(nfos_[row].icon);
        return type < typeRank.size() ? typeRank[type] : 0u;
    };
    auto compare = [&](uint32_t a, uint32_t b) {
        switch (key) {
        case SortKey::Name: return CompareCaptions(Name(int(a)), Name(int(b)));
        case SortKey::Size: return Sign(nfos_[a].size, nfos_[b].size);
        case SortKey::Type: return Sign(rankOf(a), rankOf(b));
        case SortKey::Date: return Sign(nfos_[a].modifiedMs, nfos_[b].modifiedMs);
        }
        return 0;
    };
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        int result = compare(a, b);
        return descending ? result > 0 : result < 0;
    });
    return order;
}

void CandidateStore::ApplyOrder(const std::vector<uint32_t>& order)
{
    Permute(nameStart_, order);
    Permute(nameLength_, order);
    Permute(nfos_, order);
}

size_t CandidateStore::BytesUsed() const
{
    return pool_.capacity() * sizeof(char16_t) + nameStart_.capacity() * sizeof(uint32_t)
        + nameLength_.capacity() * sizeof(uint16_t) + nfos_.capacity() * sizeof(ItemNfo);
}

} // namespace tvx
