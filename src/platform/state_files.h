#pragma once
// The program's own state files (the undo journals): where they live and the few file
// operations they need beyond atomic_file.h.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::platform {

// $XDG_STATE_HOME/tavrenix, or ~/.local/state/tavrenix when XDG_STATE_HOME is unset or
// not absolute; empty when neither can be found.
std::u16string StateFolder();
// Makes the folder and its missing parents (private to the user); true when it is there.
bool MakeFolders(std::u16string_view path);

bool FileExists(std::u16string_view path);

enum class ReadOutcome { Read, Missing, TooLarge, Failed };
// Reads the regular file at `path` whole, refusing one larger than `maxBytes`.
ReadOutcome ReadFileAtMost(std::u16string_view path, size_t maxBytes, std::vector<uint8_t>& bytes);

// Appends to an existing file and flushes its data to the disk before returning.
bool AppendSynced(std::u16string_view path, std::span<const uint8_t> bytes);
bool RemoveFile(std::u16string_view path);
// Renames `from` to `to`, replacing `to` (files of our own only), and flushes the folder.
bool ReplaceWith(std::u16string_view from, std::u16string_view to);
// Renames the file to `path` + `suffix` (+ ".2", ".3", ... while that is taken), never
// replacing anything; returns the new path, or empty when it could not be moved.
std::u16string SetAside(std::u16string_view path, std::u16string_view suffix);

} // namespace tvx::platform
