#pragma once
// The one way the programs write a file. The bytes go to a temporary file in
// the target's own folder; every write, the fsync and the close are checked,
// and only when all of them succeeded is the temporary file renamed over the
// target. On any failure the old file is exactly as it was, the temporary
// file is gone, and error() names the file and the system's reason
// ("doc.dat: No space left on device").
//
// A target that is a symbolic link is written where the link points, but
// only when that is a regular file: a link to a device, a folder or nothing
// is refused, and so is a target that is not a regular file itself.
//
// Plain POSIX, no Qt: the simulated radio uses it too.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace veltro::platform {

// The system calls the writer makes. Tests replace one of them to make a
// write fail the way a full disk or a pulled stick does.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
};

// The real system calls.
FileCalls& SystemFileCalls();

class AtomicFile {
 public:
  explicit AtomicFile(std::string path, FileCalls& calls = SystemFileCalls());
  ~AtomicFile();  // an uncommitted file is cancelled
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file. False (error() set) when it cannot.
  bool Open();
  // Appends bytes; false after the first failed write, and every later call fails too.
  bool Append(const void* data, std::size_t size);
  // fsync, close and rename over the target. False when any step failed;
  // the target is then untouched.
  bool Commit();
  // Drops the temporary file; the target stays as it was.
  void Cancel();

  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

 private:
  bool Fail(int errorNumber);
  bool Fail(const std::string& reason);

  std::string path_;    // as given, for messages
  std::string target_;  // where the bytes end up (a link resolved)
  std::string temporary_;
  FileCalls& calls_;
  int fd_ = -1;
  bool committed_ = false;
  std::string error_;
};

// Writes the whole file in one go. Returns "" or the error text.
std::string WriteFileAtomically(const std::string& path, const void* data, std::size_t size,
                                FileCalls& calls = SystemFileCalls());

// Whether the file could be written now, found out without touching it: a
// temporary file is made beside it and removed again. Returns "" or the
// error text WriteFileAtomically would give (a missing or read-only folder,
// a target that is a folder or a device).
std::string CheckWritable(const std::string& path, FileCalls& calls = SystemFileCalls());

// The system's reason for an error number, in English whatever the locale.
std::string SystemReason(int errorNumber);

}  // namespace veltro::platform
