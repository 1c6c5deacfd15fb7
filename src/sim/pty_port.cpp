/*
 * Gives the simulator the radio's end of a serial line. Open creates a pseudo-terminal, keeps its
 * slave side open, sets that side to raw mode at 9600 baud and makes the master non-blocking. Link
 * can then publish the slave path under a fixed name, and Read and Write move bytes through the
 * master. The destructor removes the symlink and closes both descriptors.
 */
#include "sim/pty_port.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace veltro::sim {

namespace {
std::string SystemError(const std::string& what) {
  return what + ": " + strerror(errno);
}
}  // namespace

std::unique_ptr<PtyPort> PtyPort::Open(std::string& error) {
  // Held in a unique_ptr from the start, so each early nullptr return destroys it and the
  // destructor closes any descriptors already opened.
  std::unique_ptr<PtyPort> port(new PtyPort());
  port->master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (port->master_ < 0) {
    error = SystemError("posix_openpt");
    return nullptr;
  }
  if (grantpt(port->master_) != 0 || unlockpt(port->master_) != 0) {
    error = SystemError("grantpt/unlockpt");
    return nullptr;
  }
  const char* name = ptsname(port->master_);
  if (!name) {
    error = SystemError("ptsname");
    return nullptr;
  }
  port->slavePath_ = name;
  port->slaveKeeper_ = open(name, O_RDWR | O_NOCTTY);
  if (port->slaveKeeper_ < 0) {
    error = SystemError("open " + port->slavePath_);
    return nullptr;
  }
  // A serial line carries bytes: no echo, no line editing, no CR/LF changes.
  termios raw{};
  if (tcgetattr(port->slaveKeeper_, &raw) != 0) {
    error = SystemError("tcgetattr");
    return nullptr;
  }
  cfmakeraw(&raw);
  cfsetispeed(&raw, B9600);
  cfsetospeed(&raw, B9600);
  if (tcsetattr(port->slaveKeeper_, TCSANOW, &raw) != 0) {
    error = SystemError("tcsetattr");
    return nullptr;
  }
  const int flags = fcntl(port->master_, F_GETFL);
  fcntl(port->master_, F_SETFL, flags | O_NONBLOCK);
  return port;
}

PtyPort::~PtyPort() {
  if (!linkPath_.empty()) unlink(linkPath_.c_str());
  if (slaveKeeper_ >= 0) close(slaveKeeper_);
  if (master_ >= 0) close(master_);
}

bool PtyPort::Link(const std::string& path, std::string& error) {
  struct stat existing {};
  // lstat examines the link itself, so even a symlink whose target is gone is found and replaced.
  if (lstat(path.c_str(), &existing) == 0) {
    if (!S_ISLNK(existing.st_mode)) {
      error = path + " exists and is not a symlink; not replacing it";
      return false;
    }
    unlink(path.c_str());
  }
  if (symlink(slavePath_.c_str(), path.c_str()) != 0) {
    error = SystemError("symlink " + path);
    return false;
  }
  linkPath_ = path;
  return true;
}

long PtyPort::Read(std::uint8_t* out, std::size_t size) {
  const ssize_t n = read(master_, out, size);
  // With the master non-blocking, an empty buffer fails with EAGAIN; that, any other error and end
  // of file all come back as 0.
  return n > 0 ? static_cast<long>(n) : 0;
}

bool PtyPort::Write(const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(master_, data + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    // EAGAIN (buffer full), EINTR and a zero-byte write all go on to wait for room; any other
    // error ends the write.
    if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
    pollfd room{master_, POLLOUT, 0};
    // A timeout after 1000 ms or a poll error gives false, even when part of the data has already
    // gone out.
    if (poll(&room, 1, 1000) <= 0) return false;
  }
  return true;
}

}  // namespace veltro::sim
