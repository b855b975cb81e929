// Vacation of monthly-paid employees paid inside the monthly payroll: the
// value cut to the vacation (or abono) days of each calendar month, the
// hourly value of a vacation event and the change of parcelled vacations.
#include <algorithm>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPassos.h"

using container_busca::Localizar;
using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Columns of the receipt cursor.
enum ColunaRecibo : int {
  rfDataInicialFerias = 4,
  rfDataInicial = 5,
  rfSeq = 6,
  rfDiasAbono = 7,
  rfDataAbono = 8,
  rfDiasFerias = 13,
  rfConcessaoAbono = 27
};

// Only calculation types 50 and 52 count as a vacation calculation here. For the other types the
// two methods below go on only when the event is an abono.
bool Ferias(const TCalculoContainer& c) { return c.FCodigoTipoCalc == 50 || c.FCodigoTipoCalc == 52; }

int Dias(pl::TDateTime de, pl::TDateTime ate) { return container_linhas::Dias(de, ate); }

}  // namespace

// Picks the interval the event pays, from the receipt and the union's rule, then walks its
// calendar months and adds AValor / days of the month * days paid in it. Each month's share is
// also recorded on the event. Returns 0 when the receipt has no days for the event's group.
double TmoxOProcedBasePack::_ProporcionalizarValorFerias(int ACodigoEvento, double AValor,
                                                         bool ACalTotalAbono) {
  TCalculoContainer& c = *FContainer;
  if (!(Ferias(c) || EventoEhAbono(ACodigoEvento))) return 0;
  TDadosEvento* evento = nullptr;
  c.EncontrarEvento(ACodigoEvento, evento, true);
  const std::string estrut = Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEvento)})
                                 ? Texto(c.FCloneCurEvento, 3)
                                 : std::string();
  // Structure 03.01 is vacation and 03.02 is abono. An event that is not found has an empty
  // structure and leaves with 0 at the test below.
  const bool ferias = estrut.substr(0, 5) == "03.01";
  auto& r = c.curReciboFerias;
  const double diasFerias = Num(r, rfDiasFerias);
  const double diasAbono = Num(r, rfDiasAbono);
  if (ferias ? diasFerias <= 0 : !(estrut.starts_with("03.02") && diasAbono > 0)) return 0;

  const pl::TDateTime dataAbono = Data(r, rfDataAbono);
  const bool abonoNoInicio = pl::DateOf(dataAbono) == pl::DateOf(c.FDataInicial);
  const int regraAbono = Int(c.curSindicato, 71);
  pl::TDateTime inicio = c.FDataInicial, fim = c.FDataFinal;
  // The vacation gives up the abono days at the end where they are taken. In a period from 1 to 30
  // June with 10 abono days, it runs from the 11th to the 30th when the abono opens the period,
  // otherwise from the 1st to the 20th.
  if (ferias) {
    if (abonoNoInicio)
      inicio = c.FDataInicial + diasAbono;
    else if (diasAbono > 0)
      fim = c.FDataFinal - diasAbono;
  } else if (regraAbono == 1) {
    // The complement of the cut above: with the same dates the abono runs from 21 to 30 June, or
    // from 1 to 10 June when it opens the period. The + 1 and - 1 are there because both ends are
    // paid days.
    if (!abonoNoInicio && diasAbono > 0)
      inicio = c.FDataFinal - diasAbono + 1;
    else if (abonoNoInicio)
      fim = c.FDataInicial + diasAbono - 1;
  } else {
    inicio = Int(r, rfConcessaoAbono) != 0 ? dataAbono : Data(r, rfDataInicialFerias);
    fim = inicio + diasAbono - 1;
  }
  const double diasRecibo = ferias ? diasFerias : diasAbono;
  const int mesIni = pl::MonthOf(inicio), mesFim = pl::MonthOf(fim);
  // Both months of these pairs have 31 days, so one division serves the whole receipt: 3100 over
  // 30 days gives 3000. This path records no monthly shares on the event.
  if ((mesIni == 12 && mesFim == 1) || (mesIni == 7 && mesFim == 8)) return AValor / 31 * diasRecibo;

  std::vector<pl::TDateTime> desconsiderar;
  if (ferias)
    desconsiderar =
        c.PegarDatasDesconsiderar(Data(r, rfDataInicial), Data(r, rfDataInicialFerias), Int(r, rfSeq));
  double resultado = 0, contados = 0;
  const pl::TDateTime ultimoMes = pl::StartOfTheMonth(fim);
  const bool mesmoMes = pl::StartOfTheMonth(inicio) == ultimoMes;
  for (pl::TDateTime mes = pl::StartOfTheMonth(inicio); mes <= ultimoMes; mes = pl::IncMonth(mes)) {
    double dias = 0;
    if (mesmoMes) {
      dias = ferias ? diasFerias
                    : (!Ferias(c) && regraAbono == 1 && !ACalTotalAbono ? c.FDiasAbonoMes : diasAbono);
    } else if (mes == pl::StartOfTheMonth(inicio)) {
      dias = Dias(inicio, pl::DateOf(pl::EndOfTheMonth(mes)));
    } else if (mes == ultimoMes) {
      // The last month takes what the earlier ones left, so the months add up to the receipt's
      // days: 12 of 30 counted before leave 18. Dates disregarded in an earlier month therefore
      // move to this one.
      dias = diasRecibo - contados;
    } else {
      dias = pl::DaysInMonth(mes);
    }
    if (ferias && mes != ultimoMes) {
      for (pl::TDateTime d : desconsiderar)
        if (pl::StartOfTheMonth(d) == mes) dias -= 1;
    }
    contados += dias;
    // A provision treats February as 30 days: 3000 for 10 days gives 1000, where a 28-day month
    // would give 1071.43.
    const int duracao = (pl::MonthOf(mes) == 2 && c.FCalculandoProvisao) ? 30 : pl::DaysInMonth(mes);
    if (AValor > 0) evento->AddProporcional(mes, dias * c.FCargaDiaria, AValor / duracao * dias);
    resultado += AValor / duracao * dias;
  }
  if (resultado > 0) evento->CalcularPercentual(resultado);
  return resultado;
}

double TmoxOProcedBasePack::_PegarValorHoraFerias(int ACodigoEvento, double AValorTotal) {
  TCalculoContainer& c = *FContainer;
  if (Int(c.FcurFuncSalario, 2) != 1 || Int(c.FcurFuncionario, 23) != 1 || _GetTipoPgtoFeriasMensal() != 3)
    return 0;
  auto minutos = [&](TnTipoSit s) {
    TDadosSituacao* d = FGetHorasPreCalc(s);
    return d != nullptr ? d->GetTotalHoras() : 0;
  };
  // Without time in either situation there is no hourly value. A situation that was not
  // precalculated counts as zero.
  if (minutos(static_cast<TnTipoSit>(2)) + minutos(static_cast<TnTipoSit>(90)) == 0) return 0;
  if (!(Ferias(c) || EventoEhAbono(ACodigoEvento))) return 0;
  const double total = FProporcionalizarValorFerias(ACodigoEvento, AValorTotal, true);
  const std::string estrut = Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEvento)})
                                 ? Texto(c.FCloneCurEvento, 3)
                                 : std::string();
  const double dias = estrut.starts_with("03.01") ? Num(c.curReciboFerias, rfDiasFerias)
                                                  : Num(c.curReciboFerias, rfDiasAbono);
  const double divisor = dias * c.FCargaDiaria;
  // FCargaDiaria is in minutes, hence the 60: 3000 over 30 days of 440 minutes gives 13.64 an
  // hour. Zero days or a zero daily load give 0.
  return divisor != 0 ? total / divisor * 60 : 0;
}

double pack_passos::PegarValorTrocoFeriasParceladas(TmoxOProcedBasePack& p) {
  TCalculoContainer& c = *p.FContainer;
  auto& ds = c.FcurFeriasEventoParcelado;
  if (!ds || !ds->Active() || ds->IsEmpty()) return 0;
  // The search leaves the cursor on the employee's first row and the loop stops at the first row
  // of another, so the employee's rows must be contiguous. The cursor is left past them.
  if (!Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)})) return 0;
  const pl::TField* empresa = ds->FieldByName("CodigoEmpresa");
  const pl::TField* contrato = ds->FieldByName("CodigoFuncContr");
  const pl::TField* estrut = ds->FieldByName("CodigoEstrut");
  const pl::TField* valor = ds->FieldByName("ValorEvento");
  double soma = 0;
  while (!ds->Eof() && empresa->AsInteger() == c.FCodigoEmpresa &&
         contrato->AsInteger() == c.FCodigoFuncContr) {
    if (estrut->AsString().find("03.01.16.01") != std::string::npos) soma += valor->AsFloat();
    ds->Next();
  }
  return soma;
}
