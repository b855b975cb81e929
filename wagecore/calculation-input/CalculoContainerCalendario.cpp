// Calendar rules of the container: days of leave, months of service, leave
// of a situation type per month of the year, teacher contract dates, the end
// of the acquisition period open at a termination, and whether a monthly-paid
// employee is paid by the days of the month or by the difference of days.
#include <algorithm>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/UtilDiasCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

using container_linhas::Bool;
using container_linhas::Data;
using container_linhas::Dias;
using container_linhas::Diferenca;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::PercorrerFuncionario;
using container_linhas::Texto;

namespace {

// Columns read by position.
enum : int {
  // Leaves for service time.
  atsDataAfast = 2,
  // Zero here stands for a leave that is still open, so readers test it before using it as an end
  // date.
  atsDataTermino = 3,
  atsDiasLicMedica = 4,
  atsTipoSit = 5,
  atsTempoServico = 6,
  // Leaves.
  afDataAfast = 2,
  afDiasLicMedica = 7,
  afDataTermino = 8,
  afPerdeFerias = 14,
  afTipoSit = 18,
  afAvosSup15Dias13 = 20,
  // Employee.
  funDataAdm = 4,
  funDiaContrExp = 9,
  funDiaProrrogContrExp = 10,
  // Schedule.
  escCargaMensal = 2,
  escCargaDiaria = 4,
  // Company configuration.
  cfgPgtoAdmMens = 3,
  cfgPgtoDemMens = 20,
  cfgPagAfastMensalista = 29,
  // The value 3 gives teachers a fixed 30-day month, while 2 enables the rule in
  // PgtoAfastMens_DiasMesProf.
  cfgEscalaMensalProf = 31,
  cfgFormaCalcTrocaEscalaMes = 37,
  // Contract type.
  tcTipoContr = 1,
  tcProporcCalculo13Dia = 12,
  // Union.
  sinPgtoFeriasMensal = 3,
  sinSomaDiasRescisao = 5,
  sinCodigo = 13,
  sinAvosAdmissaoAno = 65,
  sinDiasMesAvo = 82,
  sinFimAntecipado = 87,
  // Termination.
  resDiasAviso = 4,
  resDiasExtra = 5,
  resDataRescisao = 8,
  resFimAntecipado = 40,
  // Schedules of the employee.
  fesDataInicial = 2,
};

// Months on one continuous scale, so that comparisons work across a year end: December 2023 gives
// 24288 and January 2024 gives 24289.
int MesAbsoluto(pl::TDateTime d) {
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  return a * 12 + m;
}

bool EhRescisao(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
}

// Situation 10 exists and does not count the company-paid days of a medical
// leave as leave: those days are taken back from the total.
bool DescontaDiasPagosEmpresa(TCalculoContainer& c) {
  // The search leaves the situation cursor on row 10, which the next line reads. Without that row
  // nothing is taken back.
  if (!container_busca::Localizar(c.FcurSituacao, {pl::Variant(10)})) return false;
  return !Bool(c.FcurSituacao, 4);
}

// The employee row wins; the container's own admission date is used when the column is zero.
pl::TDateTime DataAdmissao(TCalculoContainer& c) {
  const pl::TDateTime d = Data(c.FcurFuncionario, funDataAdm);
  return d != 0 ? d : c.FDataAdmFunc;
}

}  // namespace

// ---- Days of leave and months of service --------------------------------------------------

int TCalculoContainer::CalcularDiasAfastamento(pl::TDateTime dataInicial) {
  // Read once before the walk, because the answer depends on the situation table and not on the
  // leave row.
  const bool descontar = DescontaDiasPagosEmpresa(*this);
  int total = 0;
  PercorrerFuncionario(*this, FcurAfastTempoServ, [&](pl::TnClientDataSet&) {
    const pl::TDateTime inicio = Data(FcurAfastTempoServ, atsDataAfast);
    const pl::TDateTime termino = Data(FcurAfastTempoServ, atsDataTermino);
    const int pagos = Int(FcurAfastTempoServ, atsDiasLicMedica);
    const std::string tipo = pl::Trim(Texto(FcurAfastTempoServ, atsTipoSit));
    // For types other than 03 and 04 the paid span is empty, so the whole leave counts from its
    // first day.
    pl::TDateTime fimPago = inicio;
    if (tipo == "03" || tipo == "04") {
      fimPago = inicio + pagos;
      // The cap at the end of the leave serves the deduction alone, so that paid days beyond a
      // short leave are not taken back.
      if (termino != 0) fimPago = std::min(fimPago, termino);
      // Days that fall on an empty span are not taken back.
      if (descontar) total -= std::max(0, Dias(std::max(dataInicial, inicio), std::min(fimPago, FDataFinal)));
      // Back to the uncapped end: a leave of 10 days with 15 paid days then starts counting after
      // its own end, and the clamp below makes it add nothing.
      fimPago = inicio + pagos;
    }
    // Leaves that count as service time add no days, but their paid days have already been
    // deducted above. The order matters, and it means the total can drop below zero.
    if (Bool(FcurAfastTempoServ, atsTempoServico)) return;
    const pl::TDateTime ate = termino == 0 ? FDataFinal : std::min(termino, FDataFinal);
    // When the period starts before the paid days end, counting starts at the end of the paid
    // days; otherwise it starts at dataInicial. A leave that ended before dataInicial adds
    // nothing.
    if (dataInicial < fimPago)
      total += std::max(0, Dias(fimPago, ate));
    else if (termino == 0 || dataInicial <= termino)
      total += std::max(0, Dias(dataInicial, ate));
  });
  return total;
}

// Here the leaves are cut at the dataFinal argument, where CalcularDiasAfastamento uses
// FDataFinal. The days of leave go back to the caller in `dias`, and the months returned are net
// of them.
int TCalculoContainer::CalcularMeses(pl::TDateTime dataInicial, pl::TDateTime dataFinal, int& dias) {
  const bool descontar = DescontaDiasPagosEmpresa(*this);
  // The walk accumulates into the caller's variable, so any earlier value must be cleared first.
  dias = 0;
  PercorrerFuncionario(*this, FcurAfastTempoServ, [&](pl::TnClientDataSet&) {
    const pl::TDateTime inicio = Data(FcurAfastTempoServ, atsDataAfast);
    const pl::TDateTime termino = Data(FcurAfastTempoServ, atsDataTermino);
    const int pagos = Int(FcurAfastTempoServ, atsDiasLicMedica);
    const std::string tipo = pl::Trim(Texto(FcurAfastTempoServ, atsTipoSit));
    pl::TDateTime fimPago = inicio;
    if (tipo == "03" || tipo == "04") {
      fimPago = inicio + pagos;
      if (termino != 0) fimPago = std::min(fimPago, termino);
      if (descontar) dias -= std::max(0, Dias(inicio, std::min(fimPago, dataFinal)));
      fimPago = inicio + pagos;
    }
    if (Bool(FcurAfastTempoServ, atsTempoServico)) return;
    const pl::TDateTime ate = (termino == 0 || termino > dataFinal) ? dataFinal : termino;
    dias += std::max(0, Diferenca(fimPago, ate));
  });
  const int n = Diferenca(dataInicial, dataFinal) - dias;
  // Months of 30 days, with a remainder of 15 or more rounded up: 104 days give 3 months, 105 give
  // 4. A negative difference is not clamped.
  return n / 30 + (n % 30 > 14 ? 1 : 0);
}

int TCalculoContainer::CalcularMeses(pl::TDateTime dataInicial, pl::TDateTime dataFinal) {
  int dias = 0;
  return CalcularMeses(dataInicial, dataFinal, dias);
}

// Scans the employee's leaves again for each month of the year of FCompet, because the loss of a
// twelfth is decided month by month.
TDadosAfast TCalculoContainer::PegarDiasAfastamentoNoAno(int tipoSit) {
  TDadosAfast r;
  if (!container_linhas::TemLinhaFuncionario(*this, FcurAfastamento)) return r;

  int anoCompet, mesCompet, dia;
  pl::DecodeDate(FCompet, anoCompet, mesCompet, dia);
  int anoAdm, mesAdm;
  pl::DecodeDate(DataAdmissao(*this), anoAdm, mesAdm, dia);
  const bool avosAdmissao = Bool(curSindicato, sinAvosAdmissaoAno);
  const int diasMesAvo = Int(curSindicato, sinDiasMesAvo);
  // In this mode AvosAFast accumulates days of leave instead of twelfths, and DiasAFast gains
  // nothing.
  const bool porDias = pl::Trim(Texto(FcurTipoContrato, tcProporcCalculo13Dia)) == "1";

  int primeiro = 1, ultimo = 12;
  if (anoAdm == anoCompet) {
    primeiro = mesAdm;
    // Admitted in March with competence August, the scan covers months 3 to 8; with the union flag
    // set it runs to December.
    if (!avosAdmissao && mesCompet != 12) ultimo = mesCompet;
  }
  if (Int(curSindicato, sinCodigo) == 14) {
    if (mesCompet >= 2 && mesCompet <= 11 && mesCompet < ultimo) ultimo = mesCompet;
    // For union 14 in November the line above has cut the range to 11 and this restores December,
    // except for someone admitted this year without the union flag, who stays at 11.
    if (mesCompet == 11 && !(anoAdm == anoCompet && !avosAdmissao)) ultimo = ultimo + 1;
  }

  for (int m = primeiro; m <= ultimo && m <= 12; ++m) {
    const pl::TDateTime inicioMes = pl::EncodeDate(anoCompet, m, 1);
    const pl::TDateTime ultimoDia = pl::EndOfTheMonth(inicioMes);
    pl::TDateTime fimMes = pl::DateOf(ultimoDia);
    // A termination inside the month shortens it, both for the days of leave and for the test of
    // the twelfth below.
    if (FDataDemFunc != 0 && FDataDemFunc < fimMes) fimMes = pl::DateOf(FDataDemFunc);
    const int mesAbs = anoCompet * 12 + m;
    int diasMes = 0;
    PercorrerFuncionario(*this, FcurAfastamento, [&](pl::TnClientDataSet&) {
      const pl::TDateTime inicio = Data(FcurAfastamento, afDataAfast);
      const pl::TDateTime termino = Data(FcurAfastamento, afDataTermino);
      if (MesAbsoluto(inicio) > mesAbs || MesAbsoluto(termino) < mesAbs) return;
      if (Int(FcurAfastamento, afTipoSit) != tipoSit) return;
      if ((FCodigoTipoCalc == tncfNormal || FCodigoTipoCalc == tncfDecTerAdiant) && mesCompet != 12)
        r.Calcular13 = Bool(FcurAfastamento, afAvosSup15Dias13);
      // Leave starts to count after the company-paid days: a start on 10 March with 15 paid days
      // counts from 25 March. Leaves from earlier months count from day 1.
      const pl::TDateTime de = std::max(inicioMes, inicio + Int(FcurAfastamento, afDiasLicMedica));
      pl::TDateTime ate = pl::DateOf(ultimoDia);
      if (termino != 0) ate = std::min(ate, termino);
      if (porDias)
        r.AvosAFast += std::max(0, Dias(de, ate));
      else
        diasMes += std::max(0, Dias(std::max(de, inicioMes), std::min(ate, fimMes)));
    });
    r.DiasAFast += diasMes;
    int a, mm, diaFim;
    pl::DecodeDate(fimMes, a, mm, diaFim);
    // With a minimum of 15 days, 17 days of leave in a 31-day month leave 14 and the twelfth is
    // lost; 16 days leave 15 and it is kept. The second condition keeps a month cut short by a
    // termination from being blamed on a few days of leave.
    if (diaFim - diasMes < diasMesAvo && diasMes >= diasMesAvo) ++r.AvosAFast;
  }
  return r;
}

int TCalculoContainer::PegarMesesAfastado(pl::TDateTime dataInicialPerAquis, pl::TDateTime dataInicialFerias) {
  int meses = 0;
  PercorrerFuncionario(*this, FcurAfastamento, [&](pl::TnClientDataSet&) {
    const pl::TDateTime inicio = Data(FcurAfastamento, afDataAfast);
    // Leaves that began before the acquisition period are ignored even if they reach into it.
    if (inicio < dataInicialPerAquis || Int(FcurAfastamento, afPerdeFerias) != 3) return;
    const pl::TDateTime termino = Data(FcurAfastamento, afDataTermino);
    // An open leave is measured up to the start of the vacation.
    meses += pl::MonthsBetween(inicio, termino == 0 ? dataInicialFerias : termino);
  });
  return meses;
}

// ---- Acquisition period at a termination --------------------------------------------------

pl::TDateTime TCalculoContainer::PegarDataPerAquisRescisao() {
  // Zero tells the caller that this calculation is not a termination.
  if (!EhRescisao(*this)) return 0;
  const pl::TDateTime adm = DataAdmissao(*this);
  const pl::TDateTime rescisao = Data(curRescisao, resDataRescisao);
  const int diasExp = Int(FcurFuncionario, funDiaContrExp);
  pl::TDateTime inicioContrato = adm;
  int diasContrato = diasExp;
  // Past the trial days, the contract in force is the extension: admission on 1 March with 45 days
  // puts its start on 15 April, and its own length replaces the first one.
  if (rescisao > adm + diasExp) {
    inicioContrato = adm + diasExp;
    diasContrato = Int(FcurFuncionario, funDiaProrrogContrExp);
  }
  const int antecipados =
      DiasFimAntecipadoContratoTrab(inicioContrato, rescisao, diasContrato, Bool(curSindicato, sinFimAntecipado),
                                    Texto(curRescisao, resFimAntecipado), Int(FcurTipoContrato, tcTipoContr));
  const int extra = Bool(curSindicato, sinSomaDiasRescisao) ? Int(curRescisao, resDiasExtra) : 0;
  // The notice days are held as text; blank or non-numeric content counts as zero.
  const int aviso = pl::StrToIntDef(pl::Trim(Texto(curRescisao, resDiasAviso)), 0);
  // The projected date only widens the choice of acquisition periods in the query; it is never
  // returned itself.
  const pl::TDateTime projetada = pl::DateOf(rescisao) + aviso + extra + antecipados;

  auto ds = pl::ExecutarSQL(
      "select max(P.DATAFINAL) as DATAFINAL from PERIODOAQUIS P "
      "where P.CODIGOEMPRESA = :codigoempresa and P.CODIGOFUNCCONTR = :codigofunccontr "
      "and (P.DATAINICIAL <= :DataFinal)",
      pl::VarArrayOf({pl::Variant(FCodigoEmpresa), pl::Variant(FCodigoFuncContr), pl::Variant::FromDate(projetada)}));
  // An aggregate without matching rows still yields one row holding null, so testing for an empty
  // result is not enough.
  const pl::TDateTime fim = ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsDateTime();
  // The result never falls before the termination, which also covers an employee with no period
  // found.
  return std::max(fim, rescisao);
}

// ---- Teacher contracts ----------------------------------------------------------------------

TDataCalcProf TCalculoContainer::PegarDataContratoProf(int codigoEmpresa, int codigoFuncContr,
                                                       int codigoProfTipoAula, pl::TDateTime inicioPeriodo,
                                                       pl::TDateTime fimPeriodo, pl::TDateTime inicioTipoAula,
                                                       pl::TDateTime fimTipoAula) {
  TDataCalcProf r;
  const bool resilicao = container_busca::Localizar(
      FcurResilicao, {pl::Variant(codigoEmpresa), pl::Variant(codigoFuncContr), pl::Variant(codigoProfTipoAula)});
  // A row in FcurResilicao forces the start of the period even when the class type began later,
  // and AdmMes is then not set.
  if (pl::DateOf(inicioTipoAula) <= pl::DateOf(inicioPeriodo) || resilicao) {
    r.DataIniCalculoProf = pl::DateOf(inicioPeriodo);
  } else {
    r.DataIniCalculoProf = inicioTipoAula;
    r.AdmMes = true;
  }
  // An end exactly on the last day of the period still takes the other branch and sets DemMes;
  // zero means no end date.
  if (fimTipoAula > fimPeriodo || fimTipoAula == 0) {
    r.DataFimCalculoProf = pl::DateOf(fimPeriodo);
  } else {
    r.DataFimCalculoProf = fimTipoAula;
    r.DemMes = true;
  }
  // The fixed 30 days of this setting need a full period. The advance and thirteenth-salary
  // calculations below get 30 even with a start or end inside it.
  if (Int(FcurCfgEmpresaMox, cfgEscalaMensalProf) == 3 && !r.AdmMes && !r.DemMes)
    r.DiasNoMesProf = 30;
  else if (FCodigoTipoCalc == tncfAdiantSal || FCodigoTipoCalc == tncfDecTerAdiant ||
           FCodigoTipoCalc == tncfDecTerSal)
    r.DiasNoMesProf = 30;
  else
    r.DiasNoMesProf = static_cast<std::int16_t>(Dias(r.DataIniCalculoProf, r.DataFimCalculoProf));
  return r;
}

int TCalculoContainer::PegarDiasDoMesProf(pl::TDateTime compet, bool mesCivil) {
  // Callers that divide by the result must allow for this zero.
  if (!FUtilCalcProfNovo) return 0;
  if (Int(FcurCfgEmpresaMox, cfgEscalaMensalProf) == 3) return 30;
  const int dias = pl::DaysInMonth(compet);
  // With mesCivil a February of 28 days becomes 30, while a month of 31 stays at 31.
  return mesCivil && dias < 30 ? 30 : dias;
}

int TCalculoContainer::PegarDiasDoMesProf(bool mesCivil) { return PegarDiasDoMesProf(FCompet, mesCivil); }

// ---- Payment by the days of the month -------------------------------------------------------

int TCalculoContainer::PegarDiasPgtoMesRescisao() {
  const int diaria = Int(FcurEscala, escCargaDiaria);
  if (!GetEhMensalista()) return diaria;
  const double mensal = Num(FcurEscala, escCargaMensal);
  switch (Int(FcurCfgEmpresaMox, cfgPgtoDemMens)) {
    case 1:
      return diaria;
    case 2: {
      const int diasMes = pl::DaysInMonth(FCompet);
      return static_cast<int>(std::lround(mensal / 30.0 * diasMes / diasMes));
    }
    default:
      // A monthly load of 220 gives 7.33 and is rounded to 7.
      return static_cast<int>(std::lround(mensal / 30.0));
  }
}

// Admission exactly on FDataInicial counts as a full month and does not qualify.
bool TCalculoContainer::PgtoAdmMens_DiasMes() {
  return DataAdmissao(*this) > FDataInicial && Int(FcurCfgEmpresaMox, cfgPgtoAdmMens) == 2;
}

bool TCalculoContainer::PgtoAfastMens_DiasMes() {
  return FPreCalculo->FTemInicioFimAfastamento && !EhRescisao(*this) && DataAdmissao(*this) <= FDataInicial &&
         Int(FcurCfgEmpresaMox, cfgPagAfastMensalista) == 2 && !FTrocouEscalaCompet;
}

bool TCalculoContainer::PgtoAfastMens_DiasMesProf() {
  // Follows the teacher setting and, unlike PgtoAfastMens_DiasMes, still applies when the schedule
  // changed in the month.
  return FPreCalculo->FTemInicioFimAfastamento && !EhRescisao(*this) && DataAdmissao(*this) <= FDataInicial &&
         Int(FcurCfgEmpresaMox, cfgEscalaMensalProf) == 2;
}

bool TCalculoContainer::PgtoAfastMens_DifDiasMes() {
  // Vacation in the month rules this out, leaving the choice to the PgtoFeriasMens methods.
  return !FTemFerias && FPreCalculo->FTemInicioFimAfastamento && !EhRescisao(*this) &&
         DataAdmissao(*this) <= FDataInicial && Int(FcurCfgEmpresaMox, cfgPagAfastMensalista) != 2;
}

bool TCalculoContainer::PgtoDemMens_DiasMes() {
  return EhRescisao(*this) && Int(FcurCfgEmpresaMox, cfgPgtoDemMens) == 2;
}

bool TCalculoContainer::PgtoDemMens_DifDiasMes() {
  // Exact complement of PgtoDemMens_DiasMes within a termination; outside one both are false.
  return EhRescisao(*this) && Int(FcurCfgEmpresaMox, cfgPgtoDemMens) != 2;
}

bool TCalculoContainer::PgtoFeriasMens_DiasMes() { return FTemFerias && GetTipoPgtoFeriasMensal() == 3; }

bool TCalculoContainer::PgtoFeriasMens_DifDiasMes() { return FTemFerias && GetTipoPgtoFeriasMensal() != 3; }

// Union codes 4 and 5 depend on the calculation: 5 becomes 3 for vacations and 2 for the normal
// payroll, 4 becomes 1 and 3. In other calculations they are returned unchanged. A schedule change
// overrides them all with 1.
int TCalculoContainer::GetTipoPgtoFeriasMensal() {
  if (FTrocouEscalaCompet) return 1;
  const int u = Int(curSindicato, sinPgtoFeriasMensal);
  if (FCodigoTipoCalc == tncfFerias || FCodigoTipoCalc == tncfFeriasColet || FCodigoTipoCalc == tncfFeriasRescisao) {
    if (u == 5) return 3;
    if (u == 4) return 1;
  } else if (FCodigoTipoCalc == tncfNormal) {
    if (u == 5) return 2;
    if (u == 4) return 3;
  }
  return u;
}

// The order sets the precedence: admission in the month, termination, vacation days, schedule
// change, and last the leave setting.
int TCalculoContainer::GetPagaAfastamentoMensalista() {
  if (DataAdmissao(*this) > FDataInicial) return Int(FcurCfgEmpresaMox, cfgPgtoAdmMens);
  if (EhRescisao(*this)) return Int(FcurCfgEmpresaMox, cfgPgtoDemMens);
  if (FTemFerias && FDiasFeriasMes > 0) {
    // Translates the vacation type to the codes of this method: 1 stays 1, 2 becomes 4 and the
    // rest become 2.
    switch (GetTipoPgtoFeriasMensal()) {
      case 1: return 1;
      case 2: return 4;
      default: return 2;
    }
  }
  if (FTrocouEscalaCompet) return 1;
  return Int(FcurCfgEmpresaMox, cfgPagAfastMensalista);
}

bool TCalculoContainer::VerificaTrocouEscalaNaCompet() {
  const pl::TDateTime adm = pl::DateOf(DataAdmissao(*this));
  bool trocou = false;
  PercorrerFuncionario(*this, FcurFuncEscala, [&](pl::TnClientDataSet&) {
    // Leaving the lambda skips just this row, so later rows are still visited but no longer
    // examined.
    if (trocou) return;
    const pl::TDateTime inicio = pl::DateOf(Data(FcurFuncEscala, fesDataInicial));
    // A schedule that starts on the admission date is the employee's first one, not a change.
    if (inicio >= pl::DateOf(FDataInicial) && inicio <= pl::DateOf(FDataFinal) && inicio != adm) trocou = true;
  });
  return trocou;
}

bool TCalculoContainer::TemTrocaEscalaMes31Dias() {
  return FTrocouEscalaCompet && pl::DaysInMonth(FCompet) > 30 &&
         Int(FcurCfgEmpresaMox, cfgFormaCalcTrocaEscalaMes) == 1;
}
