// The eSocial services the import relies on: structure check against the
// official schemas, signature stripping, the return envelope, the code
// converters, the next contract code, the comparator of automatic relations,
// and the reading of event files (refusing what is not a safe UTF-8 XML).
#include "platform/core/Config.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/esocialimport/engine/nMoxArquivoXMLImportacao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using pl::TneSocialUtil;

// The version at the end of this namespace, v_S_01_02_00, ties the sample event to layout S-1.2.
// It is the reason why the same text passes one schema and fails the next.
const char* const kNsToxic = "http://www.esocial.gov.br/schema/evt/evtToxic/v_S_01_02_00";

// Assembles an S-2221 style event around a fragment that goes in unchecked, so a test can pass an
// incomplete one. The signature, when given, becomes a sibling of evtToxic under the root, the
// place where a signed event carries it.
std::string EventoToxic(const std::string& toxicologico, const std::string& assinatura = "") {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial xmlns=\"") + kNsToxic +
         "\">\n  <evtToxic Id=\"ID1123456780000002024060310000000001\">\n"
         "    <ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>\n"
         "    <ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>\n"
         "    <ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M-10</matricula></ideVinculo>\n" +
         toxicologico + "  </evtToxic>\n" + assinatura + "</eSocial>\n";
}

// Holds the elements the schema asks for, in the schema's order. The signature test also looks for
// this codSeqExame value to see that the event's content survives.
const std::string kToxicOk =
    "    <toxicologico><dtExame>2024-06-03</dtExame><cnpjLab>11222333000181</cnpjLab>"
    "<codSeqExame>AB123456789</codSeqExame><nmMed>Dra Ana Souza</nmMed></toxicologico>\n";
// Enough of a signature to be recognised by its namespace and removed. It is not a valid one, so
// it suits the stripping test and not a check of signatures.
const std::string kAssinatura =
    "  <ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignedInfo/><ds:SignatureValue>QUJD"
    "</ds:SignatureValue></ds:Signature>\n";

class ServicosImportacaoeSocial : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    // The schemas are read from the source tree through FOLHA_SOURCE_DIR, which the build has to
    // define. The setting must be in place before ValidarEstruturaXML runs.
    pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
  }
};

// Separates the two ways a check can fail: a document that breaks its schema comes back as a
// message, while a layout or document that cannot be checked at all raises an exception.
TEST_P(ServicosImportacaoeSocial, EstruturaValidadaPeloEsquemaDoLeiaute) {
  using V = pl::TneSocialVersaoLeiaute;
  // The number selects the layout: 11 is S-1.2, 12 is S-1.3, and 6 is one that has no schema here.
  pl::TnControleXMLeSocial s12(static_cast<V>(11));
  s12.SetXML(EventoToxic(kToxicOk));
  EXPECT_EQ(s12.ValidarEstruturaXML(), "");  // unsigned: the signature may be missing
  // A mandatory element missing is reported.
  s12.SetXML(EventoToxic("    <toxicologico><dtExame>2024-06-03</dtExame><cnpjLab>11222333000181</cnpjLab>"
                         "<nmMed>Dra Ana</nmMed></toxicologico>\n"));
  // The message has to name the missing element, so that a user can find it in the file.
  EXPECT_NE(s12.ValidarEstruturaXML().find("codSeqExame"), std::string::npos);
  // The file's namespace is that of S-1.2: the S-1.3 schema refuses it.
  pl::TnControleXMLeSocial s13(static_cast<V>(12));
  s13.SetXML(EventoToxic(kToxicOk));
  EXPECT_NE(s13.ValidarEstruturaXML(), "");
  // Layouts without a schema here, and documents that are not events, raise.
  pl::TnControleXMLeSocial s25(static_cast<V>(6));
  s25.SetXML(EventoToxic(kToxicOk));
  EXPECT_THROW(s25.ValidarEstruturaXML(), pl::Exception);
  // The same object is used again after a failed check; SetXML replaces the document it holds.
  s12.SetXML("<outro/>");
  EXPECT_THROW(s12.ValidarEstruturaXML(), pl::Exception);
  // The root is called eSocial here, so the refusal does not rest on the root's name as it does
  // for the document before.
  s12.SetXML("<!DOCTYPE eSocial [<!ENTITY x \"y\">]><eSocial>&x;</eSocial>");
  EXPECT_THROW(s12.ValidarEstruturaXML(), pl::Exception);
}

TEST_P(ServicosImportacaoeSocial, AssinaturaRemovidaPorElemento) {
  const std::string assinado = EventoToxic(kToxicOk, kAssinatura);
  const std::string sem = TneSocialUtil::GetXMLSemTagAssinatura(assinado);
  EXPECT_EQ(sem.find("Signature"), std::string::npos);
  EXPECT_NE(sem.find("<codSeqExame>AB123456789</codSeqExame>"), std::string::npos);
  pl::TnControleXMLeSocial c(static_cast<pl::TneSocialVersaoLeiaute>(11));
  c.SetXML(sem);
  // Removing the signature must leave a document that still meets the schema, not just one without
  // the word.
  EXPECT_EQ(c.ValidarEstruturaXML(), "");
  // An element named Signature of another namespace, and the word in a text,
  // stay.
  const std::string outro = TneSocialUtil::GetXMLSemTagAssinatura(
      "<a xmlns:x=\"urn:outro\"><x:Signature>1</x:Signature><b>Signature</b>"
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><c/></Signature></a>");
  EXPECT_NE(outro.find("<x:Signature>1</x:Signature>"), std::string::npos);
  EXPECT_NE(outro.find("<b>Signature</b>"), std::string::npos);
  // The word Signature rightly remains in this result, so the removal is checked through the child
  // element that must disappear together with its parent.
  EXPECT_EQ(outro.find("<c/>"), std::string::npos);
  // Text that is not well formed raises an exception instead of being returned unchanged.
  EXPECT_THROW(TneSocialUtil::GetXMLSemTagAssinatura("<a><b></a>"), pl::Exception);
}

TEST_P(ServicosImportacaoeSocial, EnvelopeDeRetornoPorCaminho) {
  pl::TneSocialXmlRetorno r("ID");
  // The envelope nests a second eSocial element inside evento. The path starts at the root's own
  // name and is written without namespaces, although the root declares one.
  r.LoadXML("<eSocial xmlns=\"urn:x\"><retornoProcessamentoDownload><evento Id=\"1\"><eSocial><evtToxic/></eSocial>"
            "</evento></retornoProcessamentoDownload></eSocial>");
  const pl::TnXMLNode n = r.PegarNode("eSocial.retornoProcessamentoDownload.evento");
  ASSERT_FALSE(n.IsNull());
  EXPECT_EQ(n.Attribute("Id"), "1");
  // A path that leads nowhere gives a null node and no exception, so callers have to test IsNull
  // before they read an attribute.
  EXPECT_TRUE(r.PegarNode("eSocial.retornoEventoCompleto").IsNull());
  EXPECT_THROW(r.LoadXML("<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>"), pl::Exception);
}

TEST_P(ServicosImportacaoeSocial, ConversoresDeCodigos) {
  const pl::TnESocialTrabalhadorBaseDePara t;
  // Each pair is the eSocial code and the payroll code expected for it, for example 1 becomes 2.
  const int racas[][2] = {{1, 2}, {2, 4}, {3, 8}, {4, 6}, {5, 1}, {6, 9}};
  for (const auto& r : racas) EXPECT_EQ(t.RacaCorDeParaTovaris(r[0]), r[1]);
  // A try block takes the place of EXPECT_THROW because the text of the message is checked too.
  try {
    t.RacaCorDeParaTovaris(0);
    FAIL();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "O valor para raça/cor não foi encontrado!");
  }
  EXPECT_EQ(t.EstadoCivilDeParaTovaris(3), 3);
  // An unknown marital status becomes 0 silently, unlike an unknown race code, which raises.
  EXPECT_EQ(t.EstadoCivilDeParaTovaris(9), 0);
  const pl::TnESocialRemuneracaoBaseDePara rem;
  // Codes 1 to 5 are mirrored, so 1 becomes 5 and 4 becomes 2, while 6 and 7 keep their value.
  // Code 8 is outside the table and raises.
  const int unidades[][2] = {{1, 5}, {2, 4}, {3, 3}, {4, 2}, {5, 1}, {6, 6}, {7, 7}};
  for (const auto& u : unidades) EXPECT_EQ(rem.UndSalFixoDeParaTovaris(u[0]), u[1]);
  EXPECT_THROW(rem.UndSalFixoDeParaTovaris(8), pl::Exception);
  const pl::TnMoxeSocialexMedOcupDePara ex;
  for (int tipo : {0, 1, 2, 3, 4, 9}) EXPECT_EQ(ex.TipoExameMedDeParaTovaris(tipo), tipo);
  // Exam type 5 has no counterpart and gives -1; 0 cannot serve as the mark for that, being a
  // valid type.
  EXPECT_EQ(ex.TipoExameMedDeParaTovaris(5), -1);
  // The results are two-character texts with their leading zero. Kinship codes 5 and 7 have no
  // counterpart and give an empty text, not an exception.
  const std::pair<int, const char*> parentescos[] = {{1, "02"}, {2, "16"}, {3, "01"}, {4, "17"}, {6, "19"},
                                                     {9, "03"}, {10, "15"}, {11, "18"}, {12, "22"}, {99, "14"},
                                                     {7, ""},   {5, ""}};
  for (const auto& [tipo, esperado] : parentescos) EXPECT_EQ(TneSocialUtil::PegarParentescoXML(tipo), esperado) << tipo;
  // A fixed moment, noon of day 45500, keeps the test independent of the clock.
  const pl::TDateTime agora = 45500.5;
  EXPECT_DOUBLE_EQ(TneSocialUtil::PegarProximaDataInicialEnvio(1, agora, "S-2206"), agora);
  // This must come before the setting is written: with no scale configured the call raises, and no
  // default is assumed.
  EXPECT_THROW(TneSocialUtil::GetEscalaImportacaoeSocial(), pl::Exception);
  pl::nConfig().SetValor("EscalaImportacaoeSocial", "4");
  EXPECT_EQ(TneSocialUtil::GetEscalaImportacaoeSocial(), 4);
}

// The next code is one more than the highest in use by the company, counted over both the
// contracts and the pre-registered contracts: none gives 1, contract 7 gives 8, and
// pre-registration 12 gives 13. Company 2 still gets 1.
TEST_P(ServicosImportacaoeSocial, ProximoContratoEComparacaoDeRelacao) {
  EXPECT_EQ(TneSocialUtil::PegarProximoCodigoFuncContr(1), 1);
  pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')");
  pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                        "DATAADM) VALUES (1, 7, 1, 1, DATE '2020-01-01')");
  EXPECT_EQ(TneSocialUtil::PegarProximoCodigoFuncContr(1), 8);
  pl::ExecutarSQLDireto("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (1, 12)");
  EXPECT_EQ(TneSocialUtil::PegarProximoCodigoFuncContr(1), 13);
  EXPECT_EQ(TneSocialUtil::PegarProximoCodigoFuncContr(2), 1);

  // EMPRESA is there just to supply a row for the constants. The trailing blank in T and the 11
  // against 11.0 in N are differences that the comparison has to ignore.
  auto a = pl::ExecutarSQL("SELECT 'Analista ' AS T, 11 AS N, CAST(NULL AS INTEGER) AS Z FROM EMPRESA");
  auto b = pl::ExecutarSQL("SELECT 'Analista' AS T, 11.0 AS N, 11 AS Z, 'x' AS W FROM EMPRESA");
  EXPECT_TRUE(TneSocialUtil::CompararCamposRelacAutomatico(*a, "T", *b, "T"));
  EXPECT_TRUE(TneSocialUtil::CompararCamposRelacAutomatico(*a, "N", *b, "N"));
  EXPECT_FALSE(TneSocialUtil::CompararCamposRelacAutomatico(*a, "Z", *b, "Z"));  // a null never matches
  // The two field names are given separately and need not be equal; here it is the contents that
  // differ.
  EXPECT_FALSE(TneSocialUtil::CompararCamposRelacAutomatico(*a, "T", *b, "W"));
}

TEST_P(ServicosImportacaoeSocial, ArquivosRecusadosComNomeELinha) {
  struct {
    const char* nome;
    std::string conteudo;
    const char* esperado;
  } casos[] = {
      {"quebrado.xml", "<eSocial>\n<evtToxic>\n</eSocial>", "O arquivo quebrado.xml não é um XML bem formado: "},
      {"doctype.xml", "<?xml version=\"1.0\"?>\n<!DOCTYPE eSocial [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                      "<eSocial>&e;</eSocial>",
       "O arquivo doctype.xml foi recusado: o documento declara um DOCTYPE."},
      {"latin1.xml", "<eSocial><nm>Jos\xe9</nm></eSocial>", "O arquivo latin1.xml não está codificado em UTF-8."},
      {"declarado.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial>\n<nm>Jos\xe9</nm></eSocial>",
       "O arquivo declarado.xml não está na codificação que declara (UTF-8): o byte 0xE9 da linha 3 é de outra "
       "codificação, como Latin-1."},
  };
  for (const auto& c : casos) {
    GravarArq(pasta_ / c.nome, c.conteudo);
    try {
      staffdesk::LerArquivoXMLImportacao((pasta_ / c.nome).string());
      ADD_FAILURE() << c.nome;
    } catch (const pl::Exception& e) {
      // Searching backwards from position 0 can succeed just there, so this is a test of the
      // beginning of the text. It also shows that the message gives the file's name without the
      // folder passed in.
      EXPECT_EQ(std::string(e.what()).rfind(c.esperado, 0), 0u) << e.what();
    }
  }
  try {
    staffdesk::LerArquivoXMLImportacao((pasta_ / "quebrado.xml").string());
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("linha 3"), std::string::npos) << e.what();
  }
  GravarArq(pasta_ / "bom.xml", EventoToxic(kToxicOk));
  // The content comes back unchanged, XML declaration and line breaks included.
  EXPECT_EQ(staffdesk::LerArquivoXMLImportacao((pasta_ / "bom.xml").string()), EventoToxic(kToxicOk));
}

INSTANTIATE_TEST_SUITE_P(Firebird, ServicosImportacaoeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ServicosImportacaoeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
