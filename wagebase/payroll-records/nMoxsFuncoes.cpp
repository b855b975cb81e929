/*
 * Expands day lists and counts leave days and vacation twelfths, all without touching the
 * database. The two list functions parse ranges alike but return text items or number pairs. The
 * leave and vacation functions are independent of each other: a caller feeds the day and month
 * counts into the twelfths as plain arguments.
 */
#include "wagebase/payroll-records/nMoxsFuncoes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"

std::vector<std::string> SplitArrayComDoisCaracter(std::string_view texto, std::string_view separador,
                                                   std::string_view intervalo) {
  std::vector<std::string> r;
  for (const std::string& parte : pl::StrToStrArray(texto, separador)) {
    const std::string item = pl::Trim(parte);
    const std::size_t p = intervalo.empty() ? std::string::npos : item.find(intervalo);
    int de = 0, ate = 0;
    // Both ends must parse, otherwise the item is kept as text: "1..x" stays "1..x".
    if (p != std::string::npos && pl::TryStrToInt(pl::Trim(item.substr(0, p)), de) &&
        pl::TryStrToInt(pl::Trim(item.substr(p + intervalo.size())), ate)) {
      // "28..30" yields 28, 29 and 30; a reversed range such as "5..3" yields nothing and its text
      // is dropped too.
      for (int n = de; n <= ate; ++n) r.push_back(std::to_string(n));
      continue;
    }
    r.push_back(item);
  }
  return r;
}

// "5; 25..30" becomes {5,5} and {25,30}. A reversed range is kept as a pair here, so callers must
// test both ends.
std::vector<std::pair<int, int>> IntervalosDias(std::string_view texto) {
  std::vector<std::pair<int, int>> r;
  for (const std::string& parte : pl::StrToStrArray(texto, ";")) {
    const std::string item = pl::Trim(parte);
    const std::size_t p = item.find("..");
    int de = 0, ate = 0;
    if (p != std::string::npos && pl::TryStrToInt(pl::Trim(item.substr(0, p)), de) &&
        pl::TryStrToInt(pl::Trim(item.substr(p + 2)), ate)) {
      r.emplace_back(de, ate);
      continue;
    }
    const int n = pl::StrToIntDef(item, 0);
    r.emplace_back(n, n);
  }
  return r;
}

namespace {

// Leaves the start day out, hence the + 1 wherever a span includes both ends.
std::int64_t Dias(pl::TDateTime de, pl::TDateTime ate) { return pl::TimeStampDiff(pl::tsiDay, de, ate); }
std::int64_t Meses(pl::TDateTime de, pl::TDateTime ate) { return pl::TimeStampDiff(pl::tsiMonth, de, ate); }

}  // namespace

TnDiasAfastamento DiasAfastamento(const std::vector<TnAfastamentoDias>& afastamentos, pl::TDateTime inicio,
                                  pl::TDateTime fim, bool somenteEncerrados, pl::TDateTime dataDemissao) {
  TnDiasAfastamento r;
  inicio = pl::DateOf(inicio);
  fim = pl::DateOf(fim);
  if (dataDemissao > 0 && pl::DateOf(dataDemissao) < fim) fim = pl::DateOf(dataDemissao);
  for (const TnAfastamentoDias& a : afastamentos) {
    if (somenteEncerrados && !(a.Termino > 0)) continue;
    const pl::TDateTime de = std::max(pl::DateOf(a.Inicio), inicio);
    const pl::TDateTime ate = a.Termino > 0 ? std::min(pl::DateOf(a.Termino), fim) : fim;
    if (ate < de) continue;
    // Both ends count, so a leave from the 10th to the 12th is 3 days; rounding absorbs
    // floating-point error in the date difference.
    const int dias = static_cast<int>(std::lround(ate - de)) + 1;
    switch (a.TipoSit) {
      case tntsServicoMilitar:
        r.ServicoMilitar += dias;
        break;
      case tntsLicencaMaternidade:
      case tntsLicencaMaternidadeDeducaoGPS:
      case tntsLicencaMaternidadeProrrogacao:
      case tntsLicenMatAborNaoCriminoso:
        r.LicMaternidade += dias;
        break;
      case tntsLicencaRemunerada:
        r.LicRemunerada += dias;
        break;
      case tntsSuspensao:
        r.Faltas += dias;
        break;
      default:
        if (a.PerdeFerias) r.Afastamento += dias;
    }
  }
  return r;
}

int CalcularAvosFeriasPassandoMesesAfastados(pl::TDateTime inicio, pl::TDateTime dataFinalAtual,
                                             int contrPerAquis, int diasAvo, int /*codigoEmpresa*/,
                                             int /*codigoFuncContr*/, int mesesAfastado, bool porDia,
                                             int diasFaltas, int diasServicoMilitar, bool truncar) {
  const pl::TDateTime p = inicio;
  if (porDia) {
    // The cap comes before the absences: 400 days with 10 absences give 365 - 10 = 355.
    std::int64_t n = static_cast<std::int64_t>(std::llround(dataFinalAtual - p + 1));
    if (n > 365) n = 365;
    return static_cast<int>(n - diasFaltas);
  }
  pl::TDateTime d = dataFinalAtual - diasServicoMilitar;
  if (p > d) d = p;
  std::int64_t m;
  if (contrPerAquis == 1) {
    // Calendar months of the acquisition period.
    m = Meses(p, d);
    // The full year is decided on the date without the military days; once reached, the months are
    // measured again with them.
    if (m >= 12) m = Meses(p, d + diasServicoMilitar);
    const bool completo = m >= 12;
    // The fraction of a month is what lies beyond the whole months counted;
    // the months on leave come off afterwards (taken off first, the months
    // they removed would count as a fraction and earn one more twelfth).
    const pl::TDateTime e = pl::TimeStampAdd(pl::tsiMonth, m, p);
    if (d > e) {
      // From 10 January to 24 March there are 2 whole months and 15 days counted inclusively; with
      // diasAvo 15 that makes 3.
      if (Dias(e, d) + 1 >= diasAvo) ++m;
    } else {
      // Reached when the date sits on the month boundary, or before it because the months were
      // measured again with the military days.
      const pl::TDateTime anterior = pl::TimeStampAdd(pl::tsiMonth, m - 1, p);
      if (Dias(anterior, d) + 1 < diasAvo) --m;
    }
    // Tested on the count before rounding, so 11 months rounded up to 12 lose no leave months.
    if (completo) {
      m -= mesesAfastado;
      if (m < 0) m = 0;
    }
  } else {
    // Blocks of 30 days; the months on leave stay.
    const std::int64_t n = Dias(p, d) + 1;
    m = n / 30;
    // 75 days are 2 blocks and 15 over: 3 with diasAvo 15, 2 with 16.
    if (n % 30 >= diasAvo) ++m;
  }
  if (m > 12 && truncar) return 12;
  return static_cast<int>(m);
}
