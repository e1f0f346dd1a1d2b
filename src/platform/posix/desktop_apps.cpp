// Default applications through GIO: the content type of the file, the application the
// desktop's mimeapps.list names for it, launched with the file as a GFile argument.
#include "platform/desktop_apps.h"

#include "platform/file_names.h"
#include "platform/posix/gio_calls.h"
#include "platform/posix/gio_text.h"

#include <algorithm>
#include <set>

namespace tvx::platform {

namespace {

// Holds a GFile for the path and drops the reference at the end of its scope. Copying is
// forbidden, so the reference is released exactly once.
struct FileRef {
    FileRef(const GioCalls& gio, std::u16string_view path)
        : gio(gio), file(gio.file_new_for_path(EncodeFileName(path).c_str()))
    {
    }
    ~FileRef() { gio.object_unref(file); }
    FileRef(const FileRef&) = delete;
    FileRef& operator=(const FileRef&) = delete;
    const GioCalls& gio;
    GFile* file;
};

// The result every public call gives when Gio() offers no calls.
LaunchResult GioMissing() { return {LaunchStatus::Failed, Utf8ToU16(GioMissingText())}; }

// The entry's content type (new string), or nullptr with the status why not.
char* ContentType(const GioCalls& gio, GFile* file, LaunchResult& result)
{
    GError* error = nullptr;
    GFileInfo* info = gio.file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE,
                                          nullptr, &error);
    if (!info) {
        const GQuark domain = gio.io_error_quark();
        // Missing files and denied permission get their own statuses. Every other error, a null
        // one included, is Failed.
        result.status = g_error_matches(error, domain, G_IO_ERROR_NOT_FOUND)           ? LaunchStatus::NotFound
                      : g_error_matches(error, domain, G_IO_ERROR_PERMISSION_DENIED) ? LaunchStatus::AccessDenied
                                                                                      : LaunchStatus::Failed;
        result.reason = Utf8ToU16(error ? error->message : nullptr);
        if (error) g_error_free(error);
        return nullptr;
    }
    const char* type = gio.file_info_get_content_type(info);
    // A file GIO cannot type is treated as generic binary data. The caller frees the copy with
    // g_free.
    char* copy = g_strdup(type ? type : "application/octet-stream");
    gio.object_unref(info);
    return copy;
}

LaunchResult Launch(const GioCalls& gio, GAppInfo* app, GFile* file)
{
    LaunchResult result;
    GList list{file, nullptr, nullptr};
    GError* error = nullptr;
    if (gio.app_info_launch(app, &list, nullptr, &error)) {
        result.status = LaunchStatus::Started;
    } else {
        result.status = LaunchStatus::Failed;
        result.reason = Utf8ToU16(error ? error->message : nullptr);
    }
    if (error) g_error_free(error);
    return result;
}

LaunchResult LaunchForType(const GioCalls& gio, const char* type, GFile* file)
{
    // FALSE means the application need not accept URIs. The result is null when no default is set
    // for the type.
    GAppInfo* app = gio.app_info_get_default_for_type(type, FALSE);
    if (!app) return {LaunchStatus::NoApplication, {}};
    LaunchResult result = Launch(gio, app, file);
    gio.object_unref(app);
    return result;
}

} // namespace

LaunchResult OpenWithDefaultApplication(std::u16string_view path)
{
    const GioCalls* gio = Gio();
    if (!gio) return GioMissing();
    FileRef ref(*gio, path);
    LaunchResult result;
    char* type = ContentType(*gio, ref.file, result);
    // ContentType has already set the status and the reason.
    if (!type) return result;
    result = LaunchForType(*gio, type, ref.file);
    g_free(type);
    return result;
}

LaunchResult OpenWithTextEditor(std::u16string_view path)
{
    const GioCalls* gio = Gio();
    if (!gio) return GioMissing();
    FileRef ref(*gio, path);
    // Existence is checked here because no content type is queried. The file is then opened with
    // the plain-text default, whatever its real type.
    if (!gio->file_query_exists(ref.file, nullptr)) return {LaunchStatus::NotFound, {}};
    return LaunchForType(*gio, "text/plain", ref.file);
}

// Applications for the file's content type come first, in GIO's order, followed by all other
// applications sorted by name. Each id appears once, at its first sighting, and applications GIO
// says not to show are skipped. When the type cannot be found, only the second group is returned.
std::vector<ApplicationChoice> ApplicationsFor(std::u16string_view path)
{
    const GioCalls* gio = Gio();
    if (!gio) return {};
    FileRef ref(*gio, path);
    LaunchResult ignored;
    char* type = ContentType(*gio, ref.file, ignored);
    std::vector<ApplicationChoice> forType, others;
    std::set<std::string> seen;
    auto take = [&](GList* apps, std::vector<ApplicationChoice>& into) {
        for (GList* i = apps; i; i = i->next) {
            auto* app = static_cast<GAppInfo*>(i->data);
            const char* id = gio->app_info_get_id(app);
            if (id && gio->app_info_should_show(app) && seen.insert(id).second)
                into.push_back({id, Utf8ToU16(gio->app_info_get_name(app))});
        }
        // Frees the list and drops the reference on each application once its id and name have
        // been taken.
        g_list_free_full(apps, gio->object_unref);
    };
    if (type) take(gio->app_info_get_all_for_type(type), forType);
    take(gio->app_info_get_all(), others);
    g_free(type);
    // Compares names unit by unit, not in locale order.
    auto byName = [](const ApplicationChoice& a, const ApplicationChoice& b) { return a.name < b.name; };
    std::sort(others.begin(), others.end(), byName);
    forType.insert(forType.end(), others.begin(), others.end());
    return forType;
}

LaunchResult OpenWithApplication(const std::string& id, std::u16string_view path)
{
    const GioCalls* gio = Gio();
    if (!gio) return GioMissing();
    GList* apps = gio->app_info_get_all();
    GAppInfo* app = nullptr;
    // Takes the first application whose id equals the given one exactly. Unlike ApplicationsFor,
    // it does not check should_show.
    for (GList* i = apps; i && !app; i = i->next) {
        const char* appId = gio->app_info_get_id(static_cast<GAppInfo*>(i->data));
        if (appId && id == appId) app = static_cast<GAppInfo*>(i->data);
    }
    LaunchResult result{LaunchStatus::NoApplication, {}};
    if (app) {
        FileRef ref(*gio, path);
        result = Launch(*gio, app, ref.file);
    }
    // The application belongs to the list, so the list is freed only after the launch.
    g_list_free_full(apps, gio->object_unref);
    return result;
}

std::string FileUri(std::u16string_view path)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : EncodeFileName(path)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            // High four bits first, then low, as upper-case hex digits.
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

} // namespace tvx::platform
