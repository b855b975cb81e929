// The layouts Tasy, SystemLayout2, CLEBrasil, KnowHow, EBS, DataSulCalvetti
// and Brelvan.
#include <algorithm>
#include <cmath>

#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/legacy/LinhaTxtCtb.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"

using namespace txtctb;
using pl::Space;

namespace {

// The pattern's text with its first "," made ".".
std::string PrimeiraVirgulaPonto(std::string_view padrao, double valor) {
  return pl::StringReplace(pl::FormatFloat(padrao, valor), ",", ".", pl::rfNone);
}

}  // namespace

void TkivOGerarArqTxtCtb::GerarArquivosTasy(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                            Stream& s) {
  static constexpr std::string_view L = "Tasy";
  std::optional<std::map<std::int64_t, std::int64_t>> relacao;
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    if (!relacao) relacao = Consultas().RelacaoPlanoContas(pl::StrToInt64Def(pl::Trim(docto), 0));
    const TnLados l = Lados(e);
    bool falhou = false;
    auto traduzir = [&](std::int64_t conta) {
      if (conta == 0) return conta;
      auto it = relacao->find(conta);
      if (it == relacao->end()) {
        falhou = true;
        return conta;
      }
      return it->second;
    };
    const std::int64_t deb = traduzir(l.Debito), cre = traduzir(l.Credito);
    TnLinha ln(L, &e);
    ln << Data(DataDoLancamento(e, data), "ddmmyy") << ",";
    ln.Dir("conta débito", pl::FormatFloat("00 ", static_cast<double>(deb)), 6) << ",";
    ln.Dir("conta crédito", pl::FormatFloat("00 ", static_cast<double>(cre)), 6) << ",";
    ln.Esq("valor", PrimeiraVirgulaPonto("0.00 ", e.ValorLcto), 10, " ") << ",";
    ln.Esq("histórico", e.CodigoHist, 4) << ",\"" << Space(15) << "\"" << (falhou ? " ***" : "");
    ln.Gravar(s);
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      TnLinha lc(L, &e);
      lc.Dir("centro de custo", TextoCentroCusto(g.CodigoCentroCusto), 6) << ",";
      lc.Esq("valor do centro de custo", PrimeiraVirgulaPonto("0.00", g.ValorLcto), 10, " ");
      lc.Gravar(s);
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosSystemLayout2(const std::string& docto, pl::TDateTime data,
                                                     const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "SystemLayout2";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    TnLinha ln(L, &e);
    ln << Space(4) << Data(DataDoLancamento(e, data), "yyyymmdd") << " ";
    ln.Esq("conta débito", l.Debito, 5) << " ";
    ln.Esq("conta crédito", l.Credito, 5) << " ";
    ln.Esq("valor", PrimeiraVirgulaPonto("0.00", std::fabs(e.ValorLcto)), 13);
    ln << Space(3);
    ln.Txt(Complemento(e), 250);
    ln.Esq("documento", docto, 6);
    ln.Gravar(s);
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosCLEBrasil(const TContabiliza& itens, Stream& s) {
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string valor = pl::FormatFloat("#,##0.00", std::fabs(e.ValorLcto));
    const std::string zero = pl::FormatFloat("#,##0.00", 0);
    auto linha = [&](std::int64_t conta, const std::string& deb, const std::string& cre) {
      TnLinha ln("CLEBrasil", &e);
      ln << std::to_string(conta) << ";;" << deb << ";" << cre;
      ln.Gravar(s);
    };
    if (l.Debito > 0) linha(l.Debito, valor, zero);
    if (l.Credito > 0) linha(l.Credito, zero, valor);
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosKnowHow(const TContabiliza& itens, Stream& s, pl::TDateTime data) {
  static constexpr std::string_view L = "KnowHow";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = Complemento(e);
    auto linha = [&](std::int64_t conta, const char* lado) {
      TnLinha ln(L, &e);
      ln << std::string(14, '0') << " ";
      ln.Esq("conta", conta, 5) << " " << std::string(14, '0') << " 00000 " << Data(DataDoLancamento(e, data), "yyyymmdd") << " " << lado
                                << " ";
      ln.Esq("valor", pl::FloatToStr(std::fabs(e.ValorLcto) * 100), 15) << " 00000 0000 ";
      ln.Esq("histórico", e.CodigoHist, 3) << " 00 ";
      ln.Txt(complHist, 50);
      ln << " M " << std::string(14, '0') << " 00000000 00000000 00000000 00000000 000000";
      ln.Gravar(s);
    };
    if (l.Debito > 0) linha(l.Debito, "1");
    if (l.Credito > 0) linha(l.Credito, "2");
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosEBS(const TContabiliza& itens, Stream& s, pl::TDateTime data,
                                           const std::string& docto, int codigoEmpresa) {
  static constexpr std::string_view L = "EBS";
  const std::map<int, int> estabCtb = Consultas().EstabCtb(codigoEmpresa);
  double total = 0;
  for (int i = 0; i < itens.Count(); ++i)
    if (itens.GetLctCtb(i).ValorLcto > 0) total += itens.GetLctCtb(i).ValorLcto;
  const std::string descricao = pl::Pos(";", docto) > 0 ? pl::StrToStrArray(docto, ";")[1]
                                                        : "Folha Pgto mes " + pl::FormatDateTime("mmm", data);
  int numero = 1;
  TnLinha cab(L, nullptr);
  cab << "CM" << Data(data, "ddmmyyyy");
  cab.Esq("total", pl::Round(total * 100), 15);
  cab.Txt(descricao, 20);
  cab << "FPG" << Space(47);
  cab.Esq("número da linha", numero, 5);
  cab.Gravar(s);
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    auto it = estabCtb.find(e.CodigoEstab);
    TnLinha ln(L, &e);
    ln << "L" << Data(DataDoLancamento(e, data), "ddmmyyyy");
    ln.Esq("conta débito", l.Debito, 6);
    ln.Esq("conta crédito", l.Credito, 6);
    ln.Esq("histórico", e.CodigoHist, 3);
    ln << Space(25);
    ln.Esq("valor", Centavos(e.ValorLcto), 15);
    ln.Esq("filial contábil", it == estabCtb.end() ? 0 : it->second, 3);
    ln << Space(28);
    ln.Esq("número da linha", ++numero, 5);
    ln << Space(91) << "000000" << Space(3);
    ln.Gravar(s);
    const std::string complHist = Complemento(e);
    for (int p = 0; p < 3 && p * 50 < pl::Length(complHist); ++p) {
      TnLinha lh(L, &e);
      lh << "H";
      lh.Txt(pl::Copy(complHist, p * 50 + 1, 50), 50);
      lh << Space(44);
      lh.Esq("número da linha", ++numero, 5);
      lh.Gravar(s);
    }
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosDataSulCalvetti(const TContabiliza& itens, Stream& s, pl::TDateTime data) {
  static constexpr std::string_view L = "DataSulCalvetti";
  int numero = 0;
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const std::string complHist =
        pl::ExcluiAcentosFuncao(pl::UpperCase(pl::StringReplace(e.ComplHist, "\r\n", "||")));
    const TnLados l = Lados(e);
    const std::int64_t contaRegistro = l.Debito > 0 ? l.Debito : l.Credito;
    auto linha = [&](const char* lado, std::int64_t conta, double valor, double cc) {
      const std::string v = pl::FormatFloat("#0.00", valor);
      TnLinha ln(L, &e);
      ln << "FGL" << "1  " << Space(9);
      ln.Txt("FOLHA DE PAGAMENTO", 40);
      ln << Data(DataDoLancamento(e, data), "ddmmyyyy") << "       1" << Data(DataDoLancamento(e, data), "ddmmyyyy") << "FISCAL  " << "NAO";
      ln.Esq("número da linha", ++numero, 5, " ");
      ln << "CALVETTI" << lado << "101" << "CO " << "CALVETTI";
      ln.Dir("centro de custo", cc == 0 ? std::string() : TextoCentroCusto(cc), 11);
      ln.Esq("conta", conta, 8, " ");
      ln.Txt(complHist, 60);
      ln << "REAL    ";
      ln.Esq("valor", v, 14, " ");
      ln << pl::PreencherEsquerda("0,00", 11) << "REAL    ";
      ln.Esq("valor", v, 14, " ");
      ln << pl::PreencherEsquerda("0,00", 12) << Space(23);
      ln.Gravar(s);
    };
    if (e.Count() > 0) {
      for (int j = 0; j < e.Count(); ++j) {
        const TContabilizaLctGer& g = e.GetLctGer(j);
        linha(Natureza(e, g) == 1 ? "DB" : "CR", contaRegistro, g.ValorLcto, g.CodigoCentroCusto);
      }
      continue;
    }
    if (l.Debito > 0) linha("DB", l.Debito, std::fabs(e.ValorLcto), 0);
    if (l.Credito > 0) linha("CR", l.Credito, std::fabs(e.ValorLcto), 0);
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosBrelvan(const TContabiliza& itens, Stream& s, pl::TDateTime data,
                                               const std::string& docto) {
  static constexpr std::string_view L = "Brelvan";
  if (itens.Count() == 0) return;
  struct Linha {
    int FilialCtb;
    std::int64_t ContaCtb;
    int CodigoHist;
    double ValorLcto;
    const char* Tipo;
    std::string Historico;
    const TContabilizaLctCtb* Lct;
  };
  std::vector<Linha> tabela;
  const std::string mes = pl::FormatDateTime("mm/yyyy", data);
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    if (l.Debito > 0) tabela.push_back({e.CodigoEstab, l.Debito, e.CodigoHist, std::fabs(e.ValorLcto), "D", mes, &e});
    if (l.Credito > 0)
      tabela.push_back({e.CodigoEstab, l.Credito, e.CodigoHist, std::fabs(e.ValorLcto), "C", mes, &e});
  }
  std::stable_sort(tabela.begin(), tabela.end(),
                   [](const Linha& a, const Linha& b) { return a.FilialCtb < b.FilialCtb; });
  const std::string lote = pl::Trim(docto).empty() ? std::string("00006") : pl::Copy(docto, 1, 5);
  for (std::size_t k = 0; k < tabela.size(); ++k) {
    const Linha& r = tabela[k];
    if (k == 0 || r.FilialCtb != tabela[k - 1].FilialCtb) {
      TnLinha cab(L, r.Lct);
      cab << "1CTB01";
      cab.Esq("filial", r.FilialCtb, 4);
      cab.Esq("documento", lote, 5);
      cab << Data(data, "ddmmyyyy");
      cab.Txt("FOLHA", 20);
      cab.Gravar(s);
    }
    TnLinha ln(L, r.Lct);
    ln << std::string(10, '0');
    ln.Esq("conta", r.ContaCtb, 4);
    ln << "000500" << "00";
    ln.Esq("histórico", r.CodigoHist, 4);
    ln.Esq("valor", PrimeiraVirgulaPonto("#0.00", r.ValorLcto), 12);
    ln << r.Tipo;
    ln.Txt(r.Historico, 261);
    ln.Gravar(s);
  }
}
