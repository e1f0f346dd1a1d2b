// The freedesktop Trash through GIO, which finds the right trash folder for a volume and
// writes the .trashinfo record beside the entry.
#include "platform/trash.h"

#include "platform/file_names.h"
#include "platform/posix/gio_calls.h"
#include "platform/posix/gio_text.h"

#include <cerrno>
#include <cstring>

namespace tvx::platform {

namespace {

int ErrorNumber(const GioCalls& gio, const GError* error)
{
    if (error->domain != gio.io_error_quark()) return EIO;
    switch (error->code) {
    case G_IO_ERROR_NOT_FOUND: return ENOENT;
    case G_IO_ERROR_PERMISSION_DENIED: return EACCES;
    case G_IO_ERROR_READ_ONLY: return EROFS;
    case G_IO_ERROR_NO_SPACE: return ENOSPC;
    case G_IO_ERROR_BUSY: return EBUSY;
    default: return EIO;
    }
}

} // namespace

TrashResult MoveToTrash(std::u16string_view path)
{
    TrashResult result;
    const GioCalls* gio = Gio();
    if (!gio) {
        // Not "no trash": that would offer to delete the entry for good.
        result.error = EIO;
        result.reason = Utf8ToU16(GioMissingText());
        return result;
    }
    const std::string bytes = EncodeFileName(path);
    GFile* file = gio->file_new_for_path(bytes.c_str());
    GError* error = nullptr;
    if (gio->file_trash(file, nullptr, &error)) {
        result.status = TrashStatus::Trashed;
    } else if (error && g_error_matches(error, gio->io_error_quark(), G_IO_ERROR_NOT_SUPPORTED)) {
        result.status = TrashStatus::NoTrash;
    } else {
        result.status = TrashStatus::Failed;
        result.error = error ? ErrorNumber(*gio, error) : EIO;
        if (error) result.reason = Utf8ToU16(error->message);
    }
    if (error) g_error_free(error);
    gio->object_unref(file);
    return result;
}

} // namespace tvx::platform
