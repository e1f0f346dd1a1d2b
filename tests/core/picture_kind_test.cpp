/*
 * Checks picture type detection from the first bytes of a file, and probing through a QIODevice,
 * which also looks at the bytes where a cursor's first image lies. Header and IconHeader build
 * fixed-size headers by hand, and Probe wraps the bytes in a read-only QBuffer for ProbePicture.
 */
#include "viewers/picture_kind.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tvx;

namespace {

// Fills size bytes with 0x11, so bytes not given are non-zero, then writes the given bytes from
// the start.
std::vector<uint8_t> Header(std::initializer_list<int> start, size_t size = kPictureHeaderSize)
{
    std::vector<uint8_t> bytes(size, 0x11);
    size_t i = 0;
    for (int b : start) bytes[i++] = static_cast<uint8_t>(b);
    return bytes;
}

// An icon-family header (type 1 icon, 2 cursor) with one entry whose image is at `offset`.
std::vector<uint8_t> IconHeader(int type, uint32_t offset)
{
    std::vector<uint8_t> h(kPictureHeaderSize, 0);
    h[2] = static_cast<uint8_t>(type);
    h[4] = 1;                  // one image
    h[6] = 32, h[7] = 32;      // 32 x 32
    // Writes the offset least significant byte first into bytes 18 to 21; an offset of 22 is the
    // first byte after these fields.
    for (int i = 0; i < 4; ++i) h[18 + i] = static_cast<uint8_t>(offset >> (8 * i));
    return h;
}

PictureProbe Probe(const std::vector<uint8_t>& bytes)
{
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    // QBuffer reads through the pointer to data, which lives until ProbePicture has returned.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ProbePicture(buffer);
}

} // namespace

TEST(PictureKind, TheFirstBytesDecide) {
    struct Case {
        const char* name;
        std::vector<uint8_t> header;
        PictureKind kind;
    } const cases[] = {
        {"jpeg", Header({0xFF, 0xD8, 0xFF, 0xE0}), PictureKind::Jpeg},
        {"gif", Header({'G', 'I', 'F', '8', '9', 'a'}), PictureKind::Gif},
        {"png", Header({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), PictureKind::Png},
        {"png with a damaged signature", Header({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x00}), PictureKind::Unknown},
        {"bitmap", Header({'B', 'M'}), PictureKind::Bmp},
        {"icon", IconHeader(1, 22), PictureKind::Ico},
        {"cursor", IconHeader(2, 22), PictureKind::Cur},
        {"icon with byte 10 = 2", Header({0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 2}), PictureKind::Unknown},
        {"icon with byte 9 set", Header({0, 0, 1, 0, 1, 0, 16, 16, 0, 1, 0}), PictureKind::Unknown},
        {"placeable metafile", Header({0xD7, 0xCD, 0xC6, 0x9A}), PictureKind::Unknown},
        {"enhanced metafile", Header({1, 0, 0, 0, 0x6C, 0, 0, 0}), PictureKind::Unknown},
        {"21 bytes of jpeg", Header({0xFF, 0xD8}, 21), PictureKind::Unknown},
    };
    // The two icon-like headers are refused only for a 2 at byte 10 or a 1 at byte 9, and 21 bytes
    // are too few to be judged, even with a JPEG start.
    for (const Case& c : cases)
        EXPECT_EQ(DetectPictureKind(c.header), c.kind) << c.name;
}

TEST(PictureKind, CursorIsShownOnlyWhenItsFirstImageIsPng) {
    // The entry points at 40, and padding to 40 bytes before adding the PNG signature puts a PNG
    // image there, so the probe reports Png at that offset.
    std::vector<uint8_t> pngCursor = IconHeader(2, 40);
    pngCursor.resize(40, 0);
    for (int b : {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}) pngCursor.push_back(static_cast<uint8_t>(b));
    const PictureProbe png = Probe(pngCursor);
    EXPECT_TRUE(png.readable);
    EXPECT_EQ(png.kind, PictureKind::Png);
    EXPECT_EQ(png.offset, 40);

    std::vector<uint8_t> bitmapCursor = IconHeader(2, 22);
    // The image at offset 22 does not start with the PNG signature, so this cursor is reported
    // Unknown.
    for (int b : {40, 0, 0, 0, 32, 0, 0, 0, 64, 0, 0, 0}) bitmapCursor.push_back(static_cast<uint8_t>(b));
    EXPECT_EQ(Probe(bitmapCursor).kind, PictureKind::Unknown);

    EXPECT_EQ(Probe(IconHeader(2, 0xFFFFFFF0u)).kind, PictureKind::Unknown); // offset past the end
    // An icon is reported as Ico even though no image data follows the header.
    EXPECT_EQ(Probe(IconHeader(1, 22)).kind, PictureKind::Ico);
}

TEST(PictureKind, ShortFileIsNotReadable) {
    const PictureProbe probe = Probe(Header({0xFF, 0xD8}, 21));
    EXPECT_FALSE(probe.readable);
    EXPECT_EQ(probe.kind, PictureKind::Unknown);
}
