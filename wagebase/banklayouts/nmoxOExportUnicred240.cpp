#include "wagebase/banklayouts/nmoxOExportUnicred240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Unicred 240";

// The shared FEBRABAN 240 records, with the fields where Unicred's differ.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{103, 132, K::Literal, "NomeBanco", "UNICRED"},
       {164, 166, K::Literal, "VersaoLeiaute", "084"},
       {167, 171, K::Literal, "Densidade", "01600"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{14, 16, K::Codigo, "VersaoLote"},
       {213, 217, K::Codigo, "Cep", {}, '0'},
       {218, 220, K::Codigo, "ComplementoCep", {}, '0'}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{18, 20, K::Codigo, "CodigoCamara"},
       {155, 177, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB();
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

// The company account as a whole number; anything else stops the run before
// the file is created.
std::int64_t ContaEmpresa(const TArqSal& dados) {
  std::int64_t conta = 0;
  if (!TryStrToInt64(Trim(dados.CodigoConta), conta) || conta < 0)
    throw Exception(std::string("Leiaute ") + kLeiaute + ": o número da conta bancária da empresa (\"" +
                    dados.CodigoConta + "\") não é um número inteiro. Arquivo não gerado.");
  return conta;
}

}  // namespace

std::string TmoxOExportUnicred240::PegarTipoConta(const TRegE& r, double valorTransfEletronica) {
  switch (r.TipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      return valorTransfEletronica > 0 && r.ValorEvento > valorTransfEletronica ? "41" : "03";
    case 4:
      return "04";
    default:
      return "00";
  }
}

std::string TmoxOExportUnicred240::GetCodigoCamaraCentralizadora(const std::string& razao) {
  return razao == "043" ? "018" : "000";
}

std::string TmoxOExportUnicred240::NomeArquivo(const TArqSal& dados) const {
  const std::int64_t conta = ContaEmpresa(dados);
  const std::string agencia = ComDigitos(AgenciaEmpresa, 5);
  const std::string contaTxt = ComDigitos(conta, 10);
  if (AgenciaEmpresa < 0 || agencia.size() > 5 || contaTxt.size() > 10)
    throw Exception(std::string("Leiaute ") + kLeiaute + ": a agência (" + std::to_string(AgenciaEmpresa) +
                    ") ou a conta bancária da empresa (" + dados.CodigoConta +
                    ") não cabe no nome do arquivo. Arquivo não gerado.");
  return CaminhoArquivoLeiaute(PastaArq, "136" + agencia + contaTxt + ".REM");
}

void TmoxOExportUnicred240::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting here stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) { return PegarTipoConta(r, 0); };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportUnicred240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;
  const std::string cep = Trim(LimparStrToInteger(dados.CepEnderEstab));
  const std::string camara = GetCodigoCamaraCentralizadora(dados.Razao);

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("Convenio", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  // The open batch: account type, service type and form of posting of the
  // payee that opened it.
  int tipoConta = 0, tipoServico = 0, lote = 0, qtdLote = 0, qtdRegLote = 0, qtdTotalRegB = 0;
  std::string forma;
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
    // A payee whose form differs from the batch's (a TED above the threshold
    // in a DOC batch, or the reverse) opens a batch of its own.
    const std::string formaFav = PegarTipoConta(r, dados.LimiarTed(r));
    if (r.TipoConta != tipoConta || r.TipoServico != tipoServico || formaFav != forma) {
      if (lote > 0) trailerLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      tipoConta = r.TipoConta;
      tipoServico = r.TipoServico;
      forma = formaFav;
      ++qtdLote;
      ++lote;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("TipoServico", tipoServico)
          .Txt("FormaLancamento", forma)
          .Txt("VersaoLote", GetVersaoLayOut())
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("Convenio", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", dados.Logradouro)
          .Txt("NumeroEndereco", dados.NumEnderEstab)
          .Txt("Complemento", dados.ComplEnderEstab)
          .Txt("Cidade", dados.NomeMunic)
          .Txt("Cep", Copy(cep, 1, 5))
          .Txt("ComplementoCep", Copy(cep, 6, 3))
          .Txt("Estado", dados.SiglaEstado);
      arq.Gravar(l);
    }

    ++qtdRegLote;
    {
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("Sequencia", qtdRegLote)
          .Txt("CodigoCamara", camara)
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Txt("ChaveFavorecido", r.ChaveFavorecido)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento);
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
          .Txt("SiglaEstado", r.SiglaEstado)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento);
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
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
