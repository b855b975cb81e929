#include "wagebase/banklayouts/nmoxOExportMercantil240.h"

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
constexpr const char* kLeiaute = "Mercantil do Brasil CNAB-240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Texto, "NumeroContrato"},
       {71, 71, K::Codigo, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "BANCO MERCANTIL DO BRASIL"},
       {164, 171, K::Literal, "VersaoDensidade", "05000000"},
       {172, 186, K::Numero, "InscricaoEmpresa"},
       {187, 191, K::Brancos, "Brancos"},
       {192, 196, K::Literal, "Zeros", "0000A"},
       {197, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 16, K::Literal, "OperacaoServicoVersao", "1C3001030"},
       {33, 52, K::Texto, "NumeroContrato"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Codigo, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {173, 177, K::Numero, "NumEnderEstab"},
       {178, 192, K::Texto, "ComplEnderEstab"},
       {193, 212, K::Texto, "NomeMunic"},
       {213, 220, K::Numero, "CepEnderEstab"},
       {221, 222, K::Codigo, "SiglaEstado"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 20, K::Literal, "Segmento", "A000000"},
       {42, 42, K::Codigo, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {102, 104, K::Brancos, "Brancos"},
       {155, 177, K::Zeros, "Zeros"},
       {178, 217, K::Brancos, "Brancos"},
       {218, 219, K::Literal, "Finalidade", "00"},
       {220, 229, K::Brancos, "Brancos"}});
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
