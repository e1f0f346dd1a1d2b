/*
 * Keeps a list of owned StrW pointers spread over a doubly linked chain of Segment blocks. Items
 * are addressed by overall index. Locate walks the chain and leaves a shared cursor (segment,
 * slot, position), which GetItem, Next, Swap, SetItem and the insertions reuse. Any call that
 * locates an index therefore moves the cursor. Sorted lists insert at the place found by a binary
 * search over GetItem. Unique lists refuse equal texts. Sort flattens the pointers, sorts them and
 * writes them back without changing the block sizes. Each Segment adjusts the owner's item count
 * and live-block count when it is destroyed.
 */
#include "text/nrv_strings_w.h"

#include "platform/locale_compare.h"
#include "text/message_sink.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace tvx {

namespace {

// Items are compared as terminated texts.
std::u16string_view TextOf(const StrW* item) {
    if (!item) return {};
    std::u16string_view view = item->View();
    // A reserved buffer is full of NULs, so only the text before the first NUL takes part in
    // comparisons.
    size_t nul = view.find(u'\0');
    return nul == std::u16string_view::npos ? view : view.substr(0, nul);
}

std::u16string_view KeyOf(const char16_t* text, int64_t length) {
    if (!text) return {};
    // A length of 0 or less means "up to the terminator", so an empty key can only come from a
    // null text or an empty one.
    return {text, static_cast<size_t>(length > 0 ? length : TextLength(text))};
}

std::u16string Decimal(int64_t value) {
    std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

} // namespace

// ---- Segment ----

Segment::Segment(NrvStringsW* owner, int32_t capacity) : owner_(owner) {
    // The count is raised before allocation, and the destructor lowers it. A failed block
    // (capacity 0) that is deleted therefore leaves the count balanced.
    ++owner_->liveBlocks_;
    slots_.reset(new (std::nothrow) StrW*[static_cast<size_t>(capacity)]());
    if (slots_) {
        capacity_ = capacity;
        return;
    }
    ShowMessage({u"Memory allocation failur!", u"Segment::Segment", 0, 0, MsgIcon::Error, kMbOk});
}

Segment::~Segment() {
    // The block owns its items. Its count is subtracted from the owner's total, which is how Clear
    // brings count_ back to zero.
    for (int32_t i = 0; i < count_; ++i)
        delete slots_[i];
    owner_->count_ -= count_;
    --owner_->liveBlocks_;
}

bool Segment::Grow() {
    // Growth is capped at kMaxSlots. A block already at the cap returns false so that the caller
    // spills into the next block.
    int32_t grown = std::min(capacity_ + kGrowBy, kMaxSlots);
    if (grown <= capacity_) return false;
    std::unique_ptr<StrW*[]> slots(new (std::nothrow) StrW*[static_cast<size_t>(grown)]());
    if (!slots) return false;
    std::copy(slots_.get(), slots_.get() + count_, slots.get());
    slots_ = std::move(slots);
    capacity_ = grown;
    return true;
}

void Segment::Put(int32_t slot, StrW* item) {
    // The block must have room, since Put shifts the items at slot and after it one place right.
    // PutIntoSegment ensures this.
    std::copy_backward(slots_.get() + slot, slots_.get() + count_, slots_.get() + count_ + 1);
    slots_[slot] = item;
    ++count_;
}

StrW* Segment::Take(int32_t slot) {
    StrW* item = slots_[slot];
    // The freed last slot is nulled so that unused slots stay null.
    std::copy(slots_.get() + slot + 1, slots_.get() + count_, slots_.get() + slot);
    slots_[--count_] = nullptr;
    return item;
}

// ---- NrvStringsW: layout ----

NrvStringsW::~NrvStringsW() {
    Clear();
}

// Returns 1 when key a sorts before b, 2 when they are equal, and 3 when a sorts after b. A
// descending list swaps 1 and 3, so equality stays 2.
int NrvStringsW::Compare(std::u16string_view a, const StrW* b) const {
    int r = platform::LocaleCompare(a, TextOf(b), caseSensitive_);
    if (r == 0) return 2;
    bool before = r < 0;
    if (!ascending_) before = !before;
    return before ? 1 : 3;
}

bool NrvStringsW::Locate(int64_t index, bool forInsertion) const {
    Segment* last = LastSegment();
    if (!head_) return false;
    // For insertion, an index past the end moves the cursor behind the last item. A negative index
    // moves it to the head's first slot.
    if (index >= count_ || index < 0) {
        if (!forInsertion) return false;
        bool atEnd = index >= count_;
        cursorSegment_ = atEnd ? last : head_;
        cursorSlot_ = atEnd ? last->count_ : 0;
        cursorPos_ = atEnd ? count_ : 0;
        return true;
    }
    // The block holding the index is the first one whose cumulative count exceeds it. For example,
    // with block counts 3 and 4, index 5 lands in the second block at slot 2.
    int64_t before = 0;
    for (Segment* s = head_; s; s = s->next_) {
        if (before + s->count_ > index) {
            cursorSegment_ = s;
            cursorSlot_ = index - before;
            cursorPos_ = index;
            return true;
        }
        before += s->count_;
    }
    // Counts out of step: only an insertion may go on, at the very end.
    if (!forInsertion) return false;
    cursorSegment_ = last;
    cursorSlot_ = last->count_;
    cursorPos_ = count_;
    return true;
}

// Tries three options in turn: the next block when it has room, the next block grown in place, or
// a new block linked right after this one (and made tail when it is last).
Segment* NrvStringsW::RoomAfter(Segment* segment) {
    Segment* next = segment->next_;
    if (next && !next->IsFull()) return next;
    if (next && next->capacity_ < Segment::kMaxSlots) return next->Grow() ? next : nullptr;
    auto* fresh = new (std::nothrow) Segment(this);
    if (!fresh) return nullptr;
    // Capacity 0 means the constructor's slot allocation failed.
    if (fresh->capacity_ == 0) {
        delete fresh;
        return nullptr;
    }
    fresh->previous_ = segment;
    fresh->next_ = next;
    if (next) next->previous_ = fresh;
    segment->next_ = fresh;
    if (!fresh->next_) tail_ = fresh;
    return fresh;
}

// A slot equal to the count appends within the block.
bool NrvStringsW::PutIntoSegment(Segment* segment, int32_t slot, StrW* item) {
    if (slot < 0 || slot > segment->count_) return false;
    if (segment->IsFull()) {
        if (segment->capacity_ < Segment::kMaxSlots) {
            if (!segment->Grow()) return false;
        } else {
            // A full block hands its last item (or the new one, past its end) to the next.
            Segment* next = RoomAfter(segment);
            if (!next) return false;
            // When the new item would go past the end of a full block, it becomes the first item
            // of the next block and this block is left untouched.
            if (slot == segment->count_) {
                next->Put(0, item);
                return true;
            }
            next->Put(0, segment->Take(segment->count_ - 1));
        }
    }
    segment->Put(slot, item);
    return true;
}

// Returns the position the item takes, which is the cursor position set by Locate. On failure it
// returns -1 and leaves count_ unchanged.
int64_t NrvStringsW::InsertAtCursor(StrW* item) {
    if (!cursorSegment_) return -1;
    int64_t position = cursorPos_;
    if (!PutIntoSegment(cursorSegment_, static_cast<int32_t>(cursorSlot_), item)) return -1;
    ++count_;
    return position;
}

void NrvStringsW::Unlink(Segment* segment) {
    if (segment->previous_) segment->previous_->next_ = segment->next_;
    if (segment->next_) segment->next_->previous_ = segment->previous_;
    if (tail_ == segment) tail_ = segment->previous_ == head_ ? nullptr : segment->previous_;
    segment->previous_ = segment->next_ = nullptr;
}

// Keeps the cached find result from pointing at an item that left the list.
void NrvStringsW::ForgetItem(const StrW* item) {
    if (item == lastFoundItem_) lastFoundItem_ = nullptr;
}

// ---- Access ----

StrW* NrvStringsW::GetItem(int64_t index) const {
    if (!Locate(index, false)) return nullptr;
    return cursorSegment_->Item(static_cast<int32_t>(cursorSlot_));
}

const char16_t* NrvStringsW::GetText(int64_t index) const {
    StrW* item = GetItem(index);
    return item ? item->Text() : u"";
}

void* NrvStringsW::GetTag(int64_t index) const {
    StrW* item = GetItem(index);
    return item ? item->Tag() : nullptr;
}

bool NrvStringsW::SetTag(int64_t index, void* tag) {
    StrW* item = GetItem(index);
    if (!item) return false;
    item->SetTag(tag);
    return true;
}

bool NrvStringsW::SetItem(int64_t index, StrW* item) {
    if (!item || !GetItem(index)) return false;
    // The replaced item is neither deleted nor returned. The caller keeps it.
    ForgetItem(cursorSegment_->slots_[cursorSlot_]);
    cursorSegment_->slots_[cursorSlot_] = item;
    return true;
}

// Empty blocks are skipped. At the end the cursor is cleared, so another Next returns null until a
// new Locate.
StrW* NrvStringsW::Next() const {
    Segment* segment = cursorSegment_;
    if (!segment) return nullptr;
    int64_t slot = cursorSlot_ + 1;
    while (segment && slot >= segment->count_) {
        segment = segment->next_;
        slot = 0;
    }
    cursorSegment_ = segment;
    if (!segment) return nullptr;
    cursorSlot_ = slot;
    ++cursorPos_;
    return segment->slots_[slot];
}

// ---- Insertion ----

int64_t NrvStringsW::InsertAt(int64_t index, StrW* item) {
    if (!item) return -1;
    if (!head_) {
        head_ = new (std::nothrow) Segment(this);
        if (!head_) return -1;
    }
    // The head block is created on first use and kept. Delete never unlinks it, even when it
    // becomes empty.
    if (count_ == 0 && !head_->next_) {
        // The first item goes straight in, sorted or unique or not.
        if (!PutIntoSegment(head_, 0, item)) return -1;
        ++count_;
        return 0;
    }
    // Sorted lists ignore index and take the place from the binary search.
    if (sorted_) return InsertSorted(item);
    // Find is a full comparison pass here, so each unique, unsorted insertion costs linear time.
    if (unique_ && Find(item->Text()) >= 0) return -1;
    if (!Locate(index, true)) return -1;
    return InsertAtCursor(item);
}

int64_t NrvStringsW::InsertSorted(StrW* item) {
    // When an equal item exists, the new one goes before it, unless the list is unique.
    int64_t place = FindSortedPlace(TextOf(item), false, nullptr);
    if (unique_ && found_) return -1;
    if (!Locate(place, true)) return -1;
    return InsertAtCursor(item);
}

int64_t NrvStringsW::AddCreated(void* tag, const char16_t* text, int64_t length, bool prepend) {
    // The item is deleted when the list refuses it, so ownership passes only when the returned
    // position is not negative.
    auto* item = new (std::nothrow) NrvStrW(text, length);
    if (!item) return -1;
    item->SetTag(tag);
    int64_t at = prepend ? InsertAt(0, item) : Add(item);
    if (at < 0) delete item;
    return at;
}

int64_t NrvStringsW::InsertAt(int64_t index, const char16_t* text, int64_t length) {
    auto* item = new (std::nothrow) NrvStrW(text, length);
    if (!item) return -1;
    int64_t at = InsertAt(index, item);
    if (at < 0) delete item;
    return at;
}

int64_t NrvStringsW::Append(StrW* item) {
    return InsertAt(count_, item);
}

int64_t NrvStringsW::Append(void* tag, StrW* item) {
    if (item) item->SetTag(tag);
    return Append(item);
}

int64_t NrvStringsW::Prepend(const char16_t* text, int64_t length) {
    return AddCreated(nullptr, text, length, true);
}

int64_t NrvStringsW::Add(StrW* item) {
    return Append(item);
} // a sorted list puts it in its place

int64_t NrvStringsW::Add(const char16_t* text, int64_t length) {
    return AddCreated(nullptr, text, length, false);
}

int64_t NrvStringsW::Add(void* tag, const char16_t* text, int64_t length) {
    return AddCreated(tag, text, length, false);
}

// ---- Removal ----

bool NrvStringsW::Delete(int64_t index, bool destroy) {
    if (!Locate(index, false)) return false;
    Segment* segment = cursorSegment_;
    int64_t slot = cursorSlot_;
    // Clearing the cursor means a Next right after Delete yields nothing until a new Locate.
    cursorSegment_ = nullptr; // the walk of Next starts again after a change
    if (slot < 0) return false;
    if (slot >= segment->count_) {
        NrvStrW text;
        std::u16string digits = Decimal(slot);
        text.SetPieces({{0, u"Segment index out of bounds : "}, {0, digits.c_str()}, {0, u"."}});
        ShowMessage({text.ToU16(), u"Segment::Delete - Fatal Error", 0, 0, MsgIcon::Error, kMbOk});
        return false;
    }
    StrW* item = segment->Take(static_cast<int32_t>(slot));
    --count_;
    ForgetItem(item);
    if (destroy) delete item;
    // Emptied blocks other than the head are unlinked and freed. Their destructor then finds
    // count_ at 0 and subtracts nothing more.
    if (segment->count_ == 0 && segment != head_) {
        Unlink(segment);
        delete segment;
    }
    return true;
}

bool NrvStringsW::Remove(const char16_t* text, int64_t length) {
    int64_t at = Find(text, length);
    return at >= 0 && Delete(at, true);
}

bool NrvStringsW::Remove(const StrW& key) {
    std::u16string_view text = TextOf(&key);
    return Remove(text.data(), static_cast<int64_t>(text.size()));
}

void NrvStringsW::Clear() {
    // Each block's destructor deletes its items and lowers count_ and liveBlocks_. Both therefore
    // end at 0 once every block has been deleted.
    for (Segment* segment = head_; segment;) {
        Segment* next = segment->next_;
        delete segment;
        segment = next;
    }
    head_ = tail_ = cursorSegment_ = nullptr;
    lastFoundItem_ = nullptr;
    lastFoundPos_ = -1;
    found_ = false;
    if (liveBlocks_ != 0) {
        ShowMessage({u"Fatal !!!\n\nThe segmented items have not been deleted "
                     u"completely!\n\nPlease check if a "
                     u"NrvStringsW instance has been allocated twice or more in memory.",
                     u"NrvStringsW::Clear", 0, 0, MsgIcon::Error, kMbOk});
    }
}

// ---- Searching ----

int64_t NrvStringsW::FindSortedPlace(std::u16string_view key, bool exact, StrW** lastCompared) {
    // The halving loop stops on equality or when low and high are neighbours. For example, with
    // [a, c, e] and key d, middle 1 (c) sorts before the key, so low becomes 1 and the loop stops.
    // The candidate is then high (e). The key sorts before it, so the place is 2.
    found_ = false;
    lastFoundPos_ = -1;
    int64_t low = 0;
    int64_t high = count_ - 1;
    int64_t middle = -1;
    StrW* item = nullptr;
    int64_t equal = -1;
    // With 0 or 1 items the loop is skipped. middle stays -1 and the candidate becomes 0. For an
    // empty list GetItem returns null, which counts as "before", so the place is 0.
    if (count_ >= 2) {
        for (;;) {
            middle = (low + high) / 2;
            item = GetItem(middle);
            int r = Compare(key, item);
            if (r == 2) {
                equal = middle;
                break;
            }
            (r == 1 ? high : low) = middle;
            if (high - low < 2) break;
        }
    }
    int64_t place;
    if (equal >= 0) {
        found_ = true;
        place = equal; // a new equal item goes before it
    } else {
        int64_t candidate = middle == low ? high : low;
        item = GetItem(candidate);
        int r = item ? Compare(key, item) : 1;
        if (r == 2) found_ = true; // met here, unique lists must refuse it as well
        place = r == 1 ? candidate : candidate + 1;
        // An exact search returns the equal item's own index. Otherwise an equal item places the
        // key just after it.
        if (r == 2 && exact) place = candidate;
    }
    if (lastCompared) *lastCompared = item;
    if (exact) {
        if (!found_) return -1;
        lastFoundPos_ = place;
    }
    return place;
}

StrW* NrvStringsW::FindSortedPosW(const StrW& key, bool exact) {
    found_ = false;
    lastFoundPos_ = -1;
    if (count_ == 0) return nullptr;
    // With no sink installed, SafeAnswer for Yes/No answers No, so nothing is sorted and null is
    // returned.
    if (!sorted_) {
        int answer =
            ShowMessage({u"The list is not yet sorted!\n\nSort it and proceed?",
                         u"NrvStringsW::FindSortedPosW", 0, 0, MsgIcon::Question, kMbYesNo});
        if (answer != kIdYes) return nullptr;
        Sort();
    }
    StrW* compared = nullptr;
    int64_t place = FindSortedPlace(TextOf(&key), exact, &compared);
    if (exact) return place >= 0 ? compared : nullptr;
    // This leaves the cursor at the insertion place for the key. Calls that locate an index
    // afterwards move it again.
    Locate(place, true);
    return compared;
}

int64_t NrvStringsW::FindLinear(std::u16string_view key) {
    int64_t index = 0;
    for (Segment* s = head_; s; s = s->next_) {
        for (int32_t slot = 0; slot < s->count_; ++slot, ++index) {
            // Returns the first equal item in list order, so with duplicates the earliest one
            // wins.
            if (Compare(key, s->slots_[slot]) == 2) {
                lastFoundItem_ = s->slots_[slot];
                return index;
            }
        }
    }
    return -1;
}

int64_t NrvStringsW::Find(const char16_t* text, int64_t length) {
    std::u16string_view key = KeyOf(text, length);
    lastFoundItem_ = nullptr;
    if (count_ == 0) return -1;
    if (!sorted_) return FindLinear(key);
    StrW* item = nullptr;
    // On an exact match the last item compared is the equal one, so it can be cached as the found
    // item.
    int64_t at = FindSortedPlace(key, true, &item);
    if (at >= 0) lastFoundItem_ = item;
    return at;
}

void* NrvStringsW::FindTag(const char16_t* text, int64_t length) {
    // The tag is read from the cached item, so a found item whose tag is null also returns null.
    return Find(text, length) >= 0 && lastFoundItem_ ? lastFoundItem_->Tag() : nullptr;
}

// ---- Ordering ----

namespace {

// Quicksort on the middle item's text; not stable. The smaller side is sorted by
// recursion and the larger one by the loop, so the depth stays logarithmic.
template <typename Compare>
void QuickSort(std::vector<StrW*>& items, int64_t left, int64_t right, const Compare& compare) {
    // Scans stop at the range bounds, and equal items stop both scans, which keeps indexes inside
    // [left, right].
    while (left < right) {
        const StrW* pivot = items[static_cast<size_t>((left + right) / 2)];
        int64_t i = left;
        int64_t j = right;
        do {
            while (i < right && compare(items[static_cast<size_t>(i)], pivot) == 1)
                ++i;
            while (j > left && compare(items[static_cast<size_t>(j)], pivot) == 3)
                --j;
            if (i <= j) {
                std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // The smaller part is sorted by recursion and the larger part by the loop, so the depth
        // stays logarithmic.
        if (j - left < right - i) {
            if (left < j) QuickSort(items, left, j, compare);
            left = i;
        } else {
            if (i < right) QuickSort(items, i, right, compare);
            right = j;
        }
    }
}

} // namespace

void NrvStringsW::Sort() {
    if (count_ < 2) return;
    std::vector<StrW*> items;
    items.reserve(static_cast<size_t>(count_));
    // Only pointers are copied, so items are not moved and their tags stay with them.
    for (Segment* s = head_; s; s = s->next_)
        items.insert(items.end(), s->slots_.get(), s->slots_.get() + s->count_);
    QuickSort(items, 0, static_cast<int64_t>(items.size()) - 1,
              [this](const StrW* a, const StrW* b) { return Compare(TextOf(a), b); });
    // Pointers are written back with the same per-block counts, so the block layout is unchanged.
    auto next = items.begin();
    for (Segment* s = head_; s; s = s->next_) {
        std::copy(next, next + s->count_, s->slots_.get());
        next += s->count_;
    }
    cursorSegment_ = nullptr;
}

void NrvStringsW::SetSorted(bool sorted, bool sortNow) {
    if (sorted == sorted_) return;
    // Sorting happens only when the flag actually changes. Turning it on with sortNow false leaves
    // an unsorted list marked as sorted.
    sorted_ = sorted;
    if (sortNow) Sort();
}

bool NrvStringsW::Swap(int64_t index1, int64_t index2) {
    if (!Locate(index1, false)) return false;
    // Locate only moves the cursor, not slots, so this pointer stays valid across the second
    // Locate.
    StrW** first = &cursorSegment_->slots_[cursorSlot_];
    if (!Locate(index2, false)) return false;
    std::swap(*first, cursorSegment_->slots_[cursorSlot_]);
    return true;
}

// ---- Whole text ----

const char16_t* NrvStringsW::JoinText(int64_t* outCount, bool lineFeedOnly) {
    FreeJoinedText();
    if (outCount) *outCount = 0;
    if (count_ == 0) return nullptr;
    // Each item is followed by "\r\n", or by "\n" alone. For example, "ab" and "c" with CRLF give
    // a total of 7 units, a buffer of 9, and a count of 8 (the text plus one terminator).
    int64_t breakUnits = lineFeedOnly ? 1 : 2;
    int64_t total = 0;
    for (Segment* s = head_; s; s = s->next_)
        for (int32_t i = 0; i < s->count_; ++i)
            total += static_cast<int64_t>(TextOf(s->slots_[i]).size()) + breakUnits;
    // The buffer holds two terminators. It lives until the next JoinText or FreeJoinedText.
    joinedText_.reset(new (std::nothrow) char16_t[static_cast<size_t>(total) + 2]);
    if (!joinedText_) return nullptr;
    char16_t* out = joinedText_.get();
    for (Segment* s = head_; s; s = s->next_) {
        for (int32_t i = 0; i < s->count_; ++i) {
            std::u16string_view text = TextOf(s->slots_[i]);
            out = std::copy(text.begin(), text.end(), out);
            if (!lineFeedOnly) *out++ = u'\r';
            *out++ = u'\n';
        }
    }
    out[0] = out[1] = 0;
    if (outCount) *outCount = total + 1;
    return joinedText_.get();
}

void* const* NrvStringsW::GetTags(int64_t* outCount) {
    // Each call frees the previous array, so earlier returned pointers are no longer valid.
    tags_.reset();
    if (outCount) *outCount = 0;
    if (count_ == 0) return nullptr;
    tags_.reset(new (std::nothrow) void*[static_cast<size_t>(count_)]);
    if (!tags_) return nullptr;
    void** out = tags_.get();
    for (Segment* s = head_; s; s = s->next_)
        for (int32_t i = 0; i < s->count_; ++i)
            *out++ = s->slots_[i]->Tag();
    if (outCount) *outCount = count_;
    return tags_.get();
}

void NrvStringsW::SetText(const char16_t* text, bool skipEmpty, std::span<void* const> tags) {
    Clear();
    if (!text) return;
    size_t tagIndex = 0;
    const char16_t* p = text;
    while (*p) {
        const char16_t* start = p;
        while (*p && *p != u'\n')
            ++p;
        const char16_t* end = p;
        // Trailing CRs are cut from the line, so "a\r" becomes "a".
        while (end > start && (end[-1] == u'\r' || end[-1] == u'\n'))
            --end;
        if (*p == u'\n') {
            // LF, then any CRs and one LF after them, make one break.
            ++p;
            while (*p == u'\r')
                ++p;
            if (*p == u'\n') ++p;
        }
        // Skipped empty lines do not consume a tag. For example, "a\r\n\r\nb" gives "a" and "b",
        // because the break rule takes the blank line as part of one break.
        if (skipEmpty && end == start) continue;
        // Length 0 would mean "up to the terminator": an empty line is made empty.
        auto* item = end == start ? new (std::nothrow) NrvStrW()
                                  : new (std::nothrow) NrvStrW(start, end - start);
        if (!item) continue;
        // Tags are matched to created lines in order. Lines beyond the span get a null tag.
        item->SetTag(tagIndex < tags.size() ? tags[tagIndex] : nullptr);
        ++tagIndex;
        // A refused line (a duplicate in a unique list) still uses up its tag.
        if (Add(item) < 0) delete item;
    }
}

} // namespace tvx
