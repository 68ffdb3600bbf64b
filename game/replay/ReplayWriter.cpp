/*
 * Saves replays on one worker thread fed by a queue. Save adds a job and wakes Run, which takes
 * jobs in order and hands each to Write, where the last run is written and then, if it is better,
 * the best. mutex_ guards the queue, the messages and both flags; wake_ tells the worker of work
 * or stopping, and done_ tells WaitUntilDone that a job has ended.
 */
#include "game/replay/ReplayWriter.h"

#include "game/replay/ReplayCodec.h"
#include "platform/AtomicFile.h"
#include "platform/GamePaths.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace {

// The old best run, read without platform::ReadRegularFile: its refusals go to the game's log, which
// belongs to the main thread. Anything but a regular file of a replay's size counts as no best run, so a
// pipe or a folder there cannot hold up the writer.
bool ReadOldBest(const std::string& path, std::string& out) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > kMaxReplayFileBytes || error)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

bool IsBetterRun(const ReplaySummary& candidate, const ReplaySummary* best) {
    if (!candidate.finished) return false;
    // A tie keeps the old best: 60000 against 60000 is not better.
    return !best || !best->finished || candidate.playMs < best->playMs;
}

// The thread starts running here, so thread_ must stay the last member: the mutex, queue and flags
// have to exist first.
ReplayWriter::ReplayWriter() : thread_([this] { Run(); }) {}

ReplayWriter::~ReplayWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ReplayWriter::Save(ReplaySaveJob job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ReplayWriter::WaitUntilDone() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since a job being written has already been taken off it.
    done_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

std::vector<std::string> ReplayWriter::TakeMessages() {
    const std::lock_guard lock(mutex_);
    return std::exchange(messages_, {});
}

void ReplayWriter::Run() {
    for (;;) {
        ReplaySaveJob job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return; // stopping with nothing left to save
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        // Called with the mutex free, so Save need not wait for the disk; Write locks it itself to
        // add messages and would deadlock otherwise.
        Write(job);
        {
            const std::lock_guard lock(mutex_);
            busy_ = false;
        }
        done_.notify_all();
    }
}

void ReplayWriter::Write(const ReplaySaveJob& job) {
    const std::string bytes = EncodeReplay(job.replay);
    auto save = [&](const std::string& path) {
        platform::EnsureDirectory(path.substr(0, path.find_last_of('/')));
        if (bytes.empty() || !platform::WriteFileAtomically(path, bytes.data(), bytes.size())) {
            const std::lock_guard lock(mutex_);
            messages_.push_back(path + ": " + std::error_code(errno, std::generic_category()).message());
        }
    };
    save(job.lastPath);
    std::string old;
    Replay best;
    // A best run of another version fails to decode and counts as none, so a finished run replaces
    // it whatever its time.
    const bool bestRead =
        ReadOldBest(job.bestPath, old) && DecodeReplay(old, job.replay.version, best) == ReplayReading::Ok;
    if (IsBetterRun(job.replay.summary, bestRead ? &best.summary : nullptr)) save(job.bestPath);
}
