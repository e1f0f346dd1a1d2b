#pragma once
// The program's command line: `tavrenix [FOLDER]`, `--version`, `--help`. Arguments are
// the host's bytes. An argument can only name the folder shown at start: nothing given
// here is ever run.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvx::platform {

struct CommandLine {
    bool version = false;
    bool help = false;
    std::optional<std::string> folder; // as given, in the host's bytes
    std::string error;                 // an unknown option or a second folder
};

// The arguments after the program's name, with the window system's own options already
// taken out. After "--" every argument is a folder.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// Whether --version or --help comes before "--": they are answered before any window
// system is needed.
bool AsksVersionOrHelp(const std::vector<std::string>& args);

std::string UsageText();

// The folder a FOLDER argument names, made absolute against `currentFolder`; or, in
// `reason`, why it cannot be opened (not valid UTF-8, missing, not a folder, no rights).
struct StartFolder {
    std::u16string path;
    std::u16string reason;
};
StartFolder CheckStartFolder(std::string_view argument, std::u16string_view currentFolder);

} // namespace tvx::platform
