#pragma once
// Start-up helper threads that keep off the CPU of the thread starting them.
//
// The kernel often puts a new thread on the CPU of the thread that creates
// it. A start-up helper put there takes that CPU from the thread that builds
// the window, for a whole scheduler tick at a time, while other CPUs idle.
// A helper's body wrapped with offThisCpu() first moves its thread onto the
// process's other CPUs (threads it starts in turn inherit that).

#include <sched.h>

#include <utility>

namespace plat {

class OtherCpus {
public:
  // The CPUs the calling thread may use, less the one it runs on now (no
  // change at all when that one is the only one).
  OtherCpus();
  // Moves the calling thread onto those CPUs.
  void moveHere() const;

private:
  cpu_set_t cpus_;
  bool any_ = false;
};

// f, run by a thread that first moves off the CPU the caller of offThisCpu
// runs on now.
template <class F>
auto offThisCpu(F f) {
  return [cpus = OtherCpus(), f = std::move(f)]() mutable {
    cpus.moveHere();
    return f();
  };
}

}  // namespace plat
