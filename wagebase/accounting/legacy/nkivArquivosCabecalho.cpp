// Layouts with headers, trailers and branch files: NBS, Focco3i, Kugel and Outros.
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/FileStreamNotUnicode.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagebase/accounting/legacy/LinhaTxtCtb.h"
#include "wagebase/accounting/legacy/nkivOGerarArqTxtCtb.h"

using namespace txtctb;

// The value of `modo` sets the grouping: 1 writes a single header, other values one header per
// branch, and 3 also a separate file per branch. Header, entry and trailer lines are all 150
// positions wide (entry: 1+20+5+20+5+15+5+73+6), so a change to one field must be balanced by
// another.
void TkivOGerarArqTxtCtb::GerarArquivosNBS(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                           Stream& s, const std::string& nomeArq, int modo) {
  static constexpr std::string_view L = "NBS";
  // Points to the stream in use without owning it; the two lambdas below follow it when it moves
  // to a branch file.
  Stream* saida = &s;
  int seq = 0;
  auto cabecalho = [&](std::string_view inscr, std::string_view tipoDocto) {
    TnLinha ln(L, nullptr);
    ln << "0";
    ln.Esq("inscrição federal", inscr, 14);
    ln << "36" << Data(data, "ddmmyyyy") << tipoDocto << pl::Space(118);
    ln.Esq("sequência", ++seq, 6);
    ln.Gravar(*saida);
  };
  // The trailer takes the next sequence number once and prints it twice, at the start and at the
  // end of the line.
  auto trailer = [&]() {
    TnLinha ln(L, nullptr);
    ln << "9";
    ln.Esq("sequência", ++seq, 6);
    ln << pl::Space(137);
    ln.Esq("sequência", seq, 6);
    ln.Gravar(*saida);
  };

  if (modo == 1) {
    // A blank document gives type "0", otherwise only its first character is used. The
    // registration comes from the first entry in container order, before the sorting by branch.
    const std::string d = pl::Trim(docto);
    cabecalho(std::to_string(itens.GetLctCtb(0).InscrFederal), d.empty() ? "0" : pl::Copy(d, 1, 1));
  }
  // Visited by branch, in container order within a branch.
  std::vector<int> ordem(static_cast<std::size_t>(itens.Count()));
  for (int i = 0; i < itens.Count(); ++i) ordem[static_cast<std::size_t>(i)] = i;
  std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
    return itens.GetLctCtb(a).CodigoEstab < itens.GetLctCtb(b).CodigoEstab;
  });
  // The company is needed only for the registration look-up of the branch headers, so `modo` 1
  // does not depend on the file name.
  const int empresa = modo == 1 ? 0 : EmpresaDoNomeArq(nomeArq);
  std::optional<int> filialAnterior;
  for (int i : ordem) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    // The empty optional differs from every branch number, 0 included, so the first entry always
    // opens a header. This runs before the skip test: a branch holding only cancelled entries
    // still gets its header and, in `modo` 3, its file.
    if (modo != 1 && filialAnterior != e.CodigoEstab) {
      filialAnterior = e.CodigoEstab;
      if (modo == 3) {
        // Closes the previous branch file before moving on. For the first branch the output is
        // still `s`, which has no header to close.
        if (saida != &s) trailer();
        saida = &NovoArquivoFilial(nomeArq, e.CodigoEstab);
        seq = 0;
      }
      const std::string inscr = pl::LimparStrToInteger(Consultas().InscrEstabCtb(empresa, e.CodigoEstab), "0");
      cabecalho(inscr, "0");
    }
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    const std::string complHist = Complemento(e);
    ParaCadaParte(e, [&](const TnParte& p) {
      const std::string cc = TextoCentroCusto(p.CentroCusto);
      TnLinha ln(L, &e);
      ln << "1";
      // Both accounts are printed on every line, a zero account as blanks. The nature only decides
      // which side shows the cost centre: a sub-entry of nature 1 shows it on the debit side and
      // "0" on the credit side.
      ln.Dir("conta débito", l.Debito == 0 ? "" : std::to_string(l.Debito), 20);
      ln.Esq("centro de custo débito", LadoDebito(p.Natur, l.Debito) ? cc : "0", 5);
      ln.Dir("conta crédito", l.Credito == 0 ? "" : std::to_string(l.Credito), 20);
      ln.Esq("centro de custo crédito", LadoCredito(p.Natur, l.Credito) ? cc : "0", 5);
      ln.Esq("valor", Centavos(p.Valor), 15);
      ln.Esq("histórico", e.CodigoHist, 5);
      ln.Txt(complHist, 73);
      ln.Esq("sequência", ++seq, 6);
      ln.Gravar(*saida);
    });
  }
  // Closes the stream in use at the end: the last branch file in `modo` 3, otherwise `s`.
  trailer();
}

// One line per sub-entry, or per entry without them, carrying both accounts. Lines have 140
// positions, or 134 for `tipo` 30, which leaves out the six closing blanks.
void TkivOGerarArqTxtCtb::GerarArquivosFocco3i(const std::string& docto, pl::TDateTime data,
                                               const TContabiliza& itens, Stream& s, int tipo) {
  static constexpr std::string_view L = "Focco3i";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    ParaCadaParte(e, [&](const TnParte& p) {
      double codigoCC = p.CentroCusto;
      // For `tipo` 66 the code is rebuilt from the classification without its first two
      // characters: "01.234" leaves ".234" and gives 234. The large length just means the rest of
      // the text. Entries without sub-entries keep cost centre 0.
      if (tipo == 66 && p.Ger)
        codigoCC = static_cast<double>(
            pl::StrToInt64Def(pl::LimparStrToInteger(pl::Copy(p.Ger->ClassifCentroCusto, 3, 1 << 20), "0"), 0));
      const std::string cc = TextoCentroCusto(codigoCC);
      TnLinha ln(L, &e);
      // Cutting the document to four characters first means a long one is shortened here, not
      // refused.
      ln.Esq("documento", pl::Copy(docto, 1, 4), 4);
      ln << pl::Space(4);
      ln.Esq("estabelecimento", e.CodigoEstab, 4);
      ln << pl::Space(4) << pl::Space(16) << Data(DataDoLancamento(e, data), "yymmdd") << "000" << std::string(32, '0');
      ln.Esq("conta débito", l.Debito, 7);
      ln << " ";
      ln.Esq("centro de custo débito", LadoDebito(p.Natur, l.Debito) ? cc : "0", 12);
      ln.Esq("conta crédito", l.Credito, 7);
      ln << " ";
      ln.Esq("centro de custo crédito", LadoCredito(p.Natur, l.Credito) ? cc : "0", 12);
      ln.Esq("histórico", e.CodigoHist, 4);
      ln << " ";
      ln.Esq("valor", Centavos(p.Valor), 15);
      ln << "1";
      if (tipo != 30) ln << pl::Space(6);
      ln.Gravar(s);
    });
  }
}

// Each side has its own line of 187 positions. An entry of nature 0 with both accounts gives a D
// line and a C line, while a sub-entry of nature -1 gives only the C line.
void TkivOGerarArqTxtCtb::GerarArquivosKugel(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                             Stream& s) {
  static constexpr std::string_view L = "Kugel";
  const std::string d = pl::Trim(docto).empty() ? std::string(" ") : docto;
  // Only the first character counts, in either case; the text is not trimmed for this test, so "
  // H" does not turn the histories on.
  const bool comHistorico = pl::UpperCase(pl::Copy(d, 1, 1)) == "H";
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    std::string hist;
    if (comHistorico)
      hist = pl::StringReplace(Consultas().DescrHistorico(e.CodigoHist).value_or(""), "[DICTEXTO]", "");
    // The standard history goes straight before the complement with no separator. Accents are
    // removed again because Complemento cleaned only its own part.
    hist = pl::ExcluiAcentosFuncao(hist + Complemento(e));
    ParaCadaParte(e, [&](const TnParte& p) {
      auto linha = [&](std::int64_t conta, const char* lado) {
        TnLinha ln(L, &e);
        ln << " ";
        ln.Esq("centro de custo", TextoCentroCusto(p.CentroCusto), 4);
        ln.Esq("conta", conta, 11);
        // Two dates on purpose: the entry's own day, then the month of the run. An entry paid on 5
        // April in a run dated in March carries April in the first and March in the second.
        ln << Data(DataDoLancamento(e, data), "yyyymmdd") << "00000" << pl::Space(6) << "LFP" << "0000" << Data(data, "yyyymm") << lado
           << pl::Space(3);
        ln.Esq("valor", Centavos(p.Valor), 15);
        ln.Txt(hist, 120);
        ln.Gravar(s);
      };
      if (LadoDebito(p.Natur, l.Debito)) linha(l.Debito, "D");
      if (LadoCredito(p.Natur, l.Credito)) linha(l.Credito, "C");
    });
  }
}

void TkivOGerarArqTxtCtb::GerarArquivosKugelFilial(const std::string& docto, pl::TDateTime data,
                                                   const TContabiliza& itens, Stream& s) {
  // Branches are not separated at this point: the lines and the stream are the same as in the
  // plain variant.
  GerarArquivosKugel(docto, data, itens, s);
}

void TkivOGerarArqTxtCtb::GerarArquivosOutros(const std::string& docto, pl::TDateTime data,
                                              const TContabiliza& itens, Stream& s) {
  static constexpr std::string_view L = "Outros";
  const std::string dataBarras = Data(data, "dd/mm/yyyy");
  TnLinha cab(L, nullptr);
  cab << "01";
  // Not shortened as in Focco3i: a document longer than 7 characters stops the file.
  cab.Esq("documento", docto, 7);
  cab.Esq("inscrição federal", itens.GetLctCtb(0).InscrFederal, 14);
  cab << dataBarras << dataBarras << "N0100000115";
  cab.Gravar(s);
  // One counter runs through record types 02, 03 and 04, leaving out the header. An entry with two
  // sub-entries takes 1 for its 02, 2 for its 03, and 3 and 4 for its 04 lines; the next entry
  // starts at 5.
  int registro = 0;
  for (int i = 0; i < itens.Count(); ++i) {
    const TContabilizaLctCtb& e = itens.GetLctCtb(i);
    if (Pular(e)) continue;
    const TnLados l = Lados(e);
    TnLinha ln(L, &e);
    ln << "02";
    ln.Esq("registro", ++registro, 7);
    ln << Data(DataDoLancamento(e, data), "dd/mm/yyyy");
    ln.Esq("valor", Centavos(e.ValorLcto), 15);
    ln.Esq("conta débito", l.Debito, 7);
    ln.Esq("conta crédito", l.Credito, 7);
    ln.Txt(Complemento(e), 512);
    ln << "12" << pl::Space(30);
    ln.Esq("estabelecimento", e.CodigoEstab, 7);
    ln.Esq("histórico", e.CodigoHist, 7);
    ln << pl::Space(100);
    ln.Gravar(s);
    // The 03 and 04 lines exist only to divide an entry among cost centres, so an entry without
    // sub-entries ends with its 02 line.
    if (e.Count() == 0) continue;
    TnLinha rat(L, &e);
    rat << "03";
    rat.Esq("registro", ++registro, 7);
    rat.Esq("conta débito", l.Debito, 7);
    rat.Esq("conta crédito", l.Credito, 7);
    rat.Esq("valor", Centavos(e.ValorLcto), 15);
    rat << pl::Space(100);
    rat.Gravar(s);
    for (int j = 0; j < e.Count(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      const int natur = Natureza(e, g);
      const std::string cc = TextoCentroCusto(g.CodigoCentroCusto);
      TnLinha lc(L, &e);
      lc << "04";
      lc.Esq("registro", ++registro, 7);
      // Same rule as LadoDebito and LadoCredito, since for whole account numbers at least 1 equals
      // above 0. The side that the nature excludes shows "0".
      lc.Esq("centro de custo débito", (natur == 0 || natur == 1) && l.Debito >= 1 ? cc : "0", 7);
      lc.Esq("centro de custo crédito", (natur == 0 || natur == -1) && l.Credito >= 1 ? cc : "0", 7);
      lc.Esq("valor do centro de custo", Centavos(g.ValorLcto), 15);
      lc << pl::Space(100);
      lc.Gravar(s);
    }
  }
  TnLinha fim(L, nullptr);
  fim << std::string(100, '9');
  // The closing line of 100 nines is written without CR LF, so the file ends right after the last
  // nine.
  fim.Gravar(s, false);
}
