/*
 * Tells picture formats apart by their leading bytes. DetectPictureKind matches fixed signatures
 * in a 22-byte header. ProbePicture reads that header from a device; for a cursor, it follows the
 * little-endian offset in bytes 18 to 21 to check whether the first image is a PNG that can be
 * shown starting at that offset.
 */
#include "viewers/picture_kind.h"

#include <QIODevice>

#include <algorithm>
#include <array>

namespace tvx {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix)
{
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Reads exactly `count` bytes at `offset`; false when the file gives fewer.
bool ReadAt(QIODevice& file, int64_t offset, uint8_t* into, int64_t count)
{
    // The range is checked against the size before seeking, so one that runs past the end fails at
    // once. For example, offset 20 with count 8 in a 25-byte file is rejected.
    if (offset < 0 || offset > file.size() - count || !file.seek(offset)) return false;
    int64_t done = 0;
    while (done < count) {
        const qint64 got = file.read(reinterpret_cast<char*>(into) + done, count - done);
        if (got <= 0) return false;
        done += got;
    }
    return true;
}

} // namespace

PictureKind DetectPictureKind(std::span<const uint8_t> h)
{
    if (h.size() < kPictureHeaderSize) return PictureKind::Unknown;
    if (h[0] == 0xFF && h[1] == 0xD8) return PictureKind::Jpeg;
    if (h[0] == 'G' && h[1] == 'I' && h[2] == 'F') return PictureKind::Gif;
    if (StartsWith(h, kPngSignature)) return PictureKind::Png;
    if (h[0] == 'B' && h[1] == 'M') return PictureKind::Bmp;
    // Icons and cursors have no magic number, only zeros at bytes 0, 1, 3 and 9 and a type in byte
    // 2. These weak tests therefore run after every real signature.
    const bool iconFamily = h[0] == 0 && h[1] == 0 && h[3] == 0 && h[9] == 0;
    if (iconFamily && h[2] == 1 && (h[10] == 0 || h[10] == 1)) return PictureKind::Ico;
    if (iconFamily && h[2] == 2) return PictureKind::Cur;
    return PictureKind::Unknown;
}

uint32_t CursorImageOffset(std::span<const uint8_t> h)
{
    if (h.size() < kPictureHeaderSize) return 0;
    return uint32_t(h[18]) | uint32_t(h[19]) << 8 | uint32_t(h[20]) << 16 | uint32_t(h[21]) << 24;
}

PictureProbe ProbePicture(QIODevice& file)
{
    PictureProbe probe;
    std::array<uint8_t, kPictureHeaderSize> header{};
    if (!ReadAt(file, 0, header.data(), header.size())) return probe;
    probe.readable = true;
    probe.kind = DetectPictureKind(header);
    if (probe.kind != PictureKind::Cur) return probe;

    // The kind is reset first, so a cursor whose offset is out of range or whose image is not PNG
    // reports Unknown while readable stays true.
    probe.kind = PictureKind::Unknown;
    const int64_t offset = CursorImageOffset(header);
    std::array<uint8_t, kPngSignature.size()> signature{};
    if (ReadAt(file, offset, signature.data(), signature.size()) && signature == kPngSignature) {
        probe.kind = PictureKind::Png;
        probe.offset = offset;
    }
    return probe;
}

} // namespace tvx
