/*
 * Rebuilds the closing totals 5021 to 5023 of a complementary calculation from its reduced events.
 * ZerarTotais has to run first, because Acumular adds through the pointers it returns and passes
 * over a total left at nullptr. An event cleared by Anular adds nothing, since Acumular returns at
 * once when the Acumular flag is off. AjustarValorEGravar settles the Gravar flag that Acumular
 * reads, so it belongs before it.
 */
#include "wagecore/run-and-flow/nmoxOCalculoComplementarApoio.h"

#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace complementar {

TTotais ZerarTotais(TCalculoContainer& c) {
  TTotais t;
  for (int i = 0; i < 3; ++i) {
    TDadosEvento* e = nullptr;
    if (!c.GetEvento(5021 + i, e)) continue;  // a total not calculated stays out
    e->Valor = 0;
    t.Evento[static_cast<std::size_t>(i)] = e;
  }
  for (const auto& [tipoAula, contrato] : c.FContratosTipoAula) {
    (void)contrato;
    auto& entradas = t.PorTipoAula[tipoAula];
    for (int i = 0; i < 3; ++i) {
      if (t.Evento[static_cast<std::size_t>(i)] == nullptr) continue;
      TEventoTipoAula* e = nullptr;
      c.EncontrarEventoTipoAula(5021 + i, tipoAula, e, true);
      e->Valor = 0;
      entradas[static_cast<std::size_t>(i)] = e;
    }
  }
  return t;
}

std::vector<std::pair<int, TEventoTipoAula*>> EntradasTipoAula(TCalculoContainer& c, int codigoEvento) {
  std::vector<std::pair<int, TEventoTipoAula*>> r;
  for (const auto& [tipoAula, contrato] : c.FContratosTipoAula) {
    (void)contrato;
    TEventoTipoAula* e = nullptr;
    if (c.EncontrarEventoTipoAula(codigoEvento, tipoAula, e, false)) r.emplace_back(tipoAula, e);
  }
  return r;
}

bool CodigoParticipa(int codigoEvento) {
  switch (codigoEvento) {
    case 5041: case 5042: case 5043: case 5047: case 5080: case 5081: case 5082: return true;
    default: return codigoEvento < 5000;
  }
}

bool EstruturaTrocoEstouro(const std::string& estrut) { return estrut == "01.01.16.01" || estrut == "01.01.16.03"; }

bool ProcedParticipa(int codigoProced, const std::string& estrut, bool inssParticipa) {
  if (codigoProced == 80) return inssParticipa;
  if (codigoProced == 81) return false;
  return estrut != "01.01.16.02" && estrut != "01.01.16.04";
}

void AjustarValorEGravar(TDadosEvento& e) {
  if (e.Valor < 0) e.Valor = 0;
  // Gravar can be switched off here but not on. The clamp above comes first, so a value of -30
  // becomes 0 and is not recorded. Procedures 80 and 81 keep the flag they came with.
  if (e.CodigoProced != 80 && e.CodigoProced != 81 && e.Gravar)
    e.Gravar = e.Valor != 0 && e.CodigoEvento < 12000;
}

void Anular(TDadosEvento& e) {
  e.Acumular = false;
  e.Gravar = false;
  e.Valor = 0;
  e.Base = 0;
}

void Acumular(TCalculoContainer& c, TDadosEvento& e, TTotais& totais) {
  if (!e.Acumular) return;
  if (e.TipoEvento >= 1 && e.TipoEvento <= 3) {
    // Kinds 1, 2 and 3 map to slots 0, 1 and 2, so an event of kind 2 adds into 5022.
    const auto i = static_cast<std::size_t>(e.TipoEvento - 1);
    if (totais.Evento[i] != nullptr) totais.Evento[i]->Valor += e.Valor;
    for (const auto& [tipoAula, entrada] : EntradasTipoAula(c, e.CodigoEvento)) {
      auto it = totais.PorTipoAula.find(tipoAula);
      if (it != totais.PorTipoAula.end() && it->second[i] != nullptr) it->second[i]->Valor += entrada->Valor;
    }
  }
  const int p = e.CodigoProced;
  // FGravarEv is only ever raised here, so one qualifying event is enough whatever follows it.
  if (!c.FGravarEv && e.Gravar && p != 27 && p != 28 && p != 80 && p != 81 && e.CodigoEstrut.rfind("99", 0) != 0 &&
      e.CodigoEvento < 5000)
    c.FGravarEv = true;
}

}  // namespace complementar
