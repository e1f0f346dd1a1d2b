#pragma once
// The candidates of one fill, column by column: a folder of 100,000 files stays small
// (a name pool and a few numbers per row) and the texts are made only when shown.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tvx {

// The record kept with each candidate.
struct ItemNfo {
    uint64_t size = 0;        // bytes; 0 for folders
    int64_t modifiedMs = 0;   // last write, UTC, milliseconds since 1970
    int32_t icon = 0;         // File mode: the file type's index; Directory Mode: a folder icon
};

enum class SortKey { Name = 0, Size = 1, Type = 2, Date = 3 };

// Ordinal by UTF-16 unit with only a-z folded to A-Z; a prefix sorts first.
int CompareCaptions(std::u16string_view a, std::u16string_view b);

class CandidateStore {
public:
    void Clear();
    void Reserve(size_t rows, size_t nameUnits);
    // Gives back the room that growing left unused.
    void ShrinkToFit();
    void Append(std::u16string_view name, const ItemNfo& nfo);

    int Count() const { return static_cast<int>(nfos_.size()); }
    std::u16string_view Name(int row) const;
    // Keeps every name that Name gives now where it is, unchanged, for as long as the
    // result is held: the store makes its later changes in a copy of its own.
    std::shared_ptr<const void> HoldNames() const { return pool_; }
    const ItemNfo& Nfo(int row) const { return nfos_[static_cast<size_t>(row)]; }
    void SetName(int row, std::u16string_view name);
    void Remove(int row);
    // Index of the first exact caption ignoring case (ASCII and beyond), or -1.
    int Find(std::u16string_view caption) const;

    // New row order for the key; typeRank gives the place of each type index among the
    // type names. Equal keys keep their present order.
    std::vector<uint32_t> SortedOrder(SortKey key, bool descending,
                                      const std::vector<uint32_t>& typeRank) const;
    void ApplyOrder(const std::vector<uint32_t>& order);

    size_t BytesUsed() const;

private:
    std::u16string& OwnPool();

    std::shared_ptr<std::u16string> pool_ = std::make_shared<std::u16string>(); // every name back to back
    std::vector<uint32_t> nameStart_;
    std::vector<uint16_t> nameLength_;
    std::vector<ItemNfo> nfos_;
};

} // namespace tvx
