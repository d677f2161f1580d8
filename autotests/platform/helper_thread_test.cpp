#include "platform/threads/helper_thread.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

// A helper runs on every CPU of the process but one: the one its starter ran
// on (and on all of them when there is only one).
TEST(HelperThread, RunsOffTheCpuOfTheThreadThatStartedIt) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  cpu_set_t seen;
  CPU_ZERO(&seen);
  std::thread helper(plat::offThisCpu([&seen] { sched_getaffinity(0, sizeof seen, &seen); }));
  helper.join();
  const int expected = CPU_COUNT(&allowed) > 1 ? CPU_COUNT(&allowed) - 1 : CPU_COUNT(&allowed);
  EXPECT_EQ(CPU_COUNT(&seen), expected);
  CPU_OR(&seen, &seen, &allowed);
  EXPECT_TRUE(CPU_EQUAL(&seen, &allowed));  // no CPU the process may not use
}
