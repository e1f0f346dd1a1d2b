#pragma once
// Opening a file to read part of it (a text peek, a picture).

#include <QFile>

#include <memory>
#include <string_view>

namespace tvx::platform {

// The regular file at `path`, open for reading; nullptr when it cannot be opened or
// is no regular file (a named pipe would block the reader, a device never ends).
// Unbuffered, a read takes from the file exactly what it asks for.
std::unique_ptr<QFile> OpenRegularFile(std::u16string_view path, bool unbuffered = false);

} // namespace tvx::platform
