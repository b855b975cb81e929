#include "wagebase/banklayouts/nmoxOExportBanrisul240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/salarypayment/nMoxOExportBanrisulHolerit.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Banrisul CNAB-240";

// Record tables, one row per field as the layout gives it.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r("Header de arquivo", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 8, K::Literal, "LoteTipo", "00000"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 18, K::Numero, "TipoInscricao"},
       {19, 32, K::Numero, "NumeroInscricao"},
       {33, 52, K::Texto, "NumeroContrato"},
       {53, 57, K::Numero, "AgenciaEmpresa"},
       {58, 58, K::Literal, "DigitoAgencia", "0"},
       {59, 61, K::Literal, "Zeros", "000"},
       {62, 71, K::Numero, "CodigoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {73, 102, K::Texto, "NomeEmpresa"},
       {103, 132, K::Literal, "NomeBanco", "BANRISUL"},
       {133, 142, K::Brancos, "Brancos"},
       {143, 143, K::Literal, "CodigoRemessa", "1"},
       {144, 151, K::Data, "DataGerac", "ddmmyyyy"},
       {152, 157, K::Data, "HoraGeracao", "hhnnss"},
       {158, 163, K::Numero, "NumeroSeqArq"},
       {164, 166, K::Literal, "VersaoLeiaute", "030"},
       {167, 171, K::Literal, "Densidade", "00000"},
       {172, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r("Header de lote", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 11, K::Literal, "TipoOperacaoServico", "1C30"},
       {12, 13, K::Codigo, "FormaLancamento"},
       {14, 16, K::Literal, "VersaoLote", "030"},
       {17, 17, K::Brancos, "Brancos"},
       {18, 18, K::Numero, "TipoInscricao"},
       {19, 32, K::Numero, "NumeroInscricao"},
       {33, 37, K::Texto, "NumeroContrato"},
       {38, 52, K::Brancos, "Brancos"},
       {53, 57, K::Numero, "AgenciaEmpresa"},
       {58, 61, K::Literal, "Zeros", "0000"},
       {62, 71, K::Numero, "CodigoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {73, 102, K::Texto, "NomeEmpresa"},
       {103, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r("Segmento A", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 17, K::Literal, "SegmentoMovimento", "A000"},
       {18, 20, K::Literal, "CodigoCamara", "010"},
       {21, 23, K::Numero, "BancoFavorecido"},
       {24, 28, K::Numero, "NumeroAgencia"},
       {29, 29, K::Brancos, "Brancos"},
       {30, 41, K::Numero, "NumeroConta"},
       {42, 42, K::Codigo, "DigitoConta", {}, '0', true},
       {43, 43, K::Brancos, "Brancos"},
       {44, 73, K::Texto, "Nome"},
       {74, 79, K::Codigo, "CodigoFavorecido", {}, '0', true},
       {80, 88, K::Codigo, "ChaveFavorecido"},
       {89, 93, K::Literal, "Finalidade", "00004"},
       {94, 101, K::Data, "DataPgto", "ddmmyyyy"},
       {102, 104, K::Literal, "Moeda", "BRL"},
       {105, 119, K::Zeros, "QuantidadeMoeda"},
       {120, 134, K::Credito, "ValorEvento"},
       {135, 154, K::Brancos, "NossoNumero"},
       {155, 162, K::Data, "DataReal", "ddmmyyyy"},
       {163, 177, K::Valor, "ValorReal"},
       {178, 202, K::Brancos, "Brancos"},
       {203, 203, K::Literal, "TipoInscricao", "1"},
       {204, 217, K::Numero, "CpfFunc"},
       {218, 229, K::Brancos, "Brancos"},
       {230, 230, K::Literal, "Aviso", "0"},
       {231, 240, K::Brancos, "Ocorrencias"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r("Trailer de lote", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "5"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdRegistros"},
       {24, 41, K::Numero, "SomaValores"},
       {42, 59, K::Zeros, "SomaMoeda"},
       {60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r("Trailer de arquivo", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 8, K::Literal, "LoteTipo", "99999"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdLotes"},
       {24, 29, K::Numero, "QtdRegistros"},
       {30, 35, K::Literal, "QtdContas", "000000"},
       {36, 240, K::Brancos, "Brancos"}});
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
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBanrisul240::GravarArquivo(const TArqSal& dados) {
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
        .Txt("DigitoConta", Copy(r.DigitoConta, 1, 1))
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
