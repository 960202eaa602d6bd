/*
 * Walks a real folder through the bindings of opendir, readdir and closedir, then tries paths and
 * handles that must fail. The address opendir answers is passed on to the other two, and 0 stands
 * both for a failed opening and for the end of the entries.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <set>
#include <string>

#include "call.h"
#include "cbind/bind.h"
#include "cbind/fold.h"

namespace {

class Fold : public SelfOath {
 protected:
  void SetUp() override {
    SelfOath::SetUp();
    primlink(foldrows);
  }
};

std::string foldshow(const char* name, std::initializer_list<hand> args) { return valsshow(callprim(name, args)); }

TEST_F(Fold, ListsAFolder) {
  char folder[] = "/tmp/velk-fold-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string file = std::string(folder) + "/entry";
  std::fclose(std::fopen(file.c_str(), "w"));
  hand d = callprim("opendir", {calladdr(folder)});
  ASSERT_NE(valsshow(d), "0");
  std::set<std::string> names;
  for (;;) {
    hand e = callprim("readdir", {d});
    if (valsshow(e) == "0") break;
    // The name is copied at once, since the next readdir may overwrite the entry.
    names.insert(reinterpret_cast<const dirent*>(uintptr_t(ntgrvalu(e)))->d_name);
  }
  // Compared as a set, because the library promises no order of entries.
  EXPECT_EQ(names, (std::set<std::string>{".", "..", "entry"}));
  EXPECT_EQ(foldshow("readdir", {d}), "0");
  EXPECT_EQ(foldshow("closedir", {d}), "0");
  EXPECT_EQ(foldshow("opendir", {calladdr(file.c_str())}), "0");
  EXPECT_EQ(bindkeep(), ENOTDIR);
  // The file has to go first, as rmdir fails on a folder that is not empty.
  std::remove(file.c_str());
  rmdir(folder);
  EXPECT_EQ(foldshow("opendir", {calladdr(folder)}), "0");
  EXPECT_EQ(bindkeep(), ENOENT);
  EXPECT_EQ(foldshow("opendir", {calladdr("")}), "0");
  EXPECT_EQ(bindkeep(), ENOENT);
}

// The null address opens and reads nothing; closedir answers as the library
// does. Paths are addresses only: a post or a string answers "Z".
TEST_F(Fold, NullAddressesAndWrongKinds) {
  struct {
    const char* name;
    const char* arg;
    const char* want;
    int error;
  } cases[] = {{"opendir", "0", "0", EFAULT}, {"readdir", "0", "0", EFAULT}, {"closedir", "0", "01", EINVAL},
               {"opendir", "p:.", "Z", 0},    {"opendir", "[.]", "Z", 0},     {"readdir", "H", "Z", 0},
               {"closedir", "r1", "Z", 0}};
  for (const auto& c : cases) {
    // Starting from 0 shows that the rows answering "Z" leave the kept number untouched.
    bindkeep() = 0;
    EXPECT_EQ(foldshow(c.name, {vals(c.arg)}), c.want) << c.name << " " << c.arg;
    EXPECT_EQ(bindkeep(), c.error) << c.name << " " << c.arg;
  }
  EXPECT_EQ(foldshow("dir", {}), "0");
  EXPECT_EQ(foldshow("dirent", {}), std::to_string(sizeof(dirent)));
}

}  // namespace
