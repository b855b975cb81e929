// S-1210 payment files of the S-1.x layouts read and staged: the payments,
// the income-tax complement rows with their keys, and the re-import rule.
#include <filesystem>

#include "platform/core/ExternalVars.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1210.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;
using P = TnMoxImportacaoESocialPagamentos;

// Builds the XML of an S-1210 event for one beneficiary. The fields are switches that a test sets
// before calling Xml(), so each case changes one fact and shares the remaining text. Counts
// asserted further down depend on this text: adding a group here shifts the expected rows in the
// reading and staging tests.
struct TS1210 {
  // Layout code, cast to pl::TneSocialVersaoLeiaute by the callers. It picks the namespace and
  // decides which groups are written: from 11 the income-tax complement, at 12 also the laudo,
  // perAnt, vlrDedPC13 and a second complement.
  int codigo = 12;
  // Net amount of the FOLHA1 payment alone; ADTO1 is fixed at 800.00, so a test can tell which of
  // the two rows an import changed.
  std::string vrLiq = "2500.75";
  // dtNascto = false leaves out the birth date of the first dependant, while the second one keeps
  // it. perAntCompleto = false drops the whole perAnt group, and it has an effect only at code 12.
  bool dtNascto = true, perAntCompleto = true;

  std::string Complemento1() const {
    std::string s = "<infoIRComplem>";
    s += codigo == 12 ? "<dtLaudo>2023-06-01</dtLaudo>" : "";
    // perAnt exists in the text at code 12 only, so reading layout 11 must give an empty
    // ListaPagamentosPerAnt.
    if (codigo == 12)
      s += perAntCompleto ? "<perAnt><perRefAjuste>2024-01</perRefAjuste><nrRec1210Orig>1.1.0000000000000000001"
                            "</nrRec1210Orig></perAnt>"
                          : "";
    // Two dependants, then the first tax code (056107) with one deduction for a dependant, one
    // alimony and one pension plan. The element is closed further down, after the processes.
    s += "<infoDep><cpfDep>22233344405</cpfDep>" + std::string(dtNascto ? "<dtNascto>2015-02-03</dtNascto>" : "") +
         "<nome>Bia</nome><depIRRF>S</depIRRF><tpDep>03</tpDep></infoDep>"
         "<infoDep><cpfDep>33344455506</cpfDep><dtNascto>2018-07-09</dtNascto><nome>Caio</nome><depIRRF>S</depIRRF>"
         "<tpDep>03</tpDep></infoDep>"
         "<infoIRCR><tpCR>056107</tpCR><dedDepen><tpRend>11</tpRend><cpfDep>22233344405</cpfDep>"
         "<vlrDedDep>189.59</vlrDedDep></dedDepen><penAlim><tpRend>11</tpRend><cpfDep>33344455506</cpfDep>"
         "<vlrDedPenAlim>300.00</vlrDedPenAlim></penAlim><previdCompl><tpPrev>1</tpPrev>"
         "<cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPC>100.00</vlrDedPC>" +
         std::string(codigo == 12 ? "<vlrDedPC13>50.00</vlrDedPC13>" : "") + "</previdCompl>";
    // Two processes, each with one infoValores and two dedSusp. Only the first dedSusp has a
    // benefPen, so two processes give four dedSusp but two expected rows: 2 x 1.
    for (const char* proc : {"12345678901234567890", "98765432109876543210"})
      s += std::string("<infoProcRet><tpProcRet>2</tpProcRet><nrProcRet>") + proc +
           "</nrProcRet><codSusp>1</codSusp><infoValores><indApuracao>1</indApuracao><vlrNRetido>10.00</vlrNRetido>"
           "<dedSusp><indTpDeducao>5</indTpDeducao><vlrDedSusp>20.00</vlrDedSusp><benefPen><cpfDep>22233344405"
           "</cpfDep><vlrDepenSusp>5.00</vlrDepenSusp></benefPen></dedSusp><dedSusp><indTpDeducao>1</indTpDeducao>"
           "<vlrDedSusp>7.00</vlrDedSusp></dedSusp></infoValores></infoProcRet>";
    // Groups that must yield no row stand beside ones that do: tax code 056108 has no deduction,
    // the second planSaude has no dependant, and the second infoReembMed is empty. A reader that
    // staged a row per element, not per detail, would break the counts.
    s += "</infoIRCR><infoIRCR><tpCR>056108</tpCR></infoIRCR>"
         "<planSaude><cnpjOper>33444555000166</cnpjOper><regANS>123456</regANS><vlrSaudeTit>400.00</vlrSaudeTit>"
         "<infoDepSau><cpfDep>22233344405</cpfDep><vlrSaudeDep>150.00</vlrSaudeDep></infoDepSau></planSaude>"
         "<planSaude><cnpjOper>44555666000177</cnpjOper><vlrSaudeTit>90.00</vlrSaudeTit></planSaude>"
         "<infoReembMed><indOrgReemb>1</indOrgReemb><cnpjOper>33444555000166</cnpjOper><regANS>123456</regANS>"
         "<detReembTit><tpInsc>1</tpInsc><nrInsc>55666777000188</nrInsc><vlrReemb>80.00</vlrReemb></detReembTit>"
         "<detReembTit><tpInsc>1</tpInsc><nrInsc>66777888000199</nrInsc><vlrReemb>40.00</vlrReemb></detReembTit>"
         "<infoReembDep><cpfBenef>22233344405</cpfBenef><detReembDep><tpInsc>1</tpInsc><nrInsc>55666777000188"
         "</nrInsc><vlrReemb>30.00</vlrReemb></detReembDep></infoReembDep></infoReembMed>"
         "<infoReembMed><indOrgReemb>2</indOrgReemb></infoReembMed>";
    return s + "</infoIRComplem>";
  }

  std::string Xml() const {
    // Codes other than 7, 9 and 11 fall through to the S-1.3 namespace, so code 12 gets it by
    // default and not by a test of its own.
    const char* ns = codigo == 7 ? "v_S_01_00_00" : codigo == 9 ? "v_S_01_01_00" : codigo == 11 ? "v_S_01_02_00"
                                                                                                  : "v_S_01_03_00";
    std::string s = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/"
                                "schema/evt/evtPgtos/") + ns + "\"><evtPgtos Id=\"ID1123456780000002024040210000000001\">"
                    "<ideEvento><indRetif>1</indRetif><perApur>2024-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
                    "<verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
                    "</ideEmpregador><ideBenef><cpfBenef>11122233396</cpfBenef>"
                    "<infoPgto><dtPgto>2024-03-05</dtPgto><tpPgto>1</tpPgto><perRef>2024-02</perRef><ideDmDev>FOLHA1"
                    "</ideDmDev><vrLiq>" + vrLiq + "</vrLiq></infoPgto>"
                    "<infoPgto><dtPgto>2024-03-20</dtPgto><tpPgto>1</tpPgto><perRef>2024-03</perRef><ideDmDev>ADTO1"
                    "</ideDmDev><vrLiq>800.00</vrLiq></infoPgto>";
    // Codes 7 and 9 stop at the two payments; their dependant list is expected to be empty.
    if (codigo >= 11) s += Complemento1();
    // The second complement repeats the tax code and the dependant of the first but has tpRend 12
    // and no dtLaudo. It must stay a row of its own, and its missing laudo must not inherit the
    // 2023-06-01 read before it.
    if (codigo == 12)
      s += "<infoIRComplem><infoIRCR><tpCR>056107</tpCR><dedDepen><tpRend>12</tpRend><cpfDep>22233344405</cpfDep>"
           "<vlrDedDep>189.59</vlrDedDep></dedDepen></infoIRCR></infoIRComplem>";
    return s + "</ideBenef></evtPgtos></eSocial>";
  }
};

// Wraps an event as the eSocial download does, with dh as the processing time that the re-import
// rule compares. The event is cut at "<eSocial" because an XML declaration may not stand in the
// middle of a document; text without that tag makes substr throw.
std::string Envelope(const std::string& evento, const std::string& dh) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID1\">" + evento.substr(evento.find("<eSocial")) +
         "</evento><recibo><eSocial xmlns=\"urn:recibo\"><retornoEvento><recibo><nrRecibo>1.2.0000000000000000003"
         "</nrRecibo></recibo><processamento><dhProcessamento>" + dh +
         "</dhProcessamento></processamento></retornoEvento></eSocial></recibo></retornoProcessamentoDownload>"
         "</eSocial>";
}

// Checks the sample against the official schema, so that a reading test never rests on a malformed
// file. An empty string means valid. It returns void because ASSERT_EQ needs that, and a failure
// leaves this helper, not the calling test.
void ValidarXSD(const TS1210& f) {
  pl::TnControleXMLeSocial xsd(static_cast<pl::TneSocialVersaoLeiaute>(f.codigo));
  xsd.SetXML(f.Xml());
  ASSERT_EQ(xsd.ValidarEstruturaXML(), "") << f.codigo;
}

// Fixture that reads an event into the singleton list of payments and, when asked, stages it in
// the database. The list outlives a single test, so it is released both in SetUp and in TearDown.
class PagamentosS1210 : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    // A return inside the base SetUp does not stop this one, so the skip is checked here before
    // the database is touched.
    if (IsSkipped()) return;
    pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
    RegistrarLeitoresS1210();
    TnInstanciaListaPagamentos::Liberar();
    // The first eight digits, 12345678, are the nrInsc that Xml() writes for the employer.
    pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // The payslips the payments pay, staged from their S-1200.
    Demonstrativo("2024-02", "FOLHA1");
    Demonstrativo("2024-03", "ADTO1");
  }
  // Stages a payslip for the CPF of the sample. A four-character period such as "2024" is annual
  // and gets INDAPURACAO 2; "2024-02" is monthly and gets 1.
  static void Demonstrativo(const std::string& per, const std::string& ide) {
    pl::ExecutarSQLDireto("INSERT INTO IMPXMLDMDEVTRAB (CODIGOEMPRESA, INDAPURACAO, CPFTRAB, PERAPUR, IDEDMDEV) VALUES "
                          "(1, :I, '11122233396', :P, :D)",
                          pl::VarArrayOf({per.size() == 4 ? 2 : 1, per, ide}));
  }
  void TearDown() override {
    TnInstanciaListaPagamentos::Liberar();
    pl::LimparExternalVars();
    FixtureImportacaoeSocial::TearDown();
  }
  // Reads the text as if it were the file named nome, without saving it. Exceptions of the reader
  // pass through to the test. The list is not released here; a caller that needs an empty one does
  // that first.
  void Ler(const std::string& xml, int codigo, const std::string& nome = "p.xml") {
    TnMoxeSocialEventoS1210Bind b;
    b.SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(codigo))
        .SetConteudoXml(xml)
        .SetNomeArquivo(nome)
        .SetDiretorio(pasta_.string() + "/")
        .SetSequenciaImportacao(4)
        .SetImportacaoAutomatizada(true)
        .SetAvisos(&avisos_);
    b.Executar();
  }
  // Finds the record by the default file name of Ler, so a read under another name would not be
  // found here. Call it again after a new read instead of keeping the old reference.
  P& Lido() { return nMoxSingletonListaPagamentos().Items("p.xml"); }
  // Full path of one file: empty the list, read, stage. The result is that of PersistirDados, and
  // the reason for a refusal is left in avisos_, which collects over successive calls until a test
  // clears it.
  bool Importar(const std::string& xml, int codigo = 12) {
    TnInstanciaListaPagamentos::Liberar();
    Ler(xml, codigo);
    Lido().Avisos = &avisos_;
    return Lido().PersistirDados();
  }
  pl::TnAviso avisos_;
};

TEST_P(PagamentosS1210, LeituraDosLeiautes) {
  for (int codigo : {7, 9, 11, 12}) {
    TS1210 f;
    f.codigo = codigo;
    ValidarXSD(f);
    // Without this the record of the previous layout would still be in the list under the same
    // name p.xml.
    TnInstanciaListaPagamentos::Liberar();
    Ler(Envelope(f.Xml(), "2024-04-02T10:00:00"), codigo);
    const P& r = Lido();
    EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), codigo);
    EXPECT_EQ(r.Evento, "S-1210");
    EXPECT_EQ(r.CPFTrab, "11122233396");
    EXPECT_EQ(r.PerApur, "2024-03");
    // The envelope does carry a receipt number, 1.2.0000000000000000003, yet NrRecibo stays empty
    // after the read.
    EXPECT_EQ(r.NrRecibo, "");
    ASSERT_EQ(r.ListaInfoPagto.size(), 2u);
    EXPECT_DOUBLE_EQ(r.ListaInfoPagto[0].VrLiq, 2500.75);
    EXPECT_EQ(r.ListaInfoPagto[1].PerRef, "2024-03");
    EXPECT_EQ(r.ListaInfoPagto[1].TpPgto, 1);
    EXPECT_EQ(r.ListaPagamentosDep.size(), codigo >= 11 ? 2u : 0u) << codigo;
  }
  TS1210 f;
  Ler(f.Xml(), 12);
  const P& r = Lido();
  ASSERT_EQ(r.ListaPagamentosPerAnt.size(), 1u);
  EXPECT_EQ(r.ListaPagamentosPerAnt[0].PerRefAjuste, "2024-01");
  ASSERT_EQ(r.ListaPagamentosCr.size(), 2u);
  // The first row comes from the complement with dtLaudo 2023-06-01 and tpRend 11; 056108 adds
  // none, so the second row is the one of the second complement.
  EXPECT_FALSE(r.ListaPagamentosCr[0].DtLaudo.IsClear());
  EXPECT_TRUE(r.ListaPagamentosCr[1].DtLaudo.IsClear());  // the second complement has no laudo
  EXPECT_EQ(r.ListaPagamentosCr[1].TpRend, 12);
  ASSERT_EQ(r.ListaPrevidCompl.size(), 1u);
  EXPECT_DOUBLE_EQ(r.ListaPrevidCompl[0].VlrDedPC13, 50);
  ASSERT_EQ(r.ListaProcRet.size(), 2u);
  EXPECT_EQ(r.ListaProcRet[0].CodSusp, 1);
  ASSERT_EQ(r.ListaValores.size(), 2u);
  // The amounts row repeats the number of its process, which links it to the row in ListaProcRet.
  EXPECT_EQ(r.ListaValores[1].NrProcRet, "98765432109876543210");
  ASSERT_EQ(r.ListaPagamentosDedSusp.size(), 2u);  // dedSusp without benefPen stages no row
  EXPECT_EQ(r.ListaPagamentosDedSusp[0].IndTpDeducao, 5);
  ASSERT_EQ(r.ListaPlanSaude.size(), 1u);  // the plan without dependants stages no row
  ASSERT_EQ(r.ListaReemMed.size(), 1u);
  EXPECT_EQ(r.ListaReemMed[0].CpfBenef, "22233344405");
  EXPECT_EQ(r.ListaReemMed[0].IndorGreEmb, "1");
  ASSERT_EQ(r.ListaDetReembTit.size(), 2u);
  EXPECT_EQ(r.ListaDetReembTit[1].NrInscPrest, "66777888000199");
  // NrInsc is the employer's registration, while NrInscPrest above is the provider's from
  // detReembTit; the two are easily swapped.
  EXPECT_EQ(r.ListaDetReembTit[1].NrInsc, "12345678");

  TS1210 s12;
  s12.codigo = 11;
  Ler(s12.Xml(), 11);
  EXPECT_TRUE(Lido().ListaPagamentosPerAnt.empty());
  // Layout 11 writes no vlrDedPC13, and an absent amount reads as 0 instead of failing.
  EXPECT_DOUBLE_EQ(Lido().ListaPrevidCompl.at(0).VlrDedPC13, 0);

  // Still layout 12, but without perAnt: the group is optional and its absence gives an empty
  // list.
  TS1210 meio;
  meio.perAntCompleto = false;
  Ler(meio.Xml(), 12);
  EXPECT_TRUE(Lido().ListaPagamentosPerAnt.empty());

  // The text is the same S-1.3 sample that code 12 reads without error, so it is the code handed
  // to the reader that gets these refused.
  for (int codigo : {3, 5, 6, 10, 13}) EXPECT_THROW(Ler(f.Xml(), codigo), pl::Exception) << codigo;
}

TEST_P(PagamentosS1210, DependenteSemNascimentoFalhaOArquivo) {
  TS1210 f;
  f.dtNascto = false;
  // The schema accepts a dependant without dtNascto, so the failure below comes from the reader
  // and not from an invalid file.
  ValidarXSD(f);
  try {
    Ler(f.Xml(), 12);
    ADD_FAILURE();
  } catch (const pl::Exception& e) {
    // The comparison is exact, including the space at the end of the message.
    EXPECT_STREQ(e.what(), "Data Inválida ");
  }
  // A failed read leaves no half-filled record in the list of payments, but the file is still
  // registered, with its event, in the list of downloaded files.
  EXPECT_EQ(nMoxSingletonListaPagamentos().Count(), 0);
  ASSERT_EQ(nMoxSingletonDownloadArquivosXMLImportacao().GetValues().size(), 1u);
  EXPECT_EQ(nMoxSingletonDownloadArquivosXMLImportacao().GetValues()[0]->Evento, "S-1210");
}

TEST_P(PagamentosS1210, GravacaoEReimportacao) {
  TS1210 f;
  ValidarXSD(f);
  ASSERT_TRUE(Importar(Envelope(f.Xml(), "2024-04-02T10:00:00.300"))) << avisos_.ParaTexto();
  // Rows per table for one S-1.3 sample. They count details, not elements: two planSaude give one
  // row and four dedSusp give two.
  const std::pair<const char*, int> esperado[] = {
      {"IMPXMLPAGAMENTOS", 2},        {"IMPXMLPAGAMENTOSCR", 2},         {"IMPXMLPAGAMENTOSDEDSUSP", 2},
      {"IMPXMLPAGAMENTOSPERANT", 1},  {"IMPXMLPAGAMENTOSDEP", 2},        {"IMPXMLPAGAMENTOSDETREEMBTIT", 2},
      {"IMPXMLPAGAMENTOSPENALIM", 1}, {"IMPXMLPAGAMENTOSPLANSAUDE", 1},  {"IMPXMLPAGAMENTOSPREVIDCOMPL", 1},
      {"IMPXMLPAGAMENTOSPROCRET", 2}, {"IMPXMLPAGAMENTOSREEMBMED", 1},   {"IMPXMLPAGAMENTOSVALORES", 2}};
  for (const auto& [t, n] : esperado) EXPECT_EQ(Inteiro(std::string("SELECT COUNT(*) FROM ") + t), n) << t;
  EXPECT_EQ(Inteiro("SELECT VERSAOLEIAUTE FROM IMPXMLPAGAMENTOS WHERE IDEDMDEV = 'FOLHA1'"),
            pl::TneSocialVersaoLeiauteEnum::EnumToValue(pl::TneSocialVersaoLeiaute::nvlS01_03));

  // Marks both deduction rows with a value that no sample contains. Any later import that rewrites
  // them would bring back 189.59 and show up in the counts.
  pl::ExecutarSQLDireto("UPDATE IMPXMLPAGAMENTOSCR SET VLRDEDDEP = 1");
  // Half a second later than the first import, .800 against .300, and still refused as equal or
  // earlier: the fraction does not count, so both are 10:00:00.
  EXPECT_FALSE(Importar(Envelope(f.Xml(), "2024-04-02T10:00:00.800")));
  EXPECT_NE(avisos_.ParaTexto().find("Evento: S-1210  Pois foi identificado outro XML para este Pagamento com "
                                     "data/hora de processamento igual ou superior."),
            std::string::npos);
  EXPECT_FALSE(Importar(f.Xml()));  // a bare file never replaces a staged payment
  // Both marks survive the two refused imports, so a refusal also leaves the detail tables alone.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOSCR WHERE VLRDEDDEP = 1"), 2);

  // A later file updates the payments and the rows of equal keys; the others stay.
  TS1210 novo;
  // Layout 11 drops the laudo, perAnt, vlrDedPC13 and the second complement, which shows what
  // happens to staged rows that the newer file no longer has.
  novo.codigo = 11;
  novo.vrLiq = "2600.00";
  ASSERT_TRUE(Importar(Envelope(novo.Xml(), "2024-04-03T10:00:00"), 11)) << avisos_.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOS"), 2);
  // FOLHA1 takes the new amount in place; ADTO1 stays at 800 and the total remains two.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOS WHERE VRLIQ = 2600"), 1);
  // S-1.2 has no laudo: its dependant deduction is a row of its own beside the two kept.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOSCR"), 3);
  // Kept are (laudo 2023-06-01, tpRend 11) and (no laudo, tpRend 12). The new row is (no laudo,
  // tpRend 11), equal to neither, hence 3 rows with 2 still marked.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOSCR WHERE VLRDEDDEP = 1"), 2);
  // Again the same S-1.2 file later: rows without laudo are found and updated, none added.
  ASSERT_TRUE(Importar(Envelope(novo.Xml(), "2024-04-04T10:00:00"), 11)) << avisos_.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOSCR"), 3);
  // Two dependants from the S-1.3 file, two more from the first S-1.2 file and none from its
  // repeat: 2 + 2 + 0 = 4.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOSDEP"), 4);
}

// Two rows of one table under one key fail the record, naming the table.
TEST_P(PagamentosS1210, LinhasDeMesmaChaveFalhamORegistro) {
  TS1210 f;
  TnInstanciaListaPagamentos::Liberar();
  Ler(f.Xml(), 12);
  P& r = Lido();
  // The duplicate is made in memory after the read, so the test reaches the check in
  // PersistirDados without needing a file that contains one.
  r.ListaPagamentosCr.push_back(r.ListaPagamentosCr.front());
  r.Avisos = &avisos_;
  EXPECT_FALSE(r.PersistirDados());
  EXPECT_NE(r.MensagemErro.find("IMPXMLPAGAMENTOSCR com a mesma chave"), std::string::npos) << r.MensagemErro;
  // The payments themselves have no duplicate, yet none is staged: one bad table undoes the whole
  // record.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOS"), 0);
}

// A payment pays a demonstrative the import holds: a payslip of an S-1200
// (monthly or annual) or a termination's; else the record is refused naming
// the file and the ideDmDev, and none of its rows is staged.
TEST_P(PagamentosS1210, PagamentoDeDemonstrativoNaoImportadoRecusaORegistro) {
  // Each case swaps the text de for para in the valid sample. The text spans perRef and ideDmDev
  // so that it hits the second payment only. The last entry is used again by its index after the
  // loop, so a new case must not be put in front of it.
  const struct {
    const char* de;
    const char* para;
    bool aceito;
    const char* mensagem;
  } casos[] = {
      {"<perRef>2024-03</perRef><ideDmDev>ADTO1", "<perRef>2024-03</perRef><ideDmDev>ADTO9", false,
       "paga o demonstrativo (ideDmDev) ADTO9 do período 2024-03, que não foi importado"},
      // the payslip's ideDmDev, of another period
      {"<perRef>2024-03</perRef><ideDmDev>ADTO1", "<perRef>2024-01</perRef><ideDmDev>ADTO1", false,
       "(ideDmDev) ADTO1 do período 2024-01"},
      // the 13th salary's annual payslip
      {"<perRef>2024-03</perRef><ideDmDev>ADTO1", "<perRef>2024</perRef><ideDmDev>DEC1", true, ""},
      {"<tpPgto>1</tpPgto><perRef>2024-03</perRef><ideDmDev>ADTO1",
       "<tpPgto>2</tpPgto><perRef>2024-03</perRef><ideDmDev>RESC-1-0", false,
       "(ideDmDev) RESC-1-0 de um desligamento que não foi importado"},
  };
  Demonstrativo("2024", "DEC1");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.para);
    // These are bare files without a processing time, which never replace a staged payment. Left
    // in place, the rows of an accepted case would get the next one refused for the wrong reason.
    pl::ExecutarSQLDireto("DELETE FROM IMPXMLPAGAMENTOS");
    pl::ExecutarSQLDireto("DELETE FROM IMPXMLPAGAMENTOSDEP");
    // Clears the messages of earlier cases, which could otherwise satisfy the searches below.
    avisos_.LimparTodosOsAvisos();
    std::string xml = TS1210().Xml();
    // Guards the replace: if the sample changes and the text is gone, the test stops here instead
    // of throwing out of range.
    ASSERT_NE(xml.find(c.de), std::string::npos);
    xml.replace(xml.find(c.de), std::string(c.de).size(), c.para);
    EXPECT_EQ(Importar(xml), c.aceito) << avisos_.ParaTexto();
    // FOLHA1 is valid in every case, so 0 instead of 1 shows that one bad payment refuses the
    // whole file.
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOS"), c.aceito ? 2 : 0);
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLPAGAMENTOSDEP"), c.aceito ? 2 : 0);
    if (!c.aceito) {
      EXPECT_NE(avisos_.ParaTexto().find("Não foi possível importar o XML: p.xml Evento: S-1210"), std::string::npos)
          << avisos_.ParaTexto();
      EXPECT_NE(avisos_.ParaTexto().find(c.mensagem), std::string::npos) << avisos_.ParaTexto();
    }
  }
  // The termination staged from its S-2299: its payment is taken.
  pl::ExecutarSQLDireto("INSERT INTO IMPXMLDESLIG (CODIGOEMPRESA, IDEVENTO, CPFTRAB, MATRICULA) VALUES (1, 'ID9', '11122233396', 'M1')");
  std::string xml = TS1210().Xml();
  xml.replace(xml.find(casos[3].de), std::string(casos[3].de).size(), casos[3].para);
  // The last case of the loop was refused after the payments were deleted, so this bare file meets
  // no staged payment. It is the same text as that case; the termination row makes the difference.
  EXPECT_TRUE(Importar(xml)) << avisos_.ParaTexto();
}

// Every test of the fixture runs once per database; the prefix tells the two runs apart in the
// results.
INSTANTIATE_TEST_SUITE_P(Firebird, PagamentosS1210, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PagamentosS1210, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
