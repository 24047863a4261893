/*
 * Tests TExeStream, which keeps one image of an executable shared by all its instances and edits
 * named entries appended to it, each stored as a start tag, the upper-cased name, byte 0xB6, the
 * data, then an end tag repeating the name. The fixture writes a small host file and opens it, and
 * loadImage and withImage let tests set and inspect the shared image directly. The tests cover
 * case-insensitive lookup through a fixed byte table, how markers are told apart from data,
 * counting and naming entries, saving, extracting, streaming, and the find routine checked against
 * std::string::find.
 */
#include "payload/exestream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "payload/bytestream.h"
#include "support/scratchdir.h"

using qv::TExeStream;
using namespace qv::test;

namespace {

// An entry exactly as packers write it, built by hand.
std::string entry(const std::string& upperName, const std::string& data) {
  // For ("KEY", "v") this gives SO!#KEY, byte 0xB6, v, then EO!#KEY.
  return "SO!#" + upperName + "\xB6" + data + "EO!#" + upperName;
}

// In-memory ByteStream that exposes its position, so tests can check where TExeStream writes and
// whether it rewinds.
class MemoryStream : public qv::ByteStream {
 public:
  explicit MemoryStream(std::string content = {}) : content_(std::move(content)) {}
  bool readAll(std::string& out) override {
    out = content_;
    return true;
  }
  bool setPosition(std::uint64_t position) override {
    position_ = position;
    return true;
  }
  bool write(std::string_view bytes) override {
    // Writing past the end grows the content; writing inside it overwrites without truncating.
    if (content_.size() < position_ + bytes.size()) content_.resize(position_ + bytes.size());
    content_.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
    return true;
  }
  std::string content_;
  std::uint64_t position_ = 0;
};

class ExeStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    exePath = dir / "app/host.bin";
    writeBytes(exePath, exeBody);
    ::chmod(exePath.c_str(), 0755);
    // Each test starts from this freshly written host, so the image holds only exeBody until
    // entries are added.
    ASSERT_TRUE(exe.open(exePath));
  }
  std::string image() {
    std::string copy;
    TExeStream::withImage([&](std::string_view bytes) { copy = bytes; });
    return copy;
  }

  ScratchDir dir;
  // The body holds lower-case lookalikes of both tags, a zero byte and a 0xB6 byte; the explicit
  // length keeps the bytes after the zero.
  const std::string exeBody = std::string(
      "\x7F"
      "ELF host bytes so!# eo!#\0\xB6 end",
      32);
  std::string exePath;
  TExeStream exe;
};

TEST_F(ExeStreamTest, NamesMatchWithoutRegardToCase) {
  ASSERT_TRUE(exe.add("Launcher", "code"));
  EXPECT_EQ(exe.read("launcher"), "code");
  EXPECT_EQ(exe.read("LAUNCHER"), "code");
  EXPECT_TRUE(exe.exists("lAuNcHeR"));
  // add stores the name upper-cased and appends the entry at the end of the image.
  EXPECT_EQ(image(), exeBody + entry("LAUNCHER", "code"));

  // Cyrillic names through the fixed table: lower-case bytes find upper-case markers.
  ASSERT_TRUE(exe.add("\xE0\xFF\xB8\xBC", "cyr"));
  EXPECT_EQ(exe.read("\xC0\xDF\xA8\xA3"), "cyr");
  EXPECT_TRUE(exe.exists("\xC0\xDF\xA8\xA3"));
}

TEST(ExeStreamUpperCase, FixedByteTable) {
  const int pairs[][2] = {{0x61, 0x41}, {0x7A, 0x5A}, {0xE0, 0xC0}, {0xFF, 0xDF}, {0x83, 0x81},
                          {0x90, 0x80}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E},
                          {0x9F, 0x8F}, {0xA2, 0xA1}, {0xB3, 0xB2}, {0xB4, 0xA5}, {0xB8, 0xA8},
                          {0xBA, 0xAA}, {0xBC, 0xA3}, {0xBE, 0xBD}, {0xBF, 0xAF}};
  // Sample pairs from the table, including bytes above 0x7F.
  for (auto [from, to] : pairs) EXPECT_EQ(TExeStream::upperByte(from), to) << std::hex << from;
  int changed = 0;
  for (int b = 0; b < 256; ++b) changed += TExeStream::upperByte(b) != b;
  // The total of changed bytes pins the table: any added or lost mapping changes it.
  EXPECT_EQ(changed, 26 + 32 + 15);
  // Bytes left alone include an upper-case letter, the separator 0xB6, zero and the neighbours of
  // the lower-case ASCII range.
  for (int b : {0x41, 0xB6, 0xB5, 0xB9, 0xC0, 0x80, 0x00, 0x60, 0x7B})
    EXPECT_EQ(TExeStream::upperByte(b), b) << std::hex << b;
}

TEST_F(ExeStreamTest, ShorterNameAddedAfterItsExtensionReads) {
  // The tag of MODULES.HASH begins with SO!#MODULES, so reading Modules must require the separator
  // right after the name; the second half adds in the other order, plus a third name with another
  // suffix.
  exe.add("Modules.hash", "digest");
  exe.add("Modules", "a,b");
  EXPECT_EQ(exe.read("Modules"), "a,b");
  EXPECT_EQ(exe.read("Modules.hash"), "digest");
  exe.erase("Modules");
  EXPECT_EQ(image(), exeBody + entry("MODULES.HASH", "digest"));

  // Reopening reloads the host file and drops the earlier edits.
  ASSERT_TRUE(exe.open(exePath));
  exe.add("Modules", "a,b");
  exe.add("Modules.hash", "digest");
  exe.add("Modules_M", "c");
  EXPECT_EQ(exe.read("Modules"), "a,b");
  EXPECT_EQ(exe.read("Modules.hash"), "digest");
  EXPECT_EQ(exe.read("Modules_M"), "c");
}

TEST_F(ExeStreamTest, DuplicatesReadFirstAndEraseRemovesOneCopy) {
  exe.add("Data", "one");
  exe.add("Other", "x");
  exe.add("data", "two");
  // With two entries of one name, read returns the first in the image and erase removes only that
  // one.
  EXPECT_EQ(exe.read("DATA"), "one");
  exe.erase("Data");
  EXPECT_EQ(exe.read("Data"), "two");
  EXPECT_EQ(image(), exeBody + entry("OTHER", "x") + entry("DATA", "two"));
  exe.erase("Data");
  EXPECT_EQ(exe.read("Data"), "");
  EXPECT_FALSE(exe.exists("Data"));
  std::string before = image();
  // Erasing a name that is gone leaves the image unchanged.
  exe.erase("Data");
  EXPECT_EQ(image(), before);
}

// The end marker that closes an entry ends the image or is followed by the next start tag.
TEST_F(ExeStreamTest, DataHoldingEndMarkersReadsWhole) {
  // Each piece of data holds text shaped like the entry's own end marker, or like a start tag.
  const std::string cases[] = {"abcEO!#BLOBdef", "EO!#BLOB", "xEO!#BLOBEO!#BLOB", "EO!#BLOBSO!", "SO!#BLOB\xB6"};
  for (const std::string& data : cases) {
    ASSERT_TRUE(exe.open(exePath));
    exe.add("Blob", data);
    EXPECT_EQ(exe.read("Blob"), data) << data;
    exe.add("Next", "n");
    // Once Next is appended, the real end marker is followed by a start tag, which sets it apart
    // from the copies inside the data.
    EXPECT_EQ(exe.read("Blob"), data) << data;
    EXPECT_EQ(exe.read("Next"), "n") << data;
    exe.erase("Blob");
    EXPECT_EQ(image(), exeBody + entry("NEXT", "n")) << data;
  }
  // Bytes appended after the payload: the first end marker after the data closes the entry.
  TExeStream::loadImage(exeBody + entry("KEY", "data") + "signature", exePath);
  EXPECT_EQ(exe.read("key"), "data");
  TExeStream::loadImage(exeBody + entry("KEY", "aEO!#KEYb") + "signature", exePath);
  // Here the data itself holds EO!#KEY, so the read stops there and returns only "a".
  EXPECT_EQ(exe.read("key"), "a");
}

TEST_F(ExeStreamTest, MalformedEntriesReadEmptyAndAreNotErased) {
  // End marker before its start marker.
  TExeStream::loadImage("EO!#KEY" + std::string("pad") +
                            "SO!#KEY\xB6"
                            "data",
                        exePath);
  // An end marker found before the start marker makes the read empty, and erase then leaves the
  // image untouched.
  EXPECT_EQ(exe.read("key"), "");
  std::string before = image();
  exe.erase("key");
  EXPECT_EQ(image(), before);
  // Start marker without an end marker.
  TExeStream::loadImage(
      "SO!#KEY\xB6"
      "data and no end",
      exePath);
  // With no end marker at all the entry reads as empty.
  EXPECT_EQ(exe.read("key"), "");
}

TEST_F(ExeStreamTest, CountNamesAndExistsFollowStartTags) {
  exe.add("Launcher", "x");
  exe.add("PHPINI", "");
  exe.add("phpts.size", "123");
  // count follows start tags, so an entry with empty data still counts.
  EXPECT_EQ(exe.count(), 3);
  EXPECT_EQ(exe.name(1), "LAUNCHER");
  EXPECT_EQ(exe.name(2), "PHPINI");
  EXPECT_EQ(exe.name(3), "PHPTS.SIZE");
  // name is 1-based; 0 and indexes past the count give an empty string.
  EXPECT_EQ(exe.name(4), "");
  EXPECT_EQ(exe.name(0), "");
  EXPECT_TRUE(exe.exists("phpini"));
  // exists compares whole names: a prefix or a longer name is not found.
  EXPECT_FALSE(exe.exists("PHP"));
  EXPECT_FALSE(exe.exists("phpini.hash"));
  EXPECT_FALSE(exe.exists("missing"));

  // A tag counts while it starts no later than the eleventh-last byte; a name runs to the
  // next 0xB6, even past a following tag, and is empty without one.
  const std::pair<std::string, int> counts[] = {
      {"SO!#A\xB6"
       "12345",
       1},  // 11 bytes
      {"SO!#A\xB6"
       "1234",
       0},  // 10 bytes
      {"xSO!#A\xB6"
       "1234",
       0},
      {"SO!#SO!#B\xB6"
       "........",
       2},
  };
  for (const auto& [bytes, n] : counts) {
    TExeStream::loadImage(bytes, exePath);
    EXPECT_EQ(exe.count(), n) << bytes;
  }
  // From the last image: the first tag's name is "SO!#B", the second's "B", and exists finds the
  // former by that whole name.
  EXPECT_EQ(exe.name(1), "SO!#B");
  EXPECT_EQ(exe.name(2), "B");
  EXPECT_TRUE(exe.exists("so!#b"));
  TExeStream::loadImage("SO!#NONAME-AT-ALL............", exePath);
  EXPECT_EQ(exe.count(), 1);
  // A tag with no 0xB6 after it still counts but has an empty name.
  EXPECT_EQ(exe.name(1), "");
}

TEST_F(ExeStreamTest, UnchangedSaveIsByteIdenticalAndKeepsExecutableBits) {
  std::string bytes = exeBody + entry("LAUNCHER", std::string("\0\xB6\xFF", 3)) + entry("X", "y");
  writeBytes(exePath, bytes);
  ASSERT_TRUE(exe.open(exePath));
  ASSERT_TRUE(exe.save(dir / "copy.bin"));
  // An unchanged image is written back byte for byte, and the copy is executable for user, group
  // and others.
  EXPECT_EQ(readBytes(dir / "copy.bin"), bytes);
  EXPECT_EQ(modeOf(dir / "copy.bin") & 0111, 0111u);
}

TEST_F(ExeStreamTest, RelativeSavePathLandsInImageFolderAndMovesCurrentDirectory) {
  exe.add("Launcher", "packed");
  // The current folder is the scratch root, yet the relative name resolves against the image's
  // folder app/.
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  ASSERT_TRUE(exe.save("packed.bin"));
  EXPECT_EQ(readBytes(dir / "app/packed.bin"), exeBody + entry("LAUNCHER", "packed"));
  EXPECT_FALSE(exists(dir / "packed.bin"));
  // After saving, the process's current folder is the image's folder.
  EXPECT_EQ(cwd() + "/", dir / "app/");
  // Saving does not clear the edits.
  EXPECT_EQ(exe.read("Launcher"), "packed");
}

TEST_F(ExeStreamTest, ExtractCreatesFoldersAndSkipsEmptyEntries) {
  exe.add("Config", "x=1");
  exe.add("Empty", "");
  // Missing folders along the target path are created.
  ASSERT_TRUE(exe.extract("config", dir / "out/deep/php.ini"));
  EXPECT_EQ(readBytes(dir / "out/deep/php.ini"), "x=1");

  ASSERT_TRUE(exe.extract("Empty", dir / "empty/sub/file.txt"));
  EXPECT_TRUE(exists(dir / "empty/sub"));
  // An entry with empty data creates the folders but no file; a missing entry succeeds and writes
  // nothing.
  EXPECT_FALSE(exists(dir / "empty/sub/file.txt"));
  ASSERT_TRUE(exe.extract("Missing", dir / "missing/file.txt"));
  EXPECT_FALSE(exists(dir / "missing/file.txt"));

  // Relative paths resolve against the image's folder, for the folder and the file alike.
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  ASSERT_TRUE(exe.extract("Config", "rel/php.ini"));
  // rel/php.ini lands under app/, not under the current scratch root.
  EXPECT_EQ(readBytes(dir / "app/rel/php.ini"), "x=1");

  // A bare file name fails before anything is written.
  std::string error;
  EXPECT_FALSE(exe.extract("Config", "php.ini", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(exists(dir / "app/php.ini"));
}

TEST_F(ExeStreamTest, StreamsAreWrittenAtStartAndRewound) {
  exe.add("Data", "abc");
  MemoryStream target("XXXXXXXX");
  // Position 5 is ignored: readInto writes from offset 0, keeps the tail and rewinds to 0.
  target.position_ = 5;
  ASSERT_TRUE(exe.readInto("data", target));
  EXPECT_EQ(target.content_, "abcXXXXX");
  EXPECT_EQ(target.position_, 0u);

  MemoryStream source("streamed bytes");
  // addFromStream takes the whole content although the position is 8, then rewinds the source.
  source.position_ = 8;
  ASSERT_TRUE(exe.addFromStream("FromStream", source));
  EXPECT_EQ(exe.read("fromstream"), "streamed bytes");
  EXPECT_EQ(source.position_, 0u);
}

TEST_F(ExeStreamTest, AddFromFileAndOpenFailures) {
  writeBytes(dir / "ini.txt", "display_errors=0\n");
  ASSERT_TRUE(exe.addFromFile("PHPINI", dir / "ini.txt"));
  EXPECT_EQ(exe.read("phpini"), "display_errors=0\n");

  std::string error;
  EXPECT_FALSE(exe.addFromFile("X", dir / "none.txt", &error));
  // A missing source file fails with an error text about opening it.
  EXPECT_NE(error.find("Cannot open file"), std::string::npos);

  // A failed open keeps the image that was loaded.
  TExeStream other;
  EXPECT_FALSE(other.open(dir / "none.bin", &error));
  // other shares the image loaded by the fixture, so the entry added through exe is visible
  // through it.
  EXPECT_EQ(other.read("phpini"), "display_errors=0\n");
  EXPECT_EQ(TExeStream::imagePath(), exePath);
}

// The running program's own file is mapped rather than copied: it reads, counts, edits and
// gives back its pages exactly as a copy of the file would.
TEST(ExeStreamRunningProgram, MappedImageBehavesAsACopy) {
  // /proc/self/exe names the running test binary, read whole as the reference copy.
  std::string self = std::filesystem::read_symlink("/proc/self/exe");
  std::ifstream in(self, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(file.empty());
  auto image = [] {
    std::string copy;
    TExeStream::withImage([&](std::string_view bytes) { copy = bytes; });
    return copy;
  };
  // This test's own text holds start tags ("SO!#" above), so the program has some.
  int tags = 0;
  // Counts tags as count does: each must start no later than 11 bytes before the end, and the
  // search goes on just past each tag.
  for (size_t p = file.find("SO!#"); p != std::string::npos && p <= file.size() - 11; p = file.find("SO!#", p + 4))
    ++tags;

  TExeStream exe;
  ASSERT_TRUE(exe.open(self));
  EXPECT_TRUE(image() == file);
  EXPECT_EQ(exe.count(), tags);
  EXPECT_GT(tags, 0);
  EXPECT_FALSE(exe.exists("no such entry"));
  EXPECT_EQ(exe.read("no such entry"), "");
  TExeStream::releasePages();
  // After releasePages the image must still equal the file.
  EXPECT_TRUE(image() == file);

  ASSERT_TRUE(exe.add("Added", "payload bytes"));
  EXPECT_EQ(exe.read("added"), "payload bytes");
  EXPECT_EQ(exe.count(), tags + 1);
  // Adding to the mapped image appends as on a copy, and erasing restores the file exactly.
  EXPECT_TRUE(image() == file + entry("ADDED", "payload bytes"));
  exe.erase("added");
  EXPECT_TRUE(image() == file);
}

TEST(ExeStreamPaths, ScriptPathsUseForwardSlashes) {
  // Backslashes become forward slashes; forward slashes stay.
  EXPECT_EQ(TExeStream::scriptPath("a\\b/c\\d.exe"), "a/b/c/d.exe");
}

TEST(ExeStreamFind, AgreesWithPlainSearch) {
  // Cases built around overlapping partial matches, a needle longer than the text, an empty needle
  // and an empty text.
  const std::pair<std::string, std::string> fixed[] = {
      {"aabaabaaab", "aabaaab"}, {"abababac", "ababac"}, {"xxxx", "xxxxx"}, {"abc", ""}, {"", "a"},
      {"SO!#SO!#A", "SO!#A"},
  };
  for (const auto& [hay, needle] : fixed)
    EXPECT_EQ(TExeStream::find(hay, needle), hay.find(needle)) << hay << " / " << needle;
  // The third argument is the starting offset; an offset past the end gives npos.
  EXPECT_EQ(TExeStream::find("abcabc", "abc", 1), 3u);
  EXPECT_EQ(TExeStream::find("abc", "c", 4), std::string::npos);

  std::mt19937 rng(7);
  // Random texts of two letters make many overlapping partial matches; seed 7 keeps runs
  // repeatable.
  for (int round = 0; round < 2000; ++round) {
    std::string hay(rng() % 60, 'a'), needle(1 + rng() % 6, 'a');
    for (char& c : hay) c = static_cast<char>('a' + rng() % 2);
    for (char& c : needle) c = static_cast<char>('a' + rng() % 2);
    size_t from = rng() % (hay.size() + 1);
    ASSERT_EQ(TExeStream::find(hay, needle, from), hay.find(needle, from)) << hay << " / " << needle;
  }
  // Needles with punctuation, in text thick and thin with it.
  for (int round = 0; round < 2000; ++round) {
    // Odd rounds draw from three bytes, so punctuation is dense; even rounds draw from 27, so it
    // is sparse.
    const char* bytes = round % 2 ? "a!#" : "abcdefghijklmnopqrstuvwxyz!";
    const int kinds = round % 2 ? 3 : 27;
    std::string hay(rng() % 3000, 'a'), needle(1 + rng() % 6, 'a');
    for (char& c : hay) c = bytes[rng() % kinds];
    for (char& c : needle) c = bytes[rng() % kinds];
    size_t from = rng() % (hay.size() + 1);
    ASSERT_EQ(TExeStream::find(hay, needle, from), hay.find(needle, from)) << hay << " / " << needle;
  }
  // Long haystacks, and near misses at every place (first and last bytes match, the middle not).
  for (int round = 0; round < 200; ++round) {
    std::string hay(100 + rng() % 400, 'a'), needle(2 + rng() % 20, 'a');
    for (char& c : hay) c = static_cast<char>('a' + rng() % 3);
    for (char& c : needle) c = static_cast<char>('a' + rng() % 3);
    size_t from = rng() % (hay.size() + 1);
    ASSERT_EQ(TExeStream::find(hay, needle, from), hay.find(needle, from)) << hay << " / " << needle;
  }
  // Equal bytes except one in the middle: in a long run of 'a', first and last bytes match at
  // every place.
  std::string nearMiss = std::string(30, 'a') + "b" + std::string(30, 'a');
  std::string flat = std::string(200000, 'a');
  EXPECT_EQ(TExeStream::find(flat, nearMiss), std::string::npos);
  flat += nearMiss;
  // Appended at offset 200000, the needle is found there when searching from offset 5.
  EXPECT_EQ(TExeStream::find(flat, nearMiss, 5), 200000u);
}

}  // namespace
