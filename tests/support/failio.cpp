// Preloaded into the converter by the tests (LD_PRELOAD), to make the reads
// or the writes of one file fail partway through, as a failing disk or a
// full one does, or its opens fail, as a file the run may not read does,
// or the opens and look-ups of every name in one folder fail, as in a
// folder the run may not search (the tests run as root, whom no file mode
// keeps out):
//
//   FAILIO_READ=<file>@<offset>    a read of the bytes at <offset> and
//                                  beyond fails with EIO
//   FAILIO_WRITE=<file>@<offset>   a write of the bytes at <offset> and
//                                  beyond fails with ENOSPC
//   FAILIO_OPEN=<file>             every open of the file fails with EACCES
//   FAILIO_UNSEARCHABLE=<folder>   the folder may not be searched: every
//                                  open and every look-up (stat, lstat,
//                                  access) of a name through it fails with
//                                  EACCES
//
// A read or write that starts before <offset> and reaches past it is cut
// short there, as the system cuts it; the next one fails. <file> is the last
// component of the file's path, <folder> any component before the last;
// "name*" matches every file whose last component begins with "name" (a
// scratch file, whose name the converter chooses), and for reads and
// writes a suffix "#n" takes only the n-th file so matched, counted from 1
// in the order in which they are first read or written. Every other file,
// and every file without the variables set, is opened, read and written as
// usual.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Rule {
  bool set = false;
  char name[256] = {};
  bool prefix = false;
  long nth = 0;  // 0: every matching file
  long long offset = 0;
  // The distinct files matched so far, in order.
  dev_t dev[64] = {};
  ino_t ino[64] = {};
  int seen = 0;
};

Rule g_read, g_write, g_open, g_unsearchable;
pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;

// A rule "<file>@<offset>", or "<file>" alone when `placed` is false.
void parse(const char* variable, Rule& rule, bool placed = true) {
  const char* v = std::getenv(variable);
  if (v == nullptr) return;
  const char* at = placed ? std::strrchr(v, '@') : v + std::strlen(v);
  if (at == nullptr) return;
  std::size_t n = std::size_t(at - v);
  if (n == 0 || n >= sizeof rule.name) return;
  std::memcpy(rule.name, v, n);
  rule.name[n] = '\0';
  if (char* hash = std::strrchr(rule.name, '#')) {
    rule.nth = std::strtol(hash + 1, nullptr, 10);
    *hash = '\0';
  }
  std::size_t len = std::strlen(rule.name);
  if (len > 0 && rule.name[len - 1] == '*') {
    rule.prefix = true;
    rule.name[len - 1] = '\0';
  }
  rule.offset = placed ? std::strtoll(at + 1, nullptr, 10) : 0;
  rule.set = true;
}

__attribute__((constructor)) void setup() {
  parse("FAILIO_READ", g_read);
  parse("FAILIO_WRITE", g_write);
  parse("FAILIO_OPEN", g_open, false);
  parse("FAILIO_UNSEARCHABLE", g_unsearchable, false);
}

// Whether the last component of `path` is a file the rule names.
bool names(const Rule& rule, const char* path) {
  const char* slash = std::strrchr(path, '/');
  const char* base = slash != nullptr ? slash + 1 : path;
  return rule.prefix ? std::strncmp(base, rule.name, std::strlen(rule.name)) == 0
                     : std::strcmp(base, rule.name) == 0;
}

// Whether `fd` is a file the rule aims at.
bool aims_at(Rule& rule, int fd) {
  if (!rule.set) return false;
  char link[64], path[PATH_MAX + 1];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = ::readlink(link, path, PATH_MAX);
  if (n <= 0) return false;
  path[n] = '\0';
  // A removed file (a scratch file) is shown with this mark after its name.
  const char* kDeleted = " (deleted)";
  std::size_t len = std::size_t(n), mark = std::strlen(kDeleted);
  if (len > mark && std::strcmp(path + len - mark, kDeleted) == 0) path[len - mark] = '\0';
  if (!names(rule, path)) return false;
  if (rule.nth == 0) return true;
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  pthread_mutex_lock(&g_lock);
  int k = 0;
  while (k < rule.seen && !(rule.dev[k] == st.st_dev && rule.ino[k] == st.st_ino)) ++k;
  if (k == rule.seen && rule.seen < 64) {
    rule.dev[k] = st.st_dev;
    rule.ino[k] = st.st_ino;
    ++rule.seen;
  }
  pthread_mutex_unlock(&g_lock);
  return k + 1 == rule.nth;
}

// How many of `count` bytes at `offset` of `fd` may pass under `rule`; -1,
// with errno set to `err`, when none may.
long long passable(Rule& rule, int err, int fd, long long offset, std::size_t count) {
  if (!aims_at(rule, fd)) return (long long)count;
  if (offset >= rule.offset) {
    if (count == 0) return 0;
    errno = err;
    return -1;
  }
  return std::min<long long>((long long)count, rule.offset - offset);
}

// Where a read or write without an offset of its own starts.
long long position(int fd) {
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  return at < 0 ? 0 : at;
}

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

using PreadFn = ssize_t (*)(int, void*, std::size_t, off_t);
using PwriteFn = ssize_t (*)(int, const void*, std::size_t, off_t);
using ReadFn = ssize_t (*)(int, void*, std::size_t);
using WriteFn = ssize_t (*)(int, const void*, std::size_t);
using OpenFn = int (*)(const char*, int, ...);
using OpenatFn = int (*)(int, const char*, int, ...);
using AccessFn = int (*)(const char*, int);

// Whether `path` leads through the folder the rule names: a component of
// that name with another after it.
bool through(const Rule& rule, const char* path) {
  const std::size_t len = std::strlen(rule.name);
  for (const char* c = path; *c != '\0';) {
    const char* end = std::strchr(c, '/');
    if (end == nullptr) return false;
    if (std::size_t(end - c) == len && std::strncmp(c, rule.name, len) == 0) return true;
    c = end + 1;
  }
  return false;
}

// Whether a look-up of `path` is to fail, as in a folder that may not be
// searched; errno is set then.
bool refused_look_up(const char* path) {
  if (!g_unsearchable.set || path == nullptr || !through(g_unsearchable, path)) return false;
  errno = EACCES;
  return true;
}

// Whether an open of `path` is to fail; errno is set then.
bool refused_open(const char* path) {
  if (refused_look_up(path)) return true;
  if (!g_open.set || path == nullptr || !names(g_open, path)) return false;
  errno = EACCES;
  return true;
}

// Whether an open with `flags` gives a mode: one that may create a file,
// as the C library tells it. O_TMPFILE holds the bit of O_DIRECTORY, so it
// counts only whole: an open of a directory passes no mode.
constexpr bool passes_mode(int flags) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

// The mode an open passes on.
#define FAILIO_MODE(flags, mode)           \
  mode_t mode = 0;                         \
  if (passes_mode(flags)) {                \
    std::va_list args;                     \
    va_start(args, flags);                 \
    mode = mode_t(va_arg(args, unsigned)); \
    va_end(args);                          \
  }

}  // namespace

extern "C" {

ssize_t pread(int fd, void* buf, std::size_t count, off_t offset) {
  static PreadFn real = next<PreadFn>("pread");
  const long long n = passable(g_read, EIO, fd, offset, count);
  return n < 0 ? -1 : real(fd, buf, std::size_t(n), offset);
}
ssize_t pread64(int fd, void* buf, std::size_t count, off_t offset) {
  static PreadFn real = next<PreadFn>("pread64");
  const long long n = passable(g_read, EIO, fd, offset, count);
  return n < 0 ? -1 : real(fd, buf, std::size_t(n), offset);
}
ssize_t pwrite(int fd, const void* buf, std::size_t count, off_t offset) {
  static PwriteFn real = next<PwriteFn>("pwrite");
  const long long n = passable(g_write, ENOSPC, fd, offset, count);
  return n < 0 ? -1 : real(fd, buf, std::size_t(n), offset);
}
ssize_t pwrite64(int fd, const void* buf, std::size_t count, off_t offset) {
  static PwriteFn real = next<PwriteFn>("pwrite64");
  const long long n = passable(g_write, ENOSPC, fd, offset, count);
  return n < 0 ? -1 : real(fd, buf, std::size_t(n), offset);
}
ssize_t read(int fd, void* buf, std::size_t count) {
  static ReadFn real = next<ReadFn>("read");
  const long long n = passable(g_read, EIO, fd, position(fd), count);
  return n < 0 ? -1 : real(fd, buf, std::size_t(n));
}
ssize_t write(int fd, const void* buf, std::size_t count) {
  static WriteFn real = next<WriteFn>("write");
  const long long n = passable(g_write, ENOSPC, fd, position(fd), count);
  return n < 0 ? -1 : real(fd, buf, std::size_t(n));
}

int open(const char* path, int flags, ...) {
  static OpenFn real = next<OpenFn>("open");
  FAILIO_MODE(flags, mode);
  return refused_open(path) ? -1 : real(path, flags, mode);
}
int open64(const char* path, int flags, ...) {
  static OpenFn real = next<OpenFn>("open64");
  FAILIO_MODE(flags, mode);
  return refused_open(path) ? -1 : real(path, flags, mode);
}
int openat(int dir, const char* path, int flags, ...) {
  static OpenatFn real = next<OpenatFn>("openat");
  FAILIO_MODE(flags, mode);
  return refused_open(path) ? -1 : real(dir, path, flags, mode);
}
int openat64(int dir, const char* path, int flags, ...) {
  static OpenatFn real = next<OpenatFn>("openat64");
  FAILIO_MODE(flags, mode);
  return refused_open(path) ? -1 : real(dir, path, flags, mode);
}

// A look-up of a name (stat and its kin), refused where a folder on the
// way may not be searched.
#define FAILIO_LOOK_UP(function, Buffer)                                     \
  int function(const char* path, Buffer* buf) noexcept {                     \
    static const auto real = next<int (*)(const char*, Buffer*)>(#function); \
    return refused_look_up(path) ? -1 : real(path, buf);                     \
  }
FAILIO_LOOK_UP(stat, struct stat)
FAILIO_LOOK_UP(stat64, struct stat64)
FAILIO_LOOK_UP(lstat, struct stat)
FAILIO_LOOK_UP(lstat64, struct stat64)

int access(const char* path, int how) noexcept {
  static AccessFn real = next<AccessFn>("access");
  return refused_look_up(path) ? -1 : real(path, how);
}

}  // extern "C"
