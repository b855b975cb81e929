#include "recordsdesk/qualification/nmoxQualifDocumentos.h"

#include <cctype>
#include <cmath>

#include "platform/core/DateUtils.h"

namespace qualif {

namespace {

bool Onze(std::string_view d) {
  if (d.size() != 11) return false;
  for (char c : d)
    if (c < '0' || c > '9') return false;
  return true;
}

bool Repetido(std::string_view d) {
  for (char c : d)
    if (c != d[0]) return false;
  return true;
}

void TrocarTodos(std::string& s, std::string_view de, std::string_view para) {
  if (de.empty()) return;
  std::string r;
  r.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, de.size(), de) == 0) {
      r += para;
      i += de.size();
    } else {
      r += s[i++];
    }
  }
  s.swap(r);
}

std::string MaiusculasAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

// Letters with accents, in the order they are replaced.
constexpr std::pair<const char*, const char*> kLetras[] = {
    {"á", "a"}, {"à", "a"}, {"ã", "a"}, {"â", "a"}, {"ä", "a"}, {"Á", "A"}, {"À", "A"}, {"Ã", "A"},
    {"Â", "A"}, {"Ä", "A"}, {"é", "e"}, {"è", "e"}, {"É", "E"}, {"È", "E"}, {"í", "i"}, {"ì", "i"},
    {"Í", "I"}, {"Ì", "I"}, {"ó", "o"}, {"ò", "o"}, {"ö", "o"}, {"õ", "o"}, {"ô", "o"}, {"Ó", "O"},
    {"Ò", "O"}, {"Ö", "O"}, {"Õ", "O"}, {"Ô", "O"}, {"ú", "u"}, {"ù", "u"}, {"ü", "u"}, {"Ú", "U"},
    {"Ù", "U"}, {"Ü", "U"}, {"ç", "c"}, {"Ç", "C"}, {"ñ", "n"}, {"Ñ", "N"}, {"ê", "e"}, {"Ê", "E"}};

// Signs removed, in order; two entries are runs of two and three spaces.
constexpr const char* kRemovidos[] = {
    "<",  ">",  "!",  "@",  "#",  "$",  "%",  "¨",  "&",  "*",  "(",  ")",  "_",  "+",  "=", "{",
    "}",  "[",  "]",  "?",  ";",  ":",  ",",  "|",  "*",  "\"", "~",  "^",  "´",  "`",  "¨", "æ",
    "Æ",  "ø",  "£",  "Ø",  "ƒ",  "ª",  "º",  "¿",  "®",  "½",  "¼",  "ß",  "µ",  "þ",  "ý", "Ý",
    ".",  "/",  "\\", "§",  "-",  "  ", "   ", "'"};

}  // namespace

std::string SoDigitos(std::string_view texto) {
  std::string r;
  for (char c : texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

bool ValidarCPF(std::string_view d) {
  if (!Onze(d) || Repetido(d)) return false;
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (d[i] - '0') * (n + 1 - i);
    int dv = (soma * 10) % 11;
    if (dv == 10) dv = 0;
    if (dv != d[n] - '0') return false;
  }
  return true;
}

bool ValidarPIS(std::string_view d) {
  if (!Onze(d) || Repetido(d)) return false;
  static constexpr int kPesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += (d[i] - '0') * kPesos[i];
  int dv = 11 - soma % 11;
  if (dv >= 10) dv = 0;
  return dv == d[10] - '0';
}

bool ValidouDataNascimentoeSocial(pl::TDateTime data) {
  const double dia = std::floor(data);
  return dia >= pl::EncodeDate(1890, 1, 1) && dia <= std::floor(pl::DataAtual());
}

// Accented letters become plain ones and the signs are removed. When that
// changed the name, the result is sent; a name that was already clean is sent
// as its digits when it has any, else with its double spaces made single.
std::string PrepararNomeQualif(std::string_view nome) {
  std::string r(nome);
  for (const auto& [de, para] : kLetras) TrocarTodos(r, de, para);
  for (const char* s : kRemovidos) TrocarTodos(r, s, "");
  if (MaiusculasAscii(r) != MaiusculasAscii(nome)) return r;
  const std::string digitos = SoDigitos(r);
  if (!digitos.empty()) return digitos;
  std::string n(nome);
  for (std::size_t i = 0; i < nome.size(); ++i) TrocarTodos(n, "  ", " ");
  return n;
}

}  // namespace qualif
