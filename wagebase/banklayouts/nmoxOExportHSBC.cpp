#include "wagebase/banklayouts/nmoxOExportHSBC.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "HSBC CNAB-240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 38, K::Texto, "NumeroContrato"},
       {39, 52, K::Brancos, "Brancos"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "HSBC"},
       {164, 177, K::Literal, "VersaoDensidade", "02001600CPGY2K"},
       {178, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 11, K::Literal, "TipoServico", "1C30"},
       {12, 13, K::Codigo, "CodigoOperacao"},
       {14, 16, K::Literal, "Versao", "020"},
       {33, 38, K::Texto, "NumeroContrato", {}, '0'},
       {39, 52, K::Brancos, "Brancos"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 212, K::Brancos, "Brancos"},
       {213, 220, K::Zeros, "Zeros"},
       {221, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 20, K::Literal, "Segmento", "A000000"},
       {29, 29, K::Brancos, "Brancos"},
       {42, 42, K::Texto, "DigitoConta", {}, '0'},
       {43, 43, K::Brancos, "Brancos"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {102, 104, K::Literal, "Moeda", "R$ "},
       {105, 121, K::Brancos, "Brancos"},
       {122, 134, K::Credito, "ValorEvento"},
       {135, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{33, 117, K::Brancos, "Brancos"},
       {118, 125, K::Zeros, "Zeros"},
       {126, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote(
      {{24, 26, K::Brancos, "Brancos"},
       {27, 41, K::Numero, "SomaValores"},
       {42, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo(
      {{18, 23, K::Numero, "QtdRegistrosMenosDois"},
       {30, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportHSBC::CodigoOperacao(int tipoConta) {
  switch (tipoConta) {
    case 1:
      return "01";
    case 2:
      return "05";
    case 3:
      return "03";
    case 6:
      return "07";
    default:
      return "00";
  }
}

std::string TmoxOExportHSBC::FormaDoTipoConta(int tipoConta) {
  const std::string forma = CodigoOperacao(tipoConta);
  return forma == "07" || forma == "00" ? std::string() : forma;
}

const char* TmoxOExportHSBC::NomeLeiaute() const { return kLeiaute; }

const TnRegistroLeiaute& TmoxOExportHSBC::RegistroSegmentoA() const { return SegmentoA(); }

std::string TmoxOExportHSBC::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq, "HSBC" + ComDigitos(CodigoEmpresa, 4) + ".txt");
}

void TmoxOExportHSBC::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting in G029 stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) { return FormaDoTipoConta(r.TipoConta); };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportHSBC::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  TnArquivoLeiaute arq(NomeLeiaute(), NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  bool loteAberto = false;
  int tipoContaLote = 0, lote = 0, lotes = 0, registrosLote = 0, segmentosB = 0;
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
    loteAberto = false;
  };

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    if (!loteAberto || r.TipoConta != tipoContaLote) {
      if (loteAberto) fecharLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      loteAberto = true;
      tipoContaLote = r.TipoConta;
      ++lotes;
      ++lote;
      // The company's agency only for operations 01 and 03, its account
      // only for 01, 03 and 05.
      const std::string op = CodigoOperacao(r.TipoConta);
      const bool comAgencia = op == "01" || op == "03";
      const bool comConta = comAgencia || op == "05";
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Txt("CodigoOperacao", op)
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", comAgencia ? dados.AgenciaEmpresa : 0);
      if (comConta)
        l.Num("CodigoConta", dados.CodigoConta).Txt("DigitoConta", dados.DigitoConta);
      else
        l.Num("CodigoConta", 1).Txt("DigitoConta", "");
      l.Txt("NomeEmpresa", dados.NomeEmpresa);
      arq.Gravar(l);
    }
    arq.SetFavorecido(r.ChaveFavorecido);
    {
      ++registrosLote;
      auto l = arq.Linha(RegistroSegmentoA());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Txt("NumeroDocumento", r.ChaveFavorecido + "-" + std::to_string(registrosLote))
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento);
      arq.Gravar(l);
    }
    {
      ++registrosLote;
      ++segmentosB;
      auto l = arq.Linha(SegmentoB());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Num("CpfFunc", r.CpfFunc);
      arq.Gravar(l);
    }
  }
  if (loteAberto) fecharLote();

  arq.SetFavorecido("");
  {
    const int registros = dados.TotalLinhas + segmentosB + 2 * lotes;
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdRegistrosMenosDois", registros - 2)
        .Num("QtdRegistros", registros);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Success notice and confirmation on every completed run, with or without payees.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
