#pragma once
// The file system as the copy, move and delete jobs see it. Each step goes to the
// platform layer; tests derive from it to make a step fail as a full disk, another
// volume or a volume without a trash would.

#include "platform/file_tree.h"
#include "platform/trash.h"

#include <string>
#include <string_view>
#include <vector>

namespace tvx {

class FileOps {
public:
    virtual ~FileOps() = default;

    virtual platform::EntryFacts Look(std::u16string_view path, bool followLinks = false);
    // Whether a rename can take the entry at `path` into `folder`.
    virtual bool SameVolume(std::u16string_view path, std::u16string_view folder);
    virtual int RenameNoReplace(std::u16string_view from, std::u16string_view to);
    virtual int RenameReplacing(std::u16string_view from, std::u16string_view to);
    virtual int CopyFile(std::u16string_view from, std::u16string_view to, const platform::ChunkCallback& onChunk,
                         bool durable);
    virtual int CopyLink(std::u16string_view from, std::u16string_view to);
    virtual int MakeFolder(std::u16string_view path);
    virtual int ApplyFacts(std::u16string_view path, const platform::EntryFacts& facts);
    virtual int RemoveFile(std::u16string_view path);
    virtual int RemoveFolder(std::u16string_view path);
    virtual std::vector<std::u16string> List(std::u16string_view folder, int* error);
    virtual bool CanWriteInto(std::u16string_view folder);
    virtual std::u16string Resolved(std::u16string_view path);
    virtual platform::TrashResult Trash(std::u16string_view path);
};

} // namespace tvx
