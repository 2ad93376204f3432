// Fixed set of threads for blocking service work, so the window's thread never waits.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace corvantis {

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t threads);
  // Runs every task already posted, then joins the threads (unless stop() gave up on them).
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Queues a task. A task that throws is reported on stderr; the pool keeps running.
  // Returns false once the pool is shutting down (the task is not run).
  bool post(std::function<void()> task);
  std::size_t size() const { return threads_.size(); }
  // Takes no more tasks and waits up to `grace` for the posted ones to finish. True when all
  // did and the threads are joined; false when some task still runs: its thread is left
  // behind, and the caller should end the process without waiting for it.
  bool stop(std::chrono::milliseconds grace);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::size_t running_ = 0;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace corvantis
