#include "wagebase/banklayouts/nmoxOExportBB200.h"

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 200;
constexpr const char* kLeiaute = "Banco do Brasil 200 posições";

// Record tables, one row per field as the layout gives it.
// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", kTamanho,
      {{1, 2, K::Literal, "TipoRegistro", "01"},
       {3, 9, K::Brancos, "Brancos"},
       {10, 11, K::Literal, "TipoServico", "03"},
       {12, 12, K::Brancos, "Brancos"},
       {13, 17, K::Valor, "ValorTarifa"},
       {18, 26, K::Brancos, "Brancos"},
       {27, 30, K::Numero, "AgenciaEmpresa"},
       {31, 31, K::Texto, "DigitoAgencia"},
       {32, 40, K::Numero, "CodigoConta"},
       {41, 41, K::Texto, "DigitoConta"},
       {42, 46, K::Brancos, "Brancos"},
       {47, 76, K::Texto, "NomeEmpresa"},
       {77, 79, K::Literal, "CodigoBanco", "001"},
       {80, 85, K::Texto, "NumeroContrato", {}, '0', true},
       {86, 88, K::Literal, "Retorno", "RET"},
       {89, 166, K::Brancos, "Brancos"},
       {167, 170, K::Literal, "Novo", "NOVO"},
       {171, 194, K::Brancos, "Brancos"},
       {195, 200, K::Literal, "Sequencia", "000001"}});
  return r;
}

const TnRegistroLeiaute& Detalhe() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {{1, 1, K::Literal, "TipoRegistro", "1"},
       {2, 2, K::Brancos, "Brancos"},
       {3, 3, K::Literal, "TipoInscricao", "1"},
       {4, 17, K::Brancos, "Brancos"},
       {18, 21, K::Literal, "Zeros", "0000"},
       {22, 22, K::Literal, "Zero", "0"},
       {23, 32, K::Literal, "Zeros", "0000000000"},
       {33, 56, K::Brancos, "Brancos"},
       {57, 59, K::Literal, "Zeros", "000"},
       {60, 62, K::Codigo, "CodigoBanco"},
       {63, 66, K::Numero, "NumeroAgencia"},
       {67, 67, K::Texto, "DigitoAgencia", {}, '0', true},
       {68, 79, K::Numero, "NumeroConta"},
       {80, 80, K::Texto, "DigitoConta", {}, '0', true},
       {81, 82, K::Brancos, "Brancos"},
       {83, 122, K::Texto, "Nome"},
       {123, 128, K::Data, "DataPgto", "ddmmyy"},
       {129, 141, K::Credito, "ValorEvento"},
       {142, 144, K::Numero, "IdentifServico"},
       {145, 194, K::Brancos, "Brancos"},
       {195, 200, K::Numero, "Sequencia"}});
  return r;
}

const TnRegistroLeiaute& Trailer() {
  static const TnRegistroLeiaute r("Trailer", kTamanho,
      {{1, 1, K::Literal, "TipoRegistro", "9"},
       {2, 194, K::Brancos, "Brancos"},
       {195, 200, K::Numero, "TotalLinhas"}});
  return r;
}
// clang-format on

// The company account as a whole number: digits only, leading zeros dropped.
std::int64_t ContaDaEmpresa(const std::string& conta) {
  const std::string t = Trim(conta);
  bool digitos = !t.empty() && t.size() <= 18;
  for (char ch : t)
    if (ch < '0' || ch > '9') digitos = false;
  if (!digitos)
    throw Exception("Leiaute " + std::string(kLeiaute) + ": a conta da empresa \"" + conta +
                    "\" não é um número inteiro. Arquivo não gerado.");
  return std::stoll(t);
}

}  // namespace

std::string TmoxOExportBB200::NomeArquivo(const char* prefixo) const {
  return CaminhoArquivoLeiaute(PastaArq,
                               prefixo + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

std::unique_ptr<TmoxOExportBBHolerit> TmoxOExportBB200::NovoHolerite(const std::string& path) {
  return std::make_unique<TmoxOExportBBHolerit>(path);
}

void TmoxOExportBB200::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBB200::GravarArquivo(const TArqSal& dados) {
  GerarHolerit = GerarHolerit && !Trim(dados.NumContrHolerit).empty();
  const std::int64_t conta = ContaDaEmpresa(dados.CodigoConta);
  // The first three digits of the service identification.
  const std::string identifServico = Copy(std::to_string(dados.IdentifServico), 1, 3);

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  std::unique_ptr<TmoxOExportBBHolerit> holerite;
  if (GerarHolerit) {
    holerite = NovoHolerite(NomeArquivo("BB2_H"));
    PrepararHoleriteBB(*holerite, *this, dados);
  }
  {
    auto l = arq.Linha(Header());
    l.Valor("ValorTarifa", dados.ValorTarifa)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", dados.DigitoAgencia)
        .Num("CodigoConta", conta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Txt("NumeroContrato", Copy(dados.NumeroContrato, 1, 6));
    arq.Gravar(l);
  }
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    auto l = arq.Linha(Detalhe());
    l.Txt("CodigoBanco", r.CodigoBanco == 1 ? std::string() : ComDigitos(r.CodigoBanco, 3))
        .Num("NumeroAgencia", r.NumeroAgencia)
        .Txt("DigitoAgencia", r.DigitoAgencia)
        .Num("NumeroConta", r.NumeroConta)
        .Txt("DigitoConta", r.DigitoConta)
        .Txt("Nome", r.Nome)
        .Data("DataPgto", r.DataPgto)
        .Valor("ValorEvento", r.ValorEvento)
        .Num("IdentifServico", identifServico)
        .Num("Sequencia", i + 2);
    arq.Gravar(l);
    if (holerite) PassarFavorecidoHoleriteBB(*holerite, r);
  }
  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Trailer());
    l.Num("TotalLinhas", dados.TotalLinhas);
    arq.Gravar(l);
  }
  arq.Concluir();
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  if (holerite) {
    holerite->Finalizar();
    GetGerenteAviso().AddConfirmacao(holerite->Path());
  }
  return arq.Caminho();
}
