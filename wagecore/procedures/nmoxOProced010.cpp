/*
 * Calculates an attendance award and leaves the base, reference, amount and 13th-salary share in
 * the base procedure's results. CalcularTipo first filters which hours events enter the base.
 * ExecutarInterno then takes one of two routes: the union's percentage, days or fixed amount,
 * granted if absences stay within a tolerance, or the employee's attendance code held in
 * FAssiduidade. On the second route the hours, days, value and percentage steps run in that order
 * over the same amount and FValorAvos, CalculaEvento adapts the outcome to the event structure,
 * and the code's limit is applied last.
 */
#include "wagecore/procedures/nmoxOProced010.h"

#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/ContagemMesesServico.h"
#include "wagecore/procedures/nmoxOProced009.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Column positions, each tied to one row: the kSind values to curSindicato, kFuncAdmissao to
// FcurFuncionario, kSalTipoSalario to FcurFuncSalario and kCfgFolhaHoraDia to FcurCfgEmpresaMox.
// If a column order changes, the reads below pick up another field. kEventoAssiduidadeFixa is an
// event code instead.
constexpr int kSindFormaAssiduidade = 23;
constexpr int kSindTolerancia = 24;
constexpr int kSindPercAssiduidade = 25;
constexpr int kSindDesconsiderar = 119;
constexpr int kSindPercAdto13 = 12;
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kSalTipoSalario = 2;
constexpr int kFuncAdmissao = 4;
constexpr int kEvEstrut = 3;
constexpr int kEventoAssiduidadeFixa = 5056;

std::string R(double v) { return pl::FloatToStr(v); }

// The absences that cost the award.
constexpr TnTipoSit kSituacoesFalta[] = {tntsAuxilioDoenca,
                                         tntsAcidenteDeTrabalho,
                                         tntsServicoMilitar,
                                         tntsLicencaSemRemuneracao,
                                         tntsLicencaMedica,
                                         tntsMandatoSindical,
                                         tntsAtestado,
                                         tntsSaidaAntecipada,
                                         tntsComparecimentoEmJuizo,
                                         tntsDoacaoDeSangue,
                                         tntsAcompanhamentoMembroFamiliar,
                                         tntsCasamento,
                                         tntsProvasdeVestibular,
                                         tntsLicencaPaternidade,
                                         tntsLicencaMaternidade,
                                         tntsLicencaRemunerada,
                                         tntsFalecimento};

// Hours events of the base and the situation the union may disregard; the
// first structure is the day variant, the second the night one.
struct TEstruturaSituacao {
  const char* Dia;
  const char* Noite;
  TnTipoSit Situacao;
};
// Two structure pairs lead to tntsLicencaMedica, so a single disregard flag of the union governs
// both.
constexpr TEstruturaSituacao kEstruturas[] = {
    {"01.01.01.08", "01.01.02.08", tntsDoacaoDeSangue},
    {"01.01.01.11", "01.01.02.11", tntsSaidaAntecipada},
    {"02.01.01.01", "02.01.02.01", tntsAuxilioDoenca},
    {"02.02.01.01", "02.02.02.01", tntsAcidenteDeTrabalho},
    {"02.03.01.01", "02.03.02.01", tntsServicoMilitar},
    {"02.06.01.01", "02.06.02.01", tntsMandatoSindical},
    {"02.10.01.01", "02.10.02.01", tntsLicencaSemRemuneracao},
    {"02.05.01.01", "02.05.02.01", tntsLicencaMedica},
    {"02.05.01.02", "02.05.02.02", tntsLicencaMedicaCovid19},
    {"02.05.01.03", "02.05.02.03", tntsLicencaMedica},
    {"01.01.01.13", "01.01.02.13", tntsAtestado},
    {"01.01.01.09", "01.01.02.09", tntsComparecimentoEmJuizo},
    {"01.01.01.16", "01.01.02.16", tntsAcompanhamentoMembroFamiliar},
    {"01.01.01.05", "01.01.02.05", tntsCasamento},
    {"01.01.01.06", "01.01.02.06", tntsFalecimento},
    {"01.01.01.07", "01.01.02.07", tntsLicencaPaternidade},
    {"03.03.01.01", "03.03.02.01", tntsLicencaRemunerada},
    {"02.04.01.01", "02.04.02.01", tntsLicencaMaternidade},
    {"01.01.01.10", "01.01.02.10", tntsProvasdeVestibular},
};

int Horas(const std::unique_ptr<TDadosSituacao>& s) { return s ? s->GetTotalHoras() : 0; }

bool Entre(pl::TDateTime d, pl::TDateTime de, pl::TDateTime ate) {
  // Both ends are inclusive and the time of day is dropped, so a date at 18:00 on the last day of
  // the period still counts as inside.
  return std::floor(d) >= std::floor(de) && std::floor(d) <= std::floor(ate);
}

bool Rescisao(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
}
bool Ferias(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet;
}

}  // namespace

// ---- Base rows ------------------------------------------------------------------------------

void TmoxOProced010::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo,
                                  std::int8_t ASinal) {
  TCalculoContainer& c = *Container;
  std::string s;
  // The event is looked up to learn its structure code. If it isn't found, s stays empty, matches
  // no entry of kEstruturas and the event takes the ordinary path at the end.
  if (container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoUtil)}))
    s = campos_cursor::CampoTextoLimpo(c.FCloneCurEvento, "CODIGOESTRUT");
  for (const auto& e : kEstruturas) {
    if (s != e.Dia && s != e.Noite) continue;
    const bool desconsidera = GetAfastamentoDesconsiderar(e.Situacao);
    // Early departure works the other way round from the rest of the table: it enters the base
    // unless the union disregards it. The other situations enter only when disregarded, and then
    // with the sign forced to 1 whatever ASinal says.
    if (e.Situacao == tntsSaidaAntecipada) {
      if (!desconsidera)
        TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
    } else if (desconsidera) {
      TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, 1);
    }
    // Leaving here keeps a listed event from also reaching the ordinary call below, which would
    // add it a second time or bring back one just left out.
    return;
  }
  TmoxOProcedBase::CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
}

// ---- Execution ------------------------------------------------------------------------------

bool TmoxOProced010::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // EncontrarReferencia sets the reference only when the absences are within the tolerance.
  // Starting from 0 is what makes the monthly formulas give 0 when they are not.
  SetResultadoReferencia(0);
  // A base already present is kept. Otherwise the kind of total, references or bases, follows the
  // company setting and the employee's salary type.
  if (GetResultadoBase() == 0) {
    if (PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia),
                          Int(c.FcurFuncSalario, kSalTipoSalario)) == 1) {
      SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbReferencias));
      if (c.FUtilMemCalc) SetFormulaValor("(Bs Calc Refer");
    } else {
      SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbBases));
      if (c.FUtilMemCalc) SetFormulaValor("(Bs Calc Bases");
    }
  }
  if (CalcularAssiduidadeNaFeriasRescisao13Sal())
    CalcularAssiduidadeFeriasRescisao13Sal(ACodigoEvento);
  else
    CalcularAssiduidadeMensal(ACodigoEvento);
  // Applies to both routes, and also when CalculaEvento skips its own flags in a termination. The
  // item is saved in the two 13th-salary calculations alone, but a provision run may accumulate it
  // too.
  if (GetEstruturaEvento().starts_with("04.02.11.03")) {
    const bool decimo = c.FCodigoTipoCalc == tncfDecTerSal || c.FCodigoTipoCalc == tncfDecTerSalMesDif;
    SetGravar(decimo);
    SetAcumular(decimo || c.FCalculandoProvisao);
  }
  IntegraValorAcrescentar(ACodigoEvento);
  if (!HeBaseProced90(ACodigoEvento)) CalcularPropFerias(ACodigoEvento);
  // Tested after the additions above, so the base is cleared on the final amount and not on an
  // intermediate one.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

void TmoxOProced010::Formula(int ATipo) {
  if (!Container->FUtilMemCalc) return;
  TipoFormulaValor(static_cast<std::uint8_t>(ATipo));
  TipoCalculoValor(static_cast<std::uint8_t>(ATipo));
}

// ---- Monthly award on the union's rules -------------------------------------------------------

void TmoxOProced010::CalcularAssiduidadeMensal(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // Has to run before r is read, since it decides whether the award is due and with which
  // reference.
  EncontrarReferencia();
  const int f = Int(c.curSindicato, kSindFormaAssiduidade);
  const double r = GetResultadoReferencia(), b = GetResultadoBase();
  const double v = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double h = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  if (b != 0) {
    if (f == 2 || f == 4) {
      // 6000 joins the 60 that turns minutes into hours and the 100 of the percentage. With b =
      // 13200, r = 5 and h = 10, this is 220 hours at 10, or 2200, and 5% of it is 110. Amounts
      // already in money (v) just take the percentage.
      SetResultadoValor(b * r * h / 6000 + v * pl::Dividir(r, 100));
      Formula(2);
    } else if (f == 3 || f == 5) {
      // Here r is a number of days out of a month of 30: b = 13200, r = 2 and h = 10 give 4400 /
      // 30 = 146.67.
      SetResultadoValor((b * r * h / 60 + v * r) / 30);
      Formula(8);
    } else if (f == 6 || f == 7) {
      // A contract without monthly workload gets no amount.
      SetResultadoValor(pl::Dividir(r, GetCargaMensal()) * b);
      Formula(16);
    }
  } else {
    if (f == 2 || f == 4) {
      SetResultadoValor(pl::Dividir(r * v, 100));
      Formula(1);
    } else if (f == 3 || f == 5) {
      SetResultadoValor(r * v / 30);
      Formula(7);
    } else if (f == 6 || f == 7) {
      // Forms 6 and 7 prorate a fixed amount by the base over the workload, so without a base
      // there is nothing to pay. Forms 2 to 5 can still pay on v alone.
      SetResultadoBase(0);
      SetResultadoValor(0);
    }
  }
}

void TmoxOProced010::EncontrarReferencia() {
  TCalculoContainer& c = *Container;
  // Plain absences, suspensions and their weekly rest count without a disregard test. The
  // situations added by the loop go through PegarValorTipoSituacao, which drops those the union
  // disregards.
  int a = Horas(c.FHorasFaltas) + Horas(c.FDSRFalta) + Horas(c.FHorasSuspensao) + Horas(c.FDSRSuspensao);
  for (TnTipoSit s : kSituacoesFalta) a += PegarValorTipoSituacao(s);
  if (const TDadosSituacao* n = GetHorasPreCalc(tntsFaltasNaoPerdeFerias)) a += n->GetTotalHoras();
  // Forms 2, 3 and 6 read the tolerance as days of work; 4, 5 and 7 compare it directly with the
  // absence total. Another form leaves the reference at 0.
  switch (Int(c.curSindicato, kSindFormaAssiduidade)) {
    case 2:
    case 3:
    case 6:
      ProcessarSituacao1(a);
      break;
    case 4:
    case 5:
    case 7:
      ProcessarSituacao2(a);
      break;
    default:
      break;
  }
}

bool TmoxOProced010::GetAfastamentoDesconsiderar(TnTipoSit ATipoSit) {
  // The union's setting is read by the numeric value of TnTipoSit, so renumbering that enum would
  // change which absences are disregarded.
  return pl::BitLigado(Texto(Container->curSindicato, kSindDesconsiderar), static_cast<int>(ATipoSit));
}

int TmoxOProced010::PegarValorTipoSituacao(TnTipoSit ATipoSit) {
  if (GetAfastamentoDesconsiderar(ATipoSit)) return 0;
  const TDadosSituacao* s = GetHorasPreCalc(ATipoSit);
  return s ? s->GetTotalHoras() : 0;
}

void TmoxOProced010::ProcessarSituacao1(int AHorasFaltas) {
  // Calculation types not listed leave the reference at 0, and with it the award of forms 2, 3 and
  // 6.
  switch (Container->FCodigoTipoCalc) {
    case tncfNormal:
    case tncfFolhaApurDifSalRascunhoCalc:
    case tncfFolhaDissidioColet:
    case tncfFolhaCompl:
    case tncfRescisao:
    case tncfRescisaoCompl:
      CalcularCaso1(AHorasFaltas);
      break;
    default:
      break;
  }
}

double TmoxOProced010::ValorEvento5056() {
  TDadosEvento* e = nullptr;
  // Without the union's fixed amount calculated before, no award.
  return Container->GetEvento(kEventoAssiduidadeFixa, e) ? e->Valor : 0;
}

void TmoxOProced010::PegarReferencia(bool AValorFixo) {
  TCalculoContainer& c = *Container;
  SetResultadoReferencia(AValorFixo ? ValorEvento5056() : Num(c.curSindicato, kSindPercAssiduidade));
  if (c.FUtilMemCalc) {
    SetFormulaRefer("Campo Sindicato (% Assiduidade)");
    SetCalculoRefer(Texto(c.curSindicato, kSindPercAssiduidade));
  }
}

void TmoxOProced010::CalcularCaso1(int AHorasFaltas) {
  TCalculoContainer& c = *Container;
  const int t = Int(c.curSindicato, kSindTolerancia);
  const int tipoSalario = Int(c.FcurFuncSalario, kSalTipoSalario);
  const bool fixo = Int(c.curSindicato, kSindFormaAssiduidade) == 6;
  const double carga = static_cast<double>(GetCargaMensal());
  if (tipoSalario == 1) {
    // The tolerance in days becomes working time: a load of 13200 over 30 days is 440 a day, so t
    // = 2 allows less than 880, and exactly 880 already loses the award. A tolerance of 0 means no
    // limit.
    if (carga / 30 * t > AHorasFaltas || t == 0) PegarReferencia(fixo);
  } else if (tipoSalario == 4 || tipoSalario == 5) {
    // Salary types 4 and 5 spread the load over the real days of the period, both ends included:
    // over 31 days, 13200 / 31 * 2 is about 851.6. Types other than 1, 4 and 5 get no reference.
    if (carga / (c.FDataFinal - c.FDataInicial + 1) * t > AHorasFaltas || t == 0) PegarReferencia(fixo);
  }
}

void TmoxOProced010::ProcessarSituacao2(int AHorasFaltas) {
  TCalculoContainer& c = *Container;
  const int t = Int(c.curSindicato, kSindTolerancia);
  // Absences equal to the tolerance already lose the award; 0 switches the test off.
  if (AHorasFaltas >= t && t != 0) return;
  PegarReferencia(Int(c.curSindicato, kSindFormaAssiduidade) == 7);
}

// ---- Award of the attendance code -------------------------------------------------------------

void TmoxOProced010::CalcularAssiduidadeFeriasRescisao13Sal(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // The amount and the shares are cleared first because a step whose reference is 0 returns
  // without writing, and the hours step may add to the current amount. Values of an earlier event
  // would otherwise reach CalculaEvento.
  SetResultadoValor(0);
  FValorAvos = 0;
  SetValorAvos(0);
  const std::string e = GetEstruturaEvento();
  pl::TDateTime de, ate;
  if (((Ferias(c) || Rescisao(c)) && !e.starts_with("04.01.11.03")) ||
      (c.FCodigoTipoCalc == tncfNormal && c.FTemFerias)) {
    de = c.FDataInicioPerAquis;
    ate = PegarDataFinalReciboFerias();
  } else {
    const int ano = pl::YearOf(c.FCompet), mes = pl::MonthOf(c.FCompet);
    de = pl::EncodeDate(ano, 1, 1);
    ate = pl::EncodeDate(ano, mes, pl::DaysInAMonth(ano, mes));
  }
  FAssiduidade = TmoxOProced070::RegrasAssiduidade().PegarPremioAssiduidade(
      c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoAssiduidade, de, ate, c.FCodigoTipoCalc);
  // A refusal leaves the amount at the 0 set above.
  if (!PodeCalcularAssiduidade()) return;
  CalcularAssiduidadeHoras(ACodigoEvento);
  CalcularAssiduidadeDias(ACodigoEvento);
  CalcularAssiduidadeValor(ACodigoEvento);
  CalcularAssiduidadePerc(ACodigoEvento);
  CalculaEvento(ACodigoEvento);
  const double l = PegarValorLimiteAssiduidade(FAssiduidade.LimiteValor);
  // The limit comes last so that it also covers the shares added by CalculaEvento. A limit of 0
  // means no cap.
  if (GetResultadoValor() > l && l > 0) SetResultadoValor(l);
}

void TmoxOProced010::PegarDataInicialEFinalFerias() {
  FDataInicialFerias = 0;
  FDataFinalFerias = 0;
  for (const auto& r : Container->FDadosFeriasRecibo) {
    // Type 3 receipts are passed over, and among the others the last one wins. With none left both
    // dates stay 0, which FeriasNoPeriodo reads as no vacation.
    if (r->TipoRecibo == 3) continue;
    FDataInicialFerias = r->DataInicialFerias;
    FDataFinalFerias = r->DataFinalFerias;
  }
}

bool TmoxOProced010::FeriasNoPeriodo(bool& AInicio, bool& AFim) {
  TCalculoContainer& c = *Container;
  AInicio = FDataInicialFerias != 0 && Entre(FDataInicialFerias, c.FDataInicial, c.FDataFinal);
  // A termination counts as a vacation end even without a receipt, so in PodeCalcularAssiduidade a
  // code with PagarFerias = 2 refuses the award there.
  AFim = (FDataFinalFerias != 0 && Entre(FDataFinalFerias, c.FDataInicial, c.FDataFinal)) || Rescisao(c);
  return AInicio || AFim;
}

bool TmoxOProced010::PodeCalcularAssiduidade() {
  TCalculoContainer& c = *Container;
  // Loads the dates that FeriasNoPeriodo reads just below and again later from
  // PegarValorLimiteAssiduidade.
  PegarDataInicialEFinalFerias();
  bool vs = false, ve = false;
  FeriasNoPeriodo(vs, ve);
  bool r = true;
  if (Ferias(c))
    r = FAssiduidade.PagarFerias != 2;
  else if (FAssiduidade.PagarFerias == 2 && (vs || ve))
    r = false;
  if (r && Rescisao(c)) {
    const TDadosSituacao* prop = GetHorasPreCalc(tntsFeriasProporcionaisRescisao);
    const TDadosSituacao* venc = GetHorasPreCalc(tntsFeriasVencidasRescisao);
    const int hp = prop ? prop->HorasDiurnas : 0, hv = venc ? venc->HorasDiurnas : 0;
    // 1 refuses the award in a termination, 2 asks for proportional vacation hours, 3 for overdue
    // ones and 4 for either. Other values leave the earlier decision as it is.
    switch (FAssiduidade.PagarRescisao) {
      case 1:
        r = false;
        break;
      case 2:
        r = hp != 0;
        break;
      case 3:
        r = hv != 0;
        break;
      case 4:
        r = hp + hv != 0;
        break;
      default:
        break;
    }
  }
  // The required months are compared with those counted since admission: with 24 required, 23
  // counted refuses and 24 passes. A requirement of 0 switches the test off.
  if (FAssiduidade.LimitarTempoServico && FAssiduidade.MesTempoServ > 0 &&
      FAssiduidade.MesTempoServ >
          PegarTempoServicoMes(c.FCodigoEmpresa, c.FCodigoFuncContr, c.FDataAdmFunc, 0))
    r = false;
  const int tipo = c.FCodigoTipoCalc;
  if ((tipo == tncfDecTerAdiant || tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif) &&
      !FAssiduidade.PagarDecTerceiro)
    r = false;
  return r;
}

int TmoxOProced010::PegarTempoServicoMes(int ACodigoEmpresa, int ACodigoFuncContr, pl::TDateTime ADe,
                                         pl::TDateTime AAte) {
  TCalculoContainer& c = *Container;
  // The settings of the employee's own annuity table; without one, calendar
  // months with no leave test.
  std::string cons = "1", tempoServico = "0";
  const int tabela = PegaTabelaAnuidadeFuncionario(c, false);
  if (tabela != 0 && container_busca::Localizar(c.curTabelaAnuidade, {pl::Variant(tabela)})) {
    cons = campos_cursor::CampoTextoLimpo(c.curTabelaAnuidade, "CONSANUIDADE");
    tempoServico = campos_cursor::CampoTextoLimpo(c.curTabelaAnuidade, "TEMPOSERVICO");
  }
  (void)ACodigoEmpresa;
  (void)ACodigoFuncContr;
  // A counter of its own, separate from the one procedure 009 keeps, so this check doesn't replace
  // that month list.
  TContagemMesesServico meses(c);
  meses.ProcessarMeses(ADe, AAte, cons == "2");
  return meses.ContarMeses(tempoServico == "1");
}

void TmoxOProced010::CalcularAssiduidadeHoras(int ACodigoEvento) {
  if (FAssiduidade.RefHoras == 0) return;
  const double r = FAssiduidade.RefHoras / 60, b = GetResultadoBase();
  const double v = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double h = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  SetResultadoReferencia(r);
  if (b != 0) {
    SetResultadoValor(r * h + v * r);
    Formula(16);
  } else {
    // Without a base the fixed amount of event 5056 is added to the amount so far, whereas the
    // other branch replaces it.
    SetResultadoValor(GetResultadoValor() + ValorEvento5056());
    Formula(1);
  }
  FValorAvos = pl::Dividir(h * r, GetDividir13());
  SetValorAvos(FValorAvos);
  if (Container->FUtilMemCalc) MCValorAvos(FValorAvos, 2);
}

void TmoxOProced010::CalcularAssiduidadeDias(int ACodigoEvento) {
  if (FAssiduidade.RefDia == 0) return;
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const double r = FAssiduidade.RefDia, b = GetResultadoBase();
  const double v = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double h = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  SetResultadoReferencia(r);
  if (memoria) {
    SetFormulaRefer("Campo Assiduidade (Prèmio Dia)");
    SetCalculoRefer(R(r));
  }
  double valor;
  std::string formula, calculo;
  if (b != 0) {
    // The bracket is the value of one day: b = 13200 and h = 10 give 220 * 10 / 30 = 73.33, and r
    // = 2 pays 146.67.
    valor = r * (b / 60 * h / 30);
    formula = "(Bs Calc Vlrs * Base Cálculo / 30 * Referência)";
    calculo = "(" + R(b / 60) + " * (" + R(h) + " / 30 *" + R(r) + ")";
  } else {
    valor = r * v / 30;
    formula = "(Bs Calc Vlrs / 30 * Referência)";
    calculo = "(" + R(v) + " / 30 * " + R(r) + ")";
  }
  const pl::TDateTime admissao = Data(c.FcurFuncionario, kFuncAdmissao);
  const int tipoSalario = Int(c.FcurFuncSalario, kSalTipoSalario);
  const std::string fim = pl::DateToStr(c.FDataFinal), adm = pl::DateToStr(admissao);
  // An admission inside the period reduces the award. For types 4 and 5, admission on the 16th of
  // a 30-day period pays 30 - 16 + 1 = 15 of 30 days. Salary types other than 1, 4 and 5 keep the
  // full value.
  if (admissao > c.FDataInicial) {
    if (tipoSalario == 1) {
      valor = pl::Dividir(valor, 30) * (c.FDataFinal - admissao);
      formula = "(" + formula + " / 30 * Data Final - Data Admissão)";
      calculo = "(" + calculo + " / 30 * " + fim + " - " + adm + ")";
    } else if (tipoSalario == 4 || tipoSalario == 5) {
      // Paid by the hour or the day: the days from the admission over the
      // days of the period.
      valor = pl::Dividir(valor, c.FDataFinal - c.FDataInicial + 1) * (c.FDataFinal - admissao + 1);
      formula = "(" + formula + " / (Data Final - Data Inicial + 1) * (Data Final - Data Admissão + 1))";
      calculo = "(" + calculo + " / (" + fim + " - " + pl::DateToStr(c.FDataInicial) + " + 1) * (" + fim +
                " - " + adm + " + 1))";
    }
  }
  SetResultadoValor(valor);
  if (memoria) {
    SetFormulaValor(formula);
    SetCalculoValor(calculo);
  }
  FValorAvos = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13()) * r / 30;
  SetValorAvos(FValorAvos);
  if (memoria) MCValorAvos(FValorAvos, 2);
}

void TmoxOProced010::CalcularAssiduidadeValor(int ACodigoEvento) {
  if (FAssiduidade.RefValor == 0) return;
  TCalculoContainer& c = *Container;
  const double r = FAssiduidade.RefValor, b = GetResultadoBase();
  SetResultadoReferencia(r);
  // p is the base as a percentage of the monthly load, and q is that percentage of the reference
  // total. With b = 6600, a load of 13200, references of 6600 and r = 100: p = 50, q = 3300 and
  // the amount is 3300 * 100 / 6600 = 50.
  const double p = pl::Dividir(b * 100, c.FPreCalculo ? c.FPreCalculo->FCargaHoraMensal : 0);
  const double q = pl::RoundValor(pl::Dividir(p * GetTotalTipoBase(ACodigoEvento, 0, tbReferencias), 100), 2);
  SetResultadoValor(pl::Dividir(q * r, b));
  FValorAvos = pl::Dividir(FAssiduidade.RefValor, GetDividir13());
  SetValorAvos(FValorAvos);
  if (c.FUtilMemCalc) MCValorAvos(FValorAvos, 3);
}

void TmoxOProced010::CalcularAssiduidadePerc(int ACodigoEvento) {
  if (FAssiduidade.RefPerc == 0) return;
  const double r = FAssiduidade.RefPerc, b = GetResultadoBase();
  const double v = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double h = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  SetResultadoReferencia(r);
  if (b != 0) {
    // Replaces what the earlier steps left, so when a code fills several references the last one
    // calculated decides the amount.
    SetResultadoValor(b * r * h / 6000 + v * pl::Dividir(r, 100));
    Formula(2);
  } else {
    SetResultadoValor(pl::Dividir(r * v, 100));
    Formula(1);
  }
  FValorAvos = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), GetDividir13()) * r / 100;
  SetValorAvos(FValorAvos);
  if (Container->FUtilMemCalc) MCValorAvos(FValorAvos, 1);
}

void TmoxOProced010::CalculaEvento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  const int tipo = c.FCodigoTipoCalc;
  // In a termination the items tested with this flag are worked out only for a "Complem" 13th
  // salary. Otherwise they keep the amount of the earlier steps.
  const bool guarda = !Rescisao(c) || c.FRescisao13 == "Complem";
  const bool proporc = c.FRescisao13 == "Proporc";
  // Both values are taken before the helpers write, so the annual total and the payable amount
  // start from the same figures.
  const double m = GetResultadoValor(), va = FValorAvos;
  const int d13 = GetDividir13();
  auto flags = [&] {
    const bool decimo = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
    SetGravar(decimo);
    SetAcumular(decimo || c.FCalculandoProvisao);
  };
  auto somarAvos = [&](int avos, int formula) {
    // The annual total takes the full divisor and the amount takes the shares earned: m = 0, va =
    // 10, d13 = 12 and 5 shares give 120 and 50.
    SetValorTotalAnual(m + va * d13);
    SetResultadoValor(m + va * avos);
    Formula(formula);
  };
  // The annual total over the leave days: none can be worked out without them.
  auto licenca = [&](int dias, int formula, const char* nomeDias) {
    if (dias == 0)
      throw pl::Exception(std::string("Número de dias de ") + nomeDias +
                          " igual a zero: não é possível calcular o total anual do evento.");
    SetValorTotalAnual((m + va * d13) / dias * 360);
    // With a divisor of 12, va is a month's share and is cut into 30 days: va = 30 over 120 days
    // pays 120. With another divisor it is multiplied by the days as it stands.
    SetResultadoValor(d13 == 12 ? m + va / 30 * dias : m + va * dias);
    Formula(formula);
  };
  if (e.starts_with("04.01.11")) {
    if (pl::MonthOf(c.FCompet) == 12 || c.FAvos13 <= 0) {
      SetResultadoValor(0);
      return;
    }
    const int n = c.FAvos13 + (c.FAuxMatern == 1 ? c.FAvos13LicMat : 0);
    const double adiant = Num(c.curSindicato, kSindPercAdto13);
    // m is already the advance, so it is scaled back to the whole: 500 at 50% gives 1000. With va
    // = 10 and n = 6 the full total is 1060 and the advance 500 + 30 = 530.
    const double integral = pl::Dividir(m, adiant) * 100;
    SetValorTotalAnual(integral + va * d13);
    SetValorTotal13Int(integral + va * n);
    SetResultadoValor(m + va * n * adiant / 100);
    Formula(3);
    // Recorded before the amounts already paid are discounted, so the advance total holds the
    // gross figure.
    SetValorTotal13Adto(GetResultadoValor());
    DescontarValoresJaPagos13(ACodigoEvento);
  } else if (e.starts_with("04.02.11")) {
    if (guarda) {
      somarAvos(c.FAvos13ComLicMat, 4);
      flags();
    }
  } else if (e.starts_with("04.07.11.03") && c.FAuxMatern == 1) {
    if (guarda) {
      licenca(c.FDiasLicMatProrrog, 30, "prorrogação da licença-maternidade");
      flags();
    }
  } else if (e.starts_with("05.12.11.03") && proporc) {
    somarAvos(c.FAvos13ComLicMat, 4);
  } else if (e.starts_with("05.13.11.03")) {
    somarAvos(c.FAvos13API, 6);
  } else if (e.starts_with("05.15.11.03") && proporc && c.FAuxMatern == 1) {
    licenca(c.FDiasLicMat, 27, "licença-maternidade");
  }
}

double TmoxOProced010::PegarValorLimiteAssiduidade(double ALimite) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  const int d13 = GetDividir13();
  const double carga = c.FPreCalculo ? c.FPreCalculo->FCargaHoraMensal : 0;
  const double b = GetResultadoBase();
  if (Rescisao(c)) {
    // The limit shrinks with the shares: 1200 over a divisor of 12 with 5 shares caps the award at
    // 500.
    if (e.starts_with("05.20.11.03")) return pl::Dividir(ALimite, d13) * c.FAvos13API;
    if (e.starts_with("05.12.11.03")) return pl::Dividir(ALimite, d13) * c.FAvos13ComLicMat;
    if (e.starts_with("05.11.11.03") || e.starts_with("05.10.11.03")) return pl::Dividir(ALimite, carga) * b;
    return ALimite;
  }
  bool vs = false, ve = false;
  FeriasNoPeriodo(vs, ve);
  // A vacation that ends in the period prorates the limit by hours whatever the code says; one
  // that starts in it does so only with PagarFerias = 1.
  if (!e.starts_with("04.01.11.03") && (Ferias(c) || (FAssiduidade.PagarFerias == 1 && vs) || ve))
    return pl::Dividir(ALimite, carga) * b;
  // An advance is capped at the advance's percentage of the limit: 1000 at 50% gives 500. In
  // December, or without shares, the full limit holds.
  if ((c.FCodigoTipoCalc == tncfDecTerAdiant || e.starts_with("04.01.11.03")) &&
      pl::MonthOf(c.FCompet) != 12 && c.FAvos13 > 0)
    return ALimite * Num(c.curSindicato, kSindPercAdto13) / 100;
  return ALimite;
}

PL_REGISTER_CLASS(TmoxOProced010);
