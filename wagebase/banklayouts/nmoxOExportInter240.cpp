#include "wagebase/banklayouts/nmoxOExportInter240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Inter 240";

// The shared FEBRABAN 240 records; the versions are the bank's own.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo({{164, 166, K::Literal, "VersaoLeiaute", "030"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote({{14, 16, K::Literal, "VersaoLote", "020"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA();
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

std::string SemAcentos(const std::string& s) { return ExcluiAcentosFuncao(s, false); }

}  // namespace

std::string TmoxOExportInter240::FormaLancamento(int tipoConta) {
  switch (tipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      return "03";
    case 4:
      return "04";
    default:
      return "00";
  }
}

std::string TmoxOExportInter240::NomeArquivo() const {
  return CaminhoArquivoLeiaute(
      PastaArq, "INTER" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4) + ".txt");
}

TnEnderecoInter240 TmoxOExportInter240::LerEnderecoEstab() const {
  return LerEnderecoEstabelecimento(CodigoEmpresa, CodigoEstab, false);
}

void TmoxOExportInter240::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting here stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) { return FormaLancamento(r.TipoConta); };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados, [this] { return LerEnderecoEstab(); });
}

std::string TmoxOExportInter240::GravarArquivo(const TArqSal& dados,
                                               const std::function<TnEnderecoInter240()>& endereco) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;
  // Payee records of account type 0 have no form of posting: refused before
  // the file is created.
  for (int i = 0; i < dados.TotalRegE(); ++i)
    if (dados.GetRegE(i).TipoConta == 0)
      throw Exception(std::string("Leiaute ") + kLeiaute + ": o favorecido " +
                      dados.GetRegE(i).ChaveFavorecido + " (" + dados.GetRegE(i).Nome +
                      ") não tem tipo de conta. Arquivo não gerado.");

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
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
        .Txt("NomeBanco", dados.NomeBanco)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  int tipoConta = 0, tipoServico = 0, lote = 0, qtdLote = 0, qtdRegLote = 0, qtdTotalRegB = 0;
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
    if (r.TipoConta != tipoConta || r.TipoServico != tipoServico) {
      if (lote > 0) trailerLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      tipoConta = r.TipoConta;
      tipoServico = r.TipoServico;
      ++lote;
      ++qtdLote;
      // The address is read anew for every batch header.
      const TnEnderecoInter240 e = endereco();
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Num("TipoServico", tipoServico)
          .Txt("FormaLancamento", FormaLancamento(tipoConta))
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("Convenio", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", SemAcentos(e.DescrTipoLograd + " " + e.Endereco))
          .Txt("NumeroEndereco", SemAcentos(e.Numero))
          .Txt("Complemento", SemAcentos(e.Complemento))
          .Txt("Cidade", SemAcentos(e.NomeMunic))
          .Txt("Cep", Trim(LimparStrToInteger(e.Cep)))
          .Txt("Estado", SemAcentos(e.SiglaEstado));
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
          .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Txt("ChaveFavorecido", r.ChaveFavorecido)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Data("DataReal", r.DataPgto);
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
