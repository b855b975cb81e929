#include "wagebase/banklayouts/nMoxoExportCaruana163.h"

#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 163;
constexpr const char* kLeiaute = "Caruana 163 posições";

// clang-format off
const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {{1, 14, K::Codigo, "InscrFederal", {}, '0'},
       {15, 25, K::Numero, "CpfFunc"},
       {26, 105, K::Texto, "Nome"},
       {106, 119, K::Credito, "ValorEvento"},
       {120, 129, K::Data, "DataPgto", "dd/mm/yyyy"},
       {130, 149, K::Numero, "Codigo"},
       {150, 153, K::Codigo, "TipoCredito"},
       {154, 163, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

}  // namespace

std::string TnMoxoExportCaruana163::PegarTipoCredito(int tipoCalculo) {
  switch (tipoCalculo) {
    case 1:
      return "1457";
    case 8:
      return "1459";
    case 20:
    case 21:
    case 23:
      return "1461";
    case 50:
    case 52:
      return "1463";
    case 60:
      return "1465";
    default:
      return "    ";
  }
}

std::string TnMoxoExportCaruana163::NomeArquivo() const {
  return CaminhoArquivoLeiaute(
      PastaArq, "Caruana163" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TnMoxoExportCaruana163::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TnMoxoExportCaruana163::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Detalhe());
    l.Txt("InscrFederal", dados.InscrFederal)
        .Num("CpfFunc", r.CpfFunc)
        .Txt("Nome", r.Nome)
        .Valor("ValorEvento", r.ValorEvento)
        .Data("DataPgto", DataPgto)
        .Num("Codigo", r.Codigo)
        .Txt("TipoCredito", PegarTipoCredito(r.CodigoTipoCalc));
    arq.Gravar(l);
  }
  arq.Concluir();
  // Also for a run without payees (an empty file).
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
