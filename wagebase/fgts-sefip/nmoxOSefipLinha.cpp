#include "wagebase/fgts-sefip/nmoxOSefipLinha.h"

#include "platform/brand/ExcluiSimb.h"
#include "platform/core/StrUtils.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

using namespace pl;

TnLinhaSefip::TnLinhaSefip(std::string registro, std::string quem)
    : registro_(std::move(registro)), quem_(std::move(quem)) {
  linha_.reserve(360);
}

void TnLinhaSefip::Conferir(int de, int ate) {
  // A field out of order is a fault of the writer, not of the data.
  if (de != static_cast<int>(linha_.size()) + 1 || ate < de)
    throw Exception("Registro " + registro_ + " do SEFIP: campo nas posições " + std::to_string(de) + " a " +
                    std::to_string(ate) + " fora de ordem");
}

void TnLinhaSefip::Recusar(int de, int ate, std::string_view campo, std::string_view valor) const {
  throw Exception("Registro " + registro_ + " do SEFIP, campo " + std::string(campo) + " (posições " +
                  std::to_string(de) + " a " + std::to_string(ate) + "): \"" + std::string(valor) +
                  "\" não cabe em " + std::to_string(ate - de + 1) + " posições" +
                  (quem_.empty() ? "" : " (" + quem_ + ")") + ".");
}

TnLinhaSefip& TnLinhaSefip::Literal(int de, int ate, std::string_view texto) {
  Conferir(de, ate);
  if (static_cast<int>(texto.size()) != ate - de + 1) Recusar(de, ate, "fixo", texto);
  linha_ += texto;
  return *this;
}

TnLinhaSefip& TnLinhaSefip::Brancos(int de, int ate) {
  Conferir(de, ate);
  linha_.append(static_cast<std::size_t>(ate - de + 1), ' ');
  return *this;
}

TnLinhaSefip& TnLinhaSefip::Texto(int de, int ate, std::string_view texto) {
  Conferir(de, ate);
  // The SEFIP program reads its names and addresses in upper case, without
  // accents.
  linha_ += UpperCase(ExcluiSimb(texto, 2, 1, ate - de + 1, ' '));
  return *this;
}

TnLinhaSefip& TnLinhaSefip::Numero(int de, int ate, std::string_view campo, std::int64_t valor) {
  Conferir(de, ate);
  const std::string t = std::to_string(valor);
  if (valor < 0 || static_cast<int>(t.size()) > ate - de + 1) Recusar(de, ate, campo, t);
  linha_.append(static_cast<std::size_t>(ate - de + 1) - t.size(), '0');
  linha_ += t;
  return *this;
}

TnLinhaSefip& TnLinhaSefip::Codigo(int de, int ate, std::string_view campo, std::string_view texto, char preench,
                                   bool aEsquerda) {
  Conferir(de, ate);
  const int largura = ate - de + 1;
  for (char c : texto)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80) Recusar(de, ate, campo, texto);
  if (static_cast<int>(texto.size()) > largura) Recusar(de, ate, campo, texto);
  const std::size_t falta = static_cast<std::size_t>(largura) - texto.size();
  if (aEsquerda) linha_.append(falta, preench);
  linha_ += texto;
  if (!aEsquerda) linha_.append(falta, preench);
  return *this;
}

TnLinhaSefip& TnLinhaSefip::Data(int de, int ate, std::string_view campo, TDateTime data) {
  if (data == 0)
    throw Exception("Registro " + registro_ + " do SEFIP, campo " + std::string(campo) + " (posições " +
                    std::to_string(de) + " a " + std::to_string(ate) + "): data não informada" +
                    (quem_.empty() ? "" : " (" + quem_ + ")") + ".");
  // "ddmmyyyy" digit by digit: three dates per worker line.
  int a = 0, m = 0, d = 0;
  DecodeDate(data, a, m, d);
  if (a < 1 || a > 9999) return Codigo(de, ate, campo, FormatDateTime("ddmmyyyy", data), '0');
  const char texto[8] = {static_cast<char>('0' + d / 10),   static_cast<char>('0' + d % 10),
                         static_cast<char>('0' + m / 10),   static_cast<char>('0' + m % 10),
                         static_cast<char>('0' + a / 1000), static_cast<char>('0' + a / 100 % 10),
                         static_cast<char>('0' + a / 10 % 10), static_cast<char>('0' + a % 10)};
  return Codigo(de, ate, campo, std::string_view(texto, 8), '0');
}

const std::string& TnLinhaSefip::Concluir() const {
  if (linha_.size() != 360)
    throw Exception("Registro " + registro_ + " do SEFIP com " + std::to_string(linha_.size()) +
                    " caracteres em vez de 360" + (quem_.empty() ? "" : " (" + quem_ + ")") + ".");
  return linha_;
}
