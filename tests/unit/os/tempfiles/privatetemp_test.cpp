#include "os/privatetemp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/scratchdir.h"

using qv::PrivateTemp;
using namespace qv::test;

namespace {

// Points the environment at folders below a scratch folder for one test.
class PrivateTempTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir((dir / "runtime").c_str(), 0700);
    ::mkdir((dir / "tmp").c_str(), 0755);
    ::setenv("TMPDIR", (dir / "tmp").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("TMPDIR");
    ::unsetenv("XDG_RUNTIME_DIR");
  }
  std::string ownFolder() const { return dir / ("tmp/quorvale-" + std::to_string(::geteuid())); }

  ScratchDir dir;
};

TEST_F(PrivateTempTest, UsesPrivateRuntimeFolder) {
  ::setenv("XDG_RUNTIME_DIR", (dir / "runtime/").c_str(), 1);
  EXPECT_EQ(PrivateTemp::folder(), dir / "runtime/");
}

TEST_F(PrivateTempTest, FallsBackToPerUserFolderUnderTmpdir) {
  ::chmod((dir / "runtime").c_str(), 0755);  // not private: refused
  ::setenv("XDG_RUNTIME_DIR", (dir / "runtime").c_str(), 1);
  EXPECT_EQ(PrivateTemp::folder(), ownFolder() + "/");
  EXPECT_EQ(modeOf(ownFolder()), 0700u);

  ::unsetenv("XDG_RUNTIME_DIR");
  ::chmod(ownFolder().c_str(), 0755);  // our own folder with loose bits is tightened
  EXPECT_EQ(PrivateTemp::folder(), ownFolder() + "/");
  EXPECT_EQ(modeOf(ownFolder()), 0700u);
}

TEST_F(PrivateTempTest, RefusesPlantedPerUserFolder) {
  // A symbolic link planted where the per-user folder belongs, and a folder of another user.
  ::mkdir((dir / "elsewhere").c_str(), 0700);
  ASSERT_EQ(::symlink((dir / "elsewhere").c_str(), ownFolder().c_str()), 0);
  std::string first = PrivateTemp::folder();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, ownFolder() + "/");
  EXPECT_EQ(first.rfind(ownFolder() + "-", 0), 0u) << first;
  EXPECT_EQ(modeOf(first), 0700u);
  EXPECT_EQ(PrivateTemp::folder(), first);  // the fallback stays the same for the process

  // The host removes the fallback it made, with its content, when it ends.
  ASSERT_FALSE(PrivateTemp::makeSubfolders(first, "QRV30/abc").empty());
  writeBytes(first + "QRV30/abc/php.ini", "ini");
  ASSERT_EQ(::symlink((dir / "elsewhere").c_str(), (first + "link").c_str()), 0);
  writeBytes(dir / "elsewhere/keep", "keep");
  PrivateTemp::removeCreated();
  EXPECT_FALSE(exists(first));
  EXPECT_EQ(readBytes(dir / "elsewhere/keep"), "keep");  // a link inside is removed, not followed
  std::string next = PrivateTemp::folder();
  EXPECT_NE(next, first);
  EXPECT_TRUE(exists(next));
  PrivateTemp::removeCreated();
  EXPECT_FALSE(exists(next));
  EXPECT_TRUE(exists(dir / "elsewhere"));

  if (::geteuid() == 0) {
    ::unlink(ownFolder().c_str());
    ::mkdir(ownFolder().c_str(), 0700);
    ASSERT_EQ(::chown(ownFolder().c_str(), 65534, 65534), 0);
    EXPECT_NE(PrivateTemp::folder(), ownFolder() + "/");
  }
}

TEST_F(PrivateTempTest, SubfoldersNeverFollowLinks) {
  std::string base = dir / "runtime/";
  EXPECT_EQ(PrivateTemp::makeSubfolders(base, "QRV30/abc"), base + "QRV30/abc/");
  EXPECT_EQ(modeOf(base + "QRV30/abc"), 0700u);
  EXPECT_EQ(PrivateTemp::makeSubfolders(base, "QRV30/abc"), base + "QRV30/abc/");

  ::mkdir((dir / "target").c_str(), 0700);
  ASSERT_EQ(::symlink((dir / "target").c_str(), (base + "link").c_str()), 0);
  std::string error;
  EXPECT_EQ(PrivateTemp::makeSubfolders(base, "link/abc", &error), "");
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(exists(dir / "target/abc"));
  EXPECT_EQ(PrivateTemp::makeSubfolders(base, "QRV30/../x"), "");
}

}  // namespace
