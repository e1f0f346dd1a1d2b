#pragma once
// The shortcuts in the settings store: the command shortcuts in section 6 ("shtcnt" and
// the arrays "ids", "keys", "sfts"), the non-visible shortcuts in section 11 ("0" to "5",
// one 8-byte record each). The caller loads, saves and clears the store.

#include "settings/nrv_ini_file.h"
#include "settings/shortcuts.h"

namespace tvx {

inline constexpr int32_t kShortcutSection = 6;
inline constexpr int32_t kNonVisibleShortcutSection = 11;

// False when "shtcnt" is below 1, an array is missing or shorter than "shtcnt" says, a
// record is missing or damaged, or a stored key names no key. What is damaged changes
// nothing: the command or record keeps its shortcut.
bool LoadShortcuts(const NrvIniFile& store, ShortcutSet& set);
// False when a write fails.
bool SaveShortcuts(NrvIniFile& store, const ShortcutSet& set);

} // namespace tvx
