/*
 * Moves a percentage of each base event into this event. MontarBase does the work: it lowers the
 * base events and the closing totals in place, in the container's shared data, and adds what it
 * takes to this event's value. ExecutarInterno itself computes no share; it runs the generic step
 * and then the added values.
 */
#include "wagecore/procedures/nmoxOProced033.h"

#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {
constexpr int kEbEvento = 0, kEbOperador = 1, kEbEventoBase = 2;
constexpr int kAdPercInNatura = 6;
constexpr int kEvCodigo = 1, kEvDescricao = 42;
std::string Real(double v) { return pl::FloatToStr(v); }
}  // namespace

void TmoxOProced033::MontarBase(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  CalcularTipos(ACodigoEvento);
  auto& eb = c.FcurEventoBase;
  // Positions the cursor on a base row of the event; the loop walks on from there while the code
  // matches.
  if (container_busca::Localizar(eb, {pl::Variant(ACodigoEvento)})) {
    const bool memoria = c.FUtilMemCalc;
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    const double perc = Num(c.FcurFuncAdicional, kAdPercInNatura);
    SetResultadoReferencia(perc);
    if (memoria) {
      SetFormulaRefer("Campos Adicionais (% In-Natura)");
      SetCalculoRefer(Real(perc));
    }
    TDadosEvento* fechamento[3] = {nullptr, nullptr, nullptr};
    // Events 5021, 5022 and 5023 land at indexes 0 to 2, matching event types 1 to 3; a null entry
    // is skipped below.
    for (int i = 0; i < 3; ++i) c.EncontrarEvento(5021 + i, fechamento[i], false);
    for (; !eb->Eof() && Int(eb, kEbEvento) == ACodigoEvento; eb->Next()) {
      const int codigoBase = Int(eb, kEbEventoBase);
      TDadosEvento* s = nullptr;
      if (!c.EncontrarEvento(codigoBase, s, false)) continue;
      if (memoria && s->Valor != 0) {
        std::string descricao;
        if (container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(codigoBase)}) &&
            Int(c.FCloneCurEvento, kEvCodigo) == codigoBase)
          descricao = Texto(c.FCloneCurEvento, kEvDescricao);
        m.AddMemCalc(codigoBase, std::to_string(codigoBase) + " - " + descricao, s->Valor, 1, m.IdBase);
      }
      // The base takes the full value, before the share is removed. With 1000 and 20 percent, the
      // base grows by 1000, the share is 200 and the event keeps 800. A second pass would start
      // from 800, so the share must be taken once.
      SetResultadoBase(GetResultadoBase() + s->Valor);
      const double parcela = s->Valor * perc / 100;
      if (memoria && parcela != 0) {
        m.AddMemCalc(0, "Fórmula: (Bs Calc * Referência / 100)", parcela, 0, m.IdValor);
        m.AddMemCalc(0, "Cálculo: (" + Real(s->Valor) + " * " + Real(perc) + " / 100)", parcela, 0,
                     m.IdValor);
      }
      // The share leaves the base event and the earnings.
      s->Valor -= parcela;
      if (s->TipoEvento >= 1 && s->TipoEvento <= 3 && fechamento[s->TipoEvento - 1] != nullptr)
        fechamento[s->TipoEvento - 1]->Valor -= parcela;
      SetResultadoValor(GetResultadoValor() + parcela);
      if (c.FUtilRateio)
        MontarRateioBase(ACodigoEvento, codigoBase, static_cast<std::int8_t>(Int(eb, kEbOperador)));
    }
  }
  if (GetResultadoValor() == 0) SetResultadoBase(0);
}

bool TmoxOProced033::ExecutarInterno(int ACodigoEvento) {
  CalcularAPP(ACodigoEvento);
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced033);
