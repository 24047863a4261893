/* libcurl opened on first use, linked into the engine library in place of libcurl itself.
 *
 * The engine's curl extension only needs libcurl when a script makes a transfer, yet linking
 * it makes every start load libcurl and its tree (a second TLS library, Kerberos, LDAP, SSH,
 * ...): about half of what opening the engine costs. These functions stand for the ones the
 * extension calls; the first call that needs the library opens the system's libcurl.so.4 and
 * forwards to it. The extension's curl_global_init at engine start is remembered and carried
 * out at that load, so a program that never uses curl never loads it.
 *
 * Built by scripts/setup.sh into a static archive with hidden symbols. */
#define _GNU_SOURCE
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

/* Option and info values are read as one machine word and passed on unchanged: every type
 * they take (long, curl_off_t, pointers) is one word in the calling convention. */
_Static_assert(sizeof(long) == sizeof(void*) && sizeof(curl_off_t) == sizeof(void*),
               "option values are forwarded as one word");

#define CURL_LIBRARY "libcurl.so.4"

/* X(return type, name, parameters, arguments) for every function the extension calls. */
#define CURL_VALUE_FUNCTIONS(X)                                                                     \
  X(CURL*, curl_easy_duphandle, (CURL * h), (h))                                                    \
  X(char*, curl_easy_escape, (CURL * h, const char* s, int n), (h, s, n))                           \
  X(CURL*, curl_easy_init, (void), ())                                                              \
  X(CURLcode, curl_easy_pause, (CURL * h, int mask), (h, mask))                                     \
  X(CURLcode, curl_easy_perform, (CURL * h), (h))                                                   \
  X(const char*, curl_easy_strerror, (CURLcode c), (c))                                             \
  X(char*, curl_easy_unescape, (CURL * h, const char* s, int n, int* out), (h, s, n, out))          \
  X(CURLcode, curl_easy_upkeep, (CURL * h), (h))                                                    \
  X(CURLcode, curl_mime_data, (curl_mimepart * p, const char* d, size_t n), (p, d, n))              \
  X(CURLcode, curl_mime_data_cb,                                                                    \
    (curl_mimepart * p, curl_off_t n, curl_read_callback r, curl_seek_callback s,                   \
     curl_free_callback f, void* arg),                                                              \
    (p, n, r, s, f, arg))                                                                           \
  X(curl_mimepart*, curl_mime_addpart, (curl_mime * m), (m))                                        \
  X(CURLcode, curl_mime_filename, (curl_mimepart * p, const char* s), (p, s))                       \
  X(curl_mime*, curl_mime_init, (CURL * h), (h))                                                    \
  X(CURLcode, curl_mime_name, (curl_mimepart * p, const char* s), (p, s))                           \
  X(CURLcode, curl_mime_type, (curl_mimepart * p, const char* s), (p, s))                           \
  X(CURLMcode, curl_multi_add_handle, (CURLM * m, CURL * h), (m, h))                                \
  X(CURLMcode, curl_multi_cleanup, (CURLM * m), (m))                                                \
  X(CURLMsg*, curl_multi_info_read, (CURLM * m, int* left), (m, left))                              \
  X(CURLM*, curl_multi_init, (void), ())                                                            \
  X(CURLMcode, curl_multi_perform, (CURLM * m, int* running), (m, running))                         \
  X(CURLMcode, curl_multi_remove_handle, (CURLM * m, CURL * h), (m, h))                             \
  X(const char*, curl_multi_strerror, (CURLMcode c), (c))                                           \
  X(CURLMcode, curl_multi_wait,                                                                     \
    (CURLM * m, struct curl_waitfd * fds, unsigned n, int ms, int* ready), (m, fds, n, ms, ready))  \
  X(char*, curl_pushheader_bynum, (struct curl_pushheaders * h, size_t n), (h, n))                  \
  X(CURLSHcode, curl_share_cleanup, (CURLSH * s), (s))                                              \
  X(CURLSH*, curl_share_init, (void), ())                                                           \
  X(const char*, curl_share_strerror, (CURLSHcode c), (c))                                          \
  X(struct curl_slist*, curl_slist_append, (struct curl_slist * l, const char* s), (l, s))         \
  X(curl_version_info_data*, curl_version_info, (CURLversion v), (v))

#define CURL_VOID_FUNCTIONS(X)                                        \
  X(curl_easy_cleanup, (CURL * h), (h))                               \
  X(curl_easy_reset, (CURL * h), (h))                                 \
  X(curl_free, (void* p), (p))                                        \
  X(curl_mime_free, (curl_mime * m), (m))                             \
  X(curl_slist_free_all, (struct curl_slist * l), (l))

/* Called with one option value each. */
#define CURL_OPTION_FUNCTIONS(X)                       \
  X(CURLcode, curl_easy_setopt, CURL, CURLoption)      \
  X(CURLcode, curl_easy_getinfo, CURL, CURLINFO)       \
  X(CURLMcode, curl_multi_setopt, CURLM, CURLMoption)  \
  X(CURLSHcode, curl_share_setopt, CURLSH, CURLSHoption)

static struct {
#define FIELD(ret, name, params, args) ret(*name) params;
#define VOID_FIELD(name, params, args) void(*name) params;
#define OPTION_FIELD(ret, name, handle, option) ret (*name)(handle*, option, ...);
  CURL_VALUE_FUNCTIONS(FIELD)
  CURL_VOID_FUNCTIONS(VOID_FIELD)
  CURL_OPTION_FUNCTIONS(OPTION_FIELD)
  CURLcode (*curl_global_init)(long);
  void (*curl_global_cleanup)(void);
} real;

static pthread_once_t loadOnce = PTHREAD_ONCE_INIT;
static pthread_mutex_t initLock = PTHREAD_MUTEX_INITIALIZER;
static int loaded;       /* under initLock once set */
static long initFlags;   /* flags of the remembered global init */
static int initPending;  /* global inits not yet carried out, less cleanups */

static void* need(void* lib, const char* name) {
  void* f = dlsym(lib, name);
  if (!f) {
    fprintf(stderr, "curl: %s lacks %s\n", CURL_LIBRARY, name);
    abort();
  }
  return f;
}

/* Opens the library and carries out the remembered global init. A system without a usable
 * libcurl cannot run a transfer at all: that ends the process with the reason. */
static void load(void) {
  void* lib = dlopen(CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    fprintf(stderr, "curl: cannot load %s: %s\n", CURL_LIBRARY, dlerror());
    abort();
  }
#define RESOLVE(ret, name, ...) *(void**)&real.name = need(lib, #name);
#define RESOLVE_VOID(name, ...) *(void**)&real.name = need(lib, #name);
  CURL_VALUE_FUNCTIONS(RESOLVE)
  CURL_VOID_FUNCTIONS(RESOLVE_VOID)
  CURL_OPTION_FUNCTIONS(RESOLVE)
  RESOLVE_VOID(curl_global_init)
  RESOLVE_VOID(curl_global_cleanup)
  pthread_mutex_lock(&initLock);
  for (int i = 0; i < initPending; ++i) real.curl_global_init(initFlags);
  loaded = 1;
  pthread_mutex_unlock(&initLock);
}

static void ensureLoaded(void) { pthread_once(&loadOnce, load); }

#define DEFINE(ret, name, params, args) \
  ret name params {                     \
    ensureLoaded();                     \
    return real.name args;              \
  }
#define DEFINE_VOID(name, params, args) \
  void name params {                    \
    ensureLoaded();                     \
    real.name args;                     \
  }
#define DEFINE_OPTION(ret, name, handle, option) \
  ret name(handle* h, option o, ...) {           \
    va_list ap;                                  \
    va_start(ap, o);                             \
    void* value = va_arg(ap, void*);             \
    va_end(ap);                                  \
    ensureLoaded();                              \
    return real.name(h, o, value);               \
  }
CURL_VALUE_FUNCTIONS(DEFINE)
CURL_VOID_FUNCTIONS(DEFINE_VOID)
CURL_OPTION_FUNCTIONS(DEFINE_OPTION)

/* Before the load the global init is only remembered (it succeeds: the load reports its own
 * failure); after it, both go straight to the library. */
CURLcode curl_global_init(long flags) {
  pthread_mutex_lock(&initLock);
  CURLcode rc = CURLE_OK;
  if (loaded) {
    rc = real.curl_global_init(flags);
  } else {
    initFlags = flags;
    ++initPending;
  }
  pthread_mutex_unlock(&initLock);
  return rc;
}

void curl_global_cleanup(void) {
  pthread_mutex_lock(&initLock);
  if (loaded)
    real.curl_global_cleanup();
  else if (initPending > 0)
    --initPending;
  pthread_mutex_unlock(&initLock);
}
