#include "wagebase/banklayouts/nmoxOExportBradesco500.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 500;
constexpr const char* kLeiaute = "Bradesco 500 posições";

// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "0"},
       {2, 9, K::Codigo, "NumeroContrato", {}, '0', true},
       {10, 10, K::Numero, "TipoInscr"},
       {11, 25, K::Codigo, "InscrFederal", {}, '0', true},
       {26, 65, K::Texto, "NomeEmpresa"},
       {66, 67, K::Literal, "Fixo", "70"},
       {68, 68, K::Literal, "Fixo", "1"},
       {69, 73, K::Numero, "NumeroSeqArq"},
       {74, 78, K::Brancos, "Brancos"},
       {79, 86, K::Data, "DataGerac", "yyyymmdd"},
       {87, 92, K::Data, "HoraGeracao", "hhnnss"},
       {93, 268, K::Brancos, "Brancos"},
       {269, 273, K::Numero, "AgenciaEmpresa"},
       {274, 280, K::Codigo, "CodigoConta", {}, '0', true},
       {281, 281, K::Texto, "DigitoConta"},
       {282, 494, K::Brancos, "Brancos"},
       {495, 500, K::Literal, "Sequencia", "000001"}});
  return r;
}

const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "1"},
       {2, 288, K::Brancos, "Brancos"},
       {289, 289, K::Literal, "Fixo", "0"},
       {290, 315, K::Texto, "Nome"},
       {316, 330, K::Codigo, "CpfFunc"},
       {331, 364, K::Brancos, "Brancos"},
       {365, 371, K::Numero, "NumeroDocumento"},
       {372, 379, K::Data, "DataPgto", "yyyymmdd"},
       {380, 386, K::Codigo, "NumeroConta", {}, '0', true},
       {387, 401, K::Credito, "ValorEvento"},
       {402, 432, K::Brancos, "Brancos"},
       {433, 439, K::Zeros, "Zeros"},
       {440, 494, K::Brancos, "Brancos"},
       {495, 500, K::Numero, "Sequencia"}});
  return r;
}

const TnRegistroLeiaute& Trailer() {
  static const TnRegistroLeiaute r("Trailer", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "9"},
       {2, 7, K::Numero, "TotalLinhas"},
       {8, 24, K::Numero, "ValorTotal"},
       {25, 494, K::Brancos, "Brancos"},
       {495, 500, K::Numero, "Sequencia"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportBradesco500::CpfInscricao(std::int64_t cpf) {
  const std::string s = ComDigitos(cpf, 11);
  // A longer number keeps all its digits, so that the field refuses it.
  if (s.size() != 11) return s + "0000";
  return s.substr(0, 9) + "0000" + s.substr(9);
}

std::string TmoxOExportBradesco500::NomeArquivo() const {
  return CaminhoArquivoLeiaute(
      PastaArq, "SA" + FormatDateTime("ddmm", DataGerac) + Copy(std::to_string(CodigoEstab), 1, 1) + "0.REM");
}

void TmoxOExportBradesco500::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  GetGerarSalario().Ordenar = "1, 5, 3, 10";
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBradesco500::GravarArquivo(const TArqSal& dados) {
  // The name does not identify the company: an existing file is not replaced
  // without asking.
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(Header());
    l.Txt("NumeroContrato", Copy(dados.NumeroContrato, 1, 8))
        .Num("TipoInscr", dados.TipoInscr)
        .Txt("InscrFederal", dados.InscrFederal)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Num("NumeroSeqArq", dados.NumeroSeqArq)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta);
    arq.Gravar(l);
  }

  std::string chaveAnterior;
  std::int64_t documento = 0;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    documento = i > 0 && r.ChaveFavorecido == chaveAnterior ? documento + 1 : dados.NumeroSeqArq;
    chaveAnterior = r.ChaveFavorecido;
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Detalhe());
    l.Txt("Nome", r.Nome)
        .Txt("CpfFunc", CpfInscricao(r.CpfFunc))
        .Num("NumeroDocumento", documento)
        .Data("DataPgto", r.DataPgto)
        .Txt("NumeroConta", r.NumeroConta)
        .Valor("ValorEvento", r.ValorEvento)
        .Num("Sequencia", i + 2);
    arq.Gravar(l);
  }

  // The total is the sum of the cents written.
  arq.SetFavorecido("");
  {
    const int linhas = arq.LinhasGravadas() + 1;
    auto l = arq.Linha(Trailer());
    l.Num("TotalLinhas", linhas).Num("ValorTotal", arq.CentavosArquivo()).Num("Sequencia", linhas);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Also for a run without payees.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
