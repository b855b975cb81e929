// The detail registrations and look-ups of third parties on Firebird and
// PostgreSQL: the import of the standard services from the payments, the
// dependants' checks and deduction periods, the producer's option in the
// cloud edition, the services catalogue's deletion rule, the banks of
// third parties with several jobs and the persons and third parties of the
// active company.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "recordsdesk/catalog/nMoxDCTerceiros.h"
#include "recordsdesk/registrations/nMoxDMTerceiroDetalhes.h"
#include "recordsdesk/tests/support/CadastroGradeTeste.h"

namespace {

// Exercises data modules opened by class name against a test database. Tests insert their starting
// rows with Executar, then either submit semicolon-separated rows through Aplicar, press the
// module's buttons or read its listing, and finally check the tables or the data set. An empty
// reply from Aplicar means the row was accepted; otherwise the reply carries the refusal message.
// The tests share the two third parties inserted by SetUp, whose opposite flags decide several
// expected results. External variables that filter a look-up are set before it is opened or
// refreshed.
std::string CpfDetalhe(std::string nove) {
  // The second pass must run over ten digits, because the first pass appends its check digit to
  // the number and that digit weighs in the second one.
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    // Weights fall from n + 1 to 2. For 529982247 the first sum is 295 and 2950 % 11 gives 2; the
    // second sum is 347 and 3470 % 11 gives 5, so the result is 529.982.247-25.
    for (int i = 0; i < n; ++i) soma += (nove[i] - '0') * (n + 1 - i);
    const int dv = (soma * 10) % 11;
    // A remainder of 10 does not fit in one digit and is written as 0.
    nove += static_cast<char>('0' + (dv == 10 ? 0 : dv));
  }
  return nove.substr(0, 3) + "." + nove.substr(3, 3) + "." + nove.substr(6, 3) + "-" + nove.substr(9, 2);
}

class TerceiroDetalhes : public teste::CadastroGradeTeste {
 protected:
  void SetUp() override {
    CadastroGradeTeste::SetUp();
    // A skip raised in the base SetUp only leaves that function, so without this test the
    // insertions below would still run with no database ready.
    if (IsSkipped()) return;
    // Third party 1 is no rural producer and has the several-jobs flag; third party 2 is the
    // reverse. The producer and bank tests depend on this contrast, so changing a flag here
    // changes their expected rows.
    Executar({
        "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, PRODUTRURAL, MULTVINCTERC) VALUES (1, 'Um', "
        "'111.444.777-35', '0', '1')",
        "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, PRODUTRURAL, MULTVINCTERC) VALUES (2, 'Dois', "
        "'222.333.444-05', '1', '0')",
    });
  }
  int Servicos(int terc) {
    return std::stoi(Valor("SELECT COUNT(*) FROM TERCEIROSERVICO WHERE CODIGOTERC = " + std::to_string(terc)));
  }
};

// Ends in -25, which is what makes the 529.982.247-24 used further down a case of wrong check
// digits only.
const std::string kCpfDep = CpfDetalhe("529982247");
// Ends with a line break so that a data row can be appended directly. The last two columns are the
// start and end of the deduction period, and leaving both blank lets the module propose them.
const std::string kCabDep = "CODIGOTERC;CODIGODEPEND;NOME;DTNASCTO;TPDEP;DESCRDEP;CPFDEP;SEXO;DATAINICIOIR;DATAFIMIR\n";

// The payments of third party 1 cover a pair already registered (9000), one repeated in two
// companies (9001), a new one (9013) and two codes just outside the imported range (8999 and
// 9014). Third party 2 has only 9005, which shows whether an import reaches beyond the current
// registration.
TEST_P(TerceiroDetalhes, ServiceImportAddsOnlyTheMissingStandardPairs) {
  Executar({
      "INSERT INTO TERCEIROSERVICO (CODIGOTERC, CODIGOSERVICO) VALUES (1, 9000)",
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO) VALUES (1, 1, DATE "
      "'2025-01-01', 1, 9000)",
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO) VALUES (1, 1, DATE "
      "'2025-01-01', 1, 9001)",
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO) VALUES (2, 1, DATE "
      "'2025-02-01', 1, 9001)",
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO) VALUES (1, 1, DATE "
      "'2025-02-01', 2, 9013)",
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO) VALUES (1, 1, DATE "
      "'2025-02-01', 3, 9014)",
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO) VALUES (1, 1, DATE "
      "'2025-02-01', 4, 8999)",
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO) VALUES (1, 2, DATE "
      "'2025-01-01', 1, 9005)",
  });
  // Opened without a master at first, so there is no current third party for the import to use.
  auto& servicos = Abrir<recordsdesk::TnMoxDMTerceiroServico>("TnMoxDMTerceiroServico");

  // No third party saved: nothing is touched.
  try {
    servicos.ImportarServicos(false);
    // Reached only when the import does not throw; without it a silent success would pass the
    // test.
    ADD_FAILURE() << "importou sem terceiro";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Favor informar o Código do Terceiro no Cadastro!");
  }
  // The single row is the 9000 inserted above, so the refused import added nothing.
  EXPECT_EQ(Servicos(1), 1);

  // The tab follows the current third party of its master registration.
  auto& terceiros = Abrir("TnMoxDMTerceiro");
  servicos.Master = &terceiros;
  // The import acts on the master's current row, so a failed positioning has to stop the test
  // here.
  ASSERT_TRUE(terceiros.nClientDataSet().Locate("CODIGOTERC", pl::Variant(1)));
  servicos.ImportarServicos(false);
  // Three matches here together with a total of three below prove both that the missing codes came
  // in and that no other code did. 9001 counts once although two payments carry it.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TERCEIROSERVICO WHERE CODIGOTERC = 1 AND CODIGOSERVICO IN (9000, 9001, 9013)"),
            "3");
  EXPECT_EQ(Servicos(1), 3) << "9014 e 8999 ficam de fora";
  EXPECT_EQ(Servicos(2), 0) << "só o terceiro do cadastro";
  EXPECT_TRUE(Mostrou("Operação efetuada com sucesso!"));
  EXPECT_EQ(servicos.nClientDataSet().RecordCount(), 3) << "a aba mostra os serviços importados";

  // The pairs are now all registered, so repeating the import must neither duplicate them nor fail
  // on them.
  servicos.ImportarServicos(false);
  EXPECT_EQ(Servicos(1), 3) << "a segunda importação não acrescenta nada";

  // With true the import no longer depends on the current row: third party 2 receives its 9005,
  // while third party 1 stays at three.
  servicos.ImportarServicos(true);
  EXPECT_EQ(Servicos(2), 1);
  EXPECT_EQ(Servicos(1), 3);
}

// Each third party has one payment with a different service, so the two counts tell which of them
// a click has imported.
TEST_P(TerceiroDetalhes, ServiceImportButtonAndItsDropDownItems) {
  Executar({
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO) VALUES (1, 1, DATE "
      "'2025-01-01', 1, 9002)",
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO) VALUES (1, 2, DATE "
      "'2025-01-01', 1, 9003)",
  });
  auto& servicos = Abrir<recordsdesk::TnMoxDMTerceiroServico>("TnMoxDMTerceiroServico");
  auto& terceiros = Abrir("TnMoxDMTerceiro");
  servicos.Master = &terceiros;
  ASSERT_TRUE(terceiros.nClientDataSet().Locate("CODIGOTERC", pl::Variant(1)));
  pl::TnFrmVisual& form = servicos.GetForm();
  const struct {
    const char* nome;
    const char* caption;
    const char* atalho;
    const char* dica;
    // These counts are cumulative, since the tables are not emptied between clicks. The item for
    // all third parties must stay last: run earlier, it would already have given third party 2 the
    // row that the others expect to be absent.
    int terc1, terc2;  // services of each third party after the click
  } botoes[] = {
      {"btnImportar", "Importar", "Ctrl+B", "Importar serviços prestados por esse terceiro", 1, 0},
      {"miImportarEste", "Importação dos serviços prestados por este terceiro", "Ctrl+B", "", 1, 0},
      {"btnImportarTodos", "Importação dos serviços prestados por todos os terceiros", "Ctrl+N", "", 1, 1},
  };
  for (const auto& b : botoes) {
    pl::TnToolButton* t = form.Botao(b.nome);
    // Stops before the pointer is used when the form has no button of that name.
    ASSERT_NE(t, nullptr) << b.nome;
    EXPECT_EQ(t->Caption, b.caption);
    EXPECT_EQ(t->ShortCut, b.atalho);
    EXPECT_EQ(t->Hint, b.dica) << b.nome;
    form.ClicarBotao(b.nome);
    EXPECT_EQ(Servicos(1), b.terc1) << b.nome;
    EXPECT_EQ(Servicos(2), b.terc2) << b.nome;
  }
}

// Every case submits the same key, third party 1 and dependant 1. The accepted case comes last so
// that the refused ones run against an empty table and its CPF still has no earlier period.
TEST_P(TerceiroDetalhes, DependantChecksInOrder) {
  auto& m = Abrir("TnMoxDMTerceiroDependente");
  // Today and tomorrow come from the same clock function with the time removed, which puts the two
  // cases on either side of the birth date limit: today is accepted, tomorrow refused.
  const std::string hoje = pl::DateToStr(pl::DateOf(pl::DataAtual()));
  const std::string amanha = pl::DateToStr(pl::DateOf(pl::DataAtual()) + 1);
  struct Caso {
    const char* nome;
    std::string linha;
    const char* recusa;  // "" accepted
  } casos[] = {
      {"born tomorrow", "1;1;Filho;" + amanha + ";03;;" + kCpfDep + ";1;;\n",
       "Data de Nascimento não pode ser maior que a data atual!"},
      {"no birth date", "1;1;Filho;;03;;" + kCpfDep + ";1;;\n", "Data de Nascimento não pode ser vazia!"},
      {"born 31/12/1889", "1;1;Filho;31/12/1889;03;;" + kCpfDep + ";1;;\n",
       "Data de Nascimento não pode ser inferior a 01/01/1890!"},
      {"CPF without its mask", "1;1;Filho;01/01/2010;03;;" + pl::StringReplace(pl::StringReplace(kCpfDep, ".", ""), "-", "") + ";1;;\n",
       "CPF inválido!"},
      {"zero CPF", "1;1;Filho;01/01/2010;03;;000.000.000-00;1;;\n", "CPF inválido!"},
      {"wrong check digits", "1;1;Filho;01/01/2010;03;;529.982.247-24;1;;\n", "CPF inválido!"},
      {"end before start", "1;1;Filho;01/01/2010;03;;" + kCpfDep + ";1;01/01/2011;31/12/2010\n",
       "Data Final Dedução IR deve ser maior que a Data Inicial Dedução IR!"},
      {"kinship asking for a description", "1;1;Outro;01/01/2010;10;;" + kCpfDep + ";1;;\n",
       "O campo Descrição do Dependente é obrigatório"},
      {"born today", "1;1;Filho;" + hoje + ";03;;" + kCpfDep + ";1;;\n", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const std::string r = Aplicar(m, kCabDep + c.linha);
    // An empty expected text means acceptance, and then the reply must be exactly empty. For a
    // refusal it is enough that the reply contains the message, as other text may surround it.
    if (*c.recusa)
      EXPECT_NE(r.find(c.recusa), std::string::npos) << r;
    else
      EXPECT_EQ(r, "");
  }
  // Only the last case may leave a row; a second one, or none, would mean that a refusal was
  // stored or the good row was lost.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TERCEIRODEPENDENTE"), "1");
  // The first period of the CPF starts at birth and lasts 21 years.
  auto r = pl::ExecutarSQL("SELECT DTNASCTO, DATAINICIOIR, DATAFIMIR FROM TERCEIRODEPENDENTE");
  // The row was sent with both period dates blank, so the values read here were filled in by the
  // module. Field 1 is the start and field 2 the end, counted from zero.
  EXPECT_EQ(pl::DateToStr(r->Fields(1)->AsDateTime()), hoje);
  EXPECT_EQ(pl::DateToStr(r->Fields(2)->AsDateTime()), pl::DateToStr(pl::IncYear(pl::DateOf(pl::DataAtual()), 21)));
}

// Starts from one stored period, 01/01/2020 to 31/12/2024, and tries new starts around its end:
// 01/06/2024 and 31/12/2024 fall inside and are refused, while 01/01/2025 is the first free day.
TEST_P(TerceiroDetalhes, DeductionPeriodsOfOneDependantCpfDoNotOverlap) {
  auto& m = Abrir("TnMoxDMTerceiroDependente");
  // The later conflicts are measured against this period, so the test cannot go on if it was not
  // stored.
  ASSERT_EQ(Aplicar(m, kCabDep + "1;1;Filho;01/01/2010;03;;" + kCpfDep + ";1;01/01/2020;31/12/2024\n"), "");
  EXPECT_NE(Aplicar(m, kCabDep + "1;2;Filho;01/01/2010;03;;" + kCpfDep + ";1;01/06/2024;31/12/2030\n")
                .find("Data inicial já está cadastrada para o dependente!"),
            std::string::npos);
  EXPECT_NE(Aplicar(m, kCabDep + "1;2;Filho;01/01/2010;03;;" + kCpfDep + ";1;31/12/2024;31/12/2030\n")
                .find("Data inicial já está cadastrada para o dependente!"),
            std::string::npos)
      << "the last day of the first period is inside it";
  EXPECT_EQ(Aplicar(m, kCabDep + "1;2;Filho;01/01/2010;03;;" + kCpfDep + ";1;01/01/2025;31/12/2030\n"), "");
  // Another third party's dependant of the same CPF does not conflict.
  EXPECT_EQ(Aplicar(m, kCabDep + "2;1;Filho;01/01/2010;03;;" + kCpfDep + ";1;01/06/2024;31/12/2030\n"), "");
  // The row being changed never conflicts with itself.
  EXPECT_EQ(Aplicar(m, kCabDep + "1;1;Filho Mais Velho;01/01/2010;03;;" + kCpfDep + ";1;01/01/2020;31/12/2024\n"), "");
  // The new name shows that the accepted row really changed the existing record, with its period
  // left as it was.
  EXPECT_EQ(Valor("SELECT NOME FROM TERCEIRODEPENDENTE WHERE CODIGOTERC = 1 AND CODIGODEPEND = 1"), "Filho Mais Velho");
  // A dependant whose CPF already has a period gets no proposed start.
  EXPECT_EQ(Aplicar(m, kCabDep + "1;3;Filho;01/01/2010;03;;" + kCpfDep + ";1;;\n"), "");
  // Unlike the newborn in the previous test, this dependant repeats a CPF that already has
  // periods, so the blank start stays null instead of becoming the birth date.
  EXPECT_EQ(Valor("SELECT DATAINICIOIR FROM TERCEIRODEPENDENTE WHERE CODIGOTERC = 1 AND CODIGODEPEND = 3"), "<null>");
  // The four rows are dependants 1, 2 and 3 of third party 1 and dependant 1 of third party 2. The
  // two refused periods left nothing, and the change of name added no row.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TERCEIRODEPENDENTE"), "4");
}

TEST_P(TerceiroDetalhes, ProducerOptionOnlyForProducersInTheCloudEdition) {
  auto& m = Abrir("TnMoxDMTerceiroTribProdRural");
  const std::string cab = "CODIGOTERC;DATAINICIALCOMPET;INDOPCCP\n";
  // Third party 1 is no producer, yet the row is accepted while the cloud switch is off. The next
  // attempts use another start date, so they do not touch this record.
  EXPECT_EQ(Aplicar(m, cab + "1;01/01/2024;1\n"), "") << "outside the cloud edition without the check";
  pl::SetEhCloud(true);
  EXPECT_EQ(Aplicar(m, cab + "1;01/01/2025;1\n"),
            "Não é permitido salvar este registro. O cadastro não está configurado como agropecuário.");
  // A producer flag that was never filled in must count as "not a producer", just like '0'.
  pl::ExecutarSQLDireto("UPDATE TERCEIRO SET PRODUTRURAL = NULL WHERE CODIGOTERC = 1");
  EXPECT_EQ(Aplicar(m, cab + "1;01/01/2025;1\n"),
            "Não é permitido salvar este registro. O cadastro não está configurado como agropecuário.");
  EXPECT_EQ(Aplicar(m, cab + "2;01/01/2025;2\n"), "");
  // One row is the 2024 option saved before the switch and the other belongs to third party 2; the
  // two refusals stored nothing.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TERCEIROTRIBPRODRURAL"), "2");
}

// Code 9001 stands for the standard services and 13000 for one added by the user. A row whose
// _EXCLUIR column is 1 asks for deletion.
TEST_P(TerceiroDetalhes, ServicesCatalogueDeletesOnlyTheUsersOwnCodes) {
  Executar({"INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO) VALUES (9001, 'Padrão')",
            "INSERT INTO SERVICOTERC (CODIGOSERVICO, DESCRSERVICO) VALUES (13000, 'Próprio')"});
  auto& m = Abrir("TnMoxDCServicoTerc");
  EXPECT_EQ(m.PegarTipoObjeto(), 2);
  EXPECT_EQ(Aplicar(m, "CODIGOSERVICO;DESCRSERVICO;_EXCLUIR\n9001;Padrão;1\n"),
            "Não é permitido excluir este registro. Revise.");
  EXPECT_EQ(Aplicar(m, "CODIGOSERVICO;DESCRSERVICO;_EXCLUIR\n13000;Próprio;1\n"), "");
  // The row left is 9001, whose deletion was refused.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM SERVICOTERC"), "1");
  // Without the _EXCLUIR column the row is a plain change of description, and this must be refused
  // too. Only the presence of a message is checked, not its text.
  EXPECT_NE(Aplicar(m, "CODIGOSERVICO;DESCRSERVICO\n9001;Outro\n"), "") << "the rows are not changed here";
}

// The contracts are chosen so that each one tests a filter. Ana has contracts 1 and 5 in force and
// 9 already ended, so 5 must win although 9 is higher. Bia's contract in company 1 ended in 2022,
// and her open one belongs to company 2.
TEST_P(TerceiroDetalhes, BanksOfThirdPartiesWithSeveralJobsAndPersonsOfTheCompany) {
  Executar({
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
      "INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, MODOPGTO) VALUES (1, 1, 3)",
      "INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, MODOPGTO) VALUES (1, 2, 3)",
      "INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC, MODOPGTO) VALUES (2, 1, 3)",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, NOMESOCIAL, CPFFUNC, PISFUNC) VALUES (1, 'Ana', 'Aninha', "
      "'33344455566', '1')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bia', '77788899900')",
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (1, 'Empregado')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (1, 1, 1, 1, DATE '2020-01-01')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (1, 5, 1, 1, DATE '2021-01-01')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
      "VALUES (1, 9, 1, 1, DATE '2021-01-01', DATE '2022-01-01')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
      "VALUES (1, 2, 2, 1, DATE '2020-01-01', DATE '2022-06-30')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (2, 1, 2, 1, DATE '2020-01-01')",
  });
  pl::SetarValorExternalVar("gCODIGOEMPRESA", "1");
  auto& bancos = Abrir("TnMoxDCTerceiroBancoMultVinculo");
  // Of the three bank rows only one passes: third party 2 lacks the several-jobs flag, and the
  // other row of third party 1 belongs to company 2.
  EXPECT_EQ(Linhas(bancos, {"INSCRFEDERAL", "CODIGOEMPRESA", "CODIGOTERC", "NOMETERC"}),
            (std::vector<std::vector<std::string>>{{"111.444.777-35", "1", "1", "Um"}}));

  // The active company's people (the highest contract in force, by social
  // name) and its third parties with a bank row, each once.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  // Contracts ended before this date are left out, which removes Bia (30/06/2022) and Ana's
  // contract 9 (01/01/2022); open contracts remain.
  pl::SetarValorExternalVar("DataDem_MAIORIGUAL", "01/01/2023");
  auto& pessoas = Abrir("TnMoxDCPessoasETerceiros");
  // Both third parties appear here, because this look-up does not ask for the several-jobs flag.
  // Ana is shown by her social name and with contract number 5, not her person code 1.
  EXPECT_EQ(Linhas(pessoas, {"CODIGOEMPRESA", "DOC", "CODIGO", "NOME", "TIPO"}),
            (std::vector<std::vector<std::string>>{{"1", "111.444.777-35", "1", "Um", "Terceiro"},
                                                    {"1", "222.333.444-05", "2", "Dois", "Terceiro"},
                                                    {"1", "33344455566", "5", "Aninha", "Contrato"}}));
  // Without an active company nothing is listed.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
  // The module is already open, so the changed variable only takes effect when the data is read
  // again.
  pessoas.Refresh();
  EXPECT_EQ(pessoas.nClientDataSet().RecordCount(), 0);
}

// The whole suite runs once per database, so SQL that only one of them accepts, or answers
// differently, fails under that database's name.
INSTANTIATE_TEST_SUITE_P(Firebird, TerceiroDetalhes, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, TerceiroDetalhes, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
