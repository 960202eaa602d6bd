#include "terms/care.h"

#include "host/must.h"
#include "terms/char.h"
#include "terms/nest.h"
#include "terms/nopq.h"

// The 256 positions of the bytes, as class digits and nopq images: the byte at
// position i is nopqchar(class i, image i), and its name is nestcode(i + 145).
const char* caretabc() {
  return "22222222222222222222222222222222222222222222222222222"  // 53 substitute
         "33333333333333333333333333333333333333333333333333333333333333333333333333333333333333333333"  // 92 plain
         "1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111"  // 94 high
         "2222222"  // 7 substitute
         "33"       // "[" and "]"
         "22222222";  // 8 substitute
}

const char* caretabd() {
  return "0123456789ABCDEFGHIJKLMNOPQRUSTVWZXY"  // digits, capitals
         "~!@#$%^&*<>-|+/="
         "__"
         "abcdefghijklmnopqrustvwzxy"
         "0123456789ABCDEFGHIJKLMNOPQRUSTVWZXY"
         "~!@#$%^&*<>-|+/="
         "\\.`'\":;?(){},"
         "_"
         "abcdefghijklmnopqrustvwzxy"
         "0123456789ABCDEFGHIJKLMNOPQRUSTVWZXY"
         "~!@#$%^&*<>-|+/="
         "\\.`'\":;?(){},"
         "[]"
         "[](){},"
         "[]"
         "\\.`'\":;?";
}

// Filled once, on first use; newline, "[" and "]" get no name.
cardmap& caremapc() {
  cardmap& card = bothchar();
  if (!card.empty()) return card;
  const char* c = caretabc();
  const char* d = caretabd();
  for (uint64_t i = 0; i < 256; ++i) {
    char b = nopqchar(uint8_t(c[i] - '0'), d[i]);
    if (b == '\n' || b == '[' || b == ']') continue;
    std::string name = nestcode(i + 145);
    card.insert_or_assign(name, charstrg(b));
    card.insert_or_assign(charstrg(b), name);
  }
  return card;
}

bool carenone(const std::string& t) { return t == "[]"; }

size_t carelong() {
  static const size_t longest = [] {
    size_t m = 0;
    for (const auto& entry : caremapc())
      if (entry.first.size() > m) m = entry.first.size();
    return m;
  }();
  return longest;
}

// Position of the first byte of the last element: the byte itself for a
// character, the "[" that opens it for a group.
int64_t carelast(const std::string& t) {
  MUST(t != "[]", "p!=\"[]\"");
  int64_t i = int64_t(t.size()) - 2;
  if (t[size_t(i)] == ']') {
    int64_t depth = 1;
    do {
      --i;
      MUST(i >= 0, "i>=0");
      if (t[size_t(i)] == ']') ++depth;
      if (t[size_t(i)] == '[') --depth;
    } while (depth != 0);
  }
  return i;
}

std::string caredrop(const std::string& t) { return t.substr(0, size_t(carelast(t))) + "]"; }

// The last element's text, a character unfolded into its name. A raw newline
// has no name and is given as its own spelling "[p]".
std::string careback(const std::string& t) {
  int64_t i = carelast(t);
  std::string e = t.substr(size_t(i), t.size() - 1 - size_t(i));
  if (e.size() != 1) return e;
  const cardmap& card = caremapc();
  auto it = card.find(e);
  if (it != card.end()) return it->second;
  if (e == "\n") return "[p]";
  bothfail("careback");
}

std::string careputc(std::string t, const std::string& e) {
  const cardmap& card = caremapc();
  auto it = card.find(e);
  t.pop_back();
  t += it != card.end() ? it->second : e;
  return t + "]";
}
