#include <gtest/gtest.h>

#include <string>

#include "builtins/prim.h"

namespace {

hand primzero(hand) { return hand("Z"); }
hand primunit(hand) { return hand("I"); }

TEST(Prim, AccessorIsOneMap) { EXPECT_EQ(&primtabl(), &primtabl()); }

// Names sort bytewise unsigned; a later row of the same name replaces the entry.
TEST(Prim, JoinOrdersNamesAndReplaces) {
  const primrow rows[] = {
      {"time_t", 0, primzero}, {"fdopen", 2, primzero}, {"rand_max", 0, primzero},
      {"fd_set", 2, primzero}, {"time", 1, primzero},   {"rand", 0, primzero},
      {"fclose", 1, primzero}, {"\x80", 1, primzero},   {"getnameinfo", 7, primzero},
      {"fclose", 3, primunit},
  };
  primmap m;
  primjoin(m, rows);
  std::string order;
  for (const auto& e : m) order += e.first + " ";
  EXPECT_EQ(order, "fclose fd_set fdopen getnameinfo rand rand_max time time_t \x80 ");
  auto f = m.find("fclose");
  ASSERT_NE(f, m.end());
  EXPECT_EQ(f->second.arit, 3);
  EXPECT_EQ(f->second.func, &primunit);
  EXPECT_EQ(m.find("getnameinfo")->second.arit, 7);
}

// A family linked from above joins every refill after this folder's own
// families, replacing an entry of the same name; linking it again changes
// nothing.
TEST(Prim, LinkedFamiliesJoinEveryRefill) {
  static const primrow rows[] = {{"zzlinked", 2, primzero}, {"plus", 1, primunit}};
  primmap& table = primtabl();
  const size_t own = table.size();
  ASSERT_EQ(table.count("zzlinked"), 0u);
  primlink(rows);
  primlink(rows);
  EXPECT_EQ(primtabl().size(), own + 1);
  EXPECT_EQ(primtabl().find("zzlinked")->second.arit, 2);
  EXPECT_EQ(primtabl().find("plus")->second.func, &primunit);
  primtabl().clear();
  EXPECT_EQ(primtabl().find("zzlinked")->second.func, &primzero);
}

}  // namespace
