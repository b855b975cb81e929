/*
 * Runs report commands through the host, turns each PDF back into text and compares that text with
 * figures fixed in advance and with rows read from the database. Small helpers carry the
 * comparison: page text goes through Compacto, LinhaCom picks out one event's line from it, and
 * Brasileiro writes the amount that line must show. The test body is a macro, so each suite that
 * expands it with its own fixture gets the same checks. Order matters inside it: the refusal for
 * uncalculated terminations is tried first, then the calculation runs, and the later report runs
 * depend on the results it stored.
 */
#pragma once
// The termination form (TRCT) of the demo's August terminations printed by
// the host (run nmoxRRTermoRescisaoCtroTrab … --pdf), read back with
// pdftotext: one page a termination with the employer, the worker and the
// contract, every recorded earning and deduction of RESCISAOEVENTO on its
// line with its value, and the gross, deductions and net worked out by hand
// (see kCasosRescisao); the discharge and ratification forms under their
// titles, the receipt and the statement, and the list of the nets; a termination that does not exist, one
// recorded but not calculated, or a period without terminations fails
// naming the cause and writes no PDF.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/screens/tests/LerPdf.h"
#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace teste_trct {

// 1234.5 -> "1.234,50", written here so the check does not lean on the
// report's own formatting.
inline std::string Brasileiro(double v) {
  // Works in whole centavos so binary fractions don't leak into the text: 1.15 * 100 comes out a
  // hair under 115 as a double, and cutting it off instead of rounding would print "1,14". The
  // sign is dropped here and put back in the return, which keeps both the division and the
  // remainder below non-negative. The value must be finite and its centavos must fit a long long,
  // since llround has no defined result outside that range.
  const long long centavos = std::llround(std::fabs(v) * 100);
  // Integer division leaves the reais alone: 1182054 centavos give "11820". An amount under one
  // real still gets a digit, because 45 / 100 is 0 and becomes "0", so 0.45 prints as "0,45" and
  // not ",45".
  std::string inteiro = std::to_string(centavos / 100);
  // Goes from right to left so that a point already inserted never shifts the positions still to
  // come. "1234567" has 7 digits: i = 4 gives "1234.567", i = 1 gives "1.234.567", and i = -2 ends
  // the loop. Stopping at i > 0 keeps "359" from turning into ".359". The size is cast to int
  // because the subtraction must be able to go below zero; as an unsigned size, "0" would wrap
  // round to a huge position and insert would throw.
  for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(static_cast<std::size_t>(i), ".");
  // Room for two digits and the terminating zero, with one byte to spare. Two digits are enough
  // because a non-negative number modulo 100 stays within 0 to 99.
  char dec[4];
  // The zero padding matters for centavos below ten: 1.05 leaves a remainder of 5, which must
  // become "05", or the amount would read "1,5". The lld conversion has to match the long long
  // type of the remainder; if the type of centavos changes, the format changes with it.
  std::snprintf(dec, sizeof dec, "%02lld", centavos % 100);
  // The sign comes from v, since centavos lost it: -183.75 gives "-183,75", and zero gets no sign.
  // No currency symbol or leading blank is added, so the caller joins the text to whatever must
  // stand before it. The event check, for one, searches for a blank followed by the amount, so
  // that "150,00" is not found inside "3.150,00".
  return (v < 0 ? "-" : "") + inteiro + "," + dec;
}

// The text with every run of blanks made one blank.
inline std::string Compacto(const std::string& t) {
  // Built up one character at a time, because the decision about the next blank depends on what
  // was last written here and not on the previous character of the input. Empty input gives an
  // empty result.
  std::string r;
  // Walks over bytes, not letters. That is harmless for accented text in UTF-8, where no byte of a
  // multi-byte character equals a space or a tab, so words such as "Rescisão" pass through whole.
  for (char c : t) {
    // Just the space and the tab count as blanks. The line break is left out on purpose: LinhaCom
    // splits the result by lines, and folding breaks into blanks would make the whole page a
    // single line, on which any event would appear to stand beside any amount.
    const bool branco = c == ' ' || c == '\t';
    // Skips a blank at the very start, after another blank or right after a line break, so lines
    // lose their indentation. The event check needs that, as it expects the field number at
    // position 0 of the line. A blank before a line break is kept, since what follows is not yet
    // known: "a", two blanks and a break become "a", one blank and a break. Testing r.empty()
    // first is required, because back() on an empty string is undefined.
    if (branco && (r.empty() || r.back() == ' ' || r.back() == '\n')) continue;
    // A tab is written as a space, which is why the test above need only look for a space in r.
    // Traced on two spaces, "50", a space, a tab, a space and "400": the first two are skipped
    // while r is empty, "50" is copied, one space is written, the tab and the last space are
    // skipped, and the result is "50 400". Column gaps of any width therefore match expected texts
    // typed with single spaces.
    r += branco ? ' ' : c;
  }
  // The text may still end in one blank, which does no harm to substring searches but would matter
  // to a comparison of whole strings. Running the function again on its own result changes
  // nothing.
  return r;
}

// The line of the text that holds `trecho` ("" when none).
inline std::string LinhaCom(const std::string& texto, const std::string& trecho) {
  // The stream reads from its own copy of the text, so the caller's string stays as it was and can
  // be searched again for the line returned. The event check does so: it looks the line up in the
  // page text and compares its position with that of the gross total, expecting earnings before it
  // and deductions after it.
  std::istringstream in(texto);
  // Reading the line both advances the loop and ends it, so there is no step expression. The line
  // comes without its break, and a last line that has none is still examined. The first match
  // wins, and the match is a plain substring, case-sensitive and not tied to the start of the
  // line. For that reason the event check searches for code and description together, as in "400
  // Saldo de Salário", and then confirms separately that the line opens with "50 400 ".
  for (std::string l; std::getline(in, l);)
    if (l.find(trecho) != std::string::npos) return l;
  // Callers must test for the empty result before using it. Searching a page for an empty string
  // succeeds at position 0, so a missing deduction would be reported as standing in the wrong
  // place, and a missing earning would seem to be in the right one. The event check asserts that
  // the line is not empty first, which stops the test there with the event's code and description
  // in the message.
  return {};
}

// One row of the query that joins RESCISAOEVENTO with EVENTO. The rows are built from a braced
// list in the order of the SELECT: code, type, description, value. The order of the members is
// therefore part of the contract, and since the first two are both int, swapping them would
// compile and quietly mix up codes and types.
struct TEventoGravado {
  // Codigo is the key into kCampoDoModelo, and an event absent from that map fails the test, so a
  // new termination event in the demo needs an entry there. Tipo picks the total: 3 adds to the
  // deductions, while 1 and 2, the other types the query lets through, add to the earnings. It
  // also decides on which side of the gross line the event must be printed.
  int Codigo, Tipo;
  // Stored trimmed, because it is joined to the code with a single blank and searched for in text
  // whose blanks were already collapsed; padding from the column would make that search miss. Runs
  // of blanks inside the description are not collapsed, so an event described with two blanks in a
  // row would not be found.
  std::string Descricao;
  // Zero values never get here, as the query filters them out. The amounts are added as they were
  // recorded, with no change of sign for deductions, and the sums are compared with positive
  // figures: for contract 2 the earnings must reach 3150.00 and the deductions 183.75, which
  // leaves 2966.25. The comparison allows 0.001 because sums of doubles are rarely exact, yet that
  // is still too tight to hide a difference of one centavo.
  double Valor;
};

// The field of the form (Anexo I of Portaria MTE 1.621/2010 as worded by
// Portaria MTE 1.057/2012) of each of the demo's termination events,
// written here from the model, not from the demo's data: 50 balance of
// salary, 63 proportional 13th, 65 proportional vacation, 66 expired
// vacation (the model's 66.1), 68 the third of every vacation line, 69
// the indemnified notice and its proportional part, 70 the notice's 13th,
// 71 the notice's vacation, 112.1 INSS and 112.2 its 13th, 114.1 IRRF and
// 114.2 its 13th.
inline const std::map<int, std::string> kCampoDoModelo = {
    {400, "50"},  {401, "69"},  {402, "63"},  {403, "70"},  {404, "65"},  {405, "68"},
    {406, "71"},  {407, "68"},  {408, "69"},  {409, "70"},  {410, "66"},  {411, "68"},
    {800, "112.1"}, {802, "112.2"}, {810, "114.1"}, {812, "114.2"}};

}  // namespace teste_trct

// Expand once per fixture, whose test body must be able to reach pasta_, Especificacao, Rodar,
// CalcularTiposAte, Ler and Resultados. Comments inside use the block form because a line comment
// would swallow every line joined after it. The run before CalcularTiposAte(8) must stay there,
// since it expects a termination without events. A fatal assertion in a helper leaves only that
// helper, hence the HasFatalFailure test. The entries of casos must follow page order, as
// paginas[i] is paired with casos[i]. In the receipts, totals are searched from each contract's
// own heading, so an earlier block cannot satisfy them.
#define CASOS_TRCT_DEMO(Fixture)                                                                                     \
TEST_F(Fixture, TRCTDemoTheFormOfEachTerminationCarriesItsRecordedEvents) {                                           \
  if (!teste_pdf::LeitorPdfDisponivel())                                                                              \
    GTEST_SKIP() << "pdftotext/pdfinfo (poppler-utils) não instalados: o texto do PDF não é conferido";               \
  const std::string prefixo = "run nmoxRRTermoRescisaoCtroTrab --db " + Especificacao() + " pCodigoEmpresa=2 ";       \
  /* Before the calculation the terminations are recorded without events. */                                         \
  const std::string antes = (pasta_ / "antes.pdf").string();                                                          \
  const teste_demo::TSaida a = Rodar(prefixo + "pCodigoFuncContr=2 --pdf " + teste_pdf::Aspas(antes));                \
  EXPECT_NE(a.Codigo, 0);                                                                                             \
  EXPECT_NE(a.Err.find("Relatório nmoxRRTermoRescisaoCtroTrab: a rescisão do contrato 2 da empresa 2 não foi "        \
                       "calculada: nenhum evento gravado."),                                                          \
            std::string::npos)                                                                                        \
      << a.Out << a.Err;                                                                                              \
  EXPECT_FALSE(std::filesystem::exists(antes));                                                                       \
  CalcularTiposAte(8);                                                                                                \
  if (::testing::Test::HasFatalFailure()) return;                                                                     \
  const std::string pdf = (pasta_ / "TRCT 08-2025.pdf").string();                                                     \
  const teste_demo::TSaida s = Rodar(prefixo + "pCodigoPerCalculo=8 --pdf " + teste_pdf::Aspas(pdf));                 \
  ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                           \
  EXPECT_NE(s.Out.find("Arquivo gravado: " + pdf), std::string::npos) << s.Out;                                       \
  const auto paginas = teste_pdf::PaginasPdf(pdf);                                                                    \
  ASSERT_EQ(paginas.size(), 2u);                                                                                      \
  /* Hand-worked: 2/2 resigns (gross 3,150.00, INSS 183.75, net 2,966.25), */                                         \
  /* 2/3 is dismissed without cause (12,180.00, 359.46, 11,820.54). */                                                \
  const struct {                                                                                                      \
    int Contrato;                                                                                                     \
    double Bruto, Deducoes, Liquido;                                                                                  \
    std::vector<std::string> Campos;                                                                                  \
  } casos[] = {                                                                                                       \
      {2, 3150.00, 183.75, 2966.25,                                                                                   \
       {"98.765.432/0002-79 Indústria Demonstração S.A.", "Rua das Indústrias, 500 Distrito Industrial",             \
        "Campinas SP 13050-000 2599399", "120.00000.09-8 Tatiane Melo Araújo", "Rua das Flores, 90 Centro",           \
        "São Paulo SP 01001-000 1000009 / 109 / SP", "372.015.849-79 14/02/2000", "1 Pedido de demissão 2.100,00",    \
        "02/05/2023 16/07/2025 15/08/2025 SJ1", "000002 44.555.666/0001-81 - Sindicato dos Metalúrgicos de "          \
        "Demonstração", "50 400 Saldo de Salário", "63 402 13º Salário Proporcional", "112.1 800 INSS"}},               \
      {3, 12180.00, 359.46, 11820.54,                                                                                 \
       {"98.765.432/0002-79 Indústria Demonstração S.A.", "120.00000.10-1 Gustavo Henrique Prado",                    \
        "Rua das Flores, 100 Centro", "946.128.350-42 30/10/1987", "1 Dispensa sem justa causa 3.600,00",                 \
        "03/07/2017 15/08/2025 15/08/2025 SJ2", "69 401 Aviso Prévio Indenizado", "69 408 Aviso Prévio Proporcional", \
        "71 406 Férias Indenizadas do Aviso Prévio"}},                                                                \
  };                                                                                                                  \
  for (std::size_t i = 0; i < std::size(casos); ++i) {                                                                \
    const auto& c = casos[i];                                                                                         \
    SCOPED_TRACE("contrato 2/" + std::to_string(c.Contrato));                                                         \
    /* In the contracts' order, one page each. */                                                                     \
    const std::string t = teste_trct::Compacto(paginas[i]);                                                           \
    for (const std::string& campo : c.Campos) EXPECT_NE(t.find(campo), std::string::npos) << campo << "\n" << t;      \
    /* Each term numbered by itself. */                                                                               \
    EXPECT_NE(t.find("Página 1 de 1"), std::string::npos) << t;                                                       \
    /* Every earning and deduction recorded, on its line with its value. */                                           \
    std::vector<teste_trct::TEventoGravado> gravados;                                                                 \
    Ler([&] {                                                                                                         \
      auto ds = pl::ExecutarSQL(                                                                                      \
          "SELECT V.CODIGOEVENTO, E.TIPOEVENTO, E.DESCREVENTO, V.VALOREVENTO FROM RESCISAOEVENTO V JOIN EVENTO E "    \
          "ON E.CODIGOEVENTO = V.CODIGOEVENTO WHERE V.CODIGOEMPRESA = 2 AND V.CODIGOFUNCCONTR = :C AND "              \
          "V.COMPLEMENTAR = 0 AND E.TIPOEVENTO IN (1, 2, 3) AND V.VALOREVENTO <> 0 ORDER BY V.CODIGOEVENTO",          \
          pl::Variant(c.Contrato));                                                                                   \
      for (ds->First(); !ds->Eof(); ds->Next())                                                                       \
        gravados.push_back({ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(),                                  \
                            pl::Trim(ds->Fields(2)->AsString()), ds->Fields(3)->AsFloat()});                          \
    });                                                                                                               \
    ASSERT_GE(gravados.size(), 3u);                                                                                   \
    double proventos = 0, descontos = 0;                                                                              \
    for (const auto& g : gravados) {                                                                                  \
      const std::string linha = teste_trct::LinhaCom(t, std::to_string(g.Codigo) + " " + g.Descricao);                \
      ASSERT_FALSE(linha.empty()) << g.Codigo << " " << g.Descricao << "\n" << t;                                     \
      /* The line opens with the field the official model gives its amount. */                                         \
      const auto campo = teste_trct::kCampoDoModelo.find(g.Codigo);                                                   \
      ASSERT_NE(campo, teste_trct::kCampoDoModelo.end()) << g.Codigo;                                                 \
      EXPECT_EQ(linha.rfind(campo->second + " " + std::to_string(g.Codigo) + " ", 0), 0u) << linha;                   \
      EXPECT_NE(linha.find(" " + teste_trct::Brasileiro(g.Valor)), std::string::npos) << linha;                      \
      (g.Tipo == 3 ? descontos : proventos) += g.Valor;                                                               \
      /* Earnings above the gross line, deductions below it. */                                                       \
      if (g.Tipo == 3)                                                                                                \
        EXPECT_GT(t.find(linha), t.find("TOTAL RESCISÓRIO BRUTO")) << linha;                                          \
      else                                                                                                            \
        EXPECT_LT(t.find(linha), t.find("TOTAL RESCISÓRIO BRUTO")) << linha;                                          \
    }                                                                                                                 \
    EXPECT_NEAR(proventos, c.Bruto, 0.001);                                                                           \
    EXPECT_NEAR(descontos, c.Deducoes, 0.001);                                                                        \
    EXPECT_NE(t.find("TOTAL RESCISÓRIO BRUTO " + teste_trct::Brasileiro(c.Bruto)), std::string::npos) << t;           \
    EXPECT_NE(t.find("TOTAL DAS DEDUÇÕES " + teste_trct::Brasileiro(c.Deducoes)), std::string::npos) << t;            \
    EXPECT_NE(t.find("VALOR LÍQUIDO " + teste_trct::Brasileiro(c.Liquido)), std::string::npos) << t;                  \
  }                                                                                                                   \
  /* The net printed is the net the termination recorded. */                                                          \
  const auto r = Resultados(8, "ResultadoFolhaDemo03");                                                               \
  for (const auto& c : casos) {                                                                                       \
    auto it = r.find({2, c.Contrato});                                                                                \
    ASSERT_NE(it, r.end()) << c.Contrato;                                                                             \
    EXPECT_NEAR(it->second.Liquido, c.Liquido, 0.001);                                                                \
  }                                                                                                                   \
  /* The discharge and the ratification: the same form under their titles, */                                       \
  /* the ratification signed by the assistant too. */                                                                  \
  const struct {                                                                                                      \
    const char* Relatorio;                                                                                            \
    const char* Titulo;                                                                                               \
    bool Assistente;                                                                                                  \
  } termos[] = {                                                                                                      \
      {"nmoxRRTermoRescisaoCtroTrab", "TERMO DE RESCISÃO DO CONTRATO DE TRABALHO", false},                            \
      {"nmoxRRTermoQuitacao", "TERMO DE QUITAÇÃO DE CONTRATO DE TRABALHO", false},                                    \
      {"nmoxRRTermoHomologacao", "TERMO DE HOMOLOGAÇÃO DE CONTRATO DE TRABALHO", true},                               \
  };                                                                                                                  \
  for (const auto& k : termos) {                                                                                      \
    SCOPED_TRACE(k.Relatorio);                                                                                        \
    const std::string termo = (pasta_ / (std::string(k.Relatorio) + ".pdf")).string();                                \
    const teste_demo::TSaida q = Rodar("run " + std::string(k.Relatorio) + " --db " + Especificacao() +               \
                                       " pCodigoEmpresa=2 pCodigoPerCalculo=8 --pdf " + teste_pdf::Aspas(termo));     \
    ASSERT_EQ(q.Codigo, 0) << q.Out << q.Err;                                                                         \
    const auto pq = teste_pdf::PaginasPdf(termo);                                                                     \
    ASSERT_EQ(pq.size(), 2u);                                                                                         \
    for (std::size_t i = 0; i < pq.size(); ++i) {                                                                     \
      const std::string t = teste_trct::Compacto(pq[i]);                                                              \
      EXPECT_NE(t.find(k.Titulo), std::string::npos) << t;                                                            \
      for (const char* outro : {"RESCISÃO DO CONTRATO", "QUITAÇÃO", "HOMOLOGAÇÃO DE CONTRATO"})                        \
        if (std::string(k.Titulo).find(outro) == std::string::npos) {                                              \
          EXPECT_EQ(t.find(outro), std::string::npos);                                                              \
        }                                                                                                           \
      EXPECT_NE(t.find("VALOR LÍQUIDO " + teste_trct::Brasileiro(casos[i].Liquido)), std::string::npos) << t;         \
      EXPECT_EQ(t.find("Carimbo e assinatura do assistente") != std::string::npos, k.Assistente) << t;                \
    }                                                                                                                 \
  }                                                                                                                   \
  /* The list of the nets: a line a termination and the totals, by hand */                                            \
  /* 3,150.00 + 12,180.00 = 15,330.00; 183.75 + 359.46 = 543.21; */                                                   \
  /* 2,966.25 + 11,820.54 = 14,786.79. */                                                                             \
  const std::string lista = (pasta_ / "liquidos.pdf").string();                                                       \
  const teste_demo::TSaida l = Rodar("run nmoxRRLiquidoRescisao --db " + Especificacao() +                            \
                                     " pCodigoEmpresa=2 pCodigoPerCalculo=8 --pdf " + teste_pdf::Aspas(lista));       \
  ASSERT_EQ(l.Codigo, 0) << l.Out << l.Err;                                                                           \
  const std::string tl = teste_trct::Compacto(teste_pdf::TextoPdf(lista));                                            \
  for (const char* linha : {"Líquidos de Rescisões",                                                                  \
                            "2 Tatiane Melo Araújo 15/08/2025 25/08/2025 Pedido de demissão 3.150,00 183,75 2.966,25",\
                            "3 Gustavo Henrique Prado 15/08/2025 25/08/2025 Dispensa sem justa causa 12.180,00 "      \
                            "359,46 11.820,54",                                                                       \
                            "Total geral 15.330,00 543,21 14.786,79"})                                                \
    EXPECT_NE(tl.find(linha), std::string::npos) << linha << "\n" << tl;                                              \
  /* The receipt and the statement: each termination's block with its */                                            \
  /* totals and net, the receipt signed by the worker. */                                                             \
  const struct {                                                                                                      \
    const char* Relatorio;                                                                                            \
    const char* Titulo;                                                                                               \
    bool Assinatura;                                                                                                  \
  } recibos[] = {                                                                                                     \
      {"nmoxRRReciboRescisaoGrafico", "Recibo Rescisão", true},                                                       \
      {"nmoxRRDemonstRescisao", "Demonstrativo Rescisão", false},                                                     \
  };                                                                                                                  \
  for (const auto& k : recibos) {                                                                                     \
    SCOPED_TRACE(k.Relatorio);                                                                                        \
    const std::string recibo = (pasta_ / (std::string(k.Relatorio) + ".pdf")).string();                               \
    const teste_demo::TSaida q = Rodar("run " + std::string(k.Relatorio) + " --db " + Especificacao() +               \
                                       " pCodigoEmpresa=2 pCodigoPerCalculo=8 --pdf " + teste_pdf::Aspas(recibo));    \
    ASSERT_EQ(q.Codigo, 0) << q.Out << q.Err;                                                                         \
    const std::string t = teste_trct::Compacto(teste_pdf::TextoPdf(recibo));                                          \
    EXPECT_EQ(teste_pdf::Ocorrencias(t, k.Titulo), 2) << t;                                                           \
    EXPECT_EQ(teste_pdf::Ocorrencias(t, "Assinatura do trabalhador"), k.Assinatura ? 2 : 0) << t;                     \
    std::size_t antes = 0;                                                                                            \
    for (const auto& c : casos) {                                                                                     \
      const std::size_t i = t.find("Contrato: " + std::to_string(c.Contrato) + " - ");                                \
      ASSERT_NE(i, std::string::npos) << t;                                                                           \
      EXPECT_GE(i, antes);                                                                                            \
      const std::size_t totais =                                                                                      \
          t.find("Totais " + teste_trct::Brasileiro(c.Bruto) + " " + teste_trct::Brasileiro(c.Deducoes), i);          \
      const std::size_t liquido = t.find("Valor Líquido " + teste_trct::Brasileiro(c.Liquido), i);                    \
      EXPECT_NE(totais, std::string::npos) << t;                                                                      \
      EXPECT_NE(liquido, std::string::npos) << t;                                                                     \
      antes = liquido;                                                                                                \
    }                                                                                                                 \
  }                                                                                                                   \
  /* What the run cannot print names the cause and leaves no file. */                                                 \
  const struct {                                                                                                      \
    std::string Argumentos, Erro;                                                                                     \
  } recusas[] = {                                                                                                     \
      {"pCodigoFuncContr=9", "Relatório nmoxRRTermoRescisaoCtroTrab: o contrato 9 da empresa 2 não tem rescisão."},   \
      {"pCodigoFuncContr=3 pComplementar=1",                                                                          \
       "Relatório nmoxRRTermoRescisaoCtroTrab: o contrato 3 da empresa 2 não tem rescisão complementar 1."},          \
      {"pCodigoPerCalculo=2",                                                                                         \
       "Relatório nmoxRRTermoRescisaoCtroTrab: nenhuma rescisão no período de cálculo 2 da empresa 2."},              \
      {"pCodigoPerCalculo=99", "Relatório nmoxRRTermoRescisaoCtroTrab: o período de cálculo 99 da empresa 2 não "     \
                               "existe."},                                                                            \
      {"pCodigoFuncContr=2x", "Relatório nmoxRRTermoRescisaoCtroTrab: o contrato \"2x\" não é um código."},           \
      {"", "Relatório nmoxRRTermoRescisaoCtroTrab: falta o contrato (pCodigoFuncContr) ou o período de cálculo "      \
           "(pCodigoPerCalculo)."},                                                                                   \
  };                                                                                                                  \
  for (const auto& k : recusas) {                                                                                     \
    const std::string nada = (pasta_ / "nada.pdf").string();                                                          \
    const teste_demo::TSaida n = Rodar(prefixo + k.Argumentos + " --pdf " + teste_pdf::Aspas(nada));                  \
    EXPECT_NE(n.Codigo, 0) << k.Argumentos;                                                                           \
    EXPECT_NE(n.Err.find(k.Erro + " Nenhum arquivo gravado."), std::string::npos) << n.Out << n.Err;                  \
    EXPECT_FALSE(std::filesystem::exists(nada)) << k.Argumentos;                                                      \
  }                                                                                                                   \
}
