#include "wagebase/banklayouts/nmoxOExportBanrisul.h"

#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/salarypayment/nMoxOExportBanrisulHolerit.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 128;
constexpr const char* kLeiaute = "Banrisul 128";

// Record tables, one row per field as the layout gives it.
// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", kTamanho,
      {{1, 6, K::Literal, "Identificacao", "BLV000"},
       {7, 128, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& Favorecido() {
  static const TnRegistroLeiaute r("Favorecido", kTamanho,
      {{1, 5, K::Numero, "NumeroAgencia"},
       {6, 15, K::Codigo, "NumeroConta", {}, '0', true},
       {16, 50, K::Texto, "Nome"},
       {51, 75, K::Brancos, "Brancos"},
       {76, 90, K::Credito, "ValorEvento"},
       {91, 115, K::Codigo, "ChaveFavorecido"},
       {116, 128, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& Trailer() {
  static const TnRegistroLeiaute r("Trailer", kTamanho,
      {{1, 6, K::Literal, "Identificacao", "BLV999"},
       {7, 21, K::Numero, "ValorTotal"},
       {22, 128, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportBanrisul::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "BANRISUL" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportBanrisul::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBanrisul::GravarArquivo(const TArqSal& dados) {
  const std::unique_ptr<TmoxOExportBanrisulHolerit> holerite = ConferirHolerit(dados);

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(Header());
    arq.Gravar(l);
  }
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Favorecido());
    // The account is text here: trimmed, a hyphen inside it stays.
    l.Num("NumeroAgencia", r.NumeroAgencia)
        .Txt("NumeroConta", Trim(r.NumeroConta))
        .Txt("Nome", r.Nome)
        .Valor("ValorEvento", r.ValorEvento)
        .Txt("ChaveFavorecido", r.ChaveFavorecido);
    arq.Gravar(l);
    if (holerite) PassarFavorecidoHoleriteBanrisul(*holerite, r);
  }
  arq.SetFavorecido("");
  {
    // The total is the sum of the cents written in the payee lines.
    auto l = arq.Linha(Trailer());
    l.Num("ValorTotal", arq.CentavosArquivo());
    arq.Gravar(l);
  }
  arq.GravarMarcaFim();
  ConcluirArquivos(arq, holerite.get());

  // Announced in every case, with or without payees.
  TnAviso& aviso = GetGerenteAviso();
  aviso.AddTituloMensagem("Arquivo gerado com sucesso", 5);
  aviso.AddConfirmacao(arq.Caminho());
  AvisarHolerit(holerite.get());
  return arq.Caminho();
}
