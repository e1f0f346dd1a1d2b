#pragma once
// Opening files with the desktop's applications (the freedesktop default applications
// and desktop entries). The path always goes to the application as its own argument;
// no command line is ever built from it.

#include <string>
#include <string_view>
#include <vector>

namespace tvx::platform {

enum class LaunchStatus { Started, NotFound, NoApplication, AccessDenied, Failed };

struct LaunchResult {
    LaunchStatus status = LaunchStatus::Failed;
    std::u16string reason; // the system's wording of a failure
};

// The default application for the entry's type; for a folder, the file manager.
LaunchResult OpenWithDefaultApplication(std::u16string_view path);
// The default application for plain text.
LaunchResult OpenWithTextEditor(std::u16string_view path);

struct ApplicationChoice {
    std::string id;      // the desktop entry's id
    std::u16string name; // as the desktop shows it
};
// The applications a user may choose from to open the entry: those for its type first.
std::vector<ApplicationChoice> ApplicationsFor(std::u16string_view path);
LaunchResult OpenWithApplication(const std::string& id, std::u16string_view path);

// "file://" and the path's bytes, percent-encoded where a URI needs it.
std::string FileUri(std::u16string_view path);

} // namespace tvx::platform
