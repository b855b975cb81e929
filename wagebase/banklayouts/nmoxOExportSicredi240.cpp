#include "wagebase/banklayouts/nmoxOExportSicredi240.h"

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Sicredi CNAB-240";

// Record tables, one row per field as the layout gives it.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{4, 7, K::Literal, "Lote", "0000"},
       {8, 8, K::Literal, "TipoRegistro", "0"},
       {33, 52, K::Texto, "NumeroContrato"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "SICREDI"},
       {164, 166, K::Literal, "VersaoLeiaute", "082"},
       {167, 171, K::Literal, "Densidade", "01600"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Codigo, "TipoServico"},
       {14, 16, K::Literal, "VersaoLote", "042"},
       {33, 52, K::Texto, "NumeroContrato"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Literal, "CodigoInstrucao", "00"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {155, 162, K::Zeros, "DataReal"},
       febraban240::kFinalidadeTed});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{126, 127, K::Codigo, "SiglaEstado"},
       {128, 210, K::Zeros, "Zeros"},
       {226, 226, K::Literal, "Aviso", "0"},
       {227, 232, K::Codigo, "Razao6"},
       {233, 240, K::Codigo, "Razao8"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote({{24, 41, K::Numero, "SomaValores"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo(
      {{4, 7, K::Literal, "Lote", "9999"},
       {8, 8, K::Literal, "TipoRegistro", "9"}});
  return r;
}
// clang-format on

// The form of posting that groups the batches.
std::string ChaveLote(const TRegE& r, double valorTransfEletronica) {
  switch (r.TipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      return valorTransfEletronica > r.ValorEvento ? "03" : "41";
    case 6:
      return "02";
    default:
      return "00";
  }
}

}  // namespace

std::string TmoxOExportSicredi240::PegarMes(TDateTime data) {
  const int mes = MonthOf(data);
  if (mes == 10) return "O";
  if (mes == 11) return "N";
  if (mes == 12) return "D";
  return std::to_string(mes);
}

std::string TmoxOExportSicredi240::NomeArquivo(const TArqSal& dados) const {
  const std::string dia = FormatDateTime("dd", dados.DataGerac);
  std::string nome;
  if (ModoTeste()) {
    nome = PreencherDireita(dados.NumeroContrato, 3, "0") + dia + PegarMes(dados.DataGerac) + ".REM";
  } else if (Length(dados.NumeroContrato) <= 3) {
    nome = PreencherDireita(dados.NumeroContrato, 3, "0") + dia + PegarMes(dados.DataGerac) + "00.REM";
  } else {
    nome = PreencherDireita(dados.NumeroContrato, 4, "0") + dia + "00.REM";
  }
  return CaminhoArquivoLeiaute(PastaArq, nome);
}

TnEnderecoEstabSicredi TmoxOExportSicredi240::LerEnderecoEstab() const {
  return LerEnderecoEstabelecimento(CodigoEmpresa, CodigoEstab, false);
}

void TmoxOExportSicredi240::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting here stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) { return ChaveLote(r, 0); };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados, LerEnderecoEstab());
}

std::string TmoxOExportSicredi240::GravarArquivo(const TArqSal& dados, const TnEnderecoEstabSicredi& estab) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  // Address block of the batch headers, without accents.
  const std::string logradouro = LimparAcentuacao(Trim(estab.DescrTipoLograd + " " + estab.Endereco));
  const std::string numero = LimparAcentuacao(estab.Numero);
  const std::string complemento = LimparAcentuacao(estab.Complemento);
  const std::string cidade = LimparAcentuacao(estab.NomeMunic);
  const std::string cep = TrimLeft(LimparStrToInteger(estab.Cep));
  const std::string estado = LimparAcentuacao(estab.SiglaEstado);

  const int tipoInscricao = dados.TipoInscr == 3 ? 1 : dados.TipoInscr;
  const std::string numeroInscricao = dados.TipoInscr == 3 ? dados.InscrFederalSocio : dados.InscrFederal;
  const int seqArquivo = nConfig().GetEhDataFixa() ? 1 : dados.NumeroSeqArq;
  const bool razaoVazia = Trim(dados.Razao).empty();

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  TnmoxUtilsExportSal codigos;

  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraAtual())
        .Num("NumeroSeqArq", seqArquivo);
    arq.Gravar(l);
  }

  std::string chaveAberta;
  int lote = 0, registrosLote = 0, lotes = 0, favorecidos = 0;
  auto fecharLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registrosLote + 2)
        .Num("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    registrosLote = 0;
  };

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    codigos.TipoConta = r.TipoConta;
    codigos.TipoGeracao = r.Tipo;
    codigos.ValorCredito = r.ValorEvento;
    codigos.ValorTransfEletronica = dados.LimiarTed(r);
    // Salaries go in a salary batch (30) in whatever bank the account is; a
    // third party's payment in a supplier batch (20).
    const std::string servico = r.TipoServico == 20 ? "20" : "30";
    codigos.TipoServico = servico == "20" ? 20 : 30;
    arq.SetFavorecido(r.ChaveFavorecido);

    const std::string chave = servico + ChaveLote(r, dados.LimiarTed(r));
    if (chave != chaveAberta) {
      if (!chaveAberta.empty()) fecharLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      chaveAberta = chave;
      ++lote;
      ++lotes;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Txt("TipoServico", servico)
          .Txt("FormaLancamento", chave.substr(2))
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", logradouro)
          .Txt("NumeroEndereco", numero)
          .Txt("Complemento", complemento)
          .Txt("Cidade", cidade)
          .Txt("Cep", cep)
          .Txt("Estado", estado);
      arq.Gravar(l);
    }

    {
      ++registrosLote;
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Txt("CodigoCamara", codigos.PegarCodigoCamera())
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", DigitoOuBranco(r.DigitoConta))
          .Txt("Nome", r.Nome)
          .Txt("ChaveFavorecido", r.ChaveFavorecido)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Txt("FinalidadeTed", codigos.PegarFinalidadeTed());
      arq.Gravar(l);
    }
    {
      ++registrosLote;
      ++favorecidos;
      auto l = arq.Linha(SegmentoB());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Num("CpfFunc", r.CpfFunc)
          .Txt("Endereco", r.Logradouro + " " + r.Endereco)
          .Txt("NumeroEnder", r.NumeroEnder)
          .Txt("ComplEnder", r.ComplEnder)
          .Txt("Bairro", r.Bairro)
          .Txt("NomeMunic", r.NomeMunic)
          .Num("CEP", r.CEP)
          .Txt("SiglaEstado", r.SiglaEstado)
          .Txt("Razao6", razaoVazia ? "      " : "000000")
          .Txt("Razao8", razaoVazia ? "        " : "00000000");
      arq.Gravar(l);
    }
  }
  if (!chaveAberta.empty()) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", lotes)
        .Num("QtdRegistros", dados.TotalLinhas + favorecidos + 2 * lotes);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
