// The persistence of the dependants of staged S-2205 changes: every
// contract of the worker receives the dependant, one of the same CPF is
// updated in place, the age limits, the certificate date, a bad dependant
// type and a worker without contract.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;

class DependentesImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    EmpresaPersistencia();
    for (const char* sql : {
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '123.456.789-09')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bruno', '987.654.321-00')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 10, 1, 1, DATE '2019-03-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 11, 1, 1, DATE '2021-03-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 20, 2, 1, DATE '2020-03-01')",
             // Contract 10 has the child already, under code 5.
             "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, CPFDEPEND) VALUES (1, "
             "10, 5, 'Nome Antigo', '111.222.333-96')",
         })
      pl::ExecutarSQLDireto(sql);
  }
  void TearDown() override {
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  static void Dependente(const char* cpf, const char* tipo, const char* nome, const char* cpfDep, const char* irrf,
                         const char* sf, const char* recibo) {
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLALTCADASTRALDEP (CODIGOEMPRESA, CPFTRAB, DTALTERACAO, TPDEP, NMDEP, DTNASCTO, CPFDEP, "
        "DEPIRRF, DEPSF, INCTRAB, SEXODEP, NRRECIBO, ESOCIALVERSAO) VALUES (1, :C, DATE '2024-03-01', :T, :N, DATE "
        "'2015-06-01', :CD, :I, :S, 'N', 'F', :R, 11)",
        pl::Variant(std::vector<pl::Variant>{std::string(cpf), std::string(tipo), std::string(nome),
                                             std::string(cpfDep), std::string(irrf), std::string(sf),
                                             std::string(recibo)}));
  }
};

TEST_P(DependentesImpXML, TodosOsContratosRecebemODependente) {
  Dependente("12345678909", "03", "Filha", "11122233396", "S", "S", "1.1.D1");
  Dependente("98765432100", "03", "Outro", "22233344405", "N", "N", "1.1.D2");
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaAltCadastralDepImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  auto& ds = *t->GetForm().Grades().front()->DataSet();
  std::string situacao;
  for (ds.First(); !ds.Eof(); ds.Next())
    situacao += std::to_string(ds.FieldByName("CODIGOFUNCCONTR")->AsInteger()) + ":" +
                std::to_string(ds.FieldByName("STATUS")->AsInteger()) + "/" +
                std::to_string(ds.FieldByName("SELECIONADO")->AsInteger()) + " ";
  EXPECT_EQ(situacao, "10:2/1 11:3/0 20:2/1 ");
  ds.First();
  // Without a delivery date: the contract's admission.
  EXPECT_DOUBLE_EQ(ds.FieldByName("ENTREGACERT")->AsDateTime(), pl::EncodeDate(2019, 3, 1));
  pl::DestruirDMDefinitivo(c);

  ASSERT_NO_FATAL_FAILURE(GravarComSucesso("TnMoxDPPersistenciaAltCadastralDepImpXML"));
  auto d = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, IDADELIMSALFAM, IDADELIMIR, SEXO, "
                           "ENTREGACERT FROM DEPENDENTE ORDER BY CODIGOFUNCCONTR, CODIGODEPEND");
  struct {
    int contrato, codigo;
    const char* nome;
    int sf, ir;
  } esperado[] = {{10, 5, "Filha", 14, 21}, {11, 1, "Filha", 14, 21}, {20, 1, "Outro", 0, 0}};
  for (const auto& e : esperado) {
    ASSERT_FALSE(d->Eof());
    EXPECT_EQ(d->FieldByName("CODIGOFUNCCONTR")->AsInteger(), e.contrato);
    EXPECT_EQ(d->FieldByName("CODIGODEPEND")->AsInteger(), e.codigo);
    EXPECT_EQ(d->FieldByName("NOMEDEPEND")->AsString(), e.nome);
    EXPECT_EQ(d->FieldByName("IDADELIMSALFAM")->AsInteger(), e.sf);
    EXPECT_EQ(d->FieldByName("IDADELIMIR")->AsInteger(), e.ir);
    EXPECT_EQ(d->FieldByName("SEXO")->AsInteger(), 2);
    d->Next();
  }
  EXPECT_TRUE(d->Eof());
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM DEPENDENTEHS"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP WHERE STATUSDEPENDENTE = 4"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP WHERE ENTREGACERT = DATE '2019-03-01'"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2205'"), 2);
}

TEST_P(DependentesImpXML, TipoInvalidoESemContrato) {
  Dependente("12345678909", "X1", "Filha", "11122233396", "S", "S", "1.1.D1");
  Dependente("98765432100", "03", "Outro", "22233344405", "N", "N", "1.1.D2");
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaAltCadastralDepImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  // Bruno's contract leaves the company before the dependant is stored.
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOEMPRESA = 2 WHERE CODIGOFUNCCONTR = 20");
  pl::ExecutarSQLDireto("INSERT INTO DEPENDENTEHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, OPERACAO) VALUES (1, "
                        "1, 20, 2)");
  t->GetForm().ClicarBotao("ActionGravar");
  const std::string arvore = t->MsgTreeProprio().ParaTexto();
  pl::DestruirDMDefinitivo(c);
  EXPECT_NE(arvore.find("Ocorreram problemas ao persistir os dados: \"X1\" não é um valor inteiro válido para o tipo "
                        "de dependente."),
            std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("Nenhum contrato do funcionário de CPF 987.654.321-00 na empresa: o dependente Outro não "
                        "foi gravado."),
            std::string::npos)
      << arvore;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM DEPENDENTE"), 1);
  EXPECT_EQ(Texto("SELECT NOMEDEPEND FROM DEPENDENTE"), "Nome Antigo");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM DEPENDENTEHS"), 1);  // no clean-up for a row not stored
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP WHERE STATUSDEPENDENTE = 4"), 0);
}

INSTANTIATE_TEST_SUITE_P(Firebird, DependentesImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DependentesImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
