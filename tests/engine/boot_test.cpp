#include <gtest/gtest.h>

#include <string>

#include "engine/boot.h"
#include "engine/prog.h"
#include "terms/both.h"

namespace {

// Every engine test runs in a process started the way the driver starts one.
class BootEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { bootinit(); }
};

::testing::Environment* const booted = ::testing::AddGlobalTestEnvironment(new BootEnvironment);

// A handler in its slot is reduced applied to the signal number at the next
// poll: here it computes a constant, which the run stores and flags.
TEST(Boot, SignalHandlersAreReducedByTheEngine) {
  progrset();
  ASSERT_EQ(progload(0, "x\\K 0 hdl,\nhdl\\n\\sev,\nsev\\I 7").type, "Empty");
  ASSERT_EQ(progchek().type, "Empty");
  EXPECT_EQ(bothflag().count("sev"), 0u);
  hand** table = bothsigs();
  table[5] = new hand("hdl");
  bothsign(5);
  EXPECT_EQ(bothflag().count("sev"), 0u);
  bothpoll();
  delete table[5];
  table[5] = nullptr;
  auto flag = bothflag().find("sev");
  ASSERT_NE(flag, bothflag().end());
  EXPECT_EQ(flag->second, 1);
  EXPECT_EQ(bothdefs().find("sev")->second.nodetext(), "7");
}

}  // namespace
