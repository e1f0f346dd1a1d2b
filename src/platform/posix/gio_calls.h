#pragma once
// GIO is opened at its first use rather than with the program: linking it costs every
// start the loading and relocation of GIO and the libraries it needs (libmount,
// libselinux, libffi, ...), while only the trash and the default applications use it.
// GLib itself comes with Qt's event loop and is called directly.

#include <gio/gio.h>

namespace tvx::platform {

struct GioCalls {
    decltype(&g_io_error_quark) io_error_quark;
    decltype(&g_object_unref) object_unref;
    decltype(&g_file_new_for_path) file_new_for_path;
    decltype(&g_file_trash) file_trash;
    decltype(&g_file_query_info) file_query_info;
    decltype(&g_file_query_exists) file_query_exists;
    decltype(&g_file_info_get_content_type) file_info_get_content_type;
    decltype(&g_app_info_launch) app_info_launch;
    decltype(&g_app_info_get_default_for_type) app_info_get_default_for_type;
    decltype(&g_app_info_get_all) app_info_get_all;
    decltype(&g_app_info_get_all_for_type) app_info_get_all_for_type;
    decltype(&g_app_info_get_id) app_info_get_id;
    decltype(&g_app_info_get_name) app_info_get_name;
    decltype(&g_app_info_should_show) app_info_should_show;
};

// The calls, opened once; null when GIO cannot be opened (then nothing is trashed or
// launched, and the callers say so).
const GioCalls* Gio();

// The text of the failure to open GIO, for the callers' messages.
const char* GioMissingText();

} // namespace tvx::platform
