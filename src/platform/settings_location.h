#pragma once
// Where the settings file lives: beside the program, named like it with "ini"; when the
// program's folder is not writable (a system-wide install), tavrenix.ini in the user's
// configuration folder ($XDG_CONFIG_HOME/tavrenix, else ~/.config/tavrenix).

#include <functional>
#include <string>
#include <string_view>

namespace tvx::platform {

struct SettingsFiles {
    // Read and written from now on.
    std::u16string file;
    // Read while `file` does not exist yet: the file of the other place, when there is
    // one (a first start after an install or a move); empty when there is none.
    std::u16string firstRead;
};

// The program's path with the extension "ini": after its name's last '.', or added.
std::u16string SettingsFileBeside(std::u16string_view programPath);

// Makes the configuration folder when it is chosen and missing. `isWritable` tells
// whether a folder takes new files; the host is asked when it is empty.
SettingsFiles LocateSettingsFile(std::u16string_view programPath,
                                 const std::function<bool(const std::u16string& folder)>& isWritable = {});

} // namespace tvx::platform
