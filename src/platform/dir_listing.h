#pragma once
// Reading a folder's entries and the process's current directory.

#include <cstdint>
#include <string>
#include <string_view>

namespace tvx::platform {

// What the folder itself tells of an entry's kind, without looking at the entry.
enum class EntryType : uint8_t { Unknown, File, Directory, Link, Other };

// What a look at the entry tells.
struct EntryFacts {
    uint64_t size = 0;       // 0 for folders
    int64_t modifiedMs = 0;  // last write, UTC, milliseconds since 1970
    bool isDirectory = false;
};

// One pass over a folder's entries except "." and "..", in the order the system gives
// them. Looking at an entry (Facts) costs a system call per entry: callers ask only
// for the entries they keep, and ask IsDirectory where only the kind matters.
class FolderReader {
public:
    explicit FolderReader(std::u16string_view folder);
    ~FolderReader();
    FolderReader(const FolderReader&) = delete;
    FolderReader& operator=(const FolderReader&) = delete;

    // False when the folder cannot be read (Next then finds nothing).
    bool IsOpen() const { return handle_ != nullptr; }
    // Moves to the next entry; false at the end.
    bool Next();
    // The current entry's name as the system's bytes; valid until the next call of Next.
    std::string_view Name() const { return name_; }
    EntryType Type() const { return type_; }
    // Whether the current entry is a folder, links followed; looks at the entry only
    // when its type does not tell (unknown type or a link).
    bool IsDirectory() const;
    // Size, time and kind of the current entry, links followed (a broken link as
    // itself); false when the entry vanished since it was listed.
    bool Facts(EntryFacts& facts) const;

private:
    void* handle_ = nullptr; // the host's open folder
    std::string_view name_;
    EntryType type_ = EntryType::Unknown;
};

// Makes the folder the process's current directory; false when it cannot be entered.
bool ChangeCurrentDirectory(std::u16string_view folder);
// The process's current directory as an absolute path; empty when it cannot be read.
std::u16string CurrentDirectory();
bool DirectoryExists(std::u16string_view path);

} // namespace tvx::platform
