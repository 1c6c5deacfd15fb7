#pragma once
// A disk that is really full: a tiny tmpfs mounted for one test. Mounting
// needs root (CAP_SYS_ADMIN); where it is refused, mounted() is false and the
// test skips itself:
//   SmallDisk disk;
//   if (!disk.mounted()) GTEST_SKIP() << disk.problem();
#include <cstddef>
#include <string>

namespace veltro::test {

class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes = 64 * 1024);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& problem() const { return problem_; }
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // Takes every free byte with a filler file; Free() gives them back.
  void Fill();
  void Free();
  // Remounts the disk read-only; false when that is refused.
  bool MakeReadOnly();

 private:
  std::string path_;
  bool mounted_ = false;
  std::string problem_;
};

}  // namespace veltro::test
