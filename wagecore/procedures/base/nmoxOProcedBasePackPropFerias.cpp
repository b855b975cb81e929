// Share of the vacation receipts that belongs to the period: the event's
// base, reference and value are replaced by the receipts' shares, each share
// is recorded as a discounted-vacation row and the difference against the
// calculated value goes to a difference event.
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

using container_busca::Localizar;
using container_linhas::Bool;
using container_linhas::Int;
using container_linhas::Texto;

namespace {

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

// Compares whole strings, not prefixes; callers that want a family of structures pass the first 5
// or 8 characters.
bool UmTexto(const std::string& s, std::initializer_list<const char*> valores) {
  for (const char* v : valores)
    if (s == v) return true;
  return false;
}

// Columns of the vacation-event cursors.
enum ColunaFeriasEvento : int {
  // Columns 0 and 1 hold company and contract. PegarTotalBaseEventoFerias reads this same cursor
  // with the bare numbers 2, 3, 4, 5, 11 and 21, so a change of column order has to reach it too.
  feEstrut = 2,
  feEvento = 3,
  feDataInicialFerias = 4,
  feSeq = 5,
  feDataFinalFerias = 7,
  feDataPgto = 8,
  feBase = 9,
  feRefer = 10,
  feValor = 11,
  feDescontParcela = 18,
  feTipoAula = 21,
  feDataInicialFeriasOrig = 23
};
// Columns of the discounted-vacation cursor.
enum ColunaFeriasEvDcto : int {
  fdEvento = 2,
  fdDataInicialFerias = 3,
  fdSeq = 4,
  fdPeriodo = 5,
  fdTipoAula = 6,
  fdBase = 7,
  fdRefer = 8,
  fdValor = 9,
  fdTipoCalc = 10
};

// Share of an amount, rounded to cents at the end: 900 over a total of 30 with a part of 12 gives
// 360.00.
double Proporcionalizar(double valor, double total, double parte) {
  return pl::RoundValor(pl::Dividir(valor, total) * parte, 2);
}

// Both ends belong to the period and the time of day is dropped, so a moment in the afternoon of
// the last day still counts.
bool NoPeriodo(const TCalculoContainer& c, pl::TDateTime d) {
  return pl::DateOf(d) >= pl::DateOf(c.FDataInicial) && pl::DateOf(d) <= pl::DateOf(c.FDataFinal);
}

struct TValores {
  double Base = 0, Referencia = 0, Valor = 0;
  void Zerar() { Base = Referencia = Valor = 0; }
};

// Event of the Pack's result, seen as three amounts.
TValores Atual(const TmoxOProcedBasePack& p) {
  // This is a copy: later changes to the Pack's results do not reach it, which is what makes the
  // difference at the end of the calculation possible.
  return {p.FResultadoBase, p.FResultadoReferencia, p.FResultadoValor};
}

// The one-third of "03.01.50.01" over the remuneration is not proportioned.
bool EhTercoNaoProporcional(TCalculoContainer& c, const std::string& estrut, int evento) {
  // The search also leaves FcurEventoBase on the event's first base row, where the loop below
  // starts; rows of one event must be adjacent.
  if (estrut != "03.01.50.01" || !Localizar(c.FcurEventoBase, {pl::Variant(evento)})) return false;
  auto& b = c.FcurEventoBase;
  for (; !b->Eof() && b->Fields(0)->AsInteger() == evento; b->Next())
    if (b->Fields(3)->AsInteger() == 96) return true;
  return false;
}

bool HoristaCalculadoPorMedia(TCalculoContainer& c) {
  // When this holds, the receipt is shared by the general day or hour pair and not by the hours
  // kept per structure.
  return Int(c.curSindicato, 4) == 2 && !c.GetEhMensalista() && !c.SimularPgtoFeriasHorista3();
}

bool CalcularPorProporcaoFeriasDiasDoMes(TCalculoContainer& c, const std::string& estrut, int evento) {
  // Salary kinds 2 and 5 stay out of the weighting by month length, whatever the container's
  // setting says.
  const int salario = Int(c.FcurFuncSalario, 2);
  return c.PgtoFeriasMens_DiasMes() && salario != 2 && salario != 5 &&
         !EhTercoNaoProporcional(c, estrut, evento);
}

// Base, reference and value of the event in the earlier terminations.
bool ResultadoRescisaoAnterior(TCalculoContainer& c, bool porTipoAula, int evento, TValores& v) {
  auto& ds = porTipoAula ? c.FcurRescisaoEventoProf : c.curRescisaoEvento;
  // The two cursors keep the event in different columns, while base, reference and value sit in 6,
  // 7 and 8 in both.
  const int colEvento = porTipoAula ? 3 : 4;
  bool achou = false;
  container_linhas::PercorrerFuncionario(c, ds, [&](pl::TnClientDataSet& d) {
    // The callback cannot end the walk, so the flag makes later rows pass without effect and the
    // first match wins.
    if (achou || d.Fields(colEvento)->AsInteger() != evento) return;
    achou = true;
    v = {d.Fields(6)->AsFloat(), d.Fields(7)->AsFloat(), d.Fields(8)->AsFloat()};
  });
  return achou;
}

// Night events among the bases of the event.
bool TemEventosNotunosNaBase(TCalculoContainer& c, const std::string& estrut, int evento) {
  const std::string p8 = estrut.substr(0, 8);
  if (UmTexto(p8, {"03.01.11", "03.01.13", "03.02.11", "03.02.13", "03.03.11", "03.03.13"}) &&
      !UmTexto(estrut, {"03.01.11.04", "03.02.11.04", "03.03.11.04"}))
    return false;
  if (!Localizar(c.FcurEventoBase, {pl::Variant(evento)})) return false;
  auto& b = c.FcurEventoBase;
  // The base codes are gathered first; the walk over FcurEventoBase is then finished before the
  // lookups in the event clone begin.
  std::vector<int> bases;
  for (; !b->Eof() && b->Fields(0)->AsInteger() == evento; b->Next())
    bases.push_back(b->Fields(2)->AsInteger());
  for (int base : bases)
    if (Localizar(c.FCloneCurEvento, {pl::Variant(base)}) &&
        UmTexto(Texto(c.FCloneCurEvento, 3), {"03.01.02.01", "03.02.02.01"}))
      return true;
  return false;
}

// Night share of a value: by the launched night minutes over working and
// rest minutes (union rule 2), else by the night part of the hours.
double ValorProporcionalNoturno(TmoxOProcedBasePack& p, double AValorTotal) {
  TCalculoContainer& c = *p.FContainer;
  // A situation that was not set up counts as zero minutes.
  auto minutos = [](const std::unique_ptr<TDadosSituacao>& s) { return s ? s->GetTotalHoras() : 0; };
  if (Int(c.curSindicato, 117) == 2 && p.FEstruturaEvento != "01.01.11.04") {
    const double noturnas = minutos(c.FHorasNoturnasLancadas);
    // Without launched night minutes the night share is zero. Otherwise 2200.00 over 13200 working
    // and rest minutes, with 1200 at night, gives 200.00.
    if (noturnas == 0) return 0;
    return pl::Dividir(AValorTotal,
                       minutos(c.FHorasUteis) + minutos(c.FDSRNormal) + minutos(c.FDSRFeriados)) *
           noturnas;
  }
  // The night part of the hours decides here: 30 night and 70 day hours turn 1000.00 into 300.00.
  const double noturnas = p.FGetTotalHorasNoturnas();
  return pl::Dividir(AValorTotal, noturnas + p.FGetTotalHorasDiurnas()) * noturnas;
}

}  // namespace

// Receipt values of the event's value bases; the vacation-event cursor is
// left where it was.
namespace {

// Adds up what the receipt paid for the bases of an event, taking at most one receipt row per base
// row. The receipt is picked by start date and by the container's current sequence, and by class
// type when asked.
double PegarTotalBaseEventoFerias(TmoxOProcedBasePack& p, TCalculoContainer& c,
                                  std::unique_ptr<pl::TnClientDataSet>& fe, int evento, pl::TDateTime inicio,
                                  bool porTipoAula) {
  if (!Localizar(c.FcurEventoBase, {pl::Variant(evento)}) || !fe || !fe->Active()) return 0;
  std::vector<std::tuple<int, int, std::string>> bases;  // base event, type, structure
  for (auto& b = c.FcurEventoBase; !b->Eof() && b->Fields(0)->AsInteger() == evento; b->Next())
    bases.emplace_back(b->Fields(2)->AsInteger(), b->Fields(3)->AsInteger(), b->Fields(4)->AsString());
  // The searches below move the cursor the caller is working with, so its place is marked here and
  // taken up again before the return.
  const pl::TBookmark marca = fe->GetBookmark();
  auto minutosSit = [&](int sit, bool noturnas) {
    // A situation without precalculated hours counts as zero.
    TDadosSituacao* d = p.FGetHorasPreCalc(static_cast<TnTipoSit>(sit));
    return d == nullptr ? 0.0 : static_cast<double>(noturnas ? d->HorasNoturnas : d->GetTotalHoras());
  };
  double total = 0;
  for (const auto& [base, tipo, estrutBase] : bases) {
    // Kinds 1 to 10, 91 to 94 and 96 to 98 count as value bases; 95, for one, is passed over.
    if (!((tipo >= 1 && tipo <= 10) || (tipo >= 91 && tipo <= 94) || (tipo >= 96 && tipo <= 98))) continue;
    if (!Localizar(fe, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                        pl::Variant(estrutBase), pl::Variant(base), pl::Variant::FromDate(inicio)}))
      continue;
    for (; !fe->Eof() && fe->Fields(3)->AsInteger() == base && fe->Fields(2)->AsString() == estrutBase &&
           pl::DateOf(fe->Fields(4)->AsDateTime()) == pl::DateOf(inicio);
         fe->Next()) {
      if (fe->Fields(5)->AsInteger() != c.FSeqReciboFerias) continue;
      if (porTipoAula && fe->Fields(21)->AsInteger() != p.FCodigoProfTipoAula) continue;
      const double valor = fe->Fields(11)->AsFloat();
      // A base of type 6 adds its night part; the other accepted types add the full value.
      if (tipo != 6) {
        total += valor;
      } else {
        const std::string& e = p.FEstruturaEvento;
        // Three structures have a situation of their own whose hours give the night part: 300.00
        // over 600 with 120 at night adds 60.00. Any other structure uses the general night share.
        const int sit = e == "03.01.11.04" ? 2 : e == "03.02.11.04" ? 90 : e == "03.03.11.04" ? 9 : 0;
        total += sit != 0 ? pl::Dividir(valor, minutosSit(sit, false)) * minutosSit(sit, true)
                          : ValorProporcionalNoturno(p, valor);
      }
      // One row per base is enough; going on would count the base again for the same receipt.
      break;
    }
  }
  if (fe->BookmarkValid(marca)) fe->GotoBookmark(marca);
  return total;
}

}  // namespace

// Returns false when the event is left as calculated, and all such exits come before the results
// are touched. On true the results were replaced by receipt shares, or reduced by a contribution
// already paid. The path is: filter the event, save and reset its amounts, build and record a
// share for each receipt, post the difference and the paid total, then apply the receipt's own
// base or reference where the event asks for it.
bool TmoxOProcedBasePack::_CalcularPropFerias(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  if (!c.FTemFerias) return false;
  const std::string e = FEstruturaEvento;
  const std::string p5 = e.substr(0, 5), p8 = e.substr(0, 8);
  const int tipo = c.FCodigoTipoCalc;
  if (e == "03.01.51.02" && tipo == 7 && !c.EhEventoTipoCalculo()) return false;
  if (e == "03.01.16.01" && tipo == 5) return false;
  const bool porTipoAula = EhCalculoEventoProf();
  // A reference to the chosen cursor, used by every search below. With class types, several rows
  // can differ in that column alone, so the searches compare it as well.
  auto& fe = porTipoAula ? c.FcurFeriasEventoProf : c.FcurFeriasEvento;
  const pl::Variant empresa(c.FCodigoEmpresa), contrato(c.FCodigoFuncContr);

  const bool elegivel =
      UmTexto(p5, {"03.01", "03.02", "97.01", "97.06"}) ||
      UmTexto(p8, {"97.05.03", "97.05.04", "01.01.18"}) ||
      UmTexto(e, {"97.09.04", "97.09.05",        "97.09.06",        "97.09.10", "97.09.11",
                  "97.09.12", "97.10.02",        "97.10.07",        "97.10.12", "97.10.17",
                  "97.10.22", "97.10.25",        "97.10.28",        "97.10.31", "98.03.02",
                  "98.02.03", "97.02.02",        "97.02.10",        "97.02.04", "98.04.02",
                  "98.01.03", "99.02.01.03.004", "99.02.01.03.041", "98.06.03", "98.07.02"});
  // Both structures would pass the 03.01 and 03.02 prefixes above and have to be taken out by
  // name.
  if (!elegivel || e == "03.01.51.02" || e == "03.02.51.02") return false;
  // FGTS, PIS and INSS bases only when the receipt paid them.
  if (e == "98.01.03" && (tipo == 60 || tipo == 61) && Tem(c.curRescisao) && Bool(c.curRescisao, 31))
    return false;
  // The search ignores the start date: one row of the event in any receipt is enough to go on.
  if (UmTexto(e, {"98.04.02", "98.01.03", "99.02.01.03.004"}) &&
      !Localizar(fe, {empresa, contrato, pl::Variant(e), pl::Variant(ACodigoEvento)}))
    return false;
  // The flag in column 25 can stop the event only when the event cursor has rows.
  if (Tem(c.FcurEvento) && !Bool(c.FcurEvento, 25)) return false;

  const bool sindical =
      p5 == "97.01" || p5 == "97.06" || p8 == "97.05.03" || p8 == "97.05.04" || p8 == "01.01.18";
  if ((e == "03.01.51.04" || sindical) && fe) {
    if (!Localizar(fe, {empresa, contrato, pl::Variant(e), pl::Variant(ACodigoEvento)})) {
      // The same five codes are filled near the end of this method when structures 97.01.06 to
      // 97.01.10 are calculated, so those must run before these for the deduction to find a value.
      static const std::pair<const char*, int> kSindicais[] = {{"97.01.01", 13957},
                                                               {"97.01.02", 13958},
                                                               {"97.01.03", 13959},
                                                               {"97.01.04", 13960},
                                                               {"97.01.05", 13961}};
      for (const auto& [estr, codigo] : kSindicais) {
        if (p8 != estr) continue;
        // The contribution already paid on vacation leaves the monthly one.
        double pago = 0;
        if (porTipoAula) {
          TEventoTipoAula* ta = nullptr;
          // The entry is read right after the call, so the search with true as last argument has
          // to deliver one.
          c.EncontrarEventoTipoAula(codigo, FCodigoProfTipoAula, ta, true);
          pago = ta->Valor;
        } else {
          TDadosEvento* ev = nullptr;
          c.EncontrarEvento(codigo, ev, true);
          pago = ev->Valor;
        }
        // With 50.00 calculated and 20.00 already paid, 30.00 remains. Base and reference are not
        // changed on this path.
        SetResultadoValorPack(FResultadoValor - pago);
        if (c.FUtilMemCalc && pago > 0) {
          FFormulaValor += " - Valor pago em Férias ";
          FCalculoValor += " - " + pl::FormatFloat("#0.00", pago);
        }
        return true;
      }
      return false;
    }
    // At least one row must start or end in the period. For March, a vacation from 20/02 to 10/03
    // counts by its end, while one from 20/02 to 05/04 does not.
    bool conta = false;
    while (!fe->Eof() && fe->Fields(0)->AsInteger() == c.FCodigoEmpresa &&
           fe->Fields(1)->AsInteger() == c.FCodigoFuncContr && fe->Fields(feEstrut)->AsString() == e &&
           fe->Fields(feEvento)->AsInteger() == ACodigoEvento) {
      if ((NoPeriodo(c, fe->Fields(feDataInicialFerias)->AsDateTime()) ||
           NoPeriodo(c, fe->Fields(feDataFinalFerias)->AsDateTime())) &&
          (!porTipoAula || fe->Fields(feTipoAula)->AsInteger() == FCodigoProfTipoAula))
        conta = true;
      fe->Next();
    }
    if (fe->Eof()) fe->LimparBuffers();
    if (!conta) return false;
  }

  // The mode is chosen apart for base and reference: tpfCalculo keeps the calculated amount as
  // starting point, tpfSempre adds up receipt shares, and tpfFerias reads the receipt row at the
  // end of the method.
  const TTipoPropFerias propBase = FGetPropBaseFerias(), propRefer = FGetPropReferenciaFerias();
  // Has to be taken before the resets below, or the difference would have nothing to compare with.
  TValores anterior = Atual(*this);
  if (propBase != tpfCalculo) FResultadoBase = 0;
  if (propRefer != tpfCalculo) FResultadoReferencia = 0;
  // The value becomes the sum of the receipts' shares; what was calculated
  // stays in Anterior for the difference.
  SetResultadoValorPack(0);
  // The first total collects the shares that go to the paid event; the second carries receipt
  // values forward under union rule 70.
  double valorDescontado = 0, valorAcumulado = 0;
  bool lancadoEmFerias = false;
  const int regra71 = Int(c.curSindicato, 71);
  const int regra70 = Int(c.curSindicato, 70);
  const bool porHora = FCalculoEhPorHora();
  const bool separadoTipoAula = porHora && FEventoTipoAulaSeparado();
  const bool estrutAbono = p5 == "03.02";
  // For these four structures the reference is not shared out; the calculated one is used as it
  // is.
  const bool referenciaProporcional =
      !UmTexto(e, {"98.04.02", "98.05.02", "99.02.01.03.004", "99.02.01.03.041"});

  // Positions the receipt's own row (full key, walking the rows of the start date).
  auto posicionar = [&](const TDadosFerias& r) {
    // The key stops at the start date, so sequence, payment date and class type are compared row
    // by row. On true the cursor stands on the receipt's row and callers read it at once; on false
    // its position must not be used.
    if (!Localizar(fe, {empresa, contrato, pl::Variant(e), pl::Variant(ACodigoEvento),
                        pl::Variant::FromDate(r.DataInicialFerias)}))
      return false;
    while (!fe->Eof() && fe->Fields(0)->AsInteger() == c.FCodigoEmpresa &&
           fe->Fields(1)->AsInteger() == c.FCodigoFuncContr && fe->Fields(feEstrut)->AsString() == e &&
           fe->Fields(feEvento)->AsInteger() == ACodigoEvento &&
           pl::DateOf(fe->Fields(feDataInicialFerias)->AsDateTime()) == pl::DateOf(r.DataInicialFerias)) {
      const bool seq = fe->Fields(feSeq)->AsInteger() == r.SeqReciboFerias;
      // A null payment date becomes 0 and so matches a receipt whose own payment date is 0.
      const pl::TDateTime pgto = fe->Fields(feDataPgto)->IsNull() ? 0 : fe->Fields(feDataPgto)->AsDateTime();
      const bool tipoAula = !porTipoAula || fe->Fields(feTipoAula)->AsInteger() == FCodigoProfTipoAula;
      if (seq && pl::DateOf(pgto) == pl::DateOf(r.DataPgto) && tipoAula) return true;
      fe->Next();
    }
    return false;
  };
  // Rows of the discounted-vacation cursor of the receipt.
  auto percorrerDescontos = [&](const TDadosFerias& r, auto&& f) {
    // The callback answers true to go on and false to stop. Class type and calculation type are
    // not filtered here, so a callback that cares about them has to call pularDesconto.
    auto& d = c.FcurFeriasEvDcto;
    if (!Localizar(d, {empresa, contrato, pl::Variant(ACodigoEvento)})) return;
    while (!d->Eof() && d->Fields(0)->AsInteger() == c.FCodigoEmpresa &&
           d->Fields(1)->AsInteger() == c.FCodigoFuncContr &&
           d->Fields(fdEvento)->AsInteger() == ACodigoEvento) {
      if (pl::DateOf(d->Fields(fdDataInicialFerias)->AsDateTime()) == pl::DateOf(r.DataInicialFerias) &&
          d->Fields(fdSeq)->AsInteger() == r.SeqReciboFerias) {
        if (!f(*d)) return;
      }
      d->Next();
    }
    if (d->Eof()) d->LimparBuffers();
  };
  auto pularDesconto = [&](pl::TnClientDataSet& d) {
    // Rows recorded by calculation type 6 are ignored in types 5, 7 and 61, and with class types
    // so are rows of another class type.
    return (d.Fields(fdTipoCalc)->AsInteger() == 6 && (tipo == 5 || tipo == 7 || tipo == 61)) ||
           (porTipoAula && d.Fields(fdTipoAula)->AsInteger() != FCodigoProfTipoAula);
  };

  const auto& recibos = c.FDadosFeriasRecibo;
  // The index is kept because the first receipt is treated apart for fractions of a day, and rule
  // 70 looks at the receipts that follow.
  for (std::size_t i = 0; i < recibos.size(); ++i) {
    const TDadosFerias& r = *recibos[i];
    if (r.TipoRecibo == 3) continue;
    // Days (or hours) of the receipt inside and outside the period; the hours
    // of the current class type when the event is calculated by class type.
    double dentro = 0, fora = 0;
    const THorasFeriasTipoAula* ht = nullptr;
    if (porHora && separadoTipoAula) {
      // A class type missing from the receipt must count as zero hours. Leaving the pointer null
      // would make the lambdas below take the hours of the whole receipt instead. Being static,
      // the empty record outlives this block.
      static const THorasFeriasTipoAula kVazio{};
      auto it = r.HorasTipoAula.find(FCodigoProfTipoAula);
      ht = it != r.HorasTipoAula.end() ? &it->second : &kVazio;
    }
    auto horasFerias = [&] {
      return ht ? ht->HorasDiurnasFerias + ht->HorasNoturnasFerias : r.GetHorasFerias();
    };
    auto horasAbono = [&] { return ht ? ht->HorasDiurnasAbono + ht->HorasNoturnasAbono : r.GetHorasAbono(); };
    auto horasMesFerias = [&] {
      return ht ? ht->HorasDiurnasMesFerias + ht->HorasNoturnasMesFerias : double(r.GetHorasMesFerias());
    };
    auto horasMesAbono = [&] {
      return ht ? ht->HorasDiurnasMesAbono + ht->HorasNoturnasMesAbono : double(r.GetHorasMesAbono());
    };
    pl::TDateTime inicio = 0, fim = 0;
    if (e == "03.01.16.01" || e == "03.01.16.03") {
      inicio = r.DataInicialFerias;
      // The receipt is taken as one stretch of vacation and abono days: from 10/03 with 20 + 10
      // days it ends on 08/04.
      fim = r.DataInicialFerias + r.DiasFerias + r.DiasAbono - 1;
      if (porHora) {
        dentro = horasMesFerias() + horasMesAbono();
      } else {
        const double total = r.DiasFerias + r.DiasAbono;
        dentro = r.DiasMesFerias + r.DiasMesAbono;
        if (total > fim - r.DataInicialFerias + 1 && r.DataFinalFerias > c.FDataFinal && i > 0)
          dentro += pl::Frac(total);
      }
      // Under rule 3 the abono goes to the period where the whole stretch ends. With 20 vacation
      // and 2 abono days inside, out of 20 + 10, the inside part drops from 22 to 20 and the
      // outside part becomes 10.
      if (regra71 == 3 && e == "03.01.16.01" && !NoPeriodo(c, fim) && tipo != 60 && tipo != 61)
        dentro -= porHora ? horasMesAbono() : r.DiasMesAbono;
      // The outside part is the remainder, so it has to be computed after the corrections above
      // for both to add up to the receipt.
      fora = (porHora ? horasFerias() + horasAbono() : r.DiasFerias + r.DiasAbono) - dentro;
    } else if (estrutAbono || (e == "97.02.10" && r.DiasAbono > 0)) {
      inicio = r.DataAbono;
      // Rule 3 counts the end from the vacation start, as if the abono followed the vacation days:
      // 01/03 with 20 + 10 days ends on 30/03.
      fim =
          regra71 == 3 ? r.DataInicialFerias + std::round(r.DiasFerias) + r.DiasAbono - 1 : r.DataFinalAbono;
      // Type 60 takes the whole abono, which leaves nothing outside.
      if (tipo == 60)
        dentro = porHora ? horasAbono() : r.DiasAbono;
      else
        dentro = porHora ? horasMesAbono() : r.DiasMesAbono;
      fora = (porHora ? horasAbono() : r.DiasAbono) - dentro;
    } else if ((e == "97.02.10" && r.DiasAbono <= 0) || (e == "97.02.02" && r.DiasFerias <= 0)) {
      // A receipt without days of this kind gets no dates and no days on either side.
      inicio = fim = 0;
    } else {
      inicio = r.DataFerias;
      fim = r.DataFinalFerias;
      if (porHora) {
        dentro = horasMesFerias();
        fora = horasFerias() - dentro;
      } else {
        dentro = r.DiasMesFerias;
        // Part days have no calendar date of their own. With 12.5 days over 12 dates and 5 dates
        // inside, a later receipt that runs past the period takes 5.5 here and leaves 7 outside.
        if (r.DiasFerias > r.DataFinalFerias - r.DataInicialFerias + 1 && r.DataFinalFerias > c.FDataFinal &&
            i > 0)
          dentro += pl::Frac(r.DiasFerias);
        fora = r.DiasFerias - dentro;
      }
    }
    // Zero stands for no date and must not be tested against the period.
    const bool iniciaNoPeriodo = inicio != 0 && NoPeriodo(c, inicio);
    // Types 60 and 61 count as the end of every receipt, so they take the receipt's full amounts
    // and no proportion.
    const bool terminaNoPeriodo = (fim != 0 && NoPeriodo(c, fim)) || tipo == 60 || tipo == 61;

    TValores parcela;
    // Finds any row of the start date, whatever its sequence; posicionar then narrows it down to
    // this receipt.
    bool achou = Localizar(fe, {empresa, contrato, pl::Variant(e), pl::Variant(ACodigoEvento),
                                pl::Variant::FromDate(r.DataInicialFerias)});
    bool descontParcela = false;
    // These calculation types do not work out a proportion. They add up the shares recorded for
    // the period in FCodigoPerCalcCompl.
    if (achou && (tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15)) {
      bool temDesconto = false;
      auto& d = c.FcurFeriasEvDcto;
      if (Localizar(d, {empresa, contrato, pl::Variant(ACodigoEvento)})) {
        while (!d->Eof() && d->Fields(0)->AsInteger() == c.FCodigoEmpresa &&
               d->Fields(1)->AsInteger() == c.FCodigoFuncContr &&
               d->Fields(fdEvento)->AsInteger() == ACodigoEvento) {
          if (pl::DateOf(d->Fields(fdDataInicialFerias)->AsDateTime()) == pl::DateOf(r.DataInicialFerias) &&
              d->Fields(fdSeq)->AsInteger() == r.SeqReciboFerias &&
              d->Fields(fdPeriodo)->AsInteger() == c.FCodigoPerCalcCompl && !pularDesconto(*d)) {
            temDesconto = true;
            if (propBase == tpfSempre) parcela.Base += d->Fields(fdBase)->AsFloat();
            if (propRefer == tpfSempre) parcela.Referencia += d->Fields(fdRefer)->AsFloat();
            parcela.Valor += d->Fields(fdValor)->AsFloat();
          }
          d->Next();
        }
        if (d->Eof()) d->LimparBuffers();
      }
      // Without recorded shares, a receipt row with sequence above 1 enters in full, while
      // sequence 1 leaves the share at zero. The position is tested first because the column is
      // read from that row.
      if (!temDesconto && posicionar(r) && fe->Fields(feSeq)->AsInteger() > 1) {
        parcela.Base = pl::RoundValor(fe->Fields(feBase)->AsFloat(), 2);
        parcela.Referencia = pl::RoundValor(fe->Fields(feRefer)->AsFloat(), 2);
        parcela.Valor = fe->Fields(feValor)->AsFloat();
      }
      if (posicionar(r)) descontParcela = fe->Fields(feDescontParcela)->AsBoolean();
    } else if (achou) {
      if (posicionar(r)) {
        descontParcela = fe->Fields(feDescontParcela)->AsBoolean();
        // Copied at once, because the night-base lookup below moves this cursor.
        const double baseRow = fe->Fields(feBase)->AsFloat(), referRow = fe->Fields(feRefer)->AsFloat(),
                     valorRow = fe->Fields(feValor)->AsFloat();
        // Proportion pair.
        double proporcao = dentro, montante = fora + dentro;
        // The hours per structure matter only while the receipt runs past the period and has days
        // inside it. A receipt that ends here uses its full row.
        if (!terminaNoPeriodo && dentro > 0 && !c.FIntegraFeriasSemprePorDias &&
            !EhTercoNaoProporcional(c, e, ACodigoEvento) && !HoristaCalculadoPorMedia(c)) {
          if (e.substr(0, 8) == "03.02.01" || e.substr(0, 8) == "03.02.08") {
            montante = r.HorasEstrut03020101;
            proporcao = r.HorasDiurnasMesAbono;
          } else if (UmTexto(e.substr(0, 8), {"03.01.01", "03.03.01", "03.04.01"})) {
            montante = r.HorasEstrut03010101;
            proporcao = r.HorasDiurnasMesFerias;
          } else if (UmTexto(e.substr(0, 8), {"03.01.02", "03.03.02", "03.04.02"})) {
            montante = r.HorasEstrut03010201;
            proporcao = r.HorasNoturnasMesFerias;
          } else if (e.substr(0, 8) == "03.02.02" || e.substr(0, 8) == "03.02.09") {
            montante = r.HorasEstrut03020201;
            proporcao = r.HorasNoturnasMesAbono;
          } else if (r.HorasEstrut03010201 > 0 && r.HorasNoturnasMesFerias > 0 &&
                     TemEventosNotunosNaBase(c, e, ACodigoEvento)) {
            montante = PegarTotalBaseEventoFerias(*this, c, fe, ACodigoEvento, r.DataFerias, porTipoAula);
            // A base total of 600.00 with 40 night hours, 10 of them in the month, gives 150.00
            // over 600.00, a quarter of the receipt.
            proporcao = pl::Dividir(montante, r.HorasEstrut03010201) * r.HorasNoturnasMesFerias;
          } else if (e.starts_with("98") && !e.starts_with("98.02")) {
            montante = baseRow;
            // The part is the calculated base less the base already in the result, so a later
            // receipt gets what earlier ones left.
            proporcao = anterior.Base - FResultadoBase;
          }
        }
        // A termination complement takes what the earlier terminations recorded.
        TValores rescAnt;
        // The earlier terminations are searched in type 61 alone; when nothing is found the
        // receipt row is used.
        const bool terminoComplementar =
            tipo == 61 && ResultadoRescisaoAnterior(c, porTipoAula, ACodigoEvento, rescAnt);
        if (propBase == tpfSempre)
          parcela.Base = !terminaNoPeriodo     ? Proporcionalizar(baseRow, montante, proporcao)
                         : terminoComplementar ? pl::RoundValor(rescAnt.Base, 2)
                                               : pl::RoundValor(baseRow, 2);
        if (propRefer == tpfSempre)
          parcela.Referencia = !referenciaProporcional ? anterior.Referencia
                               : !terminaNoPeriodo     ? Proporcionalizar(referRow, montante, proporcao)
                               : terminoComplementar   ? pl::RoundValor(rescAnt.Referencia, 2)
                                                       : pl::RoundValor(referRow, 2);
        if (terminaNoPeriodo) {
          bool temDesconto = false;
          if ((e == "98.01.03" || e == "98.04.02") && !iniciaNoPeriodo)
            percorrerDescontos(r, [&](pl::TnClientDataSet&) { return !(temDesconto = true); });
          // For these two structures, a receipt that began before the period and has no recorded
          // share keeps the value calculated now.
          parcela.Valor = ((e == "98.01.03" || e == "98.04.02") && !iniciaNoPeriodo && !temDesconto)
                              ? anterior.Valor
                          : terminoComplementar ? pl::RoundValor(rescAnt.Valor, 2)
                                                : valorRow;
        } else {
          if (CalcularPorProporcaoFeriasDiasDoMes(c, e, ACodigoEvento) &&
              (!porTipoAula || Int(c.FcurCfgEmpresaMox, 31) == 2)) {
            // A day is worth its month's pay over that month's length, hence the crossed month
            // lengths. With 10 days in January and 10 in a February of 28, the part is 10 * 28 =
            // 280 and the total 10 * 31 + 280 = 590, so 1180.00 gives 560.00. This replaces any
            // pair chosen above, for the value but not for base and reference.
            proporcao = dentro * pl::DaysInMonth(fim);
            montante = fora * pl::DaysInMonth(inicio) + proporcao;
          }
          // These structures take what earlier receipts left of the calculated value.
          parcela.Valor = (e == "98.01.03" || e == "98.04.02")
                              ? anterior.Valor - FResultadoValor
                              : Proporcionalizar(valorRow, montante, proporcao);
        }
        // Abono rules of the union.
        const bool abonoRelacionado = UmTexto(p5, {"03.02", "97.01", "97.02", "97.06"}) || p8 == "97.05.03" ||
                                      p8 == "97.05.04" || e == "03.01.16.01";
        // The saved amounts are cleared along with the share, so the calculated event no longer
        // enters the difference.
        auto zerarEvento = [&] {
          parcela.Zerar();
          anterior.Zerar();
        };
        if (r.DiasAbono > 0 && abonoRelacionado) {
          const bool abonoSo = e.starts_with("03.02") || e.starts_with("97.02");
          if (regra71 == 1) {
            // Rule 1 keeps the proportion when the stretch starts or ends in the period and drops
            // the event when it does neither.
            if (!iniciaNoPeriodo && !(fim != 0 && NoPeriodo(c, fim))) zerarEvento();
          } else if (regra71 == 2 || p5 == "97.01" || p5 == "97.06" || p8 == "97.05.03" || p8 == "97.05.04") {
            // The whole abono belongs to the period where the vacation starts: for one starting on
            // 25/03 with abono in April, March takes the full row and April nothing.
            if (!NoPeriodo(c, r.DataInicialFerias)) {
              zerarEvento();
            } else {
              if (UmTexto(e, {"03.02.11.01", "03.02.11.02", "03.02.11.04"})) {
                // The base is set and the share's base cleared, so the addition further down does
                // not count it twice.
                FResultadoBase = baseRow;
                parcela.Base = 0;
              }
              if (e != "03.02.01.01") FResultadoReferencia = 0;
              parcela.Valor = valorRow;
              parcela.Referencia = referRow;
            }
          } else if (regra71 == 3 && abonoSo) {
            // Rule 3 looks at the last day of vacation plus abono; unless that day is in the
            // period the event is cleared.
            if (!NoPeriodo(c, r.DataInicialFerias + std::round(r.DiasFerias) + r.DiasAbono - 1))
              zerarEvento();
          } else if (regra71 == 4 && abonoSo) {
            if (!NoPeriodo(c, r.DataAbono)) {
              zerarEvento();
            } else {
              // Rule 4 gives the full row to the period where the abono starts. Base and reference
              // start again here, while the value keeps earlier shares.
              FResultadoBase = FResultadoReferencia = 0;
              parcela = {baseRow, referRow, valorRow};
            }
          }
        }
        if (regra70 == 2 && (e == "98.03.02" || e == "98.07.02")) {
          if (iniciaNoPeriodo) {
            parcela.Base = baseRow;
            // Values of receipts that start in the period are held back until no later receipt
            // with vacation follows. With 100.00 and 150.00, the first gives 0 and the second
            // 250.00.
            valorAcumulado += valorRow;
            bool posterior = false, posteriorComFerias = false;
            for (std::size_t j = i + 1; j < recibos.size(); ++j) {
              const int t = recibos[j]->TipoRecibo;
              // Receipts of these types do not count as later ones and cannot hold the value back.
              if (t == 3 || t == 4 || t == 6 || t == 8) continue;
              posterior = true;
              if (recibos[j]->DiasFerias > 0 || recibos[j]->DiasAbono <= 0) posteriorComFerias = true;
            }
            parcela.Valor = (!posterior || !posteriorComFerias) ? valorAcumulado : 0;
            // The share already holds the running total, so the result must start from zero. If an
            // abono receipt of 50.00 follows the 250.00, the result becomes 300.00 and not 550.00.
            SetResultadoValorPack(0);
          } else {
            parcela.Zerar();
          }
        }
        // The period where the receipt ends takes what earlier periods left of
        // it; a month inside a longer receipt (31/01 to 01/03: February) takes
        // only its own days, as the first does.
        const bool abonoInteiro = regra71 == 2 && abonoRelacionado;
        // Under rule 2 the abono went whole to one period, so there are no earlier shares to take
        // off.
        if (terminaNoPeriodo && !abonoInteiro) {
          percorrerDescontos(r, [&](pl::TnClientDataSet& d) {
            // The walk ends at the first row of the current period, so rows of earlier periods
            // have to come before it in the cursor.
            if (d.Fields(fdPeriodo)->AsInteger() == c.FCodigoPerCalc) return false;
            if (pularDesconto(d)) return true;
            const int tc = d.Fields(fdTipoCalc)->AsInteger();
            if (tc >= 1 && tc <= 6) {
              if (propBase == tpfSempre) parcela.Base -= d.Fields(fdBase)->AsFloat();
              if (propRefer == tpfSempre) parcela.Referencia -= d.Fields(fdRefer)->AsFloat();
              // For a receipt of 1000.00 with 400.00 recorded in the earlier period, 600.00
              // remains here.
              parcela.Valor -= d.Fields(fdValor)->AsFloat();
            }
            return true;
          });
        }
      }
    } else if (e == "03.01.16.01") {
      // Without a receipt row this structure gets its calculated amounts back instead of zero.
      FResultadoBase = anterior.Base;
      FResultadoReferencia = anterior.Referencia;
      SetResultadoValorPack(anterior.Valor);
    }
    if (Localizar(c.FcurFeriasMovim, {empresa, contrato, pl::Variant(e), pl::Variant(ACodigoEvento)}))
      lancadoEmFerias = true;
    if (e == "98.06.03") parcela.Base = 0;
    // A share with neither a positive value nor a positive base is not recorded and leaves the
    // results alone.
    if (parcela.Valor > 0 || parcela.Base > 0) {
      // The container owns the new row, which holds the share under the current period so that
      // later periods can take it off.
      c.FFeriasEvDcto.push_back(std::make_unique<TDadosFeriasEvDcto>(r, c.FCodigoPerCalc, ACodigoEvento,
                                                                     FCodigoProfTipoAula, parcela.Base,
                                                                     parcela.Referencia, parcela.Valor));
      FResultadoBase += parcela.Base;
      if (e == "97.06.02")
        FResultadoReferencia = anterior.Referencia;
      else
        FResultadoReferencia += parcela.Referencia;
      SetResultadoValorPack(FResultadoValor + parcela.Valor);
      // A receipt marked in the parcel column still enters the event's value but stays out of the
      // paid total.
      if (!descontParcela) valorDescontado += pl::RoundValor(parcela.Valor, 2);
    }
  }

  // When the event was entered in the vacation movement, the saved amounts are made equal to the
  // result and the differences below come out as zero.
  if (lancadoEmFerias) anterior = Atual(*this);
  const int tipoEvento = Int(c.FcurEvento, 5);
  // Event types 1 and 2 add, type 3 subtracts, and any other type gives 0, which keeps it out of
  // the signed totals.
  const int sinal = (tipoEvento == 1 || tipoEvento == 2) ? 1 : (tipoEvento == 3 ? -1 : 0);
  static const std::pair<const char*, int> kAcumulaSindicais[] = {{"97.01.06", 13957},
                                                                  {"97.01.07", 13958},
                                                                  {"97.01.08", 13959},
                                                                  {"97.01.09", 13960},
                                                                  {"97.01.10", 13961}};
  bool sindicalAcumulado = false;
  for (const auto& [estr, codigo] : kAcumulaSindicais) {
    if (p8 != estr) continue;
    sindicalAcumulado = true;
    if (porTipoAula) {
      TEventoTipoAula* ta = nullptr;
      c.EncontrarEventoTipoAula(codigo, FCodigoProfTipoAula, ta, true);
      // Stored by assignment, so calculating the event again replaces the amount and does not add
      // to it.
      ta->Valor = FResultadoValor;
    } else {
      TDadosEvento* ev = nullptr;
      c.EncontrarEvento(codigo, ev, true);
      ev->Valor = FResultadoValor;
    }
  }
  if (!sindicalAcumulado && e == "98.02.03") {
    TDadosEvento* ev = nullptr;
    c.EncontrarEvento(13977, ev, true);
    if (porTipoAula) {
      // Class types are calculated one at a time on the same entry, so their values add up here;
      // without them the entry is simply replaced.
      ev->Valor += FResultadoValor;
    } else {
      ev->Base = FResultadoBase;
      ev->Valor = FResultadoValor;
    }
  } else if (!sindicalAcumulado && e.starts_with("03") && e != "03.01.51.05") {
    const int codigoDif = e == "03.01.51.01" ? 14002 : (estrutAbono ? 13976 : 13980);
    TDadosEvento* dif = nullptr;
    c.EncontrarEvento(codigoDif, dif, true);
    // With 1000.00 calculated and 400.00 in shares, an earning adds 600.00 to the difference event
    // and a deduction takes 600.00 off.
    dif->Valor += sinal * (anterior.Valor - FResultadoValor);
    FDiferencaBase = anterior.Base - FResultadoBase;
    FDiferencaReferencia = anterior.Referencia - FResultadoReferencia;
    FDiferencaValor = anterior.Valor - FResultadoValor;
    TDadosEvento* proprio = nullptr;
    c.EncontrarEvento(ACodigoEvento, proprio, true);
    // The event's own entry and the detail below keep the differences without the sign.
    proprio->DiferencaBase = FDiferencaBase;
    proprio->DiferencaReferencia = FDiferencaReferencia;
    proprio->DiferencaValor = FDiferencaValor;
    if (FDiferencaBase + FDiferencaReferencia + FDiferencaValor > 0) {
      TDadosEventoDif* d = nullptr;
      if (porTipoAula)
        c.EncontrarEventoDifTipoAula(codigoDif, ACodigoEvento, FCodigoProfTipoAula, d, true);
      else
        c.EncontrarEventoDif(codigoDif, ACodigoEvento, d, true);
      d->Base += FDiferencaBase;
      d->Referencia += FDiferencaReferencia;
      d->Valor += FDiferencaValor;
      d->TemDiferenca = true;
    }
    // Rounding first keeps a remainder smaller than a cent from producing a line in the
    // calculation memory.
    if (c.FUtilMemCalc && pl::RoundValor(FDiferencaValor, 2) != 0) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      if (codigoDif == 13980 || codigoDif == 13976) {
        const std::string descricao = Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEvento)})
                                          ? Texto(c.FCloneCurEvento, 42)
                                          : std::string();
        // The header is created first because its number is the parent of the detail line that
        // follows.
        const int cab = m.AddMemCalc(codigoDif, std::to_string(codigoDif), 0, 3, m.IdRaiz, FTpVlrValor, 1, 1);
        m.AddMemCalc(0, std::to_string(ACodigoEvento) + " - " + descricao, FDiferencaValor, 1, cab,
                     FTpVlrValor, 1, 1);
      }
      m.AddMemCalc(0, "Diferença", FDiferencaValor, 1, m.IdValor, FTpVlrValor, 1, 1);
    }
  }

  if (!recibos.empty()) {
    // The last receipt alone chooses the event for the total of all receipts: one without payment
    // date sends it to 14005.
    const int codigoPago = recibos.back()->DataPgto == 0 ? 14005 : (estrutAbono ? 13953 : 13979);
    if (porTipoAula) {
      TEventoTipoAula* ta = nullptr;
      c.EncontrarEventoTipoAula(codigoPago, FCodigoProfTipoAula, ta, true);
      // The class type gets its own amount in addition to the event's total, which is posted below
      // in either case.
      ta->Valor += valorDescontado * sinal;
    }
    TDadosEvento* pago = nullptr;
    c.EncontrarEvento(codigoPago, pago, true);
    pago->Valor += valorDescontado * sinal;
    FMontarRateioBase(12036, ACodigoEvento, static_cast<std::int8_t>(sinal));
  }

  // Runs after the differences were stored, so the receipt's base and reference do not change
  // them.
  if (propBase == tpfFerias || propRefer == tpfFerias) {
    if (e != "03.01.50.01" || !c.TemReciboFeriasParcelas()) {
      // Outside the parcel case the last receipt supplies both amounts; if its row is not found,
      // the results stay as they are.
      if (!recibos.empty() && posicionar(*recibos.back())) {
        if (propBase == tpfFerias) FResultadoBase = fe->Fields(feBase)->AsFloat();
        if (propRefer == tpfFerias) {
          if (porTipoAula)
            FResultadoReferencia += fe->Fields(feRefer)->AsFloat();
          else
            FResultadoReferencia = fe->Fields(feRefer)->AsFloat();
        }
      }
    } else if (propBase == tpfFerias) {
      double soma = 0;
      for (const auto& r : recibos)
        if (r->TipoRecibo != 3 && posicionar(*r)) soma += fe->Fields(feBase)->AsFloat();
      FResultadoBase = soma;
    }
  }
  return true;
}

// The two integer arguments have no influence; the share depends on the total and on the hours
// held by the Pack and its container.
double TmoxOProcedBasePack::PegarValorProporcionalNoturno(int, int, double AValorTotal) {
  return ValorProporcionalNoturno(*this, AValorTotal);
}
