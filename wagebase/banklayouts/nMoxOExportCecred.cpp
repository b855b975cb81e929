#include "wagebase/banklayouts/nMoxOExportCecred.h"

#include "platform/core/Format.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr const char* kLeiaute = "Cecred";

// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", 13,
      {{1, 2, K::Literal, "CodigoRegistro", "1"},
       {3, 10, K::Data, "DataGerac", "ddmmyyyy"},
       {11, 11, K::Brancos, "Brancos"},
       {12, 13, K::Numero, "IdentifServico"}});
  return r;
}

const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", 34,
      {{1, 2, K::Literal, "CodigoRegistro", "0"},
       {3, 8, K::Numero, "Sequencia"},
       {9, 9, K::Brancos, "Brancos"},
       {10, 16, K::Numero, "NumeroConta"},
       {17, 17, K::Codigo, "DigitoConta", {}, '0', true},
       {18, 18, K::Brancos, "Brancos"},
       {19, 30, K::Credito, "ValorEvento", "0,00"},
       {31, 34, K::Literal, "Fixo", " 008"}});
  return r;
}

const TnRegistroLeiaute& Trailer() {
  static const TnRegistroLeiaute r("Trailer", 34,
      {{1, 2, K::Literal, "CodigoRegistro", "9"},
       {3, 8, K::Numero, "TotalRegistros"},
       {9, 18, K::Literal, "Fixo", " 99999999"},
       {19, 30, K::Valor, "ValorTotal", "0,00"},
       {31, 34, K::Literal, "Fixo", " 999"}});
  return r;
}
// clang-format on

}  // namespace

void GravarDetalhesCurtos(TnArquivoLeiaute& arq, const TArqSal& dados) {
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Detalhe());
    l.Num("Sequencia", i + 1)
        .Num("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", r.DigitoConta)
        .Valor("ValorEvento", r.ValorEvento);
    arq.Gravar(l);
  }
  // The total is the sum of the cents written in the payee lines; the count
  // takes the trailer in.
  arq.SetFavorecido("");
  auto l = arq.Linha(Trailer());
  l.Num("TotalRegistros", dados.TotalRegE() + 1).Centavos("ValorTotal", arq.CentavosArquivo());
  arq.Gravar(l);
}

std::string TmoxOExportCecred::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "f" + ComDigitos(dados.IdentifServico, 2) +
                                             FormatDateTime("ddmmyyyy", dados.DataGerac) + "." +
                                             FormatDateTime("dd", DataPgto));
}

void TmoxOExportCecred::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportCecred::GravarArquivo(const TArqSal& dados) {
  // Each record has its own length.
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), 0);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(Header());
    l.Data("DataGerac", dados.DataGerac).Num("IdentifServico", dados.IdentifServico);
    arq.Gravar(l);
  }
  GravarDetalhesCurtos(arq, dados);
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
