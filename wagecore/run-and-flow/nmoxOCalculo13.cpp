// The run's 13th-salary helpers: other 13th-salary events, the complement
// already calculated, and whether the 13th salary was paid in full earlier in
// the year.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

const TDadosEvento* EventoDaEstrutura(const TCalculoContainer& c, const std::string& estrutura) {
  for (const auto& e : c.FEventoCalculado)
    if (e->CodigoEstrut == estrutura) return e.get();
  return nullptr;
}

}  // namespace

double TmoxOCalculo::PegarValorOutrosEventos13() {
  const TDadosEvento* e = EventoDaEstrutura(*FContainer, "04.06.01.03");
  return e != nullptr ? e->Valor : 0;
}

bool TmoxOCalculo::ExisteEvento13ComplementarCalculado() {
  for (const auto& e : FContainer->FEventoCalculado)
    if (e->CodigoEstrut == "04.03.01.01" && e->Valor > 0) return true;
  return false;
}

void TmoxOCalculo::Procurar13Integral(const std::string& prefixo) {
  TCalculoContainer& c = *FContainer;
  auto* ds = c.FcurCalculoEvento.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return;
  const int ano = pl::YearOf(c.FCompet);
  // Rows ordered by structure: from the first at or after the prefix.
  for (ds->First(); !ds->Eof() && pl::Trim(ds->Fields(0)->AsString()) < prefixo; ds->Next()) {
  }
  for (; !ds->Eof() && c.FRescisao13 == "Proporc"; ds->Next()) {
    const std::string estrutura = pl::Trim(ds->Fields(0)->AsString());
    if (estrutura.rfind(prefixo, 0) != 0) break;
    if (estrutura == "04.02.99.01" || estrutura == "04.06.01.03") continue;
    if (!ds->Fields(2)->IsNull() && pl::YearOf(ds->Fields(2)->AsDateTime()) == ano) c.FRescisao13 = "Complem";
  }
}
