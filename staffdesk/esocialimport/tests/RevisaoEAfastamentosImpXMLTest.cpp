// The review steps of the import wizard (rows of one import sequence,
// empty dates, the reason column) and the persistence of staged leaves into
// payroll leaves and vacation receipts with their transactions.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"
#include "staffdesk/esocialimport/workspace/nMoxDPImportacaoeSocialXMLRevisao.h"
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaAfastamentoImpXML.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Stages leaves as an import would leave them, opens the review and persistence screens on them,
// and checks the grid rows, the messages and the records written. TnLicenca describes one staged
// leave, Licenca inserts it and Tela opens a screen over what is staged, so leaves must be staged
// before the screen is opened. Saving goes either through the host with the Gravar button or by
// calling GravarSelecionados on an open screen. Situacao condenses the persistence grid into one
// string, and the fixture keeps the opened screens until TearDown.
struct TnLicenca {
  const char* id;
  const char* matricula;  // nullptr: reached by the CPF
  const char* cpf;
  const char* inicio;
  const char* fim;  // nullptr: no end date
  const char* motivo;
  // From here on the members have defaults, so a short initializer list may stop after the reason.
  // The values are positional: giving a receipt means writing out the same-reason flag and the
  // period as well.
  const char* mesmoMotivo = "N";
  const char* periodo = nullptr;
  // Leaves that keep this default share one receipt number, and leaves with the same receipt are
  // saved under one transaction. Give distinct receipts when a test expects separate transactions.
  const char* recibo = "1.1.AAA";
  int seqImportacao = 1;
};

// Fixture with the demo company and workers plus the reason tables the leave persistence needs.
class AfastamentosImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    EmpresaPersistencia();
    TrabalhadoresDemo();
    // The relation rows cover three cases: '01' leads to situation 3, '15' to the vacation
    // situation 2, and '99' has a row without a situation. A reason such as '77' has no row at
    // all, a fourth case. The one acquisition period added here belongs to contract 20 and starts
    // on 01/03/2023.
    for (const char* sql : {
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, AFASTAMENTOESOCIAL) VALUES (2, 'Férias', '15')",
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, AFASTAMENTOESOCIAL) VALUES (3, 'Acidente de trabalho', "
             "'01')",
             // The same reason continued (the leave module checks it exists).
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, AFASTAMENTOESOCIAL) VALUES (23, 'Acidente de trabalho - "
             "mesmo motivo', '01')",
             "INSERT INTO ESOCIALMOTIVOAFASTAMENTO (CODIGOMOTIVOAFASTAMENTO, DESCRICAOMOTIVOAFASTAMENTO) VALUES (1, "
             "'Acidente/Doença do trabalho')",
             "INSERT INTO IMPXMLSITUACAORELAC (CODIGOEMPRESA, CODMOTAFAST, CODSITUACAO) VALUES (1, '01', 3)",
             "INSERT INTO IMPXMLSITUACAORELAC (CODIGOEMPRESA, CODMOTAFAST, CODSITUACAO) VALUES (1, '15', 2)",
             "INSERT INTO IMPXMLSITUACAORELAC (CODIGOEMPRESA, CODMOTAFAST) VALUES (1, '99')",
             "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES (1, 20, DATE "
             "'2023-03-01', DATE '2024-02-29')",
         })
      pl::ExecutarSQLDireto(sql);
  }
  void TearDown() override {
    // The screens are destroyed before the base TearDown runs; the tests never destroy them
    // themselves.
    for (pl::TnComponent*& c : telas_) pl::DestruirDMDefinitivo(c);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  // Dates are written day first, so "10/03/2024" is 10 March. A null pointer becomes a database
  // null, which is how an open end date or a missing acquisition period is staged.
  static pl::Variant Dia(const char* d) { return d ? pl::Variant::FromDate(pl::StrToDate(d)) : pl::Variant::Null(); }
  static void Licenca(const TnLicenca& l) {
    // The values are bound by position, so their order must follow the order of the named
    // parameters in the statement. The status and transaction columns are not filled in, so a
    // fresh row carries nulls there unless the table sets a default.
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLAFASTAMENTORELAC (CODIGOEMPRESA, IDEVENTO, CPFTRAB, MATRICULA, CODCATEG, DTINIAFAST, "
        "DTTERMAFAST, CODMOTAFAST, INFOMESMOMTV, PERAQUISDTINICIO, NRRECIBO, ESOCIALVERSAO, SEQIMPORTACAO, EVENTO) "
        "VALUES (1, :ID, :CPF, :M, 101, :I, :F, :MO, :MM, :P, :R, 11, :SI, 'S-2230')",
        pl::Variant(std::vector<pl::Variant>{
            std::string(l.id), std::string(l.cpf),
            l.matricula ? pl::Variant(std::string(l.matricula)) : pl::Variant::Null(), Dia(l.inicio), Dia(l.fim),
            std::string(l.motivo), std::string(l.mesmoMotivo), Dia(l.periodo), std::string(l.recibo),
            l.seqImportacao}));
  }
  // Creates the screen, hands it the import sequence and runs it, in that order, because the rows
  // are loaded for the sequence known at that moment. A null sequence leaves the setter uncalled,
  // while "" is passed on as an empty value.
  template <class T>
  T& Tela(const char* classe, const char* sequencia = nullptr) {
    pl::TnComponent* c = pl::CriarDMNovo(classe);
    // Registered before the type check, so a screen of an unexpected class is still destroyed in
    // TearDown.
    telas_.push_back(c);
    auto* t = dynamic_cast<T*>(c);
    EXPECT_NE(t, nullptr) << classe;
    // Just the review class has this setter; the compile-time condition lets the same template
    // also serve the persistence screen, where a sequence would be ignored.
    if constexpr (std::is_same_v<T, TnMoxDPImportacaoeSocialXMLRevisao>)
      if (sequencia) t->SetSequenciaImportacao(sequencia);
    t->Executar();
    return *t;
  }
  // Gives "event:status/ticked " in the grid's own order, so a comparison checks the sorting too.
  // It leaves the cursor past the last row, so callers must reposition before reading a field.
  static std::string Situacao(TnMoxDPPersistenciaAfastamentoImpXML& t) {
    std::string r;
    auto& ds = t.Linhas();
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("IDEVENTO")->AsString() + ":" + std::to_string(ds.FieldByName("STATUS")->AsInteger()) + "/" +
           std::to_string(ds.FieldByName("SELECIONADO")->AsInteger()) + " ";
    return r;
  }
  // Raw pointers to the screens opened by the test. References returned by Tela point into these
  // objects and are usable until TearDown.
  std::vector<pl::TnComponent*> telas_;
};

TEST_P(AfastamentosImpXML, RevisaoMostraSoASequenciaDaExecucao) {
  Licenca({"L1", "M1", "12345678909", "10/03/2024", nullptr, "01", "N", nullptr, "1.1.AAA", 1});
  Licenca({"L2", "M1", "12345678909", "10/04/2024", "12/04/2024", "01", "N", nullptr, "1.1.BBB", 2});
  // With L1 in sequence 1 and L2 in sequence 2, "-1" matches neither, "1" gives L1 and "2" gives
  // L2. The empty value falls back to the highest sequence, so it also gives L2.
  struct {
    const char* sequencia;
    int linhas;
  } casos[] = {{"-1", 0}, {"1", 1}, {"2", 1}, {"", 1}};  // "" outside the wizard: the latest import
  for (const auto& c : casos) {
    auto& t = Tela<TnMoxDPImportacaoeSocialXMLRevisao>("TnMoxDPImportacaoeSocialXMLAfastamentos", c.sequencia);
    ASSERT_EQ(t.Linhas().RecordCount(), c.linhas) << c.sequencia;
    if (c.linhas) {
      EXPECT_EQ(t.Linhas().FieldByName("IDEVENTO")->AsString(),
                std::string(c.sequencia) == "1" ? "L1" : "L2");
      // The reason keeps its leading zero, so it is the eSocial text '01' and not the number 1.
      EXPECT_EQ(t.Linhas().FieldByName("CODIGOMOTIVOAFASTAMENTO")->AsString(), "01");
    }
  }
  // An empty end date shows empty, not the zero date.
  auto& t = Tela<TnMoxDPImportacaoeSocialXMLRevisao>("TnMoxDPImportacaoeSocialXMLAfastamentos", "1");
  EXPECT_TRUE(t.Linhas().FieldByName("DTTERMAFAST")->IsNull());
  EXPECT_TRUE(t.Linhas().FieldByName("PERAQUISDTINICIO")->IsNull());

  // The wizard hands the sequence over through its dictionary.
  pl::TnWizardControl controle;
  // Sequence -1 matches no staged row. The leaves step has two rows staged, so its empty grid
  // proves that the value arrived through the control.
  controle.SetValor("pSequenciaParametro", pl::Variant(std::string("-1")));
  for (const char* classe : {"TnMoxDPImportacaoeSocialXMLAfastamentos", "TnMoxDPImportacaoeSocialXMLHistoricosContr",
                             "TnMoxDPImportacaoeSocialXMLCargo", "TnMoxDPImportacaoeSocialXMLRubrica",
                             "TnMoxDPImportacaoeSocialXMLAlteracaoCadastral",
                             "TnMoxDPImportacaoeSocialXMLAlteracaoCadastralDep", "TnMoxDPImportacaoeSocialXMLCat",
                             "TnMoxDPImportacaoeSocialXMLExames"}) {
    pl::TnComponent* c = pl::CriarDMNovo(classe);
    telas_.push_back(c);
    auto* passo = dynamic_cast<TnMoxDPImportacaoeSocialXMLRevisao*>(c);
    ASSERT_NE(passo, nullptr) << classe;
    // The control has to be set before Show, since Show loads the rows and takes the sequence from
    // it.
    passo->SetControl(&controle);
    passo->Show();
    EXPECT_EQ(passo->Linhas().RecordCount(), 0) << classe;
  }
}

TEST_P(AfastamentosImpXML, LicencasEFeriasGravadasPeloHost) {
  // L1 continues an earlier reason, and L2 is a vacation reached by CPF with the same receipt. L3
  // lacks its end date, L4's reason has no situation, L5's reason has no relation row, and L6
  // names an acquisition period contract 10 does not have.
  Licenca({"L1", "M1", "12345678909", "10/03/2024", "19/03/2024", "01", "S", nullptr, "1.1.AAA"});
  Licenca({"L2", nullptr, "98765432100", "10/07/2024", "19/07/2024", "15", "N", "01/03/2023", "1.1.AAA"});
  Licenca({"L3", "M1", "12345678909", "01/05/2024", nullptr, "01", "N", nullptr, "1.1.CCC"});
  Licenca({"L4", "M1", "12345678909", "01/06/2024", "03/06/2024", "99", "N", nullptr, "1.1.DDD"});
  Licenca({"L5", "M1", "12345678909", "01/08/2024", "03/08/2024", "77", "N", nullptr, "1.1.EEE"});
  Licenca({"L6", "M1", "12345678909", "01/09/2024", "10/09/2024", "15", "N", "01/03/2020", "1.1.FFF"});
  auto& t = Tela<TnMoxDPPersistenciaAfastamentoImpXML>("TnMoxDPPersistenciaAfastamentoImpXML");
  // By contract, then latest start first; L5's reason has no relation row.
  EXPECT_EQ(Situacao(t), "L6:2/1 L4:1/0 L3:2/1 L1:2/1 L2:2/1 ");
  // Situacao left the cursor at the end; without this the loop would run zero times and check
  // nothing.
  t.Linhas().First();
  for (auto& ds = t.Linhas(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("IDEVENTO")->AsString() == "L1") {
      // Both ends count: 10 to 19 March is 19 - 10 + 1 = 10 days.
      EXPECT_EQ(ds.FieldByName("QTDDIASAFAST")->AsInteger(), 10);
      EXPECT_EQ(ds.FieldByName("DESCRICAOMOTIVOAFASTAMENTO")->AsString(), "Acidente/Doença do trabalho");
    }

  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPPersistenciaAfastamentoImpXML";
  p.Botoes = {"Gravar"};
  // The host opens its own instance of the screen, so the instance behind t plays no part in this
  // save. L3 and L6 are listed as ready and ticked: the missing end date and the missing period
  // come up just when saving.
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("É necessário preencher a Data de Término do Afastamento. Contrato: 10 Data Início "
                        "Afastamento: 01/05/2024"),
            std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("Período Aquisitivo não cadastrado. Contrato: 10 Início Período Aquisitivo: 01/03/2020"),
            std::string::npos)
      << arvore;
  // Two rows are refused with a message, yet the summary counts one error, so its number is not
  // the number of rows left unsaved.
  EXPECT_NE(arvore.find("Persistência de dados concluída com 1 erro(s)."), std::string::npos) << arvore;

  // The ordinary leave continuing the same reason.
  auto af = pl::ExecutarSQL("SELECT CODIGOSIT, DATATERMINO, AFASTAMENTODECORRENTEMOTANT, PERDE13, ORIGEMDADO, "
                            "STATUSENVIOESOCIAL FROM AFASTAMENTO");
  ASSERT_EQ(af->RecordCount(), 1);
  // Reason '01' is related to situation 3, but L1 says it continues the same reason, so 23 is
  // stored. A leave marked "N" would get 3.
  EXPECT_EQ(af->FieldByName("CODIGOSIT")->AsInteger(), 23);
  EXPECT_DOUBLE_EQ(af->FieldByName("DATATERMINO")->AsDateTime(), pl::EncodeDate(2024, 3, 19));
  EXPECT_EQ(af->FieldByName("AFASTAMENTODECORRENTEMOTANT")->AsString(), "1");
  EXPECT_EQ(af->FieldByName("STATUSENVIOESOCIAL")->AsInteger(), 99);
  // The vacation receipt.
  auto rf = pl::ExecutarSQL("SELECT DATAINICIAL, DIASFERIAS, DATAPGTO, DATAAVISO, DATARETORNOFERIAS, DATAFINALFERIAS "
                            "FROM RECIBOFERIAS");
  ASSERT_EQ(rf->RecordCount(), 1);
  // This is the start of the acquisition period, 01/03/2023, and not the first day of the
  // vacation.
  EXPECT_DOUBLE_EQ(rf->FieldByName("DATAINICIAL")->AsDateTime(), pl::EncodeDate(2023, 3, 1));
  EXPECT_EQ(rf->FieldByName("DIASFERIAS")->AsInteger(), 10);
  // The remaining dates follow from the vacation of 10 to 19 July: payment two days before the
  // start (8 July), notice thirty days before it (10 June), and return on the day after the end
  // (20 July).
  EXPECT_DOUBLE_EQ(rf->FieldByName("DATAPGTO")->AsDateTime(), pl::EncodeDate(2024, 7, 8));
  EXPECT_DOUBLE_EQ(rf->FieldByName("DATAAVISO")->AsDateTime(), pl::EncodeDate(2024, 6, 10));
  EXPECT_DOUBLE_EQ(rf->FieldByName("DATARETORNOFERIAS")->AsDateTime(), pl::EncodeDate(2024, 7, 20));
  // Both leaves carry one receipt: one transaction for both, the S-2230 data
  // row of the first.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
  EXPECT_EQ(Texto("SELECT EVENTO FROM ESOCIALTRANSACAO"), "S-2230");
  EXPECT_EQ(Inteiro("SELECT COUNT(DISTINCT CODIGOTRANSACAO) FROM IMPXMLAFASTAMENTORELAC WHERE IDEVENTO IN ('L1', "
                    "'L2')"),
            1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2230"), 1);
  // Ordinary leaves and vacations keep separate status columns: L1 reaches 4 in the first, L2 in
  // the second. COALESCE turns the nulls of unsaved rows into 0 so they can be compared as text.
  auto st = pl::ExecutarSQL("SELECT IDEVENTO, COALESCE(STATUSAFASTAMENTO, 0) AS A, COALESCE(STATUSFERIAS, 0) AS F, "
                            "CODIGOTRANSACAO FROM IMPXMLAFASTAMENTORELAC ORDER BY IDEVENTO");
  const char* esperado[] = {"L1:4:0", "L2:0:4", "L3:0:0", "L4:0:0", "L5:0:0", "L6:0:0"};
  for (const char* e : esperado) {
    ASSERT_FALSE(st->Eof());
    EXPECT_EQ(st->FieldByName("IDEVENTO")->AsString() + ":" + st->FieldByName("A")->AsString() + ":" +
                  st->FieldByName("F")->AsString(),
              e);
    if (std::string(e) == "L6:0:0") {
      EXPECT_TRUE(st->FieldByName("CODIGOTRANSACAO")->IsNull());  // rolled back
    }
    st->Next();
  }
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM AFASTAMENTOHS"), 0);

  // The reload: stored rows are "Importado" and cannot be ticked.
  auto& t2 = Tela<TnMoxDPPersistenciaAfastamentoImpXML>("TnMoxDPPersistenciaAfastamentoImpXML");
  // The grid shows one status for both kinds, so L1 and L2 each read 4 and come back unticked. The
  // failed L3 and L6 return as ready and ticked.
  EXPECT_EQ(Situacao(t2), "L6:2/1 L4:1/0 L3:2/1 L1:4/0 L2:4/0 ");
  pl::TnGradeTela* g = t2.GetForm().Grades().front().get();
  // The row key is company, event id and contract, in that order.
  ASSERT_TRUE(g->Localizar({pl::Variant(1), pl::Variant(std::string("L1")), pl::Variant(10)}));
  g->Editar();
  g->DefinirTexto("SELECIONADO", "1");
  g->Gravar();
  // The tick is dropped without an error and the field stays 0, which keeps a stored leave from
  // being saved twice.
  EXPECT_EQ(t2.Linhas().FieldByName("SELECIONADO")->AsInteger(), 0);
  // The end date completed in the grid lets L3 go.
  ASSERT_TRUE(g->Localizar({pl::Variant(1), pl::Variant(std::string("L3")), pl::Variant(10)}));
  g->Editar();
  g->DefinirTexto("DTTERMAFAST", "05/05/2024");
  g->Gravar();
  // Saving the edited row recomputes the length: 1 to 5 May, both included, is 5 days.
  EXPECT_EQ(t2.Linhas().FieldByName("QTDDIASAFAST")->AsInteger(), 5);
  ASSERT_TRUE(g->Localizar({pl::Variant(1), pl::Variant(std::string("L6")), pl::Variant(10)}));
  g->Editar();
  // Left ticked, L6 would fail again on its acquisition period and the summary would not report
  // plain success.
  g->DefinirTexto("SELECIONADO", "0");
  g->Gravar();
  // Called directly on the open screen, without the host, so the messages are read from the
  // screen's own tree.
  t2.GravarSelecionados();
  EXPECT_NE(t2.MsgTreeProprio().ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
      << t2.MsgTreeProprio().ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM AFASTAMENTO"), 2);
  // The date typed in the grid is written back to the staged row as well as being used for the
  // leave.
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT DTTERMAFAST FROM IMPXMLAFASTAMENTORELAC WHERE IDEVENTO = 'L3'")
                       ->Fields(0)
                       ->AsDateTime(),
                   pl::EncodeDate(2024, 5, 5));
  // L3 has receipt 1.1.CCC, so it cannot join the transaction of 1.1.AAA and opens a second one.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 2);
}

TEST_P(AfastamentosImpXML, SemAreaDeTrabalhoNenhumaTransacao) {
  // With this setting at "0" the leave is still written and its staged row still reaches status 4,
  // but no transaction is created and the staged row keeps a null transaction code.
  pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "0");
  Licenca({"L1", "M1", "12345678909", "10/03/2024", "19/03/2024", "01"});
  auto& t = Tela<TnMoxDPPersistenciaAfastamentoImpXML>("TnMoxDPPersistenciaAfastamentoImpXML");
  t.GravarSelecionados();
  EXPECT_EQ(Inteiro("SELECT CODIGOSIT FROM AFASTAMENTO"), 3);
  EXPECT_EQ(Inteiro("SELECT STATUSAFASTAMENTO FROM IMPXMLAFASTAMENTORELAC"), 4);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLAFASTAMENTORELAC WHERE CODIGOTRANSACAO IS NULL"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 0);
}

// The leave module's checks run before the row is written: a situation the
// payroll does not have fails the leave and writes nothing.
TEST_P(AfastamentosImpXML, SituacaoInexistenteRecusadaPeloCadastro) {
  // The relation row still leads '01' to situation 3, which exists. It is the "S" in the leave
  // below that asks for 23, the one removed here.
  pl::ExecutarSQLDireto("DELETE FROM SITUACAO WHERE CODIGOSIT = 23");
  Licenca({"L1", "M1", "12345678909", "10/03/2024", "19/03/2024", "01", "S", nullptr, "1.1.AAA"});
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPPersistenciaAfastamentoImpXML";
  p.Botoes = {"Gravar"};
  auto r = pl::ExecutarTela(p);
  // A refused leave does not make the run fail; the host still reports it as concluded and the
  // reason is in the tree.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("Situação não cadastrado(a): 23"), std::string::npos) << arvore;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM AFASTAMENTO"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM AFASTAMENTOHS"), 0);
}

// In one run the leave module's checks answer each row by its own keys: a
// leave of a situation the payroll has is written, the next of the same
// contract with a situation it lacks is refused, with nothing of it written.
TEST_P(AfastamentosImpXML, UmaExecucaoConfereCadaLinhaPelaPropriaSituacao) {
  pl::ExecutarSQLDireto("DELETE FROM SITUACAO WHERE CODIGOSIT = 23");
  // Same contract and same reason '01', differing in the flag: L1 with "N" needs situation 3,
  // which exists, and L2 with "S" needs 23, which was removed. Their receipts differ, so each has
  // its own transaction.
  Licenca({"L1", "M1", "12345678909", "10/03/2024", "19/03/2024", "01", "N", nullptr, "1.1.AAA"});
  Licenca({"L2", "M1", "12345678909", "10/04/2024", "19/04/2024", "01", "S", nullptr, "1.1.BBB"});
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPPersistenciaAfastamentoImpXML";
  p.Botoes = {"Gravar"};
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("Situação não cadastrado(a): 23"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Persistência de dados concluída com 1 erro(s)."), std::string::npos) << arvore;
  auto af = pl::ExecutarSQL("SELECT CODIGOSIT, DATAAFAST FROM AFASTAMENTO");
  ASSERT_EQ(af->RecordCount(), 1);
  EXPECT_EQ(af->FieldByName("CODIGOSIT")->AsInteger(), 3);
  EXPECT_DOUBLE_EQ(af->FieldByName("DATAAFAST")->AsDateTime(), pl::EncodeDate(2024, 3, 10));
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM AFASTAMENTOHS"), 0);
  EXPECT_EQ(Texto("SELECT IDEVENTO FROM IMPXMLAFASTAMENTORELAC WHERE STATUSAFASTAMENTO = 4"), "L1");
  // The one transaction is L1's; the refused L2 leaves none behind for its receipt 1.1.BBB.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
}

// Runs the five tests on both databases, so dates, nulls and sorting must come out alike on each.
INSTANTIATE_TEST_SUITE_P(Firebird, AfastamentosImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AfastamentosImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
