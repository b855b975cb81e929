#include "wagebase/banklayouts/nmoxOExportBesc.h"

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 189;
constexpr const char* kLeiaute = "Besc 189 posições";
constexpr int kBancoBesc = 27;

// clang-format off
const TnRegistroLeiaute& Registro10() {
  static const TnRegistroLeiaute r("Registro 10", kTamanho,
      {{1, 2, K::Literal, "CodigoRegistro", "10"},
       {3, 8, K::Codigo, "Convenio"},
       {9, 14, K::Numero, "NumeroSeqArq"},
       {15, 17, K::Literal, "Fixo", "001"},
       {18, 20, K::Numero, "CodigoBanco"},
       {21, 23, K::Literal, "Fixo", "AGL"},
       {24, 31, K::Data, "DataGerac", "ddmmyyyy"},
       {32, 37, K::Data, "HoraGeracao", "hhnnss"},
       {38, 189, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& Registro13() {
  static const TnRegistroLeiaute r("Registro 13", kTamanho,
      {{1, 2, K::Literal, "CodigoRegistro", "13"},
       {3, 8, K::Codigo, "Convenio"},
       {9, 14, K::Numero, "Sequencia"},
       {15, 18, K::Numero, "AgenciaEmpresa"},
       {19, 19, K::Texto, "DigitoAgenciaEmpresa"},
       {20, 31, K::Numero, "CodigoConta"},
       {32, 32, K::Texto, "DigitoContaEmpresa"},
       {33, 43, K::Zeros, "Zeros"},
       {44, 73, K::Texto, "Nome"},
       {74, 76, K::Numero, "CodigoBanco"},
       {77, 80, K::Numero, "NumeroAgencia"},
       {81, 81, K::Texto, "DigitoAgencia"},
       {82, 93, K::Numero, "NumeroConta"},
       {94, 94, K::Texto, "DigitoConta"},
       {95, 102, K::Data, "DataPgto", "ddmmyyyy"},
       {103, 110, K::Data, "DataPgto", "ddmmyyyy"},
       {111, 118, K::Data, "DataPgto", "ddmmyyyy"},
       {119, 127, K::Zeros, "Zeros"},
       {128, 129, K::Codigo, "TipoConta"},
       {130, 130, K::Literal, "Fixo", "1"},
       {131, 145, K::Credito, "ValorEvento"},
       {146, 189, K::Codigo, "Complemento"}});
  return r;
}

const TnRegistroLeiaute& Registro19() {
  static const TnRegistroLeiaute r("Registro 19", kTamanho,
      {{1, 2, K::Literal, "CodigoRegistro", "19"},
       {3, 8, K::Numero, "TotalRegistros"},
       {9, 25, K::Numero, "ValorTotal"},
       {26, 189, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

// Tail of record 13: blanks for a Besc account, the other-bank fields else.
std::string Complemento(int codigoBanco) {
  if (codigoBanco == kBancoBesc) return std::string(44, ' ');
  return "06" + std::string(11, ' ') + std::string(28, '0') + "6  ";
}

}  // namespace

std::string TmoxOExportBesc::Convenio(const std::string& numeroContrato) {
  std::string c = Copy(numeroContrato, 1, 6);
  while (Length(c) < 6) c.insert(0, "0");
  return c;
}

std::string TmoxOExportBesc::TipoConta(int tipoConta) {
  if (tipoConta == 1) return "01";
  if (tipoConta == 3) return "03";
  return "00";
}

std::string TmoxOExportBesc::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "AE" + Convenio(dados.NumeroContrato) + ".AGL");
}

void TmoxOExportBesc::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBesc::GravarArquivo(const TArqSal& dados) {
  const std::string convenio = Convenio(dados.NumeroContrato);
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(Registro10());
    l.Txt("Convenio", convenio)
        .Num("NumeroSeqArq", dados.NumeroSeqArq)
        .Num("CodigoBanco", dados.CodigoBanco)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual());
    arq.Gravar(l);
  }
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Registro13());
    l.Txt("Convenio", convenio)
        .Num("Sequencia", i + 2)  // the header is line 1
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgenciaEmpresa", dados.DigitoAgencia)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoContaEmpresa", dados.DigitoConta)
        .Txt("Nome", r.Nome)
        .Num("CodigoBanco", r.CodigoBanco)
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Txt("DigitoAgencia", r.DigitoAgencia)
        .Num("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", r.DigitoConta)
        .Data("DataPgto", r.DataPgto)
        .Data("DataPgto", r.DataPgto)
        .Data("DataPgto", r.DataPgto)
        .Txt("TipoConta", TipoConta(r.TipoConta))
        .Valor("ValorEvento", r.ValorEvento)
        .Txt("Complemento", Complemento(r.CodigoBanco));
    arq.Gravar(l);
  }
  // The total is the sum of the cents written in the records 13.
  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Registro19());
    l.Num("TotalRegistros", dados.TotalLinhas - 2).Num("ValorTotal", arq.CentavosArquivo());
    arq.Gravar(l);
  }
  arq.Concluir();
  // Also for a run without payees and during the automated calculation.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
