/*
 * Reduces the typed registration to its digits and hands them to the rule function of the state,
 * which tests the length and any fixed digits and then recomputes the check digits. The sum
 * helpers weigh the digits and the module helpers turn a sum into one digit. The helpers trust
 * their caller about length, so a rule tests the size before it sums.
 */
#include "platform/core/InscricaoEstadual.h"

#include <cctype>
#include <string>
#include <vector>

namespace pl {

namespace {

using Digitos = std::vector<int>;

// Sum of the digits from `inicio` times the weights, in order.
int Soma(const Digitos& d, std::size_t inicio, std::initializer_list<int> pesos) {
  int s = 0;
  std::size_t i = inicio;
  // at() throws when there are more weights than digits left, while digits beyond the last weight
  // are left out of the sum.
  for (int p : pesos) s += d.at(i++) * p;
  return s;
}
// Weights from `maior` down to 2 over `n` digits from the start.
int SomaDecrescente(const Digitos& d, std::size_t n, int maior) {
  int s = 0;
  // The weights end at 2 only when `maior` is n + 1, as with 8 digits and 9; d[i] has no bounds
  // check, so n must not exceed the size.
  for (std::size_t i = 0; i < n; ++i) s += d[i] * (maior - static_cast<int>(i));
  return s;
}
// The usual module-11 digit: 0 for a remainder of 0 or 1, else 11 - remainder.
int Modulo11(int soma) {
  const int r = soma % 11;
  // A sum of 24 leaves 2 and gives 9. Remainders 0 and 1 would give 11 and 10, which do not fit in
  // one digit.
  return r < 2 ? 0 : 11 - r;
}
// 11 - remainder, 10 and 11 becoming 0 (Acre, Distrito Federal).
int Modulo11Zero(int soma) {
  const int d = 11 - soma % 11;
  return d >= 10 ? 0 : d;
}
// Leading zeros vanish in the value, so the digits 03000001 compare as 3000001.
long long Numero(const Digitos& d, std::size_t inicio, std::size_t n) {
  long long v = 0;
  for (std::size_t i = inicio; i < inicio + n; ++i) v = v * 10 + d[i];
  return v;
}
// A number shorter than the prefix is refused instead of read past its end; the MA and PA rules
// rely on it, calling this before the size is tested.
bool Comeca(const Digitos& d, std::initializer_list<int> prefixo) {
  std::size_t i = 0;
  for (int p : prefixo)
    if (i >= d.size() || d[i++] != p) return false;
  return true;
}

// One check digit over the first n digits with weights `maior`..2, module 11.
bool Simples(const Digitos& d, std::size_t tamanho) {
  // The size test must come first: it keeps back() off an empty vector and the sum within the
  // digits.
  return d.size() == tamanho && d.back() == Modulo11(SomaDecrescente(d, tamanho - 1, static_cast<int>(tamanho)));
}

bool AC(const Digitos& d) {
  if (d.size() != 13 || !Comeca(d, {0, 1})) return false;
  const int d1 = Modulo11Zero(Soma(d, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
  // The second digit is summed over the first twelve, the typed first check digit included with
  // weight 2; that digit is itself compared with d1 below.
  const int d2 = Modulo11Zero(Soma(d, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
  return d[11] == d1 && d[12] == d2;
}
bool AL(const Digitos& d) {
  if (d.size() != 9 || !Comeca(d, {2, 4})) return false;
  if (d[2] != 0 && d[2] != 3 && d[2] != 5 && d[2] != 7 && d[2] != 8) return false;
  // Ten times the sum, modulo 11, is 11 minus the remainder: a sum of 24 gives 240 % 11 = 9, as 11
  // - 2 does. Only a remainder of 1 yields 10, which becomes 0.
  int v = SomaDecrescente(d, 8, 9) * 10 % 11;
  if (v == 10) v = 0;
  return d[8] == v;
}
bool AP(const Digitos& d) {
  if (d.size() != 9 || !Comeca(d, {0, 3})) return false;
  const long long n = Numero(d, 0, 8);
  int p = 0, dd = 0;
  // The range of the first eight digits picks a constant added to the sum and the digit used when
  // the result is 11. For 03017001 the sum is 67, plus 9 is 76, which leaves 10, so the check
  // digit is 1. Outside both ranges the two stay 0.
  if (n >= 3000001 && n <= 3017000) {
    p = 5;
  } else if (n >= 3017001 && n <= 3019022) {
    p = 9;
    dd = 1;
  }
  int v = 11 - (p + SomaDecrescente(d, 8, 9)) % 11;
  if (v == 10) v = 0;
  if (v == 11) v = dd;
  return d[8] == v;
}
bool AM(const Digitos& d) {
  if (d.size() != 9) return false;
  const int s = SomaDecrescente(d, 8, 9);
  // A sum of 0 gives 11, which no digit equals, so nine zeros are refused here where Modulo11
  // alone would accept them.
  return d[8] == (s < 11 ? 11 - s : Modulo11(s));
}
bool BA(const Digitos& d) {
  if (d.size() != 8 && d.size() != 9) return false;
  const std::size_t n = d.size();
  const int teste = n == 8 ? d[0] : d[1];
  // The first digit of an 8-digit number, or the second of a 9-digit one, picks the module: 6, 7
  // and 9 use 11, the others 10.
  const bool modulo10 = teste <= 5 || teste == 8;
  auto dv = [&](int soma) {
    if (modulo10) return soma % 10 == 0 ? 0 : 10 - soma % 10;
    return Modulo11(soma);
  };
  // the last digit first, over the digits before both check digits
  const int d2 = dv(SomaDecrescente(d, n - 2, static_cast<int>(n) - 1));
  // then the first, over the same digits and the second check digit
  int s = 0;
  // Weights n down to 3 here leave 2 for d2. For 100000 the last digit comes from 7 and is 3, then
  // 8 + 3 * 2 = 14 gives 6, so 10000063 is valid.
  for (std::size_t i = 0; i < n - 2; ++i) s += d[i] * (static_cast<int>(n) - static_cast<int>(i));
  s += d2 * 2;
  const int d1 = dv(s);
  return d[n - 1] == d2 && d[n - 2] == d1;
}
bool DF(const Digitos& d) {
  if (d.size() != 13 || !Comeca(d, {0, 7})) return false;
  // Same weights and module as AC; only the fixed prefix differs.
  const int d1 = Modulo11Zero(Soma(d, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
  const int d2 = Modulo11Zero(Soma(d, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
  return d[11] == d1 && d[12] == d2;
}
bool GO(const Digitos& d) {
  if (d.size() != 9 || !(Comeca(d, {1, 0}) || Comeca(d, {1, 1}) || Comeca(d, {1, 5}))) return false;
  const int r = SomaDecrescente(d, 8, 9) % 11;
  int v = 11 - r;
  if (r == 0) v = 0;
  // A remainder of 1 would give 10; it becomes 1 for numbers in this range, both ends included,
  // and 0 for the others.
  if (r == 1) {
    const long long n = Numero(d, 0, 8);
    v = n >= 10103105 && n <= 10119997 ? 1 : 0;
  }
  return d[8] == v;
}
// Taken by value because the digits are padded in place.
bool MT(Digitos d) {
  if (d.size() > 11 || d.size() < 9) return false;
  // Zeros on the left bring 9 or 10 digits to 11, so that the weights line up from the right. The
  // size test above keeps the subtraction from wrapping around.
  d.insert(d.begin(), 11 - d.size(), 0);
  return d[10] == Modulo11(Soma(d, 0, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}
bool MS(const Digitos& d) {
  if (d.size() != 9 || !(Comeca(d, {2, 8}) || Comeca(d, {5, 0}))) return false;
  const int r = SomaDecrescente(d, 8, 9) % 11;
  int v = r == 0 ? 0 : 11 - r;
  if (v > 9) v = 0;
  return d[8] == v;
}
bool MG(const Digitos& d) {
  if (d.size() != 13) return false;
  // the first digit: a zero after the municipality, weights 1 and 2
  // alternately, the digits of the products summed, up to the next ten
  Digitos t(d.begin(), d.begin() + 3);
  t.push_back(0);
  t.insert(t.end(), d.begin() + 3, d.begin() + 11);
  int s = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const int p = t[i] * (i % 2 == 0 ? 1 : 2);
    // A product is at most 18, so its tens and units are its whole digit sum.
    s += p / 10 + p % 10;
  }
  // The outer % 10 turns the 10 of an exact multiple into 0.
  const int d1 = (10 - s % 10) % 10;
  // Takes the typed first check digit out of the sum and puts the computed one in. For a 1
  // followed by ten zeros, d1 is 9 and the sum 3 + 18 = 21 leaves 10, so the number ends in 91.
  const int d2 = Modulo11(Soma(d, 0, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}) - d[11] * 2 + d1 * 2);
  return d[11] == d1 && d[12] == d2;
}
bool PR(const Digitos& d) {
  if (d.size() != 10) return false;
  // The second digit's weights also cover d[8], the first check digit.
  return d[8] == Modulo11(Soma(d, 0, {3, 2, 7, 6, 5, 4, 3, 2})) &&
         d[9] == Modulo11(Soma(d, 0, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
}
bool PE(const Digitos& d) {
  if (d.size() == 9)
    return d[7] == Modulo11(SomaDecrescente(d, 7, 8)) && d[8] == Modulo11(SomaDecrescente(d, 8, 9));
  if (d.size() == 14) {  // the older CACEPE number
    int v = 11 - Soma(d, 0, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // Unlike Modulo11, 11 becomes 1 and only 10 becomes 0.
    if (v > 9) v -= 10;
    return d[13] == v;
  }
  return false;
}
bool RJ(const Digitos& d) { return d.size() == 8 && d[7] == Modulo11(Soma(d, 0, {2, 7, 6, 5, 4, 3, 2})); }
bool RN(const Digitos& d) {
  if ((d.size() != 9 && d.size() != 10) || !Comeca(d, {2, 0})) return false;
  // Index of the check digit, 8 or 9, so the weights start at 9 or 10.
  const std::size_t n = d.size() - 1;
  int v = SomaDecrescente(d, n, static_cast<int>(n) + 1) * 10 % 11;
  if (v == 10) v = 0;
  return d[n] == v;
}
bool RS(const Digitos& d) {
  return d.size() == 10 && d[9] == Modulo11Zero(Soma(d, 0, {2, 9, 8, 7, 6, 5, 4, 3, 2}));
}
bool RO(const Digitos& d) {
  auto dv = [](int soma) {
    // A remainder of 0 gives 1 and a remainder of 1 gives 0, for both lengths.
    int v = 11 - soma % 11;
    return v >= 10 ? v - 10 : v;
  };
  if (d.size() == 14) return d[13] == dv(Soma(d, 0, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
  // The sum skips the first three digits and covers the next five.
  if (d.size() == 9) return d[8] == dv(Soma(d, 3, {6, 5, 4, 3, 2}));  // before 08/2000: municipality first
  return false;
}
bool RR(const Digitos& d) {
  // Module 9 with rising weights, the remainder being the digit itself: 24000000 sums 2 + 8 = 10
  // and ends in 1. A final 9 can never match.
  return d.size() == 9 && Comeca(d, {2, 4}) && d[8] == Soma(d, 0, {1, 2, 3, 4, 5, 6, 7, 8}) % 9;
}
bool SP(const Digitos& d, bool produtor) {
  if (produtor) {  // P + 12 digits, the 9th a check digit of the first 8
    // A remainder of 10 becomes 0 through the % 10. The last three digits are not checked for a
    // producer.
    return d.size() == 12 && d[8] == Soma(d, 0, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
  }
  return d.size() == 12 && d[8] == Soma(d, 0, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 &&
         d[11] == Soma(d, 0, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
}
bool TO(const Digitos& d) {
  if (d.size() == 9) return Simples(d, 9);
  if (d.size() != 11) return false;
  // In the 11-digit form the third and fourth digits are a type, 01, 02, 03 or 99, which takes no
  // part in the sum.
  const int tipo = d[2] * 10 + d[3];
  if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 99) return false;
  const Digitos sem = {d[0], d[1], d[4], d[5], d[6], d[7], d[8], d[9]};
  return d[10] == Modulo11(SomaDecrescente(sem, 8, 9));
}

}  // namespace

bool ValidarInscricaoEstadual(std::string_view inscricao, std::string_view uf) {
  std::string u;
  // Whitespace is dropped anywhere in the code, so " sp" selects SP.
  for (char c : uf)
    if (!std::isspace(static_cast<unsigned char>(c))) u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Digitos d;
  bool produtor = false, outro = false;
  for (char c : inscricao) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      d.push_back(c - '0');
    } else if ((c == 'P' || c == 'p') && d.empty() && !produtor) {
      // One P counts, and only before the first digit; a second or later one falls to the branch
      // below and refuses the number.
      produtor = true;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      outro = true;
    }
  }
  // Any other letter refuses the whole text, while punctuation and spaces were simply skipped.
  if (d.empty() || outro || (produtor && u != "SP")) return false;
  if (u == "AC") return AC(d);
  if (u == "AL") return AL(d);
  if (u == "AP") return AP(d);
  if (u == "AM") return AM(d);
  if (u == "BA") return BA(d);
  if (u == "CE" || u == "ES" || u == "PB" || u == "PI" || u == "SC" || u == "SE") return Simples(d, 9);
  if (u == "DF") return DF(d);
  if (u == "GO") return GO(d);
  if (u == "MA") return Comeca(d, {1, 2}) && Simples(d, 9);
  if (u == "MT") return MT(d);
  if (u == "MS") return MS(d);
  if (u == "MG") return MG(d);
  if (u == "PA") return Comeca(d, {1, 5}) && Simples(d, 9);
  if (u == "PR") return PR(d);
  if (u == "PE") return PE(d);
  if (u == "RJ") return RJ(d);
  if (u == "RN") return RN(d);
  if (u == "RS") return RS(d);
  if (u == "RO") return RO(d);
  if (u == "RR") return RR(d);
  if (u == "SP") return SP(d, produtor);
  if (u == "TO") return TO(d);
  return false;
}

}  // namespace pl
