// FdSource and FdSink under signals: a timer interrupts every blocking call, so
// reads and writes meet EINTR and partial writes, which they must ride out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "fd_stream.h"

namespace gcd {
namespace {

// Interrupts this thread every millisecond while it lives; other threads it
// starts are spared.
class Interrupter {
 public:
  Interrupter() {
    struct sigaction action = {};
    action.sa_handler = [](int) {};  // no SA_RESTART: blocking calls fail with EINTR
    sigaction(SIGALRM, &action, &old_action_);
    itimerval every_ms = {{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &every_ms, nullptr);
  }
  ~Interrupter() {
    itimerval off = {};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &old_action_, nullptr);
  }
  Interrupter(const Interrupter&) = delete;
  Interrupter& operator=(const Interrupter&) = delete;

  // Runs `work` on a thread that never takes the signal.
  template <typename Work>
  static std::thread spared(Work work) {
    sigset_t alarm;
    sigset_t old;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, &old);
    std::thread thread(work);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return thread;
  }

 private:
  struct sigaction old_action_ = {};
};

TEST(FdStream, WritesCompleteThroughInterruptions) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  std::string text(4 << 20, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 23);
  std::string received;
  Interrupter interrupter;
  // A slow reader keeps the pipe full, so the writer blocks and is interrupted.
  std::thread reader = Interrupter::spared([&] {
    char buffer[8192];
    ssize_t n = 0;
    while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) {
      received.append(buffer, static_cast<std::size_t>(n));
      if (received.size() % (256 << 10) < sizeof buffer) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
  });
  FdSink sink(pipe_fds[1]);
  EXPECT_TRUE(sink.write(text));
  close(pipe_fds[1]);
  reader.join();
  close(pipe_fds[0]);
  EXPECT_TRUE(received == text) << received.size() << " of " << text.size() << " bytes";
}

TEST(FdStream, ReadWaitsThroughInterruptions) {
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  Interrupter interrupter;
  std::thread writer = Interrupter::spared([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(write(pipe_fds[1], "12,18\n", 6), 6);
    close(pipe_fds[1]);
  });
  FdSource source(pipe_fds[0]);
  char buffer[16];
  EXPECT_EQ(source.read(buffer), 6);
  EXPECT_EQ(source.read(buffer), 0);
  writer.join();
  close(pipe_fds[0]);
}

TEST(FdStream, ErrorsAreReported) {
  FdSource source(-1);
  char buffer[16];
  EXPECT_LT(source.read(buffer), 0);
  FdSink sink(-1);
  EXPECT_FALSE(sink.write(std::string_view("x")));
}

}  // namespace
}  // namespace gcd
