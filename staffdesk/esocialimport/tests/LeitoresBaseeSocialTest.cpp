// The reader framework (reader base, per-event Binds, return envelopes) and
// the non-periodic utilities, over hand-written event files.
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxEventoRetornoUtil.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2230.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;
using pl::TneSocialEvento;

// A minimal contract change event. The tests also give it to the S-2200 and S-1200 Binds, which
// works because the test reader records the text without looking at which event it holds.
const std::string kEvento =
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltContratual/v_S_01_02_00\"><evtAltContratual "
    "Id=\"ID1\"><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador></evtAltContratual>"
    "</eSocial>";

std::string Download(const std::string& extra = "") {
  // The receipt part uses a prefix on its elements, blanks around the number and a time with
  // fraction and offset, so the envelope reader has to cope with all three. The extra text goes in
  // after the receipt.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID1\">" +
         kEvento + "</evento><recibo><eSocial xmlns=\"urn:recibo\"><r:retornoEvento xmlns:r=\"urn:recibo\"><r:recibo>"
         "<r:nrRecibo> 1.2.0000000000000000001 </r:nrRecibo></r:recibo><r:processamento><r:dhProcessamento>"
         "2024-05-10T14:30:15.123-03:00</r:dhProcessamento></r:processamento><r:codCBO>252105</r:codCBO>"
         "</r:retornoEvento></eSocial></recibo>" +
         extra + "</retornoProcessamentoDownload></eSocial>";
}

TEST(LeitoresBaseConversoes, DatasEValores) {
  EXPECT_DOUBLE_EQ(TnMoxeSocialEventoBindBase::ParseDate("2021-03-15"), pl::EncodeDate(2021, 3, 15));
  // Day first, empty, a day that does not exist and a month without its zero: the format is strict
  // yyyy-mm-dd. Each raises an error that repeats the text as received, so the empty one ends
  // right after the blank.
  for (const char* ruim : {"15/03/2021", "", "2021-02-30", "2021-3-15"}) {
    try {
      TnMoxeSocialEventoBindBase::ParseDate(ruim);
      ADD_FAILURE() << ruim;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Data Inválida ") + ruim);
    }
  }
  // Amounts are lenient where dates are strict: anything that is not a plain number with a decimal
  // point gives 0 without an error. "1.234,56" therefore becomes 0 and not 1234.56.
  const std::pair<const char*, double> valores[] = {{"1234.56", 1234.56}, {"1.234,56", 0}, {"", 0},
                                                    {"-10.5", -10.5},     {"abc", 0},       {"7", 7}};
  for (const auto& [t, v] : valores) EXPECT_DOUBLE_EQ(TnMoxeSocialEventoBindBase::ParseCurrency(t), v) << t;
}

TEST(LeitoresBaseEnvelope, ArquivoSemEnvelopeDownloadECompleto) {
  // With no envelope the whole text is the event, returned unchanged, and the receipt is "0" while
  // the CBO and the processing time stay empty.
  auto plano = TnMoxEventoRetornoUtil::New();
  plano->SetXML(kEvento);
  EXPECT_FALSE(plano->IsEventoRetorno());
  EXPECT_EQ(plano->GetNumeroRecibo(), "0");
  EXPECT_EQ(plano->GetCBOCargo(), "");
  EXPECT_TRUE(plano->GetDataHoraProcessamento().IsClear());
  EXPECT_EQ(plano->GetXMLEventoTexto(), kEvento);

  // A download envelope that also mentions the complete envelope is a download.
  auto d = TnMoxEventoRetornoUtil::New();
  d->SetXML(Download("<obs>retornoEventoCompleto</obs>"));
  EXPECT_TRUE(d->IsEventoRetorno());
  EXPECT_EQ(d->GetNumeroRecibo(), "1.2.0000000000000000001");
  EXPECT_EQ(d->GetCBOCargo(), "252105");
  // The time is kept as written, 14:30:15, without applying the -03:00 offset. The tolerance of
  // 1e-5 day is about 0.86 seconds, enough to absorb the .123 fraction.
  EXPECT_NEAR(d->GetDataHoraProcessamento().AsDateTime(), pl::EncodeDateTime(2024, 5, 10, 14, 30, 15), 1e-5);
  // The event inside the envelope comes out as a document of its own, so paths start at the
  // event's eSocial element and are the same as for a bare file.
  auto ev = d->GetXMLEvento();
  EXPECT_EQ(ev->DocumentElement().LocalName(), "eSocial");
  EXPECT_EQ(ev->Node("eSocial/evtAltContratual/ideEmpregador/nrInsc").Text(), "12345678");

  auto c = TnMoxEventoRetornoUtil::New();
  // The complete envelope is a separate kind: IsEventoRetorno is false for it, yet its receipt and
  // event are read. Code that tests only IsEventoRetorno would treat it as a bare file.
  c->SetXML("<eSocial><retornoEventoCompleto><evento>" + kEvento +
            "</evento><recibo><nrRecibo>9.9</nrRecibo></recibo></retornoEventoCompleto></eSocial>");
  EXPECT_FALSE(c->IsEventoRetorno());
  EXPECT_TRUE(c->IsEventoCompleto());
  EXPECT_EQ(c->GetNumeroRecibo(), "9.9");
  EXPECT_EQ(c->GetXMLEvento()->Node("eSocial/evtAltContratual").Attribute("Id"), "ID1");

  EXPECT_THROW(TnMoxEventoRetornoUtil::New()->SetXML("<eSocial><a></eSocial>"), pl::Exception);
  // This text is well formed, but a document that declares its own entities is refused all the
  // same.
  EXPECT_THROW(TnMoxEventoRetornoUtil::New()->SetXML("<!DOCTYPE x [<!ENTITY a \"b\">]><eSocial>&a;</eSocial>"),
               pl::Exception);
}

// A reader of the tests: keeps what it was given and what it did.
struct TLeituraTeste {
  // Starts at -1 because 0 is a real expected result: the S-2200 Bind passes version 0 for code 3.
  // With 0 as the start, a reader that never ran would look correct.
  int versao = -1;
  std::string recibo, diretorio, texto;
  int sequenciaImportacao = -1;
  bool automatizada = false;
  bool importou = false, recusou = false;
};
// Global because the Bind creates the reader itself through the registered creator, so a test has
// no object on which to look at the result. SetUp resets it before each test.
TLeituraTeste gLeitura;
bool gAceitar = true;

class TLeitorTeste : public TnMoxeSocialEventoBindBase {
 public:
  using TnMoxeSocialEventoBindBase::TnMoxeSocialEventoBindBase;
  bool ValidarEvento() override { return gAceitar; }
  void RegistrarAvisoValidacao() override { gLeitura.recusou = true; }
  void ImportarEvento() override { gLeitura.importou = true; }
  void Executar(const std::string& xml) override {
    // Copies the protected fields at the moment of execution, when the Bind has finished setting
    // them.
    gLeitura.versao = static_cast<int>(FVersaoLeiaute);
    gLeitura.recibo = FNrRecibo;
    gLeitura.diretorio = FDiretorio;
    gLeitura.sequenciaImportacao = FSequenciaImportacao;
    gLeitura.automatizada = FImportacaoAutomatizada;
    gLeitura.texto = xml;
    // The base does the real work: it parses the text, asks ValidarEvento and then calls either
    // ImportarEvento or RegistrarAvisoValidacao. The values are recorded before it, so they
    // survive if it throws.
    TnMoxeSocialEventoBindBase::Executar(xml);
  }
};

TnCriadorLeitoreSocial CriadorTeste() {
  return [](pl::TnAviso* a, const std::string& n, int s, pl::TneSocialVersaoLeiaute v, const std::string& r) {
    return std::make_unique<TLeitorTeste>(a, n, s, v, r);
  };
}

class LeitoresBaseeSocial : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be checked here
    // before going on.
    if (IsSkipped()) return;
    gLeitura = {};
    gAceitar = true;
    // Creators are registered for more codes than some Binds accept. A refusal in the tests
    // therefore comes from the Bind's own table and not from an empty registry.
    for (int c : {3, 4, 5, 6, 7, 9, 10, 11, 12}) {
      RegistrarLeitoreSocial(TneSocialEvento::neS2206, c, CriadorTeste());
      RegistrarLeitoreSocial(TneSocialEvento::neS2200, c, CriadorTeste());
      RegistrarLeitoreSocial(TneSocialEvento::neS1200, c, CriadorTeste());
    }
  }
  void TearDown() override {
    // The registry outlives the test, so the list of codes and events must match the one in SetUp
    // or a test reader would stay behind for later tests.
    for (int c : {3, 4, 5, 6, 7, 9, 10, 11, 12}) {
      RemoverLeitoreSocial(TneSocialEvento::neS2206, c);
      RemoverLeitoreSocial(TneSocialEvento::neS2200, c);
      RemoverLeitoreSocial(TneSocialEvento::neS1200, c);
    }
    FixtureImportacaoeSocial::TearDown();
  }
  void Rodar(TnMoxeSocialEventoBind& b, int codigo, const std::string& xml = kEvento) {
    // Everything is set before Executar. The receipt "1.2.3", the sequence 7 and the automated
    // flag are values that the cases below expect to find again in the reader.
    b.SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(codigo))
        .SetConteudoXml(xml)
        .SetNomeArquivo("a.xml")
        .SetDiretorio("/pasta/")
        .SetNrRecibo("1.2.3")
        .SetSequenciaImportacao(7)
        .SetImportacaoAutomatizada(true)
        .SetAvisos(&avisos_);
    b.Executar();
  }
  pl::TnAviso avisos_;
};

TEST_P(LeitoresBaseeSocial, CodigosDeLeiautePorEvento) {
  // Each row gives the code passed in and what must reach the reader. The S-2206 Bind turns 5 into
  // 6, whereas the S-1200 Bind turns 6 into 5, so the conversion belongs to each event. The S-2206
  // Bind refuses 3 and 10 although a creator is registered for both.
  struct {
    std::function<std::shared_ptr<TnMoxeSocialEventoBind>()> bind;
    int codigo;
    bool lido;
    int versao;
    const char* recibo;
    int seqImportacao;
  } casos[] = {
      {TnMoxeSocialEventoS2206Bind::New, 11, true, 11, "1.2.3", 7},
      {TnMoxeSocialEventoS2206Bind::New, 5, true, 6, "1.2.3", 7},
      {TnMoxeSocialEventoS2206Bind::New, 3, false, 0, "", 0},
      {TnMoxeSocialEventoS2206Bind::New, 10, false, 0, "", 0},
      {TnMoxeSocialEventoS2206Bind::New, 8, false, 0, "", 0},
      {TnMoxeSocialEventoS2200Bind::New, 3, true, 0, "", 0},  // folder only; no version nor receipt
      {TnMoxeSocialEventoS1200Bind::New, 6, true, 5, "1.2.3", 7},
  };
  for (const auto& c : casos) {
    gLeitura = {};
    auto b = c.bind();
    if (!c.lido) {
      try {
        Rodar(*b, c.codigo);
        ADD_FAILURE() << c.codigo;
      } catch (const pl::Exception& e) {
        EXPECT_STREQ(e.what(),
                     "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis no "
                     "sistema.");
      }
      // The code is refused before any reader is created, so there is none to ask for.
      EXPECT_EQ(b->GetEventoBase(), nullptr);
      continue;
    }
    Rodar(*b, c.codigo);
    EXPECT_EQ(gLeitura.versao, c.versao) << c.codigo;
    EXPECT_EQ(gLeitura.recibo, c.recibo) << c.codigo;
    EXPECT_EQ(gLeitura.sequenciaImportacao, c.seqImportacao) << c.codigo;
    // The automated flag goes together with the sequence: a row that expects 7 expects true, and
    // the S-2200 row, which passes neither, expects false.
    EXPECT_EQ(gLeitura.automatizada, c.seqImportacao == 7) << c.codigo;
    EXPECT_EQ(gLeitura.diretorio, "/pasta/");
    EXPECT_EQ(gLeitura.texto, kEvento);
    EXPECT_TRUE(gLeitura.importou);
  }
}

TEST_P(LeitoresBaseeSocial, ValidacaoRecusadaEArquivoMalFormado) {
  gAceitar = false;
  TnMoxeSocialEventoS2206Bind b;
  Rodar(b, 12);
  EXPECT_TRUE(gLeitura.recusou);
  EXPECT_FALSE(gLeitura.importou);
  TnMoxeSocialEventoS2206Bind mal;
  // A file with mismatched tags raises an error out of Executar; it does not end as a refused
  // validation.
  EXPECT_THROW(Rodar(mal, 12, "<eSocial>\n<a>\n</eSocial>"), pl::Exception);
  // A code with a reader in the table whose reader is not registered.
  RemoverLeitoreSocial(TneSocialEvento::neS2230, 12);
  TnMoxeSocialEventoS2230Bind sem;
  try {
    Rodar(sem, 12);
    ADD_FAILURE();
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "TnMoxeSocialEventoS2230Bind.Executar: não disponível ainda");
  }
  // S-2230 is not in the list that the fixture registers and removes, so the real readers have to
  // be put back here for the tests that follow.
  RegistrarLeitoresS2230();
}

TEST_P(LeitoresBaseeSocial, UtilitariosNaoPeriodicos) {
  for (const char* sql : {
           "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 2, '12345678000271')",
           "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, CPFRESPCNO) VALUES (2, 1, '98765432000110', "
           "'11122233396')",
           "INSERT INTO ORGAOEMISSOR (CODIGOORGAOEMISSOR, SIGLAORGAOEMISSOR) VALUES (5, 'SSP')",
           "INSERT INTO CONSELHOPROFIS (CODIGOCONSELHO, SIGLACONSELHO) VALUES (3, 'CRM')",
       })
    pl::ExecutarSQLDireto(sql);
  // The answer depends on the active company: the number must belong to it, not merely exist in
  // ESTAB. This is why the CPF of company 2 is refused now and accepted once 2 is active.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  EXPECT_TRUE(TnMoxNaoPeriodicosUtil::InscricaoXMLValida(1, "12345678"));
  EXPECT_TRUE(TnMoxNaoPeriodicosUtil::InscricaoXMLValida(1, "12.345.678/0002-71"));
  EXPECT_FALSE(TnMoxNaoPeriodicosUtil::InscricaoXMLValida(1, "98765432"));  // another company's
  EXPECT_FALSE(TnMoxNaoPeriodicosUtil::InscricaoXMLValida(2, "11122233396"));
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  EXPECT_TRUE(TnMoxNaoPeriodicosUtil::InscricaoXMLValida(2, "111.222.333-96"));
  // An active company that is not a number gives false and not a conversion error.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "x");
  EXPECT_FALSE(TnMoxNaoPeriodicosUtil::InscricaoXMLValida(1, "12345678"));
  pl::LimparExternalVars();

  // The first eight digits, the full number and the CPF of CPFRESPCNO all lead to the company, and
  // an unknown number gives 0. The external variables are already cleared, so no active company is
  // needed.
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoEmpresa("12345678"), 1);
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoEmpresa("12345678000190"), 1);
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoEmpresa("11122233396"), 2);
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoEmpresa("55555555"), 0);
  // Blank and unknown differ: no number at all falls back to establishment 1, while a number that
  // matches none gives 0.
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoEstabelecimento("  ", 1), 1);
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoEstabelecimento("12345678000271", 1), 2);
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoEstabelecimento("00000000000000", 1), 0);
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoEstabelecimento("11122233396", 2), 1);
  // The issuer text joins the issuer and the state: "SSPSP" is found as SSP, code 5. The code is
  // returned as text, and an issuer that is not in the table gives an empty one.
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetOrgaoEmissorRG("SSPSP"), "5");
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetOrgaoEmissorRG("DETRANRJ"), "");
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetSiglaEstadoRG("SSPSP"), "SP");
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetSiglaEstadoRG(" "), "");
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoConselho("CRM"), "3");
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetCodigoConselho(""), "");
  const int unidades[][2] = {{1, 5}, {2, 4}, {3, 1}, {4, 1}, {5, 1}, {6, 6}, {7, 2}};
  for (const auto& u : unidades) EXPECT_EQ(TnMoxNaoPeriodicosUtil::GetUnidadeSalarioFixo(u[0]), u[1]);
  EXPECT_TRUE(TnMoxNaoPeriodicosUtil::GetOptanteFGTS("721"));
  EXPECT_FALSE(TnMoxNaoPeriodicosUtil::GetOptanteFGTS("101"));
}

// Storing an imported change removes only the history rows its own store
// added: a user's pending change of the same contract keeps its row.
TEST_P(LeitoresBaseeSocial, ExcluirHistoricoSoDoQueOArmazenamentoGravou) {
  auto hs = [](int seq, int contrato) {
    pl::ExecutarSQLDireto("INSERT INTO AFASTAMENTOHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, OPERACAO) VALUES "
                          "(1, :S, :C, 1)",
                          pl::Variant(std::vector<pl::Variant>{seq, contrato}));
  };
  hs(1, 10);  // the user's change, not sent yet
  hs(2, 11);  // another contract
  // Taken before the store writes anything, this is the boundary that protects the user's row. It
  // looks at contract 10 alone: sequence 2 exists but belongs to contract 11, so the answer is 1.
  const std::int64_t antes = TnMoxNaoPeriodicosUtil::MaiorSeqHistorico("AFASTAMENTOHS", 1, 10);
  EXPECT_EQ(antes, 1);
  hs(3, 10);  // the rows the import's store wrote
  hs(4, 10);
  // Removes the rows of contract 10 above the boundary, 3 and 4, and leaves row 1. Taking the
  // boundary after the store would give 4, and nothing would be removed.
  TnMoxNaoPeriodicosUtil::ExcluirHistorico("AFASTAMENTOHS", 1, 10, antes);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM AFASTAMENTOHS WHERE CODIGOFUNCCONTR = 10"), 1);
  EXPECT_EQ(Inteiro("SELECT SEQHISTORICO FROM AFASTAMENTOHS WHERE CODIGOFUNCCONTR = 10"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM AFASTAMENTOHS WHERE CODIGOFUNCCONTR = 11"), 1);
  // A contract with no history gives 0, a boundary below the sequences used here.
  EXPECT_EQ(TnMoxNaoPeriodicosUtil::MaiorSeqHistorico("AFASTAMENTOHS", 1, 99), 0);
  // An unknown table and a name with a second statement in it end in the same general message,
  // without the database's own text.
  for (const char* tabela : {"TABELAINEXISTENTEHS", "AFASTAMENTOHS; DROP TABLE EMPRESA"}) {
    try {
      TnMoxNaoPeriodicosUtil::ExcluirHistorico(tabela, 1, 10, 0);
      ADD_FAILURE() << tabela;
    } catch (const pl::Exception& e) {
      EXPECT_STREQ(e.what(), "Erro ao excluir o histórico");
    }
  }
  // The company is still there, so the second statement in the table name was not run.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM EMPRESA"), 1);
}

INSTANTIATE_TEST_SUITE_P(Firebird, LeitoresBaseeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeitoresBaseeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
