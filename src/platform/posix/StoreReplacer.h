#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/posix/StoreDisk.h"
#include "platform/posix/StoreFiles.h"

namespace platform {

// Replaces the files of a preferences store whole: a temporary file, fsync,
// rename, fsync of the folder. The fsyncs cost a millisecond or more, too
// much for a frame, so once the worker is started they run on a thread of
// its own: the caller hands over the text and goes on, and a newer text for
// the same file replaces one still waiting. What each replacement came to
// is collected by the caller (TakeDone), so that it logs from its own
// thread and in order. Until the worker is started, a replacement is done
// at once on the caller's thread, the same way (a test's disk that records
// every operation is kept by one thread).
class StoreReplacer {
 public:
  struct Outcome {
    std::filesystem::path target;
    std::uint64_t save = 0;
    bool renamed = false;  // the new file took the old one's place
    std::string failure;   // empty, or why it failed
  };

  StoreReplacer(const StoreFiles& files, StoreDisk& disk) : _files(&files), _disk(&disk) {}
  // Writes what was handed over, then ends the worker.
  ~StoreReplacer();
  StoreReplacer(const StoreReplacer&) = delete;
  StoreReplacer& operator=(const StoreReplacer&) = delete;

  void StartWorker();
  // Replaces `target` with `text` (swapped out: the caller gets back an
  // earlier text's buffer, for its capacity), `save` being the number of
  // the save it holds.
  void Hand(const std::filesystem::path& target, std::uint64_t save, std::string& text);
  // Waits until everything handed over is written.
  void Finish();
  // Moves the outcomes since the last call into `outcomes`, oldest first.
  void TakeDone(std::vector<Outcome>& outcomes);

 private:
  struct Job {
    std::filesystem::path target;
    std::uint64_t save = 0;
    std::string text;
  };

  void Work();
  Outcome Replace(const Job& job);

  const StoreFiles* _files;
  StoreDisk* _disk;
  std::mutex _mutex;
  std::condition_variable _wake;  // a job waits, or the worker is to end
  std::condition_variable _idle;  // nothing waits and nothing is being written
  std::vector<Job> _waiting;
  std::vector<Job> _writing;  // the worker's own, while it writes them
  std::vector<Outcome> _done;
  bool _busy = false;
  bool _ending = false;
  std::thread _worker;
};

}  // namespace platform
