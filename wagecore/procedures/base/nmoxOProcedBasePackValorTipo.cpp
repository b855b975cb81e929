// Value of a base event under a base type code: its value, base or
// reference, an hour value, a proportion by hours or days, a fixed value, a
// previous month's value. Guarded divisions give 0 for a zero divisor.
#include <array>
#include <cmath>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackBusca.h"

using container_busca::Aberto;
using container_busca::Localizar;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;
using pl::Dividir;

namespace {

// A loaded cursor with rows: a key search on it is worth making.
inline bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  // The order matters: the pointer is tested before it is used, and emptiness is asked only of an
  // active cursor.
  return ds && ds->Active() && !ds->IsEmpty();
}

template <class... T>
bool Um(int v, T... valores) {
  return ((v == valores) || ...);
}

bool Ferias(const TCalculoContainer& c) { return Um(c.FCodigoTipoCalc, tncfFerias, tncfFeriasColet); }

// Columns read here.
constexpr int fsTipoSalario = 2, fsComplSal = 4;                                               // salary
constexpr int fnPerPgto = 23;                                                                  // employee
constexpr int snPercAdto13 = 12, snPercNoturno = 22, snModoHoraNoturna = 117;                  // union
constexpr int rfDataInicialFerias = 4, rfDataInicial = 5, rfSeqRecibo = 6, rfDiasFerias = 13;  // receipt
constexpr int ebEstrutura = 4;                                                                 // event base

// Null means there are no hours of that kind and counts as 0. The total is in minutes, which is
// why it is divided by 60 wherever an hour value is needed.
double Minutos(const TDadosSituacao* s) { return s == nullptr ? 0.0 : s->GetTotalHoras(); }

// Hour values that the codes 100 to 119 take in pairs.
constexpr std::array<int, 10> kTiposHora = {16, 17, 18, 19, 21, 22, 23, 24, 26, 27};

}  // namespace

// ACodigoEventoRef is the event being computed and ACodigoEventoBase the one its amount is taken
// from. The base event's record is found first, then its class-type record if a class type is
// current, and the code selects the formula. A code without a rule gives 0.
double TmoxOProcedBasePack::_CalcularValorTipo(int ACodigoEventoRef, int ACodigoEventoBase, int ACodigoTipo) {
  TCalculoContainer& c = *FContainer;
  TDadosEvento* achado = nullptr;
  TDadosEvento copia;
  const TDadosEvento* pe = nullptr;
  if (c.EncontrarEvento(ACodigoEventoBase, achado, false)) {
    pe = achado;
  } else {
    copia = *achado;  // the container's reusable key: later look-ups rewrite it
    pe = &copia;
  }
  const TDadosEvento& e = *pe;
  TEventoTipoAula* t = nullptr;
  // The pointer is put back to null when the search fails, so a non-null t means that a class-type
  // record was found. The helpers below rely on this to choose between the class type and the
  // whole event.
  if (c.FUtilCalcProfNovo && FCodigoProfTipoAula > 0 &&
      !c.EncontrarEventoTipoAula(ACodigoEventoBase, FCodigoProfTipoAula, t, false))
    t = nullptr;

  // These helpers are evaluated only in the case that calls them, so a code does not pay for
  // look-ups it does not use.
  auto vt = [&] { return PegarValorTotal(ACodigoEventoBase, ACodigoTipo, e, t); };
  auto rf = [&] { return t ? t->Referencia : e.Referencia; };
  // Differs from rf only for the whole event, where it takes the total reference; with a
  // class-type record both give the same figure.
  auto rt = [&] { return t ? t->Referencia : e.GetReferenciaTotal(); };
  auto bt = [&] { return t ? t->Base : e.GetBaseTotal(); };
  auto hu = [&] { return static_cast<double>(c.FHorasUteis->GetTotalHoras()); };
  auto uteisDsr = [&] {
    return static_cast<double>(c.FHorasUteis->GetTotalHoras() + c.FDSRNormal->GetTotalHoras() +
                               c.FDSRFeriados->GetTotalHoras());
  };
  auto cm = [&] { return static_cast<double>(FGetCargaMensal()); };

  switch (ACodigoTipo) {
    case 1:
    case 11:
    case 96:
    case 97:
    case 85:
    case 86:
    case 87:
    case 90:
    case 95:
      // These codes share the plain total, but code 11 can get another amount, because
      // PegarValorTotal looks at the code.
      return vt();
    case 2:
      // Value per minute of the monthly workload times the minutes of the period. A value of 2200,
      // a workload of 13200 and 6600 minutes give 1100.
      return Dividir(vt(), cm()) * uteisDsr();
    case 3:
      return Dividir(vt(), cm()) * hu();
    case 4:
      // The divisor is fixed at 13200 minutes, that is 220 hours, whatever the contract's
      // workload; code 18 uses the same 220 hours.
      return Dividir(vt(), 13200) * uteisDsr();
    case 5:
      return Dividir(vt(), 13200) * hu();
    case 6:
      return PegarValorProporcionalNoturno(ACodigoEventoRef, ACodigoEventoBase, vt());
    // Brings an amount paid for part of a month to a full month: the value per minute of its own
    // hours times the monthly minutes. An event under 03.01 with a value of 700 for 4200 vacation
    // minutes and a workload of 13200 gives 2200. The structure's first five characters choose
    // which minutes divide.
    case 7: {
      const std::string inicio = e.CodigoEstrut.substr(0, 5);
      double q = 0;
      if (inicio == "03.01")
        q = Dividir(vt(), Minutos(FGetHorasPreCalc(tntsFerias)));
      else if (inicio == "03.02")
        q = Dividir(vt(), Minutos(FGetHorasPreCalc(tntsAbonoFerias)));
      else
        q = Dividir(e.GetValorTotal(), c.FHorasNormais->GetTotalHoras() + c.FDSRNormal->GetTotalHoras());
      // Monthly employees paid by the days of the month use the real workload of the month; the
      // others use the nominal one.
      return q * (c.GetEhMensalista() && PagaPelosDiasDoMes(ACodigoEventoRef, false) ? FGetCargaMensalReal()
                                                                                     : cm());
    }
    case 8:
      return BuscarValorEventoFixo(ACodigoEventoBase, e);
    case 9:
      return e.ValorCalculo;
    case 10: {
      // In mode 2 the night minutes are those launched, valued at the rate of the period's working
      // and rest minutes. Otherwise the value is shared by the night part of all minutes: 1000
      // with 7200 day and 2400 night minutes gives 250.
      if (Int(c.curSindicato, snModoHoraNoturna) == 2) {
        const double n = c.FHorasNoturnasLancadas->GetTotalHoras();
        return n > 0 ? Dividir(vt(), uteisDsr()) * n : 0;
      }
      const double n = FGetTotalHorasNoturnasIndenizadas();
      return Dividir(vt(), FGetTotalHorasDiurnasIndenizadas() + n) * n;
    }
    case 12:
      // The + 1 makes both ends of the period count. For 3000, a period from day 1 to day 30 and 5
      // days to disregard, 25 days remain and the result is 2500.
      return vt() / 30 * (c.FDataFinal - c.FDataInicial - PegarDiasFeriasDesconsiderarPeriodo() + 1);
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
      return ValorHoraTipo(ACodigoEventoRef, ACodigoTipo, e, t);
    case 31:
      return e.Base;
    case 32:
      return Int(c.FcurFuncSalario, fsTipoSalario) == 1 ? e.Base : e.Referencia;
    case 33:
      // nearbyint follows the current rounding mode, by default halves to the even number: in the
      // division by 6 below, 39 gives 6.5 and becomes 6, while 45 gives 7.5 and becomes 8.
      return std::nearbyint(e.Base / 7);
    case 34:
      return std::nearbyint(e.Base / 6);
    case 35:
      return Num(c.FcurFuncSalario, fsComplSal);
    case 36:
      return e.Referencia;
    case 37:
      return std::nearbyint(e.Base / 5);
    case 41:
      return ReferenciaEventoFixo(ACodigoEventoBase, e);
    case 42:
      return ReferenciaLancamentos(ACodigoEventoBase, e);
    case 51:
      return rf();
    case 52:
      // ValorCalculo acts as a percentage added to the reference: a reference of 100 with 50 gives
      // 150.
      return rf() + rf() * c.GetEvento(ACodigoEventoBase)->ValorCalculo / 100;
    case 53:
      return std::nearbyint(rf() / 7);
    case 54:
      return std::nearbyint(rf() / 6);
    case 55:
      // The union's night percentage is added to the reference: 600 with 20 percent gives 720.
      return std::nearbyint(rf() * (Num(c.curSindicato, snPercNoturno) / 100 + 1));
    case 56:
      return std::nearbyint(rf() / 5);
    case 72: {
      // Missed minutes are turned into whole days by the daily workload and taken off the count.
      // With 5 days, 440 missed minutes and a daily workload of 440, the value is multiplied by 4.
      // A daily workload of 0 takes off nothing.
      const double faltas = Minutos(c.GetHorasPreCalc(tntsDSRFaltas));
      return vt() * (c.FPreCalculo->FTotalDiaDSR - std::nearbyint(Dividir(faltas, c.FCargaDiaria)));
    }
    case 73:
      return vt() * c.FPreCalculo->FTotalDiaNormal;
    case 82:
      return c.GetEvento(ACodigoEventoBase)->Valor * Num(c.curSindicato, snPercAdto13) / 100;
    case 83:
      return c.GetEvento(ACodigoEventoBase)->ValorTotal13Adto;
    case 84:
    case 89:
      return rt();
    case 88:
      return bt();
    case 91:
      return e.ValorTotal13Adto;
    case 92:
      return e.ValorTotal13Int;
    case 93:
      return PegarValorCompetAnt(ACodigoEventoBase);
    case 94:
      return e.ValorTotalAnual;
    default:
      break;
  }
  // Each pair of codes shares one hour value, and the range test keeps the table index between 0
  // and 9. Code 105 gives index 2, which is code 18.
  if (ACodigoTipo >= 100 && ACodigoTipo <= 119) {
    const double h =
        ValorHoraTipo(ACodigoEventoRef, kTiposHora[static_cast<std::size_t>((ACodigoTipo - 100) / 2)], e, t);
    // Even codes multiply the hour value by 6/5 and odd ones by 48/35: an hour value of 10 becomes
    // 12 or about 13.71.
    return ACodigoTipo % 2 == 0 ? Dividir(h * 6, 5) : Dividir(h * 48, 35);
  }
  // 61, 62 and 71 belong to the averages' own step; other codes have no rule.
  return 0;
}

double TmoxOProcedBasePack::PegarValorTotal(int ACodigoEventoBase, int ACodigoTipo,
                                            const TDadosEvento& AEvento, const TEventoTipoAula* ATipoAula) {
  // A class-type record wins over everything else, so the replacement amount below applies only to
  // the whole event.
  if (ATipoAula != nullptr) return ATipoAula->Valor;
  TCalculoContainer& c = *FContainer;
  // All the conditions must hold together: a month up to December 2022, one of these calculation
  // types, type code 11 and a base event that has a reduction counterpart. Otherwise the event's
  // own total is used.
  if (c.FCompet <= pl::EncodeDate(2022, 12, 1) && Um(c.FCodigoTipoCalc, 1, 5, 6, 7, 22, 60, 61) &&
      EhTipoEventoValorProporcionalAvos11(ACodigoTipo) && EhEventoBaseReducao(ACodigoEventoBase))
    return RetornarValorEventoReducao(ACodigoEventoBase);
  return AEvento.GetValorTotal();
}

// Gives the value of one hour. Workloads and hour references are kept in minutes, hence the
// divisions by 60, and a missing workload gives 0 through the guarded division.
double TmoxOProcedBasePack::ValorHoraTipo(int ACodigoEventoRef, int ACodigoTipo, const TDadosEvento& e,
                                          const TEventoTipoAula* t) {
  TCalculoContainer& c = *FContainer;
  auto vt = [&] { return PegarValorTotal(e.CodigoEvento, ACodigoTipo, e, t); };
  auto cm60 = [&] { return FGetCargaMensal() / 60.0; };
  switch (ACodigoTipo) {
    case 16: {
      if (t != nullptr) {
        // The event's kind of reference tells where its minutes are: in the reference for an hour
        // event, in the base for a percentage event, otherwise in the monthly workload. A value of
        // 200 with a reference of 600 minutes gives 20 an hour.
        if (e.ReferEvento == treHora) return Dividir(t->Valor, t->Referencia / 60);
        if (e.ReferEvento == trePercentual) return Dividir(t->Valor, t->Base / 60);
        return Dividir(t->Valor, cm60());
      }
      // Only in a normal calculation with vacation, for this salary type, payment period and
      // vacation payment type, is the hour value also adjusted to the workload of the month.
      if (c.FCodigoTipoCalc == tncfNormal && c.FTemFerias && Int(c.FcurFuncSalario, fsTipoSalario) == 1 &&
          Int(c.FcurFuncionario, fnPerPgto) == 1 && _GetTipoPgtoFeriasMensal() == 3)
        return PegaValorHoraPelaCargaHoraria(ACodigoEventoRef, e);
      return PegaValorHora(ACodigoEventoRef, e);
    }
    case 17:
      return Dividir(vt(), cm60());
    case 18:
      return vt() / 220;
    case 19: {
      // Uses the minutes found for the period, except for the remaining contracts, where calendar
      // days times daily workload stand in: 30 days of 440 minutes are 220 hours, so 2200 gives
      // 10.
      if (c.GetEhMensalista() || (c.GetEhHorista() && c.PegarFormaEscalaHorista() != 2))
        return Dividir(vt(), (c.FHorasUteis->GetTotalHoras() + c.FDSRNormal->GetTotalHoras() +
                              c.FDSRFeriados->GetTotalHoras()) /
                                 60.0);
      return Dividir(vt(), pl::DaysInMonth(c.FCompet) * c.FCargaDiaria / 60.0);
    }
    case 20:
      return Dividir(vt(), c.FHorasUteis->GetTotalHoras() / 60.0);
    case 21:
      return Dividir(vt(), FGetTotalHorasNoturnas() / 60.0);
    case 22:
      return Dividir(e.ValorTotal13Int, cm60());
    case 23:
      return Dividir(e.ValorTotalAnual, cm60());
    case 24:
      return Dividir(vt(), e.Referencia / 60);
    case 25:
      return PegaValorHora(ACodigoEventoRef, e) / 3;
    case 26:
      return t != nullptr ? PegaValorHoraPelaCargaHorariaTipoAulaProf(ACodigoEventoRef, *t)
                          : PegaValorHoraPelaCargaHoraria(ACodigoEventoRef, e);
    case 27: {
      // This code values the whole event even when a class type is current: it reads e and not t,
      // and for events without hours or percentage it divides by the workloads of all class types
      // added together.
      if (!c.FUtilCalcProfNovo) return 0;
      if (e.ReferEvento == treHora) return Dividir(e.Valor, e.Referencia / 60);
      if (e.ReferEvento == trePercentual) return Dividir(e.Valor, e.Base / 60);
      double carga = 0;
      {
        const int atual = FCodigoProfTipoAula;
        // Puts the caller's class type back before the division, and also if a workload look-up
        // throws; the loop needs to change it because FGetCargaMensal takes no argument.
        struct TVoltar {
          TmoxOProcedBasePack& p;
          int tipo;
          ~TVoltar() { p.SetCodigoProfTipoAula(tipo); }
        } voltar{*this, atual};
        for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
          SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
          carga += FGetCargaMensal();
        }
      }
      return Dividir(e.Valor, carga / 60);
    }
    default:
      return 0;
  }
}

// Computes the ordinary hour value first, then replaces it by the vacation hour value only if the
// event passes all the filters below. Each early return keeps the ordinary value.
double TmoxOProcedBasePack::PegaValorHora(int ACodigoEventoRef, const TDadosEvento& e) {
  TCalculoContainer& c = *FContainer;
  double v = 0;
  if (e.ReferEvento == treHora)
    v = Dividir(e.GetValorTotal(), e.Referencia / 60);
  else if (e.ReferEvento == trePercentual)
    v = Dividir(e.GetValorTotal(), e.Base / 60);
  else
    v = Dividir(e.GetValorTotal(), FGetCargaMensal() / 60.0);
  if (Int(c.FcurFuncSalario, fsTipoSalario) != 1 || Int(c.FcurFuncionario, fnPerPgto) != 1) return v;
  const int tipoPgto = _GetTipoPgtoFeriasMensal();
  if (tipoPgto != 3) return v;
  // Without vacation or abono minutes in the month there is nothing to value by vacation hours.
  if (Minutos(FGetHorasPreCalc(tntsFerias)) + Minutos(FGetHorasPreCalc(tntsAbonoFerias)) == 0) return v;
  // The search also places the cursor on the event's row, and the procedure and structure are
  // copied from it at once, before EventoEhAbono searches the same cursor again.
  if (!Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoRef)})) return v;
  const int proced = Int(c.FCloneCurEvento, 2);
  const std::string s8 = Texto(c.FCloneCurEvento, 3).substr(0, 8);
  if (!(Ferias(c) || EventoEhAbono(ACodigoEventoRef))) return v;
  // These structures are treated in opposite ways below: they exclude an event of the first list
  // of procedures, but admit one of an averages procedure.
  const bool oito = s8 == "03.01.07" || s8 == "03.01.08" || s8 == "03.01.09" || s8 == "03.01.51" ||
                    s8 == "03.02.07" || s8 == "03.02.08" || s8 == "03.02.09" || s8 == "03.02.51";
  if (Um(proced, 1, 2, 6, 7, 9, 10, 11, 46, 47, 61, 62, 91, 94, 97) && !oito)
    return FPegarValorHoraFerias(ACodigoEventoRef, e.GetValorTotal());
  if (ProcedEhDeMedia(proced) && (oito || s8 == "03.01.11" || s8 == "03.02.11"))
    return FPegarValorHoraFerias(ACodigoEventoRef, e.GetValorTotal());
  return v;
}

bool TmoxOProcedBasePack::CondicaoDiasFerias(int ACodigoEventoRef) {
  TCalculoContainer& c = *FContainer;
  // An event that is not found counts as not being an abono. The structure is read only when the
  // search has placed the cursor.
  const bool naoAbono = !Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoRef)}) ||
                        !Texto(c.FCloneCurEvento, 3).starts_with("03.02");
  return naoAbono && c.FDiasFeriasMes > 0;
}

bool TmoxOProcedBasePack::PagaPelosDiasDoMes(int ACodigoEventoRef, bool AProfessor) {
  TCalculoContainer& c = *FContainer;
  // One reason is enough. AProfessor changes only the absence test. The vacation test comes last,
  // so its search, which moves FCloneCurEvento, is made only when the others have failed.
  return c.PgtoDemMens_DiasMes() || c.PgtoAdmMens_DiasMes() ||
         (AProfessor ? c.PgtoAfastMens_DiasMesProf() : c.PgtoAfastMens_DiasMes()) ||
         (c.PgtoFeriasMens_DiasMes() && CondicaoDiasFerias(ACodigoEventoRef));
}

double TmoxOProcedBasePack::PegaValorHoraPelaCargaHoraria(int ACodigoEventoRef, const TDadosEvento& e) {
  TCalculoContainer& c = *FContainer;
  const double v = PegaValorHora(ACodigoEventoRef, e);
  // Outside monthly pay, and in vacation calculations, the hour value is left as it is.
  if (!c.GetEhMensalista() || Ferias(c)) return v;
  const double cm = FGetCargaMensal();
  // v times the nominal workload is the month's value, which is then spread over the month's real
  // minutes, so the month still adds up to the same amount.
  if (PagaPelosDiasDoMes(ACodigoEventoRef, false)) return Dividir(v * cm, FGetCargaMensalReal());
  // The nominal month is stretched from 30 to 31 days: 13200 minutes become 13640, and an hour
  // value of 10 becomes about 9.68.
  if (c.TemTrocaEscalaMes31Dias()) return Dividir(v * cm, Dividir(cm * 31, 30));
  return v;
}

double TmoxOProcedBasePack::PegaValorHoraPelaCargaHorariaTipoAulaProf(int ACodigoEventoRef,
                                                                      const TEventoTipoAula& t) {
  TCalculoContainer& c = *FContainer;
  // The setting is looked up by name and may be absent; a closed cursor, a missing field or an
  // empty table all mean that the scale is not monthly.
  const pl::TField* escala =
      Aberto(c.FcurCfgEmpresaMox) ? c.FcurCfgEmpresaMox->FindField("ESCALAMENSALPROF") : nullptr;
  const bool escalaMensal = escala != nullptr && !c.FcurCfgEmpresaMox->IsEmpty() && escala->AsInteger() == 2;
  double h = 0;
  // Reads the row on which FCloneCurEvento already stands; no search is made here. In this case
  // the monthly reference is cut to the vacation days: 6000 minutes and 15 days leave 50 hours, so
  // a value of 1000 gives 20 an hour.
  if (Ferias(c) && Texto(c.FCloneCurEvento, 3).starts_with("03.01") && escalaMensal)
    h = Dividir(t.Valor, (t.Referencia / 30 * Num(c.curReciboFerias, rfDiasFerias)) / 60);
  else
    h = Dividir(t.Valor, t.Referencia / 60);
  const bool pelosDias = PagaPelosDiasDoMes(ACodigoEventoRef, true) || (Ferias(c) && escalaMensal);
  const double cmp = FGetCargaMensalProfessor();
  if (pelosDias) return Dividir(h, cmp) * _GetCargaMensalRealProfessor();
  if (c.TemTrocaEscalaMes31Dias()) return Dividir(cmp * h, Dividir(cmp * 31, 30));
  return h;
}

// ---- Fixed values and launches of the base event --------------------------------------------

bool TmoxOProcedBasePack::EhCalculoEventoProf() {
  // Class type 0 means that no class type is current; the walks over the contracts set it back to
  // 0 when they finish.
  return FContainer->FUtilCalcProfNovo && FCodigoProfTipoAula > 0;
}

// Tries three sources from the most specific to the most general: the employee's fixed events, the
// company's, then the standard ones. The next is read only if the sum so far is 0, which also
// happens when amounts cancel out.
double TmoxOProcedBasePack::BuscarValorEventoFixo(int ACodigoEventoBase, const TDadosEvento& e) {
  TCalculoContainer& c = *FContainer;
  const bool porTipoAula = EhCalculoEventoProf();
  double soma = 0;
  auto& fixo = c.FcurEventoFixo;
  // The search stops at the first row of the key and the loop adds the rows that follow until the
  // employee or the event changes, so several fixed values for one event are summed.
  if (Tem(fixo) && Localizar(fixo, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                    pl::Variant(e.CodigoEstrut), pl::Variant(ACodigoEventoBase)}))
    for (; !fixo->Eof() && c.MesmoFuncionario(*fixo, 0, 1) && Int(fixo, 3) == ACodigoEventoBase; fixo->Next())
      if (!porTipoAula || Int(fixo, 9) == FCodigoProfTipoAula) soma += Num(fixo, 5);
  if (soma != 0) return soma;
  auto& empresa = c.FcurEventoEmpresa;
  if (Tem(empresa) && pack_busca::LocalizarColunas(
                          empresa, {0, 2}, {pl::Variant(c.FCodigoEmpresa), pl::Variant(ACodigoEventoBase)}))
    for (; !empresa->Eof() && Int(empresa, 0) == c.FCodigoEmpresa && Int(empresa, 2) == ACodigoEventoBase;
         empresa->Next())
      if (!porTipoAula || Int(empresa, 11) == FCodigoProfTipoAula) soma += Num(empresa, 3);
  if (soma != 0) return soma;
  // The standard values are not filtered by class type: each class type gets the full amount.
  auto& padrao = c.FCurEventoFixoPadrao;
  if (Tem(padrao) && Localizar(padrao, {pl::Variant(ACodigoEventoBase)}))
    for (; !padrao->Eof() && Int(padrao, 0) == ACodigoEventoBase; padrao->Next()) soma += Num(padrao, 4);
  return soma;
}

double TmoxOProcedBasePack::ReferenciaEventoFixo(int ACodigoEventoBase, const TDadosEvento& e) {
  TCalculoContainer& c = *FContainer;
  const bool porTipoAula = EhCalculoEventoProf();
  // Brings the stored reference to its natural unit: 90 minutes become 1.5 hours and 50 percent
  // becomes 0.5. Other references are summed unchanged.
  const double divisor = e.ReferEvento == treHora ? 60.0 : (e.ReferEvento == trePercentual ? 100.0 : 1.0);
  double soma = 0;
  auto& fixo = c.FcurEventoFixo;
  if (Tem(fixo) && Localizar(fixo, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                    pl::Variant(e.CodigoEstrut), pl::Variant(ACodigoEventoBase)}))
    for (; !fixo->Eof() && c.MesmoFuncionario(*fixo, 0, 1) && Int(fixo, 3) == ACodigoEventoBase; fixo->Next())
      if (!porTipoAula || Int(fixo, 9) == FCodigoProfTipoAula) soma += Num(fixo, 4) / divisor;
  return soma;
}

// Sums the references launched for the event, unconverted, unlike ReferenciaEventoFixo. Nothing
// launched gives 0.
double TmoxOProcedBasePack::ReferenciaLancamentos(int ACodigoEventoBase, const TDadosEvento& e) {
  TCalculoContainer& c = *FContainer;
  const bool porTipoAula = EhCalculoEventoProf();
  const std::vector<pl::Variant> chave = {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                          pl::Variant(e.CodigoEstrut), pl::Variant(ACodigoEventoBase)};
  double soma = 0;
  // Termination calculations read only their own movements: if these have no row for the event the
  // answer is 0, without turning to the variable events below.
  if (Um(c.FCodigoTipoCalc, tncfRescisao, tncfRescisaoCompl)) {
    auto& movim = c.curRescisaoMovim;
    if (Tem(movim) && Localizar(movim, chave))
      for (; !movim->Eof() && c.MesmoFuncionario(*movim, 0, 1) && Texto(movim, 2) == e.CodigoEstrut &&
             Int(movim, 3) == ACodigoEventoBase;
           movim->Next())
        if (!porTipoAula || Int(movim, 10) == FCodigoProfTipoAula) soma += Num(movim, 6);
    return soma;
  }
  auto& variavel = c.curEventoVariavel;
  if (Tem(variavel) && Localizar(variavel, chave))
    for (; !variavel->Eof() && c.MesmoFuncionario(*variavel, 0, 1) && Int(variavel, 3) == ACodigoEventoBase;
         variavel->Next())
      if (!porTipoAula || Int(variavel, 10) == FCodigoProfTipoAula) soma += Num(variavel, 5);
  return soma;
}

double TmoxOProcedBasePack::PegarValorCompetAnt(int ACodigoEventoBase) {
  TCalculoContainer& c = *FContainer;
  auto& calc = c.FcurCalculoEvento;
  // The structure comes from the current row of the event-base cursor, so that cursor must stand
  // on the right row before this is called.
  const std::string estrutura = Texto(c.FcurEventoBase, ebEstrutura);
  // The search needs the first day of the previous month: any date in March gives 1 February, and
  // one in January gives 1 December of the year before.
  const pl::TDateTime anterior = pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -1);
  double soma = 0;
  if (!Localizar(calc,
                 {pl::Variant(estrutura), pl::Variant(ACodigoEventoBase), pl::Variant::FromDate(anterior)}))
    return 0;
  const pl::TField* valor = calc->FindField("VALOREVENTO");
  const pl::TField* compet = calc->FindField("COMPET");
  // Adds the adjoining rows of the same structure, event and month and stops at the first that
  // differs. The time part of the stored date is dropped before comparing. Without a COMPET column
  // the loop does not start and the sum is 0.
  for (; !calc->Eof() && Texto(calc, 0) == estrutura && Int(calc, 1) == ACodigoEventoBase &&
         compet != nullptr && std::floor(compet->AsDateTime()) == anterior;
       calc->Next())
    soma += valor != nullptr && !valor->IsNull() ? valor->AsFloat() : 0;
  if (calc->Eof()) calc->LimparBuffers();
  return soma;
}

int TmoxOProcedBasePack::PegarDiasFeriasDesconsiderarPeriodo() {
  TCalculoContainer& c = *FContainer;
  // Outside vacation calculations no day is disregarded, and the receipt cursor is not read.
  if (!Ferias(c)) return 0;
  // The number of days of the list of dates to disregard.
  return static_cast<int>(
      c.PegarDatasDesconsiderar(container_linhas::Data(c.curReciboFerias, rfDataInicial),
                                container_linhas::Data(c.curReciboFerias, rfDataInicialFerias),
                                Int(c.curReciboFerias, rfSeqRecibo))
          .size());
}

// ---- Predicates --------------------------------------------------------------------------------

bool TmoxOProcedBasePack::EhEventoBaseReducao(int ACodigoEvento) {
  return Um(ACodigoEvento, 5002, 5003, 5004);
}

bool TmoxOProcedBasePack::EhTipoEventoValorProporcionalAvos11(int ACodigoTipo) { return ACodigoTipo == 11; }

double TmoxOProcedBasePack::RetornarValorEventoReducao(int ACodigoEvento) {
  // Each of the three events has its own counterpart. 14007 serves 5003 and would also serve any
  // other code, so EhEventoBaseReducao should be asked first, as PegarValorTotal does.
  const int reducao = ACodigoEvento == 5002 ? 14006 : (ACodigoEvento == 5004 ? 14008 : 14007);
  TDadosEvento* e = nullptr;
  return FContainer->GetEvento(reducao, e) ? e->Valor : 0;
}

bool TmoxOProcedBasePack::ProcedEhDeMedia(int ACodigoProced) {
  return Um(ACodigoProced, 23, 24, 25, 26, 48, 49, 89, 92);
}

bool TmoxOProcedBasePack::EventoEhAbono(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  // In vacation calculations the answer is false whatever the structure, and the cursor is not
  // moved. PegaValorHora therefore tests for those calculations separately.
  if (Ferias(c)) return false;
  return Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEvento)}) &&
         Texto(c.FCloneCurEvento, 3).starts_with("03.02");
}

