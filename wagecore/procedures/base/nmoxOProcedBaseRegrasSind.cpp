// Rules of the procedure base shared by the numbered procedures: the union
// contribution of cost type 2 and the attendance award of vacation, 13th
// salary and termination.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace {

constexpr int kFuncDataAdm = 4;         // employee: admission date
constexpr int kSalTipoSalario = 2;      // salary: kind of pay (2 and 5 by the hour)
constexpr int kCfgPgtoAdmMens = 3;      // company options: PGTOADMMENS
constexpr int kEscalaCampo2 = 2, kEscalaCampo4 = 4;
constexpr int kEvCodigoProced = 2;      // event row: procedure code
constexpr int kFormaEscalaHorista3 = 3;

// True when v is one of the listed values.
bool Um(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

}  // namespace

// Needs a positive FCodigoAssiduidade and an event structure equal to one of the listed codes; a
// longer code that merely starts with one of them does not match.
bool TmoxOProcedBase::CalcularAssiduidadeNaFeriasRescisao13Sal() {
  if (Container->FCodigoAssiduidade <= 0) return false;
  static const char* const kEstruturas[] = {"03.01.11.03", "03.02.11.03", "04.02.11.03", "04.01.11.03", "05.12.11.03",
                                            "05.13.11.03", "05.18.11.03", "04.07.11.03", "05.15.11.03", "05.11.11.03",
                                            "05.10.11.03", "05.20.11.03", "05.19.11.03"};
  const std::string e = GetEstruturaEvento();
  return std::any_of(std::begin(kEstruturas), std::end(kEstruturas), [&](const char* s) { return e == s; });
}

// Works out a number of days N from the kind of run, the kind of pay and the admission date, then
// sets the value to base / N * reference. A base of 3000 with N 30 and reference 1 gives 100.
void TmoxOProcedBase::CalculoContribSindTipCust2(int ACodigoEvento) {
  using container_linhas::Dias;
  TCalculoContainer& c = *Container;
  pl::TDateTime F = pl::DateOf(c.FDataFinal);
  const pl::TDateTime A = pl::DateOf(container_linhas::Data(c.FcurFuncionario, kFuncDataAdm));
  const pl::TDateTime I = pl::DateOf(c.FDataInicial);
  const pl::TField* fd = campos_cursor::CampoLinha(c.FcurSindContrib, "DESCONTADMASSISTENCIAL");
  // A missing or null column counts as 1, the rule under which an admission on the first day still
  // gives a whole period.
  const int D = fd == nullptr || fd->IsNull() ? 1 : campos_cursor::ValorInt(fd);
  const int tipoSalario = container_linhas::Int(c.FcurFuncSalario, kSalTipoSalario);
  const bool horista = tipoSalario == 2 || tipoSalario == 5;
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  // Admitted before the period (or on its first day, by the union's rule).
  const bool inteiro = (A <= I && D == 1) || (A < I && D == 2);
  double N = 30;
  // P records that N was counted from the admission date; the value step below needs to know it.
  bool P = false;
  auto desdeAdmissao = [&] {
    P = true;
    N = Dias(A, F);
  };

  if (Um(tipo, {tncfNormal, tncfFerias, tncfFeriasColet})) {
    if (horista) {
      const bool proced050 = container_linhas::Int(c.FcurEvento, kEvCodigoProced) == 50;
      if (c.PegarFormaEscalaHorista() == kFormaEscalaHorista3 || (proced050 && tipoSalario != 5)) {
        if (!inteiro) desdeAdmissao();
      } else if (A < I) {
        N = pl::DaysInMonth(I);
      } else {
        desdeAdmissao();
      }
    } else if (!inteiro) {
      // With this option on, N is the monthly load over the daily load, for example 220 / 8 =
      // 27.5, and P stays false, so that quotient is kept as the divisor.
      if (container_linhas::Int(c.FcurCfgEmpresaMox, kCfgPgtoAdmMens) == 1)
        N = pl::Dividir(GetCargaMensal(), c.FCargaDiaria);
      else
        desdeAdmissao();
    }
  } else if (rescisao) {
    // Day 31 is pulled back to 30 before the days are counted, for those not paid by the hour. It
    // must come before both counts below, as each of them reads F.
    if (!horista && pl::DayOf(F) == 31) F -= 1;
    if (inteiro)
      N = Dias(I, F);
    else
      desdeAdmissao();
  }

  std::uint8_t tipoTexto = 11;
  SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbValores));
  if (GetResultadoBase() > 0) {
    // A base in values is divided by 30 whenever the days came from the admission or the run is a
    // termination. The counted days therefore only act in the branch for hourly bases.
    if (P || rescisao) N = 30;
    SetResultadoValor(pl::Dividir(GetResultadoBase(), N) * GetResultadoReferencia());
  } else {
    // For this scale N can only go down: it is capped at the quotient of the two scale columns.
    if (horista && c.PegarFormaEscalaHorista() == kFormaEscalaHorista3)
      N = std::min(N, pl::Dividir(container_linhas::Num(c.FcurEscala, kEscalaCampo2),
                                  container_linhas::Num(c.FcurEscala, kEscalaCampo4)));
    // The reference total is in minutes, hence the 60: 10 per hour with 13200 minutes gives 10 *
    // 220 = 2200.
    SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) *
                     (GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) / 60));
    SetResultadoValor(pl::Dividir(GetResultadoBase(), N) * GetResultadoReferencia());
    tipoTexto = 12;
  }
  if (c.FUtilMemCalc) {
    TipoFormulaValor(tipoTexto);
    TipoCalculoValor(tipoTexto);
  }
}
