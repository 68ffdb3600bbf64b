#pragma once
// Saves finished recordings on a thread of its own, so no frame ever waits for the disk. Each level and
// profile keeps two files: its last run, and its best run (the quickest win), which a new run replaces
// only by winning faster.
#include "game/replay/Replay.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ReplaySaveJob {
    Replay replay;
    std::string lastPath, bestPath;
};

class ReplayWriter {
  public:
    ReplayWriter();
    // Finishes every save asked for before it returns.
    ~ReplayWriter();
    ReplayWriter(const ReplayWriter&) = delete;
    ReplayWriter& operator=(const ReplayWriter&) = delete;

    void Save(ReplaySaveJob job);
    // Returns once every save asked for so far is on the disk (or has failed).
    void WaitUntilDone();
    // What the saves had to say (failures), for the main thread's log; emptied by the call.
    std::vector<std::string> TakeMessages();

  private:
    void Run();
    void Write(const ReplaySaveJob& job);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<ReplaySaveJob> jobs_;
    std::vector<std::string> messages_;
    bool busy_ = false, stopping_ = false;
    std::thread thread_;
};

// True when `candidate` should become the best run in place of `best` (read from the best file; an
// unreadable one counts as none).
bool IsBetterRun(const ReplaySummary& candidate, const ReplaySummary* best);
