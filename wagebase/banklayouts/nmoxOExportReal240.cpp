#include "wagebase/banklayouts/nmoxOExportReal240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Real CNAB-240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{19, 32, K::Codigo, "NumeroInscricao", {}, '0', true},
       {33, 52, K::Texto, "NumeroContrato"},
       {59, 70, K::Codigo, "CodigoConta", {}, '0', true},
       {71, 72, K::Texto, "DigitoConta"},
       {103, 132, K::Literal, "NomeBanco", "ABN AMRO REAL S.A."},
       {164, 171, K::Literal, "VersaoDensidade", "04001600"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 16, K::Literal, "OperacaoServicoVersao", "1C3001030"},
       {19, 32, K::Codigo, "NumeroInscricao", {}, '0', true},
       {33, 52, K::Texto, "NumeroContrato"},
       {59, 70, K::Codigo, "CodigoConta", {}, '0', true},
       {71, 72, K::Texto, "DigitoConta"},
       {103, 172, K::Brancos, "Brancos"},
       {173, 177, K::Zeros, "Zeros"},
       {178, 212, K::Brancos, "Brancos"},
       {213, 217, K::Zeros, "Zeros"},
       {218, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{18, 20, K::Literal, "CodigoCamara", "700"},
       {30, 41, K::Codigo, "NumeroConta", {}, '0', true},
       {42, 43, K::Texto, "DigitoConta"},
       {74, 93, K::Brancos, "Brancos"},
       {163, 177, K::Valor, "ValorReal"},
       {178, 217, K::Brancos, "Brancos"},
       {218, 219, K::Literal, "Finalidade", "06"},
       {220, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB({{211, 240, K::Brancos, "Brancos"}});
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

std::string TmoxOExportReal240::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "REAL240" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportReal240::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportReal240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", dados.TipoInscr)
        .Txt("NumeroInscricao", dados.InscrFederal)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", dados.DigitoAgencia)
        .Txt("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  // Whether a batch is open is kept apart from its account type: a payee
  // without account type still opens a batch of its own.
  bool loteAberto = false;
  int tipoContaLote = 0, lote = 0, registrosLote = 0;
  auto fecharLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    // The sum is that of the cents written in the batch's segments A.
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
    if (!loteAberto || r.TipoConta != tipoContaLote) {
      if (loteAberto) fecharLote();
      arq.SetFavorecido(r.ChaveFavorecido);
      loteAberto = true;
      tipoContaLote = r.TipoConta;
      ++lote;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("TipoInscricao", dados.TipoInscr)
          .Txt("NumeroInscricao", dados.InscrFederal)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", dados.DigitoAgencia)
          .Txt("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa);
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
          .Txt("DigitoAgencia", r.DigitoAgencia)
          .Txt("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Data("DataReal", r.DataPgto)
          .Valor("ValorReal", r.ValorEvento);
      arq.Gravar(l);
    }
    {
      ++registrosLote;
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
        .Num("QtdLotes", lote)
        .Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
