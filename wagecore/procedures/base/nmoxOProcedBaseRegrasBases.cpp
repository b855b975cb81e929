// Rules of the procedure base shared by the numbered procedures: references
// taken from the bases, the INSS band of a value and the copy of an event's
// apportionment bases.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/RegrasRecibosFerias.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackBusca.h"

namespace {
constexpr int kTcCodigoTabINSS = 10;  // contract type: INSS table code
constexpr int kEvValorCalculo = 6;    // event row: calculation value
// Base rows: event, sign, base event, base type.
constexpr int kBsEvento = 0, kBsUtil = 2, kBsTipo = 3;

// Both scans of the base rows below skip a row whose type falls outside 1 to 10.
bool TipoDeValor(int tipo) { return tipo >= 1 && tipo <= 10; }
}  // namespace

// Sets the reference from the first source that applies: the event row's calculation value, the
// total of the reference bases, or the reference of a single base event. The formula text is
// replaced at each stage, so it names the source last used.
void TmoxOProcedBase::AlterarResultadoReferenciaProced9471(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  TDadosEvento* evento = nullptr;
  const bool calculado = c.EncontrarEvento(ACodigoEvento, evento, false);
  // The test of calculado comes first because evento is only read when the event was found.
  if (!(calculado && (evento->ReferEvento == treHora || evento->ReferEvento == treDia))) {
    SetResultadoReferencia(container_linhas::Num(c.FcurEvento, kEvValorCalculo));
    if (c.FUtilMemCalc) SetFormulaRefer("(Valor Cálculo)");
    return;
  }
  SetResultadoReferencia(GetTotalTipoBase(ACodigoEvento, 0, tbReferencias));
  if (c.FUtilMemCalc) SetFormulaRefer("(Bs Calc Refer)");
  // A positive total settles the matter; the scan of base rows below is the fallback. If that scan
  // finds nothing, the total set above stays as the result.
  if (GetResultadoReferencia() > 0) return;
  auto& ds = c.FCloneCurBaseEvento;
  if (!container_busca::Aberto(ds)) return;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(kBsEvento)->AsInteger() != ACodigoEvento || !TipoDeValor(ds->Fields(kBsTipo)->AsInteger()))
      continue;
    const int util = ds->Fields(kBsUtil)->AsInteger();
    // A base not calculated in the run is passed over.
    TDadosEvento* base = nullptr;
    if (!c.EncontrarEvento(util, base, false)) continue;
    if (c.FUtilMemCalc) SetFormulaRefer("(Bs Calc Refer Evento : " + std::to_string(util));
    SetResultadoReferencia(base->Referencia);
    // The first base found in the run ends the scan even when its reference is 0, unlike
    // GetPrimeiraReferenciaBase, which goes on until a positive one.
    return;
  }
}

// Walks the event's base rows and returns the first positive reference. With bases of 0, 40 and 25
// it returns 40; with no positive one it returns that of the last base looked up.
double TmoxOProcedBase::GetPrimeiraReferenciaBase(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  double referencia = 0;
  auto& base = c.FcurEventoBase;
  if (!pack_busca::LocalizarColunas(base, {kBsEvento}, {pl::Variant(ACodigoEvento)})) return 0;
  // The walk ends at the first row of another event, so the rows of one event must stand together
  // in the cursor's order.
  for (; !base->Eof() && base->Fields(kBsEvento)->AsInteger() == ACodigoEvento; base->Next()) {
    if (!TipoDeValor(base->Fields(kBsTipo)->AsInteger())) continue;
    const int util = base->Fields(kBsUtil)->AsInteger();
    // An event calculated per class type takes the base's entry for the same class type, not the
    // event-wide one.
    if (GetEhCalculoEventoProf()) {
      TEventoTipoAula* e = nullptr;
      referencia = c.EncontrarEventoTipoAula(util, GetCodigoProfTipoAula(), e, false) ? e->Referencia : 0;
    } else {
      TDadosEvento* e = nullptr;
      referencia = c.EncontrarEvento(util, e, false) ? e->Referencia : 0;
    }
    if (referencia > 0) break;
  }
  return referencia;
}

bool TmoxOProcedBase::HeBaseProced90(int ACodigoEvento) { return regras_proced::HeBaseProced90(*Container, ACodigoEvento); }

// Leaves FcurFaixaINSS on the band found, and callers read that row afterwards, so the cursor must
// not move in between. A false result means that the current row must not be used.
bool TmoxOProcedBase::LocalizarFaixaINSS(double AValor) {
  auto& ds = Container->FcurFaixaINSS;
  if (!container_busca::Aberto(ds) || ds->IsEmpty()) return false;
  // The key searched is table code, then lower limit, so the index must have these fields in this
  // order.
  if (ds->GetIndexFieldNames() != "CODIGOTABINSS;LIMITEDE") ds->SetIndexFieldNames("CODIGOTABINSS;LIMITEDE");
  const int tabela = container_linhas::Int(Container->FcurTipoContrato, kTcCodigoTabINSS);
  if (!ds->GotoKeyAproximado(pl::gkaMEIG, {pl::Variant(tabela), pl::Variant(AValor)})) return false;
  // The search is approximate and can stop on a row of a neighbouring table, so the table code is
  // checked again.
  return !ds->Eof() && campos_cursor::CampoInt(*ds, "CODIGOTABINSS") == tabela;
}

double TmoxOProcedBase::GetFaixaINSSValorTetoMaxLimitada(double AValor) {
  if (!LocalizarFaixaINSS(AValor)) return 0;
  return campos_cursor::Campo(*Container->FcurFaixaINSS, "LIMITEATE");
}

void TmoxOProcedBase::GerarRateio(int ACodigoEvento, int ACodigoEventoOrigem, bool /*AFlag*/) {
  TCalculoContainer& c = *Container;
  const int tipoAula = GetCodigoProfTipoAula();
  // The source entries first: inserting into the list moves them.
  std::vector<TDadosRateioBase> origem;
  // Starts at 0 when the index comes back negative. The loop stops at the first higher event code,
  // which relies on the list being ordered by event.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, c.IndiceEventoRateioBase(ACodigoEventoOrigem)));
       i < c.FRateioBase.size() && c.FRateioBase[i]->CodigoEvento <= ACodigoEventoOrigem; ++i)
    if (c.FRateioBase[i]->CodigoEvento == ACodigoEventoOrigem && c.FRateioBase[i]->CodigoProfTipoAula == tipoAula)
      origem.push_back(*c.FRateioBase[i]);
  // Each copia is a separate value, so changing its event code leaves the source entry as it was.
  for (TDadosRateioBase copia : origem) {
    copia.CodigoEvento = ACodigoEvento;
    copia.CodigoProfTipoAula = tipoAula;
    TDadosRateioBase* b = nullptr;
    if (c.EncontrarRateioBase(ACodigoEvento, copia.CodigoCentroCusto, copia.CodigoOutEmp, tipoAula, b, true))
      b->BaseEvento += copia.ValorEvento;
    else
      *b = copia;
    b->BaseEvento = pl::RoundValor(b->BaseEvento, 2);
  }
}
