/*
 * Tests the settings store's binary file format end to end: loading from bytes or from a file, the
 * rules for writing and reading integer, text and binary entries, the limits on keys, section ids
 * and entry counts, and partial loading of damaged or cut-short files. Small helpers read and
 * write whole files, build file bytes by hand through FileBytes so broken layouts can be written,
 * and list the section ids and entry keys a store holds. Nearly every test starts from
 * LoadedStore, because the store refuses writes until a load has been attempted.
 */
#include "settings/nrv_ini_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using tvx::NrvIniFile;
using tvx::StrW;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Binary mode keeps every byte as given, with no newline translation, so the written file matches
// the vector exactly.
void WriteFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// TVX_TEST_DATA is joined to the literal by adjacent string-literal concatenation, so it must
// expand to a string literal.
Bytes WorkedExampleBytes()
{
    return ReadFile(TVX_TEST_DATA "/ini/worked_example.ini");
}

// Builds settings file bytes by hand, so damaged layouts are easy to write.
class FileBytes {
public:
    // Little-endian, lowest byte first: 12 becomes 0C 00 00 00.
    FileBytes& U32(uint32_t v)
    {
        for (int s = 0; s < 32; s += 8) bytes_.push_back(static_cast<uint8_t>(v >> s));
        return *this;
    }
    // Each UTF-16 unit becomes two bytes, low byte first, with no length prefix or terminator;
    // callers write any length themselves, so "v2013\n" adds 12 bytes.
    FileBytes& Text(std::u16string_view text)
    {
        for (char16_t u : text) {
            bytes_.push_back(static_cast<uint8_t>(u));
            bytes_.push_back(static_cast<uint8_t>(u >> 8));
        }
        return *this;
    }
    FileBytes& Lf() { return Text(u"\n"); }
    FileBytes& Raw(std::initializer_list<uint8_t> raw)
    {
        bytes_.insert(bytes_.end(), raw);
        return *this;
    }
    // The 12 is the byte length of the six-unit signature; the section count and a line feed
    // follow it.
    FileBytes& Header(uint32_t sections) { return U32(12).Text(u"v2013\n").U32(sections).Lf(); }
    // The id is written as text between brackets, so tests can also give ids that are not three
    // digits.
    FileBytes& SectionStart(std::u16string_view idText) { return Lf().Text(u"[").Text(idText).Text(u"]\n"); }
    // A zero integer count, so no names or values follow for the integer block.
    FileBytes& NoInts() { return U32(0); }
    FileBytes& EntryCount(uint32_t count) { return Lf().U32(count).Lf(); }
    // Key byte length, key, line feed, value byte length, then two zero words split by a line
    // feed, then the value; for key "sto" the first word is 6.
    FileBytes& TextEntry(std::u16string_view key, std::u16string_view value)
    {
        return Lf().U32(uint32_t(key.size() * 2)).Text(key).Lf().U32(uint32_t(value.size() * 2)).U32(0).Lf().U32(0).Text(value);
    }
    const Bytes& Get() const { return bytes_; }
    // Lets a builder chain stand wherever a Bytes is expected, as in the table initializers below.
    operator Bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

NrvIniFile LoadedStore()
{
    NrvIniFile store(u"v2013");
    store.LoadFromBytes({}); // an empty file: rejected, but the store counts as loaded
    return store;
}

// ReadText's result is ignored here; tests that must tell a missing key from an empty one call
// ReadText themselves.
std::u16string TextOf(const NrvIniFile& store, int32_t section, std::u16string_view key)
{
    StrW text;
    store.ReadText(section, key, text);
    return text.ToU16();
}

// Lists the text and binary entries in stored order; integer entries are not included, and a
// missing section gives an empty list.
std::vector<std::u16string> EntryKeys(const NrvIniFile& store, int32_t section)
{
    std::vector<std::u16string> keys;
    if (const tvx::Section* s = store.FindSection(section))
        for (size_t i = 0; i < s->Count(); ++i) keys.push_back(s->EntryAt(i).key.ToU16());
    return keys;
}

// Probes every id from 0 upward, so the result is ascending whatever order the file held the
// sections in.
std::vector<int32_t> SectionIds(const NrvIniFile& store)
{
    std::vector<int32_t> ids;
    for (int32_t id = 0; id <= NrvIniFile::kMaxSectionId; ++id)
        if (store.FindSection(id)) ids.push_back(id);
    return ids;
}

} // namespace

// Two writes on an empty store must reproduce the reference file exactly, which fixes the save
// order and encoding; the signature given without a line feed is kept with one.
TEST(NrvIniFile, WorkedExampleIsWrittenByteForByte)
{
    NrvIniFile store = LoadedStore();
    ASSERT_TRUE(store.WriteInt(2, u"isco", 1));
    ASSERT_TRUE(store.WriteText(2, u"sto", u"x"));
    EXPECT_EQ(store.SaveToBytes(), WorkedExampleBytes());
    EXPECT_EQ(store.Signature().View(), u"v2013\n");
}

// Loads the reference file from disk and saves it back over itself; the last check requires that
// nothing else is left in the directory after saving.
TEST(NrvIniFile, WorkedExampleLoadsAndSavesToTheSameFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("tavrenix.ini").toStdString();
    WriteFile(path, WorkedExampleBytes());

    NrvIniFile store(u"v2013");
    store.SetFilePath(dir.filePath("tavrenix.ini").toStdU16String());
    ASSERT_TRUE(store.LoadFile());
    EXPECT_EQ(store.ReadInt(2, u"isco", 7), 1);
    EXPECT_EQ(TextOf(store, 2, u"sto"), u"x");
    EXPECT_EQ(SectionIds(store), std::vector<int32_t>{2});

    ASSERT_TRUE(store.SaveFile());
    EXPECT_EQ(ReadFile(path), WorkedExampleBytes());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"tavrenix.ini"});
}

// A failed load of a missing file still marks the store loaded and empty, so reads give their
// defaults and writes are then allowed.
TEST(NrvIniFile, MissingFileGivesDefaultsAndAllowsWrites)
{
    QTemporaryDir dir;
    NrvIniFile store(u"v2013");
    store.SetFilePath(dir.filePath("absent.ini").toStdU16String());
    EXPECT_FALSE(store.WriteInt(1, u"a", 1)) << "writes need a load first";

    EXPECT_FALSE(store.LoadFile());
    EXPECT_TRUE(store.IsLoaded());
    EXPECT_TRUE(store.IsEmpty());
    EXPECT_EQ(store.ReadInt(2, u"isco", 42), 42);
    EXPECT_TRUE(store.WriteInt(2, u"isco", 3));
    EXPECT_FALSE(store.IsEmpty());
    EXPECT_EQ(store.ReadInt(2, u"isco", 42), 3);
}

// Before any load, every write fails and creates no section; after ClearLoaded binary reads are
// refused again, while text reads and deletes keep working on what is held.
TEST(NrvIniFile, WritesAndBinaryReadsAreRefusedUntilLoaded)
{
    NrvIniFile store(u"v2013");
    uint8_t byte = 1;
    EXPECT_FALSE(store.WriteInt(1, u"k", 1));
    EXPECT_FALSE(store.WriteText(1, u"k", u"t"));
    EXPECT_FALSE(store.WriteBinary(1, u"k", &byte, 1));
    EXPECT_EQ(store.SectionCount(), 0u);

    store.LoadFromBytes({});
    ASSERT_TRUE(store.WriteBinary(1, u"k", &byte, 1));
    store.ClearLoaded();
    EXPECT_FALSE(store.ReadBinary(1, u"k", &byte, 1));
    StrW text;
    EXPECT_TRUE(store.ReadText(1, u"k", text)) << "text reads work on whatever the store holds";
    EXPECT_TRUE(store.DeleteEntry(1, u"k"));
}

// Keys must be 1 to 255 units with no CR, LF or NUL, and ids must lie in 0..999; refused writes
// leave no section behind, while the boundary cases at the end succeed.
TEST(NrvIniFile, UnstorableKeysAndSectionIdsAreRefused)
{
    NrvIniFile store = LoadedStore();
    const std::u16string longKey(256, u'k');
    EXPECT_FALSE(store.WriteInt(1, u"", 1));
    EXPECT_FALSE(store.WriteText(1, u"", u"t"));
    EXPECT_FALSE(store.WriteInt(1, longKey, 1));
    EXPECT_FALSE(store.WriteText(1, longKey, u"t"));
    // Integer keys are lines of one text in the file.
    EXPECT_FALSE(store.WriteInt(1, u"a\nb", 1));
    EXPECT_FALSE(store.WriteInt(1, u"a\r", 1));
    EXPECT_FALSE(store.WriteText(1, std::u16string_view(u"a\0b", 3), u"t"));
    // Ids are written as three digits.
    EXPECT_FALSE(store.WriteInt(1000, u"k", 1));
    EXPECT_FALSE(store.WriteText(-1, u"k", u"t"));
    EXPECT_EQ(store.SectionCount(), 0u);

    EXPECT_TRUE(store.WriteInt(999, std::u16string(255, u'k'), 1));
    EXPECT_TRUE(store.WriteText(0, u"a b", u"t"));
}

// ReadInt gives the default for a stored negative value but returns zero and the largest positive
// value as stored; a missing section also gives the default.
TEST(NrvIniFile, NegativeIntegersReadAsTheDefault)
{
    NrvIniFile store = LoadedStore();
    store.WriteInt(3, u"neg", -5);
    store.WriteInt(3, u"zero", 0);
    store.WriteInt(3, u"big", 2147483647);
    EXPECT_EQ(store.ReadInt(3, u"neg", 9), 9);
    EXPECT_EQ(store.ReadInt(3, u"zero", 9), 0);
    EXPECT_EQ(store.ReadInt(3, u"big", 9), 2147483647);
    EXPECT_EQ(store.ReadInt(4, u"zero", 9), 9);

    // The value itself survives a round trip, only reading hides it.
    NrvIniFile reloaded = LoadedStore();
    ASSERT_TRUE(reloaded.LoadFromBytes(store.SaveToBytes()));
    EXPECT_EQ(reloaded.FindSection(3)->Ints()[1].value, -5); // big, neg, zero
}

// Text and binary share one entry per key: writing either kind replaces the other, so the section
// still holds a single entry after three writes.
TEST(NrvIniFile, TextAndBinaryReplaceEachOther)
{
    NrvIniFile store = LoadedStore();
    const uint8_t rect[4] = {1, 2, 3, 4};
    ASSERT_TRUE(store.WriteBinary(1, u"rt", rect, 4));
    StrW text(u"stale");
    EXPECT_TRUE(store.ReadText(1, u"rt", text));
    EXPECT_EQ(text.View(), u"") << "a binary entry reads as an empty text";

    ASSERT_TRUE(store.WriteText(1, u"rt", u"now text"));
    uint8_t out[4] = {9, 9, 9, 9};
    uint32_t length = 77;
    EXPECT_TRUE(store.ReadBinary(1, u"rt", out, sizeof out, &length));
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(out[0], 9) << "a text entry copies nothing";
    EXPECT_EQ(TextOf(store, 1, u"rt"), u"now text");

    ASSERT_TRUE(store.WriteBinary(1, u"rt", rect, 4));
    EXPECT_EQ(TextOf(store, 1, u"rt"), u"");
    EXPECT_EQ(store.FindSection(1)->Count(), 1u);
}

// With room for 3 of 6 stored bytes, only 3 are copied, the rest of the buffer keeps 0xEE, and the
// length reports all 6 stored bytes so a caller can see the value was cut.
TEST(NrvIniFile, ReadBinaryNeverWritesPastTheDestination)
{
    NrvIniFile store = LoadedStore();
    const uint8_t stored[6] = {10, 11, 12, 13, 14, 15};
    ASSERT_TRUE(store.WriteBinary(1, u"bools", stored, 6));

    std::array<uint8_t, 8> buffer{};
    buffer.fill(0xEE);
    uint32_t length = 0;
    ASSERT_TRUE(store.ReadBinary(1, u"bools", buffer.data(), 3, &length));
    EXPECT_EQ(length, 6u);
    EXPECT_EQ(buffer, (std::array<uint8_t, 8>{10, 11, 12, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));

    // This overload hands back a view of the store's own bytes instead of copying into a buffer.
    std::span<const uint8_t> own;
    ASSERT_TRUE(store.ReadBinary(1, u"bools", &own));
    EXPECT_EQ(Bytes(own.begin(), own.end()), (Bytes{10, 11, 12, 13, 14, 15}));
    EXPECT_FALSE(store.ReadBinary(1, u"missing", buffer.data(), buffer.size()));
    EXPECT_FALSE(store.ReadBinary(1, u"", buffer.data(), buffer.size()));
}

// Three bytes are saved followed by one zero pad byte, so the saved tail ends CC 00 while the
// read-back length stays 3.
TEST(NrvIniFile, OddBinaryLengthIsPaddedAndReadsBack)
{
    NrvIniFile store = LoadedStore();
    const uint8_t three[3] = {0xAA, 0xBB, 0xCC};
    ASSERT_TRUE(store.WriteBinary(2, u"bools", three, 3));
    const Bytes saved = store.SaveToBytes();
    const Bytes entryTail = {0x03, 0, 0, 0, 0x01, 0, 0, 0, 0x0A, 0, 0x01, 0, 0, 0, 0xAA, 0xBB, 0xCC, 0x00};
    ASSERT_GE(saved.size(), entryTail.size());
    EXPECT_EQ(Bytes(saved.end() - static_cast<std::ptrdiff_t>(entryTail.size()), saved.end()), entryTail);

    // A following entry proves the pad byte is skipped on reading.
    store.WriteText(2, u"sto", u"y");
    NrvIniFile reloaded = LoadedStore();
    ASSERT_TRUE(reloaded.LoadFromBytes(store.SaveToBytes()));
    uint8_t out[3] = {};
    uint32_t length = 0;
    ASSERT_TRUE(reloaded.ReadBinary(2, u"bools", out, 3, &length));
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(Bytes(out, out + 3), (Bytes{0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(TextOf(reloaded, 2, u"sto"), u"y");
}

// A zero-length binary value may come from a null pointer, reads back with length 0, and is saved
// with no pad byte.
TEST(NrvIniFile, ZeroLengthBinaryIsKeptAsEmptyText)
{
    NrvIniFile store = LoadedStore();
    ASSERT_TRUE(store.WriteBinary(1, u"k", nullptr, 0));
    uint32_t length = 5;
    EXPECT_TRUE(store.ReadBinary(1, u"k", nullptr, 0, &length));
    EXPECT_EQ(length, 0u);
    const Bytes tail = {0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0, 0, 0, 0, 0}; // V 0, text, no pad
    const Bytes saved = store.SaveToBytes();
    EXPECT_EQ(Bytes(saved.end() - 14, saved.end()), tail);
}

// Integer and text entries live apart, so one key holds both values; DeleteEntry removes only the
// text one, and the integer still reads 5.
TEST(NrvIniFile, SameKeyAsIntegerAndTextStaysTwoEntries)
{
    NrvIniFile store = LoadedStore();
    ASSERT_TRUE(store.WriteInt(2, u"sto", 5));
    ASSERT_TRUE(store.WriteText(2, u"sto", u"five"));
    NrvIniFile reloaded = LoadedStore();
    ASSERT_TRUE(reloaded.LoadFromBytes(store.SaveToBytes()));
    EXPECT_EQ(reloaded.ReadInt(2, u"sto", 0), 5);
    EXPECT_EQ(TextOf(reloaded, 2, u"sto"), u"five");
    EXPECT_TRUE(reloaded.DeleteEntry(2, u"sto"));
    EXPECT_FALSE(reloaded.DeleteEntry(2, u"sto")) << "integer entries are not removed";
    EXPECT_EQ(reloaded.ReadInt(2, u"sto", 0), 5);
}

// Written text keys land in sorted order (a_1, sfrm, sto, zz) and integer keys too, while a loaded
// section keeps the file's order and the load drops everything written before it.
TEST(NrvIniFile, NewEntriesGoToTheirSortedPlaceFileEntriesKeepFileOrder)
{
    NrvIniFile store = LoadedStore();
    for (const char16_t* key : {u"sto", u"a_1", u"zz", u"sfrm"}) store.WriteText(2, key, u"v");
    EXPECT_EQ(EntryKeys(store, 2), (std::vector<std::u16string>{u"a_1", u"sfrm", u"sto", u"zz"}));
    for (const char16_t* key : {u"m", u"b", u"a"}) store.WriteInt(2, key, 1);
    const auto& ints = store.FindSection(2)->Ints();
    EXPECT_EQ(ints[0].key.View(), u"a");
    EXPECT_EQ(ints[2].key.View(), u"m");

    const Bytes unsorted = FileBytes().Header(1).SectionStart(u"002").NoInts().EntryCount(2).TextEntry(u"zz", u"").TextEntry(u"aa", u"");
    ASSERT_TRUE(store.LoadFromBytes(unsorted));
    EXPECT_EQ(EntryKeys(store, 2), (std::vector<std::u16string>{u"zz", u"aa"}));
    ASSERT_TRUE(store.DeleteEntry(2, u"zz"));
    EXPECT_EQ(EntryKeys(store, 2), (std::vector<std::u16string>{u"aa"}));
    EXPECT_FALSE(store.DeleteEntry(5, u"aa"));
}

// Each key is "k", a letter cycling through a..z, and the unique unit 0x100 + i, so all 4096 keys
// differ; at the limit only new text or binary keys are refused.
TEST(NrvIniFile, SectionAndEntryLimitsRefuseTheWriteBeyond)
{
    NrvIniFile store = LoadedStore();
    for (int i = 0; i < 4096; ++i) ASSERT_TRUE(store.WriteText(1, u"k" + std::u16string(1, char16_t(u'a' + i % 26)) + std::u16string(1, char16_t(0x100 + i)), u""));
    EXPECT_FALSE(store.WriteText(1, u"another", u"v"));
    EXPECT_FALSE(store.WriteBinary(1, u"another", "x", 1));
    EXPECT_TRUE(store.WriteText(1, store.FindSection(1)->EntryAt(7).key.View(), u"rewritten"));
    EXPECT_TRUE(store.WriteInt(1, u"another", 1)) << "integer entries have no such limit";
    EXPECT_EQ(store.FindSection(1)->Count(), 4096u);
}

// Byte 4 is the first signature byte after the 4-byte length; the failed load also drops what the
// earlier good load put in the store.
TEST(NrvIniFile, WrongSignatureIsRejectedAndEmptiesTheStore)
{
    NrvIniFile store = LoadedStore();
    ASSERT_TRUE(store.LoadFromBytes(WorkedExampleBytes()));
    Bytes foreign = WorkedExampleBytes();
    foreign[4] = 'w'; // "w2013"
    EXPECT_FALSE(store.LoadFromBytes(foreign));
    EXPECT_EQ(store.SectionCount(), 0u);
    EXPECT_TRUE(store.IsEmpty());
}

// Accepts a signature field that is a shorter text, as long as it is the full one or ends in a
// line feed as here; refuses odd or oversized lengths, a longer or cut-short signature and a
// change of letter case, while a missing section count still loads.
TEST(NrvIniFile, HeaderChecks)
{
    struct Case {
        const char* name;
        Bytes bytes;
        bool accepted;
    };
    const Case cases[] = {
        {"exact", FileBytes().Header(0), true},
        {"shorter prefix", FileBytes().U32(6).Text(u"v2\n").U32(0), true},
        {"length 1", FileBytes().U32(1).Raw({0}), false},
        {"length 2049", FileBytes().U32(2049).Text(std::u16string(1025, u'v')), false},
        {"longer than the signature", FileBytes().U32(14).Text(u"v2013x\n").U32(0), false},
        {"short header", FileBytes().U32(12).Text(u"v201"), false},
        {"upper case", FileBytes().U32(12).Text(u"V2013\n").U32(0), false},
        {"no count after header", FileBytes().U32(12).Text(u"v2013\n"), true},
    };
    // A fresh store for each case, so no earlier load affects the result.
    for (const Case& c : cases) {
        NrvIniFile store(u"v2013");
        EXPECT_EQ(store.LoadFromBytes(c.bytes), c.accepted) << c.name;
    }
}

// Three sections are announced but only id 2 is present, so the missing two are created empty with
// the ids after it, 3 and 4.
TEST(NrvIniFile, MoreSectionsAnnouncedThanPresentGivesEmptySections)
{
    NrvIniFile store(u"v2013");
    const Bytes bytes = FileBytes().Header(3).SectionStart(u"002").NoInts().EntryCount(1).TextEntry(u"sto", u"x");
    ASSERT_TRUE(store.LoadFromBytes(bytes));
    EXPECT_EQ(SectionIds(store), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(TextOf(store, 2, u"sto"), u"x");

    // A count of 2^31 stops at the last id that can be written.
    ASSERT_TRUE(store.LoadFromBytes(FileBytes().Header(0x80000000u).Get()));
    // 1000 sections are ids 0 through 999, every id that fits in three digits.
    EXPECT_EQ(store.SectionCount(), 1000u);
    EXPECT_TRUE(store.IsEmpty());
}

// 5000 entries are announced; the first 4096 are kept, and the rest must still be read past, since
// section 2 after them is found.
TEST(NrvIniFile, SectionBeyondEntryLimitKeepsTheFirst4096AndTheNextSection)
{
    FileBytes file;
    file.Header(2).SectionStart(u"001").NoInts().EntryCount(5000);
    for (int i = 0; i < 5000; ++i) file.TextEntry(u"k" + std::u16string(1, char16_t(0x1000 + i)), u"v");
    file.SectionStart(u"002").NoInts().EntryCount(1).TextEntry(u"after", u"ok");

    NrvIniFile store(u"v2013");
    ASSERT_TRUE(store.LoadFromBytes(file.Get()));
    ASSERT_NE(store.FindSection(1), nullptr);
    EXPECT_EQ(store.FindSection(1)->Count(), 4096u);
    EXPECT_EQ(store.FindSection(1)->EntryAt(4095).key.ToU16(), u"k" + std::u16string(1, char16_t(0x1000 + 4095)));
    EXPECT_EQ(TextOf(store, 2, u"after"), u"ok");
}

// Every case still loads; the fields give the expected ids, text keys of section 1, and integer
// "a".
TEST(NrvIniFile, DamagedSectionsLoadWhatCanBeRead)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<int32_t> ids;
        std::vector<std::u16string> keysOf1; // text entries of section 1
        int32_t intA;                        // ReadInt(1, "a", -1)
    };
    // The integer block is a count, that many values, a names byte length, then one name per line
    // paired with the values in order; in "empty and CR lines skipped" the empty line and the lone
    // CR are dropped and "b\r" becomes b, so b gets 5 and a gets 6.
    const Case cases[] = {
        {"huge integer count", FileBytes().Header(1).SectionStart(u"001").U32(0x7FFFFFFF).U32(5), {1}, {}, -1},
        {"names length past the end", FileBytes().Header(1).SectionStart(u"001").U32(1).U32(5).U32(0xFFFFFFF0).Text(u"a\n"), {1}, {}, -1},
        {"more names than values", FileBytes().Header(1).SectionStart(u"001").U32(1).U32(5).U32(10).Text(u"a\nb\n").Raw({0, 0}).Lf().U32(0).Lf(), {1}, {}, 5},
        {"empty and CR lines skipped", FileBytes().Header(1).SectionStart(u"001").U32(2).U32(5).U32(6).U32(14).Text(u"\n\r\nb\r\na\n").Raw({0, 0}).Lf().U32(0).Lf(), {1}, {}, 6},
        {"repeated name keeps the first", FileBytes().Header(1).SectionStart(u"001").U32(2).U32(5).U32(6).U32(10).Text(u"a\na\n").Raw({0, 0}).Lf().U32(0).Lf(), {1}, {}, 5},
        {"huge entry count", FileBytes().Header(1).SectionStart(u"001").NoInts().EntryCount(0xFFFFFFFF).TextEntry(u"k", u"v"), {1}, {u"k"}, -1},
        {"key length past the end", FileBytes().Header(1).SectionStart(u"001").NoInts().EntryCount(2).TextEntry(u"k", u"v").Lf().U32(0x80000000).Text(u"x"), {1}, {u"k"}, -1},
        {"value length past the end", FileBytes().Header(1).SectionStart(u"001").NoInts().EntryCount(1).Lf().U32(2).Text(u"k").Lf().U32(0xFFFFFFFF).U32(1).Lf().U32(0).Raw({1, 2}), {1}, {}, -1},
        {"NUL inside keys", FileBytes().Header(1).SectionStart(u"001").NoInts().EntryCount(2).TextEntry(std::u16string(u"a\0b", 3), u"v").TextEntry(std::u16string(u"\0", 1), u"w"), {1}, {u"a"}, -1},
        {"odd text length", FileBytes().Header(1).SectionStart(u"001").NoInts().EntryCount(2).Lf().U32(2).Text(u"k").Lf().U32(3).U32(0).Lf().U32(0).Raw({'x', 0, 'y'}).TextEntry(u"n", u"v"), {1}, {u"k", u"n"}, -1},
        {"empty key not added", FileBytes().Header(1).SectionStart(u"001").NoInts().EntryCount(2).TextEntry(u"", u"v").TextEntry(u"k", u"v"), {1}, {u"k"}, -1},
        {"id is not a number", FileBytes().Header(1).SectionStart(u"x01").NoInts().EntryCount(0), {0}, {}, -1},
        {"repeated id keeps the first", FileBytes().Header(2).SectionStart(u"001").NoInts().EntryCount(1).TextEntry(u"first", u"").SectionStart(u"001").NoInts().EntryCount(1).TextEntry(u"second", u""), {1}, {u"first"}, -1},
        // A record cut short ends the file: the bytes of its value or names that are
        // there must not be read as the next section.
        {"value cut short holding a section", FileBytes().Header(2).SectionStart(u"001").NoInts().EntryCount(1).Lf().U32(2).Text(u"k").Lf().U32(200).U32(1).Lf().U32(0).SectionStart(u"003").U32(1).U32(5).U32(6).Text(u"a\n").Raw({0, 0}).Lf().U32(1).Lf().TextEntry(u"evil", u"x"), {1, 2}, {}, -1},
        {"names cut short holding a section", FileBytes().Header(2).SectionStart(u"001").U32(1).U32(5).U32(200).SectionStart(u"003").NoInts().EntryCount(1).TextEntry(u"evil", u"x"), {1, 2}, {}, -1},
        {"ids out of order are sorted", FileBytes().Header(2).SectionStart(u"005").NoInts().EntryCount(0).SectionStart(u"001").NoInts().EntryCount(1).TextEntry(u"k", u""), {1, 5}, {u"k"}, -1},
    };
    // Text keys are cut at the first NUL, so "a\0b" is kept as "a" and a key of only NUL becomes
    // empty and is dropped.
    for (const Case& c : cases) {
        NrvIniFile store(u"v2013");
        EXPECT_TRUE(store.LoadFromBytes(c.bytes)) << c.name;
        EXPECT_EQ(SectionIds(store), c.ids) << c.name;
        EXPECT_EQ(EntryKeys(store, 1), c.keysOf1) << c.name;
        EXPECT_EQ(store.ReadInt(1, u"a", -1), c.intA) << c.name;
    }
}

// A value length of 5 bytes gives two whole UTF-16 units; the odd last byte is dropped while the
// rest of the value is kept.
TEST(NrvIniFile, OddTextLengthDropsTheLastByteOnly)
{
    NrvIniFile store(u"v2013");
    const Bytes bytes = FileBytes().Header(1).SectionStart(u"001").NoInts().EntryCount(1).Lf().U32(2).Text(u"k").Lf().U32(5).U32(0).Lf().U32(0).Raw({'a', 0, 'b', 0, 'c'});
    ASSERT_TRUE(store.LoadFromBytes(bytes));
    EXPECT_EQ(TextOf(store, 1, u"k"), u"ab");
}

// Every cut of a saved file loads exactly when the 16-byte header (4-byte length plus 12 signature
// bytes) is complete, and a cut load never shows a value that differs from the original.
TEST(NrvIniFile, EveryTruncationOfAFileLoadsAPrefix)
{
    // Worked example plus a padded binary entry and a second section.
    NrvIniFile source = LoadedStore();
    source.LoadFromBytes(WorkedExampleBytes());
    source.WriteBinary(2, u"bools", "\x40\xC6\x0B", 3);
    source.WriteInt(7, u"cnt", 4);
    const Bytes full = source.SaveToBytes();

    // Cut 0 is included: empty input is refused, as LoadedStore also depends on.
    for (size_t cut = 0; cut <= full.size(); ++cut) {
        NrvIniFile store(u"v2013");
        const bool loaded = store.LoadFromBytes(std::span(full.data(), cut));
        EXPECT_EQ(loaded, cut >= 16) << cut; // the header is 16 bytes
        // Only the whole file must save back identically; shorter cuts are checked for holding
        // nothing foreign.
        if (cut == full.size()) {
            EXPECT_EQ(store.SaveToBytes(), full);
        } else if (loaded) {
            // Whatever was read is part of the original.
            EXPECT_LE(store.SectionCount(), 2u) << cut;
            const int32_t cnt = store.ReadInt(7, u"cnt", 4);
            EXPECT_EQ(cnt, 4) << cut;
            StrW text;
            if (store.ReadText(2, u"sto", text)) {
                EXPECT_TRUE(text.View() == u"x" || text.View() == u"") << cut;
            }
        }
    }
}

// The second constructor argument sets the first path; a path differing only in letter case still
// replaces it.
TEST(NrvIniFile, SetFilePathReplacesADifferentPath)
{
    NrvIniFile store(u"v2013", u"/opt/tvx/Tavrenix.ini");
    store.SetFilePath(u"/opt/tvx/tavrenix.ini");
    EXPECT_EQ(store.FilePath().View(), u"/opt/tvx/tavrenix.ini") << "paths here are case-sensitive";
}
