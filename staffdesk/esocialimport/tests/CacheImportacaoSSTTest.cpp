// The SST folder run reads the company of each employer and the contracts
// of each company once: a contract look-up answers as its per-file query,
// and the next run sees companies and contracts added after the last one.
#include "platform/screens/Execucao.h"
#include "staffdesk/esocialimport/sst/nMoxImportacaoSSTValidacao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoSST.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Each test runs once per database named in the instances at the end. The fixture's folder and
// data serve both ways in: the whole import screen through Importar, and the single contract
// look-up through Contrato.
class CacheImportacaoSSTTest : public FixtureImportacaoSST {
 protected:
  // Writes the files into a subfolder named by the caller and runs the import screen on it by
  // name, passing only the folder. A result other than csConcluido is an EXPECT failure, so the
  // result tree still comes back as text and can be printed by the caller's own checks.
  std::string Importar(const std::string& pasta, const std::vector<std::pair<std::string, TnXmlSST>>& arquivos) {
    const fs::path dir = pasta_ / pasta;
    for (const auto& [nome, x] : arquivos) GravarArq(dir / nome, x.Texto());
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPImportacaoXMLSST";
    p.Valores = {{"pDiretorio", dir.string()}};
    const pl::TnResultadoExecucao r = pl::ExecutarTela(p);
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    return r.Arvore.ParaTexto();
  }
  // Only the Id and the employer's inscription vary. The inscription is the eight-digit root, not
  // a full establishment number.
  static TnXmlSST Toxico(const std::string& id, const std::string& inscricao = "12345678") {
    TnXmlSST x;
    x.Evento = "evtToxic";
    x.Codigo = 11;
    x.Id = id;
    x.Inscricao = inscricao;
    return x;
  }
  // Starts from -1, so a look-up that writes no answer at all can be told from one that writes 0.
  static int Contrato(int codigo, const std::string& cpf, pl::TneSocialEvento evento, const std::string& matricula) {
    int c = -1;
    TnMoxGetContratoImportacaoSST::New()
        ->SetCPFTrabalhador(cpf)
        .SetTipoEvento(evento)
        .SetMatricula(matricula)
        .SetCodigoEmpresa(codigo)
        .GetCodigoContrato(c);
    return c;
  }
};

TEST_P(CacheImportacaoSSTTest, SegundaExecucaoVeEmpresaEContratoNovos) {
  // The sample must pass the schema before it is used. Otherwise a later failure could come from
  // the XML and not from the import.
  ASSERT_EQ(ErrosXSDSST(Toxico("ID1123456780000002024060310000000001").Texto(), 11), "");
  // Both files go through in one run. The employer root of b.xml, 55555555, gets its company only
  // further down, so here that file must end in a message and store nothing.
  const std::string a = Importar("a", {{"a.xml", Toxico("ID1123456780000002024060310000000001")},
                 {"b.xml", Toxico("ID1123456780000002024060310000000002", "55555555")}});
  EXPECT_EQ(Texto("SELECT CODIGOFUNCCONTR FROM ESOCIALDADOSS2221"), "20") << a;
  EXPECT_NE(Texto("SELECT MENSAGEM FROM IMPORTACAOSSTMENSAGENS WHERE NOMEARQ = 'b.xml'").find("configuração de Importação"), std::string::npos);
  // Contract 30 gives the worker of a.xml a newer admission in company 1. Company 5 gets
  // establishment 55555555000155, whose first eight digits are the root that b.xml was refused
  // for, plus a configuration and contract 40.
  for (const char* sql : {
           "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
           "MATRICULAESOCIAL) VALUES (1, 30, 1, 1, DATE '2024-01-02', 'M-2024')",
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (5, 'Quinta')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (5, 1, '55555555000155')",
           "INSERT INTO CFGPPPSST (CODIGOEMPRESA, DATAINICIOPPPSST, UTILIZAPPPSST) VALUES (5, DATE '2024-01-01', 4)",
           "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
           "MATRICULAESOCIAL) VALUES (5, 40, 1, 1, DATE '2023-01-02', 'M-5')",
       })
    pl::ExecutarSQLDireto(sql);
  // A separate folder with new Ids. c.xml repeats the employer of a.xml but must now take contract
  // 30 instead of 20, and d.xml repeats that of b.xml but must now find company 5. Answers left
  // over from the first run would fail both.
  Importar("b", {{"c.xml", Toxico("ID1123456780000002024060310000000003")},
                 {"d.xml", Toxico("ID1123456780000002024060310000000004", "55555555")}});
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2221 WHERE CODIGOFUNCCONTR = 30"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2221 WHERE CODIGOFUNCCONTR = 40"), 1);
  // One row for contract 20 from the first run plus those for 30 and 40. The refused b.xml left
  // none.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2221"), 3);
}

// Within a run the contracts come from one read of the company: the same
// answer as the query for the CPF: types without bond, NULL registrations
// and CPFs, another company, an unknown CPF.
TEST_P(CacheImportacaoSSTTest, ContratoDaLeituraUnicaIgualAoDaConsulta) {
  // Person 2 holds contract 31 of a type with VINCULO 0 and contract 32 with no registration.
  // Person 3 has contract 33 but no CPF. Bia's CPF is stored with punctuation while the cases
  // below ask with digits only.
  for (const char* sql : {
           "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (2, 'Autônomo', 0)",
           "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bia', '222.333.444-05')",
           "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (3, 'Caio', NULL)",
           "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
           "MATRICULAESOCIAL) VALUES (1, 31, 2, 2, DATE '2020-01-02', 'B-1')",
           "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
           "MATRICULAESOCIAL) VALUES (1, 32, 2, 1, DATE '2021-01-02', NULL)",
           "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
           "MATRICULAESOCIAL) VALUES (1, 33, 3, 1, DATE '2021-01-02', 'C-1')",
       })
    pl::ExecutarSQLDireto(sql);
  struct Caso {
    int empresa;
    const char* cpf;
    pl::TneSocialEvento evento;
    const char* matricula;
  };
  using E = pl::TneSocialEvento;
  // "X" is a registration that no contract inserted here has, and the empty CPF is set against the
  // NULL one of person 3.
  const Caso casos[] = {
      {1, "12345678909", E::neS2220, ""},       {1, "12345678909", E::neS2240, "M-2019"},
      {1, "12345678909", E::neS2240, "M-2022"}, {1, "12345678909", E::neS2240, "X"},
      {1, "22233344405", E::neS2220, ""},       {1, "22233344405", E::neS2240, "B-1"},
      {1, "22233344405", E::neS2240, ""},       {1, "", E::neS2220, ""},
      {2, "12345678909", E::neS2220, ""},       {1, "99988877766", E::neS2210, ""},
  };
  // These answers must be taken before the cache object below exists, as they are the reference it
  // is compared with.
  std::vector<int> semCache;
  for (const Caso& c : casos) semCache.push_back(Contrato(c.empresa, c.cpf, c.evento, c.matricula));
  // The object is not passed to anything: its mere existence makes the same Contrato calls answer
  // from the single read. Moving this line above the previous loop would compare the cache with
  // itself.
  TnMoxCacheImportacaoSST cache;
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(std::string(casos[i].cpf) + " " + casos[i].matricula);
    EXPECT_EQ(Contrato(casos[i].empresa, casos[i].cpf, casos[i].evento, casos[i].matricula), semCache[i]);
  }
  // Fixed values for two cases, so the comparison cannot pass merely because both ways find
  // nothing. With no registration the answer is 20, and with M-2019 it is 10.
  EXPECT_EQ(semCache[0], 20);
  EXPECT_EQ(semCache[1], 10);
}

INSTANTIATE_TEST_SUITE_P(Firebird, CacheImportacaoSSTTest, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CacheImportacaoSSTTest, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
