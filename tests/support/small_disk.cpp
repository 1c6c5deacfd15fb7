/*
 * Mounts a tmpfs of the requested size on a fresh folder under /tmp, so a test can meet a disk
 * that is really full. Any failure stops the constructor early and leaves mounted() false with the
 * reason in problem(). Fill() uses up the space with one appended filler file and Free() unlinks
 * it, so the two can alternate within one test. The destructor unmounts only what was mounted and
 * then removes the folder.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace veltro::test {

SmallDisk::SmallDisk(std::size_t bytes) {
  std::string pattern = "/tmp/veltro-disk-XXXXXX";
  if (!::mkdtemp(pattern.data())) {
    problem_ = std::string("no temporary folder: ") + std::strerror(errno);
    return;
  }
  path_ = pattern;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
  // MS_NOSUID and MS_NODEV keep set-id programs and device files on the scratch disk from having
  // any effect; mode=0777 lets a test that does not run as root still write to it.
  if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    problem_ = std::string("cannot mount a small tmpfs (needs root): ") + std::strerror(errno);
    return;
  }
  mounted_ = true;
}

SmallDisk::~SmallDisk() {
  // MNT_DETACH lets the unmount go through even while a file on the disk is still open.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  if (!path_.empty()) ::rmdir(path_.c_str());
}

void SmallDisk::Fill() {
  const int fd = ::open(File(".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) return;
  const std::vector<char> block(4096, 'f');
  // Whole blocks first, then single bytes for the last partial page.
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  // Once fewer than 4096 bytes remain, the block writes fail, so single bytes take up what is
  // left.
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
}

void SmallDisk::Free() {
  ::unlink(File(".filler").c_str());
}

// Without a mount there is nothing to remount, so the call returns false without touching the
// folder.
bool SmallDisk::MakeReadOnly() {
  return mounted_ && ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace veltro::test
