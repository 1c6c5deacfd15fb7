// The one file writer: a failure at any step (a full disk, a failed fsync, a
// refused rename) leaves the old file byte for byte and no temporary file
// behind, and says which file and why. Failures are injected through the
// system-call seam, and made for real on a tiny full or read-only tmpfs.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/qt_file_store.h"
#include "support/small_disk.h"
#include "support/test_support.h"

namespace veltro::platform {
namespace {

namespace fs = std::filesystem;
using core::Bytes;
using test::ReadBytes;
using test::WriteBytes;

// One value per call the seam exposes; FailingCalls fails exactly the one named and passes the
// rest to the real calls.
enum class Step { Open, Write, Sync, Close, Rename };

// Real system calls, except that one step fails with the given error. A write
// may first take part of the data, as a disk does when it fills up halfway.
class FailingCalls : public FileCalls {
 public:
  // bytesTaken matters only for Step::Write. It is the total number of bytes the writes may pass
  // through before a write fails.
  FailingCalls(Step step, int error, std::size_t bytesTaken = 0) : step_(step), error_(error), taken_(bytesTaken) {}
  int Open(const char* path, int flags, mode_t mode) override {
    return step_ == Step::Open ? Fail() : FileCalls::Open(path, flags, mode);
  }
  // If the writer hands all 5120 bytes of kNew at once with taken 4096, this call writes and
  // reports 4096. The next call finds taken_ at 0 and fails with ENOSPC, as a disk does when it
  // fills halfway.
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (step_ != Step::Write) return FileCalls::Write(fd, data, size);
    if (taken_ == 0) return Fail();
    const std::size_t part = std::min(size, taken_);
    taken_ -= part;
    return FileCalls::Write(fd, data, part);
  }
  int Sync(int fd) override { return step_ == Step::Sync ? Fail() : FileCalls::Sync(fd); }
  // The descriptor is really closed before the failure is reported, so the case leaks no
  // descriptor while the writer still sees close fail.
  int Close(int fd) override {
    if (step_ != Step::Close) return FileCalls::Close(fd);
    FileCalls::Close(fd);
    return Fail();
  }
  int Rename(const char* from, const char* to) override {
    return step_ == Step::Rename ? Fail() : FileCalls::Rename(from, to);
  }

 private:
  // errno is set before -1 is returned, as a failed system call does, so the writer's error text
  // comes from the injected error.
  int Fail() {
    errno = error_;
    return -1;
  }
  Step step_;
  int error_;
  std::size_t taken_;
};

// Sorted so that comparisons do not depend on directory order. Comparing this list is how the
// tests detect a leftover temporary file.
std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The two contents differ in length and bytes, so any mix of them fails the byte-for-byte check.
// kNew's 5120 bytes exceed the 4096 that the halfway case lets through.
const Bytes kOld = {'o', 'l', 'd', '\n'};
const Bytes kNew(5120, 0x5A);

TEST(AtomicFileTest, AFailureAtAnyStepKeepsTheOldFileAndSaysWhy) {
  struct Case {
    const char* name;
    Step step;
    int error;
    std::size_t taken;
    const char* reason;
  };
  // Each reason is the standard message for its errno, and the expected context is "<path>:
  // <reason>".
  const Case cases[] = {
      {"open refused", Step::Open, EACCES, 0, "Permission denied"},
      {"disk full at once", Step::Write, ENOSPC, 0, "No space left on device"},
      {"disk full halfway", Step::Write, ENOSPC, 4096, "No space left on device"},
      {"fsync fails", Step::Sync, EIO, 0, "Input/output error"},
      {"close fails", Step::Close, EDQUOT, 0, "Disk quota exceeded"},
      {"read-only at rename", Step::Rename, EROFS, 0, "Read-only file system"},
  };
  // Each case gets a fresh folder and store, so a file left by one case cannot show up in another.
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string path = dir.File("doc.dat");
    WriteBytes(path, kOld);
    FailingCalls calls(c.step, c.error, c.taken);
    QtFileStore store(calls);
    const auto written = store.WriteAtomic(path, kNew);
    ASSERT_FALSE(written) << c.name;
    EXPECT_EQ(written.error().code, core::ErrorCode::FileError) << c.name;
    EXPECT_EQ(written.error().context, path + ": " + c.reason) << c.name;
    EXPECT_EQ(ReadBytes(path), kOld) << c.name;
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"doc.dat"}) << c.name << ": a temporary file is left";
  }
}

// The mode 0640 is set explicitly, so the check fails if the new file keeps whatever mode creation
// would give by default. Masking with 07777 drops the file-type bits of st_mode.
TEST(AtomicFileTest, ReplacesTheFileKeepingItsPermissions) {
  test::TempDir dir;
  const std::string path = dir.File("doc.dat");
  WriteBytes(path, kOld);
  ::chmod(path.c_str(), 0640);
  QtFileStore store;
  ASSERT_TRUE(store.WriteAtomic(path, kNew));
  EXPECT_EQ(ReadBytes(path), kNew);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"doc.dat"});
}

// Links are followed only to a regular file, which is rewritten while the link stays a link. Other
// link targets are refused with a reason: a fifo, a device, a folder or a missing file. A fifo or
// folder named directly is refused too.
TEST(AtomicFileTest, WritesThroughALinkOnlyToARegularFile) {
  test::TempDir dir;
  const std::string real = dir.File("real.ini");
  WriteBytes(real, kOld);
  fs::create_directory(dir.File("folder"));
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  fs::create_symlink(real, dir.File("to-file"));
  fs::create_symlink(dir.File("fifo"), dir.File("to-fifo"));
  fs::create_symlink("/dev/null", dir.File("to-device"));
  fs::create_symlink(dir.File("folder"), dir.File("to-folder"));
  fs::create_symlink(dir.File("missing"), dir.File("to-nothing"));
  QtFileStore store;

  // A link to a regular file updates that file and stays a link.
  ASSERT_TRUE(store.WriteAtomic(dir.File("to-file"), kNew));
  EXPECT_EQ(ReadBytes(real), kNew);
  EXPECT_TRUE(fs::is_symlink(dir.File("to-file")));

  struct Case {
    const char* name;
    const char* reason;
  };
  const Case refused[] = {
      {"to-fifo", "not a regular file"},          {"to-device", "not a regular file"}, {"to-folder", "is a folder"},
      {"to-nothing", "a link to a missing file"}, {"fifo", "not a regular file"},      {"folder", "is a folder"},
  };
  for (const Case& c : refused) {
    const auto written = store.WriteAtomic(dir.File(c.name), kNew);
    ASSERT_FALSE(written) << c.name;
    EXPECT_EQ(written.error().context, dir.File(c.name) + ": " + c.reason);
  }
  // After the refusals every target is as it was: /dev/null is still a character device, the fifo
  // is still a fifo, the missing target is still absent and the folder is still empty.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_fifo(dir.File("fifo")));
  EXPECT_FALSE(fs::exists(dir.File("missing")));
  EXPECT_TRUE(fs::is_empty(dir.File("folder")));
}

// Skipped when the small disk cannot be mounted. The listing must be exactly .filler and doc.dat,
// so no temporary file stays after the failure. After Free, the same store writes successfully, so
// the failed attempt left nothing that blocks a later write.
TEST(AtomicFileTest, OnARealFullDiskTheOldFileStays) {
  test::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.problem();
  const std::string path = disk.File("doc.dat");
  WriteBytes(path, kOld);
  disk.Fill();
  QtFileStore store;
  const auto written = store.WriteAtomic(path, kNew);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().context, path + ": No space left on device");
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(FolderEntries(disk.path()), (std::vector<std::string>{".filler", "doc.dat"}));

  // With room again the same write succeeds.
  disk.Free();
  ASSERT_TRUE(store.WriteAtomic(path, kNew));
  EXPECT_EQ(ReadBytes(path), kNew);
}

// Skipped rather than failed when the disk cannot be mounted or made read-only.
TEST(AtomicFileTest, OnAReadOnlyDiskTheWriteSaysSo) {
  test::SmallDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << disk.problem();
  const std::string path = disk.File("doc.dat");
  WriteBytes(path, kOld);
  if (!disk.MakeReadOnly()) GTEST_SKIP() << "cannot remount read-only";
  QtFileStore store;
  const auto written = store.WriteAtomic(path, kNew);
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().context, path + ": Read-only file system");
  EXPECT_EQ(ReadBytes(path), kOld);
}

}  // namespace
}  // namespace veltro::platform
