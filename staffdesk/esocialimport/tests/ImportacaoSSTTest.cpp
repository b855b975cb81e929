// The occupational-safety road: company and contract look-ups, the checks
// of an event, its refusal record, and its persistence as a queued
// transaction with its data row and XML.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/sst/nMoxImportacaoSSTValidacao.h"
#include "staffdesk/esocialimport/sst/nMoxPersistirImportacaoSST.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoSST.h"

namespace {

using namespace esimp;
using namespace staffdesk;
using pl::TneSocialEvento;

// Runs the look-ups, the validator, the refusal record and the persister against the database
// named by the test parameter. SetUp adds companies to the base fixture's rows, and Transacao,
// Validador and Persistir hide the long builder chains so that a test states little more than what
// varies. The event Id kId is shared by the XML, the transaction rows, the validator and the
// persister, so their Ids collide by default and tests empty ESOCIALTRANSACAO when they need the
// Id free. Outcomes are mostly read back with SQL, which proves what was stored and not just what
// an object reports.
const char* const kNsMonit = "http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_02_00";

// An S-2220 of layout S-1.2 as the government sends it (signed or not).
std::string EventoMonit(const std::string& id, bool assinado, bool comExame = true) {
  // The Id goes into the XML attribute only. Callers pass kId so that it agrees with the IDEVENTO
  // column and with SetIDXML.
  std::string x = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"") + kNsMonit +
                  "\"><evtMonit Id=\"" + id +
                  "\"><ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
                  "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                  "<ideVinculo><cpfTrab>12345678909</cpfTrab><matricula>M-2019</matricula></ideVinculo>"
                  "<exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>2024-06-03</dtAso><resAso>1</resAso>";
  // Without this element the document holds no dtExm, which is the case of an examination with no
  // date.
  if (comExame) x += "<exame><dtExm>2024-06-01</dtExm><procRealizado>0295</procRealizado></exame>";
  x += "<medico><nmMed>Dr Paulo</nmMed><nrCRM>12345</nrCRM><ufCRM>SP</ufCRM></medico></aso>"
       "<respMonit><nmResp>Dr Paulo</nmResp><nrCRM>12345</nrCRM><ufCRM>SP</ufCRM></respMonit></exMedOcup>"
       "</evtMonit>";
  // The signature is a sibling of evtMonit in its own namespace, so it can be cut out without
  // touching the event.
  if (assinado)
    x += "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/><SignatureValue>QUJD</SignatureValue>"
         "</Signature>";
  return x + "</eSocial>";
}

const std::string kId = "ID1123456780000002024060310000000001";

// Parameterised by connection type, so the same SQL and expectations must hold on both databases.
class ImportacaoSST : public FixtureImportacaoSST {
 protected:
  // Besides company 1 importing XML from 2024 and the worker's two contracts:
  // company 1 did not before, company 2 did until 2023, company 3 (a CNO).
  void SetUp() override {
    FixtureImportacaoSST::SetUp();
    // A skip raised in the base SetUp ends only that function. Without this check the inserts
    // below would still run with no usable connection.
    if (IsSkipped()) return;
    // Company 2 holds setting 4 from 2023 and setting 2 from 2024, so a look-up that accepts some
    // row with 4, and not the latest one, finds it wrongly. Company 3 has an empty INSCRFEDERAL
    // and can be reached only through the punctuated CPFRESPCNO.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Obra')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (2, 1, '12345678000271')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, CPFRESPCNO) VALUES (3, 1, '', "
             "'987.654.321-00')",
             "INSERT INTO CFGPPPSST (CODIGOEMPRESA, DATAINICIOPPPSST, UTILIZAPPPSST) VALUES (1, DATE '2023-01-01', 1)",
             "INSERT INTO CFGPPPSST (CODIGOEMPRESA, DATAINICIOPPPSST, UTILIZAPPPSST) VALUES (2, DATE '2023-01-01', 4)",
             "INSERT INTO CFGPPPSST (CODIGOEMPRESA, DATAINICIOPPPSST, UTILIZAPPPSST) VALUES (2, DATE '2024-01-01', 2)",
             "INSERT INTO CFGPPPSST (CODIGOEMPRESA, DATAINICIOPPPSST, UTILIZAPPPSST) VALUES (3, DATE '2024-01-01', 4)",
         })
      pl::ExecutarSQLDireto(sql);
  }

  // Inserts a bare transaction of company 1. The caller picks the code, so it must differ from the
  // codes already in the table. The defaults give it the Id and event that Persistir uses, which
  // makes it a candidate for closing.
  void Transacao(std::int64_t codigo, int status, const std::string& id = kId, const char* evento = "S-2220") {
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "IDEVENTO) VALUES (1, :C, :E, :S, :I)",
                          pl::Variant(std::vector<pl::Variant>{static_cast<long long>(codigo), evento, status, id}));
  }

  // Builds a validator whose checks pass unless an argument breaks one. Pass 0 as empresa or
  // contrato to stand for a look-up that found nothing. The validator receives the address of
  // avisos, so that object has to outlive it.
  std::shared_ptr<TnMoxValidarPersistenciaDados> Validador(pl::TnAviso& avisos, int empresa, int contrato,
                                                            const std::string& xml) {
    auto v = TnMoxValidarPersistenciaDados::New();
    v->SetNomeArquivo("asos.xml")
        .SetAvisos(&avisos)
        .SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(11))
        .SetCodigoFuncContr(contrato)
        .SetCodigoEmpresa(empresa)
        .SetXML(xml)
        .SetIDXML(kId)
        .SetEvento("S-2220");
    return v;
  }

  // The persister of an S-2220 filled as the reader fills it.
  bool Persistir(pl::TnAviso& avisos, const std::string& xml, const std::string& dataExame, std::int64_t* codigo = nullptr) {
    // The new persister already carries a transaction code, which is read several times below
    // before anything is saved.
    auto p = TnMoxPersistirImportacaoSST::New();
    p->SetAvisos(&avisos).SetNomeArquivo("asos.xml").SetSequencia(5);
    p->EsocialTransacao().SetNomeArquivo("asos.xml").SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(11));
    p->EsocialTransacao().SetCodigoEmpresa(1).SetEvento("S-2220").SetIDXML(kId).SetOrigemTransacao();
    // The event must be set before this call, because the class behind EventoSST follows from it.
    // The static_cast is unchecked and holds only for S-2220; another event needs its own class.
    auto* dados = static_cast<TnMoxPersistirEsocialDadosS2220ImportacaoSST*>(p->EventoSST());
    dados->SetCodigoExameMed(1).SetDataExameMed(dataExame);
    // The data row and the XML row both take the code of the transaction. That shared code is what
    // ties the three records together.
    dados->GetESocialDadosBase().SetCodigoEmpresa(1).SetCodigoEsocialTransacao(
        p->EsocialTransacao().GetCodigoEsocialTransacao()).SetCodigoFuncContr(20);
    p->ESocialXML().SetCodigoEmpresa(1).SetCodigoEsocialTransacao(p->EsocialTransacao().GetCodigoEsocialTransacao()).SetXML(xml);
    // Handed out before saving, so the caller has the code even when PersistirDados fails.
    if (codigo) *codigo = p->EsocialTransacao().GetCodigoEsocialTransacao();
    return p->PersistirDados();
  }
};

// Type 1 searches by the eight-digit root of the employer's registration, type 2 by the CPF of the
// person responsible. An employer that is not found gives 0, not an error.
TEST_P(ImportacaoSST, EmpresaPelaInscricaoEConfiguracaoMaisRecente) {
  struct {
    int tipo;
    const char* numero;
    int empresa;
  } casos[] = {
      {1, "12345678", 1},     // company 2 has the same root, but its latest setting is not 4
      {1, "99999999", 0},
      {2, "98765432100", 3},  // CPF of the CNO responsible, dots and hyphen removed
      {2, "12345678909", 0},
  };
  for (const auto& c : casos) {
    // Starts at -1 so that an expected 0 proves the look-up wrote its result.
    int empresa = -1;
    TnMoxGetEmpresaImportacaoSST::New()->SetTipoIncricao(c.tipo).SetNumeroInscricao(c.numero).GetCodigoEmpresa(empresa);
    EXPECT_EQ(empresa, c.empresa) << c.numero;
  }
}

// The registration counts for S-2240 but not for S-2210: with M-2019 the first gives contract 10,
// the second still the newest contract, 20. An unknown registration does not give 0 for S-2240, it
// falls back to contract 10. Only the unknown CPF ends in 0.
TEST_P(ImportacaoSST, ContratoMaisRecenteOuPelaMatricula) {
  struct {
    TneSocialEvento evento;
    const char* cpf;
    const char* matricula;
    int contrato;
  } casos[] = {
      {TneSocialEvento::neS2220, "12345678909", "", 20},
      {TneSocialEvento::neS2210, "12345678909", "M-2019", 20},
      {TneSocialEvento::neS2240, "12345678909", "M-2019", 10},
      {TneSocialEvento::neS2240, "12345678909", "M-2022", 20},
      {TneSocialEvento::neS2240, "12345678909", "nenhuma", 10},  // the first row: the smallest registration
      {TneSocialEvento::neS2220, "11111111111", "", 0},
  };
  for (const auto& c : casos) {
    // As with the company, -1 tells an untouched variable from a contract that was not found.
    int contrato = -1;
    TnMoxGetContratoImportacaoSST::New()
        ->SetTipoEvento(c.evento)
        .SetCPFTrabalhador(c.cpf)
        .SetMatricula(c.matricula)
        .SetCodigoEmpresa(1)
        .GetCodigoContrato(contrato);
    EXPECT_EQ(contrato, c.contrato) << c.matricula;
  }
}

// Each refused row breaks a single check, so its message identifies that check. A refusal leaves
// exactly one warning, an acceptance none.
TEST_P(ImportacaoSST, ValidacaoNaOrdemComAPrimeiraFalhaDecidindo) {
  struct {
    int statusTransacao;  // -1: none
    int empresa, contrato;
    bool comExame;
    bool aceito;
    const char* inicio;
  } casos[] = {
      {-1, 1, 20, true, true, ""},
      {3, 1, 20, true, true, ""},  // a rejected transaction does not hold the Id
      {8, 1, 20, true, false, "Não foi possível importar o XML: asos.xml Evento: S-2220 pois o IDEvento já existe"},
      {1, 1, 20, true, false, "Não foi possível importar o XML: asos.xml Evento: S-2220 pois o IDEvento já existe"},
      {-1, 0, 20, true, false, "Não foi possível localizar o número da inscrição da Empresa"},
      {-1, 1, 0, true, false,
       "Não foi possível localizar o CPF e/ou Matrícula do eSocial do funcionário no XML: asos.xml Evento: S-2220"},
  };
  std::int64_t codigo = 100;
  for (const auto& c : casos) {
    // Empties the table for each row. A transaction left by the row before would hold the same Id
    // and decide the next result.
    pl::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
    if (c.statusTransacao >= 0) Transacao(++codigo, c.statusTransacao);
    pl::TnAviso avisos;
    auto v = Validador(avisos, c.empresa, c.contrato, EventoMonit(kId, false, c.comExame));
    EXPECT_EQ(v->Validar(), c.aceito) << c.statusTransacao << " " << c.empresa << " " << c.contrato;
    // rfind with position 0 is a starts-with test. An empty prefix matches everything, so accepted
    // rows put no condition on the message.
    EXPECT_EQ(v->GetMensagemErro().rfind(c.inicio, 0), 0u) << v->GetMensagemErro();
    EXPECT_EQ(avisos.TotalAvisos(), c.aceito ? 0 : 1);
  }
  // A mandatory element missing: the structure message.
  pl::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
  std::string semResultado = EventoMonit(kId, true);
  // 18 is the length of the removed text: 8 for the opening tag, 1 for the digit and 9 for the
  // closing tag. The document stays well-formed, so it is the schema check that refuses it and not
  // the parser.
  semResultado.replace(semResultado.find("<resAso>1</resAso>"), 18, "");
  pl::TnAviso avisos;
  // Company 1, contract 20 and an empty transaction table satisfy the other checks, which leaves
  // the structure as the reason for refusal.
  auto v = Validador(avisos, 1, 20, semResultado);
  EXPECT_FALSE(v->Validar());
  EXPECT_EQ(v->GetMensagemErro(),
            "Não foi possível importar o XML: asos.xml Evento: S-2220 pois o arquivo tem problema de estrutura XSD. "
            "Solicite ao emissor do XML a verificação das condições de preenchimento do XML conforme layout.");
}

// The second refusal replaces the first because old rows are deleted by company and event Id,
// without regard to SEQ. The apostrophe in the message checks that it survives the trip into SQL.
TEST_P(ImportacaoSST, RecusaDuasVezesDeixaUmaLinhaComASegundaSequencia) {
  for (int seq : {1, 2}) {
    TnMoxSetMensagemErroImportacaoSST::New()
        ->SetSequencia(seq)
        .SetIDEvento(kId)
        .SetNomeArquivo("asos.xml")
        .SetCodigoEmpresa(1)
        .SetInscricaoFederal("12345678")
        .SetCodigoFuncContr(0)
        .SetMatriculaEsocial("M-2019")
        .SetCPFFuncionario("12345678909")
        .SetEvento("S-2220")
        .SetMensagem("O XML d'Ana foi recusado")
        .SetXML(EventoMonit(kId, true))
        .GravarDado();
  }
  auto ds = pl::ExecutarSQL("SELECT SEQ, MENSAGEM, XML FROM IMPORTACAOSSTMENSAGENS");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("MENSAGEM")->AsString(), "O XML d'Ana foi recusado");
  // The refused XML is kept whole, signature included, unlike the XML stored for an accepted
  // event.
  EXPECT_EQ(ds->FieldByName("XML")->AsString(), EventoMonit(kId, true));
  // The statement is compared character by character, double spaces included, so a change of
  // spacing in the generator fails here. The quote in a'b must come out doubled.
  EXPECT_EQ(TnMoxSetMensagemErroImportacaoSST::New()->SetCodigoEmpresa(1).SetIDEvento("a'b").toSQLDeletarMensagem(),
            "DELETE  FROM IMPORTACAOSSTMENSAGENS WHERE CODIGOEMPRESA=1    AND IDEVENTO='a''b'");
}

TEST_P(ImportacaoSST, PersistenciaFechaAntigasGravaTransacaoDadosEXMLSemAssinatura) {
  // Status 13 is the closed state that the checks below expect for the older transactions of this
  // Id.
  Transacao(901, 3);  // rejected earlier: closed
  Transacao(902, 8, kId, "S-2210");  // processed: left alone
  // Deleted, rejected as a duplicate and rejected with intervention: closed;
  // one waiting to be sent (status 1) is left alone.
  Transacao(903, 9);
  Transacao(904, 10);
  Transacao(905, 11);
  Transacao(906, 1);
  // Leaves a refusal for the same company and Id, which the successful import has to remove. The
  // count of 0 at the end of the test checks that.
  TnMoxSetMensagemErroImportacaoSST::New()->SetSequencia(1).SetIDEvento(kId).SetCodigoEmpresa(1).SetEvento("S-2220").GravarDado();
  pl::TnAviso avisos;
  std::int64_t codigo = 0;
  ASSERT_TRUE(Persistir(avisos, EventoMonit(kId, true), "2024-06-01", &codigo)) << avisos.ParaTexto();
  EXPECT_NE(avisos.ParaTexto().find("XML asos.xml Evento: S-2220 importado com sucesso"), std::string::npos);
  EXPECT_EQ(Inteiro("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 901"), 13);
  EXPECT_EQ(Inteiro("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 902"), 8);
  for (int c : {903, 904, 905})
    EXPECT_EQ(Inteiro("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(c)), 13)
        << c;
  EXPECT_EQ(Inteiro("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 906"), 1);
  auto ds = pl::ExecutarSQL("SELECT * FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = :C",
                            pl::Variant(static_cast<long long>(codigo)));
  ASSERT_FALSE(ds->Eof());
  // The new transaction starts in status 1, waiting to be sent, the same state as 906.
  EXPECT_EQ(ds->FieldByName("STATUS")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("ORIGEMDADO")->AsInteger(), 3);
  EXPECT_EQ(ds->FieldByName("IMPORTACAOSST")->AsInteger(), 1);
  EXPECT_EQ(ds->FieldByName("NOMEARQIMPORTACAO")->AsString(), "asos.xml");
  EXPECT_EQ(ds->FieldByName("ORIGEMTRANSACAO")->AsString(), "Importação SST ID: " + kId);
  EXPECT_EQ(ds->FieldByName("IDEVENTO")->AsString(), kId);
  // Persistir never sets the environment; the 2 agrees with tpAmb in the XML.
  EXPECT_EQ(ds->FieldByName("TIPOAMBIENTE")->AsInteger(), 2);
  EXPECT_EQ(ds->FieldByName("VERSAOLEIAUTEESOCIAL")->AsInteger(),
            pl::TneSocialVersaoLeiauteEnum::EnumToValue(static_cast<pl::TneSocialVersaoLeiaute>(11)));
  // 1900-01-01 marks a transaction that has not been sent yet.
  EXPECT_DOUBLE_EQ(ds->FieldByName("DATAENVIO")->AsDateTime(), pl::EncodeDate(1900, 1, 1));
  // There is no WHERE here, so this relies on the table holding just the row of this import.
  EXPECT_EQ(Inteiro("SELECT CODIGOFUNCCONTR FROM ESOCIALDADOSS2220"), 20);
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT DATAEXAME FROM ESOCIALDADOSS2220")->Fields(0)->AsDateTime(),
                   pl::EncodeDate(2024, 6, 1));
  // The column holds the XML compressed, so it has to be unpacked before searching.
  const std::string xml = pl::DescompactarXML(Texto("SELECT XML FROM ESOCIALXML"));
  // Searching for the bare word covers the Signature element and its SignatureValue child. The
  // next check shows that the event body was not lost with them.
  EXPECT_EQ(xml.find("Signature"), std::string::npos);
  EXPECT_NE(xml.find("<tpExameOcup>1</tpExameOcup>"), std::string::npos);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPORTACAOSSTMENSAGENS"), 0);
}

TEST_P(ImportacaoSST, ExameSemDataGravaZeroEFalhaDesfazTudo) {
  pl::TnAviso avisos;
  ASSERT_TRUE(Persistir(avisos, EventoMonit(kId, false, false), ""));
  // A missing examination date is stored as 0, not as the 1900-01-01 used for the sending date.
  EXPECT_DOUBLE_EQ(pl::ExecutarSQL("SELECT DATAEXAME FROM ESOCIALDADOSS2220")->Fields(0)->AsDateTime(), 0.0);
  // A database error in the last statements undoes the first ones: the older
  // transaction keeps its status, no row of the event stays.
  pl::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
  // The first half of the test left rows behind. They are removed so that the counts below speak
  // only of the failing run.
  pl::ExecutarSQLDireto("DELETE FROM ESOCIALDADOSS2220");
  pl::ExecutarSQLDireto("DELETE FROM ESOCIALXML");
  // Status 3 would become 13 in a run that succeeds, so finding 3 afterwards shows that the
  // closing was undone.
  Transacao(950, 3);
  auto p = TnMoxPersistirImportacaoSST::New();
  pl::TnAviso avisos2;
  p->SetAvisos(&avisos2).SetNomeArquivo("asos.xml");
  const std::int64_t cod = p->EsocialTransacao().SetCodigoEmpresa(1).SetEvento("S-2220").SetIDXML(kId).GetCodigoEsocialTransacao();
  p->EventoSST()->SetCodigoEmpresa(1).SetCodigoEsocialTransacao(cod).SetCodigoFuncContr(20);
  p->ESocialXML().SetCodigoEmpresa(1).SetCodigoEsocialTransacao(cod).SetXML(EventoMonit(kId, true));
  // Takes the key that the persister is about to use. The transaction code is known before saving,
  // which is what makes this collision possible.
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO) VALUES (1, :C)",
                        pl::Variant(static_cast<long long>(cod)));  // the XML row will collide
  EXPECT_FALSE(p->PersistirDados());
  EXPECT_NE(avisos2.ParaTexto().find("Erro ao persistir os dados do Evento S-2220 na Importação do SST!"),
            std::string::npos);
  EXPECT_EQ(Inteiro("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 950"), 3);
  // The one row left is 950; the new transaction was undone with the rest.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALDADOSS2220"), 0);
  // A document that cannot be read is refused before anything is written.
  EXPECT_FALSE(Persistir(avisos2, "<eSocial><quebrado></eSocial>", "2024-01-01"));
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
}

TEST_P(ImportacaoSST, DadosDeS2240ES2210) {
  auto p = TnMoxPersistirImportacaoSST::New();
  p->EsocialTransacao().SetCodigoEmpresa(1).SetEvento("S-2240").SetIDXML("ID-2240");
  // The dynamic_cast checks that the event name selected the right data class; a wrong one gives
  // null.
  auto* d = dynamic_cast<TnMoxPersistirEsocialDadosS2240ImportacaoSST*>(p->EventoSST());
  ASSERT_NE(d, nullptr);
  d->SetDataInicioCondicao("2024-02-01");
  d->SetCodigoEmpresa(1).SetCodigoEsocialTransacao(p->EsocialTransacao().GetCodigoEsocialTransacao()).SetCodigoFuncContr(10);
  // An empty root element is enough here: the persister needs XML that can be read, not XML that
  // is valid against the schema.
  p->ESocialXML().SetCodigoEmpresa(1).SetCodigoEsocialTransacao(p->EsocialTransacao().GetCodigoEsocialTransacao()).SetXML("<eSocial/>");
  pl::TnAviso avisos;
  p->SetAvisos(&avisos);
  ASSERT_TRUE(p->PersistirDados()) << avisos.ParaTexto();
  auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAINICIO, DATAFIM, DESCRICAO FROM ESOCIALDADOSS2240");
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 10);
  EXPECT_DOUBLE_EQ(ds->Fields(1)->AsDateTime(), pl::EncodeDate(2024, 2, 1));
  // The end date and the description were not set, so these two checks fix their defaults:
  // 1900-01-01 and a fixed text.
  EXPECT_DOUBLE_EQ(ds->Fields(2)->AsDateTime(), pl::EncodeDate(1900, 1, 1));
  EXPECT_EQ(ds->Fields(3)->AsString(), "Não Informado");
  // No layout version was given to this transaction, so the default, enumerator 8, is stored
  // through EnumToValue.
  EXPECT_EQ(Inteiro("SELECT VERSAOLEIAUTEESOCIAL FROM ESOCIALTRANSACAO"),
            pl::TneSocialVersaoLeiauteEnum::EnumToValue(static_cast<pl::TneSocialVersaoLeiaute>(8)));

  auto q = TnMoxPersistirImportacaoSST::New();
  q->EsocialTransacao().SetCodigoEmpresa(1).SetEvento("S-2210").SetIDXML("ID-2210");
  auto* c = dynamic_cast<TnMoxPersistirEsocialDadosS2210ImportacaoSST*>(q->EventoSST());
  ASSERT_NE(c, nullptr);
  c->SetDataCat("2024-03-04").SetTipoCat(2);
  c->SetCodigoEmpresa(1).SetCodigoEsocialTransacao(q->EsocialTransacao().GetCodigoEsocialTransacao()).SetCodigoFuncContr(20);
  q->ESocialXML().SetCodigoEmpresa(1).SetCodigoEsocialTransacao(q->EsocialTransacao().GetCodigoEsocialTransacao()).SetXML("<eSocial/>");
  ASSERT_TRUE(q->PersistirDados());
  // SEQ 0 and NUMEROACIDENTE 1 are defaults, since the test sets only the date and the type.
  auto cat = pl::ExecutarSQL("SELECT SEQ, DATACAT, NUMEROACIDENTE, TIPOCAT FROM ESOCIALDADOSS2210");
  EXPECT_EQ(cat->Fields(0)->AsInteger(), 0);
  EXPECT_DOUBLE_EQ(cat->Fields(1)->AsDateTime(), pl::EncodeDate(2024, 3, 4));
  EXPECT_EQ(cat->Fields(2)->AsInteger(), 1);
  EXPECT_EQ(cat->Fields(3)->AsInteger(), 2);
}

// The prefix becomes part of the test name, so one database can be selected with a filter.
INSTANTIATE_TEST_SUITE_P(Firebird, ImportacaoSST, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportacaoSST, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
