#include "wagebase/banklayouts/nmoxOExportBNPParibas240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/CodigoInstrucao.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "BNP Paribas 240";
constexpr int kInstrucao = 1;  // salary credit by transfer

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{1, 8, K::Literal, "Banco", "75200000"},
       {33, 52, K::Codigo, "Convenio", {}, '0', true},
       {58, 58, K::Literal, "DigitoAgencia", "0"},
       {59, 61, K::Brancos, "Brancos"},
       {62, 70, K::Numero, "CodigoConta"},
       {71, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "BANCO BNP PARIBAS"},
       {164, 171, K::Literal, "VersaoLeiaute", "08200000"},
       {172, 234, K::Brancos, "Brancos"},
       {235, 240, K::Literal, "Zeros", "000000"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{1, 3, K::Literal, "CodigoBanco", "752"},
       {10, 11, K::Literal, "TipoServico", "30"},
       {12, 13, K::Literal, "FormaLancamento", "03"},
       {14, 16, K::Literal, "VersaoLote", "042"},
       {18, 18, K::Literal, "TipoInscricao", "2"},
       {33, 52, K::Codigo, "Convenio", {}, '0', true},
       {58, 58, K::Literal, "DigitoAgencia", "0"},
       {59, 61, K::Brancos, "Brancos"},
       {62, 70, K::Numero, "CodigoConta"},
       {71, 72, K::Brancos, "Brancos"},
       {213, 220, K::Codigo, "Cep", {}, '0'},
       {223, 234, K::Brancos, "Brancos"},
       {235, 240, K::Literal, "Zeros", "000000"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{1, 3, K::Literal, "CodigoBanco", "752"},
       {14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Codigo, "CodigoInstrucao"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {74, 89, K::Codigo, "ChaveFavorecido"},
       {90, 93, K::Brancos, "Brancos"},
       {135, 177, K::Zeros, "Zeros"},
       {178, 217, K::Brancos, "Brancos"},
       {218, 219, K::Codigo, "FinalidadeDoc"},
       {220, 224, K::Codigo, "FinalidadeTed"},
       {225, 226, K::Brancos, "Brancos"},
       {227, 230, K::Literal, "Zeros", "0000"},
       {231, 234, K::Brancos, "Brancos"},
       {235, 240, K::Literal, "Zeros", "000000"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{1, 3, K::Literal, "CodigoBanco", "752"},
       {226, 240, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote(
      {{1, 3, K::Literal, "CodigoBanco", "752"},
       {60, 234, K::Brancos, "Brancos"},
       {235, 240, K::Literal, "Zeros", "000000"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo(
      {{1, 8, K::Literal, "Banco", "75299999"},
       {18, 23, K::Literal, "QtdLotes", "000000"},
       {36, 234, K::Brancos, "Brancos"},
       {235, 240, K::Literal, "Zeros", "000000"}});
  return r;
}
// clang-format on

std::string Favorecido(const TRegE& r) { return r.ChaveFavorecido + " (" + r.Nome + ")"; }

}  // namespace

std::string TmoxOExportBNPParibas240::PegarCodigoOper(int tipoConta, double valorCredito,
                                                      double valorTransfEletronica) {
  switch (tipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      return valorTransfEletronica > valorCredito ? "03" : "41";
    case 6:
      return "02";
    default:
      return "00";
  }
}

std::string TmoxOExportBNPParibas240::CriarNomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, dados.CodigoConta + FormatDateTime("ddmmyyyy", dados.DataGerac) +
                                             std::to_string(dados.NumeroSeqArq) + ".REM");
}

void TmoxOExportBNPParibas240::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting here stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) {
    return PegarCodigoOper(r.TipoConta, r.ValorEvento, 0);
  };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBNPParibas240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  // Payees the bank cannot take are refused before anything is written: an
  // account type 0 or a credit that is neither TED nor DOC has no code.
  std::vector<TnOperacaoDocTed> formas;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    if (r.TipoConta == 0)
      throw Exception("Leiaute " + std::string(kLeiaute) + ": o favorecido " + Favorecido(r) +
                      " não tem tipo de conta. Arquivo não gerado.");
    formas.push_back(ObterOperacaoDocTed(dados, r.ValorEvento, kInstrucao, r.DataPgto));
    if (formas.back() == TnOperacaoDocTed::Nenhuma)
      throw Exception("Leiaute " + std::string(kLeiaute) + ": o crédito do favorecido " + Favorecido(r) +
                      " não é TED nem DOC. Arquivo não gerado.");
  }

  TnArquivoLeiaute arq(kLeiaute, CriarNomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("Convenio", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  const std::string instrucao = ObterCodigoInstrucao(dados, kInstrucao);
  int lote = 0, registrosLote = 0;
  auto trailerLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("Lote", lote).Num("QtdRegistros", registrosLote + 2).Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    registrosLote = 0;
  };

  std::string codigoLote;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    const std::string codigo = PegarCodigoOper(r.TipoConta, r.ValorEvento, dados.LimiarTed(r));
    if (codigo != codigoLote) {
      if (!codigoLote.empty()) trailerLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      codigoLote = codigo;
      ++lote;
      auto l = arq.Linha(HeaderLote());
      l.Num("Lote", lote)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("Convenio", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", dados.Logradouro)
          .Txt("NumeroEndereco", dados.NumEnderEstab)
          .Txt("Complemento", dados.ComplEnderEstab)
          .Txt("Cidade", dados.NomeMunic)
          .Txt("Cep", dados.CepEnderEstab)
          .Txt("Estado", dados.SiglaEstado);
      arq.Gravar(l);
    }

    const bool ted = formas[static_cast<std::size_t>(i)] == TnOperacaoDocTed::Ted;
    std::string camara, doc, finTed;
    if (ted) {
      camara = "018";
      doc = "00";
      finTed = r.TipoConta == 1 ? "00010" : "";
    } else {
      camara = "700";
      doc = r.TipoConta == 1 ? "01" : r.TipoConta == 2 ? "11" : "";
      finTed = "00000";
    }
    {
      auto l = arq.Linha(SegmentoA());
      l.Num("Lote", lote)
          .Num("Sequencia", ++registrosLote)
          .Txt("CodigoInstrucao", instrucao)
          .Txt("CodigoCamara", camara)
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", DigitoOuBranco(r.DigitoConta))
          .Txt("Nome", r.Nome)
          .Txt("ChaveFavorecido", r.ChaveFavorecido)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Txt("FinalidadeDoc", doc)
          .Txt("FinalidadeTed", finTed);
      arq.Gravar(l);
    }
    {
      auto l = arq.Linha(SegmentoB());
      l.Num("Lote", lote)
          .Num("Sequencia", ++registrosLote)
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
  // The last batch trailer, written also when no payee was.
  trailerLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
