#pragma once
// The kind of a picture file, decided by its first bytes (never by its extension).

#include <cstddef>
#include <cstdint>
#include <span>

class QIODevice;

namespace tvx {

enum class PictureKind { Unknown, Jpeg, Gif, Png, Bmp, Ico, Cur };

inline constexpr size_t kPictureHeaderSize = 22;

// The kind from the first 22 bytes; fewer bytes give Unknown. A cursor is Cur here;
// only its first image decides whether it can be shown (ProbePicture).
PictureKind DetectPictureKind(std::span<const uint8_t> header);

// The first image of a cursor file starts at this offset (bytes 18 to 21, little-endian).
uint32_t CursorImageOffset(std::span<const uint8_t> header);

struct PictureProbe {
    bool readable = false; // false: the file gave fewer than 22 bytes
    PictureKind kind = PictureKind::Unknown;
    int64_t offset = 0;    // where the picture's data starts in the file
};

// Reads the header from the start of `file` (and, for a cursor, its first image's
// signature). A cursor whose first image is PNG gives Png at that image's offset; any
// other cursor gives Unknown.
PictureProbe ProbePicture(QIODevice& file);

} // namespace tvx
