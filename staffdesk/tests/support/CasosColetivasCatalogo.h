/*
 * Builds real payroll databases, runs the command line on them and compares the recorded rows with
 * figures worked out by hand. The test bodies are one macro, so that a test file can put them on
 * its own fixture; that fixture has to offer what CasosCatalogo does. Criar makes a database, the
 * free functions write command lines or SQL, Em runs a command on a database, and LerEm opens the
 * connection that the reading and SQL functions silently use. Screens run with no connection held
 * by the test, so the cases alternate Em and LerEm, and a period has to be opened before anything
 * is calculated in it.
 */
#pragma once
// The collective vacation and the complementary termination on a database
// made as an office makes its own: `folha db create --catalogo` (the
// standard catalogue) with the demo's companies, contracts and periods
// registered on it (the demo data set's rows of every table outside the
// catalogue), run through the commands the guide gives (docs/guia/ferias.md,
// rescisao.md), every figure worked out by hand below. The same database
// redone after a correction equals one pass on a fresh copy of the
// corrected data.
#include <random>
#include <set>

#include "platform/db/Schema.h"
#include "staffdesk/tests/support/CasosFolhaDemoLei.h"

namespace teste_coletivas {

namespace fs = std::filesystem;

// The table a statement writes (INSERT INTO, UPDATE, DELETE FROM), upper
// case; "" for any other statement.
inline std::string TabelaEscrita(const std::string& cmd) {
  // The position is shared by all the calls of the lambda below, so each call goes on where the
  // last one stopped. "insert into Evento (..." gives INSERT, then INTO, then EVENTO. Criar looks
  // the result up among the catalogue's tables to decide whether a statement runs.
  std::size_t i = 0;
  auto palavra = [&] {
    while (i < cmd.size() && std::isspace(static_cast<unsigned char>(cmd[i]))) ++i;
    // Only letters, digits and "_" make a word. At any other character, such as "(", a quote or
    // the dashes of a comment, the word is empty and the position stays there.
    std::string p;
    while (i < cmd.size() && (std::isalnum(static_cast<unsigned char>(cmd[i])) || cmd[i] == '_'))
      p += static_cast<char>(std::toupper(static_cast<unsigned char>(cmd[i++])));
    return p;
  };
  const std::string verbo = palavra();
  // The table follows the verb directly here: "UPDATE RESCISAO SET" gives RESCISAO. The other two
  // verbs have a word in between.
  if (verbo == "UPDATE") return palavra();
  // The evaluation order matters, because each palavra() consumes a word. For a DELETE the first
  // half stops at the verb, so the second word is still there for the comparison with FROM; for an
  // INSERT without INTO the second half stops at its verb and reads nothing more.
  if ((verbo == "INSERT" && palavra() == "INTO") || (verbo == "DELETE" && palavra() == "FROM"))
    return palavra();
  return {};
}

// The rows a vacation writes for company 1, stamps and users left out, a
// text per row; PERIODOAQUIS with its payment limit when asked.
inline std::map<std::string, std::multiset<std::string>> RegistrosFerias(bool comLimite = true) {
  // Without the limit a constant 0 takes the column's place. The row keeps its shape, and two
  // databases that differ only in the limit give equal texts. The "Somente Excluir" case asks for
  // this.
  const std::string limite = comLimite ? "DATALIMPGTO" : "0";
  // Columns are named one by one because stamps and users differ between two runs that are
  // otherwise equal. COALESCE makes a period whose days were given back, now 0, equal to one whose
  // days were never written, still null. No query may have a WHERE of its own, since one is added
  // to each below.
  const std::pair<const char*, std::string> consultas[] = {
      {"RECIBOFERIAS",
       "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
       "DIASFERIAS, DIASABONO, DATAABONO, DIASREMUN, DATAPGTO, TIPORECIBO, PAGAADTO13, "
       "DATARETORNOFERIAS FROM RECIBOFERIAS"},
      {"FERIASEVENTO",
       "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, "
       "BASEEVENTO, REFEREVENTO, VALOREVENTO FROM FERIASEVENTO"},
      {"AFASTAMENTO", "SELECT CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO FROM AFASTAMENTO"},
      {"PERIODOAQUIS",
       "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, " + limite +
           ", SITPERIODO, COALESCE(DIASJAPAGOS, 0), COALESCE(DIASABONO, 0) FROM PERIODOAQUIS"},
      {"RECIBOFERIASDIASDESCON",
       "SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATA FROM "
       "RECIBOFERIASDIASDESCON"},
      {"FUNCESTABIL", "SELECT CODIGOFUNCCONTR, CODIGOESTABIL, DATAINICIAL, DATAFINAL FROM FUNCESTABIL"},
      {"IRRFFOLHA", "SELECT CODIGOFUNCCONTR, DATAPGTO, BASEIRRF, VALORIRRF FROM IRRFFOLHA"},
  };
  // A table without rows gets no entry at all. The comparing case therefore walks both results and
  // looks the table up in the other, so rows present on one side only are found from whichever
  // side has them. The multiset keeps repeated rows: a receipt written twice would not pass for
  // one.
  std::map<std::string, std::multiset<std::string>> r;
  for (const auto& [tabela, sql] : consultas) {
    // The rows need no ORDER BY, because the multiset sorts their texts.
    auto ds = pl::ExecutarSQL(sql + " WHERE CODIGOEMPRESA = 1");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // Every field ends in "|", so the values 1 and 23 cannot read like 12 and 3. Null is written
      // as "<nulo>", which keeps it apart from an empty text.
      std::string linha;
      for (int i = 0; i < ds->FieldCount(); ++i)
        linha += (ds->Fields(i)->IsNull() ? std::string("<nulo>") : ds->Fields(i)->AsString()) + "|";
      r[tabela].insert(linha);
    }
  }
  return r;
}

// A case's statements in one transaction.
inline void AplicarSql(const std::vector<std::string>& sql) {
  // Works on whatever connection is open, so the callers wrap it in LerEm. A statement that throws
  // leaves before Commit, and the ones ahead of it are not committed either; the update page's
  // statements are tried in this way, as one unit.
  pl::TTransacao t;
  for (const std::string& s : sql) pl::ExecutarSQLDireto(s);
  t.Commit();
}

// Each event's value of a contract's vacation receipt of company 1 that
// starts on `inicio`.
inline std::map<int, double> EventosRecibo(int contrato, const char* inicio) {
  // An event the receipt lacks is absent from the map. Reading it with [] gives 0.0 and passes as
  // "no value", so a case that must prove absence asks count() instead, as for event 300 of the
  // contract whose 13th advance was already paid.
  std::map<int, double> r;
  // The receipt is found by its start date, which tells apart several receipts of one contract:
  // 1/6 has one from 01/09/2025 and another from 01/12/2025 in the case of the two collectives.
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOEVENTO, VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND "
      "CODIGOFUNCCONTR = " +
      std::to_string(contrato) + " AND DATAINICIALFERIAS = DATE '" + inicio + "'");
  // Keyed by event, so a second row of the same event would replace the first and not add to it.
  // For contract 2 from 2025-09-01 the map holds 200 at 2600.00, 201 at 866.67 and 5021 at
  // 3466.67, the sum of the two.
  for (ds->First(); !ds->Eof(); ds->Next()) r[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsFloat();
  return r;
}

// A date written "AAAA-MM-DD".
inline pl::TDateTime DataIso(const std::string& d) {
  // Cuts at fixed positions, so month and day need their leading zero: "2025-06-16" splits into
  // 2025, 06 and 16. stoi reads base ten, so "08" is 8. Text that is not a number there makes stoi
  // throw.
  return pl::EncodeDate(std::stoi(d.substr(0, 4)), std::stoi(d.substr(5, 2)), std::stoi(d.substr(8, 2)));
}

// How often a text occurs in another.
inline int Ocorrencias(const std::string& texto, const std::string& parte) {
  // Finds do not overlap, since the search goes on behind the last one: "aa" occurs twice in
  // "aaaa". `parte` must hold at least one character, because its length is what moves the search
  // forward.
  int n = 0;
  for (std::size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + parte.size()))
    ++n;
  return n;
}

// The screen that opens the period of kind `tipo` of a competence
// ("MM/AAAA") for one company.
inline std::string AbrirPeriodo(int tipo, const std::string& compet, int empresa) {
  // Gives, for kind 52, "run TnMoxDPCriarPeriodoCalculoAutomatico pCodigoTipoCalc=52
  // pCompetencia=09/2025 pEmpresas=1 --yes". The cases open 52 for the collective vacation, 50 for
  // the multiple receipts and 61 for the complementary termination. The period's number is not
  // returned; a case that needs it reads PERIODOCALCULO afterwards.
  return "run TnMoxDPCriarPeriodoCalculoAutomatico pCodigoTipoCalc=" + std::to_string(tipo) +
         " pCompetencia=" + compet + " pEmpresas=" + std::to_string(empresa) + " --yes";
}

// The calculation of a company's period, of the contracts `funcs` ("" for
// all of them).
inline std::string Calcular(int empresa, int periodo, const std::string& funcs = "") {
  // The quotes keep a list such as 2;3 in one argument, since a bare ";" ends a command in a
  // shell. With no contracts the item is left out altogether, not sent empty. Calcular(2, 8,
  // "2;3") is the run that pays the original termination before its complement is added.
  return "run TnmoxDPCalculo --selecao CodigoEmpresa=" + std::to_string(empresa) +
         " --selecao CodigoPerCalculo=" + std::to_string(periodo) +
         (funcs.empty() ? "" : " 'Funcs=" + funcs + "'") + " --yes";
}

// The guide's collective vacation of company 1 (docs/guia/ferias.md): its
// items, with the kind of calculation, the days, the days sold and the
// return, the contracts 2, 4 and 6 (or `funcs`).
inline std::string ItensColetivas(int tipoColet, int dias, int abono, const char* retorno, int tpCalc = 0,
                                  const char* inicio = "01/09/2025", const char* funcs = "2;4;6",
                                  const char* extra = "") {
  // Paid two days before the start (a working day), told a month before.
  const std::string i = inicio;
  // Only the starts the cases use are known here; any other start gets September's dates, so a new
  // one needs a branch in this line and in the next. 01/10/2025 is a Wednesday and is paid on
  // Monday the 29th. The starts in September and December fall on a Monday, two days before is a
  // Saturday, and payment moves back to the Friday: 29/08 and 28/11.
  const char* pgto = i == "01/10/2025" ? "29/09/2025" : i == "01/12/2025" ? "28/11/2025" : "29/08/2025";
  // Also serves as the date on which the sale of days was asked for, when `abono` is above zero.
  const char* aviso = i == "01/10/2025" ? "01/09/2025" : i == "01/12/2025" ? "01/11/2025" : "01/08/2025";
  // The cases use `tipoColet` 1 to include and calculate, 3 to redo and 4 to delete only.
  // DataSolicAbono is sent only with days sold, FormaGeracao only with `tpCalc` 0. The return date
  // is not derived from `dias`, so the caller has to move both together: 20 days from 01/09 end on
  // 20/09 and the return is 21/09; 15 days give 16/09.
  return std::string("run TnmoxDPCalcFerColet TipoColet=") + std::to_string(tipoColet) +
         " DataInicialFerias=" + inicio + " DataPgto=" + pgto + " DataAviso=" + aviso +
         " DiasFerias=" + std::to_string(dias) + " DiasAbono=" + std::to_string(abono) +
         (abono > 0 ? std::string(" DataSolicAbono=") + aviso : std::string()) +
         " DataRetornoFerias=" + retorno + " TpCalc=" + std::to_string(tpCalc) +
         (tpCalc == 0 ? " FormaGeracao=1" : "") + " Empresas=1 'Funcs=" + funcs + "' " + extra + " --yes";
}

// The complement of 2/3's termination the guide describes
// (docs/guia/rescisao.md): the termination's row again as COMPLEMENTAR 2,
// TIPORESCISAO 4 ("outras verbas"), paid on 10/09/2025, and 10 hours of
// overtime (600 minutes of event 20) in its movement.
inline std::vector<std::string> Complementar() {
  // One text serves the INSERT's column list and the SELECT, so the two cannot fall out of order.
  // A column added here is copied at once; CopiarCamposDaRescisao has a list of its own and needs
  // the same addition.
  const char* colunas =
      "DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, PERCMULTAFGTS, "
      "SALDOFGTS, "
      "PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, PAGA13MENOSANO, PAGA13MAISANO, "
      "PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, "
      "AVISOPROP13, "
      "AVISOPROPFERIAS";
  // The termination's row comes first and its movement second; ComplementarSemOsCampos picks the
  // second by its index. The row is a copy of COMPLEMENTAR 0, so with no such row the INSERT
  // writes nothing and raises no error. The movement carries 600 minutes and no value: the
  // calculation has to find 3,600.00 / 220 x 1.5 x 10 = 245.45 by itself.
  return {std::string(
              "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
              "TIPORESCISAO, ") +
              colunas + ") SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 2, DATARESC, DATE '2025-09-10', 4, " +
              colunas + " FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 0",
          "INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
          "VALOREVENTO, "
          "REFEREVENTO) VALUES (2, 3, 2, 20, 1, 0, 600)"};
}

// The same complement with a row that copies none of the termination's
// fields (its days, twelfths, notice and marks), and the statement that
// copies them afterwards.
inline std::vector<std::string> ComplementarSemOsCampos() {
  // Only the keys, the date and the cause come from the termination; the other fields stay null.
  // That is what the calculation has to refuse, naming for example DIASPGTOMES as 15 in the
  // termination and empty in the complement. The overtime is the same statement as in the complete
  // version, so the two versions differ in the copied fields alone.
  return {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
          "TIPORESCISAO, CODIGOCAUSA) SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 2, DATARESC, DATE '2025-09-10', 4, "
          "CODIGOCAUSA FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 0",
          Complementar()[1]};
}
// Repairs the refused row in place, after which the same calculation has to pay what the complete
// row pays. CODIGOCAUSA is missing from the list because the incomplete row already has it.
inline std::string CopiarCamposDaRescisao() {
  // Builds one assignment per column, each with its own subselect, a form that both Firebird and
  // PostgreSQL accept. The comma goes before every assignment but the first, which is why the text
  // is tested for being empty. Each subselect names the full key, COMPLEMENTAR 0 included, so that
  // it yields a single value.
  std::string set;
  for (const char* c : {"DIASPGTOMES", "AVOSFERIASPROP", "AVOSFERIASAVISO", "DIASAVISOPREVIO", "DATAAVISOPREVIO",
                        "PERCMULTAFGTS", "SALDOFGTS", "PAGAFERIASVENC", "PAGAFERIASPROPMENOSANO",
                        "PAGAFERIASPROPMAISANO", "PAGA13MENOSANO", "PAGA13MAISANO", "PAGA13AVISOMENOSANO",
                        "PAGA13AVISOMAISANO", "AVISOPREVIOPROP", "DIASAVISOPREVIOPROP", "AVISOPROP13",
                        "AVISOPROPFERIAS"})
    set += std::string(set.empty() ? "" : ", ") + c + " = (SELECT R." + c +
           " FROM RESCISAO R WHERE R.CODIGOEMPRESA = 2 AND R.CODIGOFUNCCONTR = 3 AND R.COMPLEMENTAR = 0)";
  // The condition on COMPLEMENTAR 2 limits the update to the complement. Without it the
  // termination's own row would be written too.
  return "UPDATE RESCISAO SET " + set + " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2";
}

// The statements the office installation page gives an earlier database
// for the kinds without events (its ```sql block after their text).
inline std::vector<std::string> ComandosTiposDaPagina() {
  // The phrase is what finds the block on the page, so page and test change together. The case
  // wants more than ten statements from it before it uses them, so that a block cut short fails
  // there and not in some later figure.
  return teste_demo::ComandosSqlDaPagina("também não tem os eventos de alguns");
}

// The catalogue's rows of the events, their structures, bases and kinds,
// a text per row; an event's calculation order left out (every run
// numbers it again).
inline std::set<std::string> CatalogoEventos() {
  // A set, not a list, because the same rows can come back in another order after the page's
  // statements have put them in again. Only rows are compared, so neither the order of insertion
  // nor the order of reading matters.
  std::set<std::string> r;
  for (const char* tabela : {"ESTRUTURA", "EVENTO", "EVENTOBASE", "EVENTOTIPOCALC"}) {
    // SELECT * takes a column added to these tables into the comparison without a change here.
    // Both sides of a comparison come from the same database, so the order of the columns is the
    // same.
    auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + tabela);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // The table's name opens each text, so that equal values in two tables do not merge into one
      // entry of the set.
      std::string linha = std::string(tabela) + ": ";
      // The field's name is put in upper case before the test because PostgreSQL gives unquoted
      // names in lower case and Firebird in upper. Values are trimmed, so the padding of
      // fixed-length columns makes no difference.
      for (int i = 0; i < ds->FieldCount(); ++i)
        if (pl::UpperCase(ds->Fields(i)->FieldName()) != "ORDEMCALCULO")
          linha +=
              (ds->Fields(i)->IsNull() ? std::string("<nulo>") : pl::Trim(ds->Fields(i)->AsString())) + "|";
      r.insert(linha);
    }
  }
  return r;
}

// The rows of one set that the other lacks, a line each.
inline std::string Diferenca(const std::set<std::string>& a, const std::set<std::string>& b) {
  // An empty result means that the sets are equal. "-" marks a row that only the first set has and
  // "+" one that only the second has, so a row with one changed field shows as a pair. The update
  // case passes the new database's rows first: a "-" is then a row the page's statements failed to
  // bring.
  std::string r;
  for (const std::string& l : a)
    if (!b.count(l)) r += "- " + l + "\n";
  for (const std::string& l : b)
    if (!a.count(l)) r += "+ " + l + "\n";
  return r;
}

// A database made by `folha db create --catalogo` with the demo's
// companies on it, on the fixture's kind of database.
class CasosCatalogo : public teste_demo::CasosFolhaDemo {
 protected:
  // Does not call the base class's SetUp; it fills the inherited pasta_ and cfg_ itself. The
  // folder comes first because a Firebird database is a file inside it. Every case pays for a
  // whole database, so none sees another's rows.
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-coletivas-XXXXXX").string();
    // mkdtemp writes the final name over the six X of the text it is given, which is why `molde`
    // is not const and is used only after this call.
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    // Has to come before NovoBanco, which builds a string from FOLHA_PG and needs it to be set.
    // The folder exists by now, and TearDown removes it after a skip as well.
    if (Tipo() == pl::TTipoCon::PostgreSQL && !std::getenv("FOLHA_PG"))
      GTEST_SKIP() << "FOLHA_PG não definido";
    cfg_ = NovoBanco("a");
    // A failed ASSERT inside Criar ends Criar only. This carries the failure into SetUp, and
    // GoogleTest then leaves the test body out but still calls TearDown.
    ASSERT_NO_FATAL_FAILURE(Criar(cfg_));
  }
  void TearDown() override {
    // Closes what an exception in the middle of LerEm may have left open. It comes first because
    // PostgreSQL refuses to drop a database that still has a connection, and the Firebird file is
    // about to be deleted.
    pl::FecharConexao();
    // Firebird databases are files in pasta_ and go with it below. PostgreSQL ones live on the
    // server and have to be dropped by name, one at a time.
    if (Tipo() == pl::TTipoCon::PostgreSQL)
      for (const auto& c : bancos_) try {
          // Each drop has its own try, so that a database that cannot be dropped, for instance one
          // listed but never created because an earlier step failed, does not keep the rest from
          // being dropped.
          pl::ExcluirBancoDeDados(c);
        } catch (...) {
        }
    // The error is taken in a variable and not thrown, so leftovers in the temporary folder do not
    // turn a passed case into a failed one.
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  // The settings of another database of the fixture's kind, named `nome`.
  pl::TConfigConexao NovoBanco(const std::string& prefixo) {
    // The count of databases so far makes the name unique even when a prefix returns. SetUp's is
    // "a0", and the loop of three corrections then makes b1 and c2, b3 and c4, b5 and c6.
    const std::string nome = prefixo + std::to_string(bancos_.size());
    pl::TConfigConexao c;
    c.Tipo = Tipo();
    // A file needs only a name that is new within this case's folder, because the folder itself is
    // unique.
    if (Tipo() == pl::TTipoCon::FireBird) {
      c.Banco = (pasta_ / (nome + ".fdb")).string();
    } else {
      // The server is shared with other runs, so the name also carries the process number and a
      // random part from 0 to 99999. The database's name is added at the end of the connection
      // text taken from FOLHA_PG.
      std::random_device rd;
      c.Banco = std::string(std::getenv("FOLHA_PG")) + " dbname=folha_teste_coletivas_" + nome + "_" +
                std::to_string(::getpid()) + "_" + std::to_string(rd() % 100000);
    }
    // Recorded before anything is created, so that TearDown also reaches a database whose creation
    // stopped halfway.
    bancos_.push_back(c);
    return c;
  }
  // The catalogue's database, then the demo's rows of the other tables.
  void Criar(const pl::TConfigConexao& c) {
    // The prefix tells the command line which kind of database follows. The quotes are needed
    // because a PostgreSQL connection text contains blanks.
    const std::string db = (c.Tipo == pl::TTipoCon::FireBird ? "'fb:" : "'pg:") + c.Banco + "'";
    const teste_demo::TSaida s = Rodar("db create --catalogo --db " + db);
    // The assertions in this function return from Criar alone. SetUp passes them on by macro,
    // while the case that makes two more databases asks HasFatalFailure() before it goes on.
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;
    // Learns which tables belong to the catalogue from what the command printed, so that no list
    // has to be kept here as the catalogue grows.
    std::set<std::string> catalogo;
    std::istringstream linhas(s.Out);
    // Only lines indented by two blanks name a table, and the name runs up to the next blank: a
    // line starting "  EVENTO 12" gives EVENTO. A line with nothing after the name gives the whole
    // rest of the line.
    for (std::string l; std::getline(linhas, l);)
      if (l.rfind("  ", 0) == 0) catalogo.insert(l.substr(2, l.find(' ', 2) - 2));
    // Proof that the printed list was understood. If its layout changed, the set would miss these
    // names, and the demo's rows for catalogue tables would be run on top of the catalogue's own.
    ASSERT_TRUE(catalogo.count("EVENTOTIPOCALC")) << s.Out;
    std::vector<fs::path> arquivos;
    // Takes the demo's script files straight from the source tree, so a new .sql file there is
    // picked up without a change here.
    for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
      if (e.path().extension() == ".sql") arquivos.push_back(e.path());
    // A directory is walked in no particular order. Sorting by path makes the scripts run in the
    // order of their file names, the same on every machine.
    std::sort(arquivos.begin(), arquivos.end());
    pl::AbrirConexao(c, false);
    {
      // All the scripts share one transaction, so the demo's rows are there in full or not at all.
      // The inner block ends the transaction object's life before the connection is closed.
      pl::TTransacao t;
      for (const fs::path& a : arquivos) {
        // Opened as binary so that the bytes, accents included, reach the database as they stand
        // in the file.
        std::ifstream f(a, std::ios::binary);
        std::stringstream texto;
        texto << f.rdbuf();
        // Statements that write a catalogue table are passed over, since the database already has
        // those rows from the command. What remains are the companies, contracts and periods. Text
        // that is no INSERT, UPDATE or DELETE has an empty table name and is looked up like any
        // other.
        for (const std::string& cmd : pl::SepararComandos(texto.str()))
          if (!catalogo.count(TabelaEscrita(cmd))) pl::ExecutarSQLDireto(cmd);
      }
      t.Commit();
    }
    // Leaves no connection open: the commands that follow reach the database through their own
    // --db argument, and LerEm opens one for itself when the test wants to look.
    pl::FecharConexao();
  }
  // The same form as in Criar, so a database is addressed in one way from its creation to its last
  // command.
  std::string Db(const pl::TConfigConexao& c) const {
    return (c.Tipo == pl::TTipoCon::FireBird ? "'fb:" : "'pg:") + c.Banco + "'";
  }
  // A screen run on the database `c` (the fixture's unless told).
  teste_demo::TSaida Em(const pl::TConfigConexao& c, const std::string& comando) {
    // Starting at 4 steps over "run " and finds the blank behind the screen's name. In "run
    // TnmoxDPCalculo --selecao ..." that is position 18. The command needs something after the
    // name, because substr throws when no blank is found; the helpers above all end in " --yes".
    const std::size_t p = comando.find(' ', 4);
    // Puts --db between the screen's name and its items, so the helpers build commands without
    // knowing the database, and one text can be run on two of them, as the correction case does.
    return Rodar(comando.substr(0, p) + " --db " + Db(c) + comando.substr(p));
  }
  // Used for writing as well as reading: whatever runs inside, AplicarSql included, works on
  // database `c`. An ASSERT in the callable returns from the callable only, so the connection is
  // closed all the same, but the caller goes on unless it asks for failures itself.
  template <class F>
  void LerEm(const pl::TConfigConexao& c, F&& f) {
    pl::AbrirConexao(c, false);
    f();
    // Has to happen before the next Em, so that the screen does not run beside a connection of the
    // test. This is also why the results are copied into maps and texts and no data set is kept
    // past this line.
    pl::FecharConexao();
  }
  // Every database the case has asked for, in order of creation. It feeds both the numbering of
  // the names in NovoBanco and the dropping in TearDown, so entries are added and never removed.
  std::vector<pl::TConfigConexao> bancos_;
};

}  // namespace teste_coletivas

// The guide's collective vacation of 20 days from 01/09/2025 (paid on
// 29/08), company 1, contracts 2, 4 and 6, on the period of kind 52 of
// 09/2025 the guide opens; a day is the monthly salary / 30, the one-third
// a third of it:
// - 1/2 (3,900.00, period 15/06/2024 to 14/06/2025 complete): 20 days
//   2,600.00 and 866.67;
// - 1/4 (1,518.00, period 01/08/2024 to 31/07/2025 complete): 20 days
//   1,012.00 and 337.33;
// - 1/6 (3,000.00, admitted 16/06/2025, less than a year: CLT art. 140):
//   its proportional days, 3 twelfths to the day before the vacation x 2.5
//   = 7.5 days, 750.00 and 250.00, and the other 12.5 days as paid leave
//   (situation 9), from 08/09 to 20/09; its period ends on 31/08/2025.
// Each contract's notices once: "Incluído Recibo de Férias" three times.
#define CASOS_COLETIVAS_CATALOGO(Fixture)                                                                       \
  TEST_F(Fixture, TheGuidesCollectiveVacationPaysEachContractOnACatalogueDatabase) {                            \
    teste_demo::TSaida s = Em(cfg_, teste_coletivas::AbrirPeriodo(52, "09/2025", 1));                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    s = Em(cfg_, teste_coletivas::ItensColetivas(1, 20, 0, "21/09/2025"));                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_EQ(teste_coletivas::Ocorrencias(s.Out + s.Err, "Incluído Recibo de Férias"), 3)                      \
        << s.Out << s.Err;                                                                                      \
    EXPECT_EQ(teste_coletivas::Ocorrencias(s.Out + s.Err, "Cálculo de Férias Coletivas concluído"), 3);         \
    LerEm(cfg_, [] {                                                                                            \
      const struct {                                                                                            \
        int Contrato;                                                                                           \
        double Ferias, Terco;                                                                                   \
      } casos[] = {{2, 2600.00, 866.67}, {4, 1012.00, 337.33}, {6, 750.00, 250.00}};                            \
      for (const auto& k : casos) {                                                                             \
        SCOPED_TRACE("contrato " + std::to_string(k.Contrato));                                                 \
        auto ev = teste_coletivas::EventosRecibo(k.Contrato, "2025-09-01");                                     \
        EXPECT_NEAR(ev[200], k.Ferias, 0.001);                                                                  \
        EXPECT_NEAR(ev[201], k.Terco, 0.001);                                                                   \
        EXPECT_NEAR(ev[5021], k.Ferias + k.Terco, 0.001);                                                       \
      }                                                                                                         \
      auto r = pl::ExecutarSQL(                                                                                 \
          "SELECT DIASFERIAS, DIASREMUN FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "                         \
          "CODIGOFUNCCONTR = 6 AND DATAINICIALFERIAS = DATE '2025-09-01'");                                     \
      ASSERT_FALSE(r->IsEmpty());                                                                               \
      EXPECT_NEAR(r->Fields(0)->AsFloat(), 7.5, 0.001);                                                         \
      EXPECT_NEAR(r->Fields(1)->AsFloat(), 12.5, 0.001);                                                        \
      auto l = pl::ExecutarSQL(                                                                                 \
          "SELECT COUNT(*) FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6 "                   \
          "AND CODIGOSIT = 9 AND DATAAFAST = DATE '2025-09-08' AND DATATERMINO = DATE "                         \
          "'2025-09-20'");                                                                                      \
      EXPECT_EQ(l->Fields(0)->AsInteger(), 1);                                                                  \
    });                                                                                                         \
  }                                                                                                             \
                                                                                                                \
  /* The guide's complementary termination of 2/3 (dismissed on 15/08/2025,  */                                 \
  /* 3,600.00 a month, 220 hours): 10 hours of overtime at 50 %, 3,600.00 /  */                                 \
  /* 220 x 1.5 x 10 = 245.45; everything else as the termination paid it,   */                                  \
  /* so nothing else; the INSS of August's contribution on 1,800.00 +        */                                 \
  /* 245.45 = 2,045.45 less what the termination withheld on 1,800.00:       */                                 \
  /* 245.45 x 9 % = 22.09 (the band 1,518.01 to 2,793.88); FGTS 8 % 19.64    */                                 \
  /* and its fine 40 % of it, 7.86 (Lei 8.036/1990 art. 18 par. 1), the      */                                 \
  /* termination's balance of 18,000.00 not again; IRRF none (223.36 less    */                                 \
  /* the simplified 607.20); net 245.45 - 22.09 = 223.36.                    */                                 \
  TEST_F(Fixture, TheGuidesComplementaryTerminationPaysWhatItAdds) {                                            \
    teste_demo::TSaida s = Em(cfg_, teste_coletivas::Calcular(2, 8, "2;3"));                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    LerEm(cfg_, [] { teste_coletivas::AplicarSql(teste_coletivas::Complementar()); });                          \
    s = Em(cfg_, teste_coletivas::AbrirPeriodo(61, "09/2025", 2));                                              \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    int periodo = 0;                                                                                            \
    LerEm(cfg_, [&] {                                                                                           \
      periodo = pl::ExecutarSQL(                                                                                \
                    "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND "                  \
                    "CODIGOTIPOCALC = 61")                                                                      \
                    ->Fields(0)                                                                                 \
                    ->AsInteger();                                                                              \
    });                                                                                                         \
    s = Em(cfg_, teste_coletivas::Calcular(2, periodo));                                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    std::map<int, double> ev;                                                                                   \
    LerEm(cfg_, [&] {                                                                                           \
      auto ds = pl::ExecutarSQL(                                                                                \
          "SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND "                   \
          "CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2");                                                          \
      for (ds->First(); !ds->Eof(); ds->Next()) ev[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsFloat();      \
    });                                                                                                         \
    const std::pair<int, double> esperados[] = {{20, 245.45},   {800, 22.09},  {802, 0},                        \
                                                {810, 0},       {820, 19.64},  {823, 7.86},                     \
                                                {5021, 245.45}, {5023, 22.09}, {5020, 223.36}};                 \
    for (const auto& [evento, valor] : esperados) {                                                             \
      SCOPED_TRACE("evento " + std::to_string(evento));                                                         \
      EXPECT_NEAR(ev.count(evento) ? ev.at(evento) : 0, valor, 0.001);                                          \
    }                                                                                                           \
    for (const auto& [evento, valor] : ev)                                                                      \
      if (evento >= 400 && evento <= 413) ADD_FAILURE() << "evento " << evento << " " << valor;                 \
  }                                                                                                             \
                                                                                                                \
  /* The complement calculates the termination's items again from its own  */                                 \
  /* row: one whose days, twelfths and marks are not the termination's      */                                  \
  /* (DIASPGTOMES 15, AVOSFERIASPROP 1, PAGA13MAISANO '1'... left empty) is  */                                 \
  /* refused, the fields named and nothing recorded (it paid the 245.45 with */                                 \
  /* INSS 0.00 and no FGTS); with them copied it pays what the guide's row  */                                  \
  /* pays (above).                                                           */                                 \
  TEST_F(Fixture, AComplementaryTerminationWithoutItsTerminationsFieldsIsRefused) {                             \
    teste_demo::TSaida s = Em(cfg_, teste_coletivas::Calcular(2, 8, "2;3"));                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    LerEm(cfg_, [] { teste_coletivas::AplicarSql(teste_coletivas::ComplementarSemOsCampos()); });               \
    ASSERT_EQ(Em(cfg_, teste_coletivas::AbrirPeriodo(61, "09/2025", 2)).Codigo, 0);                             \
    int periodo = 0;                                                                                            \
    auto eventos = [&] {                                                                                        \
      std::map<int, double> ev;                                                                                 \
      LerEm(cfg_, [&] {                                                                                         \
        periodo = pl::ExecutarSQL("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND "    \
                                  "CODIGOTIPOCALC = 61")                                                        \
                      ->Fields(0)                                                                               \
                      ->AsInteger();                                                                            \
        auto ds = pl::ExecutarSQL(                                                                              \
            "SELECT CODIGOEVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND "                 \
            "CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2");                                                        \
        for (ds->First(); !ds->Eof(); ds->Next()) ev[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsFloat();    \
      });                                                                                                       \
      return ev;                                                                                                \
    };                                                                                                          \
    eventos();                                                                                                  \
    s = Em(cfg_, teste_coletivas::Calcular(2, periodo));                                                        \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                   \
    for (const char* texto :                                                                                    \
         {"Contrato 3 da empresa 2: a rescisão complementar 2 não tem os campos da rescisão que ela calcula de " \
          "novo: DIASPGTOMES (15 na rescisão, vazio na complementar), AVOSFERIASPROP (1 na rescisão, vazio na "  \
          "complementar)",                                                                                      \
          "PAGA13MAISANO ('1' na rescisão, vazio na complementar)",                                             \
          "O cálculo do contrato foi interrompido, nada gravado; copie esses campos da rescisão (COMPLEMENTAR "  \
          "0) para a linha da complementar e calcule de novo."})                                                \
      EXPECT_NE((s.Out + s.Err).find(texto), std::string::npos) << texto << "\n" << s.Out << s.Err;             \
    EXPECT_TRUE(eventos().empty());                                                                             \
    LerEm(cfg_, [] { teste_coletivas::AplicarSql({teste_coletivas::CopiarCamposDaRescisao()}); });              \
    s = Em(cfg_, teste_coletivas::Calcular(2, periodo));                                                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    const auto ev = eventos();                                                                                  \
    for (const auto& [evento, valor] : std::map<int, double>{{20, 245.45}, {800, 22.09}, {820, 19.64},          \
                                                             {823, 7.86}, {5020, 223.36}}) {                    \
      SCOPED_TRACE("evento " + std::to_string(evento));                                                         \
      EXPECT_NEAR(ev.count(evento) ? ev.at(evento) : 0, valor, 0.001);                                          \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* A correction's second pass equals one pass on a fresh copy of the       */                                 \
  /* corrected data: the collective of 20 days redone as 15 ("Excluir,       */                                 \
  /* Incluir e Calcular"), the multiple receipts of 20 days and 10 sold      */                                 \
  /* from 01/10/2025 (1/2 and 1/4) redone as 30 days with none sold; and      */                                \
  /* "Somente Excluir" leaves what the database had before the collective,    */                                \
  /* the days given back to the acquisition periods (CLT art. 130), save the  */                                \
  /* payment limit, which the screen computes by the days left.               */                                \
  TEST_F(Fixture, ACollectiveRedoneEqualsOnePassOfTheCorrectedData) {                                           \
    const struct {                                                                                              \
      const char* Nome;                                                                                         \
      int Tipo;                                                                                                 \
      const char* Inicio;                                                                                       \
      const char* Funcs;                                                                                        \
      std::string Primeira, Correcao, UmaPassada;                                                               \
      bool ComLimite;                                                                                           \
    } casos[] = {                                                                                               \
        {"coletivas de 20 dias refeitas com 15", 52, "09/2025", "2;4;6",                                        \
         teste_coletivas::ItensColetivas(1, 20, 0, "21/09/2025"),                                               \
         teste_coletivas::ItensColetivas(3, 15, 0, "16/09/2025"),                                               \
         teste_coletivas::ItensColetivas(1, 15, 0, "16/09/2025"), true},                                        \
        {"múltiplos recibos de 20 dias e 10 vendidos refeitos com 30", 50, "10/2025", "2;4",                    \
         teste_coletivas::ItensColetivas(1, 20, 10, "21/10/2025", 1, "01/10/2025", "2;4"),                      \
         teste_coletivas::ItensColetivas(3, 30, 0, "31/10/2025", 1, "01/10/2025", "2;4"),                       \
         teste_coletivas::ItensColetivas(1, 30, 0, "31/10/2025", 1, "01/10/2025", "2;4"), true},                \
        {"coletivas de 20 dias excluídas", 52, "09/2025", "2;4;6",                                              \
         teste_coletivas::ItensColetivas(1, 20, 0, "21/09/2025"),                                               \
         teste_coletivas::ItensColetivas(4, 20, 0, "21/09/2025"), "", false},                                   \
    };                                                                                                          \
    for (const auto& k : casos) {                                                                               \
      SCOPED_TRACE(k.Nome);                                                                                     \
      const pl::TConfigConexao corrigido = NovoBanco("b"), umaVez = NovoBanco("c");                             \
      Criar(corrigido);                                                                                         \
      Criar(umaVez);                                                                                            \
      const std::string periodo = teste_coletivas::AbrirPeriodo(k.Tipo, k.Inicio, 1);                           \
      if (HasFatalFailure()) return;                                                                            \
      for (const auto* c : {&corrigido, &umaVez}) ASSERT_EQ(Em(*c, periodo).Codigo, 0);                         \
      std::map<std::string, std::multiset<std::string>> antes;                                                  \
      LerEm(umaVez, [&] { antes = teste_coletivas::RegistrosFerias(k.ComLimite); });                            \
      teste_demo::TSaida s = Em(corrigido, k.Primeira);                                                         \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      s = Em(corrigido, k.Correcao);                                                                            \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      if (!k.UmaPassada.empty()) {                                                                              \
        s = Em(umaVez, k.UmaPassada);                                                                           \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      }                                                                                                         \
      std::map<std::string, std::multiset<std::string>> depois, esperado;                                       \
      LerEm(corrigido, [&] { depois = teste_coletivas::RegistrosFerias(k.ComLimite); });                        \
      LerEm(umaVez, [&] { esperado = teste_coletivas::RegistrosFerias(k.ComLimite); });                         \
      if (k.UmaPassada.empty()) {                                                                               \
        EXPECT_EQ(esperado, antes);                                                                             \
      }                                                                                                         \
      for (const auto& [tabela, linhas] : esperado) EXPECT_EQ(depois[tabela], linhas) << tabela;                \
      for (const auto& [tabela, linhas] : depois) EXPECT_EQ(esperado[tabela], linhas) << tabela;                \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  /* A contract of less than a year takes its proportional vacation in a     */                                 \
  /* collective and a new acquisition period starts with it (CLT art. 140):  */                                 \
  /* 1/6 (3,000.00, admitted 16/06/2025) in a collective of 10 days from     */                                 \
  /* 01/09/2025 takes 3/12 (June 16 to August 31) x 2.5 = 7.5 days, 750.00   */                                 \
  /* + 250.00, INSS 1,000.00 x 7.5 % = 75.00, and 2.5 days of paid leave;    */                                 \
  /* its period ends on 31/08 and the next runs from 01/09/2025. In a second */                                 \
  /* collective of 20 days from 01/12/2025, no monthly calculation between,  */                                 \
  /* it takes 3/12 of that period (September to November) x 2.5 = 7.5 days   */                                 \
  /* again, 1,000.00 and 75.00, 12.5 days of paid leave, and the next period */                                 \
  /* runs from 01/12/2025. 1/2 takes its 30 days as 10 and 20 (2,600.00 +    */                                 \
  /* 866.67 in December). The second collective wrote nothing for 1/6 and   */                                  \
  /* said it was done: no period was open from 01/09.                        */                                 \
  TEST_F(Fixture, ACollectiveOfAContractUnderAYearOpensTheNewPeriodTheNextCollectiveTakes) {                    \
    for (const auto& [compet, itens] :                                                                          \
         {std::pair{"09/2025", teste_coletivas::ItensColetivas(1, 10, 0, "11/09/2025")},                        \
          std::pair{"12/2025", teste_coletivas::ItensColetivas(1, 20, 0, "21/12/2025", 0, "01/12/2025")}}) {    \
      SCOPED_TRACE(compet);                                                                                     \
      ASSERT_EQ(Em(cfg_, teste_coletivas::AbrirPeriodo(52, compet, 1)).Codigo, 0);                              \
      const teste_demo::TSaida s = Em(cfg_, itens);                                                             \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
      EXPECT_EQ(teste_coletivas::Ocorrencias(s.Out + s.Err, "Incluído Recibo de Férias"), 3) << s.Out << s.Err; \
    }                                                                                                           \
    LerEm(cfg_, [] {                                                                                            \
      const struct {                                                                                            \
        int Contrato;                                                                                           \
        const char *Inicio, *Aquisitivo;                                                                        \
        double Dias, Licenca, Ferias, Terco, INSS;                                                              \
      } casos[] = {{6, "2025-09-01", "2025-06-16", 7.5, 2.5, 750.00, 250.00, 75.00},                            \
                   {6, "2025-12-01", "2025-09-01", 7.5, 12.5, 750.00, 250.00, 75.00},                           \
                   {2, "2025-12-01", "2024-06-15", 20, 0, 2600.00, 866.67, 309.41}};                            \
      for (const auto& k : casos) {                                                                             \
        SCOPED_TRACE(std::to_string(k.Contrato) + " " + k.Inicio);                                              \
        auto r = pl::ExecutarSQL("SELECT DATAINICIAL, DIASFERIAS, DIASREMUN FROM RECIBOFERIAS WHERE "           \
                                 "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +                                    \
                                 std::to_string(k.Contrato) + " AND DATAINICIALFERIAS = DATE '" + k.Inicio + "'"); \
        ASSERT_FALSE(r->IsEmpty());                                                                             \
        EXPECT_EQ(pl::DateOf(r->Fields(0)->AsDateTime()), teste_coletivas::DataIso(k.Aquisitivo));              \
        EXPECT_NEAR(r->Fields(1)->AsFloat(), k.Dias, 0.001);                                                    \
        EXPECT_NEAR(r->Fields(2)->AsFloat(), k.Licenca, 0.001);                                                 \
        auto ev = teste_coletivas::EventosRecibo(k.Contrato, k.Inicio);                                         \
        EXPECT_NEAR(ev[200], k.Ferias, 0.001);                                                                  \
        EXPECT_NEAR(ev[201], k.Terco, 0.001);                                                                   \
        EXPECT_NEAR(ev[801], k.INSS, 0.001);                                                                    \
      }                                                                                                         \
      auto p = pl::ExecutarSQL("SELECT DATAINICIAL, DATAFINAL, SITPERIODO FROM PERIODOAQUIS WHERE "             \
                               "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6 ORDER BY DATAINICIAL");               \
      std::string periodos;                                                                                     \
      for (p->First(); !p->Eof(); p->Next())                                                                    \
        periodos += pl::FormatDateTime("yyyy-mm-dd", p->Fields(0)->AsDateTime()) + " " +                        \
                    pl::FormatDateTime("yyyy-mm-dd", p->Fields(1)->AsDateTime()) + " " +                        \
                    p->Fields(2)->AsString() + "; ";                                                            \
      EXPECT_EQ(periodos, "2025-06-16 2025-08-31 7; 2025-09-01 2025-11-30 7; 2025-12-01 2026-11-30 1; ");       \
    });                                                                                                         \
  }                                                                                                             \
                                                                                                                \
  /* The 13th's advance of a year is paid once (Lei 4.749/1965 art. 2): with */                                 \
  /* 1/2's advance paid in November's period, a collective asked to pay it    */                                \
  /* pays 1/4's (1,518.00 x 12/12 x 50 % = 759.00, the union's 50 %), not     */                                \
  /* 1/2's again, records 1/2's receipt without it and says so.              */                                 \
  TEST_F(Fixture, ACollectivePaysThe13thAdvanceOnlyWhereTheYearHasNone) {                                       \
    teste_demo::TSaida s = Em(cfg_, teste_coletivas::Calcular(1, 6, "2"));                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    ASSERT_EQ(Em(cfg_, teste_coletivas::AbrirPeriodo(52, "09/2025", 1)).Codigo, 0);                             \
    s = Em(cfg_,                                                                                                \
           teste_coletivas::ItensColetivas(1, 20, 0, "21/09/2025", 0, "01/09/2025", "2;4", "PagaAdto13=1"));    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_NE((s.Out + s.Err)                                                                                   \
                  .find("O adiantamento do 13º salário de 2025 já foi pago (período de cálculo 6, em "     \
                        "28/11/2025): o recibo das férias coletivas não o paga de novo. (Empresa: 1, "        \
                        "Contrato: 2)"),                                                                        \
              std::string::npos)                                                                                \
        << s.Out << s.Err;                                                                                      \
    LerEm(cfg_, [] {                                                                                            \
      EXPECT_EQ(teste_coletivas::EventosRecibo(2, "2025-09-01").count(300), 0u);                                \
      EXPECT_NEAR(teste_coletivas::EventosRecibo(4, "2025-09-01")[300], 759.00, 0.001);                         \
      auto ds = pl::ExecutarSQL(                                                                                \
          "SELECT CODIGOFUNCCONTR, PAGAADTO13 FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND "                   \
          "DATAINICIALFERIAS = DATE '2025-09-01' ORDER BY 1");                                                  \
      std::string marcas;                                                                                       \
      for (ds->First(); !ds->Eof(); ds->Next())                                                                 \
        marcas += ds->Fields(0)->AsString() + ds->Fields(1)->AsString() + " ";                                  \
      EXPECT_EQ(marcas, "20 41 ");                                                                              \
    });                                                                                                         \
  }                                                                                                             \
                                                                                                                \
  /* An earlier database has no events of the kinds the screens open: the   */                                  \
  /* collective is refused, nothing recorded; the update page's statements,  */                                 \
  /* run in one transaction, give it the rows a new database has (run again, */                                 \
  /* they change nothing), and the collective then pays.                    */                                  \
  TEST_F(Fixture, TheUpdatePagesStatementsGiveAnEarlierDatabaseTheKindsEvents) {                                \
    const std::vector<std::string> comandos = teste_coletivas::ComandosTiposDaPagina();                         \
    ASSERT_GT(comandos.size(), 10u);                                                                            \
    std::set<std::string> novo;                                                                                 \
    LerEm(cfg_, [&] {                                                                                           \
      novo = teste_coletivas::CatalogoEventos();                                                                \
      teste_coletivas::AplicarSql(                                                                              \
          {"DELETE FROM EVENTOTIPOCALC WHERE CODIGOTIPOCALC IN (5, 6, 7, 40, 41, 42, 52, 61)",                  \
           "DELETE FROM EVENTOBASE WHERE CODIGOEVENTO IN (312, 322)",                                           \
           "DELETE FROM EVENTOEMP WHERE CODIGOEVENTO IN (287, 312, 322)",                                       \
           "DELETE FROM EVENTO WHERE CODIGOEVENTO IN (287, 312, 322)",                                          \
           "DELETE FROM ESTRUTURA WHERE CODIGOESTRUT IN ('01.01.16.06', '04.03.01.04', '04.03.02.04')"});       \
    });                                                                                                         \
    ASSERT_EQ(Em(cfg_, teste_coletivas::AbrirPeriodo(52, "09/2025", 1)).Codigo, 0);                             \
    teste_demo::TSaida s = Em(cfg_, teste_coletivas::ItensColetivas(1, 20, 0, "21/09/2025"));                   \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                   \
    EXPECT_NE((s.Out + s.Err)                                                                                   \
                  .find("O tipo de cálculo 52 não tem eventos (EVENTOTIPOCALC): o cálculo não teria o que " \
                        "calcular. Grave os eventos do tipo e calcule de novo; nada foi calculado."),           \
              std::string::npos)                                                                                \
        << s.Out << s.Err;                                                                                      \
    LerEm(cfg_, [&] {                                                                                           \
      EXPECT_EQ(                                                                                                \
          pl::ExecutarSQL("SELECT COUNT(*) FROM RECIBOFERIAS WHERE DATAINICIALFERIAS = DATE '2025-09-01'")      \
              ->Fields(0)                                                                                       \
              ->AsInteger(),                                                                                    \
          0);                                                                                                   \
      EXPECT_NE(teste_coletivas::Diferenca(novo, teste_coletivas::CatalogoEventos()), "");                      \
      for (int vez = 0; vez < 2; ++vez) {                                                                       \
        teste_coletivas::AplicarSql(comandos);                                                                  \
        EXPECT_EQ(teste_coletivas::Diferenca(novo, teste_coletivas::CatalogoEventos()), "") << vez;             \
      }                                                                                                         \
    });                                                                                                         \
    s = Em(cfg_, teste_coletivas::ItensColetivas(1, 20, 0, "21/09/2025"));                                      \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    LerEm(cfg_, [] { EXPECT_NEAR(teste_coletivas::EventosRecibo(2, "2025-09-01")[200], 2600.00, 0.001); });     \
  }
