#include "wagebase/banklayouts/nmoxOExportUnibanco.h"

#include <cstdint>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 320;
constexpr const char* kLeiaute = "Unibanco 320 posições";

// clang-format off
const TnRegistroLeiaute& Header() {
  static const TnRegistroLeiaute r("Header", kTamanho,
      {{1, 9, K::Literal, "Remessa", "01REMESSA"},
       {10, 11, K::Numero, "IdentifServico"},
       {12, 25, K::Texto, "DescrTipoServ"},
       {26, 29, K::Numero, "AgenciaEmpresa"},
       {30, 35, K::Numero, "CodigoConta"},
       {36, 36, K::Texto, "DigitoConta"},
       {37, 66, K::Texto, "NomeEmpresa"},
       {67, 69, K::Numero, "CodigoBanco"},
       {70, 84, K::Literal, "NomeBanco", "UNIBANCO"},
       {85, 90, K::Data, "DataGerac", "ddmmyy"},
       {91, 314, K::Brancos, "Brancos"},
       {315, 320, K::Literal, "Sequencia", "000001"}});
  return r;
}

// The detail up to the check value (positions 1 to 280), shared by both forms.
#define DETALHE_INICIO                                  \
  {1, 1, K::Literal, "TipoRegistro", "2"},              \
  {2, 5, K::Numero, "AgenciaEmpresa"},                  \
  {6, 11, K::Numero, "CodigoConta"},                    \
  {12, 12, K::Texto, "DigitoConta"},                    \
  {13, 32, K::Brancos, "Brancos"},                      \
  {33, 50, K::Numero, "ChaveConta"},                    \
  {51, 52, K::Codigo, "TipoConta"},                     \
  {53, 53, K::Numero, "TipoOperacao"},                  \
  {54, 54, K::Codigo, "TipoFavorecido"},                \
  {55, 67, K::Credito, "ValorEvento"},                  \
  {68, 82, K::Texto, "CodigoFavorecido"},               \
  {83, 88, K::Data, "DataGerac", "ddmmyy"},             \
  {89, 94, K::Data, "DataPgto", "ddmmyy"},              \
  {95, 124, K::Texto, "Nome"},                          \
  {125, 234, K::Brancos, "Brancos"},                    \
  {235, 236, K::Literal, "Finalidade", "14"},           \
  {237, 247, K::Brancos, "Brancos"},                    \
  {248, 258, K::Zeros, "Zeros"},                        \
  {259, 260, K::Literal, "Moeda", "01"},                \
  {261, 262, K::Codigo, "Indicador"},                   \
  {263, 280, K::Numero, "ValorControle"}

const TnRegistroLeiaute& DetalheConvenio() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {DETALHE_INICIO,
       {281, 314, K::Brancos, "Brancos"},
       {315, 320, K::Numero, "Sequencia"}});
  return r;
}

const TnRegistroLeiaute& DetalheConta() {
  static const TnRegistroLeiaute r("Detalhe", kTamanho,
      {DETALHE_INICIO,
       {281, 282, K::Literal, "TipoInscricao", "01"},
       {283, 296, K::Numero, "CpfFunc"},
       {297, 306, K::Brancos, "Brancos"},
       {307, 311, K::Zeros, "Zeros"},
       {312, 313, K::Codigo, "DigitoAgencia"},
       {314, 314, K::Texto, "DigitoContaFavorecido"},
       {315, 320, K::Numero, "Sequencia"}});
  return r;
}
#undef DETALHE_INICIO

const TnRegistroLeiaute& Trailer() {
  static const TnRegistroLeiaute r("Trailer", kTamanho,
      {{1, 1, K::Literal, "TipoRegistro", "9"},
       {2, 7, K::Numero, "QtdFavorecidos"},
       {8, 20, K::Numero, "ValorTotal"},
       {21, 26, K::Numero, "TotalLinhas"},
       {27, 314, K::Brancos, "Brancos"},
       {315, 320, K::Numero, "Sequencia"}});
  return r;
}
// clang-format on

// Zero-filled on the left to at least `n` characters; a longer value is kept whole.
std::string AoMenos(const std::string& s, std::size_t n) {
  return s.size() >= n ? s : std::string(n - s.size(), '0') + s;
}

// (key + cents) x operation, in digits; a key that is not a number is left
// as it is, for the writer to refuse.
std::string ValorControle(const std::string& chave, std::int64_t centavos, int tipoOperacao) {
  __int128 v = 0;
  for (char c : chave) {
    if (c < '0' || c > '9') return chave;
    v = v * 10 + (c - '0');
  }
  v = (v + centavos) * tipoOperacao;
  const bool negativo = v < 0;
  if (negativo) v = -v;
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v > 0);
  return negativo ? "-" + s : s;
}

}  // namespace

TmoxOExportUnibanco::TConvenio TmoxOExportUnibanco::Convenio(const std::string& numeroContrato) {
  const std::string c = Trim(numeroContrato);
  TConvenio r;
  if (c.size() > 4) {
    r.Codigo = PreencherDireita(Copy(c, 3, 4), 4, "0");
    r.Agencia = "99" + PreencherDireita(Copy(c, 1, 2), 2, "0");
  } else {
    r.Codigo = PreencherDireita(c, 4, "0");
    r.Curto = true;
  }
  return r;
}

std::string TmoxOExportUnibanco::ChaveConta(const TConvenio& convenio, const TRegE& r) {
  if (r.TipoConta == 5)
    return convenio.Codigo + AoMenos(r.NumeroConta, 5) + DigitoOuBranco(r.DigitoConta) + "00" +
           (convenio.Curto ? AoMenos(std::to_string(r.NumeroAgencia), 4) : convenio.Agencia) + "00";
  return AoMenos(std::to_string(r.CodigoBanco), 4) + AoMenos(std::to_string(r.NumeroAgencia), 4) +
         AoMenos(r.NumeroConta, 10);
}

std::string TmoxOExportUnibanco::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "UNIBANCO" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportUnibanco::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportUnibanco::GravarArquivo(const TArqSal& dados) {
  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  const TConvenio convenio = Convenio(dados.NumeroContrato);
  {
    auto l = arq.Linha(Header());
    l.Num("IdentifServico", dados.IdentifServico)
        .Txt("DescrTipoServ", dados.DescrTipoServ)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Num("CodigoBanco", dados.CodigoBanco)
        .Data("DataGerac", dados.DataGerac);
    arq.Gravar(l);
  }

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    const bool convenio5 = r.TipoConta == 5;
    const std::string chave = ChaveConta(convenio, r);
    auto l = arq.Linha(convenio5 ? DetalheConvenio() : DetalheConta());
    l.Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Num("ChaveConta", chave)
        .Txt("TipoConta", convenio5 ? "50" : "40")
        .Num("TipoOperacao", TipoOperacao)
        .Txt("TipoFavorecido", Copy(r.ChaveFavorecido, 1, 1) == "T" ? "3" : "1")
        .Valor("ValorEvento", r.ValorEvento);
    l.Txt("CodigoFavorecido", Copy(r.ChaveFavorecido, 2, 6))
        .Data("DataGerac", dados.DataGerac)
        .Data("DataPgto", r.DataPgto)
        .Txt("Nome", r.Nome)
        .Txt("Indicador", convenio5 ? "  " : "0 ")
        .Num("ValorControle", ValorControle(chave, l.Creditado(), TipoOperacao));
    if (!convenio5)
      l.Num("CpfFunc", r.CpfFunc)
          .Txt("DigitoAgencia", r.CodigoBanco == 409 ? "  " : " " + DigitoOuBranco(r.DigitoAgencia))
          .Txt("DigitoContaFavorecido", r.DigitoConta);
    l.Num("Sequencia", i + 2);
    arq.Gravar(l);
  }

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(Trailer());
    l.Num("QtdFavorecidos", dados.TotalRegE())
        .Num("ValorTotal", arq.CentavosArquivo())
        .Num("TotalLinhas", dados.TotalLinhas)
        .Num("Sequencia", dados.TotalLinhas);
    arq.Gravar(l);
  }
  arq.Concluir();
  // Success notice and confirmation on every completed run, with or without payees.
  GetGerenteAviso().AddTituloMensagem("Arquivo gerado com sucesso", 5);
  GetGerenteAviso().AddConfirmacao(arq.Caminho());
  return arq.Caminho();
}
