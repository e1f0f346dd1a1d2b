#pragma once
// A list of wide strings kept in a chain of blocks, so that tens of thousands of names
// never need one huge array and an insertion moves the items of one block only. The
// list owns its items (StrW, destroyed through their virtual destructor); the tag an
// item carries is not owned. Optionally sorted (binary search), unique, with or without
// regard to case, and convertible to and from one line-separated text.

#include "text/nrv_str_w.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace tvx {

class NrvStringsW;

// One block of item slots; its items occupy slots 0 to Count() - 1 without gaps.
class Segment {
public:
    static constexpr int32_t kInitialSlots = 2048;
    static constexpr int32_t kGrowBy = 1024;
    static constexpr int32_t kMaxSlots = 4096;

    Segment(NrvStringsW* owner, int32_t capacity = kInitialSlots);
    ~Segment(); // destroys the items still in it
    Segment(const Segment&) = delete;
    Segment& operator=(const Segment&) = delete;

    int32_t Count() const { return count_; }
    int32_t Capacity() const { return capacity_; }
    bool IsFull() const { return count_ == capacity_; }
    const Segment* Previous() const { return previous_; }
    const Segment* Next() const { return next_; }
    StrW* Item(int32_t slot) const { return slot >= 0 && slot < count_ ? slots_[slot] : nullptr; }

private:
    friend class NrvStringsW;

    bool Grow();
    // Moves the items from the slot on up by one and puts the item there.
    void Put(int32_t slot, StrW* item);
    // Takes the item out; the following items move down by one.
    StrW* Take(int32_t slot);

    NrvStringsW* owner_;
    std::unique_ptr<StrW*[]> slots_;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
    Segment* previous_ = nullptr;
    Segment* next_ = nullptr;
};

class NrvStringsW {
public:
    NrvStringsW() = default;
    ~NrvStringsW();
    NrvStringsW(const NrvStringsW&) = delete;
    NrvStringsW& operator=(const NrvStringsW&) = delete;

    // Counting and access; an index out of range gives null, an empty text or false.
    int64_t Count() const { return count_; }
    StrW* GetItem(int64_t index) const;
    const char16_t* GetText(int64_t index) const;
    void* GetTag(int64_t index) const;
    bool SetTag(int64_t index, void* tag);
    // Puts another item into the slot; the old one is not destroyed. A null item is refused.
    bool SetItem(int64_t index, StrW* item);
    // The item after the one last located (GetItem, a search), or null at the end.
    StrW* Next() const;

    // Insertion: the list index where the item went, or -1 when refused. The list
    // takes an item it stored; a refused item stays the caller's. The text forms
    // make an NrvStrW (length 0: up to the terminator) and destroy it when refused.
    int64_t InsertAt(int64_t index, StrW* item);
    int64_t InsertAt(int64_t index, const char16_t* text, int64_t length = 0);
    int64_t Append(StrW* item);
    int64_t Append(void* tag, StrW* item);
    int64_t Prepend(const char16_t* text, int64_t length = 0);
    int64_t Add(StrW* item);
    int64_t Add(const char16_t* text, int64_t length = 0);
    int64_t Add(void* tag, const char16_t* text, int64_t length = 0);

    // Removal.
    bool Delete(int64_t index, bool destroy);
    bool Remove(const char16_t* text, int64_t length = 0);
    bool Remove(const StrW& key);
    void Clear();

    // Searching and ordering.
    int64_t Find(const char16_t* text, int64_t length = 0);
    void* FindTag(const char16_t* text, int64_t length = 0);
    StrW* LastFound() const { return lastFoundItem_; }
    // Binary search in the sorted order. Exact: the equal item or null. Otherwise the
    // item last compared; Found() tells whether an equal item was met.
    StrW* FindSortedPosW(const StrW& key, bool exact);
    bool Found() const { return found_; }
    int64_t LastFoundPosition() const { return lastFoundPos_; }
    void Sort();
    void SetSorted(bool sorted, bool sortNow);
    bool IsSorted() const { return sorted_; }
    void SetAscending(bool ascending) { ascending_ = ascending; }
    bool IsAscending() const { return ascending_; }
    void SetCaseSensitive(bool caseSensitive) { caseSensitive_ = caseSensitive; }
    bool IsCaseSensitive() const { return caseSensitive_; }
    void SetUnique(bool unique) { unique_ = unique; }
    bool IsUnique() const { return unique_; }
    bool Swap(int64_t index1, int64_t index2);

    // Every item followed by CR LF (or LF alone), ending in two NULs. *outCount gets
    // the units written plus one. The buffer is the list's until the next call,
    // FreeJoinedText or the list's end. An empty list gives null and 0.
    const char16_t* JoinText(int64_t* outCount, bool lineFeedOnly = false);
    void FreeJoinedText() { joinedText_.reset(); }
    // Every item's tag in list order, owned like the joined text.
    void* const* GetTags(int64_t* outCount);
    // Clears the list and adds one item per line (CR LF, LF or LF CR ends a line).
    // The n-th line kept takes tags[n]; lines past the end of tags get no tag.
    void SetText(const char16_t* text, bool skipEmpty, std::span<void* const> tags = {});

    // The blocks, for looking at the layout.
    const Segment* Head() const { return head_; }
    const Segment* Tail() const { return tail_; }
    int64_t LiveBlocks() const { return liveBlocks_; }

private:
    friend class Segment;

    // 1 first before second, 2 equal, 3 after, in the list's order and case rule.
    int Compare(std::u16string_view a, const StrW* b) const;
    bool Locate(int64_t index, bool forInsertion) const;
    int64_t InsertAtCursor(StrW* item);
    bool PutIntoSegment(Segment* segment, int32_t slot, StrW* item);
    Segment* RoomAfter(Segment* segment);
    Segment* LastSegment() const { return tail_ ? tail_ : head_; }
    void Unlink(Segment* segment);
    int64_t InsertSorted(StrW* item);
    int64_t FindSortedPlace(std::u16string_view key, bool exact, StrW** lastCompared);
    int64_t FindLinear(std::u16string_view key);
    int64_t AddCreated(void* tag, const char16_t* text, int64_t length, bool prepend);
    void ForgetItem(const StrW* item);

    Segment* head_ = nullptr;
    Segment* tail_ = nullptr;
    // The position found by the last locate: block, slot in the block, list index.
    mutable Segment* cursorSegment_ = nullptr;
    mutable int64_t cursorSlot_ = 0;
    mutable int64_t cursorPos_ = 0;
    int64_t lastFoundPos_ = -1;
    int64_t count_ = 0;
    int64_t liveBlocks_ = 0;
    bool found_ = false;
    std::unique_ptr<char16_t[]> joinedText_;
    std::unique_ptr<void*[]> tags_;
    bool sorted_ = false;
    bool ascending_ = true;
    bool caseSensitive_ = true;
    bool unique_ = false;
    StrW* lastFoundItem_ = nullptr;
};

} // namespace tvx
