// Procedure 081: the employee's IRRF dependants and the dependants-deduction
// entries; the update of other contracts' recorded IRRF events.
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DependenteIR.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/OrdemOutrosContratos.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"

using namespace proced081;

namespace {
// Dependants of the run's employees and their IR periods.
enum : int { deCodigoDepend = 2, deDataNasc = 3, deIdadeLimIR = 6, deFormaControleIR = 12 };
// Column of the tax table with the deduction for one dependant, multiplied by the count in
// GravarDependente.
constexpr int kTiDeducaoDepend = 3;

// Position in the employee cursor of the calculation order; the walks below compare other
// contracts with it to decide where to stop.
constexpr int kFuOrdemCalculo = 0;

constexpr int kFuCpf = 47;
// Multiple-employment rows.
enum : int { mvEmpresa = 0, mvCpf = 1, mvContrato = 2, mvTipoVinculo = 5, mvOrdemCalculo = 6 };

// The employee's multiple-employment links of type 1 calculated up to this
// contract (its own row included); false when the employee has none, and
// the other contracts are then looked at instead.
template <class F>
bool Vinculos(TCalculoContainer& c, F&& f) {
  // A true result means links were found, even if f was never called because none was of type 1.
  // Callers then do not fall back on OutrosContratos, so a contract is not handled through both
  // routes.
  auto& ds = c.FcurMultVinculoFunc;
  if (!Aberto(ds) || ds->IsEmpty()) return false;
  if (!container_busca::Localizar(*ds,
                                  {pl::Variant(c.FCodigoEmpresa), pl::Variant(Texto(c.FcurFuncionario, kFuCpf))}))
    return false;
  const int ordem = Int(c.FcurFuncionario, kFuOrdemCalculo);
  for (; !ds->Eof() && c.MesmoVinculo(ds->Fields(mvEmpresa)->AsVariant(), ds->Fields(mvCpf)->AsVariant());
       ds->Next()) {
    // Stopping instead of skipping relies on the rows of one employee being in calculation order.
    // With an own order of 2 and rows of order 1, 2 and 3, the walk ends at the third.
    if (Int(ds, mvOrdemCalculo) > ordem) break;
    if (Int(ds, mvTipoVinculo) != 1) continue;
    const int empresa = Int(ds, mvEmpresa), contrato = Int(ds, mvContrato);
    // The third argument marks the employee's own contract, letting each caller decide whether to
    // include it.
    f(empresa, contrato, empresa == c.FCodigoEmpresa && contrato == c.FCodigoFuncContr);
  }
  return true;
}

// The employee's other contracts of type 1 calculated up to this one, in
// the order of the other-contracts cursor; the walk stops at the first
// contract calculated later.
template <class F>
void OutrosContratos(TCalculoContainer& c, F&& f) {
  auto& ds = c.FcurFuncOutroContr;
  const auto col = Colunas(ds, {"TIPOOUTRO", "CODIGOEMPRESAOUTRO", "CODIGOFUNCCONTROUTRO", "ORDEMCALCULO"});
  // A missing column is reported as -1 and would be an invalid index in the walk, so nothing is
  // visited in that case.
  for (int i : col)
    if (i < 0) return;
  const int ordem = Int(c.FcurFuncionario, kFuOrdemCalculo);
  const bool sozinho = ordem_outros_contratos::CalculoSozinho(c.FCodigoTipoCalc);
  PercorrerPorNome(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
                   {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, [&] {
                     if (ordem_outros_contratos::CalculadoDepois(*ds, ordem, sozinho)) return false;
                     if (Int(ds, col[0]) == 1) f(Int(ds, col[1]), Int(ds, col[2]));
                     return true;
                   });
}

// Dependants of the own contract that count for the tax.
int DependentesProprios(TCalculoContainer& c) {
  int n = 0;
  auto& ds = c.FcurDependente;
  Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}, {0, 1}, [&] {
    if (!ValidarDependenteIR(Data(ds, deDataNasc), Int(ds, deIdadeLimIR), Int(ds, deFormaControleIR),
                             c.FDataFinal))
      return true;
    // This search moves the IR-period cursor, not the dependants' cursor being walked. A dependant
    // with a row there is not counted, even after passing the age and control checks.
    const bool comPeriodo = container_busca::Localizar(
        c.FcurDependPerIR, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                            pl::Variant(Int(ds, deCodigoDepend))});
    if (!comPeriodo) ++n;
    return true;
  });
  return n;
}
}  // namespace

int TmoxOProced081::EncontrarQuantidadeDependentes(bool AGuardar) {
  TCalculoContainer& c = *Container;
  int n = DependentesProprios(c);
  EncontrarDependenteOutroContrato(n);
  // Event 13994 only carries the count to GravarDependente; it is neither accumulated nor
  // recorded. Call this with true before GravarDependente, or the latter finds no total that
  // includes the other contracts.
  if (AGuardar) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(13994, e, true);
    e->Valor = n;
    e->Acumular = false;
    e->Gravar = false;
  }
  return n;
}

// Adds to ACount without resetting it, so the caller's own dependants must already be in it.
void TmoxOProced081::EncontrarDependenteOutroContrato(int& ACount) {
  TCalculoContainer& c = *Container;
  auto contar = [&](int empresa, int contrato) {
    const pl::Variant chave = pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(c.FDataFinal)});
    // The dataset is created for the first contract and only refreshed with the new key for the
    // next ones. It therefore holds one contract at a time and must be read fully before the next
    // refresh.
    if (!curDependOutContr)
      curDependOutContr = pl::ExecutarSQL("IRRFOutrosContratos01", chave);
    else
      pl::RefreshSQL(*curDependOutContr, chave);
    auto& d = curDependOutContr;
    for (d->First(); !d->Eof(); d->Next()) {
      if (!ValidarDependenteIR(Data(d, "DATANASC"), Int(d, "IDADELIMIR"), Int(d, "FORMACONTROLEIR"),
                               c.FDataFinal))
        continue;
      const pl::Variant per =
          pl::VarArrayOf({empresa, contrato, Int(d, "CODIGODEPEND"), pl::Variant::FromDate(c.FCompet)});
      if (!curDependIROutContr)
        curDependIROutContr = pl::ExecutarSQL("IRRFOutrosContratos02", per);
      else
        pl::RefreshSQL(*curDependIROutContr, per);
      // Same rule as for the own contract: a dependant counts only when the period query returns
      // no row. That query is keyed by the competence, while the validity check above uses the
      // final date of the calculation.
      if (curDependIROutContr->IsEmpty()) ++ACount;
    }
  };
  const bool vinculos = Vinculos(c, [&](int empresa, int contrato, bool proprio) {
    // The own contract is left out because DependentesProprios has already counted it.
    if (!proprio) contar(empresa, contrato);
  });
  if (!vinculos) OutrosContratos(c, contar);
}

void TmoxOProced081::GravarDependente() {
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  const int t = c.FCodigoTipoCalc;
  auto um = [t](std::initializer_list<int> l) {
    for (int x : l)
      if (x == t) return true;
    return false;
  };
  std::string d;
  if (estrut == "98.03.01" && um({1, 7, 8, 12, 40, 41, 42, 60, 61}))
    d = "98.07.01";
  else if (estrut == "98.03.02" && um({1, 50, 52, 60, 61}))
    d = "98.07.02";
  else if (estrut == "98.03.03" && um({21, 22, 23, 40, 41, 42, 60, 61}))
    d = "98.07.03";
  // An event structure and calculation type outside the pairs above produce no dependants' entry.
  if (d.empty()) return;
  auto& ds = c.FCloneCurEventoEstrut;
  const auto col = Colunas(ds, {"CODIGOESTRUT", "CODIGOEVENTO"});
  if (col[0] < 0 || col[1] < 0) return;
  int codigo = 0;
  PercorrerTodos(ds, [&] {
    // The whole code is compared here, not a prefix, and the first event found with it is taken.
    if (ds->Fields(col[0])->AsString() != d) return true;
    codigo = ds->Fields(col[1])->AsInteger();
    return false;
  });
  if (codigo == 0) return;
  TDadosEvento* e = nullptr;
  c.EncontrarEvento(codigo, e, true);
  TDadosEvento* dep = nullptr;
  if (c.EncontrarEvento(13994, dep, true)) e->Base = dep->Valor;
  // When no stored total is available, the own contract's dependants are counted again, without
  // those of other contracts.
  if (e->Base <= 0) e->Base += DependentesProprios(c);
  // Reads the current row of the tax table, so the table must already stand on the right band. Two
  // dependants at a deduction of 100 give 200; a zero result is kept in the event but not marked
  // for recording.
  e->Valor = e->Base * Num(c.curTabelaIRRF, kTiDeducaoDepend);
  e->Acumular = false;
  e->Gravar = e->Valor > 0;
}

// Writes this event's base and reference straight into the events already recorded for the other
// contracts. Vacation rows are found by the month of the start date, payroll rows by calculation
// period.
void TmoxOProced081::AtualizarEventoIRRF(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double base = GetResultadoBase();
  const double refer = GetResultadoReferencia();
  const bool ferias = c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet;
  auto atualizar = [&](int empresa, int contrato) {
    if (ferias) {
      const pl::TDateTime ini = Mes(c.FDataInicial);
      pl::ExecutarSQLDireto(
          "IRRFOutrosContratos05",
          pl::VarArrayOf({base, refer, empresa, contrato, pl::Variant::FromDate(ini),
                          pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(ini))), ACodigoEvento}));
      return;
    }
    int periodo = 0;
    // The current period code serves only the own company. For another company the period is
    // looked up by calculation type and competence, and the contract is skipped when none exists.
    if (empresa == c.FCodigoEmpresa) {
      periodo = c.FCodigoPerCalc;
    } else {
      const pl::Variant chave =
          pl::VarArrayOf({empresa, int(c.FCodigoTipoCalc), pl::Variant::FromDate(c.FCompet)});
      if (!curPC)
        curPC = pl::ExecutarSQL("IRRFOutrosContratos03", chave);
      else
        pl::RefreshSQL(*curPC, chave);
      curPC->First();
      periodo = curPC->IsEmpty() ? 0 : curPC->Fields(0)->AsInteger();
    }
    if (periodo <= 0) return;
    pl::ExecutarSQLDireto("IRRFOutrosContratos04",
                          pl::VarArrayOf({base, refer, empresa, periodo, contrato, ACodigoEvento}));
  };
  // Multiple-employment links are not updated in vacation calculations.
  const bool vinculos = Vinculos(c, [&](int empresa, int contrato, bool) {
    // The own contract is not filtered out here, so its recorded event is updated too. In a
    // vacation calculation an employee with links gets no update at all, since the true result
    // also rules out the other-contracts walk.
    if (!ferias) atualizar(empresa, contrato);
  });
  if (!vinculos) OutrosContratos(c, atualizar);
}
