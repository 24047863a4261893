// Payload container figures: add and save a 100 MB entry, then read it back.
//   bench_payload [megabytes]
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/codec.h"
#include "payload/exestream.h"

namespace {

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  // A non-numeric argument gives 0 and so an empty entry; the count is shifted left by 20 to make
  // bytes.
  size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100;
  std::string folder = (std::filesystem::temp_directory_path() / "qvbench-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in the string's own buffer, so folder names the made
  // folder afterwards.
  if (!::mkdtemp(folder.data())) return 1;
  folder += "/";

  std::string host(4u << 20, '\0');  // a 4 MB host executable
  std::mt19937_64 rng(1);
  // The fixed seed gives the same host and entry bytes on every run; host bytes are masked to the
  // range 0 to 127.
  for (char& c : host) c = static_cast<char>(rng() & 0x7F);
  std::ofstream(folder + "host", std::ios::binary) << host;
  std::string entry(megabytes << 20, '\0');
  // Each draw fills eight bytes; the min keeps the last copy inside the string, though whole
  // megabytes are always a multiple of eight.
  for (size_t i = 0; i < entry.size(); i += 8) {
    uint64_t v = rng();
    entry.replace(i, std::min<size_t>(8, entry.size() - i), reinterpret_cast<const char*>(&v),
                  std::min<size_t>(8, entry.size() - i));
  }

  qv::TExeStream exe;
  auto t = std::chrono::steady_clock::now();
  if (!exe.open(folder + "host")) return 1;
  double openMs = since(t);

  t = std::chrono::steady_clock::now();
  exe.add("Modules", "a,b");
  exe.add("Data", entry);
  exe.add("Modules.hash", "0123456789abcdef0123456789abcdef");
  double addMs = since(t);

  t = std::chrono::steady_clock::now();
  std::string error;
  if (!exe.save(folder + "packed", &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  double saveMs = since(t);

  t = std::chrono::steady_clock::now();
  if (!exe.open(folder + "packed")) return 1;
  double reopenMs = since(t);

  t = std::chrono::steady_clock::now();
  // The lowercase name still finds the entry added as Modules.hash; a 32-character result is
  // reported as ok below.
  std::string back = exe.read("modules.hash");  // searched past the large entry
  double readMs = since(t);

  t = std::chrono::steady_clock::now();
  int count = exe.count();
  double countMs = since(t);

  t = std::chrono::steady_clock::now();
  std::string digest;
  // The digest is taken over the bytes handed to the callback, so the timing covers hashing the
  // whole image.
  qv::TExeStream::withImage([&](std::string_view bytes) { digest = qv::codec::md5Hex(bytes); });
  double digestMs = since(t);

  std::printf("payload entry: %zu MB on a %zu MB host\n", megabytes, host.size() >> 20);
  std::printf("add entry          %8.1f ms\n", addMs);
  // Throughput counts the entry plus the 4 MB host: 100 MB saved in 520 ms gives 104 / 0.52 = 200
  // MB/s.
  std::printf("save (atomic)      %8.1f ms  (%.0f MB/s)\n", saveMs, (megabytes + 4) / (saveMs / 1000));
  std::printf("add + save         %8.1f ms\n", addMs + saveMs);
  std::printf("open host          %8.1f ms\n", openMs);
  std::printf("open saved file    %8.1f ms\n", reopenMs);
  std::printf("read after entry   %8.1f ms  (%s)\n", readMs, back.size() == 32 ? "ok" : "WRONG");
  std::printf("count entries      %8.1f ms  (%d)\n", countMs, count);
  std::printf("digest of image    %8.1f ms\n", digestMs);
  // Removes the temporary folder with the host and packed files.
  std::filesystem::remove_all(folder);
  return 0;
}
