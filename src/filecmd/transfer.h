#pragma once
// Copying or moving one entry (a file, or a folder with everything below it) into
// another folder. Nothing is replaced unless the conflict question says so; a copy is
// written under a temporary name and renamed into place, so no half-made copy ever
// carries the final name; a move within one volume is a rename that never replaces,
// across volumes a copy that is checked before the source goes. Whatever happens, a
// moved item is never missing from both places.

#include "filecmd/file_ops.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tvx {

enum class ConflictChoice { Replace, Skip, KeepBoth, Cancel };

struct ConflictQuestion {
    std::u16string name;        // the name taken in the destination
    std::u16string folder;      // the destination folder
    bool sourceIsFolder = false;
    bool targetIsFolder = false;
    // False where replacing cannot be offered: the entry itself, or a file and a folder.
    bool canReplace = true;
};

struct ConflictAnswer {
    ConflictChoice choice = ConflictChoice::Cancel;
    bool applyToAll = false;
};

struct TransferProgress {
    uint64_t doneBytes = 0;
    uint64_t totalBytes = 0;
    std::u16string current; // the path being copied
};

enum class TransferOutcome { Done, Skipped, Cancelled, Failed };

enum class TransferFailure {
    None,
    SourceMissing,
    DestinationMissing,   // no such folder
    InsideSource,         // the destination is the folder itself or lies inside it
    SameFolder,           // a move into the folder that holds the item
    NoWriteAccess,        // in the destination, or (move) in the source folder
    NoSpace,
    SizeMismatch,         // the copy does not have the size of its source
    SourceNotRemoved,     // a move that copied the item but could not remove the source
    TargetTaken,          // another program took the name meanwhile
    Unsupported,          // a special file (a device, a pipe)
    Other
};

struct TransferResult {
    TransferOutcome outcome = TransferOutcome::Failed;
    TransferFailure failure = TransferFailure::None;
    int error = 0;             // the host's error number of a failed step
    std::u16string failedPath; // where it failed
    std::u16string finalName;  // the name the item has in the destination
    bool sourceGone = false;   // a move: the source is no longer there
    bool Ok() const { return outcome == TransferOutcome::Done; }
};

struct TransferRequest {
    std::u16string sourceFolder;
    std::u16string name;
    std::u16string destinationFolder;
    bool copy = true;
};

class TransferJob {
public:
    using Ask = std::function<ConflictAnswer(const ConflictQuestion&)>;
    // False stops the job.
    using Progress = std::function<bool(const TransferProgress&)>;

    TransferJob(FileOps& ops, Ask ask, Progress progress);
    TransferResult Run(const TransferRequest& request);

private:
    TransferOutcome Transfer(const std::u16string& source, const std::u16string& folder,
                             const std::u16string& name, bool top);
    TransferOutcome PlaceNew(const std::u16string& source, const platform::EntryFacts& facts,
                             const std::u16string& target);
    TransferOutcome ReplaceFile(const std::u16string& source, const std::u16string& target);
    TransferOutcome Merge(const std::u16string& source, const std::u16string& target);
    TransferOutcome CopyToTemporary(const std::u16string& source, const platform::EntryFacts& facts,
                                    const std::u16string& folder, std::u16string& temporary);
    TransferOutcome CopyTree(const std::u16string& source, const std::u16string& target);
    TransferOutcome CopyEntry(const std::u16string& source, const platform::EntryFacts& facts,
                              const std::u16string& target);
    TransferOutcome MoveInto(const std::u16string& temporary, const std::u16string& target,
                             const std::u16string& source, bool replacing);
    TransferOutcome RemoveSource(const std::u16string& source);
    std::optional<ConflictAnswer> Question(const ConflictQuestion& question);
    TransferOutcome Fail(TransferFailure failure, int error, const std::u16string& path);
    bool Tick(uint64_t bytes, const std::u16string& path);
    uint64_t TreeBytes(const std::u16string& path);

    FileOps& ops_;
    Ask ask_;
    Progress progress_;
    bool copy_ = true;
    std::optional<ConflictAnswer> forAll_;
    TransferProgress done_;
    TransferResult result_;
    int temporaryCount_ = 0;
};

// The first free name "name (2).ext", "name (3).ext", ... in the folder.
std::u16string FreeName(FileOps& ops, const std::u16string& folder, const std::u16string& name, bool isFolder);

// Removes an entry for good: a folder with everything in it. 0 or the first error.
int RemoveTree(FileOps& ops, const std::u16string& path);

// True when `inner` is `outer` itself or lies inside it, links resolved.
bool IsSameOrInside(FileOps& ops, const std::u16string& outer, const std::u16string& inner);

} // namespace tvx
