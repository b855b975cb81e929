// What the apportionment of the vacation provision in days calls of the
// neighbouring steps. Steps that are not built yet answer "não disponível
// ainda" with their class and member; the rules come from the rule book and
// the cursor loader.
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"

namespace {

using TContainer = TCalculoContainer;
using TCursores = TnMoxCarregarCursoresProvisaoFeriasEmDias;
using TDados = TnMoxDadosProvisaoFeriasEmDias;
using TRateio = TnMoxDadosProvisaoFeriasEmDiasRateio;
using Funcoes = TnMoxFuncoesProvisaoFeriasEmDias;

// The combination list of the normal mode.
class TListaCombinacaoCentroCusto final : public IListaCombinacaoCentroCustoRateio {
 public:
  void AdicionarCombinacaoCentroCusto(int, double, TDados&) override {
    NaoDisponivel("TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias.AdicionarCombinacaoCentroCusto");
  }
  TRateio* BuscarDadosProvisao(int, double) override {
    NaoDisponivel("TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias.BuscarDadosProvisao");
  }
  std::vector<TRateio*> ListaDadosProvisao() override {
    NaoDisponivel("TnMoxCombinacaoCentroCustoProvisaoFeriasEmDias.FListaCombinacaoCentroCusto");
  }
};

double PegarValorPagoRateio(TRateio&, TContainer&, const std::string&, bool) {
  NaoDisponivel("TnMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil.GetValorPago");
}

double PegarValorPagoINSSRateio(TContainer&, const TDadosRateio&, TRateio&, TDados&) {
  NaoDisponivel("TnMoxPegarValorPagoINSSProvisaoFeriasEmDiasRateioUtil.GetValorPagoINSS");
}

double PegarPercentualRateioRescCompl(TRateio&, TCursores&, const std::string&) {
  NaoDisponivel("TnMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil.GetPercentualRateio");
}

double PegarINSSParteEmpresaRateio(TDados&, TContainer&, int, double) {
  NaoDisponivel("TnMoxPegarINSSParteEmpresaProvisaoFeriasEmDiasUtil.ProcessarRateio");
}

void GravarDadosRateio(TContainer&, TRateio&) {
  NaoDisponivel("TnMoxGravarDadosProvisaoFeriasEmDiasRateioUtil.GravarDados");
}

void AtualizarValoresINSSEmpresa(TDados&, double, double, double, double, double) {
  NaoDisponivel("TnMoxFuncoesProvisaoFeriasEmDias.AtualizarValoresINSSEmpresa");
}

}  // namespace

TnServicosRateioProvisaoFeriasEmDias PadraoServicosRateioProvisaoFeriasEmDias() {
  TnServicosRateioProvisaoFeriasEmDias s;
  s.NovaListaCombinacaoCentroCusto = [] { return std::make_unique<TListaCombinacaoCentroCusto>(); };
  s.PegarValorPagoRateio = PegarValorPagoRateio;
  s.PegarValorPagoINSSRateio = PegarValorPagoINSSRateio;
  s.PegarPercentualRateioRescCompl = PegarPercentualRateioRescCompl;
  s.PegarINSSParteEmpresaRateio = PegarINSSParteEmpresaRateio;
  s.GravarDadosRateio = GravarDadosRateio;
  s.AtualizarValoresINSSEmpresa = AtualizarValoresINSSEmpresa;

  s.CalcularRescisaoComplementarRateio = Funcoes::CalcularRescisaoComplementarRateio;
  s.IsGeraValorTransferenciaFilial = Funcoes::IsGeraValorTransferenciaFilial;
  s.IsCompetTrocaFilial = Funcoes::IsCompetTrocaFilial;
  s.HasGPS = Funcoes::HasGPS;
  s.GetPercentualRateioCentroCusto = Funcoes::GetPercentualRateioCentroCusto;
  s.GetAliquotasInssRateioOutraEmpresaPatronalEsocial = Funcoes::GetAliquotasInssRateioOutraEmpresaPatronalEsocial;
  s.CurListaDadosRateioOutraEmpresaRescCompl = [](const TCursores& c) {
    return c.CurListaDadosRateioOutraEmpresaRescCompl();
  };
  s.CurCloneEventoBase = [](const TCursores& c) { return c.CurCloneEventoBase(); };
  s.CurProcessoAdmJud = [](const TCursores& c) { return c.CurProcessoAdmJud(); };
  return s;
}
