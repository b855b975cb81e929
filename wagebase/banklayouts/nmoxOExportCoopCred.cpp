#include "wagebase/banklayouts/nmoxOExportCoopCred.h"

#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 24;
constexpr const char* kLeiaute = "CoopCred 24 posições";

// clang-format off
const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {{1, 4, K::Numero, "NumeroAgencia"},
       {5, 10, K::Numero, "NumeroConta"},
       {11, 24, K::Credito, "ValorEvento"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportCoopCred::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "COOPCRED" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportCoopCred::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportCoopCred::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Detalhe());
    // Neither the name, the bank nor the account digit go into this file.
    l.Num("NumeroAgencia", r.NumeroAgencia)
        .Num("NumeroConta", r.NumeroConta)
        .Valor("ValorEvento", r.ValorEvento);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Also for a run without payees (an empty file).
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
