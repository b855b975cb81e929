#include "wagebase/banklayouts/nmoxOExportMercantil240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Mercantil do Brasil CNAB-240";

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
       {58, 58, K::Texto, "DigitoAgencia"},
       {59, 70, K::Numero, "CodigoConta"},
       {71, 71, K::Codigo, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {73, 102, K::Texto, "NomeEmpresa"},
       {103, 132, K::Literal, "NomeBanco", "BANCO MERCANTIL DO BRASIL"},
       {133, 142, K::Brancos, "Brancos"},
       {143, 143, K::Literal, "CodigoRemessa", "1"},
       {144, 151, K::Data, "DataGerac", "ddmmyyyy"},
       {152, 157, K::Data, "HoraGeracao", "hhnnss"},
       {158, 163, K::Numero, "NumeroSeqArq"},
       {164, 171, K::Literal, "VersaoDensidade", "05000000"},
       {172, 186, K::Numero, "InscricaoEmpresa"},
       {187, 191, K::Brancos, "Brancos"},
       {192, 196, K::Literal, "Zeros", "0000A"},
       {197, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r("Header de lote", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 16, K::Literal, "OperacaoServicoVersao", "1C3001030"},
       {17, 17, K::Brancos, "Brancos"},
       {18, 18, K::Numero, "TipoInscricao"},
       {19, 32, K::Numero, "NumeroInscricao"},
       {33, 52, K::Texto, "NumeroContrato"},
       {53, 57, K::Numero, "AgenciaEmpresa"},
       {58, 58, K::Brancos, "Brancos"},
       {59, 70, K::Numero, "CodigoConta"},
       {71, 71, K::Codigo, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {73, 102, K::Texto, "NomeEmpresa"},
       {103, 142, K::Brancos, "Brancos"},
       {143, 172, K::Texto, "Logradouro"},
       {173, 177, K::Numero, "NumEnderEstab"},
       {178, 192, K::Texto, "ComplEnderEstab"},
       {193, 212, K::Texto, "NomeMunic"},
       {213, 220, K::Numero, "CepEnderEstab"},
       {221, 222, K::Codigo, "SiglaEstado"},
       {223, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r("Segmento A", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 20, K::Literal, "Segmento", "A000000"},
       {21, 23, K::Numero, "BancoFavorecido"},
       {24, 28, K::Numero, "NumeroAgencia"},
       {29, 29, K::Texto, "DigitoAgencia"},
       {30, 41, K::Numero, "NumeroConta"},
       {42, 42, K::Codigo, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {44, 73, K::Texto, "Nome"},
       {74, 93, K::Codigo, "ChaveFavorecido"},
       {94, 101, K::Data, "DataPgto", "ddmmyyyy"},
       {102, 104, K::Brancos, "Brancos"},
       {105, 119, K::Zeros, "QuantidadeMoeda"},
       {120, 134, K::Credito, "ValorEvento"},
       {135, 154, K::Brancos, "Brancos"},
       {155, 177, K::Zeros, "Zeros"},
       {178, 217, K::Brancos, "Brancos"},
       {218, 219, K::Literal, "Finalidade", "00"},
       {220, 229, K::Brancos, "Brancos"},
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
       {42, 65, K::Zeros, "Zeros"},
       {66, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r("Trailer de arquivo", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 8, K::Literal, "Lote", "99999"},
       {9, 17, K::Brancos, "Brancos"},
       {18, 23, K::Numero, "QtdLotes"},
       {24, 29, K::Numero, "QtdRegistros"},
       {30, 35, K::Literal, "QtdContas", "000000"},
       {36, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportMercantil240_U::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "Mercantil" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportMercantil240_U::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportMercantil240_U::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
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
        .Num("NumeroSeqArq", dados.NumeroSeqArq)
        .Num("InscricaoEmpresa", dados.InscrFederal);
    arq.Gravar(l);
  }

  bool loteAberto = false;
  int tipoContaLote = 0, lote = 0, lotes = 0, registrosLote = 0;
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
    arq.SetFavorecido(r.ChaveFavorecido);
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
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", dados.Logradouro)
          .Num("NumEnderEstab", dados.NumEnderEstab)
          .Txt("ComplEnderEstab", dados.ComplEnderEstab)
          .Txt("NomeMunic", dados.NomeMunic)
          .Num("CepEnderEstab", dados.CepEnderEstab)
          .Txt("SiglaEstado", dados.SiglaEstado);
      arq.Gravar(l);
    }
    ++registrosLote;
    auto l = arq.Linha(SegmentoA());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("Sequencia", registrosLote)
        .Num("BancoFavorecido", r.CodigoBanco)
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Txt("DigitoAgencia", r.DigitoAgencia)
        .Num("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", r.DigitoConta)
        .Txt("Nome", r.Nome)
        .Txt("ChaveFavorecido", r.ChaveFavorecido)
        .Data("DataPgto", r.DataPgto)
        .Valor("ValorEvento", r.ValorEvento);
    arq.Gravar(l);
  }
  if (loteAberto) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", lotes)
        .Num("QtdRegistros", dados.TotalLinhas + 2 * lotes);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Success notice and confirmation on every completed run, with or without payees.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
