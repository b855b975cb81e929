// The run every event reader shares, over hand-written S-1200 files: bare
// and inside a download envelope, the employer check, the failure guard
// and the test for optional elements.
#include "platform/core/ExternalVars.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;
using pl::TneSocialEvento;

// Drives a small reader derived from TnMoxLeitoreSocialPadrao to check what the shared run does
// around its two overrides. SetUp registers it for S-1200, Rodar hands a file to the event's bind,
// and CarregarNos followed by PreencherRegistro note what they saw in gLidoPadrao. The reader is
// created by a factory inside the run, so tests have no handle on it and that global carries the
// result out; Rodar resets it first. Warnings arrive in avisos_ and failures in the download
// register. The registration and the external variables outlive a test, so TearDown has to undo
// them.
std::string S1200(const std::string& nrInsc = "12345678", const std::string& codCateg = "101") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v_S_01_03_00\">"
         "<evtRemun Id=\"ID1123456780000002024030510000000001\">"
         "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-03</perApur><tpAmb>1</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>" +
         nrInsc +
         "</nrInsc></ideEmpregador>"
         "<ideTrabalhador><cpfTrab>11122233396</cpfTrab></ideTrabalhador>"
         "<dmDev><ideDmDev>FOLHA1</ideDmDev><codCateg>" +
         codCateg +
         "</codCateg><infoPerApur><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
         "<codLotacao>LOT1</codLotacao><remunPerApur><matricula>M1</matricula><itensRemun><codRubr>R1</codRubr>"
         "<ideTabRubr>T1</ideTabRubr><vrRubr>1500.50</vrRubr><indApurIR>0</indApurIR></itensRemun></remunPerApur>"
         "</ideEstabLot></infoPerApur></dmDev></evtRemun></eSocial>";
}

// Cuts off the XML declaration, which is legal only at the very start of a document, before
// nesting the event. The text must contain "<eSocial"; otherwise find gives npos and substr
// throws.
std::string Envelope(const std::string& evento) {
  std::string semDeclaracao = evento.substr(evento.find("<eSocial"));
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID1123456780000002024030510000000001\">" +
         semDeclaracao +
         "</evento><recibo><eSocial xmlns=\"urn:recibo\"><retornoEvento><recibo><nrRecibo>1.2.0000000000000000001"
         "</nrRecibo></recibo><processamento><dhProcessamento>2024-04-02T08:15:00.250-03:00</dhProcessamento>"
         "</processamento></retornoEvento></eSocial></recibo></retornoProcessamentoDownload></eSocial>";
}

// The two flags separate the stages: nodes loaded, then record completed. A company of -1 means
// that none was ever resolved.
struct TLidoPadrao {
  bool carregou = false, preencheu = false;
  int empresa = -1;
  std::string evento, perApur, cpf, recibo;
  pl::Variant dhProc;
  double vrRubr = 0;
  std::int64_t codCateg = 0;
};
TLidoPadrao gLidoPadrao;

// Fixes the event to S-1200 and leaves the file name, sequence, layout and receipt to the
// factory's arguments.
class TLeitorPadraoTeste : public TnMoxLeitoreSocialPadrao {
 public:
  TLeitorPadraoTeste(pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r)
      : TnMoxLeitoreSocialPadrao(a, n, s, v, r, TneSocialEvento::neS1200) {}

 protected:
  // Keeps the nodes in members because PreencherRegistro takes no argument. The flag is set first,
  // so a test can tell whether the run got this far.
  void CarregarNos(const pl::TnXMLNode& evento) override {
    gLidoPadrao.carregou = true;
    ideEvento_ = evento.ChildNode("ideEvento");
    ideTrabalhador_ = evento.ChildNode("ideTrabalhador");
    dmDev_ = evento.ChildNode("dmDev");
  }
  void PreencherRegistro() override {
    // Works on a copy, which keeps carregou. If a helper below throws, the global still has
    // preencheu false and no half-filled values.
    TLidoPadrao l = gLidoPadrao;
    l.empresa = CodigoEmpresaDoEmpregador();
    l.evento = NomeEvento();
    l.perApur = ideEvento_.Value("perApur");
    l.cpf = ideTrabalhador_.Value("cpfTrab");
    l.recibo = FEventoRetorno->GetNumeroRecibo();
    l.dhProc = DataHoraProcessamento();
    l.codCateg = Inteiro(dmDev_, "codCateg");
    l.vrRubr = Valor(dmDev_.Node("infoPerApur/ideEstabLot/remunPerApur/itensRemun"), "vrRubr");
    l.preencheu = true;
    gLidoPadrao = l;  // only a record built to its end counts
  }

 private:
  pl::TnXMLNode ideEvento_, ideTrabalhador_, dmDev_;
};

class LeitorPadraoeSocial : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    // The schema folder is built from a compile-time path, so the tests do not depend on the
    // working directory.
    pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
    gLidoPadrao = {};
    // TearDown repeats this list of layout codes. A code added here must be added there too, or
    // its factory stays registered for later tests.
    for (int c : {5, 6, 7, 9, 11, 12})
      RegistrarLeitoreSocial(TneSocialEvento::neS1200, c,
                             [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v,
                                const std::string& r) { return std::make_unique<TLeitorPadraoTeste>(a, n, s, v, r); });
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (2, 1, '98765432000110')",
         })
      pl::ExecutarSQLDireto(sql);
    // Makes company 1 the selected one, against which a manual import compares the employer.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    // GoogleTest calls TearDown even when SetUp skipped, so this also runs for codes that were
    // never registered.
    for (int c : {5, 6, 7, 9, 11, 12}) RemoverLeitoreSocial(TneSocialEvento::neS1200, c);
    pl::LimparExternalVars();
    FixtureImportacaoeSocial::TearDown();
  }
  // Exceptions are not caught here; they reach the test. The layout code defaults to 12, used here
  // with S-1.3 files.
  void Rodar(const std::string& xml, bool automatizada, int codigo = 12) {
    gLidoPadrao = {};
    TnMoxeSocialEventoS1200Bind b;
    b.SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(codigo))
        .SetConteudoXml(xml)
        .SetNomeArquivo("a.xml")
        .SetDiretorio("/pasta/")
        .SetImportacaoAutomatizada(automatizada)
        .SetAvisos(&avisos_);
    b.Executar();
  }
  // Gives pointers to the register's entries, so read them before the register is released.
  std::vector<const TXMLErros*> Erros() { return nMoxSingletonDownloadArquivosXMLImportacao().GetValues(); }
  pl::TnAviso avisos_;
};

TEST_P(LeitorPadraoeSocial, ArquivoPlanoEEnvelopeDaoOsMesmosDados) {
  pl::TnControleXMLeSocial xsd(pl::TneSocialVersaoLeiaute::nvlS01_03);
  xsd.SetXML(S1200());
  // Proves the sample valid first, so that a later failure points to the reader and not to the
  // XML.
  ASSERT_EQ(xsd.ValidarEstruturaXML(), "");

  Rodar(S1200(), false);
  ASSERT_TRUE(gLidoPadrao.preencheu);
  // Copied because the next Rodar clears the global.
  const TLidoPadrao plano = gLidoPadrao;
  EXPECT_EQ(plano.empresa, 1);
  EXPECT_EQ(plano.evento, "S-1200");
  EXPECT_EQ(plano.perApur, "2024-03");
  EXPECT_EQ(plano.cpf, "11122233396");
  EXPECT_EQ(plano.codCateg, 101);
  EXPECT_DOUBLE_EQ(plano.vrRubr, 1500.5);
  // A bare file carries no receipt: the number reads as "0" and the processing time stays clear.
  EXPECT_EQ(plano.recibo, "0");
  EXPECT_TRUE(plano.dhProc.IsClear());

  Rodar(Envelope(S1200()), true);
  ASSERT_TRUE(gLidoPadrao.preencheu);
  EXPECT_EQ(gLidoPadrao.perApur, plano.perApur);
  EXPECT_EQ(gLidoPadrao.cpf, plano.cpf);
  EXPECT_DOUBLE_EQ(gLidoPadrao.vrRubr, plano.vrRubr);
  // The receipt number comes from the envelope's recibo branch, while the event data must equal
  // that of the bare file.
  EXPECT_EQ(gLidoPadrao.recibo, "1.2.0000000000000000001");
  EXPECT_FALSE(gLidoPadrao.dhProc.IsClear());
  EXPECT_TRUE(Erros().empty());
}

// Manual import: another company's employer gets the warning and no
// record; an import driven by downloaded packages takes it under its own
// company.
TEST_P(LeitorPadraoeSocial, EmpregadorDeOutraEmpresa) {
  Rodar(S1200("98765432"), false);
  // Loaded but not filled: the employer check stands between the two overrides.
  EXPECT_TRUE(gLidoPadrao.carregou);
  EXPECT_FALSE(gLidoPadrao.preencheu);
  EXPECT_NE(avisos_.ParaTexto().find("Não foi possível carregar o XML: a.xml Evento: S-1200. CNPJ do empregador é "
                                 "diferente do CNPJ da empresa selecionada."),
            std::string::npos)
      << avisos_.ParaTexto();
  // In a manual import the mismatch is only a warning, with no exception and no entry in the
  // register.
  EXPECT_TRUE(Erros().empty());

  Rodar(Envelope(S1200("98765432")), true);
  ASSERT_TRUE(gLidoPadrao.preencheu);
  // The root 98765432 belongs to the establishment of company 2, which wins over the active
  // company 1.
  EXPECT_EQ(gLidoPadrao.empresa, 2);
}

// A record that cannot be built (an employer of no company, a number that
// does not read) registers the file with the download register and the
// error goes on; nothing is kept of the record.
TEST_P(LeitorPadraoeSocial, FalhaAoMontarORegistroRegistraOArquivo) {
  struct {
    std::string xml;
    const char* mensagem;
  } casos[] = {
      {Envelope(S1200("55555555")),
       "Não foi possível carregar o XML: a.xml Evento: S-1200. Nenhuma empresa cadastrada possui o empregador de "
       "inscrição 55555555."},
      {S1200("12345678", "abc"), "Valor inválido no elemento codCateg: \"abc\""},
  };
  for (const auto& c : casos) {
    // Empties the register so that the size of 1 below counts this case alone.
    LiberarSingletonDownloadArquivosXMLImportacao();
    try {
      Rodar(c.xml, true);
      // Reached only if Rodar returned normally, which means that the expected exception never
      // came.
      ADD_FAILURE() << c.mensagem;
    } catch (const pl::Exception& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
    EXPECT_FALSE(gLidoPadrao.preencheu);
    const auto erros = Erros();
    ASSERT_EQ(erros.size(), 1u);
    // The path is the directory followed directly by the file name, so the directory must bring
    // its own trailing slash.
    EXPECT_EQ(erros[0]->XMLErro, "/pasta/a.xml");
    EXPECT_EQ(erros[0]->NomeArquivo, "a.xml");
    EXPECT_EQ(erros[0]->Evento, "S-1200");
    // The register holds the same text as the exception, so the failure is recorded and then
    // passed on unchanged.
    EXPECT_EQ(erros[0]->MsgErro, c.mensagem);
  }
}

// A file that is not well-formed or declares entities is refused, naming
// the file, before any node is read.
TEST_P(LeitorPadraoeSocial, ArquivoIlegivelRecusadoAntesDoLeitor) {
  try {
    TLeitorPadraoTeste l(&avisos_, "b.xml", 1, pl::TneSocialVersaoLeiaute::nvlS01_03, "");
    // This text is well-formed and its entity is defined, so the refusal comes from the
    // declaration itself and not from a syntax error.
    l.Executar("<!DOCTYPE eSocial [<!ENTITY x \"y\">]><eSocial>&x;</eSocial>");
    ADD_FAILURE();
  } catch (const pl::Exception& e) {
    // Only the start is compared, as the reason that follows is not fixed by this test.
    EXPECT_EQ(std::string(e.what()).rfind("Não foi possível carregar o XML: b.xml Evento: S-1200. ", 0), 0u)
        << e.what();
  }
  EXPECT_FALSE(gLidoPadrao.carregou);
  // Here evtRemun is left open, and the text goes through the bind instead of straight to the
  // reader.
  EXPECT_THROW(Rodar("<eSocial><evtRemun></eSocial>", true), pl::Exception);
  EXPECT_FALSE(gLidoPadrao.carregou);
}

// A plain TEST, since the static helpers need no database.
TEST(LeitorPadraoeSocialElementos, OpcionalComPrefixoOuAtributosEstaPresente) {
  pl::TnXMLDocument d;
  d.LoadFromText(
      "<p xmlns:x=\"urn:x\"><a>1</a><x:b>2</x:b><c k=\"1\">3</c><q><d>4</d></q><n>abc</n><z>0012</z></p>");
  const pl::TnXMLNode p = d.DocumentElement();
  // The b element is found by its local name despite its prefix. The d element sits inside q and
  // is not a direct child, and A differs in case, so both count as absent.
  const std::pair<const char*, const char*> casos[] = {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", ""}, {"A", ""}};
  for (const auto& [tag, valor] : casos) {
    // An empty expected value marks an absent element, so one table serves both helpers.
    EXPECT_EQ(TnMoxLeitoreSocialPadrao::TemElemento(p, tag), *valor != '\0') << tag;
    EXPECT_EQ(TnMoxLeitoreSocialPadrao::ValorOpcional(p, tag), valor) << tag;
  }
  // Leading zeros are accepted and the number is read as decimal: "0012" gives 12.
  EXPECT_EQ(TnMoxLeitoreSocialPadrao::InteiroOpcional(p, "z"), 12);
  EXPECT_EQ(TnMoxLeitoreSocialPadrao::InteiroOpcional(p, "ausente"), 0);
  // Optional covers absence only. A value that is present but is not a number still throws, and
  // Inteiro throws on absence as well.
  EXPECT_THROW(TnMoxLeitoreSocialPadrao::InteiroOpcional(p, "n"), pl::Exception);
  EXPECT_THROW(TnMoxLeitoreSocialPadrao::Inteiro(p, "ausente"), pl::Exception);
  // An empty node is accepted and simply has no elements.
  EXPECT_FALSE(TnMoxLeitoreSocialPadrao::TemElemento(pl::TnXMLNode(), "a"));
}

// Covers the TEST_P cases only; the plain TEST above runs once.
INSTANTIATE_TEST_SUITE_P(Firebird, LeitorPadraoeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeitorPadraoeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
