// The persistence of staged S-2206 changes into the job, salary, schedule and
// union histories: statuses and preselection, the tick rules, the payroll
// rows with their transactions carrying the imported receipts, the skipped
// and failing rows, and the schedule and union edits.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaHistoricoImpXML.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// One staged S-2206 change. The tests fill it by position, so moving or inserting a member shifts
// the values of the brace lists below. The defaults at the end meet the relation rows of SetUp:
// type 2 and "Segunda a sexta", with the 44 hours that Mudanca writes, lead to schedule 3, and the
// CNPJ leads to union 7.
struct TnMudanca {
  int seq;
  const char* matricula;  // nullptr: reached by the CPF
  const char* cpf;
  const char* data;
  const char* cargo;
  // Left out, it is stored in VRSALFX as 0 and not as NULL. The salary screen lists such a row
  // with status 1 and does not preselect it.
  double salario = 0;
  // A null pointer becomes NULL in DTEF. The salary test shows the motive following this date:
  // "Convenção Coletiva" with one, "Aumento de Salário" without.
  const char* efeito = nullptr;
  // Left null, Mudanca builds a receipt that ends in the SEQ, so the rows of one test carry
  // different receipts and do not share a transaction by accident.
  const char* recibo = nullptr;
  const char* jornada = "Segunda a sexta";
  int tipoJornada = 2;
  const char* cnpj = "12345678000195";
};

// Fixture of the four history screens. SetUp lays down the payroll codes and the relation rows
// that lead to them, Mudanca stages changes, Tela opens a screen, Marcar edits its grid as a user
// would and Situacao sums up the outcome. In these tests contract 10 is reached by registration M1
// and contract 20 by its CPF.
class PersistenciaHistoricosImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp does not leave this function by itself, so without this
    // return the inserts below would still run.
    if (IsSkipped()) return;
    EmpresaPersistencia();
    TrabalhadoresDemo();
    // C1 leads to job 5 and C2 to job 6. C3 has a relation row without CODIGOCARGO, which gives
    // status 1, and a code with no relation row at all is not listed. Union 8 has no relation row:
    // the union test reaches it by typing its code.
    for (const char* sql : {
             "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (5, 'Analista', '252105')",
             "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (6, 'Gerente', '142105')",
             "INSERT INTO IMPXMLCARGORELAC (CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO, CODIGOCARGO) VALUES "
             "(1, 1, 'C1', 'ANALISTA', '252105', 5)",
             "INSERT INTO IMPXMLCARGORELAC (CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO, CODIGOCARGO) VALUES "
             "(1, 2, 'C2', 'GERENTE', '142105', 6)",
             "INSERT INTO IMPXMLCARGORELAC (CODIGOEMPRESA, SEQ, CODCARGOXML, NOMECARGO, CODIGOCBO) VALUES "
             "(1, 3, 'C3', 'SEM RELACAO', '000000')",
             "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA) VALUES (3, 'Comercial')",
             "INSERT INTO IMPXMLESCALARELAC (CODIGOEMPRESA, SEQ, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN, "
             "CODIGOESCALA) VALUES (1, 1, 44, 2, 0, 'Segunda a sexta', 3)",
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL) VALUES (7, 'Comerciários', "
             "'12.345.678/0001-95')",
             "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL) VALUES (8, 'Outro', '11111111000111')",
             "INSERT INTO IMPXMLSINDICATORELAC (CODIGOEMPRESA, SEQ, CNPJSINDCATEGPROF, CODIGOSIND) VALUES (1, 1, "
             "'12345678000195', 7)",
         })
      pl::ExecutarSQLDireto(sql);
    // The queue of dialogue answers is a process-wide singleton, so an answer left over from an
    // earlier test could be taken by a question of this one.
    pl::TnRespostasDialogo::Instancia().Limpar();
  }
  // The screens go first, while the base fixture is still up, then the answers and the active
  // company are cleared so the next test starts without them.
  void TearDown() override {
    for (pl::TnComponent*& c : telas_) pl::DestruirDMDefinitivo(c);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }

  // Stages one row for company 1, category 101. The union flags are fixed here: SINDICALIZADO and
  // DESCMENSSIND are 1 and the other five are 0. The union test inserts a history with these same
  // values to get a repeated row.
  static void Mudanca(const TnMudanca& m) {
    // The values are listed in the order in which the markers appear in the statement. A new
    // marker needs its value at the same place in the vector, or the later columns receive their
    // neighbour's value.
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ, CPFTRAB, MATRICULA, CODCATEG, DTALTERACAO, DTEF, "
        "CODCARGO, NMCARGO, CODCBO, VRSALFX, UNDSALFIXO, QTDHRSSEM, TPJORNADA, TMPPARC, DSCJORN, TPREGJOR, "
        "CNPJSINDCATEGPROF, SINDICALIZADO, DESCMENSSIND, DESCCUSTCONFED, DESCTAXAASSIST, DESCONTAREVSAL, "
        "DESCCONTRIBSIND, DESCANOADMISSAO, NRRECIBO, ESOCIALVERSAO, IDEVENTO) VALUES (1, :S, :CPF, :M, 101, :D, :EF, "
        ":C, NULL, NULL, :V, 5, 44, :TJ, 0, :J, 1, :CNPJ, 1, 1, 0, 0, 0, 0, 0, :R, 11, :ID)",
        pl::Variant(std::vector<pl::Variant>{
            m.seq, std::string(m.cpf), m.matricula ? pl::Variant(std::string(m.matricula)) : pl::Variant::Null(),
            pl::Variant::FromDate(pl::StrToDate(m.data)),
            m.efeito ? pl::Variant::FromDate(pl::StrToDate(m.efeito)) : pl::Variant::Null(), std::string(m.cargo),
            m.salario, m.tipoJornada, std::string(m.jornada), std::string(m.cnpj),
            std::string(m.recibo ? m.recibo : ("1.1.000000000000000000" + std::to_string(m.seq)).c_str()),
            "ID-" + std::to_string(m.seq)}));
  }

  // Creates a screen by its class name and runs it, which loads its rows. A second call in one
  // test makes a new instance that reads the staged table again, and this is how the tests look at
  // the state after a write.
  template <class T>
  T& Tela(const char* classe) {
    pl::TnComponent* c = pl::CriarDMNovo(classe);
    // Registered before the cast and the run, so TearDown destroys the screen even when the test
    // stops early.
    telas_.push_back(c);
    auto* t = dynamic_cast<T*>(c);
    EXPECT_NE(t, nullptr);
    t->Executar();
    return *t;
  }
  // STATUS and SELECIONADO of each grid row by SEQ, in the grid's order.
  static std::string Situacao(TnMoxDPPersistenciaHistoricoImpXML& t) {
    // The codes are 1 not related, 2 to import, 3 duplicate and 4 imported. Row 1 ready and ticked
    // gives "1:2/1 ", with a blank after the last entry too, which the expected strings must
    // carry.
    std::string r;
    auto& ds = t.Linhas();
    // The walk moves the cursor of the screen's own dataset and leaves it at the end, so a caller
    // that wants to read a field afterwards has to position it again.
    for (ds.First(); !ds.Eof(); ds.Next())
      r += std::to_string(ds.FieldByName("SEQ")->AsInteger()) + ":" +
           std::to_string(ds.FieldByName("STATUS")->AsInteger()) + "/" +
           std::to_string(ds.FieldByName("SELECIONADO")->AsInteger()) + " ";
    return r;
  }
  // Edits one row through the grid and not through the dataset, so the tick rules and the
  // questions of the screen run as they do for typed input.
  static void Marcar(TnMoxDPPersistenciaHistoricoImpXML& t, int seq, int contrato,
                     std::vector<std::pair<const char*, const char*>> celulas) {
    pl::TnGradeTela* g = t.GetForm().Grades().front().get();
    // The key is company, SEQ and contract, in this order. The assertion leaves just this helper
    // when the row is missing; the test itself goes on.
    ASSERT_TRUE(g->Localizar({pl::Variant(1), pl::Variant(seq), pl::Variant(contrato)}));
    g->Editar();
    // The texts go in one after another within a single edit, in the order of the list, and are
    // posted together.
    for (auto& [campo, texto] : celulas) g->DefinirTexto(campo, texto);
    g->Gravar();
  }

  // The screens opened by Tela, kept for TearDown to destroy.
  std::vector<pl::TnComponent*> telas_;
};

TEST_P(PersistenciaHistoricosImpXML, CargoStatusMarcacaoEGravacaoPeloHost) {
  Mudanca({1, "M1", "12345678909", "01/03/2024", "C1"});
  Mudanca({2, "M1", "12345678909", "01/04/2024", "C1"});  // same job again
  Mudanca({3, "M1", "12345678909", "01/05/2024", "C3"});  // relation without payroll job
  Mudanca({4, nullptr, "98765432100", "01/03/2024", "C2"});  // no registration: by the CPF
  Mudanca({5, "M1", "12345678909", "01/06/2024", "C9"});  // no relation row: not listed
  // A user's own queued change of the contract survives the clean-up.
  pl::ExecutarSQLDireto("INSERT INTO FUNCCARGOHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, OPERACAO) VALUES "
                        "(1, 1, 10, 2)");
  auto& t = Tela<TnMoxDPPersistenciaCargoImpXML>("TnMoxDPPersistenciaCargoImpXML");
  // Row 1 brings job 5 and is ready. Row 2 brings job 5 again for the same contract, so it is a
  // duplicate. Row 3 has no payroll job, row 4 is ready for contract 20, and row 5 is absent.
  EXPECT_EQ(Situacao(t), "1:2/1 2:3/0 3:1/0 4:2/1 ");
  // Ticking the duplicate asks; "Não" leaves it unticked. The unrelated one
  // cannot be ticked.
  pl::TnRespostasDialogo::Instancia().Adicionar("O registro selecionado possui o mesmo código de cargo*", "Não");
  Marcar(t, 2, 10, {{"SELECIONADO", "1"}});
  // No answer is queued for this row and no exception is expected: the refusal is silent and shows
  // in the unchanged 3:1/0 below.
  Marcar(t, 3, 10, {{"SELECIONADO", "1"}});
  EXPECT_EQ(Situacao(t), "1:2/1 2:3/0 3:1/0 4:2/1 ");

  // The host's road: the rows as loaded, "Gravar" pressed.
  ASSERT_NO_FATAL_FAILURE(GravarComSucesso("TnMoxDPPersistenciaCargoImpXML"));
  // Ordered by contract: first contract 10 with job 5, then contract 20 with job 6. The duplicate
  // and the unrelated row have added nothing.
  auto fc = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOCARGO, CODIGOMOTIVO FROM FUNCCARGO ORDER BY 1");
  ASSERT_EQ(fc->RecordCount(), 2);
  EXPECT_EQ(fc->FieldByName("CODIGOCARGO")->AsInteger(), 5);
  // The motive's code is read from the row and then looked up, so the test does not depend on the
  // number it was given.
  const int motivo = fc->FieldByName("CODIGOMOTIVO")->AsInteger();
  EXPECT_EQ(Texto("SELECT DESCRMOTIVO FROM MOTIVO WHERE CODIGOMOTIVO = " + std::to_string(motivo)),
            "ALTERAÇÃO DE CARGO");
  fc->Next();
  EXPECT_EQ(fc->FieldByName("CODIGOFUNCCONTR")->AsInteger(), 20);
  EXPECT_EQ(fc->FieldByName("CODIGOCARGO")->AsInteger(), 6);
  // Staged rows marked, each with its transaction carrying the receipt.
  auto hc = pl::ExecutarSQL("SELECT HC.SEQ, HC.STATUSFUNCARGO, T.RECIBO, T.STATUS, T.ORIGEMDADO, T.EVENTO, "
                            "T.ORIGEMTRANSACAO FROM IMPXMLHISTORICOCONTR HC LEFT JOIN ESOCIALTRANSACAO T ON "
                            "T.CODIGOESOCIALTRANSACAO = HC.CODIGOTRANSACAO ORDER BY HC.SEQ");
  // One entry for each staged row in SEQ order, row 5 included: the screen does not list it, but
  // it is still in the table and must stay untouched.
  struct {
    int status;
    const char* recibo;
  } esperado[] = {{4, "1.1.0000000000000000001"}, {0, ""}, {0, ""}, {4, "1.1.0000000000000000004"}, {0, ""}};
  for (const auto& e : esperado) {
    EXPECT_EQ(hc->FieldByName("STATUSFUNCARGO")->AsInteger(), e.status) << hc->FieldByName("SEQ")->AsInteger();
    EXPECT_EQ(hc->FieldByName("RECIBO")->AsString(), e.recibo);
    if (e.status == 4) {
      EXPECT_EQ(hc->FieldByName("STATUS")->AsInteger(), 8);
      EXPECT_EQ(hc->FieldByName("ORIGEMDADO")->AsInteger(), 3);
      EXPECT_EQ(hc->FieldByName("EVENTO")->AsString(), "S-2206");
    }
    hc->Next();
  }
  // Row 4 was staged without a registration, so the contract 20 in this text shows that the one
  // found by the CPF is what gets recorded.
  EXPECT_EQ(Texto("SELECT T.ORIGEMTRANSACAO FROM ESOCIALTRANSACAO T WHERE T.RECIBO = '1.1.0000000000000000004'"),
            "Portabilidade Tabela: IMPXMLHISTORICOCONTR  CODIGOEMPRESA= 1 CODIGOFUNCCONTR= 20");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2206"), 2);
  // The run leaves nothing of its own in this table: the one row left is the user's, with its
  // SEQHISTORICO of 1.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCARGOHS"), 1);
  EXPECT_EQ(Inteiro("SELECT SEQHISTORICO FROM FUNCCARGOHS"), 1);

  // The reload shows "Importado", never tickable.
  auto& t2 = Tela<TnMoxDPPersistenciaCargoImpXML>("TnMoxDPPersistenciaCargoImpXML");
  EXPECT_EQ(Situacao(t2), "1:4/0 2:3/0 3:1/0 4:4/0 ");
  Marcar(t2, 1, 10, {{"SELECIONADO", "1"}});
  // The duplicate ticked after the confirmation repeats the newest history:
  // skipped with the warning.
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("O registro selecionado possui o mesmo código de cargo*", "Sim");
  Marcar(t2, 2, 10, {{"SELECIONADO", "1"}});
  // Ticking does not change the status: row 2 is selected and still a duplicate. Row 1 has ignored
  // the tick tried above.
  EXPECT_EQ(Situacao(t2), "1:4/0 2:3/1 3:1/0 4:4/0 ");
  // Called on the open screen because the message tree is read from this same instance afterwards.
  t2.GravarSelecionados();
  const std::string arvore = t2.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Sequência 2 do funcionário 10 já possui um histórico com o mesmo cargo, verifique!"),
            std::string::npos)
      << arvore;
  // The skipped row adds no transaction to the two of the first run, and its staged status stays
  // 0, so it can be offered again.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 2);
  EXPECT_EQ(Inteiro("SELECT STATUSFUNCARGO FROM IMPXMLHISTORICOCONTR WHERE SEQ = 2"), 0);
}

// Three cases in one run of data: a receipt that already has a transaction, a row the database
// refuses, and the same row stored later with the work area off.
TEST_P(PersistenciaHistoricosImpXML, TransacaoReaproveitadaSemAreaSemTransacaoEFalhaPorLinha) {
  Mudanca({1, "M1", "12345678909", "01/03/2024", "C1", 0, nullptr, "1.1.RECIBO-A"});
  Mudanca({2, nullptr, "98765432100", "01/03/2024", "C2", 0, nullptr, "1.1.RECIBO-B"});
  // Another screen recorded the transaction of row 1's XML already.
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, RECIBO) "
                        "VALUES (1, 900, 'S-2206', 8, '1.1.RECIBO-A')");
  // Row 2 collides with a payroll row the clerk keyed for the same day.
  pl::ExecutarSQLDireto("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES "
                        "(1, 20, DATE '2024-03-01', 5)");
  auto& t = Tela<TnMoxDPPersistenciaCargoImpXML>("TnMoxDPPersistenciaCargoImpXML");
  // Both rows are written from their preselection. Contract 20 already holds job 5 and row 2
  // brings job 6, so row 2 is no repeated history; it fails on the contract and day it shares with
  // the stored row.
  t.GravarSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Ocorreram problemas ao persistir os dados da Seq. 2: "), std::string::npos) << arvore;
  EXPECT_EQ(arvore.find("Persistência de dados concluída com sucesso!"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Persistência de dados concluída com 1 erro(s)."), std::string::npos) << arvore;
  // Row 1 takes over transaction 900 by its receipt, and the total of one shows that the failed
  // row 2 left no transaction behind.
  EXPECT_EQ(Inteiro("SELECT CODIGOTRANSACAO FROM IMPXMLHISTORICOCONTR WHERE SEQ = 1"), 900);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2206"), 0);  // reused: no further data row
  EXPECT_EQ(Inteiro("SELECT COALESCE(STATUSFUNCARGO, 0) FROM IMPXMLHISTORICOCONTR WHERE SEQ = 2"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCARGO WHERE CODIGOFUNCCONTR = 20"), 1);

  // With the work area off: stored and marked, no transaction.
  pl::ExecutarSQLDireto("DELETE FROM FUNCCARGO");
  // The colliding history was deleted just above, so row 2 can now be stored. The setting is
  // changed before the new screen is created and run.
  pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "0");
  auto& t2 = Tela<TnMoxDPPersistenciaCargoImpXML>("TnMoxDPPersistenciaCargoImpXML");
  t2.GravarSelecionados();
  EXPECT_EQ(Inteiro("SELECT STATUSFUNCARGO FROM IMPXMLHISTORICOCONTR WHERE SEQ = 2"), 4);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR WHERE SEQ = 2 AND CODIGOTRANSACAO IS NULL"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
}

// A row refused by the database between kept rows (on PostgreSQL its
// writes fail there only when the next row of a waiting contract sends
// them): it alone is undone and told by its own values.
TEST_P(PersistenciaHistoricosImpXML, FalhaNoBancoEntreLinhasGravadas) {
  // Rows 1 and 3 belong to contract 10 and bring different jobs, 5 and then 6, so neither is a
  // duplicate. Row 2 belongs to contract 20 and is the one refused.
  Mudanca({1, "M1", "12345678909", "01/03/2024", "C1"});
  Mudanca({2, nullptr, "98765432100", "01/03/2024", "C2"});
  Mudanca({3, "M1", "12345678909", "01/04/2024", "C2"});
  // Row 2 collides with a payroll row the clerk keyed for the same day.
  pl::ExecutarSQLDireto("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES "
                        "(1, 20, DATE '2024-03-01', 5)");
  auto& t = Tela<TnMoxDPPersistenciaCargoImpXML>("TnMoxDPPersistenciaCargoImpXML");
  t.GravarSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Ocorreram problemas ao persistir os dados da Seq. 2: "), std::string::npos) << arvore;
  EXPECT_EQ(arvore.find("Seq. 1:"), std::string::npos) << arvore;
  EXPECT_EQ(arvore.find("Seq. 3:"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Persistência de dados concluída com 1 erro(s)."), std::string::npos) << arvore;
  std::string status;
  auto ds = pl::ExecutarSQL("SELECT SEQ, COALESCE(STATUSFUNCARGO, 0) FROM IMPXMLHISTORICOCONTR ORDER BY SEQ");
  for (; !ds->Eof(); ds->Next()) status += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + " ";
  // The failure of row 2 must not take its neighbours along: both rows of contract 10 are marked 4
  // and row 2 stays unmarked.
  EXPECT_EQ(status, "1:4 2:0 3:4 ") << arvore;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCARGO WHERE CODIGOFUNCCONTR = 20"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCARGO WHERE CODIGOFUNCCONTR = 10"), 2);
  // One transaction and one data row for each of the two stored changes. What was begun for row 2
  // is gone, its transaction code included.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2206"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR WHERE SEQ = 2 AND CODIGOTRANSACAO IS NULL"), 1);
}

TEST_P(PersistenciaHistoricosImpXML, SalarioMotivosEDataDeEfeito) {
  Mudanca({1, "M1", "12345678909", "01/03/2024", "C1", 3500.5, "15/03/2024"});
  Mudanca({2, "M1", "12345678909", "01/04/2024", "C1", 0});
  Mudanca({3, nullptr, "98765432100", "01/03/2024", "C1", 2800});
  auto& t = Tela<TnMoxDPPersistenciaSalarioImpXML>("TnMoxDPPersistenciaSalarioImpXML");
  // Row 2 has a salary of 0 and counts as not related. Rows 1 and 3 bring 3500.5 and 2800 and are
  // preselected.
  EXPECT_EQ(Situacao(t), "1:2/1 2:1/0 3:2/1 ");
  t.GravarSelecionados();
  // The inner join is a check too: a salary row whose motive code had no MOTIVO row would drop out
  // and the count below would not be 2.
  auto fs_ = pl::ExecutarSQL("SELECT S.CODIGOFUNCCONTR, S.VALORSAL, S.DATAEFEITO, S.TIPOSALARIO, M.DESCRMOTIVO, "
                             "M.TIPOALTERACAO FROM FUNCSALARIO S JOIN MOTIVO M ON M.CODIGOMOTIVO = S.CODIGOMOTIVO "
                             "ORDER BY 1");
  ASSERT_EQ(fs_->RecordCount(), 2);
  EXPECT_DOUBLE_EQ(fs_->FieldByName("VALORSAL")->AsFloat(), 3500.5);
  // The effect date of the 15th is kept apart from the change date of the 1st. Row 3 came without
  // one and its column stays null.
  EXPECT_DOUBLE_EQ(fs_->FieldByName("DATAEFEITO")->AsDateTime(), pl::EncodeDate(2024, 3, 15));
  EXPECT_EQ(fs_->FieldByName("DESCRMOTIVO")->AsString(), "Convenção Coletiva");
  EXPECT_EQ(fs_->FieldByName("TIPOALTERACAO")->AsInteger(), 1);
  fs_->Next();
  EXPECT_TRUE(fs_->FieldByName("DATAEFEITO")->IsNull());
  EXPECT_EQ(fs_->FieldByName("DESCRMOTIVO")->AsString(), "Aumento de Salário");

  // A later run finds the motive the first one stored, accent and all.
  Mudanca({4, nullptr, "98765432100", "01/05/2024", "C1", 3100});
  auto& t2 = Tela<TnMoxDPPersistenciaSalarioImpXML>("TnMoxDPPersistenciaSalarioImpXML");
  t2.GravarSelecionados();
  // Rows 1 and 3 were imported by the first run and row 2 is still not related, so row 4 alone is
  // added: 2 + 1 = 3.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCSALARIO"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM MOTIVO WHERE DESCRMOTIVO = 'Aumento de Salário'"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM MOTIVO"), 2);
}

TEST_P(PersistenciaHistoricosImpXML, EscalaTipoJornadaEditadoPropagado) {
  Mudanca({1, "M1", "12345678909", "01/03/2024", "C1"});
  Mudanca({2, nullptr, "98765432100", "01/03/2024", "C1"});
  Mudanca({3, "M1", "12345678909", "01/04/2024", "C1", 0, nullptr, nullptr, "Segunda a sexta", 2});
  auto& t = Tela<TnMoxDPPersistenciaEscalaImpXML>("TnMoxDPPersistenciaEscalaImpXML");
  // The grid lists contract 10 with rows 1 and 3 before contract 20 with row 2. Row 3 repeats the
  // schedule of row 1 and is the duplicate.
  EXPECT_EQ(Situacao(t), "1:2/1 3:3/0 2:2/1 ");
  Marcar(t, 1, 10, {{"TPJORNADA", "4"}});
  // With row 2 unticked, row 1 is the one row to be written, and the single FUNCESCALA row below
  // confirms it.
  Marcar(t, 2, 20, {{"SELECIONADO", "0"}});
  t.GravarSelecionados();
  EXPECT_EQ(Inteiro("SELECT TIPOJORNADA FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 10"), 4);
  EXPECT_EQ(Inteiro("SELECT CODIGOESCALA FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 10"), 3);
  EXPECT_EQ(Texto("SELECT DESCRTIPOJORNADA FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 10"), "Segunda a sexta");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCESCALA"), 1);
  // Every staged row of the schedule and its relation row take the new type.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR WHERE TPJORNADA = 4"), 3);
  EXPECT_EQ(Inteiro("SELECT TPJORNADA FROM IMPXMLESCALARELAC"), 4);
  auto& t2 = Tela<TnMoxDPPersistenciaEscalaImpXML>("TnMoxDPPersistenciaEscalaImpXML");
  // Staged rows and relation row have changed together, so row 2 still finds its schedule under
  // type 4 and is offered again, although it was not written.
  EXPECT_EQ(Situacao(t2), "1:4/0 3:3/0 2:2/1 ");
  auto& ds = t2.Linhas();
  for (ds.First(); !ds.Eof(); ds.Next()) EXPECT_EQ(ds.FieldByName("TPJORNADA")->AsInteger(), 4);
}

TEST_P(PersistenciaHistoricosImpXML, SindicatoEdicaoCodigoRestauradoEComparacaoDosOito) {
  Mudanca({1, "M1", "12345678909", "01/03/2024", "C1"});
  Mudanca({2, nullptr, "98765432100", "01/03/2024", "C1"});
  // Contract 20's newest union row equals what row 2 carries: skipped.
  pl::ExecutarSQLDireto("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, "
                        "SINDICALIZADO, DESCMENSSIND, DESCCUSTCONFED, DESCTAXAASSIST, DESCONTAREVSAL, DESCCONTRIBSIND, "
                        "DESCANOADMISSAO) VALUES (1, 20, DATE '2023-01-01', 7, '1', '1', '0', '0', '0', '0', '0')");
  auto& t = Tela<TnMoxDPPersistenciaSindicatoImpXML>("TnMoxDPPersistenciaSindicatoImpXML");
  // Row 2 is ready and ticked although contract 20 already has the same union data. That
  // comparison is made when the row is written, not when the grid is loaded.
  EXPECT_EQ(Situacao(t), "1:2/1 2:2/1 ");
  // Emptying the code brings back the loaded one; a discount flag is edited
  // freely without touching the selection.
  Marcar(t, 1, 10, {{"CODIGOSIND", ""}});
  // Marcar leaves the cursor on the row it edited, so the field can be read without a new search.
  EXPECT_EQ(t.Linhas().FieldByName("CODIGOSIND")->AsInteger(), 7);
  Marcar(t, 1, 10, {{"CODIGOSIND", "8"}, {"DESCONTAREVSAL", "1"}});
  EXPECT_EQ(Situacao(t), "1:2/1 2:2/1 ");
  t.GravarSelecionados();
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("Sequência 2 do funcionário 20 já possui um histórico com o mesmo Sindicato e "
                        "configurações, verifique!"),
            std::string::npos)
      << arvore;
  auto fs_ = pl::ExecutarSQL("SELECT CODIGOSIND, DESCONTAREVSAL, SINDICALIZADO FROM FUNCSINDICATO WHERE "
                             "CODIGOFUNCCONTR = 10");
  ASSERT_FALSE(fs_->Eof());
  EXPECT_EQ(fs_->FieldByName("CODIGOSIND")->AsInteger(), 8);
  EXPECT_EQ(fs_->FieldByName("DESCONTAREVSAL")->AsString(), "1");
  EXPECT_EQ(fs_->FieldByName("SINDICALIZADO")->AsString(), "1");
  // The typed code is kept in a column of its own, CODIGOSINDAUX, while the edited flag goes back
  // into the staged column it came from.
  EXPECT_EQ(Inteiro("SELECT CODIGOSINDAUX FROM IMPXMLHISTORICOCONTR WHERE SEQ = 1"), 8);
  EXPECT_EQ(Inteiro("SELECT DESCONTAREVSAL FROM IMPXMLHISTORICOCONTR WHERE SEQ = 1"), 1);
  auto d = pl::ExecutarSQL("SELECT CODIGOSIND, SINDICALIZADO FROM ESOCIALDADOSS2206 WHERE CODIGOFUNCCONTR = 10");
  ASSERT_FALSE(d->Eof());
  EXPECT_EQ(d->FieldByName("CODIGOSIND")->AsInteger(), 8);
  // The reload shows the user's code.
  auto& t2 = Tela<TnMoxDPPersistenciaSindicatoImpXML>("TnMoxDPPersistenciaSindicatoImpXML");
  t2.Linhas().First();
  EXPECT_EQ(t2.Linhas().FieldByName("CODIGOSIND")->AsInteger(), 8);
  EXPECT_EQ(Situacao(t2), "1:4/0 2:2/1 ");
  // One difference among the eight persists the row.
  Marcar(t2, 2, 20, {{"DESCANOADMISSAO", "1"}});
  // The eight compared values are the union code and the seven flags. The edit above makes one
  // flag differ from the row of 2023, so a second history row is stored.
  t2.GravarSelecionados();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 20"), 2);
}

// Each TEST_P of the class runs once for every database type named here, and the prefix shows in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Firebird, PersistenciaHistoricosImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PersistenciaHistoricosImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
