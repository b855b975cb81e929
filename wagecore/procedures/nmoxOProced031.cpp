/*
 * Chooses a base by the event's structure code and multiplies it by the union's one-third
 * percentage. ExecutarInterno takes the base from PegarValorEventosDeBase for monthly vacation
 * payment of type 3, from UmTercoJaCalculadoReciboAnterior for a second receipt, or from the
 * event's value bases. The first two walk container cursors and leave them moved. Added values and
 * the vacation proportion come after the result is stored, so that order must be kept.
 */
#include "wagecore/procedures/nmoxOProced031.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

constexpr int kSindPercUmTerco = 66;
constexpr int kFuncCategESocial = 46;
constexpr int kFuncAntecip13Ferias = 48;
constexpr int kBaseEventoUtil = 2;
constexpr int kBaseTipo = 3;
constexpr int kBaseEstrut = 4;
constexpr int kTipoBaseSemProporcao = 97;
// Vacation receipt.
constexpr int kRecDataInicialFerias = 4;
constexpr int kRecSeq = 6;
constexpr int kRecDataFinalFerias = 9;
constexpr int kRecPagaUmTerco = 29;
constexpr int kRecPercentual = 30;
// Earlier calculated events.
constexpr int kCeEstrut = 0;
constexpr int kCeEvento = 1;
constexpr int kCeCompet = 2;
constexpr int kCePerCalculo = 3;
constexpr int kCeValor = 6;
constexpr int kCeTipoCalc = 7;

pl::TDateTime PrimeiroDia(pl::TDateTime d) { return pl::EncodeDate(pl::YearOf(d), pl::MonthOf(d), 1); }

}  // namespace

// FindKey stops at a base row of the event and the loop runs while column 0 holds the same code,
// so it relies on those rows being adjacent. A missing or closed cursor, or an event without base
// rows, gives 0.
double TmoxOProced031::PegarValorEventosDeBase(int ACodigoEvento, const std::vector<std::string>& APrefixos) {
  TCalculoContainer& c = *Container;
  auto& b = c.FcurEventoBase;
  double total = 0;
  if (!b || !b->Active() || !b->FindKey({pl::Variant(ACodigoEvento)})) return 0;
  const bool mensalTipo3 = GetTipoPgtoFeriasMensal() == 3 && c.GetEhMensalista();
  for (; !b->Eof() && Int(b, 0) == ACodigoEvento; b->Next()) {
    const int util = Int(b, kBaseEventoUtil);
    const TDadosEvento* e = nullptr;
    if (c.FUtilCalcProfNovo) {
      e = c.GetEventoTipoAula(util, GetCodigoProfTipoAula());
    } else {
      TDadosEvento* x = nullptr;
      if (c.GetEvento(util, x)) e = x;
    }
    if (e == nullptr) continue;
    const double valor = e->Valor + e->DiferencaValor;
    // The first eight characters are the group, as 03.01.51 in 03.01.51.02.
    const std::string prefixo = Texto(b, kBaseEstrut).substr(0, 8);
    bool foraDosGrupos = true;
    for (const auto& p : APrefixos)
      if (prefixo == p) foraDosGrupos = false;
    // Groups listed in APrefixos and base rows of type 97 go in at their plain value.
    if (foraDosGrupos && mensalTipo3 && Int(b, kBaseTipo) != kTipoBaseSemProporcao) {
      // Paid by the real days of the month.
      if (e->EventosProporcionais && !e->EventosProporcionais->empty()) {
        // Each share uses the days of its own month, so a vacation across two months is not priced
        // by one of them alone.
        for (const auto& p : *e->EventosProporcionais)
          total += valor * p.Percentual / 30 * pl::DaysInMonth(p.Competencia);
      } else {
        // A value of 3000 in a 31-day month becomes 3100.00.
        total += pl::RoundValor(valor / 30 * pl::DaysInMonth(c.FCompet), 2);
      }
    } else {
      total += valor;
    }
  }
  return total;
}

// A second receipt of a vacation whose first one did not pay the one-third:
// the one-third events 03.01.51.02 of the payrolls in the vacation months.
double TmoxOProced031::UmTercoJaCalculadoReciboAnterior() {
  TCalculoContainer& c = *Container;
  auto& r = c.curReciboFerias;
  if (c.FCodigoTipoCalc != tncfFerias || !r || !r->Active() || r->IsEmpty()) return 0;
  // Three receipt fields and the container's receipt sequence must agree; a mismatch in one of
  // them gives a base of 0.
  if (pl::Trim(Texto(r, kRecPagaUmTerco)) != "0" || Int(r, kRecSeq) != 1 || Num(r, kRecPercentual) > 0 ||
      c.FSeqReciboFerias != 2)
    return 0;
  auto& ce = c.FcurCalculoEvento;
  if (!ce || !ce->Active()) return 0;
  // Both limits move to day 1 so that months are compared: for 20 January to 8 February,
  // competences dated 1 January and 1 February both pass.
  const pl::TDateTime de = PrimeiroDia(Data(r, kRecDataInicialFerias));
  const pl::TDateTime ate = PrimeiroDia(Data(r, kRecDataFinalFerias));
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  double b = 0;
  for (ce->First(); !ce->Eof(); ce->Next()) {
    if (Texto(ce, kCeEstrut) != "03.01.51.02") continue;
    const pl::TDateTime d = Data(ce, kCeCompet);
    const int tipo = Int(ce, kCeTipoCalc);
    if (d < de || d > ate) continue;
    if (tipo != 1 && tipo != 5 && tipo != 6 && tipo != 7) continue;
    b += Num(ce, kCeValor);
    if (c.FUtilMemCalc)
      m.AddMemCalc(0,
                   std::to_string(Int(ce, kCeEvento)) + " -  Calculado no  Per. Calc. " +
                       std::to_string(Int(ce, kCePerCalculo)),
                   Num(ce, kCeValor), 3, m.IdEvento, 1, 1, 1);
  }
  return b;
}

bool TmoxOProced031::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  double b = 0;
  if (e == "03.06.60.01") {
    TnValidacoesContratoVerdeAmarelo v;
    v.SetAntecipDecimoTerceiroeFerias(Texto(c.FcurFuncionario, kFuncAntecip13Ferias));
    v.SetCategoriaEsocial(Int(c.FcurFuncionario, kFuncCategESocial));
    // The base stays 0 unless the contract category, the choice of anticipation and the
    // entitlement flag all hold.
    if (v.EhCategoriaContratoVerdeAmarelo() && v.AnteciparDecimoTerceiroEFerias() &&
        c.FTemDireitoAvoVerdeAmareloFerias)
      b = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  } else if (GetTipoPgtoFeriasMensal() == 3 && e == "03.01.50.01") {
    // With another payment type this structure falls to the last branch and uses the event's value
    // bases.
    b = PegarValorEventosDeBase(ACodigoEvento, {"03.01.09", "03.01.51"});
  } else if (GetTipoPgtoFeriasMensal() == 3 && e == "03.02.50.01") {
    b = PegarValorEventosDeBase(ACodigoEvento, {"03.02.09", "03.02.51"});
  } else if (e == "03.01.50.02") {
    b = UmTercoJaCalculadoReciboAnterior();
  } else {
    b = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  }
  const double p = Num(c.curSindicato, kSindPercUmTerco);
  SetResultadoBase(b);
  SetResultadoReferencia(p);
  // A base of 3000 at 33.33 percent gives 999.90.
  SetResultadoValor(b * p / 100);
  if (c.FUtilMemCalc) {
    SetFormulaRefer("Campo Sindicato (Percentual 1/3 Férias)");
    SetCalculoRefer(pl::FloatToStr(p));
    SetFormulaValor("Bs Calc Vlrs * Referência / 100");
    SetCalculoValor(pl::FloatToStr(b) + " * " + pl::FloatToStr(p) + " / 100");
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  // Tested after the added values and the proportion, so the base follows the final value.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced031);
