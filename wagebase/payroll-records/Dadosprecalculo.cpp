#include "wagebase/payroll-records/Dadosprecalculo.h"

#include <cstdio>

#include "platform/core/Rounding.h"

TDadosSituacao& TDadosSituacao::Somar(const TDadosSituacao& outro) {
  HorasDiurnas += outro.HorasDiurnas;
  HorasNoturnas += outro.HorasNoturnas;
  return *this;
}

TDadosSituacao& TDadosSituacao::Diminuir(const TDadosSituacao& outro) {
  HorasDiurnas -= outro.HorasDiurnas;
  HorasNoturnas -= outro.HorasNoturnas;
  return *this;
}

// A minute share rounded to whole minutes.
std::int32_t ArredondarMinutos(double minutos) {
  return static_cast<std::int32_t>(pl::RoundValor(minutos, 0));
}

// Minutes written as hours and minutes.
std::string FormatarMinutosHora(std::int32_t minutos) {
  const char* sinal = minutos < 0 ? "-" : "";
  const std::int32_t m = minutos < 0 ? -minutos : minutos;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%s%02d:%02d", sinal, static_cast<int>(m / 60), static_cast<int>(m % 60));
  return texto;
}
