#include "wagebase/banklayouts/nmoxOExportBesc240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Besc CNAB-240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Texto, "NumeroContrato"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "BANCO EST STA CATARINA SA"},
       {164, 175, K::Literal, "VersaoDensidade", "02000000AGL0"},
       {176, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 11, K::Literal, "TipoServico", "1C30"},
       {14, 16, K::Literal, "Versao", "020"},
       {33, 52, K::Texto, "NumeroContrato"},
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
      {{14, 20, K::Literal, "Segmento", "A000000"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {74, 84, K::Numero, "CpfFunc"},
       {85, 93, K::Brancos, "Brancos"},
       {105, 119, K::Numero, "ValorCincoDecimais"},
       {135, 142, K::Data, "DataReal", "ddmmyyyy"},
       {143, 145, K::Literal, "Finalidade", "101"},
       {146, 162, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r("Trailer de lote", kTamanho,
      {{1, 3, K::Literal, "CodigoBanco", "027"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "5"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdSegmentos"},
       {24, 41, K::Numero, "SomaValores"},
       {42, 59, K::Numero, "SomaCincoDecimais"},
       {60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r =
      febraban240::TrailerArquivo({{1, 8, K::Literal, "BancoLote", "02799999"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportBesc240::FormaLancamento(int tipoConta) {
  if (tipoConta == 1) return "01";
  if (tipoConta == 3) return "03";
  return "00";
}

std::int64_t TmoxOExportBesc240::CincoDecimais(double valor) { return Round(valor * 100000.0); }

std::string TmoxOExportBesc240::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "AE" + PreencherEsquerda(Copy(dados.NumeroContrato, 1, 6), 6, "0") + ".AGL");
}

void TmoxOExportBesc240::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting here stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) { return FormaLancamento(r.TipoConta); };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBesc240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", dados.DigitoAgencia)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  bool loteAberto = false;
  int tipoContaLote = 0, lote = 0, lotes = 0, segmentos = 0;
  std::int64_t cincoDecimaisLote = 0;  // five-decimal amounts written in the batch
  auto fecharLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("Lote", lote)
        .Num("QtdSegmentos", segmentos)
        .Num("SomaValores", arq.CentavosLote())
        .Num("SomaCincoDecimais", cincoDecimaisLote);
    arq.Gravar(l);
    arq.ZerarLote();
    cincoDecimaisLote = 0;
    segmentos = 0;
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
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Txt("FormaLancamento", FormaLancamento(r.TipoConta))
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", dados.DigitoAgencia)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa);
      arq.Gravar(l);
    }
    arq.SetFavorecido(r.ChaveFavorecido);
    ++segmentos;
    const std::int64_t cincoDecimais = CincoDecimais(r.ValorEvento);
    auto l = arq.Linha(SegmentoA());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("Sequencia", segmentos)
        .Num("BancoFavorecido", r.CodigoBanco)
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Txt("DigitoAgencia", r.DigitoAgencia)
        .Num("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", r.DigitoConta)
        .Txt("Nome", r.Nome)
        .Num("CpfFunc", r.CpfFunc)
        .Data("DataPgto", r.DataPgto)
        .Num("ValorCincoDecimais", cincoDecimais)
        .Valor("ValorEvento", r.ValorEvento)
        .Data("DataReal", r.DataPgto);
    arq.Gravar(l);
    cincoDecimaisLote += cincoDecimais;
  }
  if (loteAberto) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("QtdLotes", lotes).Num("QtdRegistros", dados.TotalLinhas + 2 * lotes);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
