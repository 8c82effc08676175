#include "tune/tune_worker_pool.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <vector>

namespace vt::tune {
namespace {

constexpr std::int32_t kStop = -1;

bool writeAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool readAll(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

struct Worker {
  pid_t pid = -1;
  /// Job numbers go out here.
  int jobs = -1;
  /// Answers come back here.
  int answers = -1;
  /// The job it is on, or kStop when idle.
  std::int32_t job = kStop;
};

[[noreturn]] void serve(int jobs, int answers, const std::function<std::string(int)>& work) {
  std::int32_t job = kStop;
  while (readAll(jobs, &job, sizeof job) && job != kStop) {
    std::string answer;
    try {
      answer = work(job);
    } catch (const std::exception&) {
      _exit(3);
    }
    const auto size = static_cast<std::uint32_t>(answer.size());
    if (!writeAll(answers, &job, sizeof job) || !writeAll(answers, &size, sizeof size) ||
        !writeAll(answers, answer.data(), answer.size())) {
      _exit(2);
    }
  }
  _exit(0);
}

Worker start(const std::function<std::string(int)>& work, const std::vector<Worker>& others) {
  int down[2];
  int up[2];
  if (pipe(down) != 0) throw std::runtime_error("tune: no pipe for a worker");
  if (pipe(up) != 0) {
    close(down[0]);
    close(down[1]);
    throw std::runtime_error("tune: no pipe for a worker");
  }
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("tune: cannot start a worker process");
  if (pid == 0) {
    close(down[1]);
    close(up[0]);
    // The other workers' pipes stay theirs: a worker holding them would keep them from ending.
    for (const Worker& w : others) {
      close(w.jobs);
      close(w.answers);
    }
    serve(down[0], up[1], work);
  }
  close(down[0]);
  close(up[1]);
  return {pid, down[1], up[0], kStop};
}

}  // namespace

void RunInWorkers(int workers, int count, const std::function<std::string(int)>& work,
                  const std::function<void(int, const std::string&)>& done) {
  if (count <= 0) return;
  workers = std::clamp(workers, 1, count);
  // A worker that died must not take this process with it when it is next written to.
  struct IgnorePipeSignal {
    struct sigaction before {};
    IgnorePipeSignal() {
      struct sigaction ignore {};
      ignore.sa_handler = SIG_IGN;
      sigaction(SIGPIPE, &ignore, &before);
    }
    ~IgnorePipeSignal() { sigaction(SIGPIPE, &before, nullptr); }
  } ignorePipeSignal;
  std::vector<Worker> pool;
  auto stopAll = [&pool] {
    for (Worker& w : pool) {
      writeAll(w.jobs, &kStop, sizeof kStop);
      close(w.jobs);
      close(w.answers);
      int status = 0;
      while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
      }
    }
    pool.clear();
  };
  try {
    for (int i = 0; i < workers; ++i) pool.push_back(start(work, pool));
    int next = 0;
    int finished = 0;
    auto hand = [&](Worker& w) {
      w.job = next < count ? next++ : kStop;
      if (w.job != kStop && !writeAll(w.jobs, &w.job, sizeof w.job)) {
        throw std::runtime_error("tune: a worker stopped taking jobs");
      }
    };
    for (Worker& w : pool) hand(w);
    std::vector<pollfd> fds(pool.size());
    while (finished < count) {
      for (std::size_t i = 0; i < pool.size(); ++i) fds[i] = {pool[i].answers, POLLIN, 0};
      if (poll(fds.data(), fds.size(), -1) < 0) {
        if (errno == EINTR) continue;
        throw std::runtime_error("tune: waiting for the workers failed");
      }
      for (std::size_t i = 0; i < pool.size(); ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        Worker& w = pool[i];
        std::int32_t job = kStop;
        std::uint32_t size = 0;
        std::string answer;
        bool ok = readAll(w.answers, &job, sizeof job) && readAll(w.answers, &size, sizeof size);
        if (ok) {
          answer.resize(size);
          ok = readAll(w.answers, answer.data(), size);
        }
        if (!ok || job != w.job) {
          throw std::runtime_error("tune: a worker died on job " + std::to_string(w.job));
        }
        ++finished;
        done(job, answer);
        hand(w);
      }
    }
  } catch (...) {
    stopAll();
    throw;
  }
  stopAll();
}

}  // namespace vt::tune
