#include "wagebase/banklayouts/nmoxOExportBcoBrasilia240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "BRB 240";

// The shared FEBRABAN 240 records, with the fields where BRB's differ.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{4, 7, K::Literal, "Lote", "0000"},
       {8, 8, K::Literal, "TipoRegistro", "0"},
       {18, 18, K::Literal, "TipoInscricao", "2"},
       {58, 58, K::Brancos, "DigitoAgencia"},
       {71, 71, K::Codigo, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "BRB BANCO DE BRASILIA"},
       {164, 166, K::Literal, "VersaoLeiaute", "089"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Literal, "TipoServico", "77"},
       {12, 13, K::Literal, "FormaLancamento", "04"},
       {14, 16, K::Literal, "VersaoLote", "045"},
       {18, 18, K::Literal, "TipoInscricao", "2"},
       {58, 58, K::Brancos, "DigitoAgencia"},
       {71, 71, K::Codigo, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {213, 220, K::Codigo, "Cep", {}, '0'},
       {223, 224, K::Literal, "Indicativo", "01"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Literal, "CodigoInstrucao", "09"},
       {18, 20, K::Literal, "CodigoCamara", "452"},
       {29, 29, K::Brancos, "DigitoAgencia"},
       {42, 42, K::Codigo, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {94, 101, K::Data, "DataPgtoFavorecido", "ddmmyyyy"},
       {153, 154, K::Literal, "TipoDocumento", "07"},
       {155, 162, K::Data, "DataPgto", "ddmmyyyy"},
       {225, 226, K::Codigo, "CodigoServico"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB({{128, 240, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote();
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo();
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportBcoBrasilia240::TipoServico() const {
  switch (CodigoTipoCalc) {
    case 1:
    case 7:
    case 9:
    case 24:
      return "04";
    case 8:
      return "24";
    case 20:
    case 21:
    case 22:
    case 23:
      return "07";
    case 50:
    case 52:
      return "06";
    case 60:
      return "15";
    default:
      return CodigoTipoContr == "2" ? "23" : "01";
  }
}

std::string TmoxOExportBcoBrasilia240::NumeroDocumento(const std::string& chave) {
  if (chave.rfind("F", 0) != 0) return chave;
  std::string digitos = LimparStrToInteger(chave);
  const auto p = digitos.find_first_not_of('0');
  return p == std::string::npos ? std::string("0") : digitos.substr(p);
}

std::string TmoxOExportBcoBrasilia240::NomeArquivo(const TArqSal& dados) const {
  const std::string data = FormatDateTime("yyyymmdd", DataGerac);
  if (ModoTeste()) return CaminhoArquivoLeiaute(PastaArq, "BRBGPW001" + data + ".txt");
  const std::string nsa = ComDigitos(dados.NumeroSeqArq, 8);
  const std::string conta = Trim(dados.CodigoConta) + Trim(dados.DigitoConta);
  if (dados.NumeroSeqArq < 0 || nsa.size() > 8 || conta.size() > 10)
    throw Exception(std::string("Leiaute ") + kLeiaute + ": o número sequencial do arquivo (" +
                    std::to_string(dados.NumeroSeqArq) + ") ou a conta bancária da empresa (" + conta +
                    ") não cabe no nome do arquivo. Arquivo não gerado.");
  return CaminhoArquivoLeiaute(
      PastaArq, "BRBGPW001001" + nsa + "_" + PreencherEsquerda(conta, 10, "0") + "_" + data + ".txt");
}

void TmoxOExportBcoBrasilia240::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBcoBrasilia240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;
  // Payee records of account type 0 have no batch of their own: refused
  // before the file is created.
  for (int i = 0; i < dados.TotalRegE(); ++i)
    if (dados.GetRegE(i).TipoConta == 0)
      throw Exception(std::string("Leiaute ") + kLeiaute + ": o favorecido " +
                      dados.GetRegE(i).ChaveFavorecido + " (" + dados.GetRegE(i).Nome +
                      ") não tem tipo de conta. Arquivo não gerado.");
  const std::string servico = TipoServico();
  const std::string digitoConta = Trim(dados.DigitoConta);

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("Convenio", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  int tipoConta = 0, lote = 0, qtdLote = 0, qtdRegLote = 0, qtdTotalRegB = 0;
  auto trailerLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", qtdRegLote + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    qtdRegLote = 0;
  };

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    if (r.TipoConta != tipoConta) {
      if (lote > 0) trailerLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      ++lote;
      ++qtdLote;
      tipoConta = r.TipoConta;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("Convenio", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", digitoConta.empty() ? std::string("0") : dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", dados.Logradouro)
          .Txt("NumeroEndereco", dados.NumEnderEstab)
          .Txt("Complemento", dados.ComplEnderEstab)
          .Txt("Cidade", dados.NomeMunic)
          .Txt("Cep", dados.CepEnderEstab)
          .Txt("Estado", dados.SiglaEstado);
      arq.Gravar(l);
    }

    ++qtdRegLote;
    {
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("Sequencia", qtdRegLote)
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", Trim(r.DigitoConta).empty() ? std::string("0") : r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Txt("NumeroDocumento", NumeroDocumento(r.ChaveFavorecido))
          .Data("DataPgtoFavorecido", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Data("DataPgto", DataPgto)
          .Txt("CodigoServico", servico);
      arq.Gravar(l);
    }
    ++qtdRegLote;
    ++qtdTotalRegB;
    {
      auto l = arq.Linha(SegmentoB());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("Sequencia", qtdRegLote)
          .Num("CpfFunc", r.CpfFunc)
          .Txt("Endereco", r.Logradouro + " " + r.Endereco)
          .Txt("NumeroEnder", r.NumeroEnder)
          .Txt("ComplEnder", r.ComplEnder)
          .Txt("Bairro", r.Bairro)
          .Txt("NomeMunic", r.NomeMunic)
          .Num("CEP", r.CEP)
          .Txt("SiglaEstado", r.SiglaEstado);
      arq.Gravar(l);
    }
  }
  // Written in every run, also without payees (batch "0000").
  trailerLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", banco)
        .Num("QtdLotes", qtdLote)
        .Num("QtdRegistros", dados.TotalLinhas + qtdTotalRegB + 2 * qtdLote);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Every run reports, also without payees and in the automated calculation.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
