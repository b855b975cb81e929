// The persistence of staged S-2205 registration changes into the person
// records: statuses by worker, the stored fields (phone, sex, CEP, street
// type, flags), the history rows the store queued cleared, the transaction
// of the receipt, a bad street number and a CPF without person.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;

// Drives the persistence screen from end to end. Alteracao stages change rows by SQL, Executar
// lists them against the contracts that SetUp inserted, and after a save the person, history and
// transaction rows are read back. The first test checks the preselection and the values a save
// stores. The second makes both staged changes fail and checks that nothing of them reaches the
// tables. Staging has to come before Executar, because the grid is expected to hold the rows right
// after it. The queued dialog answers and the active company outlive a test object, so TearDown
// resets them.
struct TnAlteracao {
  const char* cpf;
  const char* data;
  const char* fone;
  // The tests fill these fields by position, so their order matters: a call that changes municipio
  // must also repeat sexo, numero and cep.
  const char* sexo = "F";
  const char* numero = "120";
  const char* cep = "1310100";
  // Must consist of digits, since Alteracao passes it through std::stoi, which throws on anything
  // else.
  const char* municipio = "3550308";
  const char* recibo = "1.1.ALT";
};

class AlteracaoCadastralImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip raised in the base SetUp returns from that function alone, so without this test the
    // inserts below would still run.
    if (IsSkipped()) return;
    EmpresaPersistencia();
    // Ana has two contracts and Bruno one, which sets the number of grid rows per change. Ana
    // starts with street type 9, so that a stored 1 proves it was replaced. The CPFs are
    // punctuated here but staged as bare digits, so the match has to bridge the two forms.
    for (const char* sql : {
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, CODIGOTIPOLOGR) VALUES (1, 'Ana', "
             "'123.456.789-09', 9)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bruno', '987.654.321-00')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 10, 1, 1, DATE '2019-03-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 11, 1, 1, DATE '2021-03-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 20, 2, 1, DATE '2020-03-01')",
             "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR, SIGLA) VALUES (1, 'Rua', 'R')",
             "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SP', 100, 'São Paulo', "
             "'3550308')",
             // A change the clerk queued earlier for Ana stays queued.
             "INSERT INTO FUNCPESSOAHS (CODIGOFUNCPESSOA, SEQHISTORICO, OPERACAO) VALUES (1, 1, 2)",
         })
      pl::ExecutarSQLDireto(sql);
  }
  void TearDown() override {
    // An answer left in this shared queue could be taken by a dialog of the next test. TearDown
    // also runs when SetUp skipped or a check failed.
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  // Fixes the fields the tests don't vary: DEFFISICA and REABREADAP are 'S' and the other flags
  // 'N', the street type is 'R' and the layout 11. The values in the vector follow the order in
  // which the parameters appear in the SQL, so both must change together.
  static void Alteracao(const TnAlteracao& a) {
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLALTCADASTRAL (CODIGOEMPRESA, CPFTRAB, DTALTERACAO, NMTRAB, NMSOC, SEXO, RACACOR, ESTCIV, "
        "GRAUINSTR, TPLOGRAD, DSCLOGRAD, NRLOGRAD, BAIRRO, CEP, CODMUNIC, UF, DEFFISICA, DEFVISUAL, DEFAUDITIVA, "
        "DEFMENTAL, DEFINTELECTUAL, REABREADAP, INFOCOTA, FONEPRINC, EMAILPRINC, NRRECIBO, ESOCIALVERSAO) VALUES (1, "
        ":C, :D, 'Nome Novo', 'Social', :S, 1, 2, '07', 'R', 'Rua das Flores', :N, 'Centro', :CEP, :M, 'SP', 'S', "
        "'N', 'N', 'N', 'N', 'S', 'N', :F, 'a@b.com', :R, 11)",
        pl::Variant(std::vector<pl::Variant>{std::string(a.cpf), pl::Variant::FromDate(pl::StrToDate(a.data)),
                                             std::string(a.sexo), std::string(a.numero), std::string(a.cep),
                                             std::stoi(a.municipio), std::string(a.fone), std::string(a.recibo)}));
  }
  // Writes each row as contract@day:status/selected plus a space: 10@01:2/1 is contract 10, change
  // of day 01, status 2, selected. The last row has the space too, and the cursor is left at the
  // end.
  static std::string Situacao(pl::TnClientDataSet& ds) {
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += std::to_string(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger()) + "@" +
           pl::FormatDateTime("dd", ds.FieldByName("DTALTERACAO")->AsDateTime()) + ":" +
           std::to_string(ds.FieldByName("STATUS")->AsInteger()) + "/" +
           std::to_string(ds.FieldByName("SELECIONADO")->AsInteger()) + " ";
    return r;
  }
  // The data set belongs to the screen, so the reference must not be used after
  // DestruirDMDefinitivo.
  static pl::TnClientDataSet& Grade(pl::TnComponent* c) {
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
    return *t->GetForm().Grades().front()->DataSet();
  }
};

TEST_P(AlteracaoCadastralImpXML, StatusCamposEHistoricoPeloHost) {
  // Ana's two changes on two contracts give four rows, and Bruno's valid one gives one.
  Alteracao({"12345678909", "01/03/2024", "11987654321"});
  Alteracao({"12345678909", "20/03/2024", "11999999999"});
  Alteracao({"98765432100", "05/03/2024", "87654321", "M"});
  Alteracao({"98765432100", "06/03/2024", "87654321", "M", "120", "1310100", "9999999"});  // unknown municipality
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaAlteracaoCadastralImpXML");
  dynamic_cast<pl::TnDMDovodOroza*>(c)->Executar();
  // Ana's oldest change is preselected on her first contract's row; her other
  // rows repeat the worker. The unknown municipality is not listed.
  EXPECT_EQ(Situacao(Grade(c)), "10@01:2/1 11@01:3/0 10@20:3/0 11@20:3/0 20@05:2/1 ");
  // Has to be queued before the edit below, which raises the question. The answer "Não" rejects
  // the selection, hence the 0 expected after Gravar.
  pl::TnRespostasDialogo::Instancia().Adicionar("Existem históricos de alteração de dados cadastrais*", "Não");
  pl::TnGradeTela* g = dynamic_cast<pl::TnDMDovodOroza*>(c)->GetForm().Grades().front().get();
  // The key is company, CPF, change date and contract, here the row 10@20 that was not
  // preselected.
  ASSERT_TRUE(g->Localizar({pl::Variant(1), pl::Variant(std::string("12345678909")),
                            pl::Variant::FromDate(pl::EncodeDate(2024, 3, 20)), pl::Variant(10)}));
  g->Editar();
  g->DefinirTexto("SELECIONADO", "1");
  g->Gravar();
  EXPECT_EQ(g->DataSet()->FieldByName("SELECIONADO")->AsInteger(), 0);
  pl::DestruirDMDefinitivo(c);

  // A fatal failure inside a helper ends just the helper; this wrapper ends the test as well,
  // before the queries read rows that were not saved.
  ASSERT_NO_FATAL_FAILURE(GravarComSucesso("TnMoxDPPersistenciaAlteracaoCadastralImpXML"));
  // Ordered by person code: Ana is the first row, and Bruno comes after Next.
  auto fp = pl::ExecutarSQL("SELECT NOMEFUNC, SEXO, ESTADOCIVIL, GRAUINSTR, NUMEROENDER, CEP, CODIGOMUNIC, "
                            "CODIGOTIPOLOGR, DEFFISICA, DEFVISUAL, DEFREABILITADO, DEFCOTA, DDDCELULAR, NUMEROCELULAR, "
                            "ENDERECO FROM FUNCPESSOA ORDER BY CODIGOFUNCPESSOA");
  EXPECT_EQ(fp->FieldByName("NOMEFUNC")->AsString(), "Nome Novo");
  // 'F' is stored as 2, and Bruno's 'M' below as 1.
  EXPECT_EQ(fp->FieldByName("SEXO")->AsInteger(), 2);
  EXPECT_EQ(fp->FieldByName("GRAUINSTR")->AsInteger(), 7);
  EXPECT_EQ(fp->FieldByName("NUMEROENDER")->AsString(), "120");
  // The staged 1310100 has seven digits: it is padded to 01310100 and then gets its hyphen.
  EXPECT_EQ(fp->FieldByName("CEP")->AsString(), "01310-100");
  // Staged 3550308 is found in MUNICIPIO.CODIGORAIS, and that row's own code 100 is stored.
  EXPECT_EQ(fp->FieldByName("CODIGOMUNIC")->AsInteger(), 100);
  EXPECT_EQ(fp->FieldByName("CODIGOTIPOLOGR")->AsInteger(), 1);
  EXPECT_EQ(fp->FieldByName("DEFFISICA")->AsString(), "1");
  EXPECT_EQ(fp->FieldByName("DEFVISUAL")->AsString(), "0");
  EXPECT_EQ(fp->FieldByName("DEFREABILITADO")->AsString(), "1");
  EXPECT_EQ(fp->FieldByName("DEFCOTA")->AsString(), "0");
  // Also shows that the change of 01/03 was stored, since the number staged for 20/03 ends in
  // 99999999.
  EXPECT_EQ(fp->FieldByName("DDDCELULAR")->AsString(), "119");  // 11 characters: 3 + 8
  EXPECT_EQ(fp->FieldByName("NUMEROCELULAR")->AsString(), "87654321");
  fp->Next();
  EXPECT_EQ(fp->FieldByName("SEXO")->AsInteger(), 1);
  EXPECT_EQ(fp->FieldByName("DDDCELULAR")->AsString(), "");  // 8 characters
  EXPECT_EQ(fp->FieldByName("NUMEROCELULAR")->AsString(), "87654321");
  // Only the clerk's own history row is left.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPESSOAHS"), 1);
  EXPECT_EQ(Inteiro("SELECT SEQHISTORICO FROM FUNCPESSOAHS"), 1);
  // The two preselected changes, Ana's of 01/03 and Bruno's of 05/03.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRAL WHERE STATUSFUNCPESSOA = 4"), 2);
  // Both changes carry the same receipt: one S-2205 transaction.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2205' AND RECIBO = '1.1.ALT'"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2205"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(DISTINCT CODIGOTRANSACAO) FROM IMPXMLALTCADASTRAL WHERE STATUSFUNCPESSOA = 4"), 1);
}

TEST_P(AlteracaoCadastralImpXML, NumeroInvalidoECPFSemPessoa) {
  Alteracao({"12345678909", "01/03/2024", "11987654321", "F", "12A", "1310100", "3550308", "1.1.A"});
  Alteracao({"98765432100", "05/03/2024", "87654321", "M", "7", "1310100", "3550308", "1.1.B"});
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaAlteracaoCadastralImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  // Bruno's CPF changes in the registration before the change is stored.
  pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = '111.111.111-11' WHERE CODIGOFUNCPESSOA = 2");
  t->GetForm().ClicarBotao("ActionGravar");
  // Copied before the screen that owns the message tree is destroyed.
  const std::string arvore = t->MsgTreeProprio().ParaTexto();
  pl::DestruirDMDefinitivo(c);
  EXPECT_NE(arvore.find("Ocorreram problemas ao persistir os dados: \"12A\" não é um valor inteiro válido para o "
                        "número do logradouro."),
            std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("Nenhum funcionário cadastrado com o CPF 987.654.321-00"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Persistência de dados concluída com 1 erro(s)."), std::string::npos) << arvore;
  // Neither change may leave a trace: no status 4, Ana's old name, no transaction, and just the
  // history row from SetUp.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRAL WHERE STATUSFUNCPESSOA = 4"), 0);
  EXPECT_EQ(Texto("SELECT NOMEFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 1"), "Ana");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCPESSOAHS"), 1);
}

// Each test of the suite runs once for each connection type, under the prefix given here.
INSTANTIATE_TEST_SUITE_P(Firebird, AlteracaoCadastralImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AlteracaoCadastralImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
