// The same work as bench/scripts/perf_*.php done in C++ straight on Qt, for the figures of
// bench/run_all.sh. Modes:
//   buttons N   create N buttons (caption, bounds, enabled, tool tip) on a shown window; with
//               a third argument "count" the loop is bracketed by bench_phase() and not painted
//   click N     N clicks of a button to a C++ slot; phases split by bench_phase() for callgrind
//   start       a window with one button: prints the wall-clock time of its first paint
//   rss         an empty window shown: prints the resident memory
//   threads N [R]  the script threads' CPU-bound loop (N steps) in one QThread, then in two
//               at once: what two cores of this machine give two busy threads, best of R
//               rounds (3)
#include <sys/time.h>

#include <QApplication>
#include <QPushButton>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern "C" __attribute__((noinline)) void bench_phase() { asm volatile(""); }

namespace {

class Window : public QWidget {
 public:
  bool reportPaint = false;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
    if (!reportPaint) return;
    reportPaint = false;
    timeval tv;
    gettimeofday(&tv, nullptr);
    std::fprintf(stderr, "PAINTED %.6f\n", tv.tv_sec + tv.tv_usec / 1e6);
    QApplication::quit();
  }
};

long rssKb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// The loop of perf_threads.php, one step at a time as the engine runs it (not vectorised).
long spin(long n) {
  long s = 0;
  for (long i = 0; i < n; ++i) {
    s += i % 7;
    asm volatile("" : "+r"(s));
  }
  return s;
}

// Wall-clock ms of `count` threads each running spin(n) at once.
double runThreads(int count, long n) {
  std::vector<QThread*> threads;
  for (int k = 0; k < count; ++k) threads.push_back(QThread::create([n] { spin(n); }));
  auto t0 = std::chrono::steady_clock::now();
  for (QThread* t : threads) t->start();
  for (QThread* t : threads) {
    t->wait();
    delete t;
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* mode = argc > 1 ? argv[1] : "buttons";
  const int n = argc > 2 ? std::atoi(argv[2]) : 1000;
  Window window;
  if (!std::strcmp(mode, "buttons")) {
    window.resize(800, 800);
    window.show();
    app.processEvents();
    const bool count = argc > 3 && !std::strcmp(argv[3], "count");
    if (count) bench_phase();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
      auto* b = new QPushButton(&window);
      b->setText(QString("b%1").arg(i));
      b->setGeometry((i % 40) * 20, (i / 40) % 40 * 20, 18, 18);
      b->setEnabled((i & 1) == 0);
      b->setToolTip("button");
      b->show();
    }
    auto t1 = std::chrono::steady_clock::now();
    if (count) {
      bench_phase();
      return 0;
    }
    app.processEvents();
    auto t2 = std::chrono::steady_clock::now();
    std::fprintf(stderr, "BUTTONS %d %.3f %.3f\n", n, std::chrono::duration<double, std::milli>(t1 - t0).count(),
                 std::chrono::duration<double, std::milli>(t2 - t0).count());
  } else if (!std::strcmp(mode, "click")) {
    auto* b = new QPushButton("Button", &window);
    volatile int count = 0;
    QObject::connect(b, &QPushButton::clicked, b, [&count] { count = count + 1; });
    for (int i = 0; i < 100; ++i) b->click();
    bench_phase();
    for (int i = 0; i < n; ++i) {
    }
    bench_phase();
    for (int i = 0; i < n; ++i) emit b->clicked();
    bench_phase();
    for (int i = 0; i < n; ++i) b->click();
    bench_phase();
  } else if (!std::strcmp(mode, "start")) {
    window.setWindowTitle("Start");
    window.resize(320, 240);
    new QPushButton("Button", &window);
    window.reportPaint = true;
    window.show();
    return app.exec();
  } else if (!std::strcmp(mode, "threads")) {
    const long steps = argc > 2 ? std::atol(argv[2]) : 300000000;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    double best1 = 1e300, best2 = 1e300;
    for (int r = 0; r < rounds; ++r) {
      best1 = std::min(best1, runThreads(1, steps));
      best2 = std::min(best2, runThreads(2, steps));
    }
    std::fprintf(stderr, "THREADS1 %.3f\nTHREADS2 %.3f\n", best1, best2);
  } else if (!std::strcmp(mode, "rss")) {
    window.show();
    app.processEvents();
    std::fprintf(stderr, "RSS_KB %ld\n", rssKb());
  }
  return 0;
}
