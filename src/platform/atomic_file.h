#pragma once
// Reading a small file whole, and replacing a file so that a reader (or the next
// start after a crash) sees either the old or the new contents, never a mix.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::platform {

// Reads the regular file at `path` into `bytes`. False when it cannot be opened or read;
// `bytes` is then empty.
bool ReadWholeFile(std::u16string_view path, std::vector<uint8_t>& bytes);

// Writes a temporary file beside `path` and renames it over `path` on Commit. Until
// Commit succeeds the old file is untouched; a writer destroyed without a successful
// Commit removes its temporary file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::u16string_view path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file (never an existing one). Temporary files of this path
    // left behind by earlier writers that never ended (killed) are removed first.
    bool Begin();
    // Appends everything or reports failure.
    bool Write(std::span<const uint8_t> bytes);
    // Flushes the data, renames the temporary file over the target and flushes the folder.
    bool Commit();

private:
    void Discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool failed_ = false;
};

// Begin, Write and Commit in one call.
bool ReplaceFileContents(std::u16string_view path, std::span<const uint8_t> bytes);

} // namespace tvx::platform
