#include "wagebase/banklayouts/nmoxOExportBradescoPagFor500.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/LeiauteCredito.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 500;
constexpr const char* kLeiaute = "Bradesco PagFor 500";

// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", kTamanho,
      {{1, 1, K::Literal, "TipoRegistro", "0"},
       {2, 9, K::Numero, "NumeroContrato"},
       {10, 10, K::Numero, "TipoInscricao"},
       {11, 25, K::Numero, "NumeroInscricao"},
       {26, 65, K::Texto, "NomeEmpresa"},
       {66, 67, K::Literal, "TipoServico", "20"},
       {68, 68, K::Literal, "CodigoOrigem", "1"},
       {69, 73, K::Numero, "NumeroSeqArq"},
       {74, 78, K::Literal, "RetornoRemessa", "00000"},
       {79, 86, K::Data, "DataGerac", "yyyymmdd"},
       {87, 92, K::Data, "HoraGeracao", "hhnnss"},
       {93, 105, K::Brancos, "Brancos"},
       {106, 106, K::Literal, "TipoProcessamento", "0"},
       {107, 477, K::Brancos, "Brancos"},
       {478, 486, K::Zeros, "Zeros"},
       {487, 494, K::Brancos, "Brancos"},
       {495, 500, K::Literal, "Sequencia", "000001"}});
  return r;
}

const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {{1, 2, K::Literal, "TipoRegistro", "11"},
       {3, 17, K::Codigo, "Cpf"},
       {18, 47, K::Texto, "Nome"},
       {48, 87, K::Texto, "Endereco"},
       {88, 95, K::Codigo, "CEP"},
       {96, 98, K::Numero, "BancoFavorecido"},
       {99, 103, K::Numero, "NumeroAgencia"},
       {104, 104, K::Codigo, "DigitoAgencia", {}, '0', true},
       {105, 117, K::Numero, "NumeroConta"},
       {118, 119, K::Codigo, "DigitoConta"},
       {120, 121, K::Literal, "Carteira", "RH"},
       {122, 135, K::Numero, "NumeroPagamento"},
       {136, 165, K::Zeros, "Zeros"},
       {166, 173, K::Data, "DataVencimento", "yyyymmdd"},
       {174, 181, K::Data, "DataEmissao", "yyyymmdd"},
       {182, 194, K::Zeros, "Zeros"},
       {195, 204, K::Credito, "ValorDocumento"},
       {205, 219, K::Valor, "ValorPagamento"},
       {220, 249, K::Zeros, "Zeros"},
       {250, 251, K::Literal, "Situacao", "05"},
       {252, 263, K::Zeros, "Zeros"},
       {264, 265, K::Numero, "TipoConta"},
       {266, 273, K::Data, "DataPagamento", "yyyymmdd"},
       {274, 276, K::Brancos, "Brancos"},
       {277, 278, K::Literal, "Modalidade", "01"},
       {279, 288, K::Brancos, "Brancos"},
       {289, 289, K::Literal, "TipoMovimento", "0"},
       {290, 291, K::Codigo, "CodigoInstrucao", {}, '0', true},
       {292, 413, K::Brancos, "Brancos"},
       {414, 415, K::Literal, "Zeros", "00"},
       {416, 472, K::Brancos, "Brancos"},
       {473, 477, K::Codigo, "TipoPagamento"},
       {478, 478, K::Brancos, "Brancos"},
       {479, 479, K::Codigo, "TipoContaFavorecido"},
       {480, 486, K::Numero, "ContaEmpresa"},
       {487, 494, K::Brancos, "Brancos"},
       {495, 500, K::Numero, "Sequencia"}});
  return r;
}

const TnRegistroLeiaute& Trailer() {
  static const TnRegistroLeiaute r("Trailer", kTamanho,
      {{1, 1, K::Literal, "TipoRegistro", "9"},
       {2, 7, K::Numero, "QtdRegistros"},
       {8, 24, K::Valor, "ValorTotal"},
       {25, 494, K::Brancos, "Brancos"},
       {495, 500, K::Numero, "Sequencia"}});
  return r;
}
// clang-format on

// The CPF as 11 digits with "0000" before its last two (a wider number keeps
// all its digits, so the field refuses it).
std::string TextoCpf(std::int64_t cpf) {
  const std::string t = ComDigitos(cpf, 11);
  return t.substr(0, t.size() - 2) + "0000" + t.substr(t.size() - 2);
}

}  // namespace

std::string TmoxOExportBradescoPagFor500::PegarTipoPagamento(std::string_view tipoOrigem) const {
  if (tipoOrigem == "FC") {
    if (CodigoTipoCalc == 20) return "01722";
    if (CodigoTipoCalc == 21 || CodigoTipoCalc == 23) return "01360";
    if (CodigoTipoCalc == 7) return "01363";
    return "00298";
  }
  if (tipoOrigem == "PX") return "01646";
  if (tipoOrigem == "FF") return "01361";
  if (tipoOrigem == "FR") return "01654";
  if (tipoOrigem == "TX") return "00298";
  throw Exception("Leiaute " + std::string(kLeiaute) + ": tipo de pagamento não previsto para o favorecido de tipo \"" +
                  std::string(tipoOrigem) + "\". Arquivo não gerado.");
}

std::string TmoxOExportBradescoPagFor500::TextoEndereco(const TRegE& r) {
  std::string t;
  auto juntar = [&](const std::string& parte, const char* separador) {
    if (!Trim(parte).empty()) t += parte + separador;
  };
  juntar(r.Logradouro, " ");
  juntar(r.Endereco, " ");
  juntar(r.NumeroEnder, " ");
  juntar(r.ComplEnder, ", ");
  juntar(r.NomeMunic, "-");
  juntar(r.SiglaEstado, " ");
  return t;
}

std::string TmoxOExportBradescoPagFor500::NomeArquivo(const TArqSal& dados) const {
  std::string nome = "PP" + FormatDateTime("ddmm", DataGerac);
  if (!ModoTeste()) nome += ComDigitos(dados.NumeroSeqArq, 2);
  return CaminhoArquivoLeiaute(PastaArq, nome + ".REM");
}

void TmoxOExportBradescoPagFor500::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  GetGerarSalario().Ordenar = "1, 5, 3, 10";
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBradescoPagFor500::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  TnMesclagemCreditos mesclagem(dados, false, TnMesclagemCreditos::TnMomento::NaPrimeira);
  {
    auto l = arq.Linha(Header());
    l.Num("NumeroContrato", Copy(dados.NumeroContrato, 1, 8))
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Num("NumeroSeqArq", dados.NumeroSeqArq)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo());
    arq.Gravar(l);
  }

  // Payment numbers from NSA; the property takes the last one only once the
  // file is complete.
  std::int64_t pagamento = NSA;
  int sequencia = 1;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    double valor = 0;
    if (!mesclagem.Credito(r, valor)) continue;
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Detalhe());
    l.Txt("Cpf", TextoCpf(r.CpfFunc))
        .Txt("Nome", r.Nome)
        .Txt("Endereco", TextoEndereco(r))
        .Txt("CEP", r.CEP)
        .Num("BancoFavorecido", r.CodigoBanco)
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Txt("DigitoAgencia", r.DigitoAgencia)
        .Num("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", r.DigitoConta)
        .Num("NumeroPagamento", pagamento)
        .Data("DataVencimento", DataPgto)
        .Data("DataEmissao", DataGerac)
        .Valor("ValorDocumento", valor)
        .Valor("ValorPagamento", valor)
        .Num("TipoConta", r.TipoConta == 3 || r.TipoConta == 5 ? r.TipoConta : 1)
        .Data("DataPagamento", DataPgto)
        .Txt("CodigoInstrucao", Trim(dados.CodigoInstrucao))
        .Txt("TipoPagamento", PegarTipoPagamento(r.Tipo + r.Origem))
        .Txt("TipoContaFavorecido", r.TipoConta == 2 ? "2" : r.TipoConta == 3 ? "0" : "1")
        .Num("ContaEmpresa", dados.CodigoConta)
        .Num("Sequencia", ++sequencia);
    arq.Gravar(l);
    ++pagamento;
  }
  if (dados.TotalRegE() > 0) --pagamento;

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Trailer());
    l.Num("QtdRegistros", sequencia + 1)
        .Centavos("ValorTotal", arq.CentavosArquivo())
        .Num("Sequencia", sequencia + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  NSA = static_cast<std::int32_t>(pagamento);
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
