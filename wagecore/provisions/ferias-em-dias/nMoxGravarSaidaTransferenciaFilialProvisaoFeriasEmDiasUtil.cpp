/*
 * Turns a copy of a provision record into the row for the establishment left and hands it to the
 * ordinary record writer. The copy is made on construction, CalcularSaidaTransferenciaFilial then
 * reworks it from the loader's current cursor rows, and GravarSaidaTransferenciaFilial stores it.
 * Calculation has to come first, because an untouched copy still carries the record's own
 * establishment and is not written. It is meant to run once per object, as a second run would turn
 * the transfer signs back.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil.h"

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasUtil.h"

using Util = TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

namespace {

// The null test comes first so that a cursor not loaded counts as having no row. The callers read
// the row the cursor stands on and do not move it.
bool TemLinha(const pl::TnClientDataSet* ds) { return ds != nullptr && !ds->IsEmpty() && !ds->Eof(); }

}  // namespace

Util::TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil(
    const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao, TnMoxCarregarCursoresProvisaoFeriasEmDias& cursoresProvisao,
    TCalculoContainer& container)
    : FDadosProvisao(dadosProvisao), FCursoresProvisao(cursoresProvisao), FContainer(container) {
  ClonarDadosProvisao();
}

// Defined here, where the record type is complete; the header only forward declares it, and
// unique_ptr needs the full type to delete it.
Util::~TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil() = default;

void Util::ClonarDadosProvisao() {
  FDadosSaidaTransferenciaFilial = std::make_unique<TnMoxDadosProvisaoFeriasEmDias>();
  FDadosSaidaTransferenciaFilial->Assign(FDadosProvisao);
}

void Util::CalcularSaidaTransferenciaFilial() {
  CalcularSaldoAnterior();
  CalcularCodigoEstab();
  LimparCampos();
}

void Util::CalcularSaldoAnterior() {
  const pl::TnClientDataSet* saldo = FCursoresProvisao.CurSaldoAnteriorSaidaTransferenciaFilial();
  // Without a balance row the copied balances and transfer amounts both stay as they are, sign
  // included.
  if (!TemLinha(saldo)) return;
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosSaidaTransferenciaFilial;
  d.SetSaldoAnteriorRemuneracao(saldo->FieldByName("SALDOFINALREMUNERACAO")->AsFloat());
  d.SetSaldoAnteriorTercoFerias(saldo->FieldByName("SALDOFINALTERCOFERIAS")->AsFloat());
  d.SetSaldoAnteriorInss(saldo->FieldByName("SALDOFINALINSS")->AsFloat());
  d.SetSaldoAnteriorFgts(saldo->FieldByName("SALDOFINALFGTS")->AsFloat());
  d.SetSaldoAnteriorPis(saldo->FieldByName("SALDOFINALPIS")->AsFloat());
  // An amount of 1200 entering the new establishment becomes -1200 here, so the two rows cancel
  // out.
  d.SetTransferenciaFilialRemuneracao(d.TransferenciaFilialRemuneracao() * -1);
  d.SetTransferenciaFilialTercoFerias(d.TransferenciaFilialTercoFerias() * -1);
  d.SetTransferenciaFilialInss(d.TransferenciaFilialInss() * -1);
  d.SetTransferenciaFilialFgts(d.TransferenciaFilialFgts() * -1);
  d.SetTransferenciaFilialPis(d.TransferenciaFilialPis() * -1);
}

void Util::CalcularCodigoEstab() {
  const pl::TnClientDataSet* local = FCursoresProvisao.CurFuncLocal();
  if (!TemLinha(local)) return;
  // An old establishment that gives no number becomes 0, which GravarSaidaTransferenciaFilial
  // refuses to write.
  FDadosSaidaTransferenciaFilial->SetCodigoEstab(pl::VarToIntDef(local->FieldByName("CODIGOESTABOLD")->Value(), 0));
}

void Util::LimparCampos() {
  TnMoxDadosProvisaoFeriasEmDias& d = *FDadosSaidaTransferenciaFilial;
  d.SetProvisaoMesRemuneracao(0);
  d.SetProvisaoMesTercoFerias(0);
  d.SetProvisaoMesFGTS(0);
  d.SetProvisaoMesINSS(0);
  d.SetProvisaoMesPIS(0);
  d.SetAjusteRemuneracao(0);
  d.SetAjusteTercoFerias(0);
  d.SetAjusteFGTS(0);
  d.SetAjusteINSS(0);
  d.SetAjustePIS(0);
  d.SetSaldoFinalRemuneracao(0);
  d.SetSaldoFinalTercoFerias(0);
  d.SetSaldoFinalFgts(0);
  d.SetSaldoFinalInss(0);
  d.SetSaldoFinalPis(0);
  d.SetDiferencaPagamentoRemuneracao(0);
  d.SetDiferencaPagamentoTercoFerias(0);
  d.SetDiferencaPagamentoFGTS(0);
  d.SetDiferencaPagamentoINSS(0);
  d.SetDiferencaPagamentoPIS(0);
  // The paid amounts are cleared only when both conditions hold; otherwise the row keeps those
  // copied from the record.
  if (Funcoes::IsGeraValorTransferenciaFilial(FContainer, FCursoresProvisao) &&
      Funcoes::IsCompetTrocaFilial(FContainer, FCursoresProvisao)) {
    d.SetPagoRemuneracao(0);
    d.SetPagoFGTS(0);
    d.SetPagoTercoFerias(0);
    d.SetPagoINSS(0);
    d.SetPagoPIS(0);
  }
}

void Util::GravarSaidaTransferenciaFilial() {
  const int estab = FDadosSaidaTransferenciaFilial->CodigoEstab();
  // With the record on establishment 3, a copy on 2 is written, while one on 3 or 0 is dropped.
  if (estab <= 0 || estab == FDadosProvisao.CodigoEstab()) return;
  TnMoxGravarDadosProvisaoFeriasEmDiasUtil(*FDadosSaidaTransferenciaFilial).GravarDados();
}
