/*
 * Gathers the CPUs the calling thread may use, less the one it runs on; moveHere applies them only
 * when some remain, so any failure changes nothing.
 */
#include "platform/threads/helper_thread.h"

namespace plat {

OtherCpus::OtherCpus() {
  CPU_ZERO(&cpus_);
  if (sched_getaffinity(0, sizeof cpus_, &cpus_) != 0) return;
  const int current = sched_getcpu();
  if (current < 0 || current >= CPU_SETSIZE || !CPU_ISSET(current, &cpus_)) return;
  CPU_CLR(current, &cpus_);
  any_ = CPU_COUNT(&cpus_) > 0;
}

void OtherCpus::moveHere() const {
  if (any_) sched_setaffinity(0, sizeof cpus_, &cpus_);
}

}  // namespace plat
