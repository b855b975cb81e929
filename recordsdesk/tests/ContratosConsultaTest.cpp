// The employee and contract look-ups on Firebird and PostgreSQL: contracts
// dismissed before the selection's start left out, the contract order by
// dismissal date, the situation colour of a row, the people listed once,
// contracts without transfers, teachers, and the check before a transfer
// is deleted.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "recordsdesk/catalog/nMoxDCFuncionarios.h"
#include "recordsdesk/tests/support/CadastroGradeTeste.h"

namespace {

using TabelaLinhas = std::vector<std::vector<std::string>>;

// Builds a SQL date literal from a date, so 5 March 2025 becomes DATE '2025-03-05'. The zero
// padding keeps the ISO form. It is needed for the seeded dismissals that move with the current
// day and so cannot be written as fixed text.
std::string DataSQL(pl::TDateTime d) {
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  char b[32];
  std::snprintf(b, sizeof b, "DATE '%04d-%02d-%02d'", a, m, dia);
  return b;
}

// Seeds one set of people, contracts and transfers that the tests in this suite share. Every
// contract number stands for one edge case, so changing a row, or adding one, shifts the expected
// lists and counts in several tests at once.
class ContratosConsulta : public teste::CadastroGradeTeste {
 protected:
  void SetUp() override {
    CadastroGradeTeste::SetUp();
    // A skip raised in the base SetUp only returns from that function, so this one has to stop by
    // itself before it runs any SQL.
    if (IsSkipped()) return;
    // Read once and cut to the day, so that the yesterday, today and tomorrow rows are all offsets
    // of the same date.
    const pl::TDateTime hoje = pl::DateOf(pl::DataAtual());
    // The dismissal goes into the SQL as it stands, so the caller passes either NULL or a complete
    // date literal, never a bare date. The last argument fills FORMACALCULO: the rows with 2 and 3
    // are the ones the teacher look-up is expected to return.
    auto contrato = [](int emp, int c, int pessoa, const std::string& dem, int forma) {
      return "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "DATADEM, FORMACALCULO) VALUES (" +
             std::to_string(emp) + ", " + std::to_string(c) + ", " + std::to_string(pessoa) +
             ", 1, DATE '2020-01-01', " + dem + ", " + std::to_string(forma) + ")";
    };
    // Adds one transfer, the row that places a contract in a branch from a date on. A contract may
    // have several (contract 1 moves from branch 1 to 2) or none (contract 6).
    auto local = [](int emp, int c, const char* data, int estab) {
      return "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (" +
             std::to_string(emp) + ", " + std::to_string(c) + ", DATE '" + data + "', " + std::to_string(estab) + ")";
    };
    Executar({
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')",
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')",
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (2, 1, 'Matriz Dois')",
        "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (1, 'Empregado')",
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, NOMESOCIAL, CPFFUNC) VALUES (1, 'Ana', 'Aninha', "
        "'11111111111')",
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bruno', '22222222222')",
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (3, 'Carla', '33333333333')",
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (4, 'Sem Contrato', '44444444444')",
        contrato(1, 1, 1, "NULL", 1),
        contrato(1, 2, 2, "DATE '2024-12-31'", 1),  // dismissed before the selection's start
        contrato(1, 3, 3, DataSQL(hoje - 1), 1),    // yesterday
        contrato(1, 4, 3, DataSQL(hoje), 2),        // today, a teacher
        contrato(1, 5, 2, DataSQL(hoje + 1), 1),    // tomorrow
        contrato(1, 6, 2, "NULL", 1),               // no transfer
        contrato(1, 7, 2, "DATE '2025-01-01'", 3),  // on the selection's start, a teacher
        contrato(2, 1, 1, "NULL", 1),               // the same person in another company
        local(1, 1, "2020-01-01", 1), local(1, 1, "2025-03-01", 2), local(1, 2, "2020-01-01", 1),
        local(1, 3, "2020-01-01", 1), local(1, 4, "2020-01-01", 1), local(1, 5, "2020-01-01", 2),
        local(1, 7, "2020-01-01", 1), local(2, 1, "2020-01-01", 1),
    });
    // The selection the look-ups read, set here so that it is in place before a test opens one.
    // The start date is inclusive: contract 7, dismissed on 01/01/2025 itself, stays in, while
    // contract 2, dismissed one day earlier, drops out.
    pl::SetarValorExternalVar("gCODIGOEMPRESA", "1");
    pl::SetarValorExternalVar("gDATADEM_MAIORIGUAL", "01/01/2025");
  }
  // Keeps the order in which Linhas returns the rows, so comparing the result with a list checks
  // the sorting as well as the content.
  static std::vector<std::string> Contratos(pl::TnDMClientDataSetCadastro& m) {
    std::vector<std::string> r;
    for (const auto& l : Linhas(m, {"CODIGOFUNCCONTR"})) r.push_back(l[0]);
    return r;
  }
};

TEST_P(ContratosConsulta, ContractsByDismissalDateWithoutTheOnesDismissedBefore) {
  auto& m = Abrir<recordsdesk::TnMoxDCFuncContrato>("TnMoxDCFuncContrato");
  EXPECT_EQ(m.PegarTipoObjeto(), 2);
  std::vector<std::string> c = Contratos(m);
  // Contract 2 was dismissed before the start, contract 6 has no transfer,
  // company 2 is not selected; 1 has no dismissal date (where a database
  // sorts the empty date is its own).
  std::vector<std::string> datados;
  for (const auto& x : c)
    if (x != "1") datados.push_back(x);
  // Latest dismissal first: tomorrow (5), today (4), yesterday (3), then 01/01/2025 (7).
  EXPECT_EQ(datados, (std::vector<std::string>{"5", "4", "3", "7"}));
  // The loop above drops contract 1 wherever it appears, so only this count shows that it is
  // listed, and listed once in spite of its two transfers: 4 dated rows + 1 = 5.
  EXPECT_EQ(c.size(), 5u);
  auto& ds = m.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", pl::Variant(1)));
  // The name and the social name are shown together; Ana is the only person seeded with both.
  EXPECT_EQ(ds.FieldByName("NOMEFUNC")->AsString(), "Ana | Aninha");
  EXPECT_EQ(ds.FieldByName("CODIGOESTAB")->AsInteger(), 2) << "the branch of the latest transfer";
  EXPECT_EQ(ds.FieldByName("NOMEESTAB")->AsString(), "Filial");
  EXPECT_EQ(ds.FieldByName("DESCRTIPOCONTR")->AsString(), "Empregado");
  EXPECT_FALSE(ds.FieldByName("CODIGOESTAB")->Visible);

  // Situation colours: dismissed yesterday and not dismissed by situation,
  // today and tomorrow the default colour.
  const struct {
    int contrato;
    const char* cor;
  } cores[] = {{3, "clRed"}, {4, ""}, {5, ""}, {1, "clWindowText"}};
  for (const auto& k : cores) {
    SCOPED_TRACE(k.contrato);
    // GetRowColor takes no argument and judges the current row, so the cursor must be moved first.
    // Contract 4 shows that the day of dismissal itself does not yet count as dismissed.
    ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", pl::Variant(k.contrato)));
    EXPECT_EQ(m.GetRowColor(), k.cor);
  }

  // The same class opened under another catalogue name: the contracts are as many, but the branch
  // column is shown.
  auto& estab = Abrir<recordsdesk::TnMoxDCFuncContrato>("TnMoxDCFuncContratoEstab");
  EXPECT_EQ(Contratos(estab).size(), 5u);
  EXPECT_TRUE(estab.nClientDataSet().FieldByName("CODIGOESTAB")->Visible);
  ASSERT_NE(estab.Grade(), nullptr);
  EXPECT_FALSE(estab.Grade()->ColunaOculta("CODIGOESTAB"));
  // The first look-up is still open and keeps its column hidden, so the setting belongs to each
  // look-up and not to the class.
  EXPECT_TRUE(m.Grade()->ColunaOculta("CODIGOESTAB"));
}

TEST_P(ContratosConsulta, EmployeeTeacherPeopleAndMultipleEmploymentLookUps) {
  auto& func = Abrir("TnMoxDCFuncionario");
  // Contract 6 is listed although it has no transfer, unlike in the contract look-up. A second "1"
  // would mean that company 2 had slipped in.
  EXPECT_EQ(Contratos(func), (std::vector<std::string>{"1", "3", "4", "5", "6", "7"}));
  auto& ds = func.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", pl::Variant(3)));
  EXPECT_EQ(recordsdesk::CorSituacaoContrato(ds, pl::DataAtual()), "clRed");
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", pl::Variant(4)));
  EXPECT_EQ(recordsdesk::CorSituacaoContrato(ds, pl::DataAtual()), "");

  auto& prof = Abrir("TnMoxDCFuncionarioProf");
  EXPECT_EQ(Contratos(prof), (std::vector<std::string>{"4", "7"}));

  // The destination look-up has no selection: every company's contracts.
  auto& dest = Abrir("TnMoxDCFuncionarioDest");
  // Seven contracts of company 1 plus one of company 2. Contract 2 is among them, so the dismissal
  // start does not apply here either.
  EXPECT_EQ(dest.nClientDataSet().RecordCount(), 8);
  EXPECT_EQ(dest.nClientDataSet().FieldByName("CODIGOFUNCCONTR")->DisplayLabel, "Contrato do Empregado");

  // A person with contracts in two companies once; one without contract not.
  auto& pessoas = Abrir("TnMoxDCFuncPessoa");
  // Ana has contracts in both companies, Bruno has four and Carla two, yet each appears once.
  EXPECT_EQ(Linhas(pessoas, {"CODIGOFUNCPESSOA", "NOMEFUNC"}),
            (TabelaLinhas{{"1", "Ana"}, {"2", "Bruno"}, {"3", "Carla"}}));

  // Multiple employment: a contract without transfer, with an empty branch.
  auto& mult = Abrir("TnMoxDCFuncContratoMultVinc");
  auto& dm = mult.nClientDataSet();
  // Contract numbers repeat between companies, so the key needs both fields, with the values in
  // the same order as the names.
  ASSERT_TRUE(dm.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({1, 6})));
  EXPECT_TRUE(dm.FieldByName("CODIGOESTAB")->IsNull());
  EXPECT_EQ(dm.FieldByName("INSCRFEDERAL")->AsString(), "22222222222");
  // One row per contract, 7 + 1. A row per transfer would give 9: the eight transfers plus
  // contract 6 without one.
  EXPECT_EQ(dm.RecordCount(), 8);
}

TEST_P(ContratosConsulta, TransfersInForceAndTheCheckBeforeOneIsDeleted) {
  // Both calculation periods point through DATALOCAL to contract 1's transfer of 2020-01-01, which
  // makes that one undeletable. The added 2019 transfer is older than the one in force and must
  // stay out of the list.
  Executar({
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC) VALUES (1, 7, DATE "
      "'2024-03-01', 1)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, COMPET, CODIGOTIPOCALC) VALUES (1, 8, DATE "
      "'2024-04-01', 1)",
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES (1, 1, 7, DATE "
      "'2020-01-01')",
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES (1, 1, 8, DATE "
      "'2020-01-01')",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 1, DATE "
      "'2019-06-01', 1)",
  });
  pl::SetarValorExternalVar("gDATATRANSF_MAIORIGUAL", "01/02/2025");
  auto& m = Abrir("TnMoxDCFuncLocal");
  // Besides the transfers from 01/02/2025 on, the one in force on that date
  // (2020-01-01), not the earlier one; contract 2 was dismissed before the start.
  TabelaLinhas l = Linhas(m, {"CODIGOFUNCCONTR", "DATATRANSF"});
  std::vector<std::string> doUm;
  for (const auto& x : l)
    if (x[0] == "1") doUm.push_back(pl::DateToStr(pl::StrToDate(x[1])));
  EXPECT_EQ(doUm, (std::vector<std::string>{"01/01/2020", "01/03/2025"}));
  for (const auto& x : l) EXPECT_NE(x[0], "2");

  // Column names come first, then one line per row; a 1 in _EXCLUIR asks for deletion. Aplicar
  // gives back the refusal message, or an empty text when the change went through.
  const std::string cab = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATATRANSF;_EXCLUIR\n";
  EXPECT_EQ(Aplicar(m, cab + "1;1;01/01/2020;1\n"),
            "Existe período de cálculo utilizando esta informação:\r\n7, 8\r\nNão poderá ser excluído antes de "
            "excluir em Utilitários / Ficha Financeira (Digitação)!");
  // A refused deletion must end before the minimum-wage notice is raised.
  EXPECT_FALSE(Mostrou("Mínimo Regional"));
  // The transfer in force: the notice, then the deletion.
  EXPECT_EQ(Aplicar(m, cab + "1;1;01/03/2025;1\n"), "");
  EXPECT_TRUE(Mostrou("Atenção, Favor configurar a \r\nCategoria do Mínimo Regional no Cadastro do Funcionário"));
  // Three transfers less the deleted one. It also proves that the refused deletion above removed
  // nothing, since otherwise 1 would be left.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), "2");
  // Without the _EXCLUIR column the line is an edit, here a change of branch, and any message
  // counts as a refusal.
  EXPECT_NE(Aplicar(m, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATATRANSF;CODIGOESTAB\n1;1;01/01/2020;2\n"), "")
      << "the look-up only deletes transfers";
}

TEST_P(ContratosConsulta, PreliminaryContractsOfTheSelectedCompany) {
  // One preliminary contract for each outcome: 20 is to be listed, 21 is already marked as
  // integrated, and 22 belongs to the company not selected.
  Executar({
      "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAADM, CODIGOTIPOCONTR, "
      "INTEGRADOFUNCCONTRATO) VALUES (1, 20, 'Pré', '55555555555', DATE '2025-07-01', 1, '0')",
      "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAADM, CODIGOTIPOCONTR, "
      "INTEGRADOFUNCCONTRATO) VALUES (1, 21, 'Integrado', '66666666666', DATE '2025-07-01', 1, '1')",
      "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, NOMEFUNC, CPFFUNC, DATAADM, CODIGOTIPOCONTR, "
      "INTEGRADOFUNCCONTRATO) VALUES (2, 22, 'Outra', '77777777777', DATE '2025-07-01', 1, '0')",
  });
  auto& m = Abrir("TnMoxDCFuncContratoFuncContratoPre");
  // The preliminary contract joins the company's regular ones in a single list. Contract 2 is
  // back, so this look-up ignores the dismissal start.
  EXPECT_EQ(Contratos(m), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "20"}));
  ASSERT_TRUE(m.nClientDataSet().Locate("CODIGOFUNCCONTR", pl::Variant(20)));
  EXPECT_TRUE(m.nClientDataSet().FieldByName("DATADEM")->IsNull());
}

// Each instantiation runs the whole suite on one database, so the expected values must hold on
// both.
INSTANTIATE_TEST_SUITE_P(Firebird, ContratosConsulta, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ContratosConsulta, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
