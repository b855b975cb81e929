#include "wagebase/banklayouts/nMoxoExportBancoob200.h"

#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 200;
constexpr const char* kLeiaute = "Bancoob 200 posições";

// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", kTamanho,
      {{1, 5, K::Literal, "CodigoRegistro", "01756"},
       {6, 9, K::Numero, "AgenciaEmpresa"},
       {10, 16, K::Codigo, "NumeroContrato", {}, '0', true},
       {17, 26, K::Texto, "DescrTipoServ"},
       {27, 28, K::Numero, "IdentifServico"},
       {29, 30, K::Literal, "Fixo", "03"},
       {31, 38, K::Data, "DataPgto", "yyyymmdd"},
       {39, 200, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {{1, 2, K::Literal, "CodigoRegistro", "1C"},
       {3, 12, K::Codigo, "NumeroConta", {}, '0', true},
       {13, 52, K::Texto, "Nome"},
       {53, 66, K::Numero, "CpfFunc"},
       {67, 78, K::Brancos, "Brancos"},
       {79, 81, K::Literal, "Fixo", "000"},
       {82, 101, K::Texto, "ChaveFavorecido"},
       {102, 111, K::Brancos, "Brancos"},
       {112, 128, K::Credito, "ValorEvento"},
       {129, 200, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& Trailer() {
  static const TnRegistroLeiaute r("Trailer", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "9"},
       {2, 23, K::Zeros, "Zeros"},
       {24, 28, K::Numero, "TotalRegistros"},
       {29, 45, K::Numero, "ValorTotal"},
       {46, 200, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

}  // namespace

std::string TMoxoExportBancoob200::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "BANCOOB" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TMoxoExportBancoob200::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  // No payee bank field: a payee of another bank cannot be paid by this file.
  GetGerarSalario().SemBancoFavorecido = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TMoxoExportBancoob200::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(Header());
    l.Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("NumeroContrato", Copy(dados.NumeroContrato, 1, 7))
        .Txt("DescrTipoServ", dados.DescrTipoServ)
        .Num("IdentifServico", dados.IdentifServico)
        .Data("DataPgto", DataPgto);
    arq.Gravar(l);
  }
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Detalhe());
    l.Txt("NumeroConta", r.NumeroConta + r.DigitoConta)
        .Txt("Nome", r.Nome)
        .Num("CpfFunc", r.CpfFunc)
        .Txt("ChaveFavorecido", r.ChaveFavorecido)
        .Valor("ValorEvento", r.ValorEvento);
    arq.Gravar(l);
  }
  // The total is the sum of the cents written in the details.
  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Trailer());
    l.Num("TotalRegistros", dados.TotalLinhas - 2).Num("ValorTotal", arq.CentavosArquivo());
    arq.Gravar(l);
  }
  arq.Concluir();
  // Also for a run without payees and during the automated calculation.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
