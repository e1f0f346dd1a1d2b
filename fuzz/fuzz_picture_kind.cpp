// A selected picture file is outside input: its header and, for a cursor, the offset
// it names decide what is loaded.

#include "viewers/picture_kind.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const tvx::PictureProbe probe = tvx::ProbePicture(buffer);
    if (probe.readable != (size >= tvx::kPictureHeaderSize)) std::abort();
    if (probe.kind == tvx::PictureKind::Cur) std::abort(); // a cursor is shown as PNG or not at all
    if (probe.offset < 0 || probe.offset + 8 > static_cast<int64_t>(size)) {
        if (probe.offset != 0) std::abort();
    }
    tvx::DetectPictureKind({data, size});
    return 0;
}
