/*
 * Turns amounts, counts of minutes and PIS digits into the text the payroll prints. nFormatStr
 * compares the mask as a whole with a few known strings and never parses it, so a new mask needs
 * its own branch here. GetReferEvent takes no mask into account: it goes by the reference kind,
 * and shares DuasCasas with the amount mask so that both print decimals alike.
 */
#include "wagebase/salarypayment/MascaraTexto.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/TiposFolha.h"

using namespace pl;

const char* const kMascaraValorHolerite = "TR(6,2);AR;ED;FSM,JD;MP(9999Z,ZZ)";
const char* const kMascaraAulasHolerite = "TR(11,2);AR;ED;FSM,JD;MP(99.999.999.99Z,ZZ)";
const char* const kMascaraPIS = "TI(11);AR;EL;FFE;MP(ZZZ.ZZZZZ.ZZ.Z)";

namespace {

// Two decimals with the pt-BR comma and no thousands separator.
std::string DuasCasas(double valor) {
  // The separators are changed in a local copy, so the settings other code formats with stay as
  // they were.
  TFormatSettings fs = FormatSettings();
  fs.DecimalSeparator = ',';
  fs.ThousandSeparator = '.';
  return FormatFloat("0.00", valor, fs);
}

}  // namespace

std::string nFormatStr(std::string_view mascara, double valor) {
  if (SameText(mascara, kMascaraValorHolerite)) return DuasCasas(valor);
  if (SameText(mascara, kMascaraAulasHolerite)) {
    TFormatSettings fs = FormatSettings();
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
    return FormatFloat("#,##0.00", valor, fs);
  }
  if (SameText(mascara, "HH:NN")) return FormatarTipoData(ntdMinutoParaHoras, valor);
  throw Exception("nFormatStr: máscara \"" + std::string(mascara) + "\" não disponível ainda");
}

std::string nFormatStr(std::string_view mascara, std::string_view texto) {
  if (!SameText(mascara, kMascaraPIS))
    throw Exception("nFormatStr: máscara \"" + std::string(mascara) + "\" não disponível ainda");
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  // Only the last eleven digits are kept; this also keeps the count of zeros below from going
  // under zero.
  if (d.size() > 11) d = d.substr(d.size() - 11);
  d.insert(0, 11 - d.size(), '0');
  return d.substr(0, 3) + "." + d.substr(3, 5) + "." + d.substr(8, 2) + "." + d.substr(10, 1);
}

std::string GetReferEvent(int, int, double referEvento, std::string_view, std::string_view referencia,
                          std::string_view, std::string_view horaCent, bool arredCentHora, bool, bool,
                          std::string_view, std::string_view) {
  // A reference that is empty or no number counts as treNone and prints as a plain number.
  switch (StrToIntDef(Trim(referencia), treNone)) {
    case treHora: {
      if (Trim(horaCent) != "1") return FormatarTipoData(ntdMinutoParaHoras, referEvento);
      // The cut works on the absolute value and puts the sign back, so it goes towards zero: -100
      // minutes are -166.67 hundredths, cut to -166, "-1,66".
      const double centesimos = referEvento / 60.0 * 100.0;
      // Cut: the hundredths below, with a margin for the binary error of the division.
      const double inteiros = arredCentHora
                                  ? static_cast<double>(Round(centesimos))
                                  : std::floor(std::fabs(centesimos) + 1e-7) * (centesimos < 0 ? -1 : 1);
      return DuasCasas(inteiros / 100.0);
    }
    case trePercentual:
      return DuasCasas(referEvento);
    default:
      return FormatFloat("0.##", referEvento);
  }
}
