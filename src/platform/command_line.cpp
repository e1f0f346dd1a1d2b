/*
 * Splits the program's arguments into the version and help requests, at most one folder, and the
 * first error found. Options are recognised only until "--". Parsing goes on past an error, so a
 * later --help is still seen.
 */
#include "platform/command_line.h"

namespace tvx::platform {

namespace {

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// "-" alone is a name, as for most programs.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    bool options = true;
    for (const std::string& arg : args) {
        // After "--", even "--version" or "-x" is taken as the folder name.
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == "--version") {
            line.version = true;
        } else if (options && IsHelp(arg)) {
            line.help = true;
        } else if (options && IsOption(arg)) {
            // Only the first problem is kept: "-x a b" gives "unknown option: -x", not the
            // second-folder error.
            if (line.error.empty()) line.error = "unknown option: " + arg;
        } else if (line.folder) {
            if (line.error.empty()) line.error = "only one folder can be given";
        } else {
            line.folder = arg;
        }
    }
    return line;
}

bool AsksVersionOrHelp(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        // Stops at "--" as ParseCommandLine does, so "-- --help" names a folder instead of asking
        // for help.
        if (arg == "--") return false;
        if (arg == "--version" || IsHelp(arg)) return true;
    }
    return false;
}

std::string UsageText()
{
    return "Usage: tavrenix [FOLDER]\n"
           "Renames the files or the subfolders of a folder in one batch.\n"
           "\n"
           "  FOLDER        the folder to show at start (else the one shown at the last close)\n"
           "  --version     print the version and exit\n"
           "  -h, --help    print this help and exit\n";
}

} // namespace tvx::platform
