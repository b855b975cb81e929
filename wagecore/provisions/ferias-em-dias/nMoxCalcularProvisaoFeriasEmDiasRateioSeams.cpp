// What the apportionment of the vacation provision in days calls of the
// neighbouring steps, the rule book and the cursor loader.
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxGravarDadosProvisaoFeriasEmDiasRateioUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil.h"
#include "wagecore/provisions/ferias-em-dias/nMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil.h"
#include "wagecore/provisions/ferias-em-dias/nmoxOutraEmpresaCentroCustoProvisaoFeriasEmDiasRateio.h"

namespace {

using TContainer = TCalculoContainer;
using TCursores = TnMoxCarregarCursoresProvisaoFeriasEmDias;
using TDados = TnMoxDadosProvisaoFeriasEmDias;
using TRateio = TnMoxDadosProvisaoFeriasEmDiasRateio;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

// The combination list of the normal mode.
class TListaCombinacaoCentroCusto final : public IListaCombinacaoCentroCustoRateio {
 public:
  // The pair of other company and cost centre is passed on unchanged, and the provision's record
  // goes by reference, so the inner list gets the caller's own record and not a copy made here.
  void AdicionarCombinacaoCentroCusto(int codigoOutraEmpresa, double codigoCentroCusto, TDados& dados) override {
    FLista.AdicionarCombinacaoCentroCusto(codigoOutraEmpresa, codigoCentroCusto, dados);
  }
  TRateio* BuscarDadosProvisao(int codigoOutraEmpresa, double codigoCentroCusto) override {
    return FLista.BuscarDadosProvisao(codigoOutraEmpresa, codigoCentroCusto);
  }
  // Builds a new vector on each call, in the order of the inner list. The pointers lead to the
  // records held by the combinations and own nothing, so they must not be kept beyond the life of
  // this object, and a combination added later is not in a vector already returned.
  std::vector<TRateio*> ListaDadosProvisao() override {
    std::vector<TRateio*> r;
    r.reserve(FLista.ListaCombinacaoCentroCusto().size());
    for (const auto& combinacao : FLista.ListaCombinacaoCentroCusto()) r.push_back(&combinacao->DadosProvisaoRateio());
    return r;
  }

 private:
  // Held by value: each list made by the factory has combinations of its own, and they go away
  // with it.
  TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias FLista;
};

// The util lives only for this one expression: it is built from the arguments, asked once and
// destroyed, and just the amount comes back.
double PegarValorPagoRateio(TRateio& dados, TContainer& container, const std::string& estruturas,
                            bool calculandoPagoINSS) {
  return TnMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil(dados, container, estruturas, calculandoPagoINSS)
      .GetValorPago();
}

// Takes both the apportioned record and the record of the whole provision. The util wants them in
// another order than this function's neighbour above: container and row first, then the two
// records.
double PegarValorPagoINSSRateio(TContainer& container, const TDadosRateio& linha, TRateio& dados,
                                TDados& dadosProvisao) {
  return TnMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil(container, linha, dados, dadosProvisao)
      .GetValorPagoINSS();
}

double PegarPercentualRateioRescCompl(TRateio& dados, TCursores& cursores, const std::string& estruturas) {
  return TnMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil(dados, cursores, estruturas).GetPercentualRateio();
}

// The setters have to come before ProcessarRateio, which takes no arguments and can work only on
// what they stored. The driver's own CalcularINSSParteEmpresa ends the same chain with Processar
// instead. Of the result only ValorMensal is kept.
double PegarINSSParteEmpresaRateio(TDados& dadosProvisao, TContainer& container, int codigoOutraEmpresa,
                                   double saldo) {
  return TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil::New()
      ->SetDadosProvisao(&dadosProvisao)
      ->SetContainer(&container)
      ->SetCodigoOutraEmp(codigoOutraEmpresa)
      ->SetSaldoProvisao(saldo)
      ->ProcessarRateio()
      ->GetValues()
      .ValorMensal;
}

void GravarDadosRateio(TContainer& container, TRateio& dados) {
  TnMoxGravarDadosProvisaoFeriasEmDiasRateioUtil::New()->SetContainer(container).SetDadosProvisao(dados).GravarDados();
}

// The five amounts are all doubles, so two of them swapped would still compile. The order to keep
// is month, paid, adjustment, difference, final balance.
void AtualizarValoresINSSEmpresa(TDados& dados, double provisaoMes, double pago, double ajuste, double diferenca,
                                 double saldoFinal) {
  Funcoes::AtualizarValoresINSSEmpresa(dados, provisaoMes, pago, ajuste, diferenca, saldoFinal);
}

}  // namespace

// Returned by value, so a caller that replaces an entry changes its own table and not the one
// another call receives.
TnServicosRateioProvisaoFeriasEmDias PadraoServicosRateioProvisaoFeriasEmDias() {
  TnServicosRateioProvisaoFeriasEmDias s;
  // Makes a new list at each call, so two apportionments never share combinations.
  s.NovaListaCombinacaoCentroCusto = [] { return std::make_unique<TListaCombinacaoCentroCusto>(); };
  s.PegarValorPagoRateio = PegarValorPagoRateio;
  s.PegarValorPagoINSSRateio = PegarValorPagoINSSRateio;
  s.PegarPercentualRateioRescCompl = PegarPercentualRateioRescCompl;
  s.PegarINSSParteEmpresaRateio = PegarINSSParteEmpresaRateio;
  s.GravarDadosRateio = GravarDadosRateio;
  s.AtualizarValoresINSSEmpresa = AtualizarValoresINSSEmpresa;

  // These rules need no adapting and are assigned by name, which works because they are static
  // members. If a signature changes, the mismatch shows up here when compiling.
  s.CalcularRescisaoComplementarRateio = Funcoes::CalcularRescisaoComplementarRateio;
  s.IsGeraValorTransferenciaFilial = Funcoes::IsGeraValorTransferenciaFilial;
  s.IsCompetTrocaFilial = Funcoes::IsCompetTrocaFilial;
  s.HasGPS = Funcoes::HasGPS;
  s.GetPercentualRateioCentroCusto = Funcoes::GetPercentualRateioCentroCusto;
  s.GetAliquotasInssRateioOutraEmpresaPatronalEsocial = Funcoes::GetAliquotasInssRateioOutraEmpresaPatronalEsocial;
  // The cursor getters belong to a loader object, so each is wrapped in a lambda that asks the
  // loader given at the time of the call. Nothing is captured, and the table therefore does not
  // depend on a loader being alive.
  s.CurListaDadosRateioOutraEmpresaRescCompl = [](const TCursores& c) {
    return c.CurListaDadosRateioOutraEmpresaRescCompl();
  };
  s.CurCloneEventoBase = [](const TCursores& c) { return c.CurCloneEventoBase(); };
  s.CurProcessoAdmJud = [](const TCursores& c) { return c.CurProcessoAdmJud(); };
  return s;
}
