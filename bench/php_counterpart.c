/* The engine alone, as its command-line runner has it (same library, same extensions): runs a
 * one-line script and prints the resident memory. Usage: bench_php_counterpart */
#include <php_embed.h>

int main(int argc, char** argv) {
  PHP_EMBED_START_BLOCK(argc, argv)
  zend_eval_string(
      "preg_match('/VmRSS:\\s+(\\d+)/', file_get_contents('/proc/self/status'), $m);"
      "fwrite(fopen('php://stderr', 'w'), \"RSS_KB $m[1]\\n\");",
      NULL, "rss");
  PHP_EMBED_END_BLOCK()
  return 0;
}
