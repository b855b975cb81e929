#include "wagebase/banklayouts/nmoxOExportSantanderBanespa.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Santander (Banespa) CNAB-240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Texto, "NumeroContrato"},
       {58, 58, K::Brancos, "DigitoAgencia"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "Banco Santander"},
       {164, 171, K::Literal, "VersaoDensidade", "06000000"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 9, K::Literal, "TipoRegistroOperacao", "1C"},
       {10, 11, K::Codigo, "TipoServico"},
       {14, 16, K::Literal, "VersaoLote", "031"},
       {33, 52, K::Texto, "NumeroContrato"},
       {58, 58, K::Brancos, "DigitoAgencia"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 172, K::Brancos, "Brancos"},
       {173, 177, K::Zeros, "Zeros"},
       {178, 212, K::Brancos, "Brancos"},
       {213, 220, K::Zeros, "Zeros"},
       {221, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 15, K::Literal, "Segmento", "A0"},
       {16, 17, K::Literal, "CodigoInstrucao", "00"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {29, 29, K::Texto, "DigitoAgencia"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {135, 154, K::Codigo, "NossoNumero"},
       {163, 177, K::Valor, "ValorReal"},
       {178, 217, K::Zeros, "Zeros"},
       {218, 219, K::Brancos, "Brancos"},  // no DOC purpose ("00" is no code)
       {220, 224, K::Codigo, "FinalidadeTed"},
       {225, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{126, 127, K::Codigo, "SiglaEstado"},
       {151, 214, K::Zeros, "Zeros"},
       {215, 225, K::Brancos, "Brancos"},
       {226, 230, K::Codigo, "Historico"},
       {231, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote(
      {{24, 41, K::Numero, "SomaValores"},
       {42, 65, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo({{30, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

std::string FormaDoLote(int tipoConta) {
  if (tipoConta == 2) return "05";
  if (tipoConta == 3) return "03";
  return "01";
}

}  // namespace

std::string TmoxOExportSantanderBanespa::GetHistoricoParaCredito(std::string_view origem,
                                                                 bool historicoDesejado) const {
  if (!historicoDesejado) return "00000";
  if (origem == "F") return "00087";
  if (origem == "C") {
    if (CodigoTipoCalc >= 20 && CodigoTipoCalc <= 23) return "02029";
    if (CodigoTipoCalc == 10 || CodigoTipoCalc == 12) return "02041";
    return "02007";
  }
  if (origem == "R") return "03239";
  return "00000";
}

std::string TmoxOExportSantanderBanespa::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "SantanderBanespa" + ComDigitos(CodigoEmpresa, 4) +
                                             ComDigitos(CodigoEstab, 2) +
                                             FormatDateTime("ddmmyyyy", dados.DataGerac) + ".txt");
}

void TmoxOExportSantanderBanespa::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportSantanderBanespa::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  const std::string digitoConta = DigitoOuBranco(dados.DigitoConta);

  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", digitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraAtual())
        .Num("NumeroSeqArq", PegarNSA());
    arq.Gravar(l);
  }

  // Whether a batch is open is kept apart from its account type: a payee
  // without account type still opens (and later closes) a batch of its own.
  bool loteAberto = false;
  int tipoContaLote = 0, servicoLote = 0, lote = 0, lotes = 0, registrosLote = 0, segmentosB = 0;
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
    arq.SetFavorecido(r.ChaveFavorecido);
    // Salaries go in a salary batch (service 30), a third party's payment in
    // a supplier batch (20), whatever bank the payee's account is in.
    const int servico = r.TipoServico == 20 ? 20 : 30;
    if (!loteAberto || r.TipoConta != tipoContaLote || servico != servicoLote) {
      if (loteAberto) fecharLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      loteAberto = true;
      tipoContaLote = r.TipoConta;
      servicoLote = servico;
      ++lotes;
      ++lote;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Txt("TipoServico", std::to_string(servico))
          .Txt("FormaLancamento", FormaDoLote(tipoContaLote))
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", digitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa);
      arq.Gravar(l);
    }
    {
      ++registrosLote;
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Txt("CodigoCamara", tipoContaLote == 3 ? "018" : "000")
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", DigitoOuBranco(r.DigitoConta))
          .Txt("Nome", r.Nome)
          .Txt("ChaveFavorecido", r.ChaveFavorecido)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Txt("NossoNumero",
               tipoContaLote >= 1 && tipoContaLote <= 6 ? std::string(20, ' ') : std::string(20, '0'))
          .Data("DataReal", r.DataPgto)
          .Valor("ValorReal", r.ValorEvento)
          .Txt("FinalidadeTed", tipoContaLote == 3 ? (r.Tipo == "P"   ? "00101"
                                                      : servico == 20 ? "00005"
                                                                      : "00004")
                                                   : "");
      arq.Gravar(l);
    }
    if (tipoContaLote >= 1 && tipoContaLote <= 3) {
      ++registrosLote;
      ++segmentosB;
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
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Txt("Historico", GetHistoricoParaCredito(r.Origem, dados.HistoricoParaCredito));
      arq.Gravar(l);
    }
  }
  if (loteAberto) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", lotes)
        .Num("QtdRegistros", dados.TotalLinhas + segmentosB + 2 * lotes);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
