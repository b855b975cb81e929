// Procedure 081: the employee's IRRF dependants and the dependants-deduction
// entries; the update of other contracts' recorded IRRF events.
#include "wagebase/payroll-records/DependenteIR.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/nmoxOProced081.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"

using namespace proced081;

namespace {
// Dependants of the run's employees and their IR periods.
enum : int { deCodigoDepend = 2, deDataNasc = 3, deIdadeLimIR = 6, deFormaControleIR = 12 };
constexpr int kTiDeducaoDepend = 3;

// The employee has other contracts whose data the tax must reach.
bool TemOutrosContratos(TCalculoContainer& c) {
  if (c.FTemMultiploVinculo && Aberto(c.FcurMultVinculoFunc) && !c.FcurMultVinculoFunc->IsEmpty()) return true;
  bool tem = false;
  PercorrerPorNome(c.FcurFuncOutroContr, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)},
                   {"CODIGOEMPRESA", "CODIGOFUNCCONTR"}, [&] {
                     tem = true;
                     return false;
                   });
  return tem;
}

// Dependants of the own contract that count for the tax.
int DependentesProprios(TCalculoContainer& c) {
  int n = 0;
  auto& ds = c.FcurDependente;
  Percorrer(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}, {0, 1}, [&] {
    if (!ValidarDependenteIR(Data(ds, deDataNasc), Int(ds, deIdadeLimIR), Int(ds, deFormaControleIR), c.FDataFinal))
      return true;
    const bool comPeriodo =
        container_busca::Localizar(c.FcurDependPerIR, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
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
  if (AGuardar) {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(13994, e, true);
    e->Valor = n;
    e->Acumular = false;
    e->Gravar = false;
  }
  return n;
}

void TmoxOProced081::EncontrarDependenteOutroContrato(int& /*ACount*/) {
  if (TemOutrosContratos(*Container)) NaoDisponivel("TmoxOProced081.EncontrarDependenteOutroContrato");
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
  if (d.empty()) return;
  auto& ds = c.FCloneCurEventoEstrut;
  const auto col = Colunas(ds, {"CODIGOESTRUT", "CODIGOEVENTO"});
  if (col[0] < 0 || col[1] < 0) return;
  int codigo = 0;
  PercorrerTodos(ds, [&] {
    if (ds->Fields(col[0])->AsString() != d) return true;
    codigo = ds->Fields(col[1])->AsInteger();
    return false;
  });
  if (codigo == 0) return;
  TDadosEvento* e = nullptr;
  c.EncontrarEvento(codigo, e, true);
  TDadosEvento* dep = nullptr;
  if (c.EncontrarEvento(13994, dep, true)) e->Base = dep->Valor;
  if (e->Base <= 0) e->Base += DependentesProprios(c);
  e->Valor = e->Base * Num(c.curTabelaIRRF, kTiDeducaoDepend);
  e->Acumular = false;
  e->Gravar = e->Valor > 0;
}

void TmoxOProced081::AtualizarEventoIRRF(int /*ACodigoEvento*/) {
  if (TemOutrosContratos(*Container)) NaoDisponivel("TmoxOProced081.AtualizarEventoIRRF");
}
