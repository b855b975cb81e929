#include "wagebase/banklayouts/nmoxOExportBanrisul240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/salarypayment/nMoxOExportBanrisulHolerit.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Banrisul CNAB-240";

// Record tables, one row per field as the layout gives it.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Texto, "NumeroContrato"},
       {58, 58, K::Literal, "DigitoAgencia", "0"},
       {59, 61, K::Literal, "Zeros", "000"},
       {62, 71, K::Numero, "CodigoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "BANRISUL"},
       {164, 166, K::Literal, "VersaoLeiaute", "030"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 11, K::Literal, "TipoOperacaoServico", "1C30"},
       {14, 16, K::Literal, "VersaoLote", "030"},
       {33, 37, K::Texto, "NumeroContrato"},
       {38, 52, K::Brancos, "Brancos"},
       {58, 61, K::Literal, "Zeros", "0000"},
       {62, 71, K::Numero, "CodigoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{18, 20, K::Literal, "CodigoCamara", "010"},
       {29, 29, K::Brancos, "Brancos"},
       {42, 42, K::Codigo, "DigitoConta", {}, '0', true},
       {43, 43, K::Brancos, "Brancos"},
       {74, 79, K::Codigo, "CodigoFavorecido", {}, '0', true},
       {80, 88, K::Codigo, "ChaveFavorecido"},
       {89, 93, K::Literal, "Finalidade", "00004"},
       {163, 177, K::Valor, "ValorReal"},
       {178, 202, K::Brancos, "Brancos"},
       {203, 203, K::Literal, "TipoInscricao", "1"},
       {204, 217, K::Numero, "CpfFunc"},
       {218, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote(
      {{24, 41, K::Numero, "SomaValores"},
       {60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo();
  return r;
}
// clang-format on

// Form of posting of a batch, by account type.
std::string FormaDoTipoConta(int tipoConta) {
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

}  // namespace

std::string TmoxOExportBanrisul240::NomeArquivo() const {
  return CaminhoArquivoLeiaute(
      PastaArq, "BANRISUL240" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportBanrisul240::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting here stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) { return FormaDoTipoConta(r.TipoConta); };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBanrisul240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const std::unique_ptr<TmoxOExportBanrisulHolerit> holerite = ConferirHolerit(dados);

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  int tipoAberto = 0, lote = 0, registrosLote = 0, lotes = 0;
  bool aberto = false;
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
    if (!aberto || r.TipoConta != tipoAberto) {
      if (aberto) fecharLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      aberto = true;
      tipoAberto = r.TipoConta;
      ++lote;
      ++lotes;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Txt("FormaLancamento", FormaDoTipoConta(r.TipoConta))
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa);
      arq.Gravar(l);
    }
    ++registrosLote;
    auto l = arq.Linha(SegmentoA());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("Sequencia", registrosLote)
        .Num("BancoFavorecido", r.CodigoBanco)
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Num("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", r.DigitoConta)
        .Txt("Nome", LimparAcentuacao(r.Nome))
        .Txt("CodigoFavorecido", Copy(r.ChaveFavorecido, 2, 7))
        .Txt("ChaveFavorecido", r.ChaveFavorecido)
        .Data("DataPgto", r.DataPgto)
        .Valor("ValorEvento", r.ValorEvento)
        .Data("DataReal", r.DataPgto)
        .Valor("ValorReal", r.ValorEvento)
        .Num("CpfFunc", r.CpfFunc);
    arq.Gravar(l);
    if (holerite) PassarFavorecidoHoleriteBanrisul(*holerite, r);
  }
  if (aberto) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", lotes)
        .Num("QtdRegistros", dados.TotalLinhas + 2 * lotes);
    arq.Gravar(l);
  }
  ConcluirArquivos(arq, holerite.get());
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  AvisarHolerit(holerite.get());
  return arq.Caminho();
}
