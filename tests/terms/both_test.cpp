#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "bytes/rand.h"
#include "terms/both.h"

namespace {

TEST(Both, MapsAreCreatedOnce) {
  EXPECT_EQ(&bothdefs(), &bothdefs());
  EXPECT_EQ(&bothflag(), &bothflag());
  EXPECT_EQ(&bothchar(), &bothchar());
  EXPECT_EQ(&bothpool(), &bothpool());
  EXPECT_TRUE(bothsane());
  bothinit();
  EXPECT_NE(*randseed(), 2u);
}

TEST(Both, SignalTableIsThirtyTwoEmptySlotsMadeOnce) {
  hand** table = bothsigs();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(bothsigs(), table);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(table[i], nullptr) << i;
}

// What the installed runner was handed, by the signal number.
std::string ranwith[33];

void bothtestrunr(const hand& handler, int32_t g) { ranwith[g] += handler.nodetext() + ";"; }

// A runner that sees the signal 31 come while it runs.
void bothtestself(const hand& handler, int32_t g) {
  ranwith[g] += handler.nodetext() + ";";
  if (g == 5) bothsign(31);
}

// The signal only records; the poll hands the handler and the signal number
// to the installed runner: only for 0 to 31, only for a filled slot, only
// once a runner is there, once for each poll however often the signal came.
TEST(Both, SignalsAreRecordedAndRunAtThePoll) {
  hand** table = bothsigs();
  table[5] = new hand("f");
  table[31] = new hand("g");
  bothhook(nullptr);
  bothsign(5);
  bothpoll();
  bothhook(bothtestrunr);
  bothpoll();
  for (int32_t g : {5, 31, 0, 32, -1, 5}) bothsign(g);
  EXPECT_EQ(ranwith[5], "");
  bothpoll();
  EXPECT_EQ(ranwith[5], "f;");
  EXPECT_EQ(ranwith[31], "g;");
  EXPECT_EQ(ranwith[0], "");
  EXPECT_EQ(ranwith[32], "");
  EXPECT_EQ(bothrang, 0);
  // A signal that comes while a handler term runs waits for the next poll.
  bothhook(bothtestself);
  bothsign(5);
  bothpoll();
  EXPECT_EQ(ranwith[31], "g;");
  EXPECT_NE(bothrang, 0);
  bothpoll();
  EXPECT_EQ(ranwith[31], "g;g;");
  bothhook(nullptr);
  for (int g : {5, 31}) {
    delete table[g];
    table[g] = nullptr;
  }
}

TEST(Both, MapsOrderBytesUnsigned) {
  oathmap m;
  m.emplace("\xff", hand("a"));
  m.emplace("a", hand("b"));
  m.emplace("Z", hand("c"));
  m.emplace("_", hand("d"));
  std::string order;
  for (auto& e : m) order += e.first;
  EXPECT_EQ(order, "Z_a\xff");
}

TEST(Both, ShowWritesTheBytesAsTheyAre) {
  const std::string text("a\0b\n", 4);
  testing::internal::CaptureStdout();
  bothshow(text);
  bothshow("");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), text);
}

TEST(Both, DumpAppendsLines) {
  const std::string path = "/tmp/both.bug";
  auto content = [&] {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  const std::string before = content();
  const std::string line = "dump " + std::to_string(getpid()) + "\n";
  bothdump(line);
  bothdump(line);
  EXPECT_EQ(content().substr(0, before.size()), before);
  EXPECT_TRUE(content().find(line + line) != std::string::npos);
  EXPECT_DEATH(bothdump("no newline"), "cstrends");
  EXPECT_DEATH(bothdump(""), "cstrends");
}

TEST(Both, StaticsAreMadeOnceWithTheirValues) {
  const unsigned char* bits = bothbits();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bits), 4), std::string("\1\0\1\0", 4));
  EXPECT_EQ(*bothzero(), 0u);
  EXPECT_EQ(*bothnone(), -1);
  char** cell = bothcell();
  ASSERT_NE(*cell, nullptr);
  EXPECT_EQ(std::string(*cell, 8), std::string(8, '\0'));
  EXPECT_EQ(bothcell(), cell);
  EXPECT_EQ(bothbits(), bits);
  EXPECT_EQ(bothzero(), bothzero());
  EXPECT_EQ(bothnone(), bothnone());

  std::string& lines = bothnlnl();
  ASSERT_EQ(lines.size(), 65536u);
  EXPECT_EQ(lines[0], 'Z');
  EXPECT_EQ(lines.find_first_not_of('\n', 1), std::string::npos);
  EXPECT_EQ(&bothnlnl(), &lines);
  lines.clear();  // found empty, it is made again
  EXPECT_EQ(bothnlnl().size(), 65536u);
}

TEST(Both, WipeAndItsDeath) {
  char b[4] = {1, 2, 3, 4};
  bothwipe(b, 0);
  EXPECT_EQ(b[0], 1);
  bothwipe(b, 3);
  EXPECT_EQ(b[2], 0);
  EXPECT_EQ(b[3], 4);
  EXPECT_DEATH(bothwipe(b, -1), "s>=0");
}

}  // namespace
