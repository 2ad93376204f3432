/*
 * Runs posted closures in the order they were queued, on a fixed set of threads. post() appends
 * under mutex_ and wakes one sleeper; run() takes the front task, executes it with the mutex
 * released and keeps running_ current. The destructor and stop() both end the pool by setting
 * stopping_ under that mutex, and stop() also waits on idle_, which run() signals once nothing is
 * queued or running.
 */
#include "worker_pool.h"

#include <exception>
#include <iostream>

namespace corvantis {

WorkerPool::WorkerPool(std::size_t threads) {
  // With no thread at all, queued tasks would never run.
  if (threads == 0) threads = 1;
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) {
    if (t.joinable()) t.join();
  }
}

bool WorkerPool::stop(std::chrono::milliseconds grace) {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  wake_.notify_all();
  const bool drained = idle_.wait_for(lock, grace, [this] { return queue_.empty() && running_ == 0; });
  lock.unlock();
  for (auto& t : threads_) {
    if (drained) {
      t.join();
    } else {
      t.detach();
    }
  }
  return drained;
}

bool WorkerPool::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(task));
  }
  wake_.notify_one();
  return true;
}

void WorkerPool::run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping and drained
      task = std::move(queue_.front());
      queue_.pop_front();
      // Counted under the same lock as the pop, so stop() cannot see the task as neither queued
      // nor running.
      ++running_;
    }
    try {
      task();
    } catch (const std::exception& e) {
      std::cerr << "corvantis: worker task failed: " << e.what() << '\n';
    } catch (...) {
      std::cerr << "corvantis: worker task failed\n";
    }
    task = nullptr;  // what it held goes before the pool counts it done
    std::lock_guard lock(mutex_);
    --running_;
    if (queue_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace corvantis
