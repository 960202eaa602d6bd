#include "terms/care.h"

#include "host/lims.h"
#include "host/must.h"
#include "bytes/char.h"
#include "terms/nest.h"
#include "bytes/nopq.h"

// The 256 positions of the bytes, as class digits and nopq images: the byte at
// position i is nopqchar(class i, image i), and its name is nestcode(i + LIMSNAME).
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
    std::string name = nestcode(i + LIMSNAME);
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

std::vector<int64_t> caremate(std::string_view t) {
  int64_t n = int64_t(t.size());
  std::vector<int64_t> mate(t.size());
  std::vector<int64_t> open;
  for (int64_t i = 0; i < n; ++i) {
    mate[size_t(i)] = i;
    if (i == 0 || i == n - 1) continue;
    if (t[size_t(i)] == '[') {
      open.push_back(i);
    } else if (t[size_t(i)] == ']' && !open.empty()) {
      mate[size_t(i)] = open.back();
      mate[size_t(open.back())] = i;
      open.pop_back();
    }
  }
  if (n > 1) {
    mate[0] = n - 1;
    mate[size_t(n - 1)] = 0;
  }
  return mate;
}

std::string carespel(char c) {
  const cardmap& card = caremapc();
  auto it = card.find(std::string(1, c));
  if (it != card.end()) return it->second;
  if (c == '\n') return "[p]";
  if (c == '[') return "[q]";
  return "[r]";
}

// Position of the first byte of the last element: the byte itself for a
// character or a bracket without partner, the "[" that opens it for a group.
// Scanning back from a "]" finds the same partner as caremate, and a "]" that
// finds none before the outer "[" has no partner.
int64_t carelast(const std::string& t) {
  MUSTSAY(t != "[]", "p!=\"[]\"");
  int64_t last = int64_t(t.size()) - 2;
  if (t[size_t(last)] != ']') return last;
  int64_t depth = 1;
  for (int64_t i = last - 1; i >= 1; --i) {
    if (t[size_t(i)] == ']') ++depth;
    if (t[size_t(i)] == '[' && --depth == 0) return i;
  }
  return last;
}

std::string caredrop(const std::string& t) { return t.substr(0, size_t(carelast(t))) + "]"; }

// The last element's text, a one-byte element unfolded into its spelling.
std::string careback(const std::string& t) {
  int64_t i = carelast(t);
  std::string e = t.substr(size_t(i), t.size() - 1 - size_t(i));
  if (e.size() != 1) return e;
  return carespel(e[0]);
}

std::string careputc(std::string t, const std::string& e) {
  const cardmap& card = caremapc();
  auto it = card.find(e);
  t.pop_back();
  t += it != card.end() ? it->second : e;
  return t + "]";
}
