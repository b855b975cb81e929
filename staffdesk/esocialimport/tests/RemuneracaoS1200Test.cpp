// S-1200 files of every layout read into remuneration records and staged:
// the layout table of the Bind, the walk into the ten groups in document
// order, the layout differences, and the staging rules on both databases.
#include <filesystem>
#include <typeinfo>

#include "platform/core/ExternalVars.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/periodic/nMoxeSocialEventoS1200.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;
using R = TnMoxImportacaoESocialRemuneracao;

// Hand-written S-1200 of the published layouts. `codigo` picks the layout
// (5: 2.5.00 NT; 7, 9, 11, 12: S-1.0 to S-1.3).
struct TS1200 {
  // Picks the namespace and the elements written. It does not tell the reader anything: the code
  // given to Ler is separate, and the tests keep the two in step except where a mismatch is
  // wanted.
  int codigo = 12;
  // The first eight digits of a CNPJ, which is how the employer is identified in the file; the
  // fixture gives this root to company 1 and 98765432 to company 2.
  std::string nrInsc = "12345678";
  std::string cpf = "11122233396";
  // 1 goes with a month in perApur, such as "2024-03", and 2 with a bare year, such as "2024".
  int indApuracao = 1;
  std::string perApur = "2024-03";
  // Held as text so that a test can put something in it that is not a number.
  std::string codCategOE = "101";
  std::string qtdDiasInterm = "12";  // NT only; "" leaves the element out
  // The number of rubric items is establishments times registrations times items: 2 x 1 x 3 = 6 by
  // default.
  int estabelecimentos = 2, itens = 3;
  std::vector<std::string> matriculas{"M1"};
  std::string vrRubr = "1500.50";
  // Two switches for optional blocks: the previous-period differences, and the worker details from
  // other employers to intermittent days.
  bool periodoAnterior = true, complemento = true;

  // The last part of the schema namespace. A code without a case of its own gets the S-1.3 name,
  // which is also the one for the default, 12.
  std::string Ns() const {
    switch (codigo) {
      case 5: return "v02_05_00";
      case 7: return "v_S_01_00_00";
      case 9: return "v_S_01_01_00";
      case 11: return "v_S_01_02_00";
      default: return "v_S_01_03_00";
    }
  }
  bool NT() const { return codigo == 5; }

  // One rubric item. The unit value exists in NT, the income tax indicator in the S-1.x layouts,
  // and the payroll discount in S-1.3.
  std::string Item(int e, int i, const std::string& matricula) const {
    std::string s = "<itensRemun><codRubr>R" + std::to_string(i) + "</codRubr><ideTabRubr>T1</ideTabRubr>"
                    "<qtdRubr>2.5</qtdRubr><fatorRubr>50</fatorRubr>";
    s += NT() ? "<vrUnit>10.25</vrUnit>" : "";
    s += "<vrRubr>" + vrRubr + "</vrRubr>";
    if (!NT()) s += "<indApurIR>0</indApurIR>";
    // Item 2 carries no discount, so a discount attached to the wrong item shows up in the tests.
    // The document number joins establishment, registration and item: 1, M1 and 1 give "D1M11".
    if (codigo == 12 && i != 2)
      s += "<descFolha><tpDesc>1</tpDesc><instFinanc>341</instFinanc><nrDoc>D" + std::to_string(e) + matricula +
           std::to_string(i) + "</nrDoc><observacao>Empréstimo</observacao></descFolha>";
    return s + "</itensRemun>";
  }

  // Builds the event by appending elements in document order. The order is part of the layout: for
  // S-1.x files, ValidarXSD rejects elements out of sequence, so a new element has to go in its
  // exact place.
  std::string Xml() const {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
                    "evtRemun/" + Ns() + "\"><evtRemun Id=\"ID1123456780000002024030510000000001\"><ideEvento>"
                    "<indRetif>1</indRetif><indApuracao>" + std::to_string(indApuracao) + "</indApuracao><perApur>" +
                    perApur + "</perApur>";
    if (!NT()) s += "<indGuia>1</indGuia>";
    s += "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
         "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>" + nrInsc + "</nrInsc></ideEmpregador>"
         "<ideTrabalhador><cpfTrab>" + cpf + "</cpfTrab>";
    if (complemento) {
      s += NT() ? "<nisTrab>12345678901</nisTrab>" : "";
      s += "<infoMV><indMV>1</indMV><remunOutrEmpr><tpInsc>1</tpInsc><nrInsc>98765432000110</nrInsc><codCateg>" +
           codCategOE + "</codCateg><vlrRemunOE>1500.50</vlrRemunOE></remunOutrEmpr></infoMV>"
           "<infoComplem><nmTrab>Ana Souza</nmTrab><dtNascto>1990-05-17</dtNascto><sucessaoVinc>";
      // The previous employer is written under different element names in NT and in S-1.x, yet
      // both have to end up in the same SvTpInsc and SvNrInsc fields.
      s += NT() ? "<tpInscAnt>1</tpInscAnt><cnpjEmpregAnt>11222333000181</cnpjEmpregAnt>"
                : "<tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>";
      s += "<matricAnt>A1</matricAnt><dtAdm>2020-01-02</dtAdm><observacao>Sucessão</observacao></sucessaoVinc>"
           "</infoComplem><procJudTrab><tpTrib>2</tpTrib><nrProcJud>12345678901234567890</nrProcJud>"
           "<codSusp>123</codSusp></procJudTrab>";
      // NT gives one element with the number of days worked, while S-1.x repeats the element once
      // per day, with hours added in S-1.3.
      if (NT()) {
        if (!qtdDiasInterm.empty()) s += "<infoInterm><qtdDiasInterm>" + qtdDiasInterm + "</qtdDiasInterm></infoInterm>";
      } else {
        for (int d : {3, 4, 5})
          s += "<infoInterm><dia>" + std::to_string(d) + "</dia>" + (codigo == 12 ? "<hrsTrab>0800</hrsTrab>" : "") +
               "</infoInterm>";
      }
    }
    s += "</ideTrabalhador><dmDev><ideDmDev>FOLHA1</ideDmDev><codCateg>101</codCateg>";
    // The RRA block, with its court costs and lawyer, is written for S-1.1 alone, so the other
    // layouts can be checked for leaving those fields empty.
    if (codigo == 9)
      s += "<indRRA>S</indRRA><infoRRA><tpProcRRA>1</tpProcRRA><nrProcRRA>12345678901234567</nrProcRRA>"
           "<descRRA>Acordo</descRRA><qtdMesesRRA>12</qtdMesesRRA><despProcJud><vlrDespCustas>100.00</vlrDespCustas>"
           "<vlrDespAdvogados>200.00</vlrDespAdvogados></despProcJud><ideAdv><tpInsc>1</tpInsc>"
           "<nrInsc>11222333000181</nrInsc><vlrAdv>50.50</vlrAdv></ideAdv></infoRRA>";
    // With no establishments the whole group is left out, not written as an empty wrapper.
    if (estabelecimentos > 0) {
      s += "<infoPerApur>";
      for (int e = 1; e <= estabelecimentos; ++e) {
        // The establishment number is the last digit of the CNPJ, giving 12345678000191 and
        // 12345678000192. The result keeps its 14 digits for numbers up to 9.
        s += "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>1234567800019" + std::to_string(e) + "</nrInsc><codLotacao>LOT" +
             std::to_string(e) + "</codLotacao>";
        // Registrations are nested inside the establishment, so items come out by establishment,
        // then registration, then item.
        for (const std::string& m : matriculas) {
          s += "<remunPerApur><matricula>" + m + "</matricula>";
          for (int i = 1; i <= itens; ++i) s += Item(e, i, m);
          if (NT())
            s += "<infoSaudeColet><detOper><cnpjOper>33444555000166</cnpjOper><regANS>123456</regANS>"
                 "<vrPgTit>300.00</vrPgTit><detPlano><tpDep>03</tpDep><cpfDep>22233344405</cpfDep><nmDep>Bia</nmDep>"
                 "<dtNascto>2015-02-03</dtNascto><vlrPgDep>100.00</vlrPgDep></detPlano></detOper></infoSaudeColet>";
          // The exposure degree follows the items it applies to, so a reader meets it after the
          // items have already been read.
          s += "<infoAgNocivo><grauExp>1</grauExp></infoAgNocivo></remunPerApur>";
        }
        s += "</ideEstabLot>";
      }
      s += "</infoPerApur>";
    }
    if (periodoAnterior) {
      s += "<infoPerAnt><ideADC><dtAcConv>2024-02-10</dtAcConv><tpAcConv>A</tpAcConv>";
      if (NT()) s += "<compAcConv>2024-02</compAcConv><dtEfAcConv>2024-02-15</dtEfAcConv>";
      s += "<dsc>Convenção</dsc><remunSuc>N</remunSuc><idePeriodo><perRef>2024-01</perRef><ideEstabLot>"
           "<tpInsc>1</tpInsc><nrInsc>12345678000191</nrInsc><codLotacao>LOT1</codLotacao><remunPerAnt>"
           "<matricula>M1</matricula><itensRemun><codRubr>R9</codRubr><ideTabRubr>T1</ideTabRubr>"
           "<vrRubr>10.00</vrRubr></itensRemun></remunPerAnt></ideEstabLot></idePeriodo></ideADC></infoPerAnt>";
    }
    // The occupation data closes the statement, after its items, although it belongs to the
    // statement's own record.
    s += "<infoComplCont><codCBO>252105</codCBO><natAtividade>1</natAtividade><qtdDiasTrab>20</qtdDiasTrab>"
         "</infoComplCont></dmDev></evtRemun></eSocial>";
    return s;
  }
};

std::string Envelope(const std::string& evento, const std::string& dh = "2024-04-02T08:15:00.250-03:00") {
  // Wraps the event the way a downloaded file does, with a receipt that carries the processing
  // time. The text before "<eSocial" is cut because an XML declaration may stand only at the start
  // of a document. `evento` must contain that tag, or substr throws.
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID1\">" + evento.substr(evento.find("<eSocial")) +
         "</evento><recibo><eSocial xmlns=\"urn:recibo\"><retornoEvento><recibo><nrRecibo>1.2.0000000000000000001"
         "</nrRecibo></recibo><processamento><dhProcessamento>" + dh +
         "</dhProcessamento></processamento></retornoEvento></eSocial></recibo></retornoProcessamentoDownload>"
         "</eSocial>";
}

// The S-1.x fixtures are checked against the official schemas (2.x ones are
// not published with the system).
void ValidarXSD(const TS1200& f) {
  // NT files leave here without a check.
  if (f.NT()) return;
  pl::TnControleXMLeSocial xsd(static_cast<pl::TneSocialVersaoLeiaute>(f.codigo));
  xsd.SetXML(f.Xml());
  // An assertion in a helper ends the helper, not the test that called it, so a schema failure is
  // reported and the test still goes on. The layout code is added to the message.
  ASSERT_EQ(xsd.ValidarEstruturaXML(), "") << f.codigo;
}

// Drives the reader without a folder scan: Ler turns text into a record in the shared list, Lido
// fetches it, and Importar adds the write to the database. The list is process-wide, so it is
// released both before and after each test.
class RemuneracaoS1200 : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    // The path is built from the source folder, so the schemas are found whatever directory the
    // tests are started from.
    pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
    RegistrarLeitoresS1200();
    // Records left by an earlier test would spoil the Count checks and the lookups by file name.
    TnInstanciaListaRemuneracao::Liberar();
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (2, 1, '98765432000110')",
         })
      pl::ExecutarSQLDireto(sql);
    // The manual import compares the file's employer with this company.
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  // The list and the external variables outlive the fixture object, so they are reset here, before
  // the base takes down its own part.
  void TearDown() override {
    TnInstanciaListaRemuneracao::Liberar();
    pl::LimparExternalVars();
    FixtureImportacaoeSocial::TearDown();
  }
  // Runs the S-1200 Bind over the text as the folder reader would.
  void Ler(const std::string& xml, int codigo = 12, const std::string& nome = "a.xml", bool automatizada = true) {
    TnMoxeSocialEventoS1200Bind b;
    // The code defaults to 12, so a text of another layout needs its own code passed along. An
    // automated import is also the default; the manual one adds the employer check.
    b.SetVersaoLeiaute(static_cast<pl::TneSocialVersaoLeiaute>(codigo))
        .SetConteudoXml(xml)
        .SetNomeArquivo(nome)
        .SetDiretorio(pasta_.string() + "/")
        .SetSequenciaImportacao(7)
        .SetImportacaoAutomatizada(automatizada)
        .SetAvisos(&avisos_);
    // A refused layout or an unreadable number leaves through an exception here, and ultimaClasse_
    // then keeps its earlier value.
    b.Executar();
    // The dynamic class of the event object is kept as a name because the Bind is gone when Ler
    // returns. It is empty when no event object was created.
    ultimaClasse_ = b.GetEventoBase() ? typeid(*b.GetEventoBase()).name() : "";
  }
  // The reference leads into the shared list, so the tests fetch it again after each Ler. Reading
  // another text under the same file name replaces the record, which the layout comparisons rely
  // on.
  R& Lido(const std::string& nome = "a.xml") { return nMoxSingletonListaRemuneracao().Items(nome); }
  // Writes the file, reads it and persists the list; true when staged.
  bool Importar(const std::string& xml, int codigo = 12, const std::string& nome = "a.xml") {
    // The file is put on disk under the same name that the record will carry.
    GravarArq(pasta_ / nome, xml);
    // Releasing the list first means that this import meets earlier ones through the database and
    // not through records still in memory.
    TnInstanciaListaRemuneracao::Liberar();
    Ler(xml, codigo, nome);
    nMoxSingletonListaRemuneracao().SetAvisos(&avisos_);
    // Persisting the record itself, not the list, gives back whether it was staged; the answer is
    // saved before the list is cleared.
    const bool ok = Lido(nome).PersistirDados();
    nMoxSingletonListaRemuneracao().Clear();
    return ok;
  }
  int Linhas(const std::string& tabela) { return Inteiro("SELECT COUNT(*) FROM " + tabela); }

  pl::TnAviso avisos_;
  std::string ultimaClasse_;
};

TEST_P(RemuneracaoS1200, CodigosDeLeiauteDoBind) {
  // Codes 0 to 13 go through the Bind: 5, 6, 7, 9, 11 and 12 are read, and the others must be
  // refused.
  for (int codigo = 0; codigo <= 13; ++codigo) {
    TnInstanciaListaRemuneracao::Liberar();
    TS1200 f;
    // Just two texts are needed, NT for 5 and 6 and S-1.3 for the rest, because the code passed to
    // the Bind chooses the reader class and not the namespace in the text.
    f.codigo = codigo == 5 || codigo == 6 ? 5 : 12;
    const bool le = codigo == 5 || codigo == 6 || codigo == 7 || codigo == 9 || codigo == 11 || codigo == 12;
    if (!le) {
      // A plain try block is used because the message is checked as well as the exception; getting
      // past Ler counts as a failure.
      try {
        Ler(f.Xml(), codigo);
        ADD_FAILURE() << codigo;
      } catch (const pl::Exception& e) {
        EXPECT_STREQ(e.what(), "pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes "
                               "disponíveis no sistema.") << codigo;
      }
      // A refused layout must not leave a half-read record in the list.
      EXPECT_EQ(nMoxSingletonListaRemuneracao().Count(), 0) << codigo;
      continue;
    }
    Ler(f.Xml(), codigo);
    // 6 is an alias: it uses the NT reader and the record is stored as version 5.
    const int esperado = codigo == 6 ? 5 : codigo;
    EXPECT_EQ(static_cast<int>(Lido().VersaoLeiaute), esperado) << codigo;
    const bool nt = codigo == 5 || codigo == 6;
    EXPECT_EQ(ultimaClasse_, nt ? typeid(TnMoxeSocialEventoS1200_02_05_00_NT).name()
                                : codigo == 7   ? typeid(TnMoxeSocialEventoS1200_01_00_00_Simplificado).name()
                                : codigo == 9   ? typeid(TnMoxeSocialEventoS1200_01_01_00_Simplificado).name()
                                : codigo == 11  ? typeid(TnMoxeSocialEventoS1200_01_02_00).name()
                                                : typeid(TnMoxeSocialEventoS1200_01_03_00).name())
        << codigo;
  }
}

// One statement with two establishments of three items each, every group of
// the S-1.x layouts, in document order.
TEST_P(RemuneracaoS1200, S12DoisEstabelecimentosEmOrdem) {
  TS1200 f;
  f.codigo = 11;
  ValidarXSD(f);
  // The envelope is what supplies the processing time checked below; the event on its own has
  // none.
  Ler(Envelope(f.Xml()), 11);
  const R& r = Lido();
  // The file names its employer by number alone, so the company code has to be worked out during
  // reading.
  EXPECT_EQ(r.CodigoEmpresa, 1);
  EXPECT_EQ(r.Evento, "S-1200");
  EXPECT_EQ(r.IDEvento, "ID1123456780000002024030510000000001");
  EXPECT_EQ(r.CPFTrab, "11122233396");
  EXPECT_EQ(r.NrInsc, "12345678");
  EXPECT_EQ(r.TpInsc, 1);
  EXPECT_EQ(r.IndApuracao, 1);
  EXPECT_EQ(r.PerApur, "2024-03");
  EXPECT_EQ(r.IndGuia, 1);
  EXPECT_EQ(r.TpAmb, 2);
  EXPECT_EQ(r.VerProc, "1.0");
  EXPECT_EQ(r.IndMv, 1);
  EXPECT_EQ(r.NmTrab, "Ana Souza");
  EXPECT_EQ(r.DtNascto, "1990-05-17");
  EXPECT_EQ(r.SvTpInsc, 1);
  EXPECT_EQ(r.SvNrInsc, "11222333000181");
  EXPECT_EQ(r.SvMatricAnt, "A1");
  EXPECT_FALSE(r.SvDtaDm.IsClear());
  EXPECT_EQ(r.SequenciaImportacao, 7);
  EXPECT_FALSE(r.DataHoraProcessamento.IsClear());
  ASSERT_EQ(r.ListaMultipVinc.size(), 1u);
  EXPECT_EQ(r.ListaMultipVinc[0].CodCateg, 101);
  EXPECT_DOUBLE_EQ(r.ListaMultipVinc[0].VlrRemunOe, 1500.5);
  ASSERT_EQ(r.ListaProcJud.size(), 1u);
  EXPECT_EQ(r.ListaProcJud[0].CodSusp, "123");
  ASSERT_EQ(r.ListaIntermitente.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.ListaIntermitente[i].Dia, 3 + i);
    // Layout 11 writes days without hours, so the field stays empty.
    EXPECT_EQ(r.ListaIntermitente[i].HrsTrab, "");
  }
  ASSERT_EQ(r.ListaDmDevTrab.size(), 1u);
  EXPECT_EQ(r.ListaDmDevTrab[0].IdeDmDev, "FOLHA1");
  // The occupation code comes after the items in the text, and still has to reach the statement's
  // record.
  EXPECT_EQ(r.ListaDmDevTrab[0].CodCbo, "252105");
  EXPECT_EQ(r.ListaDmDevTrab[0].QtdDiasTrab, 20);
  EXPECT_EQ(r.ListaDmDevTrab[0].IndRra, "");
  ASSERT_EQ(r.ListaInforPerApur.size(), 6u);
  // Items are stored flat, and the position tells the origin: k / 3 + 1 is the establishment and k
  // % 3 + 1 the rubric. For k = 4 that gives LOT2 and R2.
  for (int k = 0; k < 6; ++k) {
    const auto& p = r.ListaInforPerApur[k];
    const std::string e = std::to_string(k / 3 + 1);
    // Values of the enclosing levels, such as statement, establishment, period and registration,
    // are copied onto each item, so that an item can be staged without its parents.
    EXPECT_EQ(p.IdeDmDev, "FOLHA1");
    EXPECT_EQ(p.TpInsc, 1);
    EXPECT_EQ(p.NrInsc, "1234567800019" + e) << k;
    EXPECT_EQ(p.CodLotacao, "LOT" + e) << k;
    EXPECT_EQ(p.CodRubr, "R" + std::to_string(k % 3 + 1)) << k;
    EXPECT_EQ(p.PerApur, "2024-03");
    EXPECT_EQ(p.Matricula, "M1");
    EXPECT_DOUBLE_EQ(p.VrRubr, 1500.5);
    EXPECT_DOUBLE_EQ(p.QtdRubr, 2.5);
    EXPECT_DOUBLE_EQ(p.FatorRubr, 50);
    // The element does not exist in this layout, so the number stays at zero.
    EXPECT_DOUBLE_EQ(p.VrUnit, 0);
    // This value is read after the items of its registration, so it has to be filled into items
    // that are already in the list.
    EXPECT_EQ(p.GrauExp, 1);
  }
  EXPECT_TRUE(r.ListaDescFolha.empty());
  EXPECT_TRUE(r.ListaInfoSaudeColet.empty());
  ASSERT_EQ(r.ListaRemunDif.size(), 1u);
  EXPECT_EQ(r.ListaRemunDif[0].PerRef, "2024-01");
  EXPECT_EQ(r.ListaRemunDif[0].DtaCConv, "2024-02-10");
  EXPECT_EQ(r.ListaRemunDif[0].CodRubr, "R9");
  EXPECT_EQ(r.ListaRemunDif[0].CompAcConv, "");
}

// The layout differences: S-1.3 hours and discounts right after their item,
// S-1.1 RRA and lawyers, S-1.0 without either, 2.5.00 NT days, unit value,
// health plans and agreement dates.
TEST_P(RemuneracaoS1200, DiferencasEntreLeiautes) {
  TS1200 f13;
  // One establishment leaves three items, which makes it easy to see which of them the discounts
  // belong to.
  f13.estabelecimentos = 1;
  ValidarXSD(f13);
  Ler(f13.Xml(), 12);
  {
    const R& r = Lido();
    ASSERT_EQ(r.ListaIntermitente.size(), 3u);
    EXPECT_EQ(r.ListaIntermitente[0].HrsTrab, "0800");
    ASSERT_EQ(r.ListaInforPerApur.size(), 3u);
    ASSERT_EQ(r.ListaDescFolha.size(), 2u);  // items 1 and 3 carry one each
    EXPECT_EQ(r.ListaDescFolha[0].CodRubr, "R1");
    EXPECT_EQ(r.ListaDescFolha[1].CodRubr, "R3");
    EXPECT_EQ(r.ListaDescFolha[0].InstFinanc, "341");
    EXPECT_EQ(r.ListaDescFolha[0].TpDesc, 1);
    // The worker's CPF is carried down to the discount too, where it keeps equal discounts of two
    // workers apart when staged.
    EXPECT_EQ(r.ListaDescFolha[1].CPFTrab, "11122233396");
    EXPECT_EQ(r.ListaDmDevTrab[0].IndRra, "");
  }
  TS1200 f11;
  f11.codigo = 9;
  ValidarXSD(f11);
  Ler(f11.Xml(), 9);
  {
    const R& r = Lido();
    const auto& d = r.ListaDmDevTrab.at(0);
    EXPECT_EQ(d.IndRra, "S");
    EXPECT_EQ(d.TpprocRra, 1);
    EXPECT_EQ(d.NrProcRra, "12345678901234567");
    EXPECT_DOUBLE_EQ(d.QtdMesEsRra, 12);
    EXPECT_DOUBLE_EQ(d.VlrDespCustas, 100);
    EXPECT_DOUBLE_EQ(d.VlrDespAdvogados, 200);
    ASSERT_EQ(r.ListaIndentAdv.size(), 1u);
    EXPECT_DOUBLE_EQ(r.ListaIndentAdv[0].VlrAdv, 50.5);
    // The lawyer is listed apart from the statement and points back to it by the statement's
    // identifier.
    EXPECT_EQ(r.ListaIndentAdv[0].IdeDmDev, "FOLHA1");
    EXPECT_TRUE(r.ListaDescFolha.empty());
  }
  TS1200 f10;
  f10.codigo = 7;
  ValidarXSD(f10);
  Ler(f10.Xml(), 7);
  EXPECT_EQ(Lido().ListaIntermitente.size(), 3u);
  EXPECT_EQ(Lido().ListaIntermitente[2].HrsTrab, "");
  EXPECT_TRUE(Lido().ListaIndentAdv.empty());

  TS1200 nt;
  nt.codigo = 5;
  // An NT text is read under code 6 on purpose, to show that the alias gives a full NT record and
  // not just the right version number.
  Ler(nt.Xml(), 6);
  {
    const R& r = Lido();
    EXPECT_EQ(static_cast<int>(r.VersaoLeiaute), 5);
    // NT has no such element, and a missing number reads as 0.
    EXPECT_EQ(r.IndGuia, 0);
    EXPECT_EQ(r.SvNrInsc, "11222333000181");
    ASSERT_EQ(r.ListaIntermitente.size(), 1u);
    // In NT this field holds the number of days worked, 12, and not a day of the month as in
    // S-1.x; that is why there is a single record.
    EXPECT_EQ(r.ListaIntermitente[0].Dia, 12);
    EXPECT_EQ(r.ListaIntermitente[0].HrsTrab, "");
    ASSERT_EQ(r.ListaInforPerApur.size(), 6u);
    EXPECT_DOUBLE_EQ(r.ListaInforPerApur[0].VrUnit, 10.25);
    EXPECT_EQ(r.ListaInforPerApur[0].IndApurir, 0);
    // One health plan entry per registration in each establishment: 2 x 1 = 2, each with one
    // dependant.
    ASSERT_EQ(r.ListaInfoSaudeColet.size(), 2u);
    EXPECT_EQ(r.ListaInfoSaudeColet[1].CodLotacao, "LOT2");
    EXPECT_DOUBLE_EQ(r.ListaInfoSaudeColet[0].VrPgTit, 300);
    ASSERT_EQ(r.ListaInfoSaudeColetDep.size(), 2u);
    EXPECT_EQ(r.ListaInfoSaudeColetDep[0].DtNascto, "2015-02-03");
    EXPECT_DOUBLE_EQ(r.ListaInfoSaudeColetDep[0].VlrPgDep, 100);
    ASSERT_EQ(r.ListaRemunDif.size(), 1u);
    EXPECT_EQ(r.ListaRemunDif[0].CompAcConv, "2024-02");
    EXPECT_EQ(r.ListaRemunDif[0].DtEfAcConv, "2024-02-15");
  }
  // The empty text leaves the element out and "0" writes it with no days; neither may produce an
  // intermittent record.
  for (const char* dias : {"", "0"}) {
    nt.qtdDiasInterm = dias;
    Ler(nt.Xml(), 5);
    EXPECT_TRUE(Lido().ListaIntermitente.empty()) << dias;
  }
}

TEST_P(RemuneracaoS1200, PeriodoAnualFicaComoTexto) {
  TS1200 f;
  // The annual period has no month, so code that took PerApur for a year and month would break on
  // it. The year has to be copied unchanged into the lists checked below.
  f.indApuracao = 2;
  f.perApur = "2024";
  ValidarXSD(f);
  Ler(f.Xml(), 12);
  const R& r = Lido();
  EXPECT_EQ(r.PerApur, "2024");
  for (const auto& p : r.ListaInforPerApur) EXPECT_EQ(p.PerApur, "2024");
  for (const auto& p : r.ListaIntermitente) EXPECT_EQ(p.PerApur, "2024");
  EXPECT_EQ(r.ListaMultipVinc.at(0).PerApur, "2024");
  EXPECT_EQ(r.ListaRemunDif.at(0).PerApur, "2024");
}

// A number that does not read fails the file through the guard: registered
// with the download register, nothing listed.
TEST_P(RemuneracaoS1200, CategoriaIlegivelFalhaOArquivo) {
  TS1200 f;
  ValidarXSD(f);
  // The value is spoiled after the schema check, which shows that the rest of the file is valid
  // and the category is the one cause of the failure.
  f.codCategOE = "abc";
  EXPECT_THROW(Ler(f.Xml(), 12), pl::Exception);
  EXPECT_EQ(nMoxSingletonListaRemuneracao().Count(), 0);
  // Besides throwing, the failed read leaves an entry in the download register, with the event and
  // a message that quotes the element and its text.
  const auto erros = nMoxSingletonDownloadArquivosXMLImportacao().GetValues();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0]->Evento, "S-1200");
  EXPECT_EQ(erros[0]->MsgErro, "Valor inválido no elemento codCateg: \"abc\"");
}

TEST_P(RemuneracaoS1200, EmpregadorDeOutraEmpresaNaImportacaoManual) {
  TS1200 f;
  // This root belongs to company 2, while company 1 is the active one.
  f.nrInsc = "98765432";
  // The last argument makes the import manual. The mismatch is then told by a notice and not by an
  // exception: Ler returns normally and the list stays empty.
  Ler(f.Xml(), 12, "a.xml", false);
  EXPECT_EQ(nMoxSingletonListaRemuneracao().Count(), 0);
  EXPECT_NE(avisos_.ParaTexto().find("Não foi possível carregar o XML: a.xml Evento: S-1200. CNPJ do empregador é "
                                     "diferente do CNPJ da empresa selecionada."),
            std::string::npos);
}

// --- staging ---------------------------------------------------------------------------

const char* kTabelas[] = {"IMPXMLREMUNERACAO",      "IMPXMLMULTIPLOSVINCULOS", "IMPXMLPROCJUDICIAIS",
                          "IMPXMLINTERMITENTE",     "IMPXMLDMDEVTRAB",         "IMPXMLIDENTIFICACAOADV",
                          "IMPXMLINFOPERAPUR",      "IMPXMLDESCFOLHA",         "IMPXMLINFOSAUDECOLET",
                          "IMPXMLINFOSAUDECOLETDEP", "IMPXMLREMUNDIFERENCA"};

TEST_P(RemuneracaoS1200, ReimportacaoSegueARegraDaDataDeProcessamento) {
  TS1200 f;
  ValidarXSD(f);
  ASSERT_TRUE(Importar(Envelope(f.Xml()))) << avisos_.ParaTexto();
  // Counts in the order of kTabelas. Three intermittent days, six items (2 establishments x 3) and
  // four discounts (2 x items 1 and 3); lawyers and health plans are zero because S-1.3 files
  // carry neither here.
  const std::vector<int> esperado{1, 1, 1, 3, 1, 0, 6, 4, 0, 0, 1};
  for (std::size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(Linhas(kTabelas[i]), esperado[i]) << kTabelas[i];
  EXPECT_EQ(Texto("SELECT PERAPUR FROM IMPXMLREMUNERACAO"), "2024-03");
  EXPECT_EQ(Inteiro("SELECT ESOCIALVERSAO FROM IMPXMLREMUNERACAO"),
            pl::TneSocialVersaoLeiauteEnum::EnumToValue(pl::TneSocialVersaoLeiaute::nvlS01_03));
  // The value is compared as text and cut to seven characters, so extra decimal places in the
  // column do not matter.
  EXPECT_EQ(Texto("SELECT CAST(VRRUBR AS VARCHAR(30)) FROM IMPXMLINFOPERAPUR WHERE CODRUBR = 'R1' AND CODLOTACAO = "
                  "'LOT1'").substr(0, 7), "1500.50");
  EXPECT_EQ(Inteiro("SELECT CODSUSP FROM IMPXMLPROCJUDICIAIS"), 123);
  EXPECT_EQ(Inteiro("SELECT INSTFINANC FROM IMPXMLDESCFOLHA WHERE CODRUBR = 'R1' AND CODLOTACAO = 'LOT1'"), 341);

  // The same file, and one processed in the same second: refused, nothing changed.
  for (const char* dh : {"2024-04-02T08:15:00.250-03:00", "2024-04-02T08:15:00.900-03:00"}) {
    // Each item is marked with the value 1 beforehand, so that an update by the refused file would
    // show; the count of 6 below proves that none was touched.
    pl::ExecutarSQLDireto("UPDATE IMPXMLINFOPERAPUR SET VRRUBR = 1");
    EXPECT_FALSE(Importar(Envelope(f.Xml(), dh)));
    EXPECT_NE(avisos_.ParaTexto().find("Não foi possível importar o XML: a.xml Evento: S-1200  Pois foi identificado "
                                       "outro XML para esta Remuneração com data/hora de processamento igual ou "
                                       "superior."),
              std::string::npos)
        << avisos_.ParaTexto();
    EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE VRRUBR = 1"), 6);
  }
  // A file without processing time never replaces a staged one.
  EXPECT_FALSE(Importar(f.Xml()));

  // A newer file: the main row and the equal-key items updated, the others kept.
  TS1200 novo = f;
  novo.estabelecimentos = 1;
  novo.vrRubr = "2000.00";
  novo.periodoAnterior = false;
  // The processing time here has neither fraction nor offset, and must still be read and count as
  // later.
  ASSERT_TRUE(Importar(Envelope(novo.Xml(), "2024-04-03T09:00:00"))) << avisos_.ParaTexto();
  EXPECT_EQ(Linhas("IMPXMLREMUNERACAO"), 1);
  EXPECT_EQ(Linhas("IMPXMLINFOPERAPUR"), 6);
  // The three LOT1 items take 2000, and the three LOT2 items keep the marker 1, which makes the
  // total of 6 above. The difference row also stays, although the new file has none.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE VRRUBR = 2000"), 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE VRRUBR = 1 AND CODLOTACAO = 'LOT2'"), 3);
  EXPECT_EQ(Linhas("IMPXMLREMUNDIFERENCA"), 1);

  // Recorded in the payroll: refused even for a newer file.
  pl::ExecutarSQLDireto("UPDATE IMPXMLREMUNERACAO SET STATUSREMUNERACAO = 4");
  // The status outranks the date: this file is newer than the staged one, and would be accepted if
  // the record had not been marked as recorded.
  EXPECT_FALSE(Importar(Envelope(novo.Xml(), "2024-04-05T09:00:00")));
  EXPECT_NE(avisos_.ParaTexto().find(" O registro já possuiu um cadastrado que foi gravado no sistema."),
            std::string::npos);
}

TEST_P(RemuneracaoS1200, SemItensOuComDuasMatriculas) {
  // The smallest valid file: a statement header with no items, worker details or previous period.
  TS1200 vazio;
  vazio.complemento = false;
  vazio.estabelecimentos = 0;
  vazio.periodoAnterior = false;
  ValidarXSD(vazio);
  ASSERT_TRUE(Importar(vazio.Xml())) << avisos_.ParaTexto();  // bare file, no row of its key yet
  EXPECT_EQ(Linhas("IMPXMLREMUNERACAO"), 1);
  // A missing processing time is stored as null, not as some default date.
  EXPECT_TRUE(pl::ExecutarSQL("SELECT DTHORAPROCESSAMENTO FROM IMPXMLREMUNERACAO")->Fields(0)->IsNull());
  EXPECT_EQ(Linhas("IMPXMLDMDEVTRAB"), 1);
  for (const char* t : {"IMPXMLINFOPERAPUR", "IMPXMLINTERMITENTE", "IMPXMLMULTIPLOSVINCULOS"}) EXPECT_EQ(Linhas(t), 0);

  // One worker with two registrations: each rubric staged once per registration.
  TS1200 dois;
  dois.cpf = "22233344405";
  dois.estabelecimentos = 1;
  dois.matriculas = {"M1", "M2"};
  ValidarXSD(dois);
  ASSERT_TRUE(Importar(Envelope(dois.Xml()), 12, "b.xml")) << avisos_.ParaTexto();
  // R1 appears once under M1 and once under M2, so the registration has to be part of the item's
  // key.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR WHERE CPFTRAB = '22233344405' AND CODRUBR = 'R1'"), 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(DISTINCT MATRICULA) FROM IMPXMLINFOPERAPUR WHERE CPFTRAB = '22233344405'"), 2);
  // The equal discount of another worker is a row of its own.
  EXPECT_EQ(Inteiro("SELECT COUNT(DISTINCT CPFTRAB) FROM IMPXMLDESCFOLHA"), 1);
  TS1200 outro = dois;
  outro.cpf = "33344455508";
  outro.matriculas = {"M1"};
  ASSERT_TRUE(Importar(Envelope(outro.Xml()), 12, "c.xml")) << avisos_.ParaTexto();
  // "D1M11" is establishment 1, registration M1, item 1. Both workers have that same discount, so
  // two rows show that the CPF is part of the key.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLDESCFOLHA WHERE NRDOC = 'D1M11'"), 2);
}

// Two items of one group under one key fail the record before anything is
// written, naming the table and the key.
TEST_P(RemuneracaoS1200, ItensDeMesmaChaveFalhamORegistro) {
  TS1200 f;
  f.estabelecimentos = 1;
  f.matriculas = {"M1"};
  // The content does not matter, since Ler gets its text directly; the file just has to exist
  // under the record's name.
  GravarArq(pasta_ / "d.xml", "x");
  Ler(f.Xml(), 12, "d.xml");
  R& r = Lido("d.xml");
  // The duplicate is made in memory, after reading, so that the check under test is the one in
  // PersistirDados and not one in the reader.
  r.ListaInforPerApur.push_back(r.ListaInforPerApur.front());
  r.Avisos = &avisos_;
  EXPECT_FALSE(r.PersistirDados());
  EXPECT_NE(r.MensagemErro.find("IMPXMLINFOPERAPUR com a mesma chave (CODIGOEMPRESA=1, INDAPURACAO=1, "
                                "CPFTRAB=11122233396, PERAPUR=2024-03, IDEDMDEV=FOLHA1, TPINSC=1, "
                                "NRINSC=12345678000191, CODRUBR=R1, CODLOTACAO=LOT1, MATRICULA=M1, IDETABRUBR=T1)"),
            std::string::npos)
      << r.MensagemErro;
  // Even the tables that come before the items, such as the main one, must be empty: the record is
  // staged whole or not at all.
  for (const char* t : kTabelas) EXPECT_EQ(Linhas(t), 0) << t;
}

// Through the list: a staged file moves into "Importados", a refused one
// stays and is registered with the download run.
TEST_P(RemuneracaoS1200, ListaMoveOsGravadosEMantemOsRecusados) {
  TS1200 f;
  nMoxSingletonDownloadArquivosXMLImportacao();
  // Both files have the same content and so the same key and processing time. Whichever is
  // persisted second is refused, and the test expects the list to go in reading order, a.xml
  // first.
  GravarArq(pasta_ / "a.xml", Envelope(f.Xml()));
  GravarArq(pasta_ / "b.xml", Envelope(f.Xml()));
  Ler(Envelope(f.Xml()), 12, "a.xml");
  // Two records of the same key can wait in the list together because it is looked up by file
  // name; the clash is found when they are persisted.
  Ler(Envelope(f.Xml()), 12, "b.xml");
  nMoxSingletonListaRemuneracao().SetAvisos(&avisos_);
  // Unlike Importar, this goes through the list, which also looks after the files: it moves the
  // staged one and registers the refused one without stopping at it.
  nMoxSingletonListaRemuneracao().Persistir();
  EXPECT_TRUE(fs::exists(pasta_ / "Importados" / "a.xml"));
  EXPECT_TRUE(fs::exists(pasta_ / "b.xml"));
  const auto erros = nMoxSingletonDownloadArquivosXMLImportacao().GetValues();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0]->NomeArquivo, "b.xml");
  EXPECT_EQ(Linhas("IMPXMLREMUNERACAO"), 1);
}

// The staging rules depend on SQL and on how each database handles dates and numbers, so the whole
// class runs once on each.
INSTANTIATE_TEST_SUITE_P(Firebird, RemuneracaoS1200, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RemuneracaoS1200, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
