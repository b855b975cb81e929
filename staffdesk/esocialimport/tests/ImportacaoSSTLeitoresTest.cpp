// The SST event readers behind their Binds: every event and layout read
// into a queued transaction with its data row, the reader each layout code
// picks, the contract of an S-2240 by its registration (also when the file
// writes prefixes), refusals recorded, and files that cannot be read.
#include <typeinfo>

#include "platform/ledger/eSocialUtil.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/sst/nMoxeSocialEventoSST.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoSST.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Base of the parameterised tests below, each of which runs once per database. GoogleTest builds a
// new object per test, so the notices in avisos_ start empty each time but add up over several
// Rodar calls within one test.
class LeitoresSST : public FixtureImportacaoSST {
 protected:
  // Runs one file through the event's SST Bind.
  template <class Bind>
  std::unique_ptr<Bind> Rodar(const std::string& xml, int codigo, const std::string& arquivo = "a.xml",
                              int sequencia = 3) {
    // The Bind is handed back after it has run because callers ask it, through GetEventoBase,
    // which reader it picked. It receives the address of avisos_, a fixture member, which outlives
    // the returned object.
    auto p = std::make_unique<Bind>();
    Bind& b = *p;
    b.SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(codigo))
        .SetConteudoXml(xml)
        .SetNomeArquivo(arquivo)
        .SetSequencia(sequencia)
        .SetAvisos(&avisos_);
    // An exception from here passes through to the caller, and the unique_ptr frees the Bind on
    // the way out.
    b.Executar();
    return p;
  }
  // Counts the whole table without a filter, so a test may compare it with an absolute number only
  // if it knows every row it queued.
  int Transacoes() { return Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"); }
  pl::TnAviso avisos_;
};

TEST_P(LeitoresSST, CadaEventoELeiauteViraTransacaoNaFila) {
  struct Caso {
    const char* evento;
    int codigo;
    const char* tabela;
    const char* coluna;  // a value the reader handed to the data row
    const char* valor;
    const char* leitor;  // the reader class the Bind picks
  };
  // Codes 7 and 8 share one S-2210 reader, while 9, 11 and 12 each have their own. The evtToxic
  // rows start at 11 because the Bind has no reader below that. The row totals checked after the
  // loop depend on this table: 5 + 4 + 2 + 4 = 15 events.
  const Caso casos[] = {
      {"evtCAT", 7, "ESOCIALDADOSS2210", "TIPOCAT", "2", typeid(TnMoxeSocialEventoS2210_01_00_00_Simplificado).name()},
      {"evtCAT", 8, "ESOCIALDADOSS2210", "TIPOCAT", "2", typeid(TnMoxeSocialEventoS2210_01_00_00_Simplificado).name()},
      {"evtCAT", 9, "ESOCIALDADOSS2210", "TIPOCAT", "2", typeid(TnMoxeSocialEventoS2210_01_01_00).name()},
      {"evtCAT", 11, "ESOCIALDADOSS2210", "TIPOCAT", "2", typeid(TnMoxeSocialEventoSSTS2210_01_02_00).name()},
      {"evtCAT", 12, "ESOCIALDADOSS2210", "TIPOCAT", "2", typeid(TnMoxeSocialEventoSSTS2210_01_03_00).name()},
      {"evtMonit", 8, "ESOCIALDADOSS2220", "CODIGOEXAMEMED", "1", typeid(TnMoxeSocialEventoS2220_01_00_00_Simplificado).name()},
      {"evtMonit", 9, "ESOCIALDADOSS2220", "CODIGOEXAMEMED", "1", typeid(TnMoxeSocialEventoS2220_01_01_00).name()},
      {"evtMonit", 11, "ESOCIALDADOSS2220", "CODIGOEXAMEMED", "1", typeid(TnMoxeSocialEventoSSTS2220_01_02_00).name()},
      {"evtMonit", 12, "ESOCIALDADOSS2220", "CODIGOEXAMEMED", "1", typeid(TnMoxeSocialEventoSSTS2220_01_03_00).name()},
      {"evtToxic", 11, "ESOCIALDADOSS2221", "CODIGOFUNCCONTR", "20", typeid(TnMoxeSocialEventoSSTS2221_01_02_00).name()},
      {"evtToxic", 12, "ESOCIALDADOSS2221", "CODIGOFUNCCONTR", "20", typeid(TnMoxeSocialEventoSSTS2221_01_03_00).name()},
      {"evtExpRisco", 7, "ESOCIALDADOSS2240", "CODIGOFUNCCONTR", "20", typeid(TnMoxeSocialEventoS2240_01_00_00_Simplificado).name()},
      {"evtExpRisco", 9, "ESOCIALDADOSS2240", "CODIGOFUNCCONTR", "20", typeid(TnMoxeSocialEventoS2240_01_01_00).name()},
      {"evtExpRisco", 11, "ESOCIALDADOSS2240", "CODIGOFUNCCONTR", "20", typeid(TnMoxeSocialEventoS2240_01_02_00).name()},
      {"evtExpRisco", 12, "ESOCIALDADOSS2240", "CODIGOFUNCCONTR", "20", typeid(TnMoxeSocialEventoS2240_01_03_00).name()},
  };
  int n = 0;
  for (const Caso& c : casos) {
    TnXmlSST x;
    x.Evento = c.evento;
    x.Codigo = c.codigo;
    // The suffix runs from 10 to 24 over the 15 rows, so it stays at two digits and each Id keeps
    // the same length. The Id must be unique because the transaction is looked up by it below.
    x.Id = "ID11234567800000020240603100000000" + std::to_string(10 + n++);
    // n was already incremented on the line before, so the first row sees n = 1 and gets 1, the
    // second sees n = 2 and gets 2, and so on in turn.
    x.IndRetif = n % 2 ? 1 : 2;  // a rectifying event is read like any other
    const std::string xml = x.Texto();
    // Checked against the schema before the run, so that a failure further down points to the
    // reader and not to a badly built sample.
    EXPECT_EQ(ErrosXSDSST(xml, c.codigo), "") << c.evento << " " << c.codigo;
    const std::string ev = c.evento;
    // One of the four tests below must match the event name. A row with a new event needs its own
    // line here, otherwise b stays null and the next assertion dereferences it.
    std::unique_ptr<TnMoxeSocialEventoBind> b;
    if (ev == "evtCAT") b = Rodar<TnMoxeSocialEventoS2210Bind>(xml, c.codigo);
    if (ev == "evtMonit") b = Rodar<TnMoxeSocialEventoS2220Bind>(xml, c.codigo);
    if (ev == "evtToxic") b = Rodar<TnMoxeSocialEventoS2221Bind>(xml, c.codigo);
    if (ev == "evtExpRisco") b = Rodar<TnMoxeSocialEventoS2240Bind>(xml, c.codigo);
    ASSERT_NE(b->GetEventoBase(), nullptr);
    // typeid gives the class of the object itself, not of the declared type, when applied to a
    // reference to a polymorphic class. The null check has to come first.
    const TnMoxeSocialEventoBindBase& base = *b->GetEventoBase();
    const std::string leitor = typeid(base).name();
    EXPECT_EQ(leitor, c.leitor) << c.evento << " " << c.codigo;
    // Selected by Id because the table keeps the transactions of the earlier rows too.
    auto t = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO, STATUS, IMPORTACAOSST, NOMEARQIMPORTACAO, EVENTO FROM "
                             "ESOCIALTRANSACAO WHERE IDEVENTO = :I",
                             pl::Variant(x.Id));
    ASSERT_FALSE(t->Eof()) << c.evento << " " << c.codigo << "\n" << avisos_.ParaTexto();
    EXPECT_EQ(t->FieldByName("STATUS")->AsInteger(), 1);
    EXPECT_EQ(t->FieldByName("IMPORTACAOSST")->AsInteger(), 1);
    EXPECT_EQ(t->FieldByName("NOMEARQIMPORTACAO")->AsString(), "a.xml");
    // This key ties the transaction to its data row and to its stored XML, both checked next.
    const long long codigo = t->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt();
    EXPECT_EQ(Texto(std::string("SELECT ") + c.coluna + " FROM " + c.tabela + " WHERE CODIGOESOCIALTRANSACAO = " +
                    std::to_string(codigo)),
              c.valor)
        << c.evento << " " << c.codigo;
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(codigo)), 1);
  }
  // All four event names differ only in their digits, so the smallest string is S-2210. This shows
  // that EVENTO holds the event's number and not the element name such as evtCAT.
  EXPECT_EQ(Texto("SELECT MIN(EVENTO) FROM ESOCIALTRANSACAO"), "S-2210");
  // The values of each event reached its data row.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2210 WHERE DATACAT = DATE '2024-05-10'"), 5);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2220 WHERE DATAEXAME = DATE '2024-06-01'"), 4);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2221 WHERE DATAEXAME = DATE '2024-06-05'"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2240 WHERE DATAINICIO = DATE '2024-01-15'"), 4);
}

// The contract is asked from the reader itself, not from a stored row. M-2022 is the telling case:
// it must give 20, whereas a reader that missed the registration would fall back to 10, the same
// answer as for M-2019.
TEST_P(LeitoresSST, S2240PelaMatriculaMesmoComPrefixo) {
  struct {
    const char* matricula;
    const char* prefixo;
    int contrato;
  } casos[] = {
      {"M-2019", "", 10},
      {"M-2022", "", 20},
      {"M-2022", "es", 20},  // a prefixed element is the same element
      {"", "", 10},          // no registration: the first contract of the CPF
  };
  int n = 0;
  for (const auto& c : casos) {
    TnXmlSST x;
    x.Evento = "evtExpRisco";
    x.Codigo = 12;
    x.Matricula = c.matricula;
    x.Prefixo = c.prefixo;
    x.Id = "ID11234567800000020240603100000000" + std::to_string(50 + n++);
    EXPECT_EQ(ErrosXSDSST(x.Texto(), 12), "") << c.prefixo;
    auto b = Rodar<TnMoxeSocialEventoS2240Bind>(x.Texto(), 12);
    // GetEventoBase returns the general base type. The cast reaches the SST part that knows
    // registration and contract, and a null result means the Bind picked a reader of another
    // family.
    auto* leitor = dynamic_cast<TnMoxeSocialEventoSSTLeitor*>(b->GetEventoBase());
    ASSERT_NE(leitor, nullptr);
    // Compared before the contract so that a failure shows whether the registration was misread or
    // the lookup went wrong.
    EXPECT_EQ(leitor->GetMatriculaVinculo(), c.matricula) << c.prefixo;
    EXPECT_EQ(leitor->CodigoContrato(), c.contrato) << c.matricula << " " << c.prefixo;
  }
}

TEST_P(LeitoresSST, RecusaGravaAMensagemENadaDaTransacao) {
  TnXmlSST x;
  x.Inscricao = "99999999";  // no company imports SST for this employer
  x.Matricula = "M-2019";
  // File name and sequence differ from Rodar's defaults, so finding "asos.xml" and 7 in the
  // message row proves they came through the setters.
  Rodar<TnMoxeSocialEventoS2220Bind>(x.Texto(), 11, "asos.xml", 7);
  EXPECT_EQ(Transacoes(), 0);
  auto m = pl::ExecutarSQL("SELECT SEQ, NOMEARQ, CODIGOEMPRESA, INSCRFEDERAL, MATRICULAESOCIAL, CPFFUNC, EVENTO, "
                           "MENSAGEM FROM IMPORTACAOSSTMENSAGENS");
  ASSERT_FALSE(m->Eof());
  EXPECT_EQ(m->FieldByName("SEQ")->AsInteger(), 7);
  EXPECT_EQ(m->FieldByName("NOMEARQ")->AsString(), "asos.xml");
  // Zero stands for no company found. The registration and CPF are still filled in, because they
  // come from the file and let the user trace the refused event.
  EXPECT_EQ(m->FieldByName("CODIGOEMPRESA")->AsInteger(), 0);
  EXPECT_EQ(m->FieldByName("INSCRFEDERAL")->AsString(), "99999999");
  EXPECT_EQ(m->FieldByName("MATRICULAESOCIAL")->AsString(), "M-2019");
  EXPECT_EQ(m->FieldByName("CPFFUNC")->AsString(), "12345678909");
  EXPECT_EQ(m->FieldByName("EVENTO")->AsString(), "S-2220");
  // rfind with position 0 matches only at the start of the text, so this checks the beginning of
  // the message and leaves the rest free.
  EXPECT_EQ(m->FieldByName("MENSAGEM")->AsString().rfind("Não foi possível localizar o número da inscrição da Empresa", 0),
            0u);
  EXPECT_EQ(avisos_.TotalAvisos(), 1);
}

TEST_P(LeitoresSST, EnvelopesAssinaturaESemExame) {
  TnXmlSST x;
  x.Assinado = true;
  // The employee certificate is signed first and then wrapped, so the reader has to get past both
  // layers. Its Id is the default one; the other two samples set their own to stay distinct.
  Rodar<TnMoxeSocialEventoS2220Bind>(EnvelopeSST(x.Texto()), 11);
  TnXmlSST y;
  y.Evento = "evtToxic";
  y.Codigo = 12;
  y.Id = "ID1123456780000002024060310000000077";
  Rodar<TnMoxeSocialEventoS2221Bind>(EnvelopeSST(y.Texto(), true), 12);
  EXPECT_EQ(Transacoes(), 2) << avisos_.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2221"), 1);
  // What is stored is the bare event, without envelope or signature.
  pl::TnXMLDocument d;
  // The XML column holds compressed text, so it has to be unpacked before it can be parsed.
  d.LoadFromText(pl::TneSocialUtil::DescompactarXML(
      Texto("SELECT X.XML FROM ESOCIALXML X JOIN ESOCIALTRANSACAO T ON T.CODIGOESOCIALTRANSACAO = "
            "X.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = 'S-2220'")));
  // A signature would sit beside the event as a second child of the root, so exactly one child
  // proves it was dropped.
  EXPECT_EQ(d.DocumentElement().ChildNodes().size(), 1u);
  EXPECT_EQ(d.DocumentElement().ChildNodes()[0].LocalName(), "evtMonit");
  // A certificate without exams hands an empty exam date over.
  TnXmlSST z;
  z.ComExame = false;
  z.Id = "ID1123456780000002024060310000000078";
  auto b = Rodar<TnMoxeSocialEventoS2220Bind>(z.Texto(), 11);
  auto* leitor = dynamic_cast<TnMoxeSocialEventoSSTS2220Leitor*>(b->GetEventoBase());
  ASSERT_NE(leitor, nullptr);
  // Only the value handed over is checked here: an empty string, not a missing reader or an
  // exception.
  EXPECT_EQ(leitor->GetDataPrimeiroExame(), "");
}

TEST_P(LeitoresSST, ArquivoQueNaoSeLeComoOEventoSoDeixaAviso) {
  // An eSocial root without the event element, and an envelope without event.
  const std::string sem = "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtCAT/v_S_01_03_00\"><outro/></eSocial>";
  // Notices add up across the two runs of this test, so each run uses its own file name and the
  // searches below look for that name.
  Rodar<TnMoxeSocialEventoS2210Bind>(sem, 12, "cat01.xml");
  EXPECT_NE(avisos_.ParaTexto().find("Não foi Possível Carregar o Arquivo XML: cat01.xml: Evento: S-2210"),
            std::string::npos)
      << avisos_.ParaTexto();
  // S-2221 has no reader before S-1.2.
  TnXmlSST x;
  x.Evento = "evtToxic";
  Rodar<TnMoxeSocialEventoS2221Bind>(x.Texto(), 9, "tox.xml");
  EXPECT_NE(avisos_.ParaTexto().find("Não foi possível importar o XML: tox.xml Evento: S-2221 pois o leiaute"),
            std::string::npos);
  // Unlike a refusal, which writes a message row, a file that no reader could take leaves nothing
  // in either table and shows up only in the notices.
  EXPECT_EQ(Transacoes(), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPORTACAOSSTMENSAGENS"), 0);
  // Not well-formed: the Bind raises before any reader runs.
  EXPECT_THROW(Rodar<TnMoxeSocialEventoS2220Bind>("<eSocial><evtMonit>", 11), std::exception);
}

// Without an instantiation the parameterised tests have no database to run on. A further database
// needs one more line here.
INSTANTIATE_TEST_SUITE_P(Firebird, LeitoresSST, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeitoresSST, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
