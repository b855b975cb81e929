/*
 * Builds a set of end-to-end payroll tests that each including program attaches to its own fixture
 * through one macro, so the same cases run against both databases. A case runs the command-line
 * tools on a demo copy, changes the tables with SQL, runs the tools again, then compares exit
 * codes, messages and stored data. Two helpers take the snapshots for this: one reads a company's
 * debits of a month into a map, the other reads a folder's files with their bytes. The debit
 * reader uses the open database access, so the cases call it inside Ler; the folder reader needs
 * no database.
 */
#pragma once
// The employer charges and the debits made of them on copies of the demo: the
// readers that hand the charges out refuse charges that are not the results'
// any more, a correction outside a calculation takes its charges with it, a
// termination's IRRF follows its payment date, a rerun apuração declares
// what its month's payments hold, and a calculation names the debits made
// of the results it changed. Figures worked by hand in each case. Included by
// the Firebird and PostgreSQL programs after CasosFolhaDemo.h and
// CasosFolhaDemoLei.h.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace teste_demo {

// A company's debits of a month made of the employer charges, by revenue
// code ("1082"), and its FGTS Digital debits summed ("FGTS").
inline std::map<std::string, double> DebitosDaEmpresaNoMes(int empresa, int mes) {
  // A code with no debit is absent from the map, not present with 0.00. The cases lean on this:
  // they compare size() with the number of expected codes, read amounts with at(), and take
  // empty() to mean that nothing was declared. Company 1's June, for example, gives nine entries:
  // the eight DCTFWeb codes, among them 1082 with 2,621.76, and "FGTS" with 2,117.96 + 30.36 =
  // 2,148.32. Adding zero entries for codes not found would break the checks on size and
  // emptiness.
  std::map<std::string, double> r;
  // Both queries take this same array, company first and date second, which is the order in which
  // :E and :C appear in each of them; a query that named the date first would need its own array.
  // The date is the first day of the month, since DATALCTOCTR is compared by equality: mes 6 looks
  // for 2025-06-01 and finds no row dated later in June. The year is fixed at 2025, so a case that
  // declares another year, such as the termination due in January 2026, has to query DEBITOFEDERAL
  // itself.
  const pl::Variant valores = pl::VarArrayOf({empresa, pl::Variant::FromDate(pl::EncodeDate(2025, mes, 1))});
  // The CHAVEORIGEM condition leaves out federal debits of another origin, so the cases that
  // follow the IRRF read code 561 with queries of their own, without this condition. SUM with
  // GROUP BY folds several rows of one code into one amount. FORMAPAGAMENTO is not looked at: rows
  // of the same month and code that differ only in it are added together. The December case must
  // keep the rows with FORMAPAGAMENTO 4 apart from the month's others, and for that reason reads
  // the table directly instead of calling this helper.
  auto d = pl::ExecutarSQL(
      "SELECT CODIGOIMPOSTO, SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E AND "
      "DATALCTOCTR = :C AND CHAVEORIGEM = 'MOX-DCTFWEB' GROUP BY CODIGOIMPOSTO",
      valores);
  // Plain assignment is enough because the grouping returns one row per code, so no key is written
  // twice; without the GROUP BY, a later row would replace an earlier one and the amount would be
  // too low. The code is read as text to make the key, so callers look up "1082" and not the
  // number 1082, and the map keeps the codes in text order. When the query finds nothing the loop
  // body does not run and no federal code enters the map.
  for (d->First(); !d->Eof(); d->Next()) r[d->Fields(0)->AsString()] = d->Fields(1)->AsFloat();
  // With no GROUP BY this returns exactly one row even when the month has no FGTS debit; SUM is
  // then NULL and only the COUNT tells that case from a real total. The sum runs over all the
  // calculation periods that have debits in the month, so 2,117.96 and 30.36 come back as one
  // 2,148.32. A case that must tell the 13th's debit from the monthly payroll's, as the December
  // one does, reads PERIODOCALCULO itself and splits the amounts by it.
  auto f = pl::ExecutarSQL(
      "SELECT COUNT(*), SUM(VALORDEBITO) FROM DEBITOFGTS WHERE CODIGOEMPRESA = :E AND "
      "DATALCTOCTR = :C",
      valores);
  // The key is added on the existence of rows, not on the amount: rows that add up to 0.00 still
  // give an "FGTS" entry, and no rows give none. Without this test a month with no debit would
  // still carry an "FGTS" entry, and the case that excludes every event of June, which expects an
  // empty map after the last apuração, would fail although nothing is stored.
  if (f->Fields(0)->AsInteger() > 0) r["FGTS"] = f->Fields(1)->AsFloat();
  // The map is a snapshot by value, so a case can keep the one taken before a run and compare it
  // with a fresh one afterwards. Those before-and-after comparisons use == on the doubles, which
  // suits two readings of rows that should not have changed and also catches a code that appeared
  // or vanished. Amounts worked by hand are compared with a tolerance of 0.001 instead, because a
  // sum such as 2,117.96 + 30.36 has no exact binary value.
  return r;
}

// The files of a folder with their contents.
inline std::map<std::string, std::string> ArquivosEncargos(const std::filesystem::path& pasta) {
  // The map sorts the files by name, while a directory iterator gives them in no specified order.
  // Two snapshots of an unchanged folder are therefore equal, and the case that joins names and
  // contents into one long string gets the same string each time. With a vector filled in
  // iteration order, the same files could compare as different.
  std::map<std::string, std::string> r;
  // Passing an error code picks the constructor that does not throw: a folder that is missing or
  // can't be opened gives an end iterator, and the helper returns an empty map. The code itself is
  // not read, so a missing folder and an empty one look alike to the caller. A case that needs a
  // file to be there has to check it, as the first one does by asserting that the snapshot after
  // posting holds exactly one file.
  std::error_code ec;
  // Only the folder's own level is walked, so file names are unique within a snapshot and can
  // serve as keys. Files inside subfolders are not part of the comparison; a tool that began to
  // write into a subfolder would need a recursive walk here for its output to be noticed.
  for (const auto& e : std::filesystem::directory_iterator(pasta, ec)) {
    // Binary mode keeps the bytes as they are on disk. In text mode some platforms turn a carriage
    // return and line feed into a single line feed, and two files that differ only in their line
    // ends would then compare as equal. The stream belongs to one pass of the loop, so each file
    // is closed before the next is opened and none stays open when the case runs the next tool on
    // the same folder.
    std::ifstream a(e.path(), std::ios::binary);
    // A new buffer for each file: declared outside the loop, it would keep the text already read,
    // and every later file would be stored with the contents of the earlier ones in front of its
    // own.
    std::stringstream t;
    // Inserting the stream buffer copies the whole file in one go, spaces and line ends included,
    // where reading with >> would skip white space. An empty file inserts no characters, which
    // sets the fail state of the string stream, but its text is still an empty string, so the file
    // is recorded with empty contents and not left out.
    t << a.rdbuf();
    // The key is the bare file name without the folder, so snapshots stay comparable wherever the
    // fixture's folder lies. Only name and contents are kept, not the time of writing: a refused
    // run that rewrote a file with the same bytes would pass as unchanged, while one changed byte,
    // one more file or one file fewer shows up in the comparison. The first case uses both
    // directions, equality after each refusal and inequality once the month is calculated and
    // posted again.
    r[e.path().filename().string()] = t.str();
  }
  // An empty result is a useful snapshot too. The case with the bank file takes its first one
  // before any export has run, so the bank folder adds nothing to it, and a file left behind by
  // the refused export would make the later state differ. The accounting folder already holds a
  // posted file at that point, so there the same comparison tells whether a refused posting
  // touched it.
  return r;
}

}  // namespace teste_demo

// Fixture is the name of a test class that must supply Calcular, Rodar, Ler, Especificacao,
// AbrirPeriodo, RecriarDemo and pasta_; RECORDSDESK_PLUGIN must be defined where the macro is
// expanded. The body is one logical line: each line but the last has to end in a backslash with
// nothing after it, and comments inside must use the block form, because a double slash would
// swallow all the tests that follow. The first two arguments of Calcular are company and period.
// Order within a case matters: debits are declared and snapshots taken before the data changes,
// since the later checks compare against them.
#define CASOS_FOLHA_DEMO_ENCARGOS(Fixture)                                                                   \
  /* The readers of the employer charges beside a refused employer step: */                                  \
  /* company 1's June calculated (debits 1082 2,621.76, 1138 5,598.51 on */                                  \
  /* the bases 27,992.55, FGTS Digital 2,117.96 + 30.36), then event 40 */                                   \
  /* (the allowance) without its social-security incidence and 500.00 of */                                  \
  /* it for 1/2. The calculation ends 1 naming event 40 and records the */                                   \
  /* new results; the charges stay the old ones. The apuração, the */                                      \
  /* closing that runs it and the accounting file then end 1 naming */                                       \
  /* period 2 and the event, writing nothing (the debits and the file as */                                  \
  /* they were). With the incidence given back (11) the month calculates */                                  \
  /* and declares the new results: 1/2's INSS on 4,400.00 is 113.85 + */                                     \
  /* 114.8292 + 167.634 + 209.17 x 14 % = 29.2838: 425.597 -> 425.60, */                                     \
  /* 64.19 more than on 3,900.00 (361.41): 1082 2,685.95; the bases */                                       \
  /* 28,492.55, 1138 20 % 5,698.51. */                                                                       \
  TEST_F(Fixture, TheReadersRefuseChargesOlderThanTheResults) {                                              \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    const std::filesystem::path ctb = pasta_ / "contabilidade";                                              \
    std::filesystem::create_directories(ctb);                                                                \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN);                   \
    const std::string apurar = recordsdesk + " run TnDPGerarImpostoFederal --db " + Especificacao() +        \
                               " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                     \
    const std::string fechar = recordsdesk + " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " +     \
                               Especificacao() +                                                             \
                               " pCodigoEmpresa=1 pCompet=06/2025 pEventoInicialPeriodico=12991 --yes";      \
    const std::string contabilizar =                                                                         \
        "run TnmoxDPContabilizacao --db " + Especificacao() +                                                \
        " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 Empresas=1 TipoCtb=2 "                      \
        "TipoArqTexto=2 PastaArq=" +                                                                         \
        ctb.string() + " --yes";                                                                             \
    for (const std::string* r : {&apurar, &contabilizar}) {                                                  \
      const teste_demo::TSaida s = Rodar(*r);                                                                \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
    }                                                                                                        \
    auto debitos = [&] {                                                                                     \
      std::map<std::string, double> d;                                                                       \
      Ler([&] { d = teste_demo::DebitosDaEmpresaNoMes(1, 6); });                                             \
      return d;                                                                                              \
    };                                                                                                       \
    const std::map<std::string, double> antes = debitos();                                                   \
    EXPECT_NEAR(antes.at("1082"), 2621.76, 0.001);                                                           \
    EXPECT_NEAR(antes.at("1138"), 5598.51, 0.001);                                                           \
    EXPECT_NEAR(antes.at("FGTS"), 2117.96 + 30.36, 0.001);                                                   \
    const auto arquivos = teste_demo::ArquivosEncargos(ctb);                                                 \
    ASSERT_EQ(arquivos.size(), 1u);                                                                          \
    Ler([] {                                                                                                 \
      teste_demo::AplicarSql({"UPDATE EVENTO SET INCIDESOCIALCP = NULL WHERE CODIGOEVENTO = 40",             \
                              "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, "                 \
                              "CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "                                        \
                              "VALOREVENTO) VALUES (1, 2, 2, 40, 1, 500)"});                                 \
    });                                                                                                      \
    teste_demo::TSaida s = Calcular(1, 2);                                                                   \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("[Erro] O evento 40 (Gratificação de Função)"), std::string::npos) << s.Out;        \
    /* The charges stamped in the second of the new results, the results */                                  \
    /* half a second later: only the milliseconds tell them apart. */                                        \
    Ler([] {                                                                                                 \
      const pl::TDateTime r = pl::ExecutarSQL("SELECT MIN(DATAHORALCTO) FROM CALCULOEVENTO "                 \
                                              "WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2")            \
                                  ->Fields(0)                                                                \
                                  ->AsDateTime();                                                            \
      int h, mi, se, ms;                                                                                     \
      pl::DecodeTime(r, h, mi, se, ms);                                                                      \
      const pl::TDateTime segundo = pl::DateOf(r) + pl::EncodeTime(h, mi, se, 0);                            \
      pl::TTransacao t;                                                                                      \
      for (const char* tabela : {"CALCULOESOCIAL", "CALCULOENCARGOS"})                                       \
        pl::ExecutarSQLDireto(std::string("UPDATE ") + tabela +                                              \
                                  " SET DATAHORALCTO = :S WHERE CODIGOEMPRESA = 1 AND COMPETPERAPUR = :C",   \
                              pl::VarArrayOf({pl::Variant::FromDate(segundo),                                \
                                              pl::Variant::FromDate(pl::EncodeDate(2025, 6, 1))}));          \
      pl::ExecutarSQLDireto("UPDATE CALCULOEVENTO SET DATAHORALCTO = :S WHERE CODIGOEMPRESA = 1 AND "        \
                            "CODIGOPERCALCULO = 2",                                                          \
                            pl::Variant::FromDate(segundo + pl::EncodeTime(0, 0, 0, 500)));                  \
      t.Commit();                                                                                            \
    });                                                                                                      \
    const std::string recusa =                                                                               \
        "recusada: os encargos patronais gravados não são os dos resultados da folha. "                    \
        "Empresa 1, competência 06/2025: período 2 (folha mensal de 06/2025): os resultados dos contratos "  \
        "1, 2, 3, 4, 5, 6 e 7 foram gravados depois dos encargos patronais (o cálculo patronal eSocial não os " \
        "tomou); ";                                                                                          \
    const std::string evento =                                                                               \
        "o evento 40 (Gratificação de Função) tem valor calculado e o cadastro dele não tem "           \
        "a incidência da contribuição previdenciária (INCIDESOCIALCP) do eSocial";                           \
    struct TLeitor {                                                                                         \
      const char* Nome;                                                                                      \
      const std::string* Linha;                                                                              \
      const char* Sujeito;                                                                                   \
    } leitores[] = {                                                                                         \
        {"a apuração", &apurar, "A apuração dos impostos e contribuições de 06/2025 "},                      \
        {"o fechamento que a roda", &fechar, "A apuração dos impostos e contribuições de 06/2025 "},         \
        {"a contabilização", &contabilizar, "A contabilização do período 2 (folha mensal de 06/2025) "}};    \
    for (const TLeitor& l : leitores) {                                                                      \
      SCOPED_TRACE(l.Nome);                                                                                  \
      s = Rodar(*l.Linha);                                                                                   \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                              \
      const std::string saida = s.Out + s.Err;                                                               \
      EXPECT_NE(saida.find(l.Sujeito + recusa), std::string::npos) << saida;                                 \
      EXPECT_NE(saida.find(evento), std::string::npos) << saida;                                             \
      EXPECT_NE(saida.find("Nada foi gravado."), std::string::npos) << saida;                                \
      EXPECT_EQ(debitos(), antes);                                                                           \
      EXPECT_EQ(teste_demo::ArquivosEncargos(ctb), arquivos);                                                \
    }                                                                                                        \
    Ler([] { teste_demo::AplicarSql({"UPDATE EVENTO SET INCIDESOCIALCP = 11 WHERE CODIGOEVENTO = 40"}); });  \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    for (const std::string* r : {&apurar, &contabilizar}) {                                                  \
      s = Rodar(*r);                                                                                         \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
    }                                                                                                        \
    const std::map<std::string, double> depois = debitos();                                                  \
    EXPECT_NEAR(depois.at("1082"), 2685.95, 0.001);                                                          \
    EXPECT_NEAR(depois.at("1138"), 5698.51, 0.001);                                                          \
    EXPECT_NE(teste_demo::ArquivosEncargos(ctb), arquivos);                                                  \
  }                                                                                                          \
                                                                                                             \
  /* Events excluded from a calculated period take its employer bases and */                                 \
  /* charges with them, and the employer step records what is left: */                                       \
  /* company 1's June without the allowance of 1/7 (event 40, 300.00, */                                     \
  /* which kept its INSS withheld) declares the bases 27,992.55 - 300.00 = */                                \
  /* 27,692.55: 1138 20 % 5,538.51, 1646 1 % 276.92, the third parties */                                    \
  /* truncated (1170 2.5 % 692.31375 -> 692.31, 1176 0.2 % 55.38, 1191 1 % */                                \
  /* 276.92, 1196 1.5 % 415.38825 -> 415.38, 1200 0.6 % 166.1553 -> */                                       \
  /* 166.15); 1082 the INSS withheld as it is, 2,621.76; FGTS Digital */                                     \
  /* (26,474.55 - 300.00) x 8 % = 2,093.964 -> 2,093.96 + 30.36. Every */                                    \
  /* event excluded (80 results), nothing is left: the apuração records no */                              \
  /* debit, as a copy that never calculated June (ends 1 saying so), and */                                  \
  /* the FGTS Digital debits of the payroll that no longer exists go. */                                     \
  TEST_F(Fixture, ExcludedEventsTakeTheirChargesAndTheApuracaoDeclaresWhatIsLeft) {                          \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                       \
                               " run TnDPGerarImpostoFederal --db " + Especificacao() +                      \
                               " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                     \
    teste_demo::TSaida s = Rodar(apurar);                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    const std::string excluir =                                                                              \
        "run TnMoxDPExcluirEventos --db " + Especificacao() +                                                \
        " --selecao CodigoEmpresa=1 pCodigoEmpresa=1 pCodigoPerCalculo=2 --yes pCodigoEvento=";              \
    s = Rodar(excluir + "40");                                                                               \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Rodar(apurar);                                                                                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    std::map<std::string, double> d;                                                                         \
    Ler([&] { d = teste_demo::DebitosDaEmpresaNoMes(1, 6); });                                               \
    const std::map<std::string, double> esperados = {                                                        \
        {"1082", 2621.76}, {"1138", 5538.51}, {"1170", 692.31}, {"1176", 55.38},          {"1191", 276.92},  \
        {"1196", 415.38},  {"1200", 166.15},  {"1646", 276.92}, {"FGTS", 2093.96 + 30.36}};                  \
    EXPECT_EQ(d.size(), esperados.size());                                                                   \
    for (const auto& [codigo, valor] : esperados) {                                                          \
      SCOPED_TRACE(codigo);                                                                                  \
      ASSERT_EQ(d.count(codigo), 1u);                                                                        \
      EXPECT_NEAR(d.at(codigo), valor, 0.001);                                                               \
    }                                                                                                        \
    s = Rodar(excluir + "1..9999");                                                                          \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("79 resultado(s) de evento excluído(s)"), std::string::npos) << s.Out;              \
    Ler([] {                                                                                                 \
      for (const char* t : {"CALCULOESOCIAL", "CALCULOENCARGOS"})                                            \
        EXPECT_EQ(pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + t + " WHERE CODIGOEMPRESA = 1")     \
                      ->Fields(0)                                                                            \
                      ->AsInteger(),                                                                         \
                  0)                                                                                         \
            << t;                                                                                            \
    });                                                                                                      \
    s = Rodar(apurar);                                                                                       \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("[Erro] Apuração dos Impostos e Contribuições de 06/2025: nenhum débito gravado"),  \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    Ler([&] { EXPECT_TRUE(teste_demo::DebitosDaEmpresaNoMes(1, 6).empty()); });                              \
  }                                                                                                          \
                                                                                                             \
  /* A termination is paid on its own date (DATAPGTORESC), whatever the */                                   \
  /* date of its termination period: its IRRF by that date's table and in */                                 \
  /* that date's month (Lei 7.713/1988 art. 7), due the 20th of the next */                                  \
  /* month brought back to a working day (Lei 11.196/2005 art. 70 I d), as */                                \
  /* its S-1210 declares it. */                                                                              \
  /* - 1/5 (9,500.00) resigns on 15/08/2025 working the notice, paid */                                      \
  /*   25/08, in the termination period of 08/2025 the screen dates */                                       \
  /*   05/09: balance 15 days 4,750.00, INSS 113.85 + 114.8292 + 167.634 */                                  \
  /*   + 559.17 x 14 % = 78.2838: 474.60; the simplified deduction */                                        \
  /*   607.20 is more: (4,750.00 - 607.20 = 4,142.80) x 22.5 % = 932.13 - */                                 \
  /*   675.49 = 256.64; the 13th 8/12 6,333.33, INSS 696.26, (5,637.07) x */                                 \
  /*   27.5 % = 1,550.19 - 908.73 = 641.46: 561 of 08/2025 898.10, due */                                    \
  /*   19/09/2025 (the 20th a Saturday), none in 09/2025. */                                                 \
  /* - 2/1 (6,200.00) resigns on 22/12/2025, paid 30/12, in the period of */                                 \
  /*   12/2025 dated 07/01/2026: the 2025 table, not 2026's with Lei */                                      \
  /*   15.270/2025's reduction: balance 22 days 4,546.67, INSS 446.13, */                                    \
  /*   (4,546.67 - 607.20 = 3,939.47) x 22.5 % = 886.38 - 675.49 = */                                        \
  /*   210.89; the 13th 6,200.00, INSS 677.60, 5,522.40 x 27.5 % = */                                        \
  /*   1,518.66 - 908.73 = 609.93: 561 of 12/2025 820.82, due 20/01/2026. */                                 \
  TEST_F(Fixture, ATerminationsIRRFFollowsItsPaymentDate) {                                                  \
    struct TCaso {                                                                                           \
      const char* Nome;                                                                                      \
      int Empresa, Contrato;                                                                                 \
      const char* Resc;                                                                                      \
      const char* Pgto;                                                                                      \
      const char* Aviso;                                                                                     \
      const char* Compet;                                                                                    \
      int Mes, Ano;                                                                                          \
      double Mensal, Decimo;                                                                                 \
      const char* Vencimento;                                                                                \
      int Seguinte, AnoSeguinte;                                                                             \
    };                                                                                                       \
    const TCaso casos[] = {                                                                                  \
        {"1/5 paga em 25/08 num período de 05/09", 1, 5, "2025-08-15", "2025-08-25", "2025-07-16",           \
         "08/2025", 8, 2025, 256.64, 641.46, "19/09/2025", 9, 2025},                                         \
        {"2/1 paga em 30/12/2025 num período de 07/01/2026", 2, 1, "2025-12-22", "2025-12-30", "2025-11-22", \
         "12/2025", 12, 2025, 210.89, 609.93, "20/01/2026", 1, 2026},                                        \
    };                                                                                                       \
    for (const TCaso& k : casos) {                                                                           \
      SCOPED_TRACE(k.Nome);                                                                                  \
      const std::string e = std::to_string(k.Empresa), f = std::to_string(k.Contrato);                       \
      Ler([&] {                                                                                              \
        teste_demo::AplicarSql(                                                                              \
            {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "  \
             "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, "                 \
             "DATAAVISOPREVIO, "                                                                             \
             "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "     \
             "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "         \
             "AVISOPREVIOPROP, "                                                                             \
             "DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (" +                                 \
                 e + ", " + f + ", 0, DATE '" + k.Resc + "', DATE '" + k.Pgto + "', 1, " +                   \
                 std::string(k.Resc).substr(8) + ", 0, 0, 0, DATE '" + k.Aviso +                             \
                 "', 0, 0, '0', '0', '0', '1', '1', '0', '0', 3, '0', 0, 0, 0)",                             \
             "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, "      \
             "DATAAVPREVIO, "                                                                                \
             "CODIGOCAUSA, SEQ, DATARESC) VALUES (" +                                                        \
                 e + ", " + f + ", 0, 1, DATE '" + k.Aviso + "', 3, 1, DATE '" + k.Resc + "')",              \
             "UPDATE FUNCCONTRATO SET DATADEM = DATE '" + std::string(k.Resc) +                              \
                 "' WHERE CODIGOEMPRESA = " + e + " AND CODIGOFUNCCONTR = " + f});                           \
      });                                                                                                    \
      teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +      \
                                   " pCodigoTipoCalc=60 pCompetencia=" + k.Compet + " pEmpresas=" + e);      \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      int periodo = 0;                                                                                       \
      Ler([&] {                                                                                              \
        periodo =                                                                                            \
            pl::ExecutarSQL("SELECT MAX(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = " + e +  \
                            " AND CODIGOTIPOCALC = 60")                                                      \
                ->Fields(0)                                                                                  \
                ->AsInteger();                                                                               \
      });                                                                                                    \
      s = Calcular(k.Empresa, periodo, "'Funcs=" + f + "'");                                                 \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      Ler([&] {                                                                                              \
        auto ds = pl::ExecutarSQL("SELECT DATAPGTO, VALORIRRF FROM IRRFFOLHA WHERE CODIGOEMPRESA = " + e +   \
                                  " AND CODIGOFUNCCONTR = " + f + " AND ORIGEMIRRF = 8 ORDER BY TIPOIRRF");  \
        std::vector<std::string> linhas;                                                                     \
        for (ds->First(); !ds->Eof(); ds->Next())                                                            \
          linhas.push_back(pl::FormatDateTime("dd/mm/yyyy", ds->Fields(0)->AsDateTime()) + " " +             \
                           pl::FormatFloat("0.00", ds->Fields(1)->AsFloat()));                               \
        const std::string iso(k.Pgto);                                                                       \
        const std::string pgto = iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);         \
        EXPECT_EQ(linhas, (std::vector<std::string>{pgto + " " + pl::FormatFloat("0.00", k.Mensal),          \
                                                    pgto + " " + pl::FormatFloat("0.00", k.Decimo)}));       \
      });                                                                                                    \
      for (const auto& [mes, ano] : {std::pair{k.Mes, k.Ano}, {k.Seguinte, k.AnoSeguinte}}) {                \
        char compet[8];                                                                                      \
        std::snprintf(compet, sizeof compet, "%02d/%04d", mes, ano);                                         \
        Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnDPGerarImpostoFederal --db " + \
              Especificacao() + " pCompet=" + compet + " pIndApuracao=1 pCodigoEmpresa=" + e + " --yes");    \
      }                                                                                                      \
      Ler([&] {                                                                                              \
        auto ds = pl::ExecutarSQL(                                                                           \
            "SELECT DATALCTOCTR, VALORDEBITO, DATAVENCIMENTO FROM DEBITOFEDERAL WHERE "                      \
            "CODIGOEMPRESA = " +                                                                             \
            e + " AND CODIGOIMPOSTO = 561 ORDER BY DATALCTOCTR");                                            \
        std::vector<std::string> d;                                                                          \
        for (ds->First(); !ds->Eof(); ds->Next())                                                            \
          d.push_back(pl::FormatDateTime("mm/yyyy", ds->Fields(0)->AsDateTime()) + " " +                     \
                      pl::FormatFloat("0.00", ds->Fields(1)->AsFloat()) + " " +                              \
                      pl::FormatDateTime("dd/mm/yyyy", ds->Fields(2)->AsDateTime()));                        \
        EXPECT_EQ(d, (std::vector<std::string>{std::string(k.Compet) + " " +                                 \
                                               pl::FormatFloat("0.00", k.Mensal + k.Decimo) + " " +          \
                                               k.Vencimento}));                                              \
      });                                                                                                    \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  /* A payroll's payment date moved to another month after its apuração: */                                \
  /* the apuração of each month run again declares what the payments of */                                 \
  /* the month hold now (June's payroll of company 1, IRRF 1,849.90, paid */                                 \
  /* 04/07: July's 561). Moved to 30/06, June has it and July none; moved */                                 \
  /* to 05/08, August has it and July none: as one pass with the date */                                     \
  /* moved first. A month that withheld nothing has no 561 of 0.00 */                                        \
  /* (company 2's terminations of 08/2025 withhold none). */                                                 \
  TEST_F(Fixture, AMovedPaymentDateTakesItsIRRFDebitToItsNewMonth) {                                         \
    const std::string apurar = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) +                       \
                               " run TnDPGerarImpostoFederal --db " + Especificacao() +                      \
                               " pIndApuracao=1 --yes ";                                                     \
    auto irrf = [&](int empresa) {                                                                           \
      std::map<int, double> r;                                                                               \
      Ler([&] {                                                                                              \
        auto ds =                                                                                            \
            pl::ExecutarSQL("SELECT DATALCTOCTR, VALORDEBITO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = " +    \
                            std::to_string(empresa) + " AND CODIGOIMPOSTO = 561");                           \
        for (ds->First(); !ds->Eof(); ds->Next())                                                            \
          r[pl::MonthOf(ds->Fields(0)->AsDateTime())] += ds->Fields(1)->AsFloat();                           \
      });                                                                                                    \
      return r;                                                                                              \
    };                                                                                                       \
    struct TCaso {                                                                                           \
      const char* Nome;                                                                                      \
      const char* Data;                                                                                      \
      int Mes;                                                                                               \
      const char* Compet;                                                                                    \
    } casos[] = {{"paga em 30/06", "2025-06-30", 6, "06/2025"},                                              \
                 {"paga em 05/08", "2025-08-05", 8, "08/2025"}};                                             \
    ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                     \
    Rodar(apurar + "pCodigoEmpresa=1 pCompet=07/2025");                                                      \
    EXPECT_EQ(irrf(1), (std::map<int, double>{{7, 1849.90}}));                                               \
    for (const TCaso& k : casos) {                                                                           \
      SCOPED_TRACE(k.Nome);                                                                                  \
      Ler([&] {                                                                                              \
        teste_demo::AplicarSql({std::string("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '") + k.Data +        \
                                "' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2"});                      \
      });                                                                                                    \
      ASSERT_EQ(Calcular(1, 2).Codigo, 0);                                                                   \
      for (const char* compet : {"06/2025", "07/2025", "08/2025"})                                           \
        Rodar(apurar + "pCodigoEmpresa=1 pCompet=" + compet);                                                \
      const std::map<int, double> r = irrf(1);                                                               \
      EXPECT_EQ(r.size(), 1u);                                                                               \
      ASSERT_EQ(r.count(k.Mes), 1u);                                                                         \
      EXPECT_NEAR(r.at(k.Mes), 1849.90, 0.001);                                                              \
    }                                                                                                        \
    ASSERT_EQ(Calcular(2, 8, "'Funcs=2;3'").Codigo, 0);                                                      \
    Rodar(apurar + "pCodigoEmpresa=2 pCompet=08/2025");                                                      \
    EXPECT_TRUE(irrf(2).empty());                                                                            \
  }                                                                                                          \
                                                                                                             \
  /* A calculation that changes results the debits were made of names */                                     \
  /* them, and what to run: company 1's June declared (06/2025: DCTFWeb */                                   \
  /* 2,621.76 + 5,598.51 + 699.81 + 55.98 + 279.92 + 419.88 + 167.95 + */                                    \
  /* 279.92 = 10,123.73 in 8 debits, FGTS Digital 2,117.96 + 30.36; */                                       \
  /* 07/2025: the 561 of its payment, 1,849.90), 1/1's salary corrected */                                   \
  /* and June calculated again: each is named in a warning (the run ends */                                  \
  /* 0, as its other notices give), nothing deleted. A company without */                                    \
  /* debits gets no such warning. July's vacation and payroll calculated */                                  \
  /* and August declared too: August's IRRF debits (July's payroll, paid */                                  \
  /* in August) are not named, though they are the contract's. */                                           \
  TEST_F(Fixture, ACalculationNamesTheDebitsMadeFromTheResultsItChanged) {                                   \
    for (int periodo : {2, 4, 5}) ASSERT_EQ(Calcular(1, periodo).Codigo, 0) << periodo;                      \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN);                   \
    for (const char* compet : {"06/2025", "07/2025", "08/2025"}) {                                           \
      const teste_demo::TSaida s =                                                                           \
          Rodar(recordsdesk + " run TnDPGerarImpostoFederal --db " + Especificacao() +                       \
                " pIndApuracao=1 pCodigoEmpresa=1 --yes pCompet=" + compet);                                 \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
    }                                                                                                        \
    std::map<std::string, double> antes;                                                                     \
    Ler([&] {                                                                                                \
      antes = teste_demo::DebitosDaEmpresaNoMes(1, 6);                                                       \
      teste_demo::AplicarSql(                                                                                \
          {"UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "                   \
           "CODIGOFUNCCONTR = 1"});                                                                          \
    });                                                                                                      \
    auto calcular = [&](int empresa) {                                                                       \
      return Rodar(recordsdesk + " run TnmoxDPCalculo --db " + Especificacao() +                             \
                   " --selecao CodigoEmpresa=" + std::to_string(empresa) +                                   \
                   " --selecao CodigoPerCalculo=2 --yes 'Funcs=1'");                                         \
    };                                                                                                       \
    const teste_demo::TSaida s = calcular(1);                                                                \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("[Aviso] Débitos gerados de resultados que este cálculo alterou"),                  \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
    for (const char* linha :                                                                                 \
         {"[Aviso] 06/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1191, 1196, 1200 e 1646; 8 "     \
          "débito(s), R$ "                                                                                  \
          "10.123,73) foram gerados de resultados que este cálculo alterou (contrato 1): rode de novo a "   \
          "apuração dos "                                                                                  \
          "impostos e contribuições de 06/2025 (TnDPGerarImpostoFederal pCompet=06/2025 pIndApuracao=1)",    \
          "[Aviso] 06/2025: os débitos do FGTS Digital (R$ 2.148,32) foram gerados de resultados que este " \
          "cálculo "                                                                                        \
          "alterou (contrato 1)",                                                                            \
          "[Aviso] 07/2025: os débitos do IRRF (561; R$ 1.849,90) dos pagamentos do mês foram gerados de " \
          "resultados "                                                                                      \
          "que este cálculo alterou (contrato 1)"})                                                          \
      EXPECT_NE(s.Out.find(linha), std::string::npos) << linha << "\n" << s.Out;                             \
    /* August's IRRF (July's payroll, paid in August) is not June's. */                                      \
    EXPECT_EQ(s.Out.find("08/2025: os débitos"), std::string::npos) << s.Out;                                \
    Ler([&] { EXPECT_EQ(teste_demo::DebitosDaEmpresaNoMes(1, 6), antes); });                                 \
    const teste_demo::TSaida outra = calcular(2);                                                            \
    ASSERT_EQ(outra.Codigo, 0) << outra.Out << outra.Err;                                                    \
    EXPECT_EQ(outra.Out.find("Débitos gerados de resultados"), std::string::npos) << outra.Out;              \
  }                                                                                                          \
                                                                                                             \
  /* The readers that hand results out take results that read what changed                                   \
     since through one call, each naming them with their road: company 1's                                   \
     June, its vacation of July (paid 27/06) and July calculated, June                                       \
     declared and posted; then 1/7's June overtime cut from 12 h to 10 h (the                                \
     entry; June not calculated again). June's accounting and bank file and                                  \
     the provisions of June (their screens, and the calculation screen on                                    \
     June's provision periods) refuse them, end 1 and write nothing; the                                     \
     apuração of June, the closing and the S-1200 of June name them (the                                     \
     receipt, paid in June, read June too) and go on: what they make of them                                 \
     is named again once they are calculated. June calculated again stands:                                  \
     its accounting passes, the apuração still names the receipt, and names                                  \
     nothing once it is calculated again. */                                                                 \
  TEST_F(Fixture, TheReadersTakeResultsThatReadWhatChangedSinceThroughOneCall) {                             \
    for (int periodo : {2, 4, 5}) ASSERT_EQ(Calcular(1, periodo).Codigo, 0);                                 \
    const std::filesystem::path ctb = pasta_ / "contabilidade", banco = pasta_ / "banco";                    \
    std::filesystem::create_directories(ctb);                                                                \
    std::filesystem::create_directories(banco);                                                              \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN);                   \
    const std::string apurar = recordsdesk + " run TnDPGerarImpostoFederal --db " + Especificacao() +        \
                               " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes";                     \
    auto esocial = [&](const char* evento) {                                                                 \
      return recordsdesk + " run TnMoxDPeSocialGerarEventosIniciaisPeriodicos --db " + Especificacao() +     \
             " pCodigoEmpresa=1 pCompet=06/2025 pEventoInicialPeriodico=" + evento + " --yes";               \
    };                                                                                                       \
    const std::string contabilizar = "run TnmoxDPContabilizacao --db " + Especificacao() +                   \
                                     " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 Empresas=1 " + \
                                     "TipoCtb=2 TipoArqTexto=2 PastaArq=" + ctb.string() + " --yes";         \
    const std::string exportar =                                                                             \
        "run TnmoxDPExportSal --db " + Especificacao() + " --selecao CodigoEmpresa=1 --selecao " +           \
        "CodigoPerCalculo=2 CodigoEmpresa=1 Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 " +   \
        "Funcs=1.. PastaArq=" + banco.string() + " GerarVlr=1 CodigoPerCalc=2 CodigoEstab=1 " +              \
        "DataGerac=03/07/2025 DataPgto=04/07/2025 DataInicial=01/07/2025 DataFinal=31/07/2025 " +            \
        "pImprimirRel=0 --yes";                                                                              \
    const std::string provisao13 = "run TnmoxDPCalculoProv13 --db " + Especificacao() +                      \
                                   " --var gCodigoEmpresa=1 CodigoEmpresa=1 Empresas=1 " +                   \
                                   "CompetInicial=06/2025 CompetFinal=06/2025 --yes";                        \
    const std::string provisaoDias = "run TnMoxDPCalculoProvisaoFeriasEmDias --db " + Especificacao() +      \
                                     " --var gCodigoEmpresa=1 Empresas=1 pCompetInicial=06/2025 " +          \
                                     "pCompetFinal=06/2025 --yes";                                           \
    /* The calculation screen on June's provision periods (11: 13th, 12: in days). */                        \
    auto calculoProvisao = [&](int periodo) {                                                                \
      return "run TnmoxDPCalculo --db " + Especificacao() + " --selecao CodigoEmpresa=1 --selecao " +        \
             "CodigoPerCalculo=" + std::to_string(periodo) + " --yes";                                       \
    };                                                                                                       \
    for (const std::string* r : {&apurar, &contabilizar}) {                                                  \
      const teste_demo::TSaida s = Rodar(*r);                                                                \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
    }                                                                                                        \
    auto estado = [&] {                                                                                      \
      std::string t;                                                                                         \
      Ler([&] {                                                                                              \
        for (const auto& [codigo, valor] : teste_demo::DebitosDaEmpresaNoMes(1, 6))                          \
          t += codigo + "=" + std::to_string(valor) + ";";                                                   \
        for (const char* tabela : {"ESOCIALTRANSACAO", "PROVISAO13", "PROVISAOFERIASEMDIAS"})                \
          t += std::string(tabela) + "=" +                                                                   \
               pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + tabela)->Fields(0)->AsString() + ";";  \
      });                                                                                                    \
      for (const auto& pasta : {ctb, banco})                                                                 \
        for (const auto& [nome, conteudo] : teste_demo::ArquivosEncargos(pasta)) t += nome + ":" + conteudo; \
      return t;                                                                                              \
    };                                                                                                       \
    const std::string antes = estado();                                                                      \
    Ler([] {                                                                                                 \
      teste_demo::AplicarSql({"UPDATE EVENTOVARIAVEL SET REFEREVENTO = 600 WHERE CODIGOEMPRESA = 1 AND "     \
                              "CODIGOFUNCCONTR = 7 AND CODIGOPERCALCULO = 2 AND REFEREVENTO = 720"});        \
    });                                                                                                      \
    const std::string junho =                                                                                \
        "Empresa 1, período 2 (folha mensal de 06/2025), contrato 7: os lançamentos do período (eventos "    \
        "variáveis) mudaram. Calcule de novo (contrato 7): TnmoxDPCalculo --selecao CodigoEmpresa=1 "        \
        "--selecao CodigoPerCalculo=2 Funcs=7";                                                              \
    const std::string recibo = "Empresa 1, período 4 (férias de 07/2025), recibo de férias de 01/07/2025";   \
    const std::string recusa = " recusada: resultados da folha que ela lê estão desatualizados (leram o "    \
                               "que mudou depois de calculados). 1. ";                                       \
    const std::string nomeia = ": resultados da folha desatualizados (leram o que mudou depois de "          \
                               "calculados); "                                                               \
                               "calcule-os de novo, nesta ordem, e gere de novo o que foi feito deles";      \
    struct TLeitor {                                                                                         \
      const char* Nome;                                                                                      \
      std::string Linha, Sujeito;                                                                            \
      bool Recusa, Recibo; /* refuses; the receipt paid in June is its input too */                          \
    } leitores[] = {                                                                                         \
        {"a contabilização", contabilizar, "A contabilização do período 2", true, false},                    \
        {"o arquivo bancário", exportar, "A exportação do arquivo bancário do período 2", true, false},      \
        {"a provisão do 13º", provisao13, "A provisão de 13º salário de 06/2025", true, true},               \
        {"a provisão em dias", provisaoDias, "A provisão de férias em dias de 06/2025", true,                \
         true},                                                                                              \
        {"o cálculo do período da provisão do 13º", calculoProvisao(11),                                      \
         "A provisão de 13º salário de 06/2025", true, true},                                             \
        {"o cálculo do período da provisão em dias", calculoProvisao(12),                                     \
         "A provisão de férias em dias de 06/2025", true, true},                                          \
        {"a apuração", apurar, "A apuração dos impostos e contribuições de 06/2025", false, true},           \
        {"o fechamento", esocial("12991"), "A geração dos eventos periódicos do eSocial de 06/2025", false,  \
         true},                                                                                              \
        {"o S-1200", esocial("12001"), "A geração dos eventos periódicos do eSocial de 06/2025", false,      \
         true}};                                                                                             \
    for (const TLeitor& l : leitores) {                                                                      \
      SCOPED_TRACE(l.Nome);                                                                                  \
      const teste_demo::TSaida s = Rodar(l.Linha);                                                           \
      const std::string saida = s.Out + s.Err;                                                               \
      EXPECT_EQ(saida.find(recibo) != std::string::npos, l.Recibo) << saida;                                 \
      if (!l.Recusa) {                                                                                       \
        EXPECT_NE(saida.find("[Aviso] " + l.Sujeito + nomeia + "\n  [Aviso] 1. " + junho),                   \
                  std::string::npos)                                                                         \
            << saida;                                                                                        \
        continue;                                                                                            \
      }                                                                                                      \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                              \
      EXPECT_NE(saida.find(l.Sujeito + recusa + junho), std::string::npos) << saida;                         \
      EXPECT_NE(saida.find("Nada foi gravado."), std::string::npos) << saida;                                \
      EXPECT_EQ(estado(), antes);                                                                            \
    }                                                                                                        \
    ASSERT_EQ(Calcular(1, 2, "Funcs=7").Codigo, 0);                                                          \
    teste_demo::TSaida s = Rodar(contabilizar);                                                              \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Rodar(apurar);                                                                                       \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find(nomeia + "\n  [Aviso] 1. " + recibo), std::string::npos) << s.Out;                  \
    ASSERT_EQ(Calcular(1, 4, "Funcs=7").Codigo, 0);                                                          \
    s = Rodar(apurar);                                                                                       \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_EQ(s.Out.find(nomeia), std::string::npos) << s.Out;                                               \
  }                                                                                                          \
                                                                                                             \
  /* A complement of other amounts (TIPORESCISAO 4) paid in the month after */                               \
  /* the dismissal is declared once, in the month it is paid: the guide's 10 */                              \
  /* overtime hours of 2/3 (dismissed 15/08/2025), 3,600.00 / 220 x 1.5 x 10 */                              \
  /* = 245.45 paid 10/09 in a kind-61 period of 09/2025. September declares */                               \
  /* it: INSS by August's table on 1,800.00 + 245.45 less what the */                                        \
  /* termination withheld on 1,800.00, 245.45 x 9 % = 22.09 (1082); 20 % */                                  \
  /* 49.09 (1138); RAT 3 % 7.3635 -> 7.36 (1646); the third parties */                                       \
  /* truncated, 2.5 % 6.136 -> 6.13 (1170), 0.2 % 0.49 (1176), 1 % 2.45 */                                   \
  /* (1181), 1.5 % 3.68 (1184), 0.6 % 1.47 (1200); FGTS 8 % 19.636 -> */                                     \
  /* 19.64. August, declared before, is neither refused for the */                                           \
  /* complement's results nor given them by its employer step: its debits */                                 \
  /* stay what they were, with the terminations alone in August and with */                                  \
  /* a monthly payroll of August too. The complement calculated again */                                     \
  /* after its employer step (refused: event 20 without its incidence) is */                                 \
  /* named by the apuração of September. */                                                                  \
  TEST_F(Fixture, AComplementPaidTheNextMonthIsDeclaredOnceInItsOwnMonth) {                                  \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN);                   \
    auto apurar = [&](const char* compet) {                                                                  \
      return Rodar(recordsdesk + " run TnDPGerarImpostoFederal --db " + Especificacao() +                    \
                   " pIndApuracao=1 pCodigoEmpresa=2 --yes pCompet=" + compet);                              \
    };                                                                                                       \
    auto periodo = [&](int tipo) {                                                                           \
      int p = 0;                                                                                             \
      Ler([&] {                                                                                              \
        p = pl::ExecutarSQL(                                                                                 \
                "SELECT MAX(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND "              \
                "CODIGOTIPOCALC = " +                                                                        \
                std::to_string(tipo))                                                                        \
                ->Fields(0)                                                                                  \
                ->AsInteger();                                                                               \
      });                                                                                                    \
      return p;                                                                                              \
    };                                                                                                       \
    auto abrir = [&](int tipo, const char* compet) {                                                         \
      const teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " +                  \
                                         Especificacao() + " pCodigoTipoCalc=" + std::to_string(tipo) +      \
                                         " pCompetencia=" + compet + " pEmpresas=2 --yes");                  \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      return periodo(tipo);                                                                                  \
    };                                                                                                       \
    auto debitos = [&](int mes) {                                                                            \
      std::map<std::string, double> d;                                                                       \
      Ler([&] { d = teste_demo::DebitosDaEmpresaNoMes(2, mes); });                                           \
      return d;                                                                                              \
    };                                                                                                       \
    const std::map<std::string, double> setembro = {{"1082", 22.09}, {"1138", 49.09}, {"1170", 6.13},        \
                                                    {"1176", 0.49},  {"1181", 2.45},  {"1184", 3.68},        \
                                                    {"1200", 1.47},  {"1646", 7.36},  {"FGTS", 19.64}};      \
    for (const bool mensal : {false, true}) {                                                                \
      SCOPED_TRACE(mensal ? "com a folha mensal de agosto" : "agosto só com as rescisões");                  \
      if (mensal) RecriarDemo();                                                                             \
      ASSERT_EQ(Calcular(2, 8).Codigo, 0);                                                                   \
      if (mensal) {                                                                                          \
        ASSERT_EQ(Calcular(2, abrir(1, "08/2025")).Codigo, 0);                                               \
      }                                                                                                      \
      teste_demo::TSaida s = apurar("08/2025");                                                              \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      const std::map<std::string, double> agosto = debitos(8);                                               \
      ASSERT_FALSE(agosto.empty());                                                                          \
      Ler([] {                                                                                               \
        teste_demo::AplicarSql(                                                                              \
            {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "  \
             "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, "                 \
             "DATAAVISOPREVIO, "                                                                             \
             "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "     \
             "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "         \
             "AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) "                          \
             "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 2, DATARESC, DATE '2025-09-10', 4, DIASPGTOMES, "       \
             "AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, PERCMULTAFGTS, SALDOFGTS, " \
             "PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, PAGA13MENOSANO, "               \
             "PAGA13MAISANO, "                                                                               \
             "PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, "  \
             "AVISOPROP13, AVISOPROPFERIAS FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "   \
             "AND COMPLEMENTAR = 0",                                                                         \
             "INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "  \
             "VALOREVENTO, REFEREVENTO) VALUES (2, 3, 2, 20, 1, 0, 600)"});                                  \
      });                                                                                                    \
      const int complementar = abrir(61, "09/2025");                                                         \
      s = Calcular(2, complementar);                                                                         \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      s = apurar("09/2025");                                                                                 \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      const std::map<std::string, double> d = debitos(9);                                                    \
      EXPECT_EQ(d.size(), setembro.size());                                                                  \
      for (const auto& [codigo, valor] : setembro) {                                                         \
        SCOPED_TRACE(codigo);                                                                                \
        ASSERT_EQ(d.count(codigo), 1u);                                                                      \
        EXPECT_NEAR(d.at(codigo), valor, 0.001);                                                             \
      }                                                                                                      \
      /* Each on the complement's base, the 245.45 it adds (the 1082's too, */                               \
      /* not the 1,800.00 + 245.45 + 2,700.00 its INSS events hold). */                                      \
      Ler([] {                                                                                               \
        auto b = pl::ExecutarSQL("SELECT CODIGOIMPOSTO, BASECALCULO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 2 " \
                                 "AND DATALCTOCTR = DATE '2025-09-01' AND CHAVEORIGEM = 'MOX-DCTFWEB'");     \
        for (b->First(); !b->Eof(); b->Next())                                                               \
          EXPECT_NEAR(b->Fields(1)->AsFloat(), 245.45, 0.001) << b->Fields(0)->AsString();                   \
      });                                                                                                    \
      s = apurar("08/2025");                                                                                 \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      EXPECT_EQ(debitos(8), agosto);                                                                         \
      /* August's employer step run again leaves the complement in September. */                             \
      s = Rodar("run TnMoxDPCalculoPatronaleSocial --db " + Especificacao() +                                \
                " --selecao CodigoEmpresa=2 --selecao CodigoPerCalculo=" +                                   \
                std::to_string(periodo(mensal ? 1 : 60)) + " CodigoEmpresa=2 Empresas=2 --yes");             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      s = apurar("08/2025");                                                                                 \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      EXPECT_EQ(debitos(8), agosto);                                                                         \
      if (mensal) continue;                                                                                  \
      Ler([] {                                                                                               \
        teste_demo::AplicarSql({"UPDATE EVENTO SET INCIDESOCIALCP = NULL WHERE CODIGOEVENTO = 20"});         \
      });                                                                                                    \
      s = Calcular(2, complementar);                                                                         \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                              \
      s = apurar("09/2025");                                                                                 \
      EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                              \
      EXPECT_NE((s.Out + s.Err)                                                                              \
                    .find("Empresa 2, competência 09/2025: período " + std::to_string(complementar) +        \
                          " (rescisão complementar de 09/2025): os resultados do contrato 3 foram "          \
                          "gravados depois dos encargos patronais"),                                         \
                std::string::npos)                                                                           \
          << s.Out << s.Err;                                                                                 \
      EXPECT_EQ(debitos(9), d);                                                                              \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  /* A calculation names only the debits made of the results it changed: */                                  \
  /* company 1's year declared (June to August, the 13th's annual apuração */                                \
  /* and December's). A first monthly payroll of 09/2025 and a first one of */                               \
  /* 12/2025 name nothing: no debit was made of their results (August's 561 */                               \
  /* is July's payroll, December's is the 13th's; the annual debits and the */                               \
  /* 13th's FGTS Digital debit are the 13th's). 1/2 raised to 4,200.00 */                                    \
  /* from 01/12/2025, the 13th calculated again */                                                           \
  /* names the annual debits (1082 1,259.94, 1138 20 % of 13,681.55 */                                       \
  /* 2,736.31, the third parties and RAT truncated: 342.03, 27.36, 136.81, */                                \
  /* 205.22, 82.08, 136.81; 8 debits, 4,926.56), its own FGTS Digital debit */                               \
  /* and December's 561, not the month's debits; December's payroll */                                       \
  /* calculated again names the month's debits and its own FGTS Digital */                                   \
  /* debits, not the annual ones, the 13th's FGTS nor December's 561 (it is */                               \
  /* paid in January). Each named amount is the sum of the debits stored. */                                 \
  TEST_F(Fixture, ACalculationNamesOnlyTheDebitsOfTheResultsItChanged) {                                     \
    const std::string recordsdesk = "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN);                   \
    /* With the debits' plug-in, whose maker names them; the demo's kinds */                                 \
    /* with the demo's contracts. */                                                                         \
    auto calcular = [&](int periodo, const std::string& funcs = {}) {                                        \
      return Rodar(recordsdesk + " run TnmoxDPCalculo --db " + Especificacao() +                             \
                   " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=" + std::to_string(periodo) +      \
                   " --yes" + (funcs.empty() ? std::string() : " 'Funcs=" + funcs + "'"));                   \
    };                                                                                                       \
    for (const auto& [periodo, funcs] : std::vector<std::pair<int, std::string>>{                            \
             {2, ""}, {4, "1;7"}, {5, "1;2;5"}, {6, "1;2;6;7"}, {7, "1;2;6;7"}})                             \
      ASSERT_EQ(calcular(periodo, funcs).Codigo, 0) << periodo;                                              \
    auto apurar = [&](const char* compet, int ind) {                                                         \
      const teste_demo::TSaida s =                                                                           \
          Rodar(recordsdesk + " run TnDPGerarImpostoFederal --db " + Especificacao() +                       \
                " pCodigoEmpresa=1 --yes pCompet=" + compet + " pIndApuracao=" + std::to_string(ind));       \
      EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
    };                                                                                                       \
    for (const char* compet : {"06/2025", "07/2025", "08/2025", "11/2025"}) apurar(compet, 1);               \
    apurar("12/2025", 2);                                                                                    \
    apurar("12/2025", 1);                                                                                    \
    const int setembro = AbrirPeriodo(1, "09/2025");                                                         \
    const int dezembro = AbrirPeriodo(1, "12/2025");                                                         \
    ASSERT_GT(setembro, 0);                                                                                  \
    ASSERT_GT(dezembro, 0);                                                                                  \
    for (int periodo : {setembro, dezembro}) {                                                               \
      SCOPED_TRACE(periodo);                                                                                 \
      const teste_demo::TSaida s = calcular(periodo);                                                        \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                              \
      EXPECT_EQ(s.Out.find("Débitos gerados de resultados"), std::string::npos) << s.Out;                    \
    }                                                                                                        \
    apurar("12/2025", 1);                                                                                    \
    /* The stored debits of December: the month's DCTFWeb, December's 561 and */                             \
    /* the FGTS Digital debits by the periods they were made of. */                                          \
    double mensal = 0, irrf = 0, fgts13 = 0, fgtsFolha = 0;                                                  \
    int mensais = 0;                                                                                         \
    Ler([&] {                                                                                                \
      auto d = pl::ExecutarSQL(                                                                              \
          "SELECT CODIGOIMPOSTO, FORMAPAGAMENTO, VALORDEBITO, CHAVEORIGEM FROM DEBITOFEDERAL WHERE "         \
          "CODIGOEMPRESA = 1 "                                                                               \
          "AND DATALCTOCTR = DATE '2025-12-01'");                                                            \
      for (d->First(); !d->Eof(); d->Next()) {                                                               \
        if (d->Fields(3)->AsString() == "MOX-DCTFWEB" && d->Fields(1)->AsInteger() != 4) {                   \
          mensal += d->Fields(2)->AsFloat();                                                                 \
          ++mensais;                                                                                         \
        } else if (d->Fields(0)->AsInteger() == 561) {                                                       \
          irrf += d->Fields(2)->AsFloat();                                                                   \
        }                                                                                                    \
      }                                                                                                      \
      auto f = pl::ExecutarSQL(                                                                              \
          "SELECT PERIODOCALCULO, VALORDEBITO FROM DEBITOFGTS WHERE CODIGOEMPRESA = 1 AND DATALCTOCTR = "    \
          "DATE "                                                                                            \
          "'2025-12-01'");                                                                                   \
      for (f->First(); !f->Eof(); f->Next())                                                                 \
        (f->Fields(0)->AsString() == "7" ? fgts13 : fgtsFolha) += f->Fields(1)->AsFloat();                   \
    });                                                                                                      \
    ASSERT_GT(mensais, 0);                                                                                   \
    ASSERT_GT(irrf, 0);                                                                                      \
    ASSERT_GT(fgts13, 0);                                                                                    \
    ASSERT_GT(fgtsFolha, 0);                                                                                 \
    auto reais = [](double v) { return "R$ " + pl::FormatFloat("###,###,##0.00", v); };                      \
    const std::string dctf = "[Aviso] 12/2025: os débitos da DCTFWeb (";                                     \
    const std::string fgts = "[Aviso] 12/2025: os débitos do FGTS Digital (";                                \
    const std::string doIrrf = "[Aviso] 12/2025: os débitos do IRRF (561; ";                                 \
    Ler([] {                                                                                                 \
      teste_demo::AplicarSql({"INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, "   \
                              "TIPOSALARIO, VALORSAL) VALUES (1, 2, DATE '2025-12-01', 1, 1, 4200.00)"});    \
    });                                                                                                      \
    teste_demo::TSaida s = calcular(7, "1;2;6;7");                                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    for (const std::string& linha :                                                                          \
         {dctf + "1082, 1138, 1170, 1176, 1191, 1196, 1200 e 1646; 8 débito(s), R$ 4.926,56)",               \
          std::string("(TnDPGerarImpostoFederal pCompet=12/2025 pIndApuracao=2)"),                           \
          fgts + reais(fgts13) + ")", doIrrf + reais(irrf) + ")"})                                           \
      EXPECT_NE(s.Out.find(linha), std::string::npos) << linha << "\n" << s.Out;                             \
    EXPECT_EQ(s.Out.find("pIndApuracao=1"), std::string::npos) << s.Out;                                     \
    EXPECT_EQ(s.Out.find(fgts + reais(fgts13 + fgtsFolha)), std::string::npos) << s.Out;                     \
    s = calcular(dezembro);                                                                                  \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    for (const std::string& linha :                                                                          \
         {dctf, std::to_string(mensais) + " débito(s), " + reais(mensal) + ")",                              \
          std::string("(TnDPGerarImpostoFederal pCompet=12/2025 pIndApuracao=1)"),                           \
          fgts + reais(fgtsFolha) + ")"})                                                                    \
      EXPECT_NE(s.Out.find(linha), std::string::npos) << linha << "\n" << s.Out;                             \
    EXPECT_EQ(s.Out.find("pIndApuracao=2"), std::string::npos) << s.Out;                                     \
    EXPECT_EQ(s.Out.find("os débitos do IRRF"), std::string::npos) << s.Out;                                 \
  }                                                                                                          \
                                                                                                             \
  /* A termination withdrawn after its apuração names the IRRF debit of the */                               \
  /* month it was paid in, the month after its competence: 1/5 (9,500.00) */                                 \
  /* resigns on 28/08/2025 working the notice, paid 05/09 (ten days, CLT art. */                             \
  /* 477 § 6); by September's payment: the balance 28 days 8,866.67, INSS at */                              \
  /* the ceiling 951.63, (8,866.67 - 951.63 = 7,915.04) x 27.5 % = 2,176.64 */                               \
  /* - 908.73 = 1,267.91; the 13th 8/12 6,333.33, INSS 696.26, 5,637.07 x */                                 \
  /* 27.5 % = 1,550.19 - 908.73 = 641.46: 561 of 09/2025 1,909.37. */                                        \
  TEST_F(Fixture, AWithdrawnTerminationNamesTheIRRFDebitOfTheMonthItWasPaidIn) {                             \
    Ler([] {                                                                                                 \
      teste_demo::AplicarSql(                                                                                \
          {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "    \
           "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "  \
           "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "       \
           "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, "           \
           "AVISOPREVIOPROP, "                                                                               \
           "DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (1, 5, 0, DATE '2025-08-28', DATE "    \
           "'2025-09-05', 1, 28, 0, 0, 0, DATE '2025-07-29', 0, 0, '0', '0', '0', '1', '1', '0', '0', 3, "   \
           "'0', 0, "                                                                                        \
           "0, 0)",                                                                                          \
           "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, "        \
           "DATAAVPREVIO, "                                                                                  \
           "CODIGOCAUSA, SEQ, DATARESC) VALUES (1, 5, 0, 1, DATE '2025-07-29', 3, 1, DATE '2025-08-28')",    \
           "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-08-28' WHERE CODIGOEMPRESA = 1 AND "                \
           "CODIGOFUNCCONTR = 5"});                                                                          \
    });                                                                                                      \
    teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +        \
                                 " pCodigoTipoCalc=60 pCompetencia=08/2025 pEmpresas=1");                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    int periodo = 0;                                                                                         \
    Ler([&] {                                                                                                \
      periodo = pl::ExecutarSQL(                                                                             \
                    "SELECT MAX(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND "          \
                    "CODIGOTIPOCALC = 60")                                                                   \
                    ->Fields(0)                                                                              \
                    ->AsInteger();                                                                           \
    });                                                                                                      \
    s = Calcular(1, periodo, "'Funcs=5'");                                                                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnDPGerarImpostoFederal --db " + \
              Especificacao() + " pCompet=09/2025 pIndApuracao=1 pCodigoEmpresa=1 --yes");                   \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    Ler([] {                                                                                                 \
      auto d = pl::ExecutarSQL(                                                                              \
          "SELECT SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 561 AND "  \
          "DATALCTOCTR = DATE '2025-09-01'");                                                                \
      EXPECT_NEAR(d->Fields(0)->AsFloat(), 1909.37, 0.001);                                                  \
      teste_demo::AplicarSql(                                                                                \
          {"DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5",                    \
           "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5",                           \
           "UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 5"});       \
    });                                                                                                      \
    s = Rodar("--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN) + " run TnmoxDPCalculo --db " +          \
              Especificacao() + " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=" +                   \
              std::to_string(periodo) + " --yes");                                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_NE(s.Out.find("A rescisão do contrato 5 da empresa 1 não existe mais"), std::string::npos)        \
        << s.Out;                                                                                            \
    EXPECT_NE(                                                                                               \
        s.Out.find("[Aviso] 09/2025: os débitos do IRRF (561; R$ 1.909,37) dos pagamentos do mês foram "     \
                   "gerados de resultados que este cálculo alterou (contrato 5)"),                           \
        std::string::npos)                                                                                   \
        << s.Out;                                                                                            \
  }
