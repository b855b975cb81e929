#include "wagecore/procedures/nmoxOProced090.h"

#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ClassRegistry.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/nmoxOProced082Apoio.h"

using namespace container_linhas;

namespace {
constexpr int evPercentual = 6;  // event: calculation value, its percentage
constexpr int ebEvento = 0, ebEventoBase = 2;

// P 0 or more: greatest value; -1: smallest positive value; -2: smallest value.
bool Escolher(double p, double valorBase, double valorAtual) {
  if (p >= 0) return valorBase > valorAtual;
  if (p == -1) return valorBase > 0 && (valorBase < valorAtual || valorAtual <= 0);
  if (p == -2) return valorBase < valorAtual || valorAtual <= 0;
  return false;
}
}  // namespace

void TmoxOProced090::MontarBase(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double p = Num(c.FcurEvento, evPercentual);
  int escolhido = 0;
  auto& eb = c.FcurEventoBase;
  if (container_busca::Localizar(eb, {pl::Variant(ACodigoEvento)})) {
    for (; !eb->Eof() && Int(eb, ebEvento) == ACodigoEvento; eb->Next()) {
      TDadosEvento* t = nullptr;
      c.EncontrarEvento(ACodigoEvento, t, true);
      TDadosEvento* s = nullptr;
      const int codigoBase = Int(eb, ebEventoBase);
      if (!c.GetEvento(codigoBase, s)) continue;
      // No base event of this event is recorded.
      s->Gravar = false;
      s->GravarEvento = false;
      if (!Escolher(p, s->Valor, t->Valor)) continue;
      escolhido = codigoBase;
      t->Base = s->Base;
      t->DiferencaBase = s->DiferencaBase;
      t->DiferencaReferencia = s->DiferencaReferencia;
      t->DiferencaValor = s->DiferencaValor;
      t->Referencia = s->Referencia;
      t->Valor = s->Valor;
      t->ValorTotal13Adto = s->ValorTotal13Adto;
      t->ValorTotal13Int = s->ValorTotal13Int;
      t->ValorTotalAnual = s->ValorTotalAnual;
      if (c.FUtilMemCalc) {
        auto& m = *pl::MemCalc();
        const std::string linha = proced082::LinhaEvento(c, codigoBase);
        m.AddMemCalc(codigoBase, linha, s->Base, 1, m.IdBase);
        m.AddMemCalc(codigoBase, linha, s->Referencia, 1, m.IdReferencia);
        m.AddMemCalc(codigoBase, linha, s->Valor, 1, m.IdValor);
      }
    }
  }
  if (escolhido != 0 && c.EmpresaUtilizaRateio()) {
    int inicio = c.IndiceEventoRateio(escolhido);
    for (int i = inicio;
         i >= 0 && i < static_cast<int>(c.FRateioCalculado.size()) && c.FRateioCalculado[i]->CodigoEvento == escolhido;
         ++i) {
      // Copied before the search: a new entry may move the list.
      const TDadosRateio origem = *c.FRateioCalculado[i];
      TDadosRateio* r = c.EncontrarRateio(ACodigoEvento, origem.CodigoCentroCusto, origem.CodigoOutEmp,
                                          origem.CodigoProfTipoAula);
      if (r == nullptr) continue;
      r->Base = origem.Base;
      r->DiferencaBase = origem.DiferencaBase;
      r->DiferencaReferencia = origem.DiferencaReferencia;
      r->DiferencaValor = origem.DiferencaValor;
      r->Referencia = origem.Referencia;
      r->Valor = origem.Valor;
      r->ValorTotal13Adto = origem.ValorTotal13Adto;
      r->ValorTotal13Int = origem.ValorTotal13Int;
      r->ValorTotalAnual = origem.ValorTotalAnual;
      // A new entry of this event before the chosen one's moves them on.
      const int novo = c.IndiceEventoRateio(escolhido);
      i += novo - inicio;
      inicio = novo;
    }
    inicio = c.IndiceEventoRateioBase(escolhido);
    for (int i = inicio;
         i >= 0 && i < static_cast<int>(c.FRateioBase.size()) && c.FRateioBase[i]->CodigoEvento == escolhido; ++i) {
      const TDadosRateioBase origem = *c.FRateioBase[i];
      TDadosRateioBase* b = nullptr;
      c.EncontrarRateioBase(ACodigoEvento, origem.CodigoCentroCusto, origem.CodigoOutEmp, origem.CodigoProfTipoAula,
                            b, true);
      if (b == nullptr) continue;
      b->ValorEvento = origem.ValorEvento;
      b->Percentual = origem.Percentual;
      b->BaseEvento = origem.BaseEvento;
      const int novo = c.IndiceEventoRateioBase(escolhido);
      i += novo - inicio;
      inicio = novo;
    }
  }
  if (GetResultadoValor() == 0) SetResultadoBase(0);
}

bool TmoxOProced090::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc != 8) {
    SetGravar(true);
    SetAcumular(true);
  }
  TDadosEvento* e = nullptr;
  if (c.GetEvento(ACodigoEvento, e)) {
    SetValorTotal13Adto(e->ValorTotal13Adto);
    SetValorTotal13Int(e->ValorTotal13Int);
    SetValorTotalAnual(e->ValorTotalAnual);
    SetResultadoBase(e->Base);
    SetResultadoReferencia(e->Referencia);
    SetResultadoValor(e->Valor);
  }
  const std::string g = GetEstruturaEvento().substr(0, 5);
  if (g == "04.02" || g == "04.04" || g == "04.05" || g == "04.07" || g == "04.06") {
    const bool anual = c.FCodigoTipoCalc == 21 || c.FCodigoTipoCalc == 23;
    SetGravar(anual);
    SetAcumular(anual || c.FCalculandoProvisao);
  }
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced090);
