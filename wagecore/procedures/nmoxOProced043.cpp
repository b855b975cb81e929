/*
 * Compares the current value of a base event with what it was paid earlier in the year and gives
 * the event the difference, split by sign and by year. CalcularTipo builds the total, and for four
 * structures also a difference record per base event in the container. ExecutarInterno then
 * filters the total by the event's structure and withdraws the mark on those records when nothing
 * is left to pay, so it must run after the base events were summed.
 */
#include "wagecore/procedures/nmoxOProced043.h"

#include <cmath>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/nmoxOProcedValoresAno.h"

namespace {

constexpr int kDescricaoEvento = 42;
constexpr int kEventoValorCalculo = 6;

bool Em(const std::string& s, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (s == x) return true;
  return false;
}

}  // namespace

void TmoxOProced043::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) {
  TCalculoContainer& c = *Container;
  // In the two 13th-salary calculations nothing is summed, so the total gets no contribution from
  // here.
  if (!valores_ano::TipoValorEvento(ACodigoTipo) || c.FCodigoTipoCalc == tncfDecTerSal ||
      c.FCodigoTipoCalc == tncfDecTerSalMesDif)
    return;
  const int tipoAula = GetCodigoProfTipoAula();
  TSomaTipo* total = c.EncontrarTipo(ACodigoEventoRef, tipoAula, ACodigoTipo);
  const int idTipo = c.FUtilMemCalc ? c.CodigoTipoIDMemCalc(ACodigoTipo) : 0;

  // The base event's value in this calculation.
  double atual = 0;
  // A value split by class type is read from that split; otherwise the event's own value is used.
  // An event not found leaves atual at 0, and the earlier payments alone make the difference.
  if (GetEhCalculoEventoProf()) {
    if (const TEventoTipoAula* e = c.GetEventoTipoAula(ACodigoEventoUtil, tipoAula)) atual = e->Valor;
  } else {
    TDadosEvento* e = nullptr;
    if (c.EncontrarEvento(ACodigoEventoUtil, e, false)) atual = e->Valor;
  }
  // The current value enters without ASinal; the sign applies only to the earlier payments. With
  // 1000 now, 900 paid and ASinal -1, the total grows by 100.
  total->Total += atual;
  if (c.FUtilMemCalc && total->Total != 0) {
    container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoUtil)});
    pl::MemCalc()->AddMemCalc(ACodigoEventoUtil,
                              std::to_string(ACodigoEventoUtil) + " - " +
                                  container_linhas::Texto(c.FCloneCurEvento, kDescricaoEvento) + " (" +
                                  std::to_string(ACodigoTipo) + ": " + c.CodigoTipoNome(ACodigoTipo) + ")",
                              atual, 1, idTipo);
  }

  // What it was paid earlier in the year, with the base row's sign.
  double diferenca = atual;
  const std::string estrutBase = container_linhas::Texto(c.FcurEventoBase, valores_ano::kColunaEstrutBase);
  if (valores_ano::Posicionar(c, estrutBase, ACodigoEventoUtil)) {
    valores_ano::Percorrer(*this, estrutBase, ACodigoEventoUtil, [&](double v, pl::TnClientDataSet& ds) {
      total->Total += v * ASinal;
      diferenca += v * ASinal;
      if (c.FUtilMemCalc) pl::MemCalc()->AddMemCalc(0, valores_ano::PerCalc(ds), v, ASinal == -1 ? 2 : 1, idTipo);
    });
  }

  // These structures also keep the difference by base event. The class type is 0 outside a
  // class-type calculation, and repeated calls add to the same record.
  if (Em(GetEstruturaEvento(), {"04.03.01.01", "04.03.02.01", "04.03.01.04", "04.03.02.04"})) {
    TDadosEventoDif* dif = nullptr;
    c.EncontrarEventoDifTipoAula(ACodigoEventoRef, ACodigoEventoUtil, GetEhCalculoEventoProf() ? tipoAula : 0, dif,
                                 true);
    dif->Valor += diferenca;
    dif->TemDiferenca = true;
  }
  // The type's row is brought to the final total only now, after the earlier payments have changed
  // it.
  if (c.FUtilMemCalc && idTipo != 0) {
    pl::MemCalc()->AtualizarValor(idTipo, total->Total, false);
    pl::MemCalc()->ValidarRegistroID(idTipo);
  }
}

bool TmoxOProced043::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int tipo = c.FCodigoTipoCalc;
  const std::string estrut = GetEstruturaEvento();
  // A termination calculates differences only when FRescisao13 is "Complem"; other calculation
  // types are not held back by it.
  const bool calcula = !((tipo == tncfRescisao || tipo == tncfRescisaoCompl) && c.FRescisao13 != "Complem");
  if (calcula && estrut.starts_with("04.03")) {
    double valor = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    const bool soPositivo = Em(estrut, {"04.03.01.01", "04.03.01.04"}) ||
                            (estrut == "04.03.01.02" && c.FAuxMatern == 2) ||
                            (estrut == "04.03.01.03" && c.FAuxMatern == 1);
    const bool soNegativo = Em(estrut, {"04.03.02.01", "04.03.02.04"}) ||
                            (estrut == "04.03.02.02" && c.FAuxMatern == 2) ||
                            (estrut == "04.03.02.03" && c.FAuxMatern == 1);
    if (soPositivo && valor < 0) valor = 0;
    if (soNegativo && valor > 0) valor = 0;
    valor = std::fabs(valor);
    // Differences of the payment's year, or of a competence paid in a later one.
    if ((Em(estrut, {"04.03.01.01", "04.03.02.01"}) && EhAnoDiferente()) ||
        (Em(estrut, {"04.03.01.04", "04.03.02.04"}) && !EhAnoDiferente()))
      valor = 0;
    // The event's configured amount is a minimum: with 5.00 there, a difference of 4.99 becomes 0
    // while 5.00 is kept.
    if (container_linhas::Num(c.FcurEvento, kEventoValorCalculo) > valor) valor = 0;
    SetResultadoValor(valor);
    if (c.FUtilMemCalc) {
      SetFormulaValor("Bs Calc Vlrs");
      SetCalculoValor(pl::FloatToStr(valor));
    }
  }
  // CalcularTipo marked the records before the sign, year and minimum filters ran, so a zero
  // result has to clear the mark again.
  if (GetResultadoValor() == 0)
    for (const auto& d : c.FEventoCalculadoDif)
      if (d->CodigoEvento == ACodigoEvento) d->TemDiferenca = false;
  IntegraValorAcrescentar(ACodigoEvento);
  SetAcumular(!c.FCalculandoProvisao);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced043);
