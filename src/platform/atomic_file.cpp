/*
 * Implements the write-to-temporary-then-rename file writer. Open resolves the target and creates
 * a uniquely named temporary file beside it, Append writes all the bytes, and Commit syncs, closes
 * and renames the temporary file over the target. Cancel, or the destructor for an uncommitted
 * file, removes what is left. The temporary file's open, write, fsync, close and rename go through
 * FileCalls so tests can inject failures, while lstat, realpath, fchmod, fchown and the folder
 * sync call the system directly. Fail keeps only the first error and cancels, so every later call
 * returns false.
 */
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace veltro::platform {

int FileCalls::Open(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}
ssize_t FileCalls::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}
int FileCalls::Sync(int fd) {
  return ::fsync(fd);
}
int FileCalls::Close(int fd) {
  return ::close(fd);
}
int FileCalls::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}

// A function-local static: one shared instance, created on first use.
FileCalls& SystemFileCalls() {
  static FileCalls calls;
  return calls;
}

std::string SystemReason(int errorNumber) {
  // Messages and logs are English; the process locale may be another.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c ? strerror_l(errorNumber, c) : std::strerror(errorNumber);
}

namespace {

// "doc.dat" gives ".", "/doc.dat" gives "/", and "a/b/doc.dat" gives "a/b".
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Each of the 8 characters takes the low 4 bits of one draw, giving 16^8 possible suffixes from
// one generator shared by all calls.
std::string RandomSuffix() {
  static std::mt19937 generator(std::random_device{}());
  static const char* hex = "0123456789abcdef";
  std::string suffix;
  for (int i = 0; i < 8; ++i) suffix += hex[generator() & 15];
  return suffix;
}

// fsync of the folder makes the rename itself survive a power cut. Not every
// file system can; the file is in place either way.
void SyncFolder(const std::string& folder) {
  // O_DIRECTORY makes the open fail on anything but a folder; any failure simply returns.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

AtomicFile::AtomicFile(std::string path, FileCalls& calls) : path_(std::move(path)), calls_(calls) {}

AtomicFile::~AtomicFile() {
  if (!committed_) Cancel();
}

bool AtomicFile::Fail(int errorNumber) {
  return Fail(SystemReason(errorNumber));
}

bool AtomicFile::Fail(const std::string& reason) {
  // Only the first reason is kept; a later failure keeps the message that explains the original
  // cause.
  if (error_.empty()) error_ = path_ + ": " + reason;
  Cancel();
  return false;
}

bool AtomicFile::Open() {
  // An empty path is reported as ENOENT, "No such file or directory".
  if (path_.empty()) return Fail(ENOENT);
  target_ = path_;
  struct stat link {};
  // lstat looks at the link itself rather than following it, so a link can be told apart from what
  // it points to.
  const bool exists = ::lstat(path_.c_str(), &link) == 0;
  // errno is read only when lstat failed; a missing file is allowed and will be created by the
  // rename.
  if (!exists && errno != ENOENT) return Fail(errno);
  struct stat file = link;
  if (exists && S_ISLNK(link.st_mode)) {
    // A link is followed only to a regular file: writing "through" a link to
    // /dev/zero must never replace the device with a text file.
    char resolved[PATH_MAX];
    // realpath follows the whole chain of links and fails with ENOENT when the final target does
    // not exist.
    if (!::realpath(path_.c_str(), resolved))
      return Fail(errno == ENOENT ? "a link to a missing file"
                                  : "a link that cannot be followed: " + SystemReason(errno));
    target_ = resolved;
    if (::stat(target_.c_str(), &file) != 0) return Fail(errno);
  }
  if (exists && S_ISDIR(file.st_mode)) return Fail("is a folder");
  if (exists && !S_ISREG(file.st_mode)) return Fail("not a regular file");

  // The temporary file lies in the target's own folder, so the rename stays within one file
  // system. For example, "/home/u/doc.dat" gives "/home/u/.doc.dat.tmp-" followed by 8 hex digits.
  const std::string stem = FolderOf(target_) + "/." + NameOf(target_) + ".tmp-";
  // Only EEXIST leads to another name; any other error stops at once. After 16 collisions the open
  // gives up.
  for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
    temporary_ = stem + RandomSuffix();
    // O_EXCL makes the call fail rather than open a file that is already there; the 0666 mode is
    // still reduced by the umask.
    fd_ = calls_.Open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    // errno is saved before anything else runs, so the reported reason is the open's own.
    const int reason = errno;
    temporary_.clear();
    return Fail(reason);
  }
  if (exists) {
    // The new file keeps the old one's permissions (and, for root, its owner).
    // Both are best effort: a file that cannot take them is still written.
    if (::fchmod(fd_, file.st_mode & 07777) != 0) errno = 0;
    if (::geteuid() == 0 && ::fchown(fd_, file.st_uid, file.st_gid) != 0) errno = 0;
  }
  return true;
}

bool AtomicFile::Append(const void* data, std::size_t size) {
  if (failed() || fd_ < 0) return false;
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = calls_.Write(fd_, bytes, size);
    // EINTR retries the same write. A short write advances and loops, so 10 bytes written as 6 and
    // then 4 succeed.
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Fail(errno);
    // A write that takes zero bytes is reported as ENOSPC, which also stops the loop from
    // spinning.
    if (written == 0) return Fail(ENOSPC);
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool AtomicFile::Commit() {
  if (failed() || fd_ < 0) return false;
  // The data is synced before the rename, so the name never points at a file whose contents are
  // not yet on disk.
  if (calls_.Sync(fd_) != 0) return Fail(errno);
  const int fd = fd_;
  // fd_ is cleared before Close, so Cancel, called by Fail, never closes the same descriptor a
  // second time.
  fd_ = -1;
  if (calls_.Close(fd) != 0) return Fail(errno);
  // Only after a successful rename is the file marked committed; before that, Fail's Cancel
  // unlinks the temporary file and the target stays as it was.
  if (calls_.Rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
  committed_ = true;
  temporary_.clear();
  // The folder sync's outcome is ignored; the commit has already succeeded.
  SyncFolder(FolderOf(target_));
  return true;
}

void AtomicFile::Cancel() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

std::string WriteFileAtomically(const std::string& path, const void* data, std::size_t size, FileCalls& calls) {
  AtomicFile file(path, calls);
  // Evaluation stops at the first step that fails, and that step has already set error().
  if (file.Open() && file.Append(data, size) && file.Commit()) return {};
  return file.error();
}

std::string CheckWritable(const std::string& path, FileCalls& calls) {
  AtomicFile file(path, calls);
  if (!file.Open()) return file.error();
  // Cancel removes the temporary file at once; the target is never touched.
  file.Cancel();
  return {};
}

}  // namespace veltro::platform
