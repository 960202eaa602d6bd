#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "builtins/prim.h"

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

// Every builtin of the library, by arity.
struct bootrows {
  int arit;
  const char* names;
};
const bootrows bootlibr[] = {
    {0, "abort dir dirent eacces ebadf econnaborted efault eintr einval eio emfile enfile enodev enomem "
        "enotsock enxio eopnotsupp eoverflow errno ewouldblock getchar rand rand_max stderr stdout time_t "
        "tmpfile"},
    {1, "abs acos asctime asin assert atan atof atoi atol buck ceil clearerr close closedir cos cosh ctime "
        "erf erfc exit exp fabs fclose feof ferror fflush fgetc fileno flip floor free ftell getc getenv "
        "gets gett getu getv getw getx gety getz gmtime init isalnum isalpha isascii isblank isdigit "
        "isgraph islower isprint ispunct isspace isupper labs leaf leak left localtime log lord lots malloc "
        "mktime opendir perror putchar puts raise rank readdir real remove rewind rght rows sin sinh sqrt "
        "srand strdup strerror strlen system tail tan tanh tern time tmpnam toascii tolower toupper type "
        "wave"},
    {2, "bzero calloc cats cent copy dash diff difftime fdopen fgetpos fmod fopen fputc fputs frexp fsetpos "
        "gteq hypot ldexp less look modf mult nextafter over plus pow powa putc raws realloc rename same "
        "setbuf sett setu setw setx strcasecmp strcat strchr strcmp strcpy strnlen strpbrk strrchr strspn "
        "strstr strtod strtok ungetc"},
    {3, "cork fgets fseek into memchr memcmp memcpy memmove memset read strncasecmp strncat strncmp "
        "strncpy strtok_r strtol strtoul write"},
    {4, "fread fwrite strftime"},
    // Sockets and descriptor sets.
    {0, "addrinfo af_unspec ai_passive sock_stream"},
    {1, "closesocket freeaddrinfo gai_strerror htonl htons ntohl ntohs"},
    {2, "fd_set gethostname listen shutdown"},
    {3, "accept bind connect getpeername inet_pton socket"},
    {4, "getaddrinfo inet_ntop recv send"},
    {5, "setsockopt"},
    {6, "recvfrom sendto"},
    {7, "getnameinfo"},
};

// Start-up joins every family: each builtin under its name and arity, no
// other name, and no two names sharing one implementation.
TEST(Boot, RegistryHoldsTheLibrary) {
  primtabl().clear();
  std::set<std::string> seen;
  for (const bootrows& r : bootlibr) {
    std::istringstream in(r.names);
    std::string name;
    while (in >> name) {
      EXPECT_TRUE(seen.insert(name).second) << name << " is listed twice";
      auto e = primtabl().find(name);
      if (e == primtabl().end()) {
        ADD_FAILURE() << name << " is not registered";
        continue;
      }
      EXPECT_EQ(int(e->second.arit), r.arit) << name;
    }
  }
  EXPECT_EQ(seen.size(), 224u);
  std::map<primfunc, std::string> owner;
  for (const auto& e : primtabl()) {
    EXPECT_EQ(seen.count(e.first), 1u) << e.first << " is no builtin";
    auto o = owner.emplace(e.second.func, e.first);
    EXPECT_TRUE(o.second) << e.first << " shares the implementation of " << o.first->second;
  }
}

}  // namespace
