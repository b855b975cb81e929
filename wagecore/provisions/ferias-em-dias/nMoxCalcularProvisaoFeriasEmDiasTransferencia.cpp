// The two events that move or close a provision outside the monthly flow: a
// transfer to another branch in the competence (the old branch's balance
// enters the new row, and the old branch gets its exit row), and a
// complementary termination of the competence (the row rebuilt as settled
// by termination, with what the complementary termination paid).
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil.h"

using Driver = TnMoxCalcularProvisaoFeriasEmDias;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

namespace {

// The old branch's row of the previous competence, only in a month of a
// transfer that carries values; null otherwise or when that row is missing.
const pl::TnClientDataSet* TransferenciaFilialAnterior(const TCalculoContainer& c,
                                                       const TnMoxCarregarCursoresProvisaoFeriasEmDias& cur) {
  if (!Funcoes::IsGeraValorTransferenciaFilial(c, cur) || !Funcoes::IsCompetTrocaFilial(c, cur)) return nullptr;
  const pl::TnClientDataSet* ds = cur.CurTransferenciaFilialAnterior();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty() || ds->Eof()) return nullptr;
  return ds;
}

double Numero(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

}  // namespace

// ---- Branch transfer -------------------------------------------------------------------------------

void Driver::CalcularTransferenciaFilialRemuneracao() {
  if (const pl::TnClientDataSet* ant = TransferenciaFilialAnterior(FContainer, *FCursoresProvisao))
    FDadosProvisaoFeriasEmDias->SetTransferenciaFilialRemuneracao(Numero(*ant, "SALDOFINALREMUNERACAO"));
}

void Driver::CalcularTransferenciaFilialTercoFerias() {
  if (const pl::TnClientDataSet* ant = TransferenciaFilialAnterior(FContainer, *FCursoresProvisao))
    FDadosProvisaoFeriasEmDias->SetTransferenciaFilialTercoFerias(Numero(*ant, "SALDOFINALTERCOFERIAS"));
}

void Driver::CalcularTransferenciaFilialFGTS() {
  if (const pl::TnClientDataSet* ant = TransferenciaFilialAnterior(FContainer, *FCursoresProvisao))
    FDadosProvisaoFeriasEmDias->SetTransferenciaFilialFgts(Numero(*ant, "SALDOFINALFGTS"));
}

void Driver::CalcularTransferenciaFilialINSS() {
  if (const pl::TnClientDataSet* ant = TransferenciaFilialAnterior(FContainer, *FCursoresProvisao))
    FDadosProvisaoFeriasEmDias->SetTransferenciaFilialInss(Numero(*ant, "SALDOFINALINSS"));
}

void Driver::CalcularTransferenciaFilialPIS() {
  if (const pl::TnClientDataSet* ant = TransferenciaFilialAnterior(FContainer, *FCursoresProvisao))
    FDadosProvisaoFeriasEmDias->SetTransferenciaFilialPis(Numero(*ant, "SALDOFINALPIS"));
}

// The old branch's row: computed on a copy of the record and written; the
// util writes nothing while no transfer moved the copy to another branch.
void Driver::GravarSaidaTransferenciaFilialUtil() {
  TnMoxGravarSaidaTransferenciaFilialProvisaoFeriasEmDiasUtil saida(*FDadosProvisaoFeriasEmDias, *FCursoresProvisao,
                                                                   FContainer);
  saida.CalcularSaidaTransferenciaFilial();
  saida.GravarSaidaTransferenciaFilial();
}

// ---- Complementary termination ---------------------------------------------------------------------

// The second pass on the zeroed record (status 2): the previous balance only
// for a same-month complementary termination or a collective-agreement one
// whose termination month is not before the competence; the amounts paid
// by the complementary termination; balances, adjustments and differences
// as in the month. In a transfer month the previous balance is the one
// carried from the old branch: it is carried again with it, or the old
// branch's exit row would move out a balance that no row closes.
void Driver::CalcularTotaisProvisaoRescComplementar() {
  const TCalculoContainer& c = FContainer;
  const TnMoxCarregarCursoresProvisaoFeriasEmDias& cur = *FCursoresProvisao;
  if ((Funcoes::HasRescisaoComplementarDissidio(c, cur) && pl::StartOfTheMonth(c.FDataDemFunc) >= c.FCompet) ||
      Funcoes::HasRescisaoComplementarMesmoMesNoPerAquis(c, cur)) {
    CalcularSaldoAnterior();
    CalcularTransferenciaFilial();
  }
  CalcularPagoRemuneracaoComplementar();
  CalcularPagoFGTS();
  CalcularPagoTercoFeriasComplementar();
  CalcularPagoINSS();
  CalcularPagoPis();
  CalcularSaldosFinais();
  CalcularAjuste();
  CalcularDiferenca();
}

void Driver::CalcularPagoRemuneracaoComplementar() {
  FDadosProvisaoFeriasEmDias->SetPagoRemuneracao(-Funcoes::GetValorPagoRemuneracaoPelaEstruturaComplementar(
      FContainer, Funcoes::EstruturasPagoRemuneracao(), *FCursoresProvisao));
}

void Driver::CalcularPagoTercoFeriasComplementar() {
  FDadosProvisaoFeriasEmDias->SetPagoTercoFerias(-Funcoes::GetValorPagoRemuneracaoPelaEstruturaComplementar(
      FContainer, Funcoes::EstruturasPagoTercoFerias(), *FCursoresProvisao));
}
