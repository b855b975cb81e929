#include "wagebase/banklayouts/nmoxOExportSicrediErechim.h"

#include <vector>

#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 41;
constexpr const char* kLeiaute = "Sicredi Erechim 41 posições";

// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", kTamanho,
      {{1, 6, K::Data, "DataPgto", "yymmdd"},
       {7, 10, K::Numero, "TotalFavorecidos"},
       {11, 34, K::Numero, "ValorTotal"},
       {35, 41, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {{1, 5, K::Numero, "NumeroConta"},
       {6, 6, K::Literal, "Separador", "-"},
       {7, 7, K::Texto, "DigitoConta"},
       {8, 10, K::Numero, "IdentifServico"},
       {11, 19, K::Texto, "DescrTipoServ"},
       {20, 34, K::Credito, "ValorEvento"},
       {35, 40, K::Data, "DataPgto", "yymmdd"},
       {41, 41, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportSicrediErechim::NomeArquivo() const {
  return CaminhoArquivoLeiaute(
      PastaArq, "Sicredi" + ComDigitos(CodigoEmpresa, 4) + ComDigitos(CodigoEstab, 4) + ".txt");
}

void TmoxOExportSicrediErechim::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportSicrediErechim::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  // The payee lines are built first: the header carries the sum of the
  // cents they write.
  std::vector<TnLinhaLeiaute> linhas;
  linhas.reserve(static_cast<std::size_t>(dados.TotalRegE()));
  std::int64_t total = 0;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    TnLinhaLeiaute& l = linhas.emplace_back(arq.Linha(Detalhe()));
    l.Num("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", r.DigitoConta)
        .Num("IdentifServico", dados.IdentifServico)
        .Txt("DescrTipoServ", dados.DescrTipoServ)
        .Valor("ValorEvento", r.ValorEvento)
        .Data("DataPgto", r.DataPgto)
        .Concluir();
    total += l.Creditado();
  }
  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Header());
    l.Data("DataPgto", DataPgto).Num("TotalFavorecidos", dados.TotalRegE()).Num("ValorTotal", total);
    arq.Gravar(l);
  }
  for (TnLinhaLeiaute& l : linhas) arq.Gravar(l);
  arq.Concluir();
  // Also for a run without payees and during the automated calculation.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
