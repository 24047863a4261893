/*
 * Tests AtomicFile::write in a scratch folder: new files get the umask-limited mode or the mode
 * the caller names, replacements keep the existing file's bits, names up to the folder's limit
 * work, a symbolic link at the target is replaced rather than written through, and failed writes
 * leave no temporary entries behind.
 */
#include "os/atomicfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/scratchdir.h"

using qv::AtomicFile;
using namespace qv::test;

namespace {

size_t entriesIn(const std::string& folder) {
  size_t n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

TEST(AtomicFile, WritesAndReplacesWithoutLeftovers) {
  ScratchDir dir;
  // Umask 022 makes a fresh file 0644; the old mask is restored before the entry count is checked.
  mode_t mask = ::umask(022);
  ASSERT_TRUE(AtomicFile::write(dir / "a.txt", "first"));
  EXPECT_EQ(readBytes(dir / "a.txt"), "first");
  EXPECT_EQ(modeOf(dir / "a.txt"), 0644u);

  ::chmod((dir / "a.txt").c_str(), 0640);
  ASSERT_TRUE(AtomicFile::write(dir / "a.txt", std::string("second\0", 7)));
  EXPECT_EQ(readBytes(dir / "a.txt"), std::string("second\0", 7));
  EXPECT_EQ(modeOf(dir / "a.txt"), 0640u);  // an existing file keeps its bits

  ASSERT_TRUE(AtomicFile::write(dir / "run.bin", "exe", 0755));
  EXPECT_EQ(modeOf(dir / "run.bin"), 0755u);
  ::umask(mask);
  // Only the two written files remain, so neither replacement left a temporary name.
  EXPECT_EQ(entriesIn(dir.path()), 2u);
}

// The temporary name is short: any name the folder takes can be written, and replaced.
TEST(AtomicFile, LongestNameTheFolderTakes) {
  ScratchDir dir;
  long max = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(max, 20);
  // Two rounds cover creating and then replacing a file whose name is exactly the folder's limit.
  std::string name(size_t(max), 'n');
  for (const char* data : {"first", "second"}) {
    std::string error;
    ASSERT_TRUE(AtomicFile::write(dir / name, data, &error)) << error;
    EXPECT_EQ(readBytes(dir / name), data);
  }
  EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// Named and kept permission bits are set exactly, whatever the umask takes away.
TEST(AtomicFile, ModeBitsSurviveTheUmask) {
  ScratchDir dir;
  mode_t mask = ::umask(077);
  // Under umask 077 a plain create would give 0700, so 0755 surviving shows named bits are set
  // exactly.
  EXPECT_TRUE(AtomicFile::write(dir / "named.bin", "exe", 0755));
  writeBytes(dir / "kept.bin", "old");
  ::chmod((dir / "kept.bin").c_str(), 0754);
  EXPECT_TRUE(AtomicFile::write(dir / "kept.bin", "new"));
  EXPECT_TRUE(AtomicFile::write(dir / "fresh.txt", "x"));
  ::umask(mask);
  EXPECT_EQ(modeOf(dir / "named.bin"), 0755u);
  EXPECT_EQ(modeOf(dir / "kept.bin"), 0754u);
  EXPECT_EQ(modeOf(dir / "fresh.txt"), 0600u);  // a new file without named bits follows the umask
  EXPECT_EQ(entriesIn(dir.path()), 3u);
}

TEST(AtomicFile, ReplacesLinkInsteadOfWritingThroughIt) {
  ScratchDir dir;
  writeBytes(dir / "victim.txt", "keep");
  ASSERT_EQ(::symlink((dir / "victim.txt").c_str(), (dir / "link.txt").c_str()), 0);
  ASSERT_TRUE(AtomicFile::write(dir / "link.txt", "new"));
  // link.txt no longer leads to victim.txt, which keeps its old content.
  EXPECT_EQ(readBytes(dir / "victim.txt"), "keep");
  EXPECT_EQ(readBytes(dir / "link.txt"), "new");
}

TEST(AtomicFile, ReportsFailuresAndCleansUp) {
  ScratchDir dir;
  std::string error;
  EXPECT_FALSE(AtomicFile::write(dir / "no/such/folder/x", "data", &error));
  EXPECT_NE(error.find("Cannot create file"), std::string::npos) << error;
  // Writing over the scratch folder itself fails as well.
  EXPECT_FALSE(AtomicFile::write(dir.path(), "data", &error));

  ::mkdir((dir / "sub").c_str(), 0700);
  EXPECT_FALSE(AtomicFile::write(dir / "sub", "data", &error));  // a folder is not replaced
  // Neither sub nor the scratch folder gains a leftover entry from the refused write.
  EXPECT_EQ(entriesIn(dir / "sub"), 0u);
  EXPECT_EQ(entriesIn(dir.path()), 1u);
}

}  // namespace
