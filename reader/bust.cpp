/*
 * Cuts a text into pieces by using up a position list from one end. From the front, busthead gives
 * the first piece and must come before bustpops, which removes the position it needs. From the
 * back, bustrest gives the last piece and bustcuta then the ones before it.
 */
#include "reader/bust.h"

#include "host/must.h"

span busthead(const bust& u, const span& t) { return u.empty() ? t : spanpart(t, 0, u.front()); }

std::string_view busthead(const bust& u, std::string_view t) { return u.empty() ? t : t.substr(0, u.front()); }

span bustpops(bust& u, const span& t) {
  MUST(bustsome(u));
  int64_t a = u.front();
  u.pop_front();
  return spanpart(t, a + 1, u.empty() ? spansize(t) : u.front());
}

std::string_view bustpops(bust& u, std::string_view t) {
  MUST(bustsome(u));
  int64_t a = u.front();
  u.pop_front();
  int64_t e = u.empty() ? int64_t(t.size()) : u.front();
  // For "a,b,c" with positions 1 and 3, the first call gives substr(2, 1), "b", and the second
  // substr(4, 1), "c".
  return t.substr(a + 1, e - a - 1);
}

span bustrest(const bust& u, const span& t) {
  if (u.empty()) return t;
  return spanpart(t, spanskip(t, u.back()) + 1, spansize(t));
}

span bustcuta(bust& u, const span& t) {
  MUST(bustsome(u));
  int64_t e = u.back();
  u.pop_back();
  if (u.empty()) return spanpart(t, 0, e);
  return spanpart(t, spanskip(t, u.back()) + 1, e);
}

span bustspan(const bust& u, const span& t) {
  MUST(bustsome(u));
  int64_t b = u.back();
  int64_t m = spanskip(t, b);
  // When spanskip does not move past b, no group opens there and the piece runs to the end.
  return spanpart(t, b + 1, m > b ? m : spansize(t));
}

bool bustnone(const bust& u) { return u.empty(); }

bool bustsome(const bust& u) { return !u.empty(); }

int64_t bustsecd(const bust& u, int64_t d) {
  auto r = u.begin();
  MUST(r!=u.end());
  ++r;
  return r == u.end() ? d : *r;
}
