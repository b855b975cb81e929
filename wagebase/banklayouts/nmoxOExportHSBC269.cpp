#include "wagebase/banklayouts/nmoxOExportHSBC269.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

namespace {

using K = TnTipoCampo;
constexpr const char* kLeiaute = "HSBC 269";

// clang-format off
const TnRegistroLeiaute& SegmentoA269() {
  static const TnRegistroLeiaute r("Segmento A", 240,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 17, K::Literal, "Segmento", "A000"},
       {18, 20, K::Literal, "Camara", "018"},
       {21, 23, K::Numero, "BancoFavorecido"},
       {24, 28, K::Numero, "NumeroAgencia"},
       {29, 29, K::Brancos, "Brancos"},
       {30, 41, K::Numero, "NumeroConta"},
       {42, 42, K::Codigo, "DigitoConta", {}, '0'},
       {43, 43, K::Brancos, "Brancos"},
       {44, 73, K::Texto, "Nome"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {94, 101, K::Data, "DataPgto", "ddmmyyyy"},
       {102, 104, K::Literal, "Moeda", "BRL"},
       {105, 121, K::Brancos, "Brancos"},
       {122, 134, K::Credito, "ValorEvento"},
       {135, 219, K::Brancos, "Brancos"},
       {220, 224, K::Literal, "CodigoAviso", "00004"},
       {225, 229, K::Brancos, "Brancos"},
       {230, 230, K::Literal, "Aviso", "0"},
       {231, 240, K::Brancos, "Ocorrencias"}});
  return r;
}
// clang-format on

// The company's fields the headers write in 6 and 1 positions.
void ConferirEmpresa(const TArqSal& d) {
  auto recusar = [&](const std::string& campo, const std::string& valor, int largura) {
    throw pl::Exception("Leiaute " + std::string(kLeiaute) + ", Header de arquivo: o " + campo + " \"" +
                        valor + "\" da conta bancária da empresa não cabe em " + std::to_string(largura) +
                        (largura == 1 ? " posição." : " posições.") + " Arquivo não gerado.");
  };
  if (pl::Length(d.NumeroContrato) > 6) recusar("convênio", d.NumeroContrato, 6);
  if (pl::Length(d.DigitoConta) > 1) recusar("dígito da conta", d.DigitoConta, 1);
}

}  // namespace

const char* TmoxOExportHSBC269::NomeLeiaute() const { return kLeiaute; }

const TnRegistroLeiaute& TmoxOExportHSBC269::RegistroSegmentoA() const { return SegmentoA269(); }

std::string TmoxOExportHSBC269::GravarArquivo(const TArqSal& dados) {
  ConferirEmpresa(dados);
  return TmoxOExportHSBC::GravarArquivo(dados);
}

void TmoxOExportHSBC269::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting in G029 stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) { return FormaDoTipoConta(r.TipoConta); };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}
