// Prints the cost of native calls from scripts and the time from process start to the
// first script statement, by running the real executable on bench/scripts/calls.php.
#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  std::string build = argc > 1 ? argv[1] : ".";
  std::string script = argc > 2 ? argv[2] : "bench/scripts/calls.php";
  timeval tv;
  gettimeofday(&tv, nullptr);
  double start = tv.tv_sec + tv.tv_usec / 1e6;
  std::string cmd = "QUORVALE_UNATTENDED=1 " + build + "/quorvale -run " + script + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return 1;
  char line[512];
  while (fgets(line, sizeof line, p)) {
    double first;
    if (std::sscanf(line, "FIRST_STATEMENT %lf", &first) == 1)
      std::printf("process start to first script statement: %.1f ms\n", (first - start) * 1000);
    else
      std::fputs(line, stdout);
  }
  return pclose(p) == 0 ? 0 : 1;
}
