/*
 * Loads the GIO library at run time and looks up each function the program calls, so GIO is needed
 * only when those calls are made. Gio does this once and hands out the table of functions, or null
 * when the library or any function is missing.
 */
#include "platform/posix/gio_calls.h"

#include <dlfcn.h>

namespace tvx::platform {

namespace {

template <typename Call>
bool Find(void* library, const char* name, Call& call)
{
    // dlsym returns null for a missing name, which makes this lookup fail.
    call = reinterpret_cast<Call>(::dlsym(library, name));
    return call != nullptr;
}

bool Open(GioCalls& c)
{
    // Kept open for the rest of the run: GIO does not support being unloaded.
    void* library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) return false;
    // The && chain stops at the first missing function and leaves later entries unset; in that
    // case the table is never handed out.
    return Find(library, "g_io_error_quark", c.io_error_quark) && Find(library, "g_object_unref", c.object_unref) &&
           Find(library, "g_file_new_for_path", c.file_new_for_path) && Find(library, "g_file_trash", c.file_trash) &&
           Find(library, "g_file_query_info", c.file_query_info) &&
           Find(library, "g_file_query_exists", c.file_query_exists) &&
           Find(library, "g_file_info_get_content_type", c.file_info_get_content_type) &&
           Find(library, "g_app_info_launch", c.app_info_launch) &&
           Find(library, "g_app_info_get_default_for_type", c.app_info_get_default_for_type) &&
           Find(library, "g_app_info_get_all", c.app_info_get_all) &&
           Find(library, "g_app_info_get_all_for_type", c.app_info_get_all_for_type) &&
           Find(library, "g_app_info_get_id", c.app_info_get_id) &&
           Find(library, "g_app_info_get_name", c.app_info_get_name) &&
           Find(library, "g_app_info_should_show", c.app_info_should_show);
}

} // namespace

const GioCalls* Gio()
{
    // Function-local statics make Open run once, on the first call, even across threads; every
    // later call reuses the result.
    static GioCalls calls;
    static const bool opened = Open(calls);
    return opened ? &calls : nullptr;
}

const char* GioMissingText() { return "The GIO library (libgio-2.0.so.0) cannot be opened."; }

} // namespace tvx::platform
