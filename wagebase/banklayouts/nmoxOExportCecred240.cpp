#include "wagebase/banklayouts/nmoxOExportCecred240.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Cecred CNAB-240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Texto, "NumeroContrato"},
       {71, 72, K::Texto, "DigitoConta"},
       {164, 166, K::Literal, "VersaoLeiaute", "088"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 9, K::Literal, "TipoRegistroOperacao", "1C"},
       {10, 11, K::Numero, "CodigoServico"},
       {12, 13, K::Literal, "FormaLancamento", "30"},
       {33, 52, K::Texto, "NumeroContrato"},
       {71, 72, K::Texto, "DigitoConta"},
       {173, 177, K::Texto, "NumEnderEstab", {}, '0', true},
       {178, 192, K::Texto, "ComplEnderEstab"},
       {193, 212, K::Texto, "NomeMunic"},
       {213, 220, K::Numero, "CepEnderEstab"},
       {221, 222, K::Codigo, "SiglaEstado"},
       {223, 224, K::Literal, "Indicativo", "01"},
       {225, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 20, K::Literal, "SegmentoMovimentoCamara", "A000000"},
       {42, 43, K::Texto, "DigitoConta"},
       {155, 177, K::Zeros, "DataValorReal"},
       {178, 217, K::Brancos, "Brancos"},
       {218, 219, K::Codigo, "FinalidadeDoc"},
       {220, 224, K::Codigo, "FinalidadeTed"},
       {225, 226, K::Numero, "IdentifServico"},
       {227, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{126, 127, K::Codigo, "SiglaEstado"},
       {226, 240, K::Zeros, "Zeros"}});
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

std::string FinalidadeDoc(const TRegE& r, int bancoArquivo) {
  if (r.CodigoBanco == bancoArquivo) return "  ";
  if (r.TipoConta == 2) return "11";
  return r.Tipo == "P" ? "13" : "06";  // "13", FEBRABAN's "others": its DOC table has no alimony
}

// The central bank's TED purposes: alimony 00101, salaries 00004 (every
// other payee, as the file is of salaries).
std::string FinalidadeTed(const TRegE& r) { return r.Tipo == "P" ? "00101" : "00004"; }

}  // namespace

int TmoxOExportCecred240::CodigoServico(int tipoExportacao, int codigoTipoCalc) {
  switch (tipoExportacao) {
    case 1:
      switch (codigoTipoCalc) {
        case 1:
        case 8:
          return 30;
        case 7:
          return 54;
        case 10:
        case 12:
          return 56;
        case 20:
        case 21:
        case 23:
          return 51;
        default:
          return 0;
      }
    case 2:
      return 53;
    case 3:
      return 58;
    case 4:
      return 30;
    default:
      return 0;
  }
}

std::string TmoxOExportCecred240::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "Cecred240" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportCecred240::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportCecred240::GravarArquivo(TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  // Service codes over TipoContr, then the payees by company and code; a
  // stable order, so that the same data always gives the same file.
  std::vector<int> ordem(static_cast<std::size_t>(dados.TotalRegE()));
  std::iota(ordem.begin(), ordem.end(), 0);
  for (int i : ordem) {
    TRegE& r = dados.GetRegE(i);
    r.TipoContr = CodigoServico(r.TipoExportacao, r.CodigoTipoCalc);
  }
  std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
    const TRegE& x = dados.GetRegE(a);
    const TRegE& y = dados.GetRegE(b);
    if (x.CodigoEmpresa != y.CodigoEmpresa) return x.CodigoEmpresa < y.CodigoEmpresa;
    return x.TipoContr < y.TipoContr;
  });

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  const std::string digitoAgencia = DigitoOuBranco(dados.DigitoAgencia);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Num("NumeroInscricao", dados.InscrFederal)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", digitoAgencia)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Txt("NomeBanco", dados.NomeBanco)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  bool loteAberto = false;
  int tipoContaLote = 0, servicoLote = 0, lote = 0, lotes = 0, registrosLote = 0, favorecidos = 0;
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

  for (int i : ordem) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    if (!loteAberto || r.TipoConta != tipoContaLote || r.TipoContr != servicoLote) {
      if (loteAberto) fecharLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      loteAberto = true;
      tipoContaLote = r.TipoConta;
      servicoLote = r.TipoContr;
      ++lotes;
      ++lote;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("CodigoServico", r.TipoContr)
          .Num("TipoInscricao", dados.TipoInscr)
          .Num("NumeroInscricao", dados.InscrFederal)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", digitoAgencia)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", dados.Logradouro)
          .Txt("NumEnderEstab", dados.NumEnderEstab)
          .Txt("ComplEnderEstab", dados.ComplEnderEstab)
          .Txt("NomeMunic", dados.NomeMunic)
          .Num("CepEnderEstab", dados.CepEnderEstab)
          .Txt("SiglaEstado", dados.SiglaEstado);
      arq.Gravar(l);
    }
    {
      ++registrosLote;
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Txt("ChaveFavorecido", r.ChaveFavorecido)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Txt("FinalidadeDoc", FinalidadeDoc(r, dados.CodigoBanco))
          .Txt("FinalidadeTed", FinalidadeTed(r))
          .Num("IdentifServico", dados.IdentifServico);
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
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento);
      arq.Gravar(l);
    }
  }
  if (loteAberto) fecharLote();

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
