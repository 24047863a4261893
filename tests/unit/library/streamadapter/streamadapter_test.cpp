/*
 * Checks that StreamAdapter lets a TMemoryStream serve where TExeStream expects a byte stream:
 * adding takes the whole stream whatever its position and rewinds it, and reading into it writes
 * from offset zero without shrinking it.
 */
#include "library/streamadapter.h"

#include <gtest/gtest.h>

#include <string>

#include "payload/exestream.h"
#include "toolkit/kernel/tmemorystream.h"

using qv::StreamAdapter;
using qv::TExeStream;
using qv::TMemoryStream;

namespace {
// The embedded zero byte shows that lengths, not terminators, carry the data.
const std::string kData("abc\0def", 7);
}

TEST(StreamAdapter, AddTakesWholeStreamAndRewinds) {
  TExeStream::loadImage("host bytes", "");
  TMemoryStream m;
  m.Write(kData.data(), 7);  // position at the end
  StreamAdapter a(m);
  TExeStream exe;
  ASSERT_TRUE(exe.addFromStream("S", a));
  EXPECT_EQ(m.Position(), 0);
  EXPECT_EQ(exe.read("s"), kData);
}

TEST(StreamAdapter, ReadIntoWritesAtStartWithoutTruncating) {
  TExeStream::loadImage("host bytes", "");
  TExeStream exe;
  exe.add("S", kData);
  TMemoryStream out;
  out.Write("0123456789", 10);
  StreamAdapter b(out);
  ASSERT_TRUE(exe.readInto("S", b));
  EXPECT_EQ(out.Position(), 0);
  // Seven entry bytes overwrite the first seven of ten, so the old "789" stays at the end.
  EXPECT_EQ(out.DataString(), std::string("abc\0def789", 10));
}
