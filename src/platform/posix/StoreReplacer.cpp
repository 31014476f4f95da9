#include "platform/posix/StoreReplacer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/posix/SaveFailureReport.h"

namespace platform {
StoreReplacer::~StoreReplacer() {
  if (!_worker.joinable()) return;
  {
    const std::lock_guard lock(_mutex);
    _ending = true;
  }
  _wake.notify_one();
  _worker.join();
}

void StoreReplacer::StartWorker() {
  if (!_worker.joinable()) _worker = std::thread([this] { Work(); });
}

void StoreReplacer::Hand(const std::filesystem::path& target, std::uint64_t save, std::string& text) {
  if (!_worker.joinable()) {
    Job job{target, save, {}};
    job.text.swap(text);
    _done.push_back(Replace(job));
    text.swap(job.text);
    return;
  }
  {
    const std::lock_guard lock(_mutex);
    const auto waiting =
        std::find_if(_waiting.begin(), _waiting.end(), [&](const Job& job) { return job.target == target; });
    if (waiting != _waiting.end()) {
      waiting->save = save;
      waiting->text.swap(text);
    } else {
      _waiting.push_back({target, save, {}});
      _waiting.back().text.swap(text);
    }
  }
  _wake.notify_one();
}

void StoreReplacer::Finish() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _waiting.empty() && !_busy; });
}

void StoreReplacer::TakeDone(std::vector<Outcome>& outcomes) {
  outcomes.clear();
  const std::lock_guard lock(_mutex);
  outcomes.swap(_done);
}

void StoreReplacer::Work() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _ending || !_waiting.empty(); });
    if (_waiting.empty()) return;
    _writing.swap(_waiting);
    _busy = true;
    lock.unlock();
    std::vector<Outcome> outcomes;
    for (const Job& job : _writing) outcomes.push_back(Replace(job));
    lock.lock();
    for (Outcome& outcome : outcomes) _done.push_back(std::move(outcome));
    _writing.clear();
    _busy = false;
    _idle.notify_all();
  }
}

StoreReplacer::Outcome StoreReplacer::Replace(const Job& job) {
  Outcome outcome{job.target, job.save, false, {}};
  const std::filesystem::path folder = _files->Folder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path temporary = _files->Temporary(::getpid());
  const int fd = _disk->OpenOwn(temporary, true);
  if (fd < 0) {
    outcome.failure = SaveFailureReport::Reason("creating", temporary, errno);
    return outcome;
  }
  int failure = _disk->WriteAtStart(fd, job.text);
  if (failure == 0 && _disk->Sync(fd) != 0) failure = errno;
  if (_disk->Close(fd) != 0 && failure == 0) failure = errno;
  if (failure != 0) {
    _disk->Unlink(temporary);
    outcome.failure = SaveFailureReport::Reason("writing", temporary, failure);
    return outcome;
  }
  if (_disk->Rename(temporary, job.target) != 0) {
    failure = errno;
    _disk->Unlink(temporary);
    outcome.failure = SaveFailureReport::Reason("replacing", job.target, failure);
    return outcome;
  }
  outcome.renamed = true;
  // Without it the rename may not survive a power loss.
  if (const int synced = _disk->SyncFolder(folder); synced != 0)
    outcome.failure = SaveFailureReport::Reason("syncing the folder", folder, synced);
  return outcome;
}

}  // namespace platform
