// libFuzzer target: memory-stream position sequences against a model (positions at the edges
// of the integer range are refused with the stream's error and change nothing), and the
// resource header around binary forms of any content, converted to text within the cap.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "toolkit/kernel/etoolkiterror.h"
#include "toolkit/kernel/tmemorystream.h"
#include "toolkit/streaming/tbinarytotext.h"
#include "toolkit/streaming/tcomponentstreaming.h"
#include "toolkit/streaming/treader.h"
#include "toolkit/streaming/ttexttobinary.h"
#include "toolkit/streaming/twriter.h"

namespace {

#define CHECK(cond)                \
  do {                             \
    if (!(cond)) __builtin_trap(); \
  } while (0)

using S = qv::TComponentStreaming;

// Reads the input front to back; zeros once it runs out.
struct Input {
  const uint8_t* p;
  size_t n;
  uint8_t Byte() { return n ? (--n, *p++) : 0; }
  int64_t Number() {
    switch (Byte() % 6) {
      case 0: return Byte();
      case 1: return -int64_t(Byte());
      case 2: return INT64_MAX - Byte();
      case 3: return INT64_MIN + Byte();
      case 4: return int64_t(1) << (40 + Byte() % 23);  // larger than any block
      default: {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = v << 8 | Byte();
        return int64_t(v);
      }
    }
  }
};

// A write or size the model can afford; ends past 2^40 must be refused by the stream.
constexpr int64_t kSmall = 1 << 20, kHuge = int64_t(1) << 40;

bool Refused(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const qv::EToolkitError& e) {
    CHECK(e.ClassName() == "EStreamError");
    return true;
  }
  return false;
}

void Positions(Input in) {
  qv::TMemoryStream s;
  std::string model;
  int64_t pos = 0;
  for (int step = 0; step < 64 && in.n; ++step) {
    switch (in.Byte() % 6) {
      case 0: {  // seek
        int origin = in.Byte() % 3;
        int64_t offset = in.Number(), base = origin == 0 ? 0 : origin == 1 ? pos : int64_t(model.size()), to = 0;
        bool overflow = __builtin_add_overflow(base, offset, &to);
        int64_t got = -1;
        bool refused = Refused([&] { got = s.Seek(offset, origin); });
        CHECK(refused == overflow);
        if (!overflow) {
          pos = to < 0 ? 0 : to;
          CHECK(got == pos);
        }
        break;
      }
      case 1: {  // write
        std::string bytes(in.Byte() % 16 + 1, char(in.Byte()));
        int64_t end = 0;
        bool overflow = __builtin_add_overflow(pos, int64_t(bytes.size()), &end);
        if (!overflow && end > kSmall && end <= kHuge) break;  // a real block this large: not here
        bool refused = Refused([&] { CHECK(s.Write(bytes.data(), int64_t(bytes.size())) == int64_t(bytes.size())); });
        CHECK(refused == (overflow || end > kHuge));
        if (!refused) {
          if (size_t(end) > model.size()) model.resize(size_t(end), '\0');
          model.replace(size_t(pos), bytes.size(), bytes);
          pos = end;
        }
        break;
      }
      case 2: {  // read
        int64_t count = in.Number();
        std::string buf(size_t(count > 0 && count < 64 ? count : 64), '\0');
        int64_t want = count < int64_t(buf.size()) ? count : int64_t(buf.size());
        int64_t got = s.Read(buf.data(), want);
        int64_t avail = pos < int64_t(model.size()) ? int64_t(model.size()) - pos : 0;
        int64_t expect = want <= 0 ? 0 : std::min(want, avail);
        CHECK(got == expect);
        if (got > 0) CHECK(std::memcmp(buf.data(), model.data() + pos, size_t(got)) == 0);
        pos += got;
        break;
      }
      case 3: {  // set size
        int64_t size = in.Number();
        if (size > kSmall && size <= kHuge) break;
        bool refused = Refused([&] { s.SetSize(size); });
        CHECK(refused == (size > kHuge));
        if (!refused) {
          model.resize(size_t(size < 0 ? 0 : size), '\0');
          if (pos > int64_t(model.size())) pos = int64_t(model.size());
        }
        break;
      }
      case 4: {  // copy from a second stream
        qv::TMemoryStream src;
        std::string bytes(in.Byte() % 32, 'c');
        src.WriteBuffer(bytes.data(), int64_t(bytes.size()));
        src.SetPosition(0);
        int64_t count = in.Byte() % 40;
        int64_t end = 0;
        bool overflow = __builtin_add_overflow(pos, count == 0 ? int64_t(bytes.size()) : count, &end);
        if (!overflow && end > kSmall && end <= kHuge) break;
        bool failed = false;
        try {
          s.CopyFrom(&src, count);
        } catch (const qv::EToolkitError&) {
          failed = true;
        }
        // Fewer bytes than asked is a read error before anything is written; nothing to copy
        // writes nothing, wherever the position is.
        int64_t copy = count == 0 ? int64_t(bytes.size()) : count;
        bool expectFail = copy > 0 && (overflow || end > kHuge || copy > int64_t(bytes.size()));
        CHECK(failed == expectFail);
        if (!failed && copy > 0) {
          if (size_t(pos + copy) > model.size()) model.resize(size_t(pos + copy), '\0');
          model.replace(size_t(pos), size_t(copy), bytes.substr(0, size_t(copy)));
          pos += copy;
        }
        break;
      }
      default: break;
    }
    CHECK(s.Size() == int64_t(model.size()));
    CHECK(s.Position() == pos);
    CHECK(model.empty() || std::memcmp(s.Memory(), model.data(), model.size()) == 0);
  }
}

// Arbitrary bytes as a resource: only the toolkit's errors leave; a text is within the cap.
// A resource made from text converts back to that text's canonical form.
void Resource(Input in) {
  std::string bytes(reinterpret_cast<const char*>(in.p), in.n);
  qv::TMemoryStream input, output;
  input.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  input.SetPosition(0);
  try {
    S::ObjectResourceToText(&input, &output);
    CHECK(output.Size() <= int64_t(qv::TBinaryToText::OutputLimit(bytes.size())));
    CHECK(input.Position() <= input.Size());
  } catch (const qv::EToolkitError&) {
  }

  std::string res;
  try {
    res = S::TextToResource(bytes);
  } catch (const qv::EToolkitError&) {
    return;
  }
  qv::TMemoryStream r, text;
  r.WriteBuffer(res.data(), int64_t(res.size()));
  r.SetPosition(0);
  S::ObjectResourceToText(&r, &text);  // must not fail
  CHECK(r.Position() == r.Size());
  std::string canonical = qv::TBinaryToText::Convert(qv::TTextToBinary::Convert(bytes));
  CHECK(text.DataString() == canonical);
}

}  // namespace

// The component reader and writer are not linked into this target: the form conversions and
// the resource header never reach them.
std::string qv::TWriter::WriteToString(TComponent*) { __builtin_trap(); }
qv::TComponent* qv::TReader::ReadRootComponent(TComponent*) { __builtin_trap(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Input in{data + 1, size - 1};
  if (data[0] & 1)
    Resource(in);
  else
    Positions(in);
  return 0;
}
