#include "browse/candidate_store.h"

#include "browse/key_sort.h"
#include "platform/text_case.h"

#include <algorithm>
#include <numeric>

namespace tvx {

namespace {

char16_t FoldAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

template <typename T> int Sign(T a, T b) { return a < b ? -1 : (b < a ? 1 : 0); }

// Sorts rows by name a few units at a time: the rows are ordered by the key of their
// next four folded units, and each run of equal keys goes on with the four after. Names
// that share a long start (IMG_0001...) cost a pass per four shared units, not a long
// comparison per pair; small runs are compared directly.
class NameSorter {
public:
    NameSorter(const CandidateStore& store, bool descending) : store_(store), descending_(descending) {}

    void Sort(std::vector<uint32_t>& rows) { SortRange(rows.data(), rows.size(), 0); }

private:
    static constexpr size_t kUnits = 4;
    static constexpr size_t kSmall = 48;

    std::u16string_view Tail(uint32_t row, size_t at) const
    {
        std::u16string_view name = store_.Name(static_cast<int>(row));
        return at < name.size() ? name.substr(at) : std::u16string_view{};
    }

    // The folded units [at, at + 4) as one number, 0 past the end of the name.
    uint64_t Key(uint32_t row, size_t at) const
    {
        std::u16string_view tail = Tail(row, at);
        uint64_t key = 0;
        for (size_t i = 0; i < kUnits; ++i) key = (key << 16) | (i < tail.size() ? FoldAscii(tail[i]) : 0u);
        return descending_ ? ~key : key;
    }

    // Sorts rows whose names agree in their first `at` units by what follows.
    void CompareSort(uint32_t* first, size_t count, size_t at) const
    {
        std::stable_sort(first, first + count, [&](uint32_t a, uint32_t b) {
            int result = CompareCaptions(Tail(a, at), Tail(b, at));
            return descending_ ? result > 0 : result < 0;
        });
    }

    void SortRange(uint32_t* first, size_t count, size_t at)
    {
        if (count < 2) return;
        if (count <= kSmall) {
            CompareSort(first, count, at);
            return;
        }
        keyed_.resize(count);
        for (size_t i = 0; i < count; ++i) keyed_[i] = {Key(first[i], at), first[i]};
        StableSortByKey(keyed_, scratch_);
        for (size_t i = 0; i < count; ++i) first[i] = keyed_[i].row;

        const size_t next = at + kUnits;
        for (size_t start = 0; start < count;) {
            const uint64_t key = Key(first[start], at);
            size_t end = start + 1;
            bool longer = store_.Name(static_cast<int>(first[start])).size() > next;
            bool sameLength = true;
            const size_t length = store_.Name(static_cast<int>(first[start])).size();
            for (; end < count && Key(first[end], at) == key; ++end) {
                const size_t other = store_.Name(static_cast<int>(first[end])).size();
                longer = longer || other > next;
                sameLength = sameLength && other == length;
            }
            if (longer) SortRange(first + start, end - start, next);
            // Equal keys hide a length only where a name holds the unit 0.
            else if (!sameLength) CompareSort(first + start, end - start, at);
            start = end;
        }
    }

    const CandidateStore& store_;
    bool descending_;
    std::vector<KeyedRow> keyed_;
    std::vector<KeyedRow> scratch_;
};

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

// A pool someone holds stays as it is: the store goes on in a copy.
std::u16string& CandidateStore::OwnPool()
{
    if (!pool_) pool_ = std::make_shared<std::u16string>();
    else if (pool_.use_count() > 1) pool_ = std::make_shared<std::u16string>(*pool_);
    return *pool_;
}

void CandidateStore::Clear()
{
    if (pool_.use_count() == 1) pool_->clear();
    else pool_ = std::make_shared<std::u16string>();
    nameStart_.clear();
    nameLength_.clear();
    nfos_.clear();
}

void CandidateStore::Reserve(size_t rows, size_t nameUnits)
{
    OwnPool().reserve(nameUnits);
    nameStart_.reserve(rows);
    nameLength_.reserve(rows);
    nfos_.reserve(rows);
}

void CandidateStore::ShrinkToFit()
{
    if (pool_.use_count() == 1) pool_->shrink_to_fit(); // a held pool has no room to give back
    nameStart_.shrink_to_fit();
    nameLength_.shrink_to_fit();
    nfos_.shrink_to_fit();
}

void CandidateStore::Append(std::u16string_view name, const ItemNfo& nfo)
{
    std::u16string& pool = OwnPool();
    nameStart_.push_back(static_cast<uint32_t>(pool.size()));
    nameLength_.push_back(static_cast<uint16_t>(std::min<size_t>(name.size(), UINT16_MAX)));
    pool.append(name.substr(0, nameLength_.back()));
    nfos_.push_back(nfo);
}

std::u16string_view CandidateStore::Name(int row) const
{
    auto r = static_cast<size_t>(row);
    return std::u16string_view(*pool_).substr(nameStart_[r], nameLength_[r]);
}

void CandidateStore::SetName(int row, std::u16string_view name)
{
    auto r = static_cast<size_t>(row);
    std::u16string& pool = OwnPool();
    nameStart_[r] = static_cast<uint32_t>(pool.size());
    nameLength_[r] = static_cast<uint16_t>(std::min<size_t>(name.size(), UINT16_MAX));
    pool.append(name.substr(0, nameLength_[r]));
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
    if (key == SortKey::Name) {
        NameSorter(*this, descending).Sort(order);
        return order;
    }
    // Complementing the key reverses the order and keeps equal keys in place.
    const uint64_t flip = descending ? ~uint64_t{0} : 0;
    std::vector<KeyedRow> keyed(order.size());
    for (uint32_t row = 0; row < keyed.size(); ++row) {
        const ItemNfo& nfo = nfos_[row];
        uint64_t k = 0;
        switch (key) {
        case SortKey::Size: k = nfo.size; break;
        case SortKey::Date: k = static_cast<uint64_t>(nfo.modifiedMs) ^ (uint64_t{1} << 63); break;
        case SortKey::Type: {
            auto type = static_cast<size_t>(nfo.icon);
            k = type < typeRank.size() ? typeRank[type] : 0u;
            break;
        }
        case SortKey::Name: break;
        }
        keyed[row] = {k ^ flip, row};
    }
    std::vector<KeyedRow> scratch;
    StableSortByKey(keyed, scratch);
    for (size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].row;
    return order;
}

void CandidateStore::ApplyOrder(const std::vector<uint32_t>& order)
{
    // The names move with their rows: a pass over the rows in order (a preview of a
    // million of them) then reads the pool front to back instead of all over it.
    size_t units = 0;
    for (uint16_t length : nameLength_) units += length;
    auto pool = std::make_shared<std::u16string>();
    pool->reserve(units);
    std::vector<uint32_t> starts;
    starts.reserve(order.size());
    for (uint32_t from : order) {
        starts.push_back(static_cast<uint32_t>(pool->size()));
        pool->append(Name(static_cast<int>(from)));
    }
    pool_ = std::move(pool); // a held pool stays as it was
    nameStart_.swap(starts);
    Permute(nameLength_, order);
    Permute(nfos_, order);
}

size_t CandidateStore::BytesUsed() const
{
    return (pool_ ? pool_->capacity() * sizeof(char16_t) : 0) + nameStart_.capacity() * sizeof(uint32_t)
        + nameLength_.capacity() * sizeof(uint16_t) + nfos_.capacity() * sizeof(ItemNfo);
}

} // namespace tvx
