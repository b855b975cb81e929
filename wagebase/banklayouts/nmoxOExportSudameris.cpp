#include "wagebase/banklayouts/nmoxOExportSudameris.h"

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
constexpr const char* kLeiaute = "Sudameris CNAB-240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Texto, "NumeroContrato"},
       {103, 132, K::Literal, "NomeBanco", "SUDAMERIS S.A."},
       {164, 171, K::Literal, "VersaoDensidade", "04001600"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 11, K::Literal, "TipoServico", "1C30"},
       {12, 13, K::Codigo, "CodigoOperacao"},
       {14, 16, K::Literal, "Versao", "030"},
       {33, 52, K::Texto, "NumeroContrato"},
       {103, 172, K::Brancos, "Brancos"},
       {173, 177, K::Zeros, "Zeros"},
       {178, 212, K::Brancos, "Brancos"},
       {213, 217, K::Zeros, "Zeros"},
       {218, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 20, K::Literal, "Segmento", "A000000"},
       {155, 177, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{126, 127, K::Codigo, "SiglaEstado"},
       {211, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote(
      {{24, 41, K::Numero, "SomaValores"},
       {42, 65, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo();
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportSudameris::CodigoOperacao(int tipoConta) {
  switch (tipoConta) {
    case 1:
      return "01";
    case 3:
      return "03";
    case 4:
      return "04";
    case 6:
      return "02";
    default:
      return "00";
  }
}

std::string TmoxOExportSudameris::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq, "Sudameris" + ComDigitos(CodigoEmpresa, 4) + ".txt");
}

void TmoxOExportSudameris::Executar() {
  TmoxOExportBase::Executar();
  // A payee whose account type has no form of posting here stays out, named.
  GetGerarSalario().FormaDoLeiaute = [](const TRegE& r) { return CodigoOperacao(r.TipoConta); };
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportSudameris::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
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
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Txt("CodigoOperacao", CodigoOperacao(r.TipoConta))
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
    {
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
    {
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
        .Num("QtdRegistros", dados.TotalLinhas + segmentosB + 2 * lotes);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Success notice and confirmation on every completed run, with or without payees.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
