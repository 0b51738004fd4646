#include "app/EditorLock.h"

#include <QLockFile>

#include <memory>

namespace EditorLock {

namespace {
std::unique_ptr<QLockFile>& held()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

Result take(const QString& folder)
{
    release();
    auto lock = std::make_unique<QLockFile>(folder + QString::fromLatin1(FileName));
    // Stale only when its process is gone: an editor left open for days
    // still holds its folder.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held() = std::move(lock);
        return Result::Held;
    }
    return lock->error() == QLockFile::LockFailedError ? Result::OtherRunning : Result::NoLock;
}

void release()
{
    held().reset();
}

} // namespace EditorLock
