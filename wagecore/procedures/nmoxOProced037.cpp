#include "wagecore/procedures/nmoxOProced037.h"

#include <initializer_list>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

constexpr int kEvValorCalculo = 6;
constexpr int kSindPercUmTerco = 66;
constexpr int kAcumUmTerco = 13980;
constexpr int kAcumUmTercoAbono = 13976;
constexpr int kAcumUmTercoDif = 14002;
// Vacation receipt.
constexpr int kRecSeq = 6;
constexpr int kRecDataPgto = 14;
constexpr int kRecDataInicialFeriasOrig = 28;
constexpr int kRecPercentual = 30;
// Vacation events of the receipts.
constexpr int kFeBaseEvento = 9;
// Earlier calculated events.
constexpr int kCeEstrut = 0;
constexpr int kCeEvento = 1;
constexpr int kCeCompet = 2;
constexpr int kCePerCalculo = 3;
constexpr int kCeValor = 6;
constexpr int kCeTipoCalc = 7;

// Competences are compared by month, so both ends of a range are cut to day 1: 17/03 becomes
// 01/03.
pl::TDateTime PrimeiroDia(pl::TDateTime d) { return pl::EncodeDate(pl::YearOf(d), pl::MonthOf(d), 1); }

bool Um(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (v == x) return true;
  return false;
}

// Calculation types of earlier one-third events that the difference takes.
bool TipoAnteriorPermitido(int atual, int anterior) {
  // The current type picks which earlier types count. A current type outside these groups accepts
  // none, so the scan of earlier events adds nothing to the base.
  if (atual == tncfNormal || atual == tncfRescisao) return Um(anterior, {1, 5, 7});
  if (atual == tncfFolhaDissidioColet) return anterior == 1;
  if (atual == tncfFolhaApurDifSalRascunhoCalc || atual == tncfFolhaCompl) return Um(anterior, {1, 5, 7});
  return false;
}

}  // namespace

// Returns the event code for a structure, or 0 when the clone is closed or empty, has no structure
// column or holds no matching row. Callers read 0 as "no such event" and skip the related step.
int TmoxOProced037::EventoDaEstrutura(const std::string& AEstrutura) {
  TCalculoContainer& c = *Container;
  auto& clone = c.FCloneCurEventoEstrut;
  if (!container_busca::Aberto(clone) || clone->IsEmpty()) return 0;
  // A clone of the event cursor indexed by structure (event code in column 1).
  const pl::TField* estrut = clone->FindField("CODIGOESTRUT");
  if (estrut == nullptr) return 0;
  bool achou = false;
  // FindKey searches the active index, so it serves only when that index is exactly the structure
  // column; with another index the search goes by field name through Locate.
  if (pl::SameText(clone->GetIndexFieldNames(), estrut->FieldName()))
    achou = clone->FindKey({pl::Variant(AEstrutura)});
  else
    achou = clone->Locate(estrut->FieldName(), pl::Variant(AEstrutura));
  return achou ? clone->Fields(1)->AsInteger() : 0;
}

// The lines that the vacation proportion wrote under the accumulator go
// under the event's current entry.
void TmoxOProced037::TrazerMemoria(int AAcumulador) {
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int origem = m.GetIDByCodigo(AAcumulador);
  // Nothing moves when the accumulator has no entry, when no event entry is current, or when both
  // are the same entry, which would transfer lines onto themselves.
  if (origem != 0 && m.IdEvento != 0 && origem != m.IdEvento) m.TransferirDados(origem, m.IdEvento);
}

bool TmoxOProced037::ExisteMovimentacaoNosEventosVariaveisParaDifUmTercoFolha() {
  TCalculoContainer& c = *Container;
  const int evento = EventoDaEstrutura("03.01.50.02");
  // Without an event code there is no key to search for, and calculation types outside this list
  // report no movement even if a row exists.
  if (evento == 0 || !Um(c.FCodigoTipoCalc, {1, 5, 6, 7, 60})) return false;
  return container_busca::Localizar(c.FcurFeriasMovim,
                                    {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                     pl::Variant(std::string("03.01.50.02")), pl::Variant(evento)});
}

bool TmoxOProced037::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  if (e != "03.01.51.07") {
    // A structure that matches none of the three below keeps accumulator 0 and ends with value 0.
    int acum = 0;
    int memoria = 0;
    if (e == "03.01.51.02") acum = memoria = kAcumUmTerco;
    if (e == "03.02.51.02") acum = memoria = kAcumUmTercoAbono;
    // The difference takes its value from 14002 but its memory lines from 13980, so the two codes
    // must be kept apart.
    if (e == "03.01.51.06") {
      acum = kAcumUmTercoDif;
      memoria = kAcumUmTerco;
    }
    if (c.FUtilMemCalc) TrazerMemoria(memoria);
    TDadosEvento* a = nullptr;
    double valor = 0;
    // In these two calculation types the event is zeroed when it does not belong to the type,
    // before the accumulator is even looked up.
    if (e == "03.01.51.02" &&
        (c.FCodigoTipoCalc == tncfFolhaApurDifSalRascunhoCalc || c.FCodigoTipoCalc == tncfFolhaCompl) &&
        !c.EhEventoTipoCalculo()) {
      valor = 0;
    } else if (acum != 0 && c.GetEvento(acum, a)) {
      // The accumulated share is used only if the current event's own calculated value does not
      // exceed it. With 40 accumulated, a calculated value of 30 gives 40 and one of 50 gives 0.
      valor = Num(c.FcurEvento, kEvValorCalculo) > a->Valor ? 0 : a->Valor;
    }
    SetResultadoValor(valor);
    IntegraValorAcrescentar(ACodigoEvento);
    return true;
  }

  // The one-third difference paid in the payroll.
  double b = 0;
  // A launched movement takes the place of the difference: the value is zeroed and the method
  // leaves before any scan and before IntegraValorAcrescentar.
  if (ExisteMovimentacaoNosEventosVariaveisParaDifUmTercoFolha()) {
    SetResultadoValor(0);
    return true;
  }
  const int eventoUmTerco = EventoDaEstrutura("03.01.50.02");
  const int tipo = c.FCodigoTipoCalc;
  auto& r = c.curReciboFerias;
  auto& ce = c.FcurCalculoEvento;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  if (Um(tipo, {1, 5, 6, 7, 60}) && container_busca::Aberto(r)) {
    for (r->First(); !r->Eof(); r->Next()) {
      if (Int(r, 0) != c.FCodigoEmpresa || Int(r, 1) != c.FCodigoFuncContr) continue;
      const pl::TDateTime pgto = Data(r, kRecDataPgto);
      // A receipt counts when it was paid within the period, both ends included, its sequence is 2
      // and its percentage is not above zero.
      if (pgto < c.FDataInicial || pgto > c.FDataFinal || Int(r, kRecSeq) != 2 || Num(r, kRecPercentual) > 0)
        continue;
      // Types 5 and 7 pass the outer test but not this one, so for them the receipt's event bases
      // are not subtracted.
      if (eventoUmTerco != 0 && Um(tipo, {1, 6, 60}) && container_busca::Aberto(c.FcurFeriasEvento)) {
        auto& fe = c.FcurFeriasEvento;
        for (fe->First(); !fe->Eof(); fe->Next())
          if (Int(fe, 0) == c.FCodigoEmpresa && Int(fe, 1) == c.FCodigoFuncContr &&
              Texto(fe, 2) == "03.01.50.02" && Int(fe, 3) == eventoUmTerco)
            b -= Num(fe, kFeBaseEvento);
      }
      if (container_busca::Aberto(ce)) {
        // The window runs from the month of the original vacation start to the month of payment. A
        // start on 20/01 and a payment on 05/03 accept competences from 01/01 to 01/03.
        const pl::TDateTime de = PrimeiroDia(Data(r, kRecDataInicialFeriasOrig));
        const pl::TDateTime ate = PrimeiroDia(pgto);
        for (ce->First(); !ce->Eof(); ce->Next()) {
          if (Texto(ce, kCeEstrut) != "03.01.51.02") continue;
          const pl::TDateTime d = Data(ce, kCeCompet);
          if (d < de || d > ate || !TipoAnteriorPermitido(tipo, Int(ce, kCeTipoCalc))) continue;
          b += Num(ce, kCeValor);
          if (c.FUtilMemCalc)
            m.AddMemCalc(0,
                         std::to_string(Int(ce, kCeEvento)) + " -  Calculado no  Per. Calc. " +
                             std::to_string(Int(ce, kCePerCalculo)),
                         Num(ce, kCeValor), 3, m.IdEvento, 1, 1, 1);
        }
      }
      if (c.FUtilMemCalc) TrazerMemoria(kAcumUmTerco);
    }
  }
  TDadosEvento* umTerco = nullptr;
  // What the one-third event of this same calculation already has as base leaves the difference.
  // The pointer is read only after GetEvento succeeds.
  if (eventoUmTerco != 0 && c.GetEvento(eventoUmTerco, umTerco)) b -= umTerco->Base;
  const double p = Num(c.curSindicato, kSindPercUmTerco);
  SetResultadoBase(b);
  SetResultadoReferencia(p);
  // With 900 from earlier events, 600 as the current one-third base and 33.33 percent, the base is
  // 300 and the value 99.99.
  SetResultadoValor(b * p / 100);
  if (c.FUtilMemCalc) {
    SetFormulaRefer("Campo Sindicato (Percentual 1/3 Férias)");
    SetCalculoRefer(pl::FloatToStr(p));
    SetFormulaValor("Bs Calc Vlrs * Referência / 100");
    SetCalculoValor(pl::FloatToStr(b) + " * " + pl::FloatToStr(p) + " / 100");
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced037);
