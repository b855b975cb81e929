/*
 * Values absences and early leaving from the minutes of each situation. ChecarEventoLancamento
 * fills the reference, from the situation table or the inherited launched values, and returns
 * false when it is zero. ExecutarInterno turns the minutes into pay in one of three ways: by class
 * type, by days or by hours. In the day form the result base carries the minutes from the first
 * method to the second, so ChecarEventoLancamento has to run before.
 */
#include "wagecore/procedures/nmoxOProced036.h"

#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;
using container_linhas::Num;

namespace {

constexpr int kSalTipoSalario = 2;
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kProfValorAula = 9;

// Ties an event structure code to the situations whose minutes it sums, by day or by night, and to
// the text shown as its formula.
struct TLinhaSit {
  const char* Estrutura;
  std::vector<int> Situacoes;
  bool Noturno;
  const char* Texto;
};

// 99 absences, 98/100 rest lost to absences/suspensions, 103 absences that
// cost vacation, 27 suspension, 104 unjustified, 105 cost attendance bonus,
// 22 early leaving.
const std::vector<TLinhaSit>& Tabela() {
  static const std::vector<TLinhaSit> t = {
      {"02.07.01.01", {99}, false, "Hrs Normais Diurnas"},
      {"02.07.01.02", {98, 100}, false, "Hrs DSR Diurnas"},
      {"02.07.01.03", {103}, false, "Hrs Normais Diurnas (perde férias)"},
      {"02.07.01.04", {27}, false, "Hrs Suspensão Diurnas"},
      {"02.07.01.05", {104}, false, "Hrs Normais Injustificadas Diurnas"},
      {"02.07.01.06", {105}, false, "Hrs Normais Diurnas (perde assid.)"},
      {"02.07.02.01", {99}, true, "Hrs Normais Noturnas"},
      {"02.07.02.02", {98, 100}, true, "Hrs DSR Noturnas"},
      {"02.07.02.03", {103}, true, "Hrs Normais Noturna (perde férias)"},
      {"02.07.02.04", {27}, true, "Hrs Suspensão Noturna"},
      {"02.07.02.05", {104}, true, "Hrs Normais Injustificadas Noturnas"},
      {"02.07.02.06", {105}, true, "Hrs Normais Noturna (perde assid.)"},
      {"01.01.01.11", {22}, false, "Hrs Saída Antecipada Diurna"},
      {"01.01.02.11", {22}, true, "Hrs Saída Antecipada Noturnas"},
  };
  return t;
}

}  // namespace

// ChecarEventoLancamento and ExecutarInterno must both branch on this value, 2 meaning days;
// otherwise the minutes would be read from the wrong result field.
int TmoxOProced036::FolhaHoraDia() {
  TCalculoContainer& c = *Container;
  return PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia),
                           Int(c.FcurFuncSalario, kSalTipoSalario));
}

// Returns false, with the reference untouched, when the code is not in the table. A code that is
// found returns true even if its minutes sum to 0.
bool TmoxOProced036::ReferenciaPelaTabela(int ACodigoEvento, const std::string& e) {
  TCalculoContainer& c = *Container;
  for (const TLinhaSit& l : Tabela()) {
    if (e != l.Estrutura) continue;
    double ref = 0;
    for (int s : l.Situacoes) {
      const auto sit = static_cast<TnTipoSit>(s);
      if (c.FUtilCalcProfNovo)
        ref += CarregarHoraSituacaoTipoAula(ACodigoEvento, sit, l.Noturno);
      else {
        const TDadosSituacao* h = GetHorasPreCalc(sit);
        ref += l.Noturno ? h->HorasNoturnas : h->HorasDiurnas;
      }
    }
    SetResultadoReferencia(ref);
    if (c.FUtilMemCalc) SetFormulaRefer(l.Texto);
    return true;
  }
  return false;
}

bool TmoxOProced036::ChecarEventoLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  bool resultado = true;
  // A collective-agreement complement uses the launched values.
  if (c.FCodigoTipoCalc == tncfFolhaCompl && c.FCodigoSindDissidioEmp != 0)
    resultado = TmoxOProcedBase::ChecarEventoLancamento(ACodigoEvento);
  else if (!ReferenciaPelaTabela(ACodigoEvento, GetEstruturaEvento()))
    resultado = TmoxOProcedBase::ChecarEventoLancamento(ACodigoEvento);

  const double ref = GetResultadoReferencia();
  if (ref == 0) return false;
  // ExecutarInterno reads the class type's own record in this mode, so nothing is moved here.
  if (c.FUtilCalcProfNovo) return resultado;
  if (FolhaHoraDia() == 2) {
    // The payroll counts days: the minutes become the base.
    SetResultadoBase(ref);
    SetResultadoReferencia(0);
    if (c.FUtilMemCalc) {
      // The formula text moves with the minutes, so it has to be copied before it is cleared.
      SetFormulaBase(GetFormulaRefer());
      SetCalculoBase(pl::FormatarTipoData(FTipoData, double(pl::Round(ref))));
      SetFormulaRefer("");
    }
  } else if (c.FUtilMemCalc) {
    SetCalculoRefer(pl::FormatarTipoData(FTipoData, double(pl::Round(ref))));
  }
  return resultado;
}

bool TmoxOProced036::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  if (c.FUtilCalcProfNovo) {
    TEventoTipoAula* ta = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, GetCodigoProfTipoAula(), ta, true);
    const double ref = ta->Referencia;
    // The hour value is refreshed from the contract only when there are minutes; otherwise the
    // record's present value is used.
    if (ref != 0) ta->ValorHora = Num(c.FcurFuncContratoProf, kProfValorAula);
    const double base = ta->ValorHora;
    SetResultadoReferencia(ref);
    SetResultadoBase(base);
    SetResultadoValor(base * ref / 60);
    if (memoria) {
      TipoFormulaValor(16);
      TipoCalculoValor(16);
      SetTpVlrRefer(pl::tnMCTpHora);
    }
  } else if (FolhaHoraDia() == 2) {
    // The base already holds minutes here. 880 minutes at an hour value of 15 pay 220, and at a
    // daily load of 440 the reference becomes 2 days.
    const double base = GetResultadoBase();
    SetResultadoValor(base * GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60);
    SetResultadoReferencia(pl::Dividir(base, c.FCargaDiaria));
    if (memoria) {
      auto horas = [this](double minutos) { return pl::FormatarTipoData(FTipoData, minutos); };
      SetFormulaRefer("(Bs Calc / Carga Diaria)");
      SetCalculoRefer("(" + horas(double(pl::Round(base))) + " / " + horas(c.FCargaDiaria) + ")");
      TipoFormulaValor(17);
      TipoCalculoValor(17);
    }
  } else {
    // Here the base is the hour value and the reference holds the minutes: 90 minutes at 20 pay
    // 30.
    const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
    SetResultadoBase(base);
    SetResultadoValor(GetResultadoReferencia() * base / 60);
    if (memoria) {
      TipoFormulaValor(16);
      TipoCalculoValor(16);
      SetTpVlrRefer(pl::tnMCTpHora);
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced036);
