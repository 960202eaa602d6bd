/*
 * Writes the sizes and member offsets of some C types as one text in the program's own notation,
 * for progchek to store as "_". The numbers come from the compiler, so the text differs between
 * platforms.
 */
#include "engine/prog.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <string>

#include <dirent.h>
#include <netdb.h>
#include <sys/select.h>
#include <sys/socket.h>

#include "bytes/long.h"
#include "reader/lift.h"

// Each entry is its type's name and its slots in offset order.
std::string proglays() {
  struct field {
    const char* name;
    int64_t size, offset;
  };
  auto entry = [](const char* type, int64_t size, std::initializer_list<field> fields) {
    // Without fields this is the whole entry: "DIR" with size 0 gives "[DIR[[0]]]". Each field
    // then passes the text so far through liftslot.
    std::string k = std::string("[") + type + "[[" + longdeci(size) + "]]]";
    for (const field& f : fields) k = liftslot(f.size, f.offset, f.name, k);
    return k;
  };
// #member gives the slot its C name, so the name and the numbers cannot drift apart.
#define PROGSLOT(type, member) \
  field { #member, int64_t(sizeof(((type*)nullptr)->member)), int64_t(offsetof(type, member)) }
  std::string text = "[";
  text += entry("DIR", 0, {});  // opaque here
  text += entry("addrinfo", sizeof(addrinfo),
                {PROGSLOT(addrinfo, ai_flags), PROGSLOT(addrinfo, ai_family), PROGSLOT(addrinfo, ai_socktype),
                 PROGSLOT(addrinfo, ai_protocol), PROGSLOT(addrinfo, ai_addrlen), PROGSLOT(addrinfo, ai_addr),
                 PROGSLOT(addrinfo, ai_canonname), PROGSLOT(addrinfo, ai_next)});
  text += entry("dirent", sizeof(dirent),
                {PROGSLOT(dirent, d_ino), PROGSLOT(dirent, d_off), PROGSLOT(dirent, d_reclen),
                 PROGSLOT(dirent, d_type), PROGSLOT(dirent, d_name)});
  text += entry("fd_set", sizeof(fd_set), {});
  text += entry("size_t", sizeof(size_t), {});
  text += entry("socklen_t", sizeof(socklen_t), {});
  text += entry("time_t", sizeof(time_t), {});
#undef PROGSLOT
  return text + "]";
}
