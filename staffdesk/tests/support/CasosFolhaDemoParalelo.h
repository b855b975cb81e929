/*
 * Turns the open database into sorted text lines and defines a macro that gives a fixture four
 * tests, which run payroll commands and then check their output and the rows they left. The
 * helpers take no connection as a parameter: TabelasDoBanco asks the catalogue of whichever
 * database is open, DespejoTabelas writes a line for each row of those tables, and Faltando
 * subtracts one dump from another for the failure text. The first test dumps the database filled
 * by the serial runs, closes it, dumps the fixture's own inside Ler and compares the two vectors,
 * so a connection has to be open before either dump is taken.
 */
#pragma once
// Several companies calculated in one command through the host, each by a
// child process of its own (--selecao CodigoEmpresa=1,2 --paralelo N): every
// table holds, row for row, what two plain runs one after the other write,
// and a command the run cannot honour is refused before anything is written.
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>

#include <chrono>
#include <set>
#include <thread>

#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace teste_demo {

// The tables of the open database, by name.
inline std::vector<std::string> TabelasDoBanco() {
  // The catalogue query depends on the server, since the two keep their table lists in different
  // places. Every connection type other than PostgreSQL takes the RDB$ query, which only Firebird
  // understands, so a further database type would need a branch of its own here.
  const bool pg = pl::nDMConexao()->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  // Filled in the order of the query, which is by name. A database without user tables gives an
  // empty list, and DespejoTabelas then gives an empty dump.
  std::vector<std::string> r;
  // Both queries must give the same spelling for the same table, because DespejoTabelas compares
  // the names with upper-case literals. PostgreSQL stores unquoted names in lower case, hence
  // UPPER; Firebird stores them in upper case but pads RDB$RELATION_NAME with blanks, hence TRIM.
  // Views are left out on both sides (BASE TABLE, RDB$VIEW_BLR IS NULL), otherwise their rows
  // would repeat those of the tables below them. CURRENT_SCHEMA() and RDB$SYSTEM_FLAG = 0 keep the
  // server's own tables out.
  auto cat = pl::ExecutarSQL(
      pg ? "SELECT UPPER(TABLE_NAME) AS T FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_SCHEMA = CURRENT_SCHEMA() "
           "AND TABLE_TYPE = 'BASE TABLE' ORDER BY 1"
         : "SELECT TRIM(RDB$RELATION_NAME) AS T FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL "
           "ORDER BY 1");
  // The query has a single column, T, so field 0 is the table name. With no rows Eof holds at once
  // and nothing is added.
  for (cat->First(); !cat->Eof(); cat->Next()) r.push_back(cat->Fields(0)->AsString());
  return r;
}

// Every row of every table of the open database, a sorted line a row, each
// value named by its column. Left out: the DATAHORA* columns, moments of
// the run, and the two surrogate keys the runs draw from sequences
// (GENHISTCALCULOMENSAL, GEN_SEQMEMORIACALCULO), which companies calculated
// at the same time draw in another order; no other column refers to them.
inline std::vector<std::string> DespejoTabelas() {
  // Holds the rows of all tables together, in memory, rather than a list per table. This keeps the
  // comparison to a single == between two vectors and is meant for a database of demo size.
  std::vector<std::string> linhas;
  // The list of names is complete before the first table is read, so the catalogue result is no
  // longer being walked while the queries below run. Because the names come from the catalogue and
  // not from a fixed list, a table added to the schema later enters the comparison without a
  // change here.
  for (const std::string& t : TabelasDoBanco()) {
    // The name goes in without quotes, so PostgreSQL folds the upper-case name back to the lower
    // case it is stored in; quoting it as it stands would make the lookup fail there. No ORDER BY
    // is needed, since the lines are sorted at the end. The star brings in columns added to the
    // schema later as well.
    auto ds = pl::ExecutarSQL("SELECT * FROM " + t);
    // An empty table adds no line at all. A table that exists in only one of two databases
    // therefore shows up as a difference only if it has rows.
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // Each line starts with its table's name, which keeps equal-looking rows of different tables
      // apart and groups the lines by table after the sort. A row of PERIODOCALCULO, for instance,
      // begins "PERIODOCALCULO CODIGOEMPRESA=1 CODIGOPERCALCULO=20" if those are its first two
      // columns.
      std::string l = t;
      // Values follow the column order of the table, not the alphabet. Two dumps can match only if
      // both databases declare their columns in the same order, which holds for a copied Firebird
      // file and for databases built by the same scripts.
      for (int i = 0; i < ds->FieldCount(); ++i) {
        // PostgreSQL reports column names in lower case and Firebird in upper case. Without this
        // conversion the two exclusions below, written in upper case, would match nothing on
        // PostgreSQL, and the moments of the run would make the dumps differ.
        const std::string nome = pl::UpperCase(ds->Fields(i)->FieldName());
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test. It drops DATAHORA and any longer name that starts with it, while DATAPGTO,
        // DATAINICIALFOLHA and DATAFINALFOLHA, which are business dates, stay in the comparison.
        // The column is skipped with its name, so nothing of it remains in the line.
        if (nome.rfind("DATAHORA", 0) == 0) continue;
        // The table has to be tested along with the column, because SEQ is also a column of
        // PERIODOCALCULO, where it is part of the data and must be compared. Once SEQ is gone, two
        // rows that differed only by it become identical lines; both are kept, so a row written
        // once too often still changes the dump. A further sequence-drawn key would have to be
        // added here, or the order in which parallel companies draw it would fail the test.
        if (nome == "SEQ" && (t == "HISTCALCULOMENSAL" || t == "MEMORIACALCULO")) continue;
        // NULL gets a mark of its own so that it differs from an empty text: a null NOME would
        // give "NOME=<nulo>", an empty one just "NOME=". A run that writes an empty text or a zero
        // where the other leaves NULL is thus seen as a difference. The column name beside the
        // value lets a failure message be read without the table's definition.
        l += " " + nome + "=" + (ds->Fields(i)->IsNull() ? std::string("<nulo>") : ds->Fields(i)->AsString());
      }
      // The line is not used again in this pass, so its buffer is moved instead of copied.
      // Repeated lines are pushed like the others: the vector works as a multiset, and the number
      // of equal rows is part of what is compared.
      linhas.push_back(std::move(l));
    }
  }
  // The server promises no row order without ORDER BY, and companies calculated at the same time
  // insert their rows interleaved, so the order of arrival says nothing. Sorting by the plain
  // comparison of std::string gives both dumps one order that does not depend on a database's
  // collation. Faltando relies on it as well: set_difference requires both inputs sorted by this
  // same comparison.
  std::sort(linhas.begin(), linhas.end());
  // The dump belongs to the caller and stays valid after the connection is closed. The first test
  // depends on this: it dumps the serial database, closes it, and still has the expected lines at
  // hand when it reads the other one.
  return linhas;
}

// The lines of `a` missing from `b`, at most ten, for a failure message.
inline std::string Faltando(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // Gathers all the missing lines, not just the ten to be shown, because their total is printed
  // too. A row with one changed value counts as missing in both directions: its old form is in `a`
  // only and its new form in `b` only, which is why the first test calls this function twice with
  // the arguments swapped.
  std::vector<std::string> d;
  // Both vectors must already be sorted, as DespejoTabelas leaves them; the result is undefined
  // for unsorted input. Repeated lines are counted rather than merged: with a = {A, B, B, C} and b
  // = {B, C} the result is {A, B}, so a row that one run wrote twice and the other once is
  // reported. Lines found only in `b` are ignored here.
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
  // Stays empty when `b` holds everything in `a`, so the heading in the failure message is then
  // followed by nothing.
  std::string r;
  // The limit keeps a failure readable when the runs differ widely, since a line carries a whole
  // row. As the lines are sorted, the ten shown are the first by table name, not the first that
  // were written.
  for (size_t i = 0; i < d.size() && i < 10; ++i) r += d[i] + "\n";
  // The number is the total of missing lines, including the ten already printed: with 12 missing,
  // ten lines are followed by "... (12 linhas)". With exactly ten nothing is added, because all of
  // them are shown.
  if (d.size() > 10) r += "... (" + std::to_string(d.size()) + " linhas)\n";
  return r;
}

}  // namespace teste_demo

// Fixture must supply Tipo, Rodar, Especificacao, Ler, Resultados, Gravado, cfg_ and pasta_.
// Comments in the body must be block comments: the backslashes join its lines, so a // would
// swallow the rest. Two tests must go on while the command runs, so they call posix_spawn; the
// shell line begins with exec, which replaces the shell by the program, so SIGINT and the waitpid
// status concern the program itself. After the interruption a contract passes if its
// FUNCPERCALCULO and IMPOSTOCALCULO counts are equal and CALCULOEVENTO is empty exactly when they
// are zero: 1, 1, 8 or 0, 0, 0, but not 1, 0, 8.
#define CASOS_FOLHA_DEMO_PARALELO(Fixture)                                                                 \
  /* Both companies' June payroll: in a second database from the same demo, */                             \
  /* company 1 then company 2 by two plain runs; in the fixture's, both in  */                             \
  /* one command, two at once. Every table's rows are the same; the values  */                             \
  /* are the ones worked out by hand; the output is each company whole, in  */                             \
  /* company order.                                                          */                            \
  TEST_F(Fixture, TwoCompaniesAtOnceWriteWhatTwoRunsOneAfterTheOtherWrite) {                               \
    std::unique_ptr<pl::TBancoTeste> outro;                                                                \
    pl::TConfigConexao serial;                                                                             \
    if (Tipo() == pl::TTipoCon::FireBird) {                                                                \
      serial = cfg_;                                                                                       \
      serial.Banco = (pasta_ / "serial.fdb").string();                                                     \
      teste_demo::fs::copy_file(cfg_.Banco, serial.Banco);                                                 \
    } else {                                                                                               \
      outro = pl::TBancoTeste::Novo(Tipo());                                                               \
      ASSERT_TRUE(outro);                                                                                  \
      outro->Abrir();                                                                                      \
      serial = outro->Config();                                                                            \
      std::vector<teste_demo::fs::path> arquivos;                                                          \
      for (const auto& e : teste_demo::fs::directory_iterator(teste_demo::fs::path(FOLHA_SOURCE_DIR) / "db" / "demo")) \
        if (e.path().extension() == ".sql") arquivos.push_back(e.path());                                  \
      std::sort(arquivos.begin(), arquivos.end());                                                         \
      pl::TTransacao t;                                                                                    \
      for (const teste_demo::fs::path& a : arquivos) {                                                     \
        std::ifstream f(a, std::ios::binary);                                                              \
        std::stringstream texto;                                                                           \
        texto << f.rdbuf();                                                                                \
        for (const std::string& cmd : pl::SepararComandos(texto.str())) pl::ExecutarSQLDireto(cmd);        \
      }                                                                                                    \
      t.Commit();                                                                                          \
      pl::FecharConexao();                                                                                 \
    }                                                                                                      \
    const std::string dbSerial =                                                                           \
        (Tipo() == pl::TTipoCon::FireBird ? "fb:'" : "pg:'") + serial.Banco + "'";                         \
    for (int empresa : {1, 2}) {                                                                           \
      const teste_demo::TSaida s = Rodar("run TnmoxDPCalculo --db " + dbSerial +                           \
                                         " --selecao CodigoEmpresa=" + std::to_string(empresa) +           \
                                         " --selecao CodigoPerCalculo=2 --yes");                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                            \
    }                                                                                                      \
    const teste_demo::TSaida p =                                                                           \
        Rodar("run TnmoxDPCalculo --db " + Especificacao() +                                               \
              " --selecao CodigoEmpresa=1,2 --selecao CodigoPerCalculo=2 --yes --paralelo 2");             \
    ASSERT_EQ(p.Codigo, 0) << p.Out << p.Err;                                                              \
    /* Company 1 has seven contracts, company 2 five: each block whole. */                                 \
    const auto e1 = p.Out.find("=== Empresa 1 ==="), e2 = p.Out.find("=== Empresa 2 ===");                 \
    ASSERT_NE(e1, std::string::npos) << p.Out;                                                             \
    ASSERT_NE(e2, std::string::npos) << p.Out;                                                             \
    EXPECT_LT(e1, e2) << p.Out;                                                                            \
    const std::string bloco1 = p.Out.substr(e1, e2 - e1), bloco2 = p.Out.substr(e2);                       \
    EXPECT_NE(bloco1.find("Total Funcionários: 7"), std::string::npos) << p.Out;                           \
    EXPECT_EQ(bloco1.find("Total Funcionários: 5"), std::string::npos) << p.Out;                           \
    EXPECT_NE(bloco2.find("Total Funcionários: 5"), std::string::npos) << p.Out;                           \
    EXPECT_NE(p.Out.find("Empresas: 1 concluída; 2 concluída."), std::string::npos) << p.Out;              \
                                                                                                           \
    pl::AbrirConexao(serial, false);                                                                       \
    const std::vector<std::string> esperado = teste_demo::DespejoTabelas();                                \
    pl::FecharConexao();                                                                                   \
    std::vector<std::string> obtido;                                                                       \
    Ler([&] { obtido = teste_demo::DespejoTabelas(); });                                                   \
    EXPECT_EQ(obtido.size(), esperado.size());                                                             \
    EXPECT_TRUE(obtido == esperado) << "só na execução serial:\n"                                          \
                                    << teste_demo::Faltando(esperado, obtido)                              \
                                    << "só na execução em paralelo:\n"                                     \
                                    << teste_demo::Faltando(obtido, esperado);                             \
    const auto r = Resultados();                                                                           \
    EXPECT_EQ(r.size(), std::size(teste_demo::kCasosDemo));                                                \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                        \
      auto it = r.find({k.Empresa, k.Contrato});                                                           \
      ASSERT_NE(it, r.end()) << k.Empresa << "/" << k.Contrato;                                            \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001) << k.Empresa << "/" << k.Contrato;                 \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001) << k.Empresa << "/" << k.Contrato;                       \
    }                                                                                                      \
    /* Calculated again with --json: one document, the companies in order, */                              \
    /* each with its own run's result.                                       */                            \
    const teste_demo::TSaida j =                                                                           \
        Rodar("--json run TnmoxDPCalculo --db " + Especificacao() +                                        \
              " --selecao CodigoEmpresa=2,1 --selecao CodigoPerCalculo=2 --yes --paralelo 2");             \
    EXPECT_EQ(j.Codigo, 0) << j.Out << j.Err;                                                              \
    const auto doc = nlohmann::json::parse(j.Out, nullptr, false);                                         \
    ASSERT_FALSE(doc.is_discarded()) << j.Out;                                                             \
    EXPECT_EQ(doc.value("exitCode", -1), 0) << j.Out;                                                      \
    ASSERT_EQ(doc["empresas"].size(), 2u) << j.Out;                                                        \
    for (int i : {0, 1}) {                                                                                 \
      const auto& e = doc["empresas"][i];                                                                  \
      EXPECT_EQ(e.value("empresa", 0), i + 1) << j.Out;                                                    \
      EXPECT_EQ(e.value("exitCode", -1), 0) << j.Out;                                                      \
      EXPECT_EQ(e["result"].value("code", -1), 0) << j.Out;                                                \
      EXPECT_EQ(e["result"].value("class", ""), "TnmoxDPCalculo") << j.Out;                                \
    }                                                                                                      \
    if (outro) {                                                                                           \
      pl::FecharConexao();                                                                                 \
      outro.reset();                                                                                       \
    }                                                                                                      \
  }                                                                                                        \
                                                                                                           \
  /* What the command cannot honour is refused with its message and code   */                              \
  /* before any company starts: nothing is written.                         */                             \
  TEST_F(Fixture, ACommandForSeveralCompaniesItCannotHonourIsRefusedAndWritesNothing) {                    \
    /* Period 20: July in company 1, August in company 2; period 21 only in */                             \
    /* company 1.                                                            */                            \
    Ler([] {                                                                                               \
      pl::TTransacao t;                                                                                    \
      for (const char* sql :                                                                               \
           {"INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "        \
            "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 20, 1, DATE " \
            "'2025-07-01', DATE '2025-07-01', DATE '2025-07-31', DATE '2025-08-06', 1, '0')",              \
            "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "        \
            "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (2, 20, 1, DATE " \
            "'2025-08-01', DATE '2025-08-01', DATE '2025-08-31', DATE '2025-09-05', 1, '0')",              \
            "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "        \
            "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (1, 21, 1, DATE " \
            "'2025-09-01', DATE '2025-09-01', DATE '2025-09-30', DATE '2025-10-06', 1, '0')"})             \
        pl::ExecutarSQLDireto(sql);                                                                        \
      t.Commit();                                                                                          \
    });                                                                                                    \
    const std::string antes = Gravado();                                                                   \
    struct Caso {                                                                                          \
      const char* empresas;                                                                                \
      int periodo;                                                                                         \
      const char* extra;                                                                                   \
      int codigo;                                                                                          \
      const char* mensagem;                                                                                \
    } casos[] = {                                                                                          \
        {"1,2", 2, "--paralelo 0", 2, "Parâmetro --paralelo: \"0\" não é um número inteiro positivo"},     \
        {"1,2", 2, "--paralelo dois", 2, "Parâmetro --paralelo: \"dois\" não é um número inteiro"},        \
        {"1,2", 20, "", 2,                                                                                 \
         "Parâmetro CodigoPerCalculo: O período de cálculo 20 não é o mesmo mês em todas as empresas: "    \
         "na empresa 1 é 07/2025 (tipo 1, sequência 1), na empresa 2 é 08/2025 (tipo 1, sequência 1)."},   \
        {"1..2", 21, "--paralelo 2", 2,                                                                    \
         "Parâmetro CodigoPerCalculo: O período de cálculo 21 não existe na empresa 2."},                  \
        {"1;9", 2, "", 1, "erro: Empresa 9 não cadastrada."},                                              \
        {"1,2,1", 2, "", 2, "Parâmetro CodigoEmpresa: A empresa 1 foi informada mais de uma vez"},         \
        {"2..1", 2, "", 2, "Parâmetro CodigoEmpresa: Intervalo de empresas invertido: \"2..1\""},          \
        {"1,,2", 2, "", 2, "Parâmetro CodigoEmpresa: Valor inválido para o campo Empresa: \"1,,2\""},      \
        {"1,2", 2, "Empresas=1", 2, "Parâmetro Empresas: Com várias empresas na seleção"},                 \
    };                                                                                                     \
    for (const Caso& c : casos) {                                                                          \
      const teste_demo::TSaida s =                                                                         \
          Rodar("run TnmoxDPCalculo --db " + Especificacao() + " --selecao 'CodigoEmpresa=" + c.empresas + \
                "' --selecao CodigoPerCalculo=" + std::to_string(c.periodo) + " --yes " + c.extra);        \
      EXPECT_EQ(s.Codigo, c.codigo) << c.empresas << " " << c.extra << "\n" << s.Out << s.Err;             \
      EXPECT_NE(s.Err.find(c.mensagem), std::string::npos) << s.Err;                                       \
      EXPECT_EQ(s.Out.find("=== Empresa"), std::string::npos) << s.Out;                                    \
    }                                                                                                      \
    /* A screen that is not split by company refuses the option. */                                        \
    const teste_demo::TSaida s = Rodar("run TnmoxDPContabilizacao --db " + Especificacao() +               \
                                       " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes "    \
                                       "--paralelo 2");                                                    \
    EXPECT_EQ(s.Codigo, 2) << s.Out << s.Err;                                                              \
    EXPECT_NE(s.Err.find("A tela TnmoxDPContabilizacao não calcula empresas em paralelo (--paralelo)."),   \
              std::string::npos)                                                                           \
        << s.Err;                                                                                          \
    EXPECT_EQ(Gravado(), antes);                                                                           \
  }                                                                                                        \
                                                                                                           \
  /* Ctrl+C while the companies run one at a time: the command ends with 3, */                             \
  /* and every contract holds its whole new result or none (each company's */                              \
  /* run commits contract by contract; one not started writes nothing).     */                             \
  TEST_F(Fixture, AnInterruptedCommandForSeveralCompaniesEndsWithThreeAndLeavesNoHalfResult) {             \
    const std::string linha = "exec " + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +                    \
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() +        \
                              " run TnmoxDPCalculo --db " + Especificacao() +                              \
                              " --selecao CodigoEmpresa=1,2 --selecao CodigoPerCalculo=2 --yes --paralelo 1" \
                              " >" + (pasta_ / "int.out").string() + " 2>" + (pasta_ / "int.err").string(); \
    const char* argv[] = {"/bin/sh", "-c", linha.c_str(), nullptr};                                        \
    pid_t pid = 0;                                                                                         \
    ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0); \
    /* The stop comes once the first company's process has started (its output */                          \
    /* file is made at its start), not after a fixed time: the two companies */                             \
    /* can take less than a second, and a timed stop then came after the end. */                            \
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);                       \
    bool comecou = false;                                                                                  \
    while (!comecou && std::chrono::steady_clock::now() < limite) {                                        \
      std::error_code ec;                                                                                  \
      for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), ec)) \
        if (e.path().filename().string().rfind("folha-paralelo-", 0) == 0 &&                               \
            std::filesystem::exists(e.path() / "1.out", ec))                                               \
          comecou = true;                                                                                  \
      if (!comecou) std::this_thread::sleep_for(std::chrono::milliseconds(2));                             \
    }                                                                                                      \
    ASSERT_TRUE(comecou) << "a primeira empresa não começou em 60 s";                                      \
    ::kill(pid, SIGINT);                                                                                   \
    int st = 0;                                                                                            \
    ASSERT_EQ(::waitpid(pid, &st, 0), pid);                                                                \
    std::ifstream fo(pasta_ / "int.out"), fe(pasta_ / "int.err");                                          \
    std::stringstream out, err;                                                                            \
    out << fo.rdbuf();                                                                                     \
    err << fe.rdbuf();                                                                                     \
    ASSERT_TRUE(WIFEXITED(st)) << out.str() << err.str();                                                  \
    EXPECT_EQ(WEXITSTATUS(st), 3) << out.str() << err.str();                                               \
    EXPECT_NE(err.str().find("interrompendo (SIGINT, Ctrl+C)"), std::string::npos) << err.str();           \
    Ler([] {                                                                                               \
      auto ds = pl::ExecutarSQL(                                                                           \
          "SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, "                                                    \
          "(SELECT COUNT(*) FROM FUNCPERCALCULO F WHERE F.CODIGOEMPRESA = C.CODIGOEMPRESA AND "            \
          "F.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND F.CODIGOPERCALCULO = 2), "                            \
          "(SELECT COUNT(*) FROM IMPOSTOCALCULO I WHERE I.CODIGOEMPRESA = C.CODIGOEMPRESA AND "            \
          "I.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND I.CODIGOPERCALCULO = 2), "                            \
          "(SELECT COUNT(*) FROM CALCULOEVENTO E WHERE E.CODIGOEMPRESA = C.CODIGOEMPRESA AND "             \
          "E.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND E.CODIGOPERCALCULO = 2) "                             \
          "FROM FUNCCONTRATO C WHERE C.CODIGOEMPRESA IN (1, 2)");                                          \
      for (ds->First(); !ds->Eof(); ds->Next()) {                                                          \
        const int fp = ds->Fields(2)->AsInteger(), ic = ds->Fields(3)->AsInteger();                        \
        const int ce = ds->Fields(4)->AsInteger();                                                         \
        SCOPED_TRACE(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString());                         \
        EXPECT_EQ(fp, ic);                                                                                 \
        EXPECT_EQ(fp == 0, ce == 0);                                                                       \
      }                                                                                                    \
    });                                                                                                    \
  }                                                                                                        \
                                                                                                           \
  /* Two clerks start the payroll of their companies at the same moment,   */                              \
  /* each with a plain run, on a database whose event order is outdated    */                              \
  /* and which lacks the payroll-loan events the engine adds: both runs    */                              \
  /* end well (the second waits for the first one's work on the event      */                              \
  /* catalogue instead of failing on it), each added event is there once,  */                              \
  /* and the values are the ones worked out by hand.                        */                             \
  TEST_F(Fixture, TwoPlainRunsStartedAtOnceBothEndWellAndAddEachEngineEventOnce) {                         \
    std::vector<pid_t> pids;                                                                               \
    std::vector<std::string> linhas;                                                                       \
    for (int empresa : {1, 2}) {                                                                           \
      const std::string saida = (pasta_ / ("junto" + std::to_string(empresa))).string();                   \
      linhas.push_back("exec " + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +                           \
                       pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() +               \
                       " run TnmoxDPCalculo --db " + Especificacao() + " --selecao CodigoEmpresa=" +       \
                       std::to_string(empresa) + " --selecao CodigoPerCalculo=2 --yes >" + saida +         \
                       ".out 2>" + saida + ".err");                                                        \
    }                                                                                                      \
    for (const std::string& linha : linhas) {                                                              \
      const char* argv[] = {"/bin/sh", "-c", linha.c_str(), nullptr};                                      \
      pid_t pid = 0;                                                                                       \
      ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0); \
      pids.push_back(pid);                                                                                 \
    }                                                                                                      \
    for (std::size_t i = 0; i < pids.size(); ++i) {                                                        \
      int st = 0;                                                                                          \
      ASSERT_EQ(::waitpid(pids[i], &st, 0), pids[i]);                                                      \
      std::ifstream fo(pasta_ / ("junto" + std::to_string(i + 1) + ".out")),                               \
          fe(pasta_ / ("junto" + std::to_string(i + 1) + ".err"));                                         \
      std::stringstream out, err;                                                                          \
      out << fo.rdbuf();                                                                                   \
      err << fe.rdbuf();                                                                                   \
      EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "empresa " << i + 1 << "\n"                     \
                                                          << out.str() << err.str();                       \
    }                                                                                                      \
    Ler([] {                                                                                               \
      auto ds = pl::ExecutarSQL(                                                                           \
          "SELECT CODIGOESTRUT, COUNT(*) FROM EVENTO WHERE CODIGOESTRUT IN ('01.02.05', '01.02.06') "      \
          "GROUP BY CODIGOESTRUT ORDER BY CODIGOESTRUT");                                                  \
      std::vector<std::string> contagem;                                                                   \
      for (ds->First(); !ds->Eof(); ds->Next())                                                            \
        contagem.push_back(ds->Fields(0)->AsString() + " " + ds->Fields(1)->AsString());                   \
      EXPECT_EQ(contagem, (std::vector<std::string>{"01.02.05 1", "01.02.06 1"}));                         \
      auto op = pl::ExecutarSQL("SELECT ORDEMEVENTO FROM OPCAOSISTEMA");                                   \
      EXPECT_EQ(op->Fields(0)->AsInteger(), 1);                                                            \
    });                                                                                                    \
    const auto r = Resultados();                                                                           \
    EXPECT_EQ(r.size(), std::size(teste_demo::kCasosDemo));                                                \
    for (const teste_demo::TCasoDemo& k : teste_demo::kCasosDemo) {                                        \
      auto it = r.find({k.Empresa, k.Contrato});                                                           \
      ASSERT_NE(it, r.end()) << k.Empresa << "/" << k.Contrato;                                            \
      EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001) << k.Empresa << "/" << k.Contrato;                 \
      EXPECT_NEAR(it->second.INSS, k.INSS, 0.001) << k.Empresa << "/" << k.Contrato;                       \
    }                                                                                                      \
  }
