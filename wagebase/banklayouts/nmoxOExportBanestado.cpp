#include "wagebase/banklayouts/nmoxOExportBanestado.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 150;
constexpr const char* kLeiaute = "Banestado 150 posições";

// clang-format off
const TnRegistroLeiaute& Registro0() {
  static const TnRegistroLeiaute r("Registro 0", kTamanho,
      {{1, 29, K::Literal, "CodigoRegistro", "0PIBPAGTOS.INTEGR.BANESTADO01"},
       {30, 49, K::Literal, "Servico", "REMESSA PAGTOS"},
       {50, 57, K::Data, "DataGerac", "yyyymmdd"},
       {58, 63, K::Data, "HoraGeracao", "hhnnss"},
       {64, 66, K::Numero, "AgenciaEmpresa"},
       {67, 73, K::Numero, "CodigoConta"},
       {74, 103, K::Texto, "NomeEmpresa"},
       {104, 138, K::Brancos, "Brancos"},
       {139, 144, K::Numero, "NumeroSeqArq"},
       {145, 150, K::Literal, "Sequencia", "000001"}});
  return r;
}

const TnRegistroLeiaute& Registro1() {
  static const TnRegistroLeiaute r("Registro 1", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "1"},
       {2, 3, K::Codigo, "TipoConta"},
       {4, 19, K::Zeros, "Zeros"},
       {20, 59, K::Texto, "Nome"},
       {60, 63, K::Numero, "CodigoBanco"},
       {64, 67, K::Numero, "NumeroAgencia"},
       {68, 78, K::Numero, "NumeroConta"},
       {79, 84, K::Data, "Competencia", "yyyymm"},
       {85, 92, K::Data, "DataPgto", "yyyymmdd"},
       {93, 106, K::Credito, "ValorEvento"},
       {107, 109, K::Literal, "Fixo", "011"},
       {110, 139, K::Texto, "ChaveFavorecido"},
       {140, 144, K::Brancos, "Brancos"},
       {145, 150, K::Numero, "Sequencia"}});
  return r;
}

const TnRegistroLeiaute& Registro9() {
  static const TnRegistroLeiaute r("Registro 9", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "9"},
       {2, 7, K::Numero, "TotalRegistros"},
       {8, 13, K::Zeros, "Zeros"},
       {14, 28, K::Numero, "ValorTotal"},
       {29, 118, K::Zeros, "Zeros"},
       {119, 144, K::Brancos, "Brancos"},
       {145, 150, K::Numero, "TotalLinhas"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportBanestado::TipoConta(int tipoConta) {
  switch (tipoConta) {
    case 1:
      return "01";
    case 2:
      return "02";
    case 4:
      return "03";
    case 6:
      return "05";
    default:
      return "00";
  }
}

std::string TmoxOExportBanestado::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "BANESTADO" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportBanestado::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBanestado::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(Registro0());
    l.Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Registro1());
    l.Txt("TipoConta", TipoConta(r.TipoConta))
        .Txt("Nome", r.Nome)
        .Num("CodigoBanco", r.CodigoBanco)
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Num("NumeroConta", r.NumeroConta)
        .Data("Competencia", r.DataPgto)
        .Data("DataPgto", r.DataPgto)
        .Valor("ValorEvento", r.ValorEvento)
        .Txt("ChaveFavorecido", r.ChaveFavorecido)
        .Num("Sequencia", i + 2);  // the header is line 1
    arq.Gravar(l);
  }
  // The total is the sum of the cents written in the records 1.
  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Registro9());
    l.Num("TotalRegistros", dados.TotalLinhas - 2)
        .Num("ValorTotal", arq.CentavosArquivo())
        .Num("TotalLinhas", dados.TotalLinhas);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
