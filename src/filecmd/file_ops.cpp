/*
 * Gives each FileOps step its default behaviour by passing it straight to the matching platform
 * call, so a job holding a FileOps reaches the real file system unless a derived class overrides
 * that step. The int results come back unchanged from the platform layer; the transfer job
 * compares them with errno values such as EXDEV and ENOSPC, so an override that fails a step must
 * return such a value.
 */
#include "filecmd/file_ops.h"

namespace tvx {

platform::EntryFacts FileOps::Look(std::u16string_view path, bool followLinks)
{
    return platform::LookAtEntry(path, followLinks);
}

bool FileOps::SameVolume(std::u16string_view path, std::u16string_view folder)
{
    // The folder is looked up following links and the entry itself without, so a link is judged by
    // where it lies, not where it points; if either is missing the answer is false.
    const auto a = Look(path), b = Look(folder, true);
    return a.kind != platform::EntryKind::Missing && b.kind != platform::EntryKind::Missing && a.device == b.device;
}

int FileOps::RenameNoReplace(std::u16string_view from, std::u16string_view to)
{
    return platform::RenameNoReplace(from, to);
}

int FileOps::RenameReplacing(std::u16string_view from, std::u16string_view to)
{
    return platform::RenameReplacing(from, to);
}

int FileOps::CopyFile(std::u16string_view from, std::u16string_view to, const platform::ChunkCallback& onChunk,
                      bool durable)
{
    return platform::CopyFileTo(from, to, onChunk, durable);
}

int FileOps::CopyLink(std::u16string_view from, std::u16string_view to) { return platform::CopyLinkTo(from, to); }

int FileOps::MakeFolder(std::u16string_view path) { return platform::MakePrivateFolder(path); }

int FileOps::ApplyFacts(std::u16string_view path, const platform::EntryFacts& facts)
{
    return platform::ApplyEntryFacts(path, facts);
}

int FileOps::RemoveFile(std::u16string_view path) { return platform::RemoveFileEntry(path); }

int FileOps::RemoveFolder(std::u16string_view path) { return platform::RemoveEmptyFolder(path); }

std::vector<std::u16string> FileOps::List(std::u16string_view folder, int* error)
{
    return platform::ListEntryNames(folder, error);
}

bool FileOps::CanWriteInto(std::u16string_view folder) { return platform::CanWriteInto(folder); }

std::u16string FileOps::Resolved(std::u16string_view path) { return platform::ResolvedPath(path); }

platform::TrashResult FileOps::Trash(std::u16string_view path) { return platform::MoveToTrash(path); }

} // namespace tvx
