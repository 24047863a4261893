// Prints, from one run, what drawing and decoding cost through the script functions against
// the same work done by Qt directly: one canvas_lineto against a QPainter line on a QImage
// (a painter per line, as each canvas call needs, and one painter for all lines), and
// picture_loadstr of a 12-megapixel JPEG against QImage::loadFromData.
// Usage: bench_graphics BUILD_DIR [SCRIPT]
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;
double nsSince(Clock::time_point t, int n) {
  return std::chrono::duration<double, std::nano>(Clock::now() - t).count() / n;
}
}  // namespace

int main(int argc, char** argv) {
  std::string build = argc > 1 ? argv[1] : "build";
  std::string script = argc > 2 ? argv[2] : "bench/scripts/graphics.php";
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);

  // A 12-megapixel photograph-like JPEG: smooth gradients with fine detail.
  QImage photo(4000, 3000, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
    for (int x = 0; x < photo.width(); ++x)
      line[x] = qRgb((x / 16 + y / 7) & 255, (x * y / 997) & 255, ((x ^ y) / 3) & 255);
  }
  QByteArray jpeg;
  {
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    photo.save(&buf, "JPEG", 90);
  }
  std::string path = "/tmp/qv_bench_12mp_" + std::to_string(getpid()) + ".jpg";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(jpeg.data(), 1, size_t(jpeg.size()), f);
    std::fclose(f);
  }

  const int n = 200000;
  QImage canvas(400, 400, QImage::Format_ARGB32);
  canvas.fill(Qt::white);
  auto t = Clock::now();
  for (int i = 0; i < n; ++i) {
    QPainter p(&canvas);
    p.setPen(QPen(Qt::black, 0));
    p.drawLine((i * 37) % 400, (i * 91) % 400, ((i + 1) * 37) % 400, ((i + 1) * 91) % 400);
  }
  double painterPerLine = nsSince(t, n);
  t = Clock::now();
  {
    QPainter p(&canvas);
    p.setPen(QPen(Qt::black, 0));
    for (int i = 0; i < n; ++i) p.drawLine((i * 37) % 400, (i * 91) % 400, ((i + 1) * 37) % 400, ((i + 1) * 91) % 400);
  }
  double onePainter = nsSince(t, n);
  // The best of five decodes, taken before and again after the script's run, so both sides
  // see the same load of the machine.
  double decode = 1e300;
  auto decodeQt = [&] {
    for (int k = 0; k < 5; ++k) {
      auto start = Clock::now();
      QImage img;
      img.loadFromData(jpeg);
      decode = std::min(decode, nsSince(start, 1) / 1e6);
    }
  };
  decodeQt();

  std::string cmd =
      "QUORVALE_UNATTENDED=1 QT_QPA_PLATFORM=offscreen " + build + "/quorvale -run " + script + " " + path + " 2>&1";
  std::map<std::string, double> figures;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char line[512], name[64];
    double v;
    while (fgets(line, sizeof line, p))
      if (std::sscanf(line, "%63s %lf", name, &v) == 2) figures[name] = v;
    pclose(p);
  }
  std::remove(path.c_str());
  decodeQt();
  double call = figures["SCRIPT_CALL_NS"], lineto = figures["SCRIPT_LINETO_NS"], load = figures["SCRIPT_DECODE_MS"];
  std::printf("native call from a script (canvas_pen)  %8.1f ns\n", call);
  std::printf("canvas_lineto on a bitmap from a script %8.1f ns\n", lineto);
  std::printf("QPainter line, a painter per line       %8.1f ns\n", painterPerLine);
  std::printf("QPainter line, one painter for all      %8.1f ns\n", onePainter);
  std::printf("  canvas_lineto / (call + painter per line) = %.2f (goal <= 2)\n", lineto / (call + painterPerLine));
  std::printf("  canvas_lineto / (call + one painter)      = %.2f\n", lineto / (call + onePainter));
  std::printf("12 MP JPEG: picture_loadstr %8.2f ms, QImage::loadFromData %8.2f ms, ratio %.2f (goal <= 1.1)\n", load,
              decode, load / decode);
  return 0;
}
