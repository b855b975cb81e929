#include "platform/core/Digitado.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace pl {

namespace {

bool Digito(char c) { return c >= '0' && c <= '9'; }

std::string_view Aparado(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

TnLeituraNumero LerNumeroDigitadoComo(std::string_view texto, double& valor) {
  const std::string_view s = Aparado(texto);
  auto recusar = [](bool separadores) {
    return separadores ? TnLeituraNumero::Separadores : TnLeituraNumero::NaoNumero;
  };
  std::size_t i = 0;
  std::string numero;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    if (s[i] == '-') numero += '-';
    ++i;
  }
  // Only digits, dots and commas after the sign: a slip of the separators
  // is told with the form to type; anything else is not a number at all.
  bool algumDigito = false;
  for (std::size_t k = i; k < s.size(); ++k) {
    if (Digito(s[k]))
      algumDigito = true;
    else if (s[k] != '.' && s[k] != ',')
      return recusar(false);
  }
  if (!algumDigito) return recusar(false);
  const std::string_view corpo = s.substr(i);
  const std::size_t virgula = corpo.find(',');
  if (virgula != std::string_view::npos && corpo.find_first_of(".,", virgula + 1) != std::string_view::npos)
    return recusar(true);  // a second comma, or a dot among the decimals
  const std::string_view inteira = corpo.substr(0, virgula);
  const std::string_view decimais =
      virgula == std::string_view::npos ? std::string_view() : corpo.substr(virgula + 1);
  if (virgula != std::string_view::npos && decimais.empty()) return recusar(true);
  if (inteira.find('.') == std::string_view::npos) {
    numero.append(inteira);
  } else {
    // Groups of three after the first, which has one to three digits and
    // does not start with 0 ("0.500" may mean a half).
    std::size_t inicio = 0, grupo = 0;
    for (;;) {
      const std::size_t ponto = inteira.find('.', inicio);
      const std::string_view g =
          inteira.substr(inicio, ponto == std::string_view::npos ? ponto : ponto - inicio);
      if (grupo == 0 ? (g.empty() || g.size() > 3 || g[0] == '0') : g.size() != 3) return recusar(true);
      numero.append(g);
      ++grupo;
      if (ponto == std::string_view::npos) break;
      inicio = ponto + 1;
    }
  }
  if (numero.empty() || numero == "-") numero += '0';
  if (!decimais.empty()) {
    numero += '.';
    numero.append(decimais);
  }
  double v = 0;
  const auto [p, ec] = std::from_chars(numero.data(), numero.data() + numero.size(), v);
  if (ec != std::errc() || p != numero.data() + numero.size() || !std::isfinite(v)) return recusar(false);
  valor = v;
  return TnLeituraNumero::Lido;
}

int CasasDecimaisDigitadas(std::string_view texto) {
  const std::string_view s = Aparado(texto);
  const std::size_t virgula = s.rfind(',');
  if (virgula == std::string_view::npos) return 0;
  std::string_view decimais = s.substr(virgula + 1);
  while (!decimais.empty() && decimais.back() == '0') decimais.remove_suffix(1);
  return static_cast<int>(decimais.size());
}

std::string MotivoCasasDecimais(std::string_view texto, int casas) {
  if (CasasDecimaisDigitadas(texto) <= casas) return {};
  return "mais de " + std::to_string(casas) + " casas decimais, que o sistema arredondaria: informe até " +
         std::to_string(casas) + " (como em 1.234,56)";
}

bool LerNumeroDigitado(std::string_view texto, double& valor, std::string* motivo) {
  const TnLeituraNumero r = LerNumeroDigitadoComo(texto, valor);
  if (r == TnLeituraNumero::Lido) return true;
  if (motivo)
    *motivo = r == TnLeituraNumero::Separadores
                  ? std::string("não é um número (") + kFormaNumeroDigitado + ")"
                  : std::string("não é um número");
  return false;
}

std::string MotivoValorDigitado(double valor, bool negativo) {
  if (!std::isfinite(valor) || std::round(std::fabs(valor) * 100) > kMaiorValorDigitado * 100)
    return std::string("é grande demais (o maior aceito é ") + kMaiorValorDigitadoTexto + ")";
  if (!negativo && std::round(valor * 100) < 0)
    return "é negativo: o cálculo zera um evento de valor negativo; um desconto se lança com valor positivo "
           "num evento de desconto";
  return {};
}

static_assert(kMaiorMinutosDigitados == 44640, "the text below names the minutes");

std::string MotivoMinutosDigitados(double minutos) {
  if (std::isfinite(minutos) && std::round(minutos) > kMaiorMinutosDigitados)
    return "passa de " + std::to_string(kMaiorHorasNoMes) +
           ":00 horas (44.640 minutos), o que um mês comporta";
  return MotivoValorDigitado(minutos);
}

std::string MotivoHorasDigitadas(double horas) {
  if (std::isfinite(horas) && std::round(horas * 100) > kMaiorHorasNoMes * 100)
    return "passa de " + std::to_string(kMaiorHorasNoMes) + ":00 horas, o que um mês comporta";
  return MotivoValorDigitado(horas);
}

std::string MotivoAnoDigitado(TDateTime data) {
  int a = 0, m = 0, d = 0;
  DecodeDate(data, a, m, d);
  if (a >= kAnoMinimoDigitado) return {};
  char ano[16];
  std::snprintf(ano, sizeof ano, "%04d", a);
  return std::string("tem o ano ") + ano + ", anterior a " + std::to_string(kAnoMinimoDigitado) +
         " (digite o ano com quatro algarismos)";
}

bool LerDataDigitada(std::string_view texto, TDateTime& data, std::string* motivo) {
  TDateTime d = 0;
  if (!TryStrToDateTime(texto, d)) {
    if (motivo) *motivo = "não é uma data (dd/mm/aaaa)";
    return false;
  }
  if (std::string porque = MotivoAnoDigitado(d); !porque.empty()) {
    if (motivo) *motivo = std::move(porque);
    return false;
  }
  data = d;
  return true;
}

}  // namespace pl
