#include "rename/run_forecast.h"

#include "platform/zeroed_block.h"
#include "rename/rename_run.h"

#include <algorithm>
#include <unordered_map>

namespace tvx {

namespace {

using platform::MoveFailure;
using platform::MoveResult;

// How one name stands at a moment of the run, in one number: there, and which row
// brought it (-1: there from the start); or not there, and which row took it away
// (-1: none did). Which row took away a name that is there again, or brought a name
// that is gone again, can no longer matter.
int32_t There(int32_t broughtBy) { return broughtBy + 1; }
int32_t Gone(int32_t takenBy) { return -(takenBy + 2); }
bool IsThere(int32_t state) { return state >= 0; }
int32_t Holder(int32_t state) { return IsThere(state) ? state - 1 : -state - 2; }

// The names of the rows, each given a number; the folder's entries are then only looked
// up, so the folder's names are never kept.
class NameTable {
public:
    explicit NameTable(const std::vector<PreviewRow>& rows) : rows_(rows)
    {
        size_t size = 16;
        while (size < rows.size() * 4) size <<= 1;
        // A free slot is all zero bytes: the block comes zeroed.
        block_ = platform::ZeroedBlock(size * sizeof(Slot));
        slots_ = static_cast<Slot*>(block_.Data());
        mask_ = size - 1;
        firstUse_.reserve(rows.size());
    }

    // The hash of the name of `use`; the slot it starts at is asked for ahead of
    // numbering it.
    size_t HashAhead(uint32_t use) const
    {
        const size_t hash = std::hash<std::u16string_view>{}(NameOf(use));
        __builtin_prefetch(&slots_[hash & mask_]);
        return hash;
    }

    // The number of the name of `use`, whose hash is given.
    uint32_t Number(uint32_t use, size_t hash)
    {
        std::u16string_view name = NameOf(use);
        Slot& slot = slots_[Find(name, hash)];
        if (slot.number == 0) {
            firstUse_.push_back(use);
            slot = {static_cast<uint32_t>(firstUse_.size()), Tag(hash)};
        }
        return slot.number - 1;
    }
    uint32_t Count() const { return static_cast<uint32_t>(firstUse_.size()); }

    // The numbers of many names at once (-1: no row has the name): what each lookup reads
    // (the slot, then the row and the name it leads to) is asked for name after name
    // before any is compared, so that the waits for memory overlap instead of following
    // one another.
    static constexpr size_t kBatch = 64;
    void FindBatch(const std::u16string* names, size_t n, int64_t* ids) const
    {
        size_t hashes[kBatch];
        for (size_t k = 0; k < n; ++k) {
            hashes[k] = std::hash<std::u16string_view>{}(names[k]);
            __builtin_prefetch(&slots_[hashes[k] & mask_]);
        }
        auto homeMatch = [&](size_t k) -> const Slot* {
            const Slot& slot = slots_[hashes[k] & mask_];
            return slot.number != 0 && slot.tag == Tag(hashes[k]) ? &slot : nullptr;
        };
        for (size_t k = 0; k < n; ++k) {
            if (const Slot* slot = homeMatch(k)) __builtin_prefetch(&firstUse_[slot->number - 1]);
        }
        for (size_t k = 0; k < n; ++k) {
            if (const Slot* slot = homeMatch(k)) __builtin_prefetch(&rows_[firstUse_[slot->number - 1] / 2]);
        }
        for (size_t k = 0; k < n; ++k) {
            if (const Slot* slot = homeMatch(k)) __builtin_prefetch(NameOf(firstUse_[slot->number - 1]).data());
        }
        for (size_t k = 0; k < n; ++k) {
            const uint32_t number = slots_[Find(names[k], hashes[k])].number;
            ids[k] = number == 0 ? -1 : static_cast<int64_t>(number) - 1;
        }
    }

private:
    // A name's number + 1 (0: a free slot) and more bits of its hash, so that most
    // other names are passed over without reading them.
    struct Slot {
        uint32_t number = 0;
        uint32_t tag = 0;
    };
    static uint32_t Tag(size_t hash) { return static_cast<uint32_t>(hash >> 32); }

    // A use is a row's old name (2 * row) or its new name (2 * row + 1).
    std::u16string_view NameOf(uint32_t use) const
    {
        const PreviewRow& row = rows_[use / 2];
        return use % 2 ? row.newName : row.oldName;
    }
    size_t Find(std::u16string_view name, size_t hash) const
    {
        const uint32_t tag = Tag(hash);
        size_t at = hash & mask_;
        for (;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.number == 0 || (slot.tag == tag && NameOf(firstUse_[slot.number - 1]) == name)) return at;
        }
    }

    const std::vector<PreviewRow>& rows_;
    platform::ZeroedBlock block_;
    Slot* slots_ = nullptr;
    platform::LargeVector<uint32_t> firstUse_;
    size_t mask_ = 0;
};

// The checks of the no-replace move that look at the names alone, in its order.
MoveFailure FixedFault(const PreviewRow& row, size_t nameLimit)
{
    if (!platform::IsUsableEntryName(row.oldName)) return MoveFailure::BadName;
    return platform::CheckNewName(row.newName, nameLimit);
}

RowFault FaultOf(MoveFailure failure, int culprit)
{
    switch (failure) {
    case MoveFailure::None: return RowFault::None;
    case MoveFailure::TargetExists: return culprit < 0 ? RowFault::ExistingEntry : RowFault::EarlierRow;
    case MoveFailure::SourceMissing: return RowFault::SourceGone;
    case MoveFailure::NameTooLong: return RowFault::NameTooLong;
    default: return RowFault::BadName;
    }
}

RowFault FaultOf(const RowOutcome& outcome, int culprit)
{
    if (outcome.status == RowStatus::Refused) return RowFault::OwnFile;
    if (outcome.status != RowStatus::Failed) return RowFault::None;
    return FaultOf(outcome.move.failure, culprit);
}

// The rest of the move, on the names standing as given: the same checks, in the same
// order, as on disk.
MoveFailure MoveOnNames(MoveFailure fixed, bool sameName, int32_t oldBefore, int32_t newBefore, int32_t& culprit)
{
    if (fixed != MoveFailure::None) return fixed;
    if (!IsThere(oldBefore)) {
        culprit = Holder(oldBefore);
        return MoveFailure::SourceMissing;
    }
    if (sameName) return MoveFailure::None;
    if (IsThere(newBefore)) {
        culprit = Holder(newBefore);
        return MoveFailure::TargetExists;
    }
    return MoveFailure::None;
}

std::u16string Quoted(std::u16string_view name) { return u"\"" + std::u16string(name) + u"\""; }

} // namespace

struct RunForecast::Outcome {
    RowFault fault = RowFault::None;
    int32_t faultRow = -1;
    bool moves = false; // the row's names change places: the old one goes, the new one comes
};

void RunForecast::Clear() { *this = RunForecast(); }

int RunForecast::Start(std::vector<PreviewRow>& rows, const EntryNamesFn& entries, std::u16string_view ownFileName,
                       size_t nameLimit)
{
    Clear();
    ownFileName_ = ownFileName;
    nameLimit_ = nameLimit;
    {
        NameTable table(rows);
        nameIds_.resize(rows.size() * 2);
        // Each name's slot is asked for some names before it is numbered.
        constexpr uint32_t kAhead = 16;
        const auto uses = static_cast<uint32_t>(nameIds_.size());
        size_t hashes[kAhead];
        for (uint32_t use = 0; use < kAhead && use < uses; ++use) hashes[use] = table.HashAhead(use);
        for (uint32_t use = 0; use < uses; ++use) {
            const size_t hash = hashes[use % kAhead];
            if (use + kAhead < uses) hashes[use % kAhead] = table.HashAhead(use + kAhead);
            nameIds_[use] = table.Number(use, hash);
        }
        names_ = table.Count();
        inFolder_.assign(names_, 0);
        platform::LargeVector<uint64_t> inodes; // per name, while the folder is read
        // The folder's names are looked up a batch at a time.
        std::vector<std::u16string> batch(NameTable::kBatch);
        uint64_t batchInodes[NameTable::kBatch];
        int64_t ids[NameTable::kBatch];
        size_t held = 0;
        auto lookUp = [&] {
            table.FindBatch(batch.data(), held, ids);
            for (size_t k = 0; k < held; ++k) {
                if (ids[k] < 0) continue;
                const auto id = static_cast<size_t>(ids[k]);
                inFolder_[id] = 1;
                if (batchInodes[k] == 0) continue;
                if (inodes.empty()) inodes.resize(names_);
                inodes[id] = batchInodes[k];
            }
            held = 0;
        };
        if (entries) {
            entries([&](std::u16string_view name, uint64_t inode) {
                batch[held].assign(name);
                batchInodes[held++] = inode;
                if (held == NameTable::kBatch) lookUp();
            });
            lookUp();
        }
        if (!inodes.empty()) {
            oldInode_.resize(rows.size());
            for (size_t i = 0; i < rows.size(); ++i) oldInode_[i] = inodes[nameIds_[2 * i]];
        }
    }
    fixedFault_.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) fixedFault_[i] = static_cast<uint8_t>(FixedFault(rows[i], nameLimit));
    touched_.assign((names_ + 63) / 64, 0);
    started_ = true;
    return Rerun(rows);
}

int RunForecast::Rerun(std::vector<PreviewRow>& rows)
{
    if (!started_) return 0;
    platform::LargeVector<int32_t> state(names_);
    for (uint32_t id = 0; id < names_; ++id) state[id] = inFolder_[id] ? There(-1) : Gone(-1);
    before_.resize(rows.size() * 2);
    int32_t culprit = -1; // of the row just moved
    auto note = [&](size_t i) {
        before_[2 * i] = state[nameIds_[2 * i]];
        before_[2 * i + 1] = state[nameIds_[2 * i + 1]];
    };
    marked_ = 0;
    RunEachRow(
        rows, ownFileName_,
        [&](size_t i) {
            note(i);
            const uint32_t oldId = nameIds_[2 * i], newId = nameIds_[2 * i + 1];
            MoveResult result;
            result.failure = MoveOnNames(static_cast<MoveFailure>(fixedFault_[i]), oldId == newId, before_[2 * i],
                                         before_[2 * i + 1], culprit);
            if (result.Ok() && oldId != newId) {
                state[oldId] = Gone(static_cast<int32_t>(i));
                state[newId] = There(static_cast<int32_t>(i));
            }
            return result;
        },
        [&](size_t i, RowOutcome&& outcome) {
            // A row not moved left the names as they stood before it.
            if (outcome.status == RowStatus::Skipped || outcome.status == RowStatus::Refused) note(i);
            rows[i].fault = FaultOf(outcome, culprit);
            rows[i].faultRow = rows[i].fault == RowFault::None ? -1 : culprit;
            marked_ += rows[i].fault != RowFault::None;
            culprit = -1;
        });
    return marked_;
}

std::vector<uint64_t> RunForecast::MovedInodes(const std::vector<PreviewRow>& rows) const
{
    std::vector<uint64_t> moved(rows.size(), 0);
    if (!started_ || oldInode_.size() != rows.size()) return moved;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!Moves(rows[i].checked, rows[i].fault, nameIds_[2 * i] == nameIds_[2 * i + 1])) continue;
        // The entry under the old name came with the folder, or an earlier row brought it.
        const int32_t from = Holder(before_[2 * i]);
        moved[i] = from < 0 ? oldInode_[i] : moved[static_cast<size_t>(from)];
    }
    return moved;
}

bool RunForecast::Moves(bool checked, RowFault fault, bool sameName)
{
    return checked && fault == RowFault::None && !sameName;
}

RunForecast::Outcome RunForecast::Decide(const PreviewRow& row, size_t i, int32_t oldBefore, int32_t newBefore) const
{
    Outcome outcome;
    if (!row.checked) return outcome;
    // The run's own order: the program's own file first, then the move.
    if (IsOwnFileName(row.newName, ownFileName_)) {
        outcome.fault = RowFault::OwnFile;
        return outcome;
    }
    const bool sameName = nameIds_[2 * i] == nameIds_[2 * i + 1];
    int32_t culprit = -1;
    MoveFailure failure =
        MoveOnNames(static_cast<MoveFailure>(fixedFault_[i]), sameName, oldBefore, newBefore, culprit);
    outcome.fault = FaultOf(failure, culprit);
    outcome.faultRow = outcome.fault == RowFault::None ? -1 : culprit;
    outcome.moves = failure == MoveFailure::None && !sameName;
    return outcome;
}

bool RunForecast::SetMark(PreviewRow& row, const Outcome& outcome)
{
    if (row.fault == outcome.fault && row.faultRow == outcome.faultRow) return false;
    marked_ += (outcome.fault != RowFault::None) - (row.fault != RowFault::None);
    row.fault = outcome.fault;
    row.faultRow = outcome.faultRow;
    return true;
}

std::pair<int, int> RunForecast::Toggled(std::vector<PreviewRow>& rows, int row)
{
    if (!started_ || row < 0 || static_cast<size_t>(row) >= rows.size()) return {row, row};
    const size_t k = static_cast<size_t>(row);
    // The check box has changed already: the last marking saw it the other way.
    const bool movedBefore = Moves(!rows[k].checked, rows[k].fault, nameIds_[2 * k] == nameIds_[2 * k + 1]);
    Outcome now = Decide(rows[k], k, before_[2 * k], before_[2 * k + 1]);
    SetMark(rows[k], now);
    if (now.moves == movedBefore) return {row, row};

    // The names whose state now differs from the last marking, with their state as the
    // rows after are run again.
    std::unordered_map<uint32_t, int32_t> differing;
    auto isTouched = [&](uint32_t id) { return (touched_[id / 64] >> (id % 64)) & 1; };
    auto setState = [&](uint32_t id, int32_t state) {
        touched_[id / 64] |= uint64_t{1} << (id % 64);
        differing[id] = state;
    };
    auto statesAfter = [](const Outcome& o, size_t i, int32_t oldBefore, int32_t newBefore) {
        const int32_t at = static_cast<int32_t>(i);
        return o.moves ? std::pair{Gone(at), There(at)} : std::pair{oldBefore, newBefore};
    };
    auto [oldAfter, newAfter] = statesAfter(now, k, before_[2 * k], before_[2 * k + 1]);
    setState(nameIds_[2 * k], oldAfter);
    setState(nameIds_[2 * k + 1], newAfter);

    int first = row, last = row;
    for (size_t i = k + 1; i < rows.size(); ++i) {
        const uint32_t oldId = nameIds_[2 * i], newId = nameIds_[2 * i + 1];
        const bool oldTouched = isTouched(oldId), newTouched = isTouched(newId);
        if (!oldTouched && !newTouched) continue;
        if (oldTouched) before_[2 * i] = differing[oldId];
        if (newTouched) before_[2 * i + 1] = differing[newId];
        const bool moved = Moves(rows[i].checked, rows[i].fault, oldId == newId);
        Outcome outcome = Decide(rows[i], i, before_[2 * i], before_[2 * i + 1]);
        if (SetMark(rows[i], outcome)) {
            first = std::min(first, static_cast<int>(i));
            last = static_cast<int>(i);
        }
        auto [o, n] = statesAfter(outcome, i, before_[2 * i], before_[2 * i + 1]);
        if (oldTouched || outcome.moves != moved) setState(oldId, o);
        if (newTouched || outcome.moves != moved) setState(newId, n);
    }
    for (const auto& [id, state] : differing) touched_[id / 64] &= ~(uint64_t{1} << (id % 64));
    return {first, last};
}

int ForecastRun(std::vector<PreviewRow>& rows, const ForecastFolder& folder)
{
    RunForecast forecast;
    return forecast.Start(
        rows, [&](const EntryVisitor& visit) {
            for (const auto& name : folder.entries) visit(name, 0);
        },
        folder.ownFileName, folder.nameLimit);
}

std::u16string DescribeFault(const std::vector<PreviewRow>& rows, int row)
{
    const PreviewRow& r = rows[static_cast<size_t>(row)];
    const PreviewRow* culprit = r.faultRow >= 0 ? &rows[static_cast<size_t>(r.faultRow)] : nullptr;
    switch (r.fault) {
    case RowFault::None: break;
    case RowFault::ExistingEntry: return Quoted(r.newName) + u" already exists in the folder: this row will fail.";
    case RowFault::EarlierRow:
        return Quoted(r.newName) + u" is also the new name of " + Quoted(culprit ? culprit->oldName : u"") +
               u", renamed before: this row will fail.";
    case RowFault::SourceGone:
        if (culprit)
            return Quoted(r.oldName) + u" is renamed to " + Quoted(culprit->newName) +
                   u" by an earlier row: this row will fail.";
        return Quoted(r.oldName) + u" is no longer in the folder: this row will fail.";
    case RowFault::BadName:
        if (r.newName.empty()) return u"The new name is empty: this row will fail.";
        return Quoted(r.newName) + u" cannot be used as a name on this system: this row will fail.";
    case RowFault::NameTooLong: return u"The new name is longer than the file system allows: this row will fail.";
    case RowFault::OwnFile:
        return Quoted(r.newName) + u" is the name of this program's own file: this row will be skipped.";
    }
    return {};
}

} // namespace tvx
