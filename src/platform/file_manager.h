#pragma once
// The desktop's file manager over the session bus (org.freedesktop.FileManager1): show
// a folder, show an item selected in its folder, show an item's properties. The call
// never waits: the answer comes later, or the timeout ends it.

#include <QObject>

#include <functional>
#include <string_view>

namespace tvx::platform {

enum class FileManagerRequest { ShowFolders, ShowItems, ShowItemProperties };

// `done` runs once, on the thread of `context`, with true when the file manager
// answered without an error; false when there is no session bus, no file manager, an
// error, or no answer within `timeoutMs`. Nothing runs when `context` is gone by then.
void AskFileManager(FileManagerRequest request, std::u16string_view path, int timeoutMs, QObject* context,
                    std::function<void(bool answered)> done);

} // namespace tvx::platform
