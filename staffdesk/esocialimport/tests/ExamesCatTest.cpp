// Occupational-health certificates (S-2220) and work-accident reports
// (S-2210): the readers of each layout on hand-written files, the exam
// list's drop rule and the staging of both records.
#include "platform/core/DateUtils.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialCat.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxImportacaoESocialExames.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2210.h"
#include "staffdesk/esocialimport/nonperiodic/nMoxeSocialEventoS2220.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// The readers of both events must give this same text, and it is compared whole, so a change of
// wording has to be made here as well.
const char* const kIncompativelSst =
    "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis no sistema.";

// One exam element. The text goes in unescaped, and extra lands after obsProc, where the schema
// expects ordExame. Exame("2024-03-02", "0296") carries the note "obs 0296".
std::string Exame(const std::string& data, const std::string& proc, const std::string& extra = "") {
  return "<exame><dtExm>" + data + "</dtExm><procRealizado>" + proc + "</procRealizado><obsProc>obs " + proc +
         "</obsProc>" + extra + "</exame>";
}

// S-2220 in a simplified layout.
std::string S2220(const std::string& versao = "v_S_01_03_00",
                  const std::string& exames = Exame("2024-03-01", "0295", "<ordExame>1</ordExame>") +
                                              Exame("2024-03-02", "0296"),
                  const std::string& vinculoExtra = "<codCateg>101</codCateg>") {
  // The version changes only the namespace, so one body serves several layouts. By default the
  // first exam has ordExame and the second has none, which lets one file show both the read value
  // and the fallback to 0.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/" + versao +
         "\"><evtMonit Id=\"ID1123456780000002024030510000000021\">"
         "<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.0000000000000000009</nrRecibo><tpAmb>1</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-3</matricula>" +
         vinculoExtra +
         "</ideVinculo><exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>2024-03-05</dtAso><resAso>1</resAso>" +
         exames +
         "<medico><nmMed>Dra. Ana</nmMed><nrCRM>12345</nrCRM><ufCRM>SP</ufCRM></medico></aso>"
         "<respMonit><cpfResp>22233344405</cpfResp><nmResp>Dr. Beto</nmResp><nrCRM>999</nrCRM><ufCRM>RJ</ufCRM>"
         "</respMonit></exMedOcup></evtMonit></eSocial>";
}

// Two older shapes of the certificate. 2.4.02 is written out in full because its structure
// differs: aso sits directly under evtMonit, tpAso replaces tpExameOcup, and the physician is in
// ideServSaude with the CRM one level deeper. Any other argument gives the 2.5.00 file, whatever
// version it names.
std::string S2220Antigo(const std::string& versao) {
  if (versao == "v02_04_02")
    return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v02_04_02\"><evtMonit Id=\"ID2\">"
           "<ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
           "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
           "<ideVinculo><cpfTrab>11122233396</cpfTrab><nisTrab>1</nisTrab><matricula>M-3</matricula></ideVinculo>"
           "<aso><dtAso>2019-03-05</dtAso><tpAso>2</tpAso><resAso>2</resAso>" +
           Exame("2019-03-01", "0295", "<interprExm>1</interprExm><ordExame>2</ordExame><dtIniMonit>2019-01-01"
                                      "</dtIniMonit><indResult>3</indResult>") +
           "<ideServSaude><codCNES>1</codCNES><frmCtt>x</frmCtt><medico><nmMed>Dr. Caio</nmMed><crm><nrCRM>777"
           "</nrCRM><ufCRM>MG</ufCRM></crm></medico></ideServSaude></aso></evtMonit></eSocial>";
  // The category is left in on purpose: the test expects 0 for this layout, which shows that its
  // reader does not take the element even when it is there. This file is not put through the
  // schema check.
  std::string s = S2220("v02_05_00", Exame("2024-03-01", "0295", "<ordExame>1</ordExame>") + Exame("2024-03-02", "0296"),
                        "<codCateg>101</codCateg>");
  // 30 is the length of the searched element: 9 for the opening tag, 11 digits, 10 for the closing
  // tag. Should the CPF in S2220 change, the search fails and replace throws.
  s.replace(s.find("<cpfTrab>11122233396</cpfTrab>"), 30, "<cpfTrab>11122233396</cpfTrab><nisTrab>1</nisTrab>");
  return s;
}

// Registers the readers of both events and gives each test empty exam and accident lists, which
// are singletons shared by the whole process.
class ExamesCatImp : public FixtureLeitoreseSocial {
 protected:
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    if (IsSkipped()) return;
    RegistrarLeitoresS2220();
    RegistrarLeitoresS2210();
    // Emptied here too, not only in TearDown, so that records left by another suite in the same
    // process cannot be found under names such as a.xml.
    TnInstanciaListaExames::Liberar();
    TnInstanciaListaCat::Liberar();
  }
  void TearDown() override {
    // Records in the lists may point at the fixture's avisos_, so they are released while the
    // fixture still stands.
    TnInstanciaListaExames::Liberar();
    TnInstanciaListaCat::Liberar();
    FixtureLeitoreseSocial::TearDown();
  }
  // Gives a reference into the list, not a copy. LeitoresDeExames holds one for a.xml while it
  // reads more files, so it relies on entries staying in place when others are added.
  TnMoxImportacaoESocialExames& Exames(const std::string& arquivo = "a.xml") {
    return nMoxSingletonListaExames().Items(arquivo);
  }
  TnMoxImportacaoESocialCat& Cat(const std::string& arquivo = "a.xml") { return nMoxSingletonListaCat().Items(arquivo); }
};

TEST_P(ExamesCatImp, LeitoresDeExames) {
  // The file is checked against the schema first, so that a later failure speaks of the reader and
  // not of a badly written sample. Code 12 goes with S-1.3, 11 with S-1.2 and 9 with S-1.1.
  ASSERT_EQ(ErrosXSD(S2220(), 12), "");
  // The receipt "8.8" comes from the caller and ends in NrRecibo. The nrRecibo inside the XML is a
  // different one, the receipt being rectified, and ends in ReciboESocial.
  Rodar<TnMoxeSocialEventoS2220NPBind>(EnvelopeDownload(S2220()), 12, "a.xml", false, "8.8");
  const auto& r = Exames();
  EXPECT_EQ(r.CodigoEmpresa, 1);
  EXPECT_EQ(r.Evento, "S-2220");
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.NrRecibo, "8.8");
  EXPECT_EQ(r.CPFTrab, "11122233396");
  EXPECT_EQ(r.Matricula, "M-3");
  EXPECT_EQ(r.CodigoCategoria, 101);
  EXPECT_EQ(r.IndRetificacao, 2);
  EXPECT_EQ(r.ReciboESocial, "1.1.0000000000000000009");
  EXPECT_EQ(r.TipoExameOcup, 1);
  EXPECT_EQ(r.DataAso.AsString(), "2024-03-05");
  EXPECT_EQ(r.ResAso, 1);
  EXPECT_EQ(r.NomeMedico, "Dra. Ana");
  EXPECT_EQ(r.NumeroCRM, "12345");
  EXPECT_EQ(r.UFCRM, "SP");
  EXPECT_EQ(r.CPFResponsavel, "22233344405");
  EXPECT_EQ(r.NomeResponsavel, "Dr. Beto");
  EXPECT_EQ(r.NumeroCRMResp, "999");
  EXPECT_EQ(r.UFCRMResponsavel, "RJ");
  EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
  EXPECT_EQ(r.Avisos, nullptr);
  ASSERT_EQ(r.ListaComplementares.size(), 2u);
  EXPECT_EQ(r.ListaComplementares[0].DataExame.AsString(), "2024-03-01");
  // The procedure is kept as a number, so "0295" loses its leading zero. This is also why a letter
  // in the code fails the file further down.
  EXPECT_EQ(r.ListaComplementares[0].ProcRealizado, 295);
  EXPECT_EQ(r.ListaComplementares[0].ObservacaoProc, "obs 0295");
  EXPECT_EQ(r.ListaComplementares[0].OrdExame, 1);
  EXPECT_EQ(r.ListaComplementares[1].OrdExame, 0);  // another exam has it, this one not
  EXPECT_EQ(r.ListaComplementares[1].IndResultado, 0);
  // Type, date and CPF stand once in the XML, on the certificate. The reader copies them to every
  // exam, as the second one shows.
  EXPECT_EQ(r.ListaComplementares[1].TipoExameOcup, 1);
  EXPECT_EQ(r.ListaComplementares[1].DataAso.AsString(), "2024-03-05");
  EXPECT_EQ(r.ListaComplementares[1].CPFTrab, "11122233396");

  // Without codCateg and resAso: 0.
  std::string s12 = S2220("v_S_01_02_00", Exame("2024-03-01", "0295"), "");
  // 18 characters are the whole resAso element, so it is removed and not just blanked. The schema
  // check that follows confirms that S-1.2 accepts a certificate without it.
  s12.replace(s12.find("<resAso>1</resAso>"), 18, "");
  ASSERT_EQ(ErrosXSD(s12, 11), "");
  Rodar<TnMoxeSocialEventoS2220NPBind>(s12, 11, "s12.xml");
  EXPECT_EQ(Exames("s12.xml").CodigoCategoria, 0);
  EXPECT_EQ(Exames("s12.xml").ResAso, 0);
  EXPECT_EQ(Exames("s12.xml").ListaComplementares[0].OrdExame, 0);

  // The same certificate in 2.5.00 NT: layout 6, no category, notices now.
  Rodar<TnMoxeSocialEventoS2220NPBind>(EnvelopeDownload(S2220Antigo("v02_05_00")), 5, "nt.xml");
  const auto& nt = Exames("nt.xml");
  EXPECT_EQ(static_cast<int>(nt.VersaoLeiaute), 6);
  EXPECT_EQ(nt.CodigoCategoria, 0);
  EXPECT_EQ(nt.Avisos, &avisos_);
  // Compared with the S-1.3 record instead of with literals: both layouts must fill these fields
  // alike.
  EXPECT_EQ(nt.Matricula, r.Matricula);
  EXPECT_EQ(nt.NomeMedico, r.NomeMedico);
  EXPECT_EQ(nt.NomeResponsavel, r.NomeResponsavel);
  EXPECT_EQ(nt.ResAso, r.ResAso);
  ASSERT_EQ(nt.ListaComplementares.size(), 2u);
  EXPECT_EQ(nt.ListaComplementares[0].OrdExame, 1);

  // 2.4.02: tpAso, the physician of ideServSaude, no responsible one.
  Rodar<TnMoxeSocialEventoS2220NPBind>(S2220Antigo("v02_04_02"), 4, "v4.xml");
  const auto& v4 = Exames("v4.xml");
  EXPECT_EQ(static_cast<int>(v4.VersaoLeiaute), 4);
  // The 2 comes from tpAso, the older name of the exam type, and it must reach the exam records as
  // well, as the last check of this block shows.
  EXPECT_EQ(v4.TipoExameOcup, 2);
  EXPECT_EQ(v4.DataAso.AsString(), "2019-03-05");
  EXPECT_EQ(v4.NomeMedico, "Dr. Caio");
  EXPECT_EQ(v4.NumeroCRM, "777");
  EXPECT_EQ(v4.UFCRM, "MG");
  // This layout's file has no respMonit, so the fields must stay empty and not take the data of
  // the only physician present.
  EXPECT_EQ(v4.NomeResponsavel, "");
  EXPECT_EQ(v4.CPFResponsavel, "");
  ASSERT_EQ(v4.ListaComplementares.size(), 1u);
  EXPECT_EQ(v4.ListaComplementares[0].OrdExame, 2);
  EXPECT_EQ(v4.ListaComplementares[0].IndResultado, 3);
  EXPECT_EQ(v4.ListaComplementares[0].TipoExameOcup, 2);

  // The file is a good S-1.3 one; the layout code alone causes the refusal.
  for (int codigo : {3, 10, 8}) EXPECT_EQ(Falha<TnMoxeSocialEventoS2220NPBind>(S2220(), codigo), kIncompativelSst);
  // A procedure code that is not a number fails the file.
  std::string ruim = S2220();
  // 19 characters cover the opening tag (15) and the four digits, so only the second exam is
  // spoiled. The first one is still good, yet the file fails as a whole.
  ruim.replace(ruim.find("<procRealizado>0296"), 19, "<procRealizado>x296");
  EXPECT_NE(Falha<TnMoxeSocialEventoS2220NPBind>(ruim, 12), "");
  ASSERT_EQ(Erros().size(), 1u);
  EXPECT_EQ(Erros()[0]->Evento, "S-2220");
}

// A ready certificate for the list and staging tests. Certificates with the same CPF, exam type
// and day count as the same one; hora sets which is newer. Pass another dia, or change the CPF, to
// get a separate certificate. The day is glued to "2024-03-0", so it must have a single digit.
std::unique_ptr<TnMoxImportacaoESocialExames> Certificado(const std::string& arquivo, int hora,
                                                          int exames = 2, int dia = 5) {
  auto e = std::make_unique<TnMoxImportacaoESocialExames>();
  e->NomeArquivo = arquivo;
  e->Evento = "S-2220";
  e->CodigoEmpresa = 1;
  e->CPFTrab = "11122233396";
  e->TipoExameOcup = 1;
  e->DataAso = pl::Variant("2024-03-0" + std::to_string(dia));
  e->ResAso = 1;
  e->NomeMedico = "Dra. Ana";
  e->VersaoLeiaute = pl::TneSocialVersaoLeiaute::nvlS01_03;
  e->SequenciaImportacao = 4;
  // The 300 milliseconds give the time a fraction, which the equal-time check in GravacaoDosExames
  // has to cope with.
  e->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 4, 2, hora, 0, 0, 300));
  for (int i = 0; i < exames; ++i) {
    // CPF, type and certificate date are left unset on the exam. GravacaoDosExames still finds
    // them in the exam rows, so staging has to take them from the certificate.
    TExamesComplementares c;
    c.DataExame = pl::Variant("2024-03-01");
    // The code tells which file an exam came from: hour 8 gives 375 and 376, hour 9 starts at 385.
    // The tests use this to see whose exams are staged.
    c.ProcRealizado = 295 + i + hora * 10;
    e->ListaComplementares.push_back(c);
  }
  return e;
}

TEST_P(ExamesCatImp, ListaDeExamesDescartaOsMaisAntigos) {
  pl::TnAviso avisos;
  auto& lista = nMoxSingletonListaExames();
  // Three readings of one exam in falling time order: none drops another.
  lista.Add("c.xml", Certificado("c.xml", 10), &avisos);
  lista.Add("b.xml", Certificado("b.xml", 9), &avisos);
  lista.Add("a.xml", Certificado("a.xml", 8), &avisos);
  lista.Add("x.xml", Certificado("x.xml", 7, 2, 6), &avisos);  // another certificate day
  EXPECT_EQ(lista.Count(), 4);
  EXPECT_EQ(avisos.ParaTexto(), "");
  // A fourth newer than all drops the three.
  lista.Add("d.xml", Certificado("d.xml", 11), &avisos);
  EXPECT_EQ(lista.Count(), 2);
  EXPECT_TRUE(lista.Contem("d.xml"));
  EXPECT_TRUE(lista.Contem("x.xml"));
  const std::string texto = avisos.ParaTexto();
  // Every dropped file gets a notice of its own. The search is for the exact text, including the
  // two spaces after "XML".
  for (const char* arquivo : {"a.xml", "b.xml", "c.xml"})
    EXPECT_NE(texto.find(std::string("O Arquivo ") + arquivo +
                         " não foi importado, pois foi identificado outro XML  para este empregado com  data/hora de "
                         "processamento superior."),
              std::string::npos)
        << texto;
}

TEST_P(ExamesCatImp, GravacaoDosExames) {
  auto primeiro = Certificado("a.xml", 8);
  ASSERT_TRUE(primeiro->PersistirDados()) << primeiro->MensagemErro;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMES"), 1);
  // A newly staged certificate has a null status; a value there changes the outcome of later
  // imports, as the update to 4 below shows.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMES WHERE STATUSFUNCEXAMEMED IS NULL"), 1);
  EXPECT_EQ(Texto("SELECT NMMED FROM IMPXMLEXAMES"), "Dra. Ana");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES WHERE CODIGOEMPRESA = 1 AND CPFTRAB = "
                    "'11122233396' AND TPEXAMEOCUP = 1"),
            2);
  // DataAso was set as the text "2024-03-05", so this also checks that it reaches the table as a
  // real date.
  EXPECT_EQ(pl::ExecutarSQL("SELECT DTASO FROM IMPXMLEXAMESCOMPLEMENTARES")->Fields(0)->AsDateTime(),
            pl::EncodeDate(2024, 3, 5));

  // Same second (milliseconds ignored) or earlier: refused, nothing changed.
  for (int hora : {8, 7}) {
    // These files carry one exam against the two already staged, so the count of 2 after the loop
    // shows that a refused import neither removed nor added exams.
    auto e = Certificado("a.xml", hora, 1);
    EXPECT_FALSE(e->PersistirDados());
    EXPECT_EQ(e->MensagemErro,
              "Não foi possível importar o XML: a.xml Evento: S-2220  Pois foi identificado outro XML para este Exame "
              "com data/hora de processamento igual ou superior.");
  }
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES"), 2);
  // Later: the exams of the new file take the place of the staged ones.
  auto depois = Certificado("a.xml", 9, 3);
  ASSERT_TRUE(depois->PersistirDados()) << depois->MensagemErro;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMES"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES"), 3);
  // The new exams are 385, 386 and 387. Had 375 or 376 from the first file survived, the minimum
  // would be lower.
  EXPECT_EQ(Inteiro("SELECT MIN(PROCREALIZADO) FROM IMPXMLEXAMESCOMPLEMENTARES"), 385);
  // In the payroll already: the second text.
  pl::ExecutarSQLDireto("UPDATE IMPXMLEXAMES SET STATUSFUNCEXAMEMED = 4");
  // Hour 10 is later than the staged 9, so time would allow this import; only the status can
  // refuse it.
  auto gravado = Certificado("a.xml", 10, 1);
  EXPECT_FALSE(gravado->PersistirDados());
  EXPECT_EQ(gravado->MensagemErro,
            "Não foi possível importar o XML: a.xml Evento: S-2220  O registro já possuiu um cadastrado que foi "
            "gravado no sistema.");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES"), 3);
  // A certificate without exams writes its row alone.
  auto sem = Certificado("s.xml", 8, 0, 6);
  ASSERT_TRUE(sem->PersistirDados()) << sem->MensagemErro;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMES"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES"), 3);
}

// ---- S-2210 -----------------------------------------------------------------------------

std::string S2210(const std::string& versao = "v_S_01_03_00", const std::string& tpCat = "1",
                  bool completo = true) {
  // tpCat lets a test build a second report of the same accident. With completo false, codCateg
  // and ideLocalAcid are left out, and LeitoresDeCat checks that the result is still valid in
  // S-1.1. There is no dtObito, to match indCatObito "N".
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtCAT/" + versao +
         "\"><evtCAT Id=\"ID1123456780000002024030510000000031\">"
         "<ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-4</matricula>" +
         std::string(completo ? "<codCateg>101</codCateg>" : "") +
         "</ideVinculo><cat><dtAcid>2024-02-10</dtAcid><tpAcid>1</tpAcid><hrAcid>0830</hrAcid>"
         "<hrsTrabAntesAcid>0200</hrsTrabAntesAcid><tpCat>" + tpCat +
         "</tpCat><indCatObito>N</indCatObito><indComunPolicia>S</indComunPolicia>"
         "<codSitGeradora>200004300</codSitGeradora><iniciatCAT>1</iniciatCAT><obsCAT>queda</obsCAT>"
         "<ultDiaTrab>2024-02-10</ultDiaTrab><houveAfast>S</houveAfast>"
         "<localAcidente><tpLocal>1</tpLocal><dscLocal>galpão</dscLocal><tpLograd>R</tpLograd>"
         "<dscLograd>das Indústrias</dscLograd><nrLograd>100</nrLograd><complemento>fundos</complemento>"
         "<bairro>Distrito</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf>" +
         (completo ? "<ideLocalAcid><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></ideLocalAcid>" : "") +
         "</localAcidente><parteAtingida><codParteAting>753030000</codParteAting><lateralidade>2</lateralidade>"
         "</parteAtingida><agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador>"
         "<atestado><dtAtendimento>2024-02-10</dtAtendimento><hrAtendimento>0930</hrAtendimento>"
         "<indInternacao>N</indInternacao><durTrat>15</durTrat><indAfast>S</indAfast><dscLesao>706050000</dscLesao>"
         "<dscCompLesao>corte</dscCompLesao><diagProvavel>fratura</diagProvavel><codCID>S52</codCID>"
         "<observacao>repouso</observacao><emitente><nmEmit>Dr. Davi</nmEmit><ideOC>1</ideOC><nrOC>4321</nrOC>"
         "<ufOC>SP</ufOC></emitente></atestado></cat></evtCAT></eSocial>";
}

// Many certificates in one list: a new worker's go together; a staged
// worker's one by one, its staged exams giving way to the file's.
TEST_P(ExamesCatImp, VariosExamesNaLista) {
  // The slash is added because Diretorio is used as a prefix for the file name, and the path from
  // pasta_ comes without one.
  diretorio_ = pasta_.string() + "/";
  // Certificado gives everyone the same CPF, so it is replaced here to get separate workers. The
  // file on disk needs only a bare root element: the record is already filled, and the file is
  // there to be moved after staging.
  auto certificado = [&](const std::string& arquivo, const std::string& cpf, int hora, int exames) {
    auto e = Certificado(arquivo, hora, exames);
    e->CPFTrab = cpf;
    e->Diretorio = diretorio_;
    GravarArq(pasta_ / arquivo, "<eSocial/>");
    return e;
  };
  // Stages worker 20000000002 at hour 8 with two exams before the list is used, so b.xml alone
  // meets an existing row.
  ASSERT_TRUE(certificado("x.xml", "20000000002", 8, 2)->PersistirDados());
  auto& lista = nMoxSingletonListaExames();
  lista.Add("a.xml", certificado("a.xml", "10000000001", 9, 2), nullptr);
  lista.Add("b.xml", certificado("b.xml", "20000000002", 9, 1), nullptr);
  lista.Add("c.xml", certificado("c.xml", "30000000003", 9, 0), nullptr);
  lista.Persistir();
  for (const char* arquivo : {"a.xml", "b.xml", "c.xml"}) {
    EXPECT_EQ(lista.Items(arquivo).MensagemErro, "") << arquivo;
    // The list moves each staged file to the subfolder Importados, so its presence there tells
    // that the import of that file was completed.
    EXPECT_TRUE(fs::exists(pasta_ / "Importados" / arquivo)) << arquivo;
  }
  // Four certificates were staged but three rows remain: b.xml took over the row of x.xml.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMES"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES WHERE CPFTRAB = '10000000001'"), 2);
  // 295 + 9 * 10: the exam of the 9 o'clock file replaced the two of 8.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES WHERE CPFTRAB = '20000000002'"), 1);
  EXPECT_EQ(Inteiro("SELECT PROCREALIZADO FROM IMPXMLEXAMESCOMPLEMENTARES WHERE CPFTRAB = '20000000002'"), 385);
  // 2 from a.xml, 1 from b.xml and none from c.xml.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES"), 3);
  EXPECT_EQ(Texto("SELECT NMMED FROM IMPXMLEXAMES WHERE CPFTRAB = '30000000003'"), "Dra. Ana");
}

TEST_P(ExamesCatImp, LeitoresDeCat) {
  ASSERT_EQ(ErrosXSD(S2210(), 12), "");
  Rodar<TnMoxeSocialEventoS2210NPBind>(EnvelopeDownload(S2210()), 12, "a.xml", false, "3.3");
  const auto& r = Cat();
  EXPECT_EQ(r.CodigoEmpresa, 1);
  EXPECT_EQ(r.Evento, "S-2210");
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.NrRecibo, "3.3");
  // Neither the XML nor this call holds a 7; the sequence is set by the fixture's run.
  EXPECT_EQ(r.SequenciaImportacao, 7);
  EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
  EXPECT_EQ(r.CPFTrab, "11122233396");
  EXPECT_EQ(r.Matricula, "M-4");
  EXPECT_EQ(r.CodigoCategoria, 101);
  EXPECT_EQ(r.IndRetificacao, 1);
  // Dates of this event are converted while reading, whereas the certificate above is checked
  // through its text. That is why a badly written date already fails the file at the end of this
  // test.
  EXPECT_EQ(r.DtAcid, pl::Variant::FromDate(pl::EncodeDate(2024, 2, 10)));
  EXPECT_EQ(r.TpAcid, 1);
  // Hours remain text, as does the postal code below, so the leading zeros are kept: "0830", not
  // 830.
  EXPECT_EQ(r.HrAcid, "0830");
  EXPECT_EQ(r.HrsTrabAntesAcid, "0200");
  EXPECT_EQ(r.TpCat, 1);
  EXPECT_EQ(r.IndCatObito, "N");
  // A death date that is not in the file must be clear, not zero, so that DTOBITO is written as
  // null in GravacaoDaCat.
  EXPECT_TRUE(r.DtObito.IsClear());
  EXPECT_EQ(r.IndComunPolicia, "S");
  EXPECT_EQ(r.CodSitGeradora, 200004300);
  EXPECT_EQ(r.IniciatCAT, 1);
  EXPECT_EQ(r.ObsCAT, "queda");
  EXPECT_EQ(r.UltDiaTrab, pl::Variant::FromDate(pl::EncodeDate(2024, 2, 10)));
  EXPECT_EQ(r.HouveAfast, "S");
  EXPECT_EQ(r.TpLocal, 1);
  EXPECT_EQ(r.DscLocal, "galpão");
  EXPECT_EQ(r.TpLograd, "R");
  EXPECT_EQ(r.DscLograd, "das Indústrias");
  EXPECT_EQ(r.NrLograd, "100");
  EXPECT_EQ(r.Complemento, "fundos");
  EXPECT_EQ(r.Bairro, "Distrito");
  EXPECT_EQ(r.Cep, "01001000");
  EXPECT_EQ(r.CodMunic, 3550308);
  EXPECT_EQ(r.Uf, "SP");
  // These two belong to the place of the accident (ideLocalAcid). The employer's own registration
  // in the same file is the shorter 12345678.
  EXPECT_EQ(r.TpInsc, 1);
  EXPECT_EQ(r.NrInsc, "12345678000190");
  EXPECT_EQ(r.CodParteAting, 753030000);
  EXPECT_EQ(r.Lateralidade, 2);
  EXPECT_EQ(r.CodAgntCausador, 302010300);
  EXPECT_EQ(r.DtAtendimento, pl::Variant::FromDate(pl::EncodeDate(2024, 2, 10)));
  EXPECT_EQ(r.HrAtendimento, "0930");
  EXPECT_EQ(r.IndInternacao, "N");
  EXPECT_EQ(r.DurTrat, 15);
  EXPECT_EQ(r.IndAfast, "S");
  EXPECT_EQ(r.DscLesao, 706050000);
  EXPECT_EQ(r.DscCompLesao, "corte");
  EXPECT_EQ(r.DiagProvavel, "fratura");
  EXPECT_EQ(r.CodCID, "S52");
  EXPECT_EQ(r.Observacao, "repouso");
  EXPECT_EQ(r.NmEmit, "Dr. Davi");
  EXPECT_EQ(r.IdeOC, 1);
  EXPECT_EQ(r.NrOC, "4321");
  EXPECT_EQ(r.UfOC, "SP");

  // S-1.1 without codCateg and ideLocalAcid: 0, the rest alike, layout 9.
  const std::string s11 = S2210("v_S_01_01_00", "1", false);
  ASSERT_EQ(ErrosXSD(s11, 9), "");
  Rodar<TnMoxeSocialEventoS2210NPBind>(s11, 9, "s11.xml");
  const auto& s = Cat("s11.xml");
  EXPECT_EQ(static_cast<int>(s.VersaoLeiaute), 9);
  EXPECT_EQ(s.CodigoCategoria, 0);
  // The employer's tpInsc and nrInsc are still in this file; 0 and "" show that the reader does
  // not take them for those of the missing ideLocalAcid.
  EXPECT_EQ(s.TpInsc, 0);
  EXPECT_EQ(s.NrInsc, "");
  EXPECT_EQ(s.HouveAfast, r.HouveAfast);
  EXPECT_EQ(s.CodAgntCausador, r.CodAgntCausador);
  EXPECT_EQ(s.NmEmit, r.NmEmit);

  for (int codigo : {3, 4, 5, 6, 10, 8}) EXPECT_EQ(Falha<TnMoxeSocialEventoS2210NPBind>(S2210(), codigo), kIncompativelSst);
  // A date that does not convert fails the file, registered as S-2210.
  std::string ruim = S2210();
  // 25 characters are the opening tag (15) and the date (10). The new date has the same length, so
  // only its format is wrong.
  ruim.replace(ruim.find("<dtAtendimento>2024-02-10"), 25, "<dtAtendimento>10/02/2024");
  EXPECT_NE(Falha<TnMoxeSocialEventoS2210NPBind>(ruim, 12), "");
  ASSERT_EQ(Erros().size(), 1u);
  EXPECT_EQ(Erros()[0]->Evento, "S-2210");
}

TEST_P(ExamesCatImp, GravacaoDaCat) {
  diretorio_ = pasta_.string() + "/";
  // Both files report the same accident, with CAT types 1 and 2, and are written to disk because
  // Persistir moves them afterwards.
  GravarArq(pasta_ / "a.xml", EnvelopeDownload(S2210(), "2024-04-02T08:00:00.700"));
  GravarArq(pasta_ / "b.xml", EnvelopeDownload(S2210("v_S_01_03_00", "2"), "2024-04-02T08:00:00"));
  Rodar<TnMoxeSocialEventoS2210NPBind>(LerArq(pasta_ / "a.xml"), 12, "a.xml", true);
  Rodar<TnMoxeSocialEventoS2210NPBind>(LerArq(pasta_ / "b.xml"), 12, "b.xml", true);
  // Set before Persistir so that its notices land in avisos_, which the first check prints if the
  // rows are not there.
  nMoxSingletonListaCat().SetAvisos(&avisos_);
  nMoxSingletonListaCat().Persistir();
  // Another CAT type of the same accident is a row of its own.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCAT"), 2) << avisos_.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCAT WHERE STATUSCAT IS NULL"), 2);
  auto q = pl::ExecutarSQL("SELECT * FROM IMPXMLCAT WHERE TPCAT = 1");
  int preenchidas = 0;
  for (int i = 0; i < q->FieldCount(); ++i) preenchidas += q->Fields(i)->IsNull() ? 0 : 1;
  // STATUSCAT is null here as well, so 52 stands for the columns the import writes, not for the
  // whole table. When a column is added to the import, this number has to grow with it.
  EXPECT_EQ(preenchidas, 52 - 1);  // all written but DTOBITO (no death)
  EXPECT_EQ(q->FieldByName("CODAGNTCAUSADOR")->AsInteger(), 302010300);
  EXPECT_EQ(q->FieldByName("UFOC")->AsString(), "SP");
  // Lets go of the open query before the same table is written again below.
  q.reset();
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "a.xml"));

  // The same report again (same second), and one newer with status 4.
  auto mesmo = std::make_unique<TnMoxImportacaoESocialCat>(Cat("a.xml"));
  mesmo->NomeArquivo = "c.xml";
  mesmo->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 4, 2, 8, 0, 0));
  EXPECT_FALSE(mesmo->PersistirDados());
  EXPECT_EQ(mesmo->MensagemErro,
            "Não foi possível importar o XML: c.xml Evento: S-2210  Pois foi identificado outro XML para esta CAT com "
            "data/hora de processamento igual ou superior.");
  auto novo = std::make_unique<TnMoxImportacaoESocialCat>(Cat("a.xml"));
  // One day later than the staged report, so the row is updated and the new description replaces
  // the old one.
  novo->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 4, 3, 8, 0, 0));
  novo->ObsCAT = "queda da escada";
  ASSERT_TRUE(novo->PersistirDados()) << novo->MensagemErro;
  EXPECT_EQ(Texto("SELECT OBSCAT FROM IMPXMLCAT WHERE TPCAT = 1"), "queda da escada");
  pl::ExecutarSQLDireto("UPDATE IMPXMLCAT SET STATUSCAT = 4");
  // Moved on by another day so that the time would pass again, which leaves status 4 as the only
  // ground for the refusal.
  novo->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 4, 4, 8, 0, 0));
  EXPECT_FALSE(novo->PersistirDados());
  EXPECT_EQ(novo->MensagemErro,
            "Não foi possível importar o XML: a.xml Evento: S-2210  O registro já possuiu um cadastrado que foi "
            "gravado no sistema.");
}

// Both engines run every test, because the staging checks rely on real tables and on how each
// engine stores dates and nulls.
INSTANTIATE_TEST_SUITE_P(Firebird, ExamesCatImp, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ExamesCatImp, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
