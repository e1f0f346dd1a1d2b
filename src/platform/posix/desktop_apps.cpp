// Default applications through GIO: the content type of the file, the application the
// desktop's mimeapps.list names for it, launched with the file as a GFile argument.
#include "platform/desktop_apps.h"

#include "platform/file_names.h"
#include "platform/posix/gio_text.h"

#include <gio/gio.h>

#include <algorithm>
#include <set>

namespace tvx::platform {

namespace {

struct FileRef {
    explicit FileRef(std::u16string_view path) : file(g_file_new_for_path(EncodeFileName(path).c_str())) {}
    ~FileRef() { g_object_unref(file); }
    GFile* file;
};

// The entry's content type (new string), or nullptr with the status why not.
char* ContentType(GFile* file, LaunchResult& result)
{
    GError* error = nullptr;
    GFileInfo* info = g_file_query_info(file, G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE, G_FILE_QUERY_INFO_NONE,
                                        nullptr, &error);
    if (!info) {
        result.status = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND) ? LaunchStatus::NotFound
                      : g_error_matches(error, G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED) ? LaunchStatus::AccessDenied
                                                                                        : LaunchStatus::Failed;
        result.reason = Utf8ToU16(error ? error->message : nullptr);
        if (error) g_error_free(error);
        return nullptr;
    }
    const char* type = g_file_info_get_content_type(info);
    char* copy = g_strdup(type ? type : "application/octet-stream");
    g_object_unref(info);
    return copy;
}

LaunchResult Launch(GAppInfo* app, GFile* file)
{
    LaunchResult result;
    GList list{file, nullptr, nullptr};
    GError* error = nullptr;
    if (g_app_info_launch(app, &list, nullptr, &error)) {
        result.status = LaunchStatus::Started;
    } else {
        result.status = LaunchStatus::Failed;
        result.reason = Utf8ToU16(error ? error->message : nullptr);
    }
    if (error) g_error_free(error);
    return result;
}

LaunchResult LaunchForType(const char* type, GFile* file)
{
    GAppInfo* app = g_app_info_get_default_for_type(type, FALSE);
    if (!app) return {LaunchStatus::NoApplication, {}};
    LaunchResult result = Launch(app, file);
    g_object_unref(app);
    return result;
}

} // namespace

LaunchResult OpenWithDefaultApplication(std::u16string_view path)
{
    FileRef ref(path);
    LaunchResult result;
    char* type = ContentType(ref.file, result);
    if (!type) return result;
    result = LaunchForType(type, ref.file);
    g_free(type);
    return result;
}

LaunchResult OpenWithTextEditor(std::u16string_view path)
{
    FileRef ref(path);
    if (!g_file_query_exists(ref.file, nullptr)) return {LaunchStatus::NotFound, {}};
    return LaunchForType("text/plain", ref.file);
}

std::vector<ApplicationChoice> ApplicationsFor(std::u16string_view path)
{
    FileRef ref(path);
    LaunchResult ignored;
    char* type = ContentType(ref.file, ignored);
    std::vector<ApplicationChoice> forType, others;
    std::set<std::string> seen;
    auto take = [&](GList* apps, std::vector<ApplicationChoice>& into) {
        for (GList* i = apps; i; i = i->next) {
            GAppInfo* app = G_APP_INFO(i->data);
            const char* id = g_app_info_get_id(app);
            if (id && g_app_info_should_show(app) && seen.insert(id).second)
                into.push_back({id, Utf8ToU16(g_app_info_get_name(app))});
        }
        g_list_free_full(apps, g_object_unref);
    };
    if (type) take(g_app_info_get_all_for_type(type), forType);
    take(g_app_info_get_all(), others);
    g_free(type);
    auto byName = [](const ApplicationChoice& a, const ApplicationChoice& b) { return a.name < b.name; };
    std::sort(others.begin(), others.end(), byName);
    forType.insert(forType.end(), others.begin(), others.end());
    return forType;
}

LaunchResult OpenWithApplication(const std::string& id, std::u16string_view path)
{
    GList* apps = g_app_info_get_all();
    GAppInfo* app = nullptr;
    for (GList* i = apps; i && !app; i = i->next) {
        const char* appId = g_app_info_get_id(G_APP_INFO(i->data));
        if (appId && id == appId) app = G_APP_INFO(i->data);
    }
    LaunchResult result{LaunchStatus::NoApplication, {}};
    if (app) {
        FileRef ref(path);
        result = Launch(app, ref.file);
    }
    g_list_free_full(apps, g_object_unref);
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
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

} // namespace tvx::platform
