// The S-2299 and S-2399 readers on hand-written files of each layout, bare
// and in a download envelope: the mapping into the termination record, the
// work-area switch, the dispatch by layout code and the failure guard.
#include "platform/core/DateUtils.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2299.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2399.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;

// Expected from both the S-2299 and the S-2399 reader for a layout code they do not serve, and
// compared with the whole of the returned text.
const char* const kIncompativel =
    "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes disponíveis no sistema.";

// The event name is also the last part but one of the namespace, so a sample's namespace and its
// root event element have to be changed together.
std::string Ns(const std::string& evento, const std::string& versao) {
  return "http://www.esocial.gov.br/schema/evt/" + evento + "/" + versao;
}

// Quantity 2.5 and factor 1.25 are the same in each amount, so the tests tell amounts apart by
// rubric and value. `extra` goes after vrRubr, inside detVerbas, and carries the indApurIR and
// descFolha elements where a layout has them.
std::string DetVerbas(const std::string& rubr, const std::string& vr, const std::string& extra = "") {
  return "<detVerbas><codRubr>" + rubr + "</codRubr><ideTabRubr>T1</ideTabRubr><qtdRubr>2.5</qtdRubr>"
         "<fatorRubr>1.25</fatorRubr><vrRubr>" + vr + "</vrRubr>" + extra + "</detVerbas>";
}

// S-2299 in S-1.3 with every group the readers know: three observations,
// a successor, a new CPF, two intermittent days, two demonstratives (the
// first with two establishment groups of two amounts each, one amount
// with a payroll discount), the pay after termination and two loans.
std::string S2299S13(const std::string& versao = "v_S_01_03_00", bool comHoras = true, bool comDescFolha = true,
                     const std::string& indApurIR = "<indApurIR>0</indApurIR>") {
  // The switches remove what earlier simplified layouts lack. Without hours and discounts the text
  // is valid as S-1.2, and without indApurIR as well it is valid as S-1.1, each with its own
  // version in the namespace.
  const std::string horas = comHoras ? "<hrsTrab>0800</hrsTrab>" : "";
  // This group is placed in amount R1 alone, so a reader that takes the discounts must end up with
  // exactly one.
  const std::string desc = comDescFolha
                               ? "<descFolha><tpDesc>1</tpDesc><instFinanc>341</instFinanc><nrDoc>DOC-9</nrDoc>"
                                 "<observacao>consignado</observacao></descFolha>"
                               : "";
  // The values are chosen to differ wherever a reader has to pick: three observations, grades 1
  // and 4, Simples indicators 1 and 2, two demonstratives. The successor's number also differs
  // from the establishment's, so a mix-up between the two shows.
  return "<eSocial xmlns=\"" + Ns("evtDeslig", versao) +
         "\"><evtDeslig Id=\"ID1123456780000002024063010000000001\">"
         "<ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-77</matricula></ideVinculo>"
         "<infoDeslig><mtvDeslig>02</mtvDeslig><dtDeslig>2024-06-30</dtDeslig><dtAvPrv>2024-06-01</dtAvPrv>"
         "<indPagtoAPI>S</indPagtoAPI><dtProjFimAPI>2024-07-30</dtProjFimAPI><pensAlim>1</pensAlim>"
         "<percAliment>12.5</percAliment><vrAlim>350.75</vrAlim><nrProcTrab>00012345620245010001</nrProcTrab>"
         "<infoInterm><dia>5</dia>" + horas + "</infoInterm><infoInterm><dia>12</dia>" + horas + "</infoInterm>"
         "<observacoes><observacao>primeira</observacao></observacoes>"
         "<observacoes><observacao>segunda</observacao></observacoes>"
         "<observacoes><observacao>terceira</observacao></observacoes>"
         "<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc></sucessaoVinc>"
         "<mudancaCPF><novoCPF>99988877714</novoCPF></mudancaCPF>"
         "<verbasResc><dmDev><ideDmDev>RESC1</ideDmDev><infoPerApur>"
         "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><codLotacao>LOT1</codLotacao>" +
         DetVerbas("R1", "1234.56", indApurIR + desc) + DetVerbas("R2", "10.5", indApurIR) +
         "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo><infoSimples><indSimples>1</indSimples></infoSimples>"
         "</ideEstabLot>"
         "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><codLotacao>LOT2</codLotacao>" +
         DetVerbas("R3", "0.1", indApurIR) + DetVerbas("R4", "99", indApurIR) +
         "<infoAgNocivo><grauExp>4</grauExp></infoAgNocivo><infoSimples><indSimples>2</indSimples></infoSimples>"
         "</ideEstabLot></infoPerApur></dmDev>"
         "<dmDev><ideDmDev>RESC2</ideDmDev><infoPerApur><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190"
         "</nrInsc><codLotacao>LOT9</codLotacao>" +
         DetVerbas("R9", "1", indApurIR) +
         "</ideEstabLot></infoPerApur></dmDev></verbasResc>"
         "<remunAposDeslig><indRemun>1</indRemun><dtFimRemun>2024-07-15</dtFimRemun></remunAposDeslig>"
         "<consigFGTS><insConsig>00341</insConsig><nrContr>1001</nrContr></consigFGTS>"
         "<consigFGTS><insConsig>00237</insConsig><nrContr>1002</nrContr></consigFGTS>"
         "</infoDeslig></evtDeslig></eSocial>";
}

// S-1.0: the quarantine in place of the pay after termination.
std::string S2299S10() {
  // Has no notice date, alimony or pay after termination, so the test can also check what the
  // record holds when these are absent.
  return "<eSocial xmlns=\"" + Ns("evtDeslig", "v_S_01_00_00") +
         "\"><evtDeslig Id=\"ID1123456780000002024063010000000002\">"
         "<ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-77</matricula></ideVinculo>"
         "<infoDeslig><mtvDeslig>02</mtvDeslig><dtDeslig>2024-06-30</dtDeslig><indPagtoAPI>N</indPagtoAPI>"
         "<quarentena><dtFimQuar>2024-12-31</dtFimQuar></quarentena></infoDeslig></evtDeslig></eSocial>";
}

// 2.x: a file with amounts, successor and loans, of which only the basic
// data are read.
std::string S2299Antigo(const std::string& versao) {
  // The groups that must be ignored are filled with real values, such as 10 for percAliment and a
  // loan. Empty fields in the record then prove that they were skipped, not that there was nothing
  // to read.
  return "<eSocial xmlns=\"" + Ns("evtDeslig", versao) +
         "\"><evtDeslig Id=\"ID1123456780000002019063010000000003\">"
         "<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.000000000000000099</nrRecibo><tpAmb>1</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideVinculo><cpfTrab>11122233396</cpfTrab><nisTrab>12345678901</nisTrab><matricula>M-5</matricula>"
         "</ideVinculo><infoDeslig><mtvDeslig>07</mtvDeslig><dtDeslig>2019-06-30</dtDeslig><indPagtoAPI>S"
         "</indPagtoAPI><dtProjFimAPI>2019-07-30</dtProjFimAPI><pensAlim>0</pensAlim><percAliment>10</percAliment>"
         "<nrProcTrab>77</nrProcTrab><observacoes><observacao>antiga</observacao></observacoes>"
         "<sucessaoVinc><tpInscSuc>1</tpInscSuc><cnpjSucessora>11222333000181</cnpjSucessora></sucessaoVinc>"
         "<verbasResc><dmDev><ideDmDev>R</ideDmDev><infoPerApur><ideEstabLot><tpInsc>1</tpInsc><nrInsc>"
         "12345678000190</nrInsc><codLotacao>L</codLotacao>" +
         DetVerbas("R1", "5") +
         "</ideEstabLot></infoPerApur></dmDev></verbasResc><quarentena><dtFimQuar>2019-09-30</dtFimQuar>"
         "</quarentena><consigFGTS><idConsig>S</idConsig><insConsig>1</insConsig><nrContr>C</nrContr>"
         "</consigFGTS></infoDeslig></evtDeslig></eSocial>";
}

// Gives the expected dates the same Variant form as the record's fields, so both sides of
// EXPECT_EQ have one type.
pl::Variant Dia(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Serves both termination events, since S-2299 and S-2399 fill the same record type and the same
// list. Each test runs against the database type given as parameter.
class LeitoresS2299 : public FixtureLeitoreseSocial {
 protected:
  void SetUp() override {
    FixtureLeitoreseSocial::SetUp();
    // The base SetUp may have skipped the test, and returning from it does not end this function,
    // so the readers are registered only after asking.
    if (IsSkipped()) return;
    RegistrarLeitoresS2299();
    RegistrarLeitoresS2399();
  }
  // Looks the record up by file name, the key of the list. A test that reads several files without
  // emptying the list must name them differently.
  TnMoxImportacaoESocialDesligamentos& Lido(const std::string& arquivo = "a.xml") {
    return nMoxSingletonListaDesligamentos().Items(arquivo);
  }
};

TEST_P(LeitoresS2299, SimplificadoCompletoComAreaDeTrabalho) {
  // Makes sure the sample is valid S-1.3 before its mapping is judged, so that an error in the
  // sample is not taken for one in the reader.
  ASSERT_EQ(ErrosXSD(S2299S13(), 12), "");
  Rodar<TnMoxeSocialEventoS2299Bind>(S2299S13(), 12);
  const auto& r = Lido();
  EXPECT_EQ(r.CodigoEmpresa, 1);
  EXPECT_EQ(r.Evento, "S-2299");
  EXPECT_EQ(r.Diretorio, "/pasta/");
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.IdEvento, "ID1123456780000002024063010000000001");
  EXPECT_EQ(r.CPFTrabalhador, "11122233396");
  EXPECT_EQ(r.IndRetificacao, 1);
  // A bare file has no envelope receipt and this sample has none in ideEvento; the field then
  // holds the text "0", not an empty string, and the processing time stays clear.
  EXPECT_EQ(r.ReciboESocial, "0");
  EXPECT_TRUE(r.DataHoraProcessamento.IsClear());
  EXPECT_EQ(r.Matricula, "M-77");
  EXPECT_EQ(r.MotivoDeslig, "02");
  EXPECT_EQ(r.DataDeslig, Dia(2024, 6, 30));
  EXPECT_EQ(r.DataAvisoPrev, Dia(2024, 6, 1));
  EXPECT_EQ(r.IndPagtoAvisoPrev, "S");
  EXPECT_EQ(r.DataProjFimAvisoPrev, Dia(2024, 7, 30));
  EXPECT_EQ(r.PensaoAlimenticia, 1);
  EXPECT_EQ(r.NumeroProcTrab, "00012345620245010001");
  // Of the three observations in the file the first one is kept.
  EXPECT_EQ(r.Observacao, "primeira");
  EXPECT_EQ(r.IndRemun, 1);
  EXPECT_EQ(r.DataFimRemun, Dia(2024, 7, 15));
  EXPECT_TRUE(r.DataFimQuarentena.IsClear());
  EXPECT_EQ(r.SequenciaImportacao, 7);
  EXPECT_EQ(r.Avisos, &avisos_);
  EXPECT_DOUBLE_EQ(r.PercAliment, 12.5);
  EXPECT_DOUBLE_EQ(r.VrAlim, 350.75);
  EXPECT_EQ(r.SucessaoTpInsc, 1);
  EXPECT_EQ(r.SucessaoNrInsc, "11222333000181");
  // Holds the successor's number, the same as SucessaoNrInsc, and not the 12345678000190 that the
  // establishment groups carry.
  EXPECT_EQ(r.EstabNrInsc, "11222333000181");
  EXPECT_EQ(r.NovoCpf, "99988877714");
  // Only the first demonstrative; the last establishment group's grade
  // and Simples indicator stay.
  EXPECT_EQ(r.GrauExp, 4);
  EXPECT_EQ(r.IndSimples, 2);
  // Two establishment groups of two amounts make four. R9 belongs to the second demonstrative, so
  // a count of five would mean that it was read too.
  ASSERT_EQ(r.ListaDetVerbas.size(), 4u);
  // The amounts keep the order of the file, and each is paired with the lotação of the group it
  // stood in, which the record no longer has as a level of its own.
  const std::pair<const char*, const char*> verbas[] = {{"R1", "LOT1"}, {"R2", "LOT1"}, {"R3", "LOT2"}, {"R4", "LOT2"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(r.ListaDetVerbas[i].CodRubr, verbas[i].first);
    EXPECT_EQ(r.ListaDetVerbas[i].CodLotacao, verbas[i].second);
    // Company, event Id and CPF are repeated in each amount, since the amounts are staged in a
    // table of their own.
    EXPECT_EQ(r.ListaDetVerbas[i].CodigoEmpresa, 1);
    EXPECT_EQ(r.ListaDetVerbas[i].IdEvento, r.IdEvento);
    EXPECT_EQ(r.ListaDetVerbas[i].CPFTrab, "11122233396");
    EXPECT_EQ(r.ListaDetVerbas[i].IdeTabRubr, "T1");
  }
  EXPECT_DOUBLE_EQ(r.ListaDetVerbas[0].VrRubr, 1234.56);
  EXPECT_DOUBLE_EQ(r.ListaDetVerbas[1].VrRubr, 10.5);
  EXPECT_DOUBLE_EQ(r.ListaDetVerbas[2].VrRubr, 0.1);
  EXPECT_DOUBLE_EQ(r.ListaDetVerbas[0].QtdRubr, 2.5);
  EXPECT_DOUBLE_EQ(r.ListaDetVerbas[0].FatorRubr, 1.25);
  // Five amounts in the file, one discount: the list belongs to the record and not to an amount.
  ASSERT_EQ(r.ListaDescFolha.size(), 1u);
  EXPECT_EQ(r.ListaDescFolha[0].TpDesc, 1);
  EXPECT_EQ(r.ListaDescFolha[0].InstFinanc, "341");
  EXPECT_EQ(r.ListaDescFolha[0].NrDoc, "DOC-9");
  EXPECT_EQ(r.ListaDescFolha[0].Observacao, "consignado");
  ASSERT_EQ(r.ListaIntermitente.size(), 2u);
  EXPECT_EQ(r.ListaIntermitente[0].Dia, 5);
  EXPECT_EQ(r.ListaIntermitente[1].Dia, 12);
  // The hours are kept as text, so the leading zero of "0800" survives.
  EXPECT_EQ(r.ListaIntermitente[1].HrsTrab, "0800");
  ASSERT_EQ(r.ListaTConsigFGTS.size(), 2u);
  EXPECT_EQ(r.ListaTConsigFGTS[1].InsConsig, "00237");
  EXPECT_EQ(r.ListaTConsigFGTS[1].NrContr, "1002");
  EXPECT_TRUE(r.ListaTIdePeriodo.empty());
  EXPECT_TRUE(Erros().empty());
}

// Without the import's work area the termination's amounts still come
// (the termination would be recorded without them and its payments left
// out of the imported S-1210); only what the work area alone keeps stays out.
TEST_P(LeitoresS2299, AreaDeTrabalhoDesligadaLeAsVerbasMasNaoOQueSoElaGuarda) {
  // Has to come before the reading, because the setting decides what is put into the record;
  // changing it afterwards would not empty fields already filled.
  AreaTrabalho(false);
  Rodar<TnMoxeSocialEventoS2299Bind>(S2299S13(), 12);
  const auto& r = Lido();
  EXPECT_EQ(r.MotivoDeslig, "02");
  EXPECT_EQ(r.Observacao, "primeira");
  // The sample is the same full one as in the test above, so these empty values come from the
  // setting and not from the file.
  EXPECT_EQ(r.PercAliment, 0);
  EXPECT_EQ(r.VrAlim, 0);
  EXPECT_EQ(r.SucessaoTpInsc, 0);
  EXPECT_EQ(r.SucessaoNrInsc, "");
  EXPECT_EQ(r.EstabNrInsc, "");
  EXPECT_EQ(r.NovoCpf, "");
  EXPECT_TRUE(r.ListaIntermitente.empty());
  EXPECT_TRUE(r.ListaTConsigFGTS.empty());
  // the amounts as with the work area on
  EXPECT_EQ(r.GrauExp, 4);
  EXPECT_EQ(r.IndSimples, 2);
  ASSERT_EQ(r.ListaDetVerbas.size(), 4u);
  EXPECT_EQ(r.ListaDetVerbas[0].CodRubr, "R1");
  EXPECT_DOUBLE_EQ(r.ListaDetVerbas[0].VrRubr, 1234.56);
  EXPECT_DOUBLE_EQ(r.ListaDetVerbas[0].QtdRubr, 2.5);
  EXPECT_EQ(r.ListaDetVerbas[3].CodLotacao, "LOT2");
  ASSERT_EQ(r.ListaDescFolha.size(), 1u);
  EXPECT_EQ(r.ListaDescFolha[0].NrDoc, "DOC-9");
  // The amounts are read in this mode, so no warning may mention their group.
  EXPECT_EQ(avisos_.ParaTexto().find("verbasResc"), std::string::npos) << avisos_.ParaTexto();
  EXPECT_TRUE(Erros().empty());
}

// What sets the simplified layouts apart: S-1.2 reads neither the payroll
// discounts nor the hours of the intermittent days; S-1.1 without
// indApurIR gives 0; S-1.0 reads the quarantine and writes 8.
TEST_P(LeitoresS2299, DiferencasEntreOsLeiautesSimplificados) {
  // This text is checked against the S-1.2 schema but not read. The file read next still has hours
  // and discounts, because leaving them out can only be seen when they are there.
  const std::string s12 = S2299S13("v_S_01_02_00", false, false);
  ASSERT_EQ(ErrosXSD(s12, 11), "");
  Rodar<TnMoxeSocialEventoS2299Bind>(S2299S13(), 11, "s13-como-s12.xml");
  const auto& comoS12 = Lido("s13-como-s12.xml");
  EXPECT_EQ(static_cast<int>(comoS12.VersaoLeiaute), 11);
  EXPECT_EQ(comoS12.ListaDetVerbas.size(), 4u);
  EXPECT_TRUE(comoS12.ListaDescFolha.empty());
  ASSERT_EQ(comoS12.ListaIntermitente.size(), 2u);
  // The file has "0800" here; the day is kept and its hours are dropped.
  EXPECT_EQ(comoS12.ListaIntermitente[0].HrsTrab, "");

  // The empty last argument takes indApurIR out of each amount, which is what leads to the 0
  // checked below.
  const std::string s11 = S2299S13("v_S_01_01_00", false, false, "");
  ASSERT_EQ(ErrosXSD(s11, 9), "");
  Rodar<TnMoxeSocialEventoS2299Bind>(s11, 9, "s11.xml");
  const auto& r11 = Lido("s11.xml");
  EXPECT_EQ(static_cast<int>(r11.VersaoLeiaute), 9);
  ASSERT_EQ(r11.ListaDetVerbas.size(), 4u);
  for (const auto& v : r11.ListaDetVerbas) EXPECT_EQ(v.IndApurIr, 0);
  EXPECT_EQ(r11.IndRemun, 1);

  ASSERT_EQ(ErrosXSD(S2299S10(), 7), "");
  Rodar<TnMoxeSocialEventoS2299Bind>(S2299S10(), 7, "s10.xml");
  const auto& r10 = Lido("s10.xml");
  // Code 7 is recorded as layout 8, while 9, 11 and 12 are recorded as themselves. Code 8 passed
  // in is refused, so the stored number must not be fed back as a layout code.
  EXPECT_EQ(static_cast<int>(r10.VersaoLeiaute), 8);
  EXPECT_EQ(r10.DataFimQuarentena, Dia(2024, 12, 31));
  // The S-1.0 sample has none of these elements: numbers then stay 0 and dates clear.
  EXPECT_EQ(r10.IndRemun, 0);
  EXPECT_TRUE(r10.DataFimRemun.IsClear());
  EXPECT_TRUE(r10.DataAvisoPrev.IsClear());
  EXPECT_EQ(r10.PensaoAlimenticia, 0);
}

// Layout codes: 4 runs the 2.4.02 reader (writes 4), 5 and 6 the 2.5.00
// reader (writes 6), 3, 8 and 10 are refused. The 2.x readers give the
// basic data only, whatever the work area says.
TEST_P(LeitoresS2299, DespachoPorCodigoEDadosBasicosDos2x) {
  const struct {
    // Each pair is the code passed in and the layout expected in the record, so {5, 6} means that
    // code 5 is accepted and stored as 6.
    int codigo;
    int gravado;  // 0: refused
  } casos[] = {{4, 4}, {5, 6}, {6, 6}, {7, 8}, {9, 9}, {11, 11}, {12, 12}, {3, 0}, {8, 0}, {10, 0}, {13, 0}};
  for (const auto& c : casos) {
    // Each round uses the name a.xml and a refused code must leave the list empty, so the record
    // of the round before has to go first.
    TnInstanciaListaDesligamentos::Liberar();
    // Accepted codes get a sample of their own generation. Refused ones, 13 among them, get the
    // full S-1.3 text, so the refusal has to come from the code.
    const std::string xml = c.codigo == 4 ? S2299Antigo("v02_04_02")
                            : c.codigo == 5 || c.codigo == 6 ? S2299Antigo("v02_05_00")
                            : c.codigo == 7 ? S2299S10() : S2299S13();
    const std::string falha = Falha<TnMoxeSocialEventoS2299Bind>(xml, c.codigo);
    if (c.gravado == 0) {
      EXPECT_EQ(falha, kIncompativel) << c.codigo;
      EXPECT_EQ(nMoxSingletonListaDesligamentos().Count(), 0);
      continue;
    }
    // Fatal, because the next line looks up a record that would not exist if the reading had
    // failed.
    ASSERT_EQ(falha, "") << c.codigo;
    EXPECT_EQ(static_cast<int>(Lido().VersaoLeiaute), c.gravado) << c.codigo;
  }
  for (const char* versao : {"v02_04_02", "v02_05_00"}) {
    TnInstanciaListaDesligamentos::Liberar();
    // versao[5] is the second digit of the minor version: "v02_04_02" has '4' there and goes to
    // code 4, "v02_05_00" has '5' and goes to code 6.
    Rodar<TnMoxeSocialEventoS2299Bind>(EnvelopeDownload(S2299Antigo(versao)), versao[5] == '4' ? 4 : 6, "a.xml",
                                       true, "9.9.9");
    const auto& r = Lido();
    EXPECT_EQ(r.IndRetificacao, 2);
    // The sample has a receipt ending in 99 in its own ideEvento; the one of the envelope is
    // stored instead. NrRecibo comes from the caller's "9.9.9".
    EXPECT_EQ(r.ReciboESocial, "1.2.0000000000000000001");
    EXPECT_EQ(r.NrRecibo, "9.9.9");
    EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
    EXPECT_EQ(r.Matricula, "M-5");
    EXPECT_EQ(r.DataDeslig, Dia(2019, 6, 30));
    EXPECT_TRUE(r.DataAvisoPrev.IsClear());
    EXPECT_EQ(r.DataProjFimAvisoPrev, Dia(2019, 7, 30));
    EXPECT_EQ(r.NumeroProcTrab, "77");
    EXPECT_EQ(r.Observacao, "antiga");
    EXPECT_EQ(r.DataFimQuarentena, Dia(2019, 9, 30));
    // The file says 10 and names a successor, amounts and a loan; the work area is not switched
    // off in this test, so it is these readers that leave them out.
    EXPECT_EQ(r.PercAliment, 0);
    EXPECT_EQ(r.SucessaoNrInsc, "");
    EXPECT_TRUE(r.ListaDetVerbas.empty());
    EXPECT_TRUE(r.ListaTConsigFGTS.empty());
    EXPECT_EQ(r.SequenciaImportacao, 7);
  }
}

// The file name is the key: the same name read twice keeps the later file.
// A file that fails while the record is filled is registered under its
// full path with the event name, and nothing is listed.
TEST_P(LeitoresS2299, MesmoArquivoEFalhaAoMontar) {
  // Both reads use the default name a.xml. The layout 12 found afterwards shows that the second
  // file replaced the first and was not dropped as a duplicate.
  Rodar<TnMoxeSocialEventoS2299Bind>(S2299S10(), 7);
  Rodar<TnMoxeSocialEventoS2299Bind>(S2299S13(), 12);
  EXPECT_EQ(nMoxSingletonListaDesligamentos().Count(), 1);
  EXPECT_EQ(static_cast<int>(Lido().VersaoLeiaute), 12);

  TnInstanciaListaDesligamentos::Liberar();
  std::string ruim = S2299S13();
  // The 13 characters are the whole second day. The first day, 5, stays valid, so the error comes
  // when part of the record has already been built, and still nothing may reach the list.
  ruim.replace(ruim.find("<dia>12</dia>"), 13, "<dia>doze</dia>");
  // The message names the element and quotes the text that did not convert. Falha is called here
  // without the automated flag, and the file is registered as an error all the same.
  EXPECT_EQ(Falha<TnMoxeSocialEventoS2299Bind>(ruim, 12), "Valor inválido no elemento dia: \"doze\"");
  EXPECT_EQ(nMoxSingletonListaDesligamentos().Count(), 0);
  auto erros = Erros();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0]->XMLErro, "/pasta/a.xml");
  EXPECT_EQ(erros[0]->Evento, "S-2299");

  // A manual import of another company's file: the warning, no record.
  std::string outra = S2299S10();
  // The "<" keeps the search away from the event Id, which contains the same eight digits followed
  // by a 0. It is not among the 8 characters replaced.
  outra.replace(outra.find("12345678<"), 8, "98765432");
  EXPECT_EQ(Falha<TnMoxeSocialEventoS2299Bind>(outra, 7), "");
  EXPECT_EQ(nMoxSingletonListaDesligamentos().Count(), 0);
  EXPECT_NE(avisos_.ParaTexto().find("a.xml Evento: S-2299. CNPJ do empregador é diferente"), std::string::npos);
}

// A read termination staged through the list, with its groups.
TEST_P(LeitoresS2299, LidoEGravadoPelaLista) {
  // The reader joins this directly with the file name, so the trailing slash is part of the value.
  diretorio_ = pasta_.string() + "/";
  // The file has to exist on disk because the staging is expected to leave it under Importados.
  GravarArq(pasta_ / "a.xml", EnvelopeDownload(S2299S13()));
  Rodar<TnMoxeSocialEventoS2299Bind>(LerArq(pasta_ / "a.xml"), 12, "a.xml", true);
  // Connects the list to the test's own warnings before staging, so that a failed row count can
  // print what went wrong.
  nMoxSingletonListaDesligamentos().SetAvisos(&avisos_);
  nMoxSingletonListaDesligamentos().Persistir();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIG"), 1) << avisos_.ParaTexto();
  EXPECT_EQ(Texto("SELECT MATRICULA FROM IMPXMLDESLIG"), "M-77");
  // The child rows match the lists of the record: four amounts, one discount, two intermittent
  // days and two loans for one termination.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIGDETVERB"), 4);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIGDESCFOLHA"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIGINTERMIT"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIGCONFGTS"), 2);
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "a.xml"));
}

// Many terminations in one list: a new worker's go together; a staged
// worker's, and a new worker's whose event has a staged amount row, one by
// one (main row and amounts updated on their keys, the others inserted).
TEST_P(LeitoresS2299, VariosDesligamentosNaLista) {
  diretorio_ = pasta_.string() + "/";
  // Builds a termination without a reader and writes a small file for it, as the staging handles
  // the file along with the record. `hora` is the hour of processing, which makes one version of
  // an event later than another.
  auto registro = [&](const std::string& arquivo, const std::string& id, const std::string& cpf, int hora,
                      std::vector<std::pair<std::string, double>> verbas) {
    auto r = std::make_unique<TnMoxImportacaoESocialDesligamentos>();
    r->NomeArquivo = arquivo;
    r->Diretorio = diretorio_;
    r->Evento = "S-2299";
    r->IdEvento = id;
    r->CodigoEmpresa = 1;
    r->CPFTrabalhador = cpf;
    r->Matricula = "M-" + cpf.substr(0, 1);
    r->MotivoDeslig = "02";
    r->DataDeslig = pl::Variant::FromDate(pl::EncodeDate(2024, 6, 30));
    r->VersaoLeiaute = pl::TneSocialVersaoLeiaute::nvlS01_03;
    r->DataHoraProcessamento = pl::Variant::FromDate(pl::EncodeDateTime(2024, 7, 1, hora, 0, 0, 0));
    for (const auto& [rubrica, valor] : verbas) {
      TDetVerbas d;
      // An amount repeats the keys of its termination; with a different event Id or CPF it would
      // be stored as belonging to another event.
      d.CodigoEmpresa = 1;
      d.IdEvento = id;
      d.CPFTrab = cpf;
      d.CodLotacao = "L1";
      d.CodRubr = rubrica;
      d.VrRubr = valor;
      r->ListaDetVerbas.push_back(d);
    }
    GravarArq(pasta_ / arquivo, "<eSocial/>");
    return r;
  };
  // Stages IB beforehand, at 8 o'clock and with R1 at 10. The list later brings the same event at
  // 9 with R1 at 20, so the stored main row and amount have to be updated.
  ASSERT_TRUE(registro("x.xml", "IB", "20000000002", 8, {{"R1", 10}})->PersistirDados());
  // Leaves an amount of event IC without a main row: the worker is new, yet inserting R1 again
  // would meet a row with the same keys.
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPXMLDESLIGDETVERB (CODIGOEMPRESA, IDEVENTO, CPFTRAB, CODLOTACAO, CODRUBR, VRRUBR) VALUES (1, "
      "'IC', '30000000003', 'L1', 'R1', 1)");
  auto& lista = nMoxSingletonListaDesligamentos();
  // The list takes the record over through the unique_ptr, and the key repeats the record's own
  // file name. IA has nothing staged, so it stands for the plain new worker.
  lista.Add("a.xml", registro("a.xml", "IA", "10000000001", 9, {{"R1", 100}, {"R2", 200}}), nullptr);
  lista.Add("b.xml", registro("b.xml", "IB", "20000000002", 9, {{"R1", 20}, {"R2", 30}}), nullptr);
  lista.Add("c.xml", registro("c.xml", "IC", "30000000003", 9, {{"R1", 40}, {"R3", 50}}), nullptr);
  lista.Persistir();
  for (const char* arquivo : {"a.xml", "b.xml", "c.xml"}) {
    // Checked for each record, since one that failed to be staged could otherwise be noticed by
    // the counts alone, without telling which.
    EXPECT_EQ(lista.Items(arquivo).MensagemErro, "") << arquivo;
    EXPECT_TRUE(fs::exists(pasta_ / "Importados" / arquivo)) << arquivo;
  }
  // IA and IC are inserted and IB is updated, which makes three and not four.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIG"), 3);
  // Two amounts for each of the three events. The earlier R1 rows of IB and IC were updated; an
  // insert in their place would give eight or an error.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESLIGDETVERB"), 6);
  // Each text leaves its outer quotes to the query built below: IA' AND CODRUBR = 'R1 becomes
  // IDEVENTO = 'IA' AND CODRUBR = 'R1'. The values 20 and 40 replace the staged 10 and 1.
  const std::pair<const char*, int> valores[] = {{"IA' AND CODRUBR = 'R1", 100}, {"IA' AND CODRUBR = 'R2", 200},
                                                 {"IB' AND CODRUBR = 'R1", 20},  {"IB' AND CODRUBR = 'R2", 30},
                                                 {"IC' AND CODRUBR = 'R1", 40},  {"IC' AND CODRUBR = 'R3", 50}};
  for (const auto& [onde, valor] : valores)
    EXPECT_EQ(Inteiro(std::string("SELECT CAST(VRRUBR AS INTEGER) FROM IMPXMLDESLIGDETVERB WHERE IDEVENTO = '") +
                      onde + "'"),
              valor)
        << onde;
  // The registration was built as "M-" and the first digit of the CPF, so M-1 shows that the main
  // row belongs to this worker.
  EXPECT_EQ(Texto("SELECT MATRICULA FROM IMPXMLDESLIG WHERE CPFTRAB = '10000000001'"), "M-1");
}

// ---- S-2399 -----------------------------------------------------------------------------

std::string S2399(const std::string& versao = "v_S_01_03_00") {
  // The last group depends on the version: a quarantine in S-1.0, pay after the term in S-1.1, and
  // neither in the others. The S-1.1 group has an end date but no indRemun.
  const bool s11 = versao == "v_S_01_01_00", s10 = versao == "v_S_01_00_00";
  return "<eSocial xmlns=\"" + Ns("evtTSVTermino", versao) +
         "\"><evtTSVTermino Id=\"ID1123456780000002024063010000000009\">"
         "<ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideTrabSemVinculo><cpfTrab>11122233396</cpfTrab><matricula>TSV-1</matricula></ideTrabSemVinculo>"
         "<infoTSVTermino><dtTerm>2024-06-30</dtTerm><mtvDesligTSV>01</mtvDesligTSV><pensAlim>2</pensAlim>"
         "<nrProcTrab>55500000020245010001</nrProcTrab><mudancaCPF><novoCPF>99988877714</novoCPF></mudancaCPF>"
         "<verbasResc><dmDev><ideDmDev>D1</ideDmDev><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
         "<codLotacao>LA</codLotacao>" +
         DetVerbas("R1", "1234.56") + "<infoSimples><indSimples>1</indSimples></infoSimples></ideEstabLot></dmDev>"
         "<dmDev><ideDmDev>D2</ideDmDev><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
         "<codLotacao>LB</codLotacao>" +
         DetVerbas("R2", "7") + DetVerbas("R3", "8") +
         "<infoSimples><indSimples>2</indSimples></infoSimples></ideEstabLot></dmDev></verbasResc>" +
         (s10 ? "<quarentena><dtFimQuar>2024-09-30</dtFimQuar></quarentena>" : "") +
         (s11 ? "<remunAposTerm><dtFimRemun>2024-07-10</dtFimRemun></remunAposTerm>" : "") +
         "</infoTSVTermino></evtTSVTermino></eSocial>";
}

// Amounts, alimony and a receipt are filled in although the 2.x readers do not store all of them,
// so the tests can see which ones are left out. There is a category in place of the registration.
std::string S2399Antigo(const std::string& versao) {
  return "<eSocial xmlns=\"" + Ns("evtTSVTermino", versao) +
         "\"><evtTSVTermino Id=\"ID1123456780000002019063010000000010\">"
         "<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.0000000000000000042</nrRecibo><tpAmb>1</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideTrabSemVinculo><cpfTrab>11122233396</cpfTrab><nisTrab>1</nisTrab><codCateg>701</codCateg>"
         "</ideTrabSemVinculo><infoTSVTermino><dtTerm>2019-06-30</dtTerm><mtvDesligTSV>02</mtvDesligTSV>"
         "<pensAlim>1</pensAlim><verbasResc><dmDev><ideDmDev>D</ideDmDev><ideEstabLot><tpInsc>1</tpInsc><nrInsc>"
         "12345678000190</nrInsc><codLotacao>L</codLotacao>" +
         DetVerbas("R1", "5") +
         "</ideEstabLot></dmDev></verbasResc><quarentena><dtFimQuar>2019-08-31</dtFimQuar></quarentena>"
         "</infoTSVTermino></evtTSVTermino></eSocial>";
}

TEST_P(LeitoresS2299, S2399SimplificadoComValoresPorRubrica) {
  ASSERT_EQ(ErrosXSD(S2399(), 12), "");
  Rodar<TnMoxeSocialEventoS2399Bind>(EnvelopeDownload(S2399()), 12);
  const auto& r = Lido();
  EXPECT_EQ(r.Evento, "S-2399");
  EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 12);
  EXPECT_EQ(r.IdEvento, "ID1123456780000002024063010000000009");
  // ideEvento has no receipt in this sample, so the value can only come from the envelope. The
  // second read, without envelope, gives "0".
  EXPECT_EQ(r.ReciboESocial, "1.2.0000000000000000001");
  EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
  EXPECT_EQ(r.Matricula, "TSV-1");
  EXPECT_EQ(r.MotivoDeslig, "01");
  EXPECT_EQ(r.PensaoAlimenticia, 2);
  EXPECT_EQ(r.NumeroProcTrab, "55500000020245010001");
  EXPECT_EQ(r.NovoCpf, "99988877714");
  // The end date goes into the contract-end field, and the dismissal date used by S-2299 stays
  // clear; code that handles the shared record has to look at the right one for the event.
  EXPECT_EQ(r.DataTerminoContrato, Dia(2024, 6, 30));
  EXPECT_TRUE(r.DataDeslig.IsClear());
  EXPECT_EQ(r.IndRemun, 0);
  EXPECT_EQ(r.IndSimples, 2);  // the last group read decides
  // One amount from D1 and two from D2: here both demonstratives are read, whereas the S-2299
  // reader stops after the first.
  ASSERT_EQ(r.ListaDetVerbas.size(), 3u);
  EXPECT_EQ(r.ListaDetVerbas[0].CodLotacao, "LA");
  EXPECT_DOUBLE_EQ(r.ListaDetVerbas[0].VrRubr, 1234.56);
  EXPECT_EQ(r.ListaDetVerbas[2].CodRubr, "R3");
  EXPECT_EQ(r.ListaDetVerbas[2].CodLotacao, "LB");
  EXPECT_TRUE(r.ListaDescFolha.empty());
  EXPECT_EQ(r.GrauExp, 0);

  // the amounts whatever the work area's setting
  AreaTrabalho(false);
  // Read under another name because the record of a.xml is still in the list.
  Rodar<TnMoxeSocialEventoS2399Bind>(S2399(), 12, "b.xml");
  ASSERT_EQ(Lido("b.xml").ListaDetVerbas.size(), 3u);
  EXPECT_DOUBLE_EQ(Lido("b.xml").ListaDetVerbas[0].VrRubr, 1234.56);
  EXPECT_EQ(Lido("b.xml").IndSimples, 2);
  EXPECT_EQ(Lido("b.xml").ReciboESocial, "0");
}

TEST_P(LeitoresS2299, S2399LeiautesEDespacho) {
  ASSERT_EQ(ErrosXSD(S2399("v_S_01_00_00"), 7), "");
  Rodar<TnMoxeSocialEventoS2399Bind>(S2399("v_S_01_00_00"), 7, "s10.xml");
  const auto& r10 = Lido("s10.xml");
  // Code 7 is stored as layout 8, as with S-2299.
  EXPECT_EQ(static_cast<int>(r10.VersaoLeiaute), 8);
  EXPECT_EQ(r10.DataFimQuarentena, Dia(2024, 9, 30));

  ASSERT_EQ(ErrosXSD(S2399("v_S_01_01_00"), 9), "");
  Rodar<TnMoxeSocialEventoS2399Bind>(S2399("v_S_01_01_00"), 9, "s11.xml");
  const auto& r11 = Lido("s11.xml");
  EXPECT_EQ(r11.IndRemun, 0);  // no indRemun in remunAposTerm
  EXPECT_EQ(r11.DataFimRemun, Dia(2024, 7, 10));
  EXPECT_TRUE(r11.DataFimQuarentena.IsClear());

  // 2.4.02: the receipt of ideEvento, no alimony, dates read as dates.
  Rodar<TnMoxeSocialEventoS2399Bind>(EnvelopeDownload(S2399Antigo("v02_04_02")), 4, "v4.xml");
  const auto& r4 = Lido("v4.xml");
  EXPECT_EQ(static_cast<int>(r4.VersaoLeiaute), 4);
  // The file also came in an envelope, yet this reader keeps the receipt from ideEvento; the
  // 2.5.00 reader below takes the envelope's for the same content.
  EXPECT_EQ(r4.ReciboESocial, "1.1.0000000000000000042");
  EXPECT_EQ(r4.IndRetificacao, 2);
  // The sample says 1, so the 0 shows that this reader skips the alimony. The 2.5.00 reader stores
  // the 1.
  EXPECT_EQ(r4.PensaoAlimenticia, 0);
  EXPECT_EQ(r4.DataTerminoContrato, Dia(2019, 6, 30));
  EXPECT_EQ(r4.DataFimQuarentena, Dia(2019, 8, 31));
  EXPECT_EQ(r4.Matricula, "");
  EXPECT_TRUE(r4.ListaDetVerbas.empty());

  Rodar<TnMoxeSocialEventoS2399Bind>(EnvelopeDownload(S2399Antigo("v02_05_00")), 5, "v5.xml");
  const auto& r5 = Lido("v5.xml");
  // Code 5 is recorded as 6, the layout number the 2.5.00 readers write.
  EXPECT_EQ(static_cast<int>(r5.VersaoLeiaute), 6);
  EXPECT_EQ(r5.ReciboESocial, "1.2.0000000000000000001");
  EXPECT_EQ(r5.PensaoAlimenticia, 1);
  EXPECT_EQ(r5.DataFimQuarentena, Dia(2019, 8, 31));
  EXPECT_TRUE(r5.ListaDetVerbas.empty());

  // The text is valid S-1.3, so the refusal depends on the code alone.
  for (int codigo : {3, 8, 10}) EXPECT_EQ(Falha<TnMoxeSocialEventoS2399Bind>(S2399(), codigo), kIncompativel);
}

// Runs the tests of both events once for each of the two database types.
INSTANTIATE_TEST_SUITE_P(Firebird, LeitoresS2299, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LeitoresS2299, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
