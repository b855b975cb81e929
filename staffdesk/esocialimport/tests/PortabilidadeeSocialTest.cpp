// The portability screen run as the host runs it: the admission
// transactions recorded from the portability rows (new processed ones,
// receipts written into processed ones, replaced ones set to 5), the event
// and contract filters, the second run that writes nothing, and a failure
// that undoes the whole run.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPeSocialPortabilidade.h"

namespace {

using namespace esimp;

// Contracts of company 1 (CPF, category, transaction of the admission):
// 101 none, 102 an S-2300 in status 3, 103 processed with the same receipt,
// 104 processed with another receipt, 105 a category of neither event, 106
// an excluded transaction.
class PortabilidadeeSocial : public FixtureImportacaoeSocial {
 protected:
  // The parent's SetUp can skip the test, but a skip only returns from that method; without the
  // IsSkipped check the inserts below would run with no database ready.
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    // The environment type 2 set here is the value the first test expects to find in TIPOAMBIENTE
    // of a newly written transaction.
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE '2020-01-01', 2)");
    // A null evento marks a contract with no stored transaction; its status and receipt are then
    // never read. The chosen statuses and receipts put each contract on a different path of the
    // run.
    struct {
      int contrato, categoria;
      const char* evento;
      int status;
      const char* recibo;
    } linhas[] = {{101, 101, nullptr, 0, nullptr},      {102, 901, "S-2300", 3, "R-OLD"},
                  {103, 101, "S-2200", 15, "R-103"},    {104, 103, "S-2200", 8, "R-VELHO"},
                  {105, 555, nullptr, 0, nullptr},      {106, 101, "S-2200", 9, "R-X"}};
    for (const auto& l : linhas) {
      const std::string c = std::to_string(l.contrato);
      // Dropping the first digit of a three-digit contract gives the CPF ending: 101 becomes
      // 111.222.333-01. A contract number of another length would give a CPF of another shape, and
      // the texts expected in the tests would no longer match.
      const std::string cpf = "111.222.333-" + c.substr(1);
      pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + c +
                            ", 'Pessoa " + c + "', '" + cpf + "')");
      pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, "
                            "CODIGOTIPOCONTR, DATAADM, CATEGESOCIAL) VALUES (1, " + c + ", " + c +
                            ", 1, DATE '2021-03-04', " + std::to_string(l.categoria) + ")");
      // Every contract gets a portability row with layout 7 and the receipt R-<contract>. Among
      // the stored transactions only that of 103 already carries this receipt, so it is the one
      // with nothing to update.
      pl::ExecutarSQLDireto("INSERT INTO ESOCIALPORTABILIDADE (CODIGOEMPRESA, CPF, DATAADM, NOME, CATEGESOCIAL, "
                            "VERSAOLEIAUTEESOCIAL, RECIBO) VALUES (1, '" + cpf + "', DATE '2021-03-04', 'Pessoa', " +
                            std::to_string(l.categoria) + ", 7, 'R-" + c + "')");
      // 101 and 105 stop here and keep no admission; they differ in category, 101 belonging to an
      // event and 555 to none.
      if (!l.evento) continue;
      // Contract times ten gives a code that the tests can name directly: 102 has transaction 1020
      // and 104 has 1040.
      const std::string codigo = std::to_string(l.contrato * 10);
      pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                            "VERSAOLEIAUTEESOCIAL, RECIBO) VALUES (1, " + codigo + ", '" + l.evento + "', " +
                            std::to_string(l.status) + ", 7, '" + l.recibo + "')");
      // The transaction row holds no contract. The link is the row in the data table of its event,
      // so S-2200 and S-2300 admissions are found through different tables.
      pl::ExecutarSQLDireto(std::string("INSERT INTO ESOCIALDADOS") + (std::string(l.evento) == "S-2200" ? "S2200" : "S2300") +
                            " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, " + codigo + ", " +
                            c + ")");
    }
    // The stored transactions are older than any the run creates.
    pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO", 2000);
  }
  // Runs the screen by its registered name with alias and value pairs, and hands back the result
  // code, the message and the message tree. Tests need the tree as well as the code, because an
  // error while saving is reported there and the code still says concluded.
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> v) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPeSocialPortabilidade";
    p.Valores = std::move(v);
    return pl::ExecutarTela(p);
  }
  // Event, status and receipt of the latest admission transaction of a contract.
  static std::string Admissao(int contrato) {
    // Both data tables are joined into one list and the highest transaction code of the contract
    // wins. This takes the highest code as the newest, which holds because SetUp moves the
    // sequence past the stored codes, 1020 to 1060. The fourth part is ORIGEMPORTABILIDADE, empty
    // while the column is null.
    auto ds = pl::ExecutarSQL(
        "SELECT T.EVENTO, T.STATUS, T.RECIBO, T.ORIGEMPORTABILIDADE FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = 1 "
        "AND T.CODIGOESOCIALTRANSACAO = (SELECT MAX(D.CODIGOESOCIALTRANSACAO) FROM (SELECT CODIGOESOCIALTRANSACAO, "
        "CODIGOFUNCCONTR FROM ESOCIALDADOSS2200 UNION ALL SELECT CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR FROM "
        "ESOCIALDADOSS2300) D WHERE D.CODIGOFUNCCONTR = " + std::to_string(contrato) + ")");
    // With no data row MAX is null, the comparison matches nothing and the result is "-", which
    // cannot be confused with a transaction whose columns are empty.
    if (ds->Eof()) return "-";
    return ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString() + "/" +
           ds->Fields(3)->AsString();
  }
  // Counts the transactions of all companies, so a row written for the wrong company or contract
  // also changes the number.
  static int Transacoes() { return Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"); }
};

// One run covers all six starting states, then the same request is repeated on the data it left
// behind.
TEST_P(PortabilidadeeSocial, GeraTransacoesDasAdmissoesEUmaSegundaVezNada) {
  auto r = Rodar({{"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("Processo Concluído."), std::string::npos) << arvore;
  // The concluded code and the closing text also appear when the saving failed, so the absence of
  // the error text is what shows that the rows were kept.
  EXPECT_EQ(arvore.find("Erro ao persistir"), std::string::npos) << arvore;
  // New processed transaction with its data row.
  EXPECT_EQ(Admissao(101), "S-2200/8/R-101/1");
  // Status 3 set to 5, then a new processed S-2300.
  EXPECT_EQ(Admissao(102), "S-2300/8/R-102/1");
  // Admissao shows the newest transaction alone, so the replaced one has to be read by its own
  // code, 102 * 10 = 1020.
  EXPECT_EQ(Inteiro("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 1020"), 5);
  // Same receipt and layout: untouched.
  EXPECT_EQ(Admissao(103), "S-2200/15/R-103/");
  // Another receipt: written into the processed transaction.
  EXPECT_EQ(Admissao(104), "S-2200/8/R-104/1");
  // The data row still points to 1040, which shows that the receipt was written into the existing
  // transaction and no second one was linked to the contract.
  EXPECT_EQ(Inteiro("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSS2200 WHERE CODIGOFUNCCONTR = 104"), 1040);
  // Neither event's category: a notice, nothing written.
  EXPECT_EQ(Admissao(105), "-");
  // The notice must name the contract, its CPF and the category, so that the clerk can find the
  // row that was passed over.
  EXPECT_NE(arvore.find("Contrato 105 (CPF 111.222.333-05): a categoria 555"), std::string::npos) << arvore;
  // Excluded: left alone.
  EXPECT_EQ(Admissao(106), "S-2200/9/R-X/");
  // Four transactions were stored, for 102, 103, 104 and 106. The run adds one for 101 and one for
  // 102, while 104 is updated in place.
  EXPECT_EQ(Transacoes(), 4 + 2);

  // The new transaction's own values.
  auto t = pl::ExecutarSQL(
      "SELECT T.* FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2200 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
      "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE D.CODIGOFUNCCONTR = 101");
  // The checks below read fields of the current row, so the test stops here if the join found
  // none.
  ASSERT_FALSE(t->Eof());
  EXPECT_EQ(t->FieldByName("ESCRITURACAO")->AsInteger(), 1);
  EXPECT_EQ(t->FieldByName("OPERACAO")->AsInteger(), 1);
  EXPECT_EQ(t->FieldByName("TIPOENVIO")->AsInteger(), 2);
  EXPECT_EQ(t->FieldByName("ORIGEMDADO")->AsInteger(), 3);
  // Comes from the company's ESOCIALCFG row, while the layout 7 checked next is the one in the
  // portability row.
  EXPECT_EQ(t->FieldByName("TIPOAMBIENTE")->AsInteger(), 2);
  EXPECT_EQ(t->FieldByName("VERSAOLEIAUTEESOCIAL")->AsInteger(), 7);
  EXPECT_FALSE(t->FieldByName("DATAENVIO")->IsNull());
  // The origin text is compared whole, line ends included. The admission stored as 2021-03-04 is
  // written day first, as 04/03/2021.
  EXPECT_EQ(t->FieldByName("ORIGEMTRANSACAO")->AsString(),
            "Portabilidade S-2200\r\n\r\nTabela: ESOCIALPORTABILIDADE\r\nCODIGOEMPRESA= 1\r\nCODIGOFUNCCONTR= 101\r\n"
            "CPF= 111.222.333-01\r\nDATAADM= 04/03/2021\r\n");

  // Nothing changed: a second run writes nothing.
  const int antes = Transacoes();
  // After the first run the receipts of 101, 102 and 104 equal those of their portability rows, as
  // that of 103 did from the start. 105 and 106 are passed over again, so no contract has anything
  // left to write.
  r = Rodar({{"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Transacoes(), antes);
  EXPECT_EQ(Admissao(102), "S-2300/8/R-102/1");
}

// Each case gives the state expected after the run for three contracts: 101 without an admission,
// 102 with one to replace and 104 with one to update. A contract outside the filter must keep its
// starting state.
TEST_P(PortabilidadeeSocial, FiltrosDeEventoEContrato) {
  struct Caso {
    std::vector<std::pair<std::string, std::string>> valores;
    const char* e101;
    const char* e102;
    const char* e104;
  };
  // The first two cases filter by event and the third by a contract range. 101..103 includes both
  // ends and leaves out 104, whose old receipt therefore stays, although its event is not
  // filtered.
  for (const Caso& c : {
           Caso{{{"pCodigoEmpresa", "1"}, {"pEventos", "S-2200"}}, "S-2200/8/R-101/1", "S-2300/3/R-OLD/",
                "S-2200/8/R-104/1"},
           Caso{{{"pCodigoEmpresa", "1"}, {"pEventos", "S-2300"}}, "-", "S-2300/8/R-102/1", "S-2200/8/R-VELHO/"},
           Caso{{{"pCodigoEmpresa", "1"}, {"PCodigoFuncContr", "101..103"}}, "S-2200/8/R-101/1", "S-2300/8/R-102/1",
                "S-2200/8/R-VELHO/"},
       }) {
    // The filter is the last pair of each case, so its value names the failing case in the test
    // output.
    SCOPED_TRACE(c.valores.back().second);
    // The cases share one database, so each starts by restoring the state of SetUp. 101 must be
    // without an admission again, or the run would find the receipt already equal and write
    // nothing.
    pl::ExecutarSQLDireto("DELETE FROM ESOCIALDADOSS2200 WHERE CODIGOFUNCCONTR = 101");
    // Removes the S-2300 link that an earlier case created for 102 and keeps 1020. With the newer
    // link in place Admissao would go on reporting that transaction.
    pl::ExecutarSQLDireto("DELETE FROM ESOCIALDADOSS2300 WHERE CODIGOESOCIALTRANSACAO <> 1020");
    // The four codes kept are those stored by SetUp; anything else was created by an earlier case.
    pl::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO NOT IN (1020, 1030, 1040, 1060)");
    // A run that replaces 1020 leaves it in status 5, so the status must return to 3 along with
    // the receipt. ORIGEMPORTABILIDADE returns to null because Admissao includes it in its text.
    pl::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 3, RECIBO = 'R-OLD', ORIGEMPORTABILIDADE = NULL "
                          "WHERE CODIGOESOCIALTRANSACAO = 1020");
    // 104 is updated in place, so its old receipt has to be put back or the next case would have
    // nothing to change. Its status needs no reset, as it is 8 before and after.
    pl::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET RECIBO = 'R-VELHO', ORIGEMPORTABILIDADE = NULL "
                          "WHERE CODIGOESOCIALTRANSACAO = 1040");
    auto r = Rodar(c.valores);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Admissao(101), c.e101);
    EXPECT_EQ(Admissao(102), c.e102);
    EXPECT_EQ(Admissao(104), c.e104);
  }
}

// Separates three outcomes: a contract that does not exist is a parameter error, a company or
// group without candidates concludes with a notice, and a group holding company 1 does the normal
// work.
TEST_P(PortabilidadeeSocial, SemCandidatoSoAvisa) {
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')");
  // Group 6 holds just the empty company 2, so choosing by group must end as choosing the company
  // itself does.
  pl::ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (6, 2)");
  const int antes = Transacoes();
  // A contract the company does not have is refused before any work.
  {
    auto r = Rodar({{"pCodigoEmpresa", "1"}, {"PCodigoFuncContr", "999"}});
    // The refusal comes back as a parameter code with its text in the message, unlike the notices
    // of a finished run, which are in the tree.
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
    EXPECT_NE(r.Mensagem.find("nenhum contrato cadastrado em 999 na empresa 1"), std::string::npos) << r.Mensagem;
    EXPECT_EQ(Transacoes(), antes);
  }
  // The same empty company is reached once directly and once through its group.
  for (const auto& valores : std::vector<std::vector<std::pair<std::string, std::string>>>{
           {{"pCodigoEmpresa", "2"}},
           {{"pCodigoGrupoProc", "6"}}}) {
    SCOPED_TRACE(valores.front().first + "=" + valores.front().second);
    auto r = Rodar(valores);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_NE(r.Arvore.ParaTexto().find("Não existe registro para geração do evento selecionado."), std::string::npos)
        << r.Arvore.ParaTexto();
    // The closing text must be missing here, since the run ended at the notice and processed
    // nothing.
    EXPECT_EQ(r.Arvore.ParaTexto().find("Processo Concluído."), std::string::npos);
    EXPECT_EQ(Transacoes(), antes);
  }
  // The group of company 1 takes its contracts.
  pl::ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (5, 1)");
  // The request names no company; the contracts of company 1 are reached through the row just
  // added to group 5.
  auto r = Rodar({{"pCodigoGrupoProc", "5"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Admissao(101), "S-2200/8/R-101/1");
}

// The failure is placed in the middle of the run, so that there are finished writes to undo and
// contracts still to come.
TEST_P(PortabilidadeeSocial, FalhaDesfazTodaAExecucao) {
  // The code the second new transaction will take is already used: its
  // insert fails after the first contract's rows and the status update.
  const std::int64_t proximo = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  // The test has used up one number n of the sequence, so the run gives n + 1 to the new
  // transaction of 101 and n + 2 to that of 102. The row stored here already holds n + 2.
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "
                        "VALUES (1, " + std::to_string(proximo + 2) + ", 'S-1000', 8)");
  // Counted after the blocking row is stored, so that row is part of the number expected after the
  // rollback.
  const int antes = Transacoes();
  auto r = Rodar({{"pCodigoEmpresa", "1"}});
  // A failed save does not change the result code; the error line in the tree is the sign of it,
  // and the closing text still follows.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("Erro ao persistir os dados do Evento na Portabilidade! \r\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Processo Concluído."), std::string::npos) << arvore;
  EXPECT_EQ(Transacoes(), antes);
  // 101 had its transaction written before the failure, so "-" shows that completed contracts are
  // undone too.
  EXPECT_EQ(Admissao(101), "-");
  // Status 3 again shows that the change to 5, made before the failing insert, was undone with it.
  EXPECT_EQ(Admissao(102), "S-2300/3/R-OLD/");
  EXPECT_EQ(Admissao(104), "S-2200/8/R-VELHO/");
}

// Runs the statement that fills the portability table on its own, without the screen, over three
// contracts of which just 107 should be added.
TEST_P(PortabilidadeeSocial, PreencheTabelaComContratosSemAdmissaoProcessada) {
  pl::ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'CLT', 1)");
  // 107 has no admission transaction, 108 has an S-2200 in status 8 and 109 is admitted in 2030.
  // The last two each break a single condition, so a wrongly added row points to the condition
  // that failed.
  for (const char* sql :
       {"INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (107, 'Nova', '111.222.333-07')",
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, 107, 107, 1, DATE '2018-05-06', 101, 'M107')",
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (108, 'Processada', '111.222.333-08')",
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL) VALUES (1, 108, 108, 1, DATE '2019-05-06', 101)",
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 1080, "
        "'S-2200', 8)",
        "INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 1080, 108)",
        // Admitted after the date given.
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (109, 'Futura', '111.222.333-09')",
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL) VALUES (1, 109, 109, 1, DATE '2030-01-01', 101)"})
    pl::ExecutarSQLDireto(sql);
  std::string sql = staffdesk::TnMoxSQLeSocialPortabilidade::SqlEsocialNaoProcessadoPortabilidade();
  // The statement carries the mark %0:s, four characters long, where the company condition
  // belongs. The condition must use the alias FC, which the statement gives to the contract table.
  sql.replace(sql.find("%0:s"), 4, "FC.CODIGOEMPRESA = 1");
  // The two dates are bound by position. 107 (2018) lies before both, 108 (2019) between them and
  // 109 (2030) after both.
  pl::ExecutarSQLDireto(sql, pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2018, 12, 31)),
                                             pl::Variant::FromDate(pl::EncodeDate(2025, 1, 1))}));
  // Joining with a null gives null in both databases, so this one comparison also shows that none
  // of the four columns was left empty. The admission date picks out 107, as the other rows have
  // other dates.
  EXPECT_EQ(Texto("SELECT CPF || '/' || NOME || '/' || MATRICULAESOCIAL || '/' || VERSAOLEIAUTEESOCIAL FROM "
                  "ESOCIALPORTABILIDADE WHERE DATAADM = DATE '2018-05-06'"),
            "111.222.333-07/Nova/M107/6");
  // The six of the fixture (already there), 107 added; 108 processed and 109 later.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALPORTABILIDADE"), 7);
}

// No statement is executed here, just the category lists and the SQL texts are compared, so the
// test needs neither fixture nor database parameter.
TEST(PortabilidadeeSocialSQL, CategoriasEEventos) {
  EXPECT_EQ(staffdesk::CategoriasPortabilidade("S-2200"),
            "101; 102; 103; 104; 105; 106; 107; 108; 111; 301; 302; 303; 306; 307; 309; 310; 312");
  // The lists follow the order of the events asked for, S-2300 first, and are joined with the same
  // separator used inside a list: 904 ends the first and 101 begins the second.
  EXPECT_EQ(staffdesk::CategoriasPortabilidade("S-2300;S-2200").substr(0, 9), "201; 202;");
  EXPECT_NE(staffdesk::CategoriasPortabilidade("S-2300;S-2200").find(" 904; 101;"), std::string::npos);
  // An event without admission categories gives an empty list and no error.
  EXPECT_EQ(staffdesk::CategoriasPortabilidade("S-2206"), "");
  auto run = staffdesk::TnMoxPersistireSocialPortabilidade::New();
  // The lookup in the other direction: 312 is in the S-2200 list, 721 belongs to S-2300, and 906,
  // in neither, gives an empty text.
  EXPECT_EQ(run->PegarEventoPorCategoria(312), "S-2200");
  EXPECT_EQ(run->PegarEventoPorCategoria(721), "S-2300");
  EXPECT_EQ(run->PegarEventoPorCategoria(906), "");
  // Text values are literals: a quote cannot end them.
  auto t = staffdesk::TnMoxPersistirEsocialTransacaoPortabilidade::New();
  // The code 5000000000 does not fit in 32 bits, so a narrower type anywhere on the way to the
  // text would show. The receipt a'b must come out with its quote doubled.
  t->SetCodigoEmpresa(1).SetCodigoESocialTransacao(5000000000LL).SetRecibo("a'b").SetVersaoLeiauteEsocial(12);
  EXPECT_EQ(t->toSQL(), "UPDATE ESOCIALTRANSACAO SET ORIGEMPORTABILIDADE = 1, RECIBO = 'a''b', VERSAOLEIAUTEESOCIAL = "
                        "12 WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = 5000000000");
  // The status update touches nothing but STATUS, so the replaced transaction keeps its receipt
  // and layout.
  EXPECT_EQ(t->toSQLAtualizaStatus(),
            "UPDATE ESOCIALTRANSACAO SET STATUS = 5 WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = 5000000000");
  auto d = staffdesk::TnMoxPersistireSocialEventosPortabilidade::New();
  d->SetCodigoEmpresa(1).SetCodigoEsocialTransacao(5000000000LL).SetEvento("S-2300").SetCodigoFuncContr(7);
  // The event is not a value in this statement: it selects the table, S-2300 becoming
  // ESOCIALDADOSS2300.
  EXPECT_EQ(d->toSQL(), "INSERT INTO ESOCIALDADOSS2300 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES "
                        "(1, 5000000000, 7)");
  // A table name cannot be written as a quoted literal, so an event outside the known ones must be
  // refused. The setter accepts it and toSQL throws.
  d->SetEvento("S-1000; DROP");
  EXPECT_THROW(d->toSQL(), std::exception);
}

// Each TEST_P above runs once per database, as the statements have to work in both dialects.
INSTANTIATE_TEST_SUITE_P(Firebird, PortabilidadeeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PortabilidadeeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
