// S-1299 closings of the four S-1.x layouts read and staged: one row per
// company, employer and period under the re-import rule.
#include <filesystem>

#include "platform/core/ExternalVars.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1299.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;
using F = TnMoxImportacaoESocialFechamento;

struct TS1299 {
  int codigo = 12;
  int indApuracao = 1;
  std::string perApur = "2024-03";
  bool indGuia = true, opcionais = true;
  std::string nrInsc = "12345678";

  std::string Xml() const {
    const char* ns = codigo == 7 ? "v_S_01_00_00" : codigo == 9 ? "v_S_01_01_00" : codigo == 11 ? "v_S_01_02_00"
                                                                                                  : "v_S_01_03_00";
    std::string s = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/"
                                "schema/evt/evtFechaEvPer/") + ns + "\"><evtFechaEvPer Id=\"ID1123456780000002024040210"
                    "000000001\"><ideEvento><indApuracao>" + std::to_string(indApuracao) + "</indApuracao><perApur>" +
                    perApur + "</perApur>" + (indGuia ? "<indGuia>1</indGuia>" : "") +
                    "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1"
                    "</tpInsc><nrInsc>" + nrInsc + "</nrInsc></ideEmpregador><infoFech><evtRemun>S</evtRemun>";
    if (codigo != 7) s += "<evtPgtos>S</evtPgtos>";
    s += "<evtComProd>N</evtComProd><evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer>";
    if (opcionais) s += std::string("<indExcApur1250>S</indExcApur1250><transDCTFWeb>S</transDCTFWeb>") +
                        (codigo != 7 ? "<naoValid>S</naoValid>" : "");
    return s + "</infoFech></evtFechaEvPer></eSocial>";
  }
};

std::string Envelope(const std::string& evento, const std::string& dh) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID1\">" + evento.substr(evento.find("<eSocial")) +
         "</evento><recibo><eSocial xmlns=\"urn:recibo\"><retornoEvento><recibo><nrRecibo>1.8.0000000000000000009"
         "</nrRecibo></recibo><processamento><dhProcessamento>" + dh +
         "</dhProcessamento></processamento></retornoEvento></eSocial></recibo></retornoProcessamentoDownload>"
         "</eSocial>";
}

void ValidarXSD(const TS1299& f) {
  pl::TnControleXMLeSocial xsd(static_cast<pl::TneSocialVersaoLeiaute>(f.codigo));
  xsd.SetXML(f.Xml());
  ASSERT_EQ(xsd.ValidarEstruturaXML(), "") << f.codigo;
}

class FechamentoS1299 : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
    RegistrarLeitoresS1299();
    TnInstanciaListaFechamento::Liberar();
    pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    TnInstanciaListaFechamento::Liberar();
    pl::LimparExternalVars();
    FixtureImportacaoeSocial::TearDown();
  }
  void Ler(const std::string& xml, int codigo, const std::string& nome = "f.xml") {
    TnMoxeSocialEventoS1299Bind b;
    b.SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(codigo))
        .SetConteudoXml(xml)
        .SetNomeArquivo(nome)
        .SetDiretorio(pasta_.string() + "/")
        .SetSequenciaImportacao(3)
        .SetImportacaoAutomatizada(true)
        .SetAvisos(&avisos_);
    b.Executar();
  }
  // Writes the file, reads it and persists the list; true when staged (the
  // file then moved into "Importados").
  bool Importar(const std::string& xml, int codigo = 12, const std::string& nome = "f.xml") {
    GravarArq(pasta_ / nome, xml);
    TnInstanciaListaFechamento::Liberar();
    Ler(xml, codigo, nome);
    nMoxSingletonListaFechamento().SetAvisos(&avisos_);
    nMoxSingletonListaFechamento().Persistir();
    const bool movido = fs::exists(pasta_ / "Importados" / nome);
    std::error_code ec;
    fs::remove_all(pasta_ / "Importados", ec);
    fs::remove(pasta_ / nome, ec);
    return movido;
  }
  pl::TnAviso avisos_;
};

TEST_P(FechamentoS1299, LeiautesEOpcionais) {
  for (int codigo : {7, 9, 11, 12}) {
    TS1299 f;
    f.codigo = codigo;
    ValidarXSD(f);
    Ler(Envelope(f.Xml(), "2024-04-02T10:00:00"), codigo);
    const F& r = nMoxSingletonListaFechamento().Items("f.xml");
    EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), codigo);
    EXPECT_EQ(r.Evento, "S-1299");
    EXPECT_EQ(r.CodigoEmpresa, 1);
    EXPECT_EQ(r.PerApur, "2024-03");
    EXPECT_EQ(r.IndGuia, 1);
    EXPECT_EQ(r.EvtRemun, "S");
    EXPECT_EQ(r.EvtPgtos, codigo == 7 ? "" : "S") << codigo;
    EXPECT_EQ(r.EvtComprod, "N");
    EXPECT_EQ(r.IndexCapur1250, "S");
    EXPECT_EQ(r.TransDctfWeb, "S");
    EXPECT_EQ(r.NaoValid, codigo == 7 ? "" : "S");
    EXPECT_EQ(r.SequenciaImportacao, 3);
    EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
  }
  TS1299 f;
  f.indGuia = false;
  f.opcionais = false;
  ValidarXSD(f);
  Ler(f.Xml(), 12);
  const F& r = nMoxSingletonListaFechamento().Items("f.xml");
  EXPECT_EQ(r.IndGuia, 0);
  EXPECT_EQ(r.IndexCapur1250, "");
  EXPECT_EQ(r.TransDctfWeb, "");
  EXPECT_EQ(r.NaoValid, "");
  EXPECT_TRUE(r.DataHoraProcessamento.IsClear());
  for (int codigo : {3, 4, 5, 6, 10, 13}) {
    try {
      Ler(f.Xml(), codigo);
      ADD_FAILURE() << codigo;
    } catch (const pl::Exception& e) {
      EXPECT_STREQ(e.what(), "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes "
                             "disponíveis no sistema.");
    }
  }
  // Two files of one name in a batch: the one read last stays.
  TS1299 anual = f;
  anual.perApur = "2024";
  anual.indApuracao = 2;
  Ler(anual.Xml(), 12);
  EXPECT_EQ(nMoxSingletonListaFechamento().Count(), 1);
  EXPECT_EQ(nMoxSingletonListaFechamento().Items("f.xml").PerApur, "2024");
}

TEST_P(FechamentoS1299, ReimportacaoEStatus) {
  TS1299 f;
  ASSERT_TRUE(Importar(Envelope(f.Xml(), "2024-04-02T10:00:00.100")));
  TS1299 anual = f;
  anual.indApuracao = 2;
  anual.perApur = "2024";
  ValidarXSD(anual);
  ASSERT_TRUE(Importar(Envelope(anual.Xml(), "2024-04-02T10:00:00")));
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 2);
  EXPECT_EQ(Texto("SELECT NRRECIBO FROM IMPXMLFECHAMENTO WHERE PERAPUR = '2024'"), "");

  // The same file (same second) and an earlier one are refused and stay.
  for (const char* dh : {"2024-04-02T10:00:00.900", "2024-04-01T10:00:00"}) {
    EXPECT_FALSE(Importar(Envelope(f.Xml(), dh))) << dh;
    EXPECT_NE(avisos_.ParaTexto().find("Não foi possível importar o XML: f.xml Evento: S-1299  Pois foi identificado "
                                       "outro XML para este Fechamento com data/hora de processamento igual ou "
                                       "superior."),
              std::string::npos);
  }
  EXPECT_FALSE(Importar(f.Xml()));  // a bare file never replaces a staged closing

  pl::ExecutarSQLDireto("UPDATE IMPXMLFECHAMENTO SET STATUSFECHAMENTO = 2");
  TS1299 novo = f;
  novo.indGuia = false;
  ASSERT_TRUE(Importar(Envelope(novo.Xml(), "2024-04-03T10:00:00")));
  EXPECT_EQ(Inteiro("SELECT INDGUIA FROM IMPXMLFECHAMENTO WHERE PERAPUR = '2024-03'"), 0);
  EXPECT_EQ(Inteiro("SELECT STATUSFECHAMENTO FROM IMPXMLFECHAMENTO WHERE PERAPUR = '2024-03'"), 2);
  EXPECT_EQ(Inteiro("SELECT SEQIMPORTACAO FROM IMPXMLFECHAMENTO WHERE PERAPUR = '2024-03'"), 3);

  pl::ExecutarSQLDireto("UPDATE IMPXMLFECHAMENTO SET STATUSFECHAMENTO = 4");
  EXPECT_FALSE(Importar(Envelope(novo.Xml(), "2024-04-05T10:00:00")));
  EXPECT_NE(avisos_.ParaTexto().find("S-1299  O registro já possuiu um cadastrado que foi gravado no sistema."),
            std::string::npos);
  EXPECT_EQ(Inteiro("SELECT INDGUIA FROM IMPXMLFECHAMENTO WHERE PERAPUR = '2024-03'"), 0);
}

TEST_P(FechamentoS1299, ArquivoSemEmpresaOuIlegivel) {
  TS1299 f;
  f.nrInsc = "55555555";
  EXPECT_THROW(Ler(f.Xml(), 12), pl::Exception);
  EXPECT_EQ(nMoxSingletonListaFechamento().Count(), 0);
  ASSERT_EQ(nMoxSingletonDownloadArquivosXMLImportacao().GetValues().size(), 1u);
  EXPECT_EQ(nMoxSingletonDownloadArquivosXMLImportacao().GetValues()[0]->Evento, "S-1299");
  EXPECT_THROW(Ler("<eSocial><evtFechaEvPer></eSocial>", 12), pl::Exception);
}

INSTANTIATE_TEST_SUITE_P(Firebird, FechamentoS1299, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, FechamentoS1299, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
