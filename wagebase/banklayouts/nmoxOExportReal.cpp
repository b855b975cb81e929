#include "wagebase/banklayouts/nmoxOExportReal.h"

#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 200;
constexpr const char* kLeiaute = "Real 200 posições";

// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "0"},
       {2, 9, K::Brancos, "Brancos"},
       {10, 11, K::Numero, "IdentifServico"},
       {12, 26, K::Texto, "DescrTipoServ"},
       {27, 46, K::Texto, "NomeEmpresa"},
       {47, 76, K::Brancos, "Brancos"},
       {77, 79, K::Numero, "CodigoBanco"},
       {80, 94, K::Literal, "NomeBanco", "REAL"},
       {95, 100, K::Data, "DataGerac", "ddmmyy"},
       {101, 108, K::Literal, "Densidade", "01600BPI"},
       {109, 194, K::Brancos, "Brancos"},
       {195, 200, K::Literal, "Sequencia", "000001"}});
  return r;
}

const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "1"},
       {2, 3, K::Numero, "TipoInscr"},
       {4, 17, K::Codigo, "InscrFederal", {}, '0', true},
       {18, 37, K::Texto, "NomeEmpresa"},
       {38, 62, K::Codigo, "ChaveFavorecido"},
       {63, 66, K::Numero, "NumeroAgencia"},
       {67, 76, K::Codigo, "NumeroConta", {}, '0', true},
       {77, 82, K::Brancos, "Brancos"},
       {83, 122, K::Texto, "Nome"},
       {123, 128, K::Data, "DataPgto", "ddmmyy"},
       {129, 141, K::Credito, "ValorEvento"},
       {142, 144, K::Codigo, "Finalidade"},
       {145, 150, K::Brancos, "Brancos"},
       {151, 154, K::Numero, "AgenciaEmpresa"},
       {155, 161, K::Codigo, "CodigoConta", {}, '0', true},
       {162, 162, K::Texto, "DigitoConta"},
       {163, 194, K::Brancos, "Brancos"},
       {195, 200, K::Numero, "Sequencia"}});
  return r;
}

const TnRegistroLeiaute& Trailer() {
  static const TnRegistroLeiaute r("Trailer", kTamanho,
      {{1, 1, K::Literal, "CodigoRegistro", "9"},
       {2, 194, K::Brancos, "Brancos"},
       {195, 200, K::Numero, "TotalLinhas"}});
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportReal::ContaFavorecido(const std::string& conta, const std::string& digito) {
  if (Length(conta) <= 7)
    return std::string(static_cast<std::size_t>(7 - Length(conta)), '0') + conta + "   ";
  return conta + digito;
}

std::string TmoxOExportReal::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "REAL" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportReal::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportReal::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(Header());
    l.Num("IdentifServico", dados.IdentifServico)
        .Txt("DescrTipoServ", dados.DescrTipoServ)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Num("CodigoBanco", dados.CodigoBanco)
        .Data("DataGerac", dados.DataGerac);
    arq.Gravar(l);
  }

  // A CNO (inscription type 3) is type 98 for the bank.
  const int tipoInscr = dados.TipoInscr == 3 ? 98 : dados.TipoInscr;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Detalhe());
    l.Num("TipoInscr", tipoInscr)
        .Txt("InscrFederal", dados.InscrFederal)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Txt("ChaveFavorecido", r.ChaveFavorecido)
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Txt("NumeroConta", ContaFavorecido(r.NumeroConta, r.DigitoConta))
        .Txt("Nome", r.Nome)
        .Data("DataPgto", r.DataPgto)
        .Valor("ValorEvento", r.ValorEvento)
        .Txt("Finalidade", Copy(r.ChaveFavorecido, 1, 1) == "P" ? "004" : "001")
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Num("Sequencia", i + 2);
    arq.Gravar(l);
  }

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Trailer());
    l.Num("TotalLinhas", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Also for a run without payees.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
