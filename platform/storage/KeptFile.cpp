// KeptFile: pwritev from the start and fdatasync, on a descriptor checked against the path before each write.
#include "platform/storage/KeptFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include "platform/storage/Files.h"

namespace engine {

KeptFile::KeptFile(KeptFile&& other) noexcept { *this = std::move(other); }

KeptFile& KeptFile::operator=(KeptFile&& other) noexcept {
  if (this != &other) {
    Close();
    _path = std::move(other._path);
    _fd = std::exchange(other._fd, -1);
    _changes = other._changes;
    _entryUnsynced = other._entryUnsynced;
  }
  return *this;
}

void KeptFile::Close() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
}

int KeptFile::Open() {
  // The file is made only when the open finds none, which tells a new file (whose folder entry must reach the disk
  // too) without a call of its own.
  _fd = ::open(_path.c_str(), O_WRONLY | O_CLOEXEC);
  if (_fd < 0 && errno == ENOENT) {
    _fd = ::open(_path.c_str(), O_WRONLY | O_CLOEXEC | O_CREAT, 0644);
    _entryUnsynced = _entryUnsynced || _fd >= 0;
  }
  return _fd < 0 ? errno : 0;
}

bool KeptFile::StillAtPath() const {
  // Files counts every change this process makes at the path; a file removed or replaced from outside is left with
  // no link. The data folder is this process's while it runs, so nothing else moves a file within it.
  struct stat status {};
  return Files::ChangesOf(_path) == _changes && ::fstat(_fd, &status) == 0 && status.st_nlink > 0;
}

int KeptFile::WriteOver(std::string_view head, std::string_view text, bool sync) {
  if (_fd >= 0 && !StillAtPath()) Close();
  if (_fd < 0) {
    if (const int error = Open(); error != 0) return error;
  }
  int error = 0;
  for (std::size_t written = 0, total = head.size() + text.size(); written < total && error == 0;) {
    // A short write (rare for a regular file) goes on from where it stopped.
    const std::size_t fromHead = std::min(written, head.size());
    const std::size_t fromText = written - fromHead;
    iovec rest[2] = {{const_cast<char*>(head.data() + fromHead), head.size() - fromHead},
                     {const_cast<char*>(text.data() + fromText), text.size() - fromText}};
    const ssize_t count = ::pwritev(_fd, rest, 2, static_cast<off_t>(written));
    if (count >= 0) {
      written += static_cast<std::size_t>(count);
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  if (error == 0 && sync && ::fdatasync(_fd) != 0) error = errno;
  if (error != 0) {
    // A write that failed may have written over part of the file all the same.
    Close();
    Files::CountChange(_path);
    return error;
  }
  if (sync && _entryUnsynced) {
    Files::SyncFolderOf(_path);
    _entryUnsynced = false;
  }
  Files::NotifyWritten(_path);
  _changes = Files::ChangesOf(_path);
  return 0;
}

}  // namespace engine
