// The long-record layouts Morvane, Siare and DelSoft.
#include <cmath>

#include "platform/core/Exceptions.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/legacy/LinhaTxtCtb.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"

using namespace txtctb;
using pl::Space;

void TkivOGerarArqTxtCtb::GerarArquivosMorvane(const std::string& docto, pl::TDateTime data,
                                               const TContabiliza& itens, Stream& s, int codigoTipoCalc) {
  static constexpr std::string_view L = "Morvane";
  const std::int64_t numeroDocto = pl::StrToInt64Def(pl::Trim(docto), 0);
  int registro = 0;
  std::vector<std::string> historico;
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    historico.clear();
    GerarHistorico(e, 32, historico, 10);
    historico.resize(10);
    // Cost-centre items: the first 32 in block 1, the 33rd to the 99th in block 2.
    std::string bloco1, bloco2;
    for (int j = 0; j < e.Count() && j < 99; ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      TnLinha item(L, &e);
      item.Esq("centro de custo", TextoCentroCusto(g.CodigoCentroCusto), 4);
      item << "00";
      item.Esq("valor do centro de custo", Centavos(g.ValorLcto), 12);
      (j < 32 ? bloco1 : bloco2) += item.Texto();
    }
    const TnLados l = Lados(e);
    auto registroLado = [&](std::int64_t conta, const char* lado) {
      ++registro;
      const std::string t = std::to_string(conta);
      const int n = pl::Length(t);
      const std::string cauda = n > 4 ? pl::Copy(t, n - 3, 4) : t;
      const std::string cabeca = n > 4 ? pl::Copy(t, 1, n - 4) : "0";
      TnLinha ln(L, &e);
      ln.Esq("registro", registro, 6);
      ln << "05" << "0" << "08" << lado << Data(data, "mm");
      ln.Esq("tipo de cálculo", codigoTipoCalc, 2);
      ln.Esq("registro", registro, 4);
      ln << "0000000";
      ln.Esq("conta", cauda, 4);
      ln << Data(DataDoLancamento(e, data), "yyyymmdd");
      ln.Txt(historico[0], 32);
      ln.Esq("documento", numeroDocto, 7);
      ln << "00";
      ln.Esq("valor", Centavos(e.ValorLcto), 12);
      ln << "000" << " ";
      for (int h = 1; h < 10; ++h) ln.Txt(historico[static_cast<std::size_t>(h)], 32);
      ln.Txt(bloco1, 576, "0");
      ln.Esq("conta", cabeca, 3);
      ln << "0" << Data(data, "yy") << Space(2) << "0000000";
      ln.Txt(bloco2, 1206, "0");
      ln.Esq("registro", registro, 7);
      ln << std::string(18, '0');
      ln.Esq("estabelecimento", e.CodigoEstab, 3);
      ln << "0000";
      ln.Gravar(s);
    };
    if (std::to_string(l.Credito) != "0") registroLado(l.Credito, "C");
    if (std::to_string(l.Debito) != "0") registroLado(l.Debito, "D");
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosSiare(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                             Stream& s, int tipo, int codigoEmpresa) {
  static constexpr std::string_view L = "Siare";
  const std::vector<std::string> partes = pl::StrToStrArray(docto, ";");
  if (partes.size() < 3)
    throw pl::Exception(
        "Informe no campo 'Documento' as seguintes informações:\r\nCódigo da empresa (máximo 2 caracteres)\r\nTipo "
        "do documento (máximo 2 caracteres)\r\nNúmero do documento (máximo 9 caracteres)\r\nSeparar cada informação "
        "por ponto-e-vírgula(;)");
  const std::string& empresaDoc = partes[0];
  const std::string& tipoDoc = partes[1];
  const std::string& numeroDoc = partes[2];
  if (pl::Length(empresaDoc) > 2)
    throw pl::Exception("Código da Empresa está com tamanho " + std::to_string(pl::Length(empresaDoc)) +
                        " e não pode ter mais que 2 dígitos\r\nVerifique no manual.");
  if (pl::Length(tipoDoc) > 2)
    throw pl::Exception("O Tipo de Documento está com tamanho " + std::to_string(pl::Length(tipoDoc)) +
                        " e não pode ter mais que 2 dígitos\r\nVerifique no manual.");
  if (pl::Length(numeroDoc) > 9)
    throw pl::Exception("O Número do Documento está com tamanho " + std::to_string(pl::Length(numeroDoc)) +
                        " e não pode ter mais que 9 dígitos\r\nVerifique no manual.");
  auto textoConta = [&](std::int64_t conta) -> std::string {
    if (tipo != 45) return std::to_string(conta);
    auto c = Consultas().ContaPlano(codigoEmpresa, conta);
    return c ? pl::LimparStrToInteger(c->first) : std::string("0");
  };
  int numero = 0;
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);  // every entry, cancelled ones too
    const std::string deb = textoConta(e.ContaDebito), cre = textoConta(e.ContaCredito);
    auto linha = [&](const std::string& conta, const std::string& cc, const char* lado, double valor) {
      TnLinha ln(L, &e);
      ln << "\"";
      ln.Dir("empresa", empresaDoc, 2);
      ln << "922" << "000001";
      ln.Esq("número da linha", ++numero, 5);
      ln.Esq("estabelecimento", e.CodigoEstab, 3);
      ln.Dir("conta", conta, 10);
      ln.Esq("centro de custo", cc, 3);
      ln.Dir("tipo do documento", tipoDoc, 2);
      ln.Esq("número do documento", numeroDoc, 9);
      ln << Data(DataDoLancamento(e, data), "ddmmyyyy");
      ln.Esq("histórico", e.CodigoHist, 3);
      ln << lado;
      ln.Esq("valor", Centavos(valor), 15);
      ln.Txt(e.ComplHist, 300);
      ln << "\"";
      ln.Gravar(s);
    };
    bool escreveuD = false, escreveuC = false;
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      const bool debito = Natureza(e, g) == 1;
      linha(debito ? deb : cre, TextoCentroCusto(g.CodigoCentroCusto), debito ? "D" : "C", g.ValorLcto);
      (debito ? escreveuD : escreveuC) = true;
    }
    if (!escreveuD && deb != "0") linha(deb, "0", "D", e.ValorLcto);
    if (!escreveuC && cre != "0") linha(cre, "0", "C", e.ValorLcto);
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosDelSoft(const std::string& docto, pl::TDateTime data,
                                               const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "DelSoft";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = Complemento(e);
    auto linha = [&](double valor, const std::string& ccDeb, const std::string& ccCre) {
      TnLinha ln(L, &e);
      ln << Data(DataDoLancamento(e, data), "ddmmyyyy");
      ln.Esq("conta débito", l.Debito, 6);
      ln.Esq("centro de custo débito", ccDeb, 9);
      ln << "00000000";
      ln.Esq("conta crédito", l.Credito, 6);
      ln.Esq("centro de custo crédito", ccCre, 9);
      ln << "00000000";
      ln.Txt(complHist, 255);
      // The accounts already carry the side of a negative entry: the amount is absolute.
      ln.Esq("valor", std::llround(pl::RoundValor(std::fabs(valor), 2) * 100), 16);
      ln << "EX";
      ln.Esq("documento", docto, 20, " ");
      ln.Gravar(s);
    };
    if (e.Count() == 0) {
      linha(e.ValorLcto, "0", "0");
      continue;
    }
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      const int natur = Natureza(e, g);
      const std::string cc = TextoCentroCusto(g.CodigoCentroCusto);
      linha(g.ValorLcto, LadoDebito(natur, l.Debito) ? cc : "0", LadoCredito(natur, l.Credito) ? cc : "0");
    }
  }
}
