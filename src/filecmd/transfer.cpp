/*
 * Copies or moves one entry (a file, a link or a folder tree) into a destination folder through
 * FileOps, asking the Ask callback on each name clash and reporting progress through Progress. Run
 * checks the request, totals the bytes and hands the top entry to Transfer, which turns a clash
 * into skip, cancel, replace (ReplaceFile or Merge) or keep both, and otherwise calls PlaceNew. A
 * move is first tried as a rename; otherwise the entry is copied under a temporary name beside the
 * target, checked for size, renamed into place, and only then does a move remove its source. Fail
 * stores the failure in result_, which Run returns; forAll_ keeps an apply-to-all answer for the
 * rest of the run.
 */
#include "filecmd/transfer.h"

#include "platform/file_move.h"

#include <cerrno>
#include <random>
#include <string>

namespace tvx {

namespace {

using platform::EntryFacts;
using platform::EntryKind;

// Meant only for ASCII such as decimal digits: each char becomes one UTF-16 unit.
std::u16string Widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::u16string Join(const std::u16string& folder, const std::u16string& name)
{
    return platform::JoinPath(folder, name);
}

std::u16string ParentOf(const std::u16string& path) { return platform::SplitPath(path).first; }

// ENOTEMPTY counts as a taken target because renaming onto a non-empty folder fails with it.
TransferFailure FailureOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return TransferFailure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return TransferFailure::NoWriteAccess;
    case ENOENT: return TransferFailure::SourceMissing;
    case EEXIST:
    case ENOTEMPTY: return TransferFailure::TargetTaken;
    default: return TransferFailure::Other;
    }
}

} // namespace

TransferJob::TransferJob(FileOps& ops, Ask ask, Progress progress)
    : ops_(ops), ask_(std::move(ask)), progress_(std::move(progress))
{
    // Temporary names start at a random number below 100000 so separate jobs rarely probe the same
    // names; CopyToTemporary still checks that each one is free.
    temporaryCount_ = static_cast<int>(std::random_device{}() % 100000);
}

TransferResult TransferJob::Run(const TransferRequest& request)
{
    copy_ = request.copy;
    // Each Run starts clean, so one job object can run several requests and an apply-to-all answer
    // never carries over between them.
    forAll_.reset();
    done_ = {};
    result_ = {};
    const std::u16string source = Join(request.sourceFolder, request.name);
    const EntryFacts facts = ops_.Look(source);
    const EntryFacts destination = ops_.Look(request.destinationFolder, true);
    // The checks run in order and only the first that fails is recorded, all before anything is
    // written.
    if (facts.kind == EntryKind::Missing) {
        Fail(TransferFailure::SourceMissing, facts.error, source);
    } else if (destination.kind != EntryKind::Folder) {
        // A destination that exists but is not a folder gives no lookup error, so ENOTDIR is
        // reported instead.
        Fail(TransferFailure::DestinationMissing, destination.error ? destination.error : ENOTDIR,
             request.destinationFolder);
    } else if (facts.kind == EntryKind::Folder && IsSameOrInside(ops_, source, request.destinationFolder)) {
        Fail(TransferFailure::InsideSource, 0, request.destinationFolder);
    } else if (!copy_ && ops_.Resolved(request.sourceFolder) == ops_.Resolved(request.destinationFolder)) {
        Fail(TransferFailure::SameFolder, 0, request.destinationFolder);
    } else if (!ops_.CanWriteInto(request.destinationFolder)) {
        Fail(TransferFailure::NoWriteAccess, EACCES, request.destinationFolder);
    } else if (!copy_ && !ops_.CanWriteInto(request.sourceFolder)) {
        Fail(TransferFailure::NoWriteAccess, EACCES, request.sourceFolder);
    } else {
        // Totalled before any work so progress callbacks can set doneBytes against it.
        done_.totalBytes = TreeBytes(source);
        result_.outcome = Transfer(source, request.destinationFolder, request.name, true);
    }
    // Checked after every outcome, failure and cancel included, so the caller learns whether a
    // move took the source away.
    result_.sourceGone = !copy_ && ops_.Look(source).kind == EntryKind::Missing;
    return result_;
}

TransferOutcome TransferJob::Transfer(const std::u16string& source, const std::u16string& folder,
                                      const std::u16string& name, bool top)
{
    const EntryFacts facts = ops_.Look(source);
    if (facts.kind == EntryKind::Missing) return Fail(TransferFailure::SourceMissing, facts.error, source);
    std::u16string target = Join(folder, name);
    const EntryFacts taken = ops_.Look(target);
    if (taken.kind != EntryKind::Missing) {
        ConflictQuestion question;
        question.name = name;
        question.folder = folder;
        question.sourceIsFolder = facts.kind == EntryKind::Folder;
        question.targetIsFolder = taken.kind == EntryKind::Folder;
        const bool itself = taken.device == facts.device && taken.inode == facts.inode;
        // Replace is offered only when the target is not the source itself (same device and inode)
        // and both are folders or both are not.
        question.canReplace = !itself && question.sourceIsFolder == question.targetIsFolder;
        const std::optional<ConflictAnswer> answer = Question(question);
        switch (answer ? answer->choice : ConflictChoice::Cancel) {
        case ConflictChoice::Skip: return TransferOutcome::Skipped;
        case ConflictChoice::Cancel: return TransferOutcome::Cancelled;
        case ConflictChoice::Replace:
            // finalName is set only for the top entry, giving the name it ends up with in the
            // destination; clashes inside a merge leave it alone.
            if (top) result_.finalName = name;
            // A folder replacing a folder is merged: its entries go in one by one, each with its
            // own clash question.
            return question.sourceIsFolder ? Merge(source, target) : ReplaceFile(source, target);
        case ConflictChoice::KeepBoth: {
            // For example a taken "report.txt" becomes "report (2).txt", or "report (3).txt" if
            // that is taken too.
            const std::u16string free = FreeName(ops_, folder, name, question.sourceIsFolder);
            if (top) result_.finalName = free;
            return PlaceNew(source, facts, Join(folder, free));
        }
        }
    }
    if (top) result_.finalName = name;
    return PlaceNew(source, facts, target);
}

std::optional<ConflictAnswer> TransferJob::Question(const ConflictQuestion& question)
{
    // A stored apply-to-all answer is reused, except a stored Replace meeting a clash that cannot
    // be replaced, which asks again.
    if (forAll_ && (forAll_->choice != ConflictChoice::Replace || question.canReplace)) return forAll_;
    ConflictAnswer answer = ask_ ? ask_(question) : ConflictAnswer{};
    // Only what was offered is done: a replace that cannot be is no answer.
    if (answer.choice == ConflictChoice::Replace && !question.canReplace) answer.choice = ConflictChoice::Cancel;
    if (answer.applyToAll) forAll_ = answer;
    return answer;
}

TransferOutcome TransferJob::PlaceNew(const std::u16string& source, const EntryFacts& facts,
                                      const std::u16string& target)
{
    // A move on one volume is a single rename that never overwrites; EXDEV falls through to
    // copying, any other error fails.
    if (!copy_ && ops_.SameVolume(source, ParentOf(target))) {
        const int e = ops_.RenameNoReplace(source, target);
        // A rename adds no bytes; the tick reports the path and lets the progress callback stop
        // the job.
        if (e == 0) return Tick(0, source) ? TransferOutcome::Done : TransferOutcome::Cancelled;
        if (e != EXDEV) return Fail(FailureOf(e), e, source);
    }
    std::u16string temporary;
    // The copy lands under a temporary name in the target's folder, so a partial copy never shows
    // under the final name and the closing rename stays on one volume.
    const TransferOutcome copied = CopyToTemporary(source, facts, ParentOf(target), temporary);
    if (copied != TransferOutcome::Done) return copied;
    return MoveInto(temporary, target, source, false);
}

TransferOutcome TransferJob::ReplaceFile(const std::u16string& source, const std::u16string& target)
{
    if (!copy_ && ops_.SameVolume(source, ParentOf(target))) {
        const int e = ops_.RenameReplacing(source, target);
        if (e == 0) return TransferOutcome::Done;
        if (e != EXDEV) return Fail(FailureOf(e), e, source);
    }
    std::u16string temporary;
    const TransferOutcome copied = CopyToTemporary(source, ops_.Look(source), ParentOf(target), temporary);
    if (copied != TransferOutcome::Done) return copied;
    return MoveInto(temporary, target, source, true);
}

TransferOutcome TransferJob::Merge(const std::u16string& source, const std::u16string& target)
{
    int error = 0;
    const std::vector<std::u16string> names = ops_.List(source, &error);
    if (error) return Fail(FailureOf(error), error, source);
    for (const std::u16string& name : names) {
        const TransferOutcome outcome = Transfer(Join(source, name), target, name, false);
        // Skipped entries do not stop the merge; a cancel or failure ends it at once, leaving the
        // entries already handled where they went.
        if (outcome == TransferOutcome::Cancelled || outcome == TransferOutcome::Failed) return outcome;
    }
    // A folder that still holds skipped entries stays where it is.
    if (!copy_) ops_.RemoveFolder(source);
    return TransferOutcome::Done;
}

TransferOutcome TransferJob::CopyToTemporary(const std::u16string& source, const EntryFacts& facts,
                                             const std::u16string& folder, std::u16string& temporary)
{
    do {
        // Probes ".tvx-part-N" names upward until one is free; the counter lives on in the job, so
        // each call starts past the last name used.
        temporary = Join(folder, u".tvx-part-" + Widen(std::to_string(++temporaryCount_)));
    } while (ops_.Look(temporary).kind != EntryKind::Missing);
    TransferOutcome outcome = CopyEntry(source, facts, temporary);
    // The copy's file bytes must equal the source's, so a short copy shows up as SizeMismatch;
    // links and folders themselves count 0.
    if (outcome == TransferOutcome::Done && TreeBytes(temporary) != TreeBytes(source))
        outcome = Fail(TransferFailure::SizeMismatch, 0, source);
    // A failed or cancelled copy is removed so it does not stay behind under its temporary name.
    if (outcome != TransferOutcome::Done) RemoveTree(ops_, temporary);
    return outcome;
}

TransferOutcome TransferJob::CopyEntry(const std::u16string& source, const EntryFacts& facts,
                                       const std::u16string& target)
{
    int e = 0;
    switch (facts.kind) {
    case EntryKind::File:
        // A move removes its source after the copy: the copy must be on the disk first.
        e = ops_.CopyFile(source, target, [this, &source](uint64_t bytes) { return Tick(bytes, source); }, !copy_);
        // ECANCELED from the copy is taken as the user stopping the job, not as a failure.
        if (e == ECANCELED) return TransferOutcome::Cancelled;
        break;
    case EntryKind::Link: e = ops_.CopyLink(source, target); break;
    case EntryKind::Folder: return CopyTree(source, target);
    // Entries other than files, links and folders are reported as unsupported.
    default: return Fail(TransferFailure::Unsupported, 0, source);
    }
    return e == 0 ? TransferOutcome::Done : Fail(FailureOf(e), e, source);
}

TransferOutcome TransferJob::CopyTree(const std::u16string& source, const std::u16string& target)
{
    if (int e = ops_.MakeFolder(target)) return Fail(FailureOf(e), e, target);
    int error = 0;
    const std::vector<std::u16string> names = ops_.List(source, &error);
    if (error) return Fail(error == ENOENT ? TransferFailure::SourceMissing : FailureOf(error), error, source);
    for (const std::u16string& name : names) {
        const std::u16string child = Join(source, name);
        const EntryFacts facts = ops_.Look(child);
        // An entry listed but gone by the time it is looked at fails the whole copy rather than
        // being skipped.
        if (facts.kind == EntryKind::Missing) return Fail(TransferFailure::SourceMissing, facts.error, child);
        // A zero-byte tick per entry lets the progress callback cancel between entries, empty
        // files included.
        if (!Tick(0, child)) return TransferOutcome::Cancelled;
        const TransferOutcome outcome = CopyEntry(child, facts, Join(target, name));
        if (outcome != TransferOutcome::Done) return outcome;
    }
    // The folder's own permissions last: a read-only source folder is filled first.
    if (int e = ops_.ApplyFacts(target, ops_.Look(source))) return Fail(FailureOf(e), e, target);
    return TransferOutcome::Done;
}

TransferOutcome TransferJob::MoveInto(const std::u16string& temporary, const std::u16string& target,
                                      const std::u16string& source, bool replacing)
{
    // Without replacing, a target that appeared meanwhile makes the rename fail; either way a
    // failed rename removes the temporary copy.
    const int e = replacing ? ops_.RenameReplacing(temporary, target) : ops_.RenameNoReplace(temporary, target);
    if (e != 0) {
        RemoveTree(ops_, temporary);
        return Fail(FailureOf(e), e, target);
    }
    // A move deletes its source only once the copy has its final name, so any failure before this
    // leaves the source whole.
    return copy_ ? TransferOutcome::Done : RemoveSource(source);
}

TransferOutcome TransferJob::RemoveSource(const std::u16string& source)
{
    // The target is already in place here, so this failure means the entry now exists in both
    // places.
    if (int e = RemoveTree(ops_, source)) return Fail(TransferFailure::SourceNotRemoved, e, source);
    return TransferOutcome::Done;
}

TransferOutcome TransferJob::Fail(TransferFailure failure, int error, const std::u16string& path)
{
    // Each call overwrites the previous failure, so result_ holds the last one recorded; returning
    // Failed lets callers write return Fail(...).
    result_.outcome = TransferOutcome::Failed;
    result_.failure = failure;
    result_.error = error;
    result_.failedPath = path;
    return TransferOutcome::Failed;
}

bool TransferJob::Tick(uint64_t bytes, const std::u16string& path)
{
    done_.doneBytes += bytes;
    done_.current = path;
    // Without a progress callback the job is never cancelled from here.
    return progress_ ? progress_(done_) : true;
}

uint64_t TransferJob::TreeBytes(const std::u16string& path)
{
    const EntryFacts facts = ops_.Look(path);
    if (facts.kind == EntryKind::File) return facts.size;
    if (facts.kind != EntryKind::Folder) return 0;
    uint64_t total = 0;
    int error = 0;
    // A folder that cannot be listed adds 0 bytes, and links are not followed, so they count 0 as
    // well.
    for (const std::u16string& name : ops_.List(path, &error)) total += TreeBytes(Join(path, name));
    return total;
}

std::u16string FreeName(FileOps& ops, const std::u16string& folder, const std::u16string& name, bool isFolder)
{
    std::u16string base = name, extension;
    const size_t dot = name.rfind(u'.');
    // Folders and names starting with a dot keep the whole name as base: "photos" becomes "photos
    // (2)", ".bashrc" becomes ".bashrc (2)", "a.tar.gz" becomes "a.tar (2).gz".
    if (!isFolder && dot != std::u16string::npos && dot > 0) {
        base = name.substr(0, dot);
        extension = name.substr(dot);
    }
    // The loop has no bound; it ends at the first number whose name is not taken in the folder.
    for (int n = 2;; ++n) {
        std::u16string candidate = base + u" (" + Widen(std::to_string(n)) + u")" + extension;
        if (ops.Look(Join(folder, candidate)).kind == EntryKind::Missing) return candidate;
    }
}

int RemoveTree(FileOps& ops, const std::u16string& path)
{
    const EntryFacts facts = ops.Look(path);
    // A missing path reports its lookup error, or ENOENT when the lookup gives none.
    if (facts.kind == EntryKind::Missing) return facts.error ? facts.error : ENOENT;
    if (facts.kind != EntryKind::Folder) return ops.RemoveFile(path);
    int error = 0;
    // Stops at the first child that cannot be removed; a listing error is returned only after the
    // listed children are gone.
    for (const std::u16string& name : ops.List(path, &error)) {
        if (int e = RemoveTree(ops, Join(path, name))) return e;
    }
    if (error) return error;
    return ops.RemoveFolder(path);
}

bool IsSameOrInside(FileOps& ops, const std::u16string& outer, const std::u16string& inner)
{
    const std::u16string a = ops.Resolved(outer), b = ops.Resolved(inner);
    // A path that does not resolve counts as not inside, so Run's InsideSource check lets the
    // request through.
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    // Comparing against the outer path plus "/" makes "/a/b/c" inside "/a/b" but not "/a/bc"; an
    // outer "/" already ends in the separator.
    const std::u16string prefix = a.back() == u'/' ? a : a + u'/';
    return b.compare(0, prefix.size(), prefix) == 0;
}

} // namespace tvx
