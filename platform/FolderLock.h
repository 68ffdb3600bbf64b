#pragma once
// An advisory lock (flock) on a file, held until released or the program ends: two programs writing the
// same files take turns, and a crash never leaves a stale lock behind.
#include <string>

namespace platform {

class FolderLock {
  public:
    enum class Result { Taken, HeldElsewhere, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Creates the lock file when needed and takes the lock without waiting. On Failed errno says why.
    Result TryTake(const std::string& lockFile);
    void Release();
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

} // namespace platform
