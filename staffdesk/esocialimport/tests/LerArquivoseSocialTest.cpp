// The folder reader of the eSocial XML import: files of a folder and its
// subfolders recognised, read through their Binds in batches of 500,
// staged in workspace mode and moved into "Importados", failures reported;
// the tag-path reader of the receipt.
#include <filesystem>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Interrupcao.h"
#include "platform/ledger/eSocialControleXML.h"
#include "platform/screens/DM.h"
#include "staffdesk/esocialimport/periodic/nMoxDPImportacaoeSocialLerArquivos.h"
#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialFechamento.h"
#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialRemuneracao.h"
#include "staffdesk/esocialimport/periodic/nMoxReadXmlTag.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using namespace staffdesk;
using L = TnMoxDPImportacaoeSocialLerArquivos;

std::string S1299(const std::string& perApur, const std::string& ns = "v_S_01_03_00") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
         "evtFechaEvPer/" + ns + "\"><evtFechaEvPer Id=\"ID1123456780000002024040210000000001\"><ideEvento>"
         "<indApuracao>1</indApuracao><perApur>" + perApur + "</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
         "<verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
         "</ideEmpregador><infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>N</evtComProd>"
         "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer></infoFech></evtFechaEvPer>"
         "</eSocial>";
}

std::string S1200(const std::string& cpf) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/"
         "v_S_01_03_00\"><evtRemun Id=\"ID1123456780000002024030510000000001\"><ideEvento><indRetif>1</indRetif>"
         "<indApuracao>1</indApuracao><perApur>2024-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0"
         "</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
         "<ideTrabalhador><cpfTrab>" + cpf + "</cpfTrab></ideTrabalhador><dmDev><ideDmDev>FOLHA1</ideDmDev>"
         "<codCateg>101</codCateg><infoPerApur><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
         "<codLotacao>LOT1</codLotacao><remunPerApur><matricula>M1</matricula><itensRemun><codRubr>R1</codRubr>"
         "<ideTabRubr>T1</ideTabRubr><vrRubr>100.00</vrRubr></itensRemun></remunPerApur></ideEstabLot>"
         "</infoPerApur></dmDev></evtRemun></eSocial>";
}

std::string Envelope(const std::string& evento) {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
         "<retornoProcessamentoDownload><evento Id=\"ID1\">" + evento.substr(evento.find("<eSocial")) +
         "</evento><recibo><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\">"
         "<retornoEvento Id=\"ID2\"><recibo><nrRecibo> 1.2.0000000000000000077 </nrRecibo></recibo><processamento>"
         "<dhProcessamento>2024-04-02T08:15:00</dhProcessamento></processamento></retornoEvento></eSocial></recibo>"
         "</retornoProcessamentoDownload></eSocial>";
}

TEST(LerArquivoseSocialTag, CaminhoDoRecibo) {
  const std::string env = Envelope(S1200("11122233396"));
  auto r = TReadXmlTag::Read(env);
  EXPECT_EQ(r->Get({"eSocial", "retornoEvento", "recibo", "nrRecibo"}), " 1.2.0000000000000000077 ");
  EXPECT_EQ(r->Get({"eSocial", "", "retornoEvento", " ", "recibo", "nrRecibo"}), " 1.2.0000000000000000077 ");
  EXPECT_EQ(r->Get({"eSocial", "RetornoEvento", "recibo", "nrRecibo"}), "");  // letter case of a step kept
  EXPECT_EQ(TReadXmlTag::Read(S1200("1"))->Get({"eSocial", "retornoEvento", "recibo", "nrRecibo"}), "");
  const std::pair<const char*, const char*> casos[] = {
      {"<p><x/></p>", ""},
      {"<p><x a=\"1\"/></p>", "a=\"1\""},
      {"<a>1</a><a>2</a>", "1</a><a>2"},
      {"<A>3</A>", "3"},
      {"<a>1</A>", "1"},                  // mixed case, at the start and the end of the text
      {"z<A>1</a>2</A>", "1</a>2"},       // up to the last closing tag, any case
      {"<a x=\"1\">4</A>", "x=\"1\">4"},  // start tag with attributes
      {"<b>1</b>", ""},                   // absent
      {"<a>", ""},                        // never closed
  };
  for (const auto& [texto, esperado] : casos) {
    const std::string tag = std::string(texto).find("<x") != std::string::npos ? "x" : "a";
    EXPECT_EQ(TReadXmlTag::Read(texto)->Get(tag), esperado) << texto;
  }
  EXPECT_EQ(TReadXmlTag("<a> 5 </a>", true).Get("a"), "5");
}

TEST(LerArquivoseSocialTag, ReconhecimentoDeEventoELeiaute) {
  // S-1299 is tested before the remuneration and payment events it names.
  EXPECT_EQ(L::ReconhecerEvento(S1299("2024-03")), pl::TneSocialEvento::neS1299);
  EXPECT_EQ(L::ReconhecerEvento(S1200("1")), pl::TneSocialEvento::neS1200);
  EXPECT_EQ(L::ReconhecerEvento("<x/>"), pl::TneSocialEvento{});
  EXPECT_EQ(L::ReconhecerLeiaute(S1299("2024-03")), pl::TneSocialVersaoLeiaute::nvlS01_03);
  EXPECT_EQ(L::ReconhecerLeiaute("V_S_01_03_00"), pl::TneSocialVersaoLeiaute{});
  EXPECT_EQ(L::ReconhecerLeiaute("evtFechaEvPer/v02_05_00"), pl::TneSocialVersaoLeiaute::nvl02_05_00NT);
}

class LerArquivoseSocial : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
    pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000190')");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    dir_ = pasta_ / "xml";
    fs::create_directories(dir_);
  }
  void TearDown() override {
    pl::LimparExternalVars();
    L::AoConcluirLote = nullptr;
    pl::LimparInterrupcao();
    pl::LimparTrabalhoMantido();
    FixtureImportacaoeSocial::TearDown();
  }
  struct TResultado {
    std::string avisos;
    int listados = 0, falhas = 0, lotes = 0, importados = 0, ignorados = 0;
  };
  // `host`: run as the host runs a screen (its own transaction around the
  // run unless the screen declines one).
  TResultado Rodar(const std::vector<std::pair<std::string, std::string>>& extra = {}, bool host = false) {
    auto* tela = dynamic_cast<L*>(pl::CriarDM("TnMoxDPImportacaoeSocialLerArquivos", nullptr, "TesteLerArquivos"));
    EXPECT_NE(tela, nullptr);
    tela->CriarForm();
    tela->SetExecucaoHost(host);
    std::vector<std::pair<std::string, std::string>> v = {{"pCodigoEmpresa", "1"},
                                                          {"pEventos", "1200;1210;1299;2221"},
                                                          {"pDiretorio", dir_.string()},
                                                          {"pAreaTrabalhoImportacao", "1"},
                                                          {"pLimparArquivosTemporarios", "0"}};
    v.insert(v.end(), extra.begin(), extra.end());
    for (const auto& [k, val] : v) tela->Item(k).SetAsString(val);
    TResultado r;
    try {
      tela->Executar();
    } catch (...) {
      pl::DestruirDM("TnMoxDPImportacaoeSocialLerArquivos", "TesteLerArquivos");
      throw;
    }
    r.avisos = tela->MsgTreeProprio().ParaTexto();
    r.listados = tela->ArquivosListados();
    r.falhas = tela->ArquivosComFalha();
    r.lotes = tela->Lotes();
    r.importados = tela->ArquivosImportados();
    r.ignorados = static_cast<int>(tela->ArquivosIgnorados().size());
    tela->ConcluirExecucao();
    pl::DestruirDM("TnMoxDPImportacaoeSocialLerArquivos", "TesteLerArquivos");
    return r;
  }
  fs::path dir_;
};

// A file declared UTF-8 that holds a Latin-1 byte is refused by its name
// before any of its rows reaches the database, and stays in the folder.
TEST_P(LerArquivoseSocial, ArquivoForaDaCodificacaoDeclaradaRecusadoAntesDoBanco) {
  std::string latin1 = S1200("11122233396");
  latin1.replace(latin1.find("<matricula>M1"), 13, "<matricula>M\xe9");
  GravarArq(dir_ / "latin1.xml", latin1);
  TResultado r = Rodar();
  EXPECT_EQ(r.falhas, 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLREMUNERACAO"), 0);
  EXPECT_TRUE(fs::exists(dir_ / "latin1.xml"));
  EXPECT_NE(r.avisos.find(
                "Não foi possível realizar a leitura do arquivo XML: latin1.xml : O arquivo latin1.xml não "
                "está na codificação que declara (UTF-8): o byte 0xE9 da linha 1"),
            std::string::npos)
      << r.avisos;
}

TEST_P(LerArquivoseSocial, PastaComSubpastasEmAreaDeTrabalho) {
  for (const std::string& x : {S1299("2024-03"), S1200("11122233396")}) {
    pl::TnControleXMLeSocial xsd(pl::TneSocialVersaoLeiaute::nvlS01_03);
    xsd.SetXML(x);
    ASSERT_EQ(xsd.ValidarEstruturaXML(), "");
  }
  GravarArq(dir_ / "03" / "S-1299.xml", S1299("2024-03"));
  GravarArq(dir_ / "04" / "S-1299.xml", Envelope(S1299("2024-04")));
  GravarArq(dir_ / "r.xml", Envelope(S1200("11122233396")));
  GravarArq(dir_ / "vazio.xml", "");
  GravarArq(dir_ / "outro.xml", "<nota>nada</nota>");
  GravarArq(dir_ / "quebrado.xml", "<eSocial xmlns=\"v_S_01_03_00\"><evtRemun></eSocial>");
  GravarArq(dir_ / "toxic.xml", "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtToxic/v_S_01_03_00\"/>");
  GravarArq(dir_ / "antigo.xml", S1299("2024-05", "v02_05_00"));
  GravarArq(dir_ / "IMPORTADOS" / "ja.xml", S1299("2024-06"));

  TResultado r = Rodar();
  EXPECT_EQ(r.listados, 8);
  EXPECT_EQ(r.lotes, 1);
  EXPECT_EQ(r.falhas, 3);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 2);  // one per subfolder, not one per name
  EXPECT_EQ(Texto("SELECT NRRECIBO FROM IMPXMLFECHAMENTO WHERE PERAPUR = '2024-04'"), "1.2.0000000000000000077");
  EXPECT_EQ(Texto("SELECT NRRECIBO FROM IMPXMLFECHAMENTO WHERE PERAPUR = '2024-03'"), "");
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLREMUNERACAO"), 1);
  EXPECT_TRUE(fs::exists(dir_ / "03" / "Importados" / "S-1299.xml"));
  EXPECT_TRUE(fs::exists(dir_ / "04" / "Importados" / "S-1299.xml"));
  EXPECT_TRUE(fs::exists(dir_ / "Importados" / "r.xml"));
  for (const char* ficou : {"vazio.xml", "outro.xml", "quebrado.xml", "toxic.xml", "antigo.xml"})
    EXPECT_TRUE(fs::exists(dir_ / ficou)) << ficou;
  EXPECT_NE(r.avisos.find("Não foi possível realizar a leitura do arquivo XML: quebrado.xml : "), std::string::npos)
      << r.avisos;
  EXPECT_NE(r.avisos.find("Não foi possível realizar a leitura do arquivo XML: antigo.xml : pois o leiaute do eSocial "
                          "utilizado no arquivo não é compatível com os leiautes disponíveis no sistema."),
            std::string::npos);
  EXPECT_NE(r.avisos.find("Não foi possível realizar a leitura do arquivo XML: toxic.xml : "), std::string::npos);
  // The files left unread are named with their reason and counted.
  EXPECT_NE(r.avisos.find("Arquivo XML ignorado: vazio.xml : não é um evento do eSocial reconhecido pelo sistema."),
            std::string::npos)
      << r.avisos;
  EXPECT_NE(r.avisos.find("Arquivo XML ignorado: outro.xml : "), std::string::npos);
  EXPECT_EQ(r.avisos.find("realizada com sucesso"), std::string::npos);
  EXPECT_EQ(r.avisos.find("não é lido pela importação"), std::string::npos);
  EXPECT_NE(r.avisos.find("Leitura dos arquivos XML finalizada com falhas: 3 arquivos não foram importados. "
                          "3 arquivos importados, 3 recusados, 2 ignorados."),
            std::string::npos)
      << r.avisos;

  // The same folder again: the stored files are under "Importados" and not read.
  r = Rodar();
  EXPECT_EQ(r.listados, 5);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 2);
}

TEST_P(LerArquivoseSocial, LotesDe500EPastaVazia) {
  TResultado r = Rodar({{"pImportacaoAutomatizada", "1"}, {"pCodigoEmpresaDownload", "1"}});
  EXPECT_EQ(r.lotes, 0);
  EXPECT_NE(r.avisos.find("Leitura dos arquivos XML realizada com sucesso!"), std::string::npos);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXML WHERE DATAHORAFIM IS NOT NULL AND "
                    "QTDARQUIVOSIMPORTADOS = 0"),
            1);
  for (int i = 0; i < 500; ++i) GravarArq(dir_ / ("n" + std::to_string(i) + ".xml"), "<x/>");
  EXPECT_EQ(Rodar().lotes, 1);
  GravarArq(dir_ / "n500.xml", "<x/>");
  r = Rodar();
  EXPECT_EQ(r.lotes, 2);
  EXPECT_EQ(r.falhas, 0);
}

// The employer's tables and the admissions of an export that the database
// holds (the employer, its establishment, a rubric, a tax allocation, a
// bond) are eSocial's already: each recorded as a processed transaction with
// the file's receipt and its data row naming the registration row, the file
// moved into "Importados" and counted; a second reading records nothing new.
// A file whose row the database lacks is named with the reason and left.
TEST_P(LerArquivoseSocial, TabelasEAdmissoesDoCadastroRegistradasComoEnviadas) {
  TrabalhadoresDemo();
  for (const char* sql : {
           "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, TIPOEVENTO) VALUES (1, DATE "
           "'2000-01-01', "
           "'Salário', 1)",
           "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 1, DATE "
           "'2000-01-01', "
           "1)",
           "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOLOTACAO, DESCRLOTACAO) VALUES "
           "(1, 1, 10, "
           "'Geral')",
       })
    pl::ExecutarSQLDireto(sql);
  auto evento = [](const std::string& raiz, const std::string& corpo,
                   const std::string& empregador = "12345678") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial "
           "xmlns=\"http://www.esocial.gov.br/schema/evt/" +
           raiz + "/v_S_01_03_00\"><" + raiz +
           " Id=\"ID1\"><ideEvento><tpAmb>2</tpAmb></ideEvento><ideEmpregador><tpInsc>1"
           "</tpInsc><nrInsc>" +
           empregador + "</nrInsc></ideEmpregador>" + corpo + "</" + raiz + "></eSocial>";
  };
  const struct {
    const char* arquivo;
    std::string xml;
    const char* evento;
    const char* dados;  // the data row naming the registration row
  } casos[] = {
      {"S-1000.xml",
       Envelope(evento("evtInfoEmpregador",
                       "<infoEmpregador><inclusao><idePeriodo><iniValid>2018-03"
                       "</iniValid></idePeriodo></inclusao></infoEmpregador>")),
       "S-1000", "SELECT CODIGOESTAB FROM ESOCIALDADOSS1000"},
      {"S-1005.xml",
       evento("evtTabEstab",
              "<infoEstab><inclusao><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000190"
              "</nrInsc><iniValid>2018-03</iniValid></ideEstab></inclusao></infoEstab>"),
       "S-1005", "SELECT CODIGOESTAB FROM ESOCIALDADOSS1005"},
      {"S-1010.xml",
       evento("evtTabRubrica",
              "<infoRubrica><inclusao><ideRubrica><codRubr>1</codRubr><ideTabRubr>1"
              "</ideTabRubr><iniValid>2018-03</iniValid></ideRubrica></inclusao>"
              "</infoRubrica>"),
       "S-1010", "SELECT CODIGOEVENTO FROM ESOCIALDADOSS1010"},
      {"S-1020.xml",
       evento("evtTabLotacao",
              "<infoLotacao><inclusao><ideLotacao><codLotacao>10</codLotacao><iniValid>"
              "2018-03</iniValid></ideLotacao></inclusao></infoLotacao>"),
       "S-1020", "SELECT CODIGOLOTACAO FROM ESOCIALDADOSS1020"},
      {"S-2200.xml",
       evento("evtAdmissao",
              "<trabalhador><cpfTrab>12345678909</cpfTrab></trabalhador><vinculo>"
              "<matricula>M1</matricula><infoRegimeTrab><infoCeletista><dtAdm>2019-03-01"
              "</dtAdm></infoCeletista></infoRegimeTrab></vinculo>"),
       "S-2200", "SELECT CODIGOFUNCCONTR FROM ESOCIALDADOSS2200"},
  };
  const int esperados[] = {1, 1, 1, 10, 10};
  // Rows the database lacks: another employer, an establishment, a rubric,
  // an allocation, a bond it does not have.
  const std::pair<const char*, std::string> semCadastro[] = {
      {"outro-1000.xml", evento("evtInfoEmpregador", "", "99999999")},
      {"outro-1005.xml", evento("evtTabEstab", "<ideEstab><nrInsc>12345678000270</nrInsc></ideEstab>")},
      {"outro-1010.xml", evento("evtTabRubrica", "<ideRubrica><codRubr>77</codRubr></ideRubrica>")},
      {"outro-1020.xml", evento("evtTabLotacao", "<ideLotacao><codLotacao>99</codLotacao></ideLotacao>")},
      {"outro-2200.xml", evento("evtAdmissao",
                                "<trabalhador><cpfTrab>12345678909</cpfTrab></trabalhador><vinculo>"
                                "<matricula>M9</matricula></vinculo>")},
  };
  for (const auto& c : casos) GravarArq(dir_ / c.arquivo, c.xml);
  for (const auto& [arquivo, xml] : semCadastro) GravarArq(dir_ / arquivo, xml);
  GravarArq(dir_ / "S-1299.xml", S1299("2024-05"));
  TResultado r = Rodar();
  EXPECT_NE(
      r.avisos.find("Eventos já enviados ao eSocial registrados como processados (o banco já tem os dados "
                    "deles; a carga inicial não os envia de novo): S-1000 1, S-1005 1, S-1010 1, S-1020 1, "
                    "S-2200 1."),
      std::string::npos)
      << r.avisos;
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const auto& c = casos[i];
    EXPECT_EQ(Inteiro(std::string("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = '") + c.evento +
                      "' AND STATUS = 8"),
              1)
        << c.evento;
    EXPECT_EQ(Inteiro(c.dados), esperados[i]) << c.evento;
    EXPECT_TRUE(fs::exists(dir_ / "Importados" / c.arquivo)) << c.arquivo;
  }
  EXPECT_EQ(Texto("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1000'"), "1.2.0000000000000000077");
  EXPECT_EQ(Texto("SELECT COALESCE(RECIBO, '') FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1005'"), "");
  for (const auto& [arquivo, xml] : semCadastro) {
    EXPECT_NE(r.avisos.find(std::string("Arquivo XML ignorado: ") + arquivo + " : o evento S-"),
              std::string::npos)
        << r.avisos;
    EXPECT_TRUE(fs::exists(dir_ / arquivo)) << arquivo;
  }
  EXPECT_NE(r.avisos.find("a empresa 1 não tem o vínculo de matrícula M9 do CPF 12345678909."),
            std::string::npos)
      << r.avisos;
  EXPECT_NE(r.avisos.find("a empresa 1 não tem o evento 77 (rubrica 77)."), std::string::npos) << r.avisos;
  EXPECT_EQ(r.ignorados, 5);
  EXPECT_EQ(r.importados, 6);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 1);

  // The same files read again: each row is eSocial's already, nothing new.
  for (const auto& c : casos) GravarArq(dir_ / c.arquivo, c.xml);
  r = Rodar();
  EXPECT_NE(
      r.avisos.find("Eventos já registrados antes como enviados ao eSocial, nada gravado de novo: S-1000 1, "
                    "S-1005 1, S-1010 1, S-1020 1, S-2200 1."),
      std::string::npos)
      << r.avisos;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 5);
}

// A leave the database holds (the contract's leave that starts on the
// file's day) is eSocial's already: recorded as processed, named by its
// contract and start, once. One it lacks is ignored with the reason when
// S-2230 is not selected, and staged for the leave import when it is; a
// file with only the leave's end names no leave of the database.
TEST_P(LerArquivoseSocial, AfastamentoDoCadastroRegistradoComoEnviado) {
  TrabalhadoresDemo();
  pl::ExecutarSQLDireto(
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
      "VALUES (1, "
      "10, DATE '2025-07-01', 1, 2, DATE '2025-07-30')");
  auto s2230 = [](const std::string& inicio, const std::string& fim) {
    const std::string id = "ID1" + std::string(inicio.empty() ? "0" : inicio.substr(5, 2));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/"
           "evtAfastTemp/v_S_01_03_00\"><evtAfastTemp Id=\"" +
           id +
           "\"><ideEvento><tpAmb>2</tpAmb></ideEvento>"
           "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideVinculo><cpfTrab>"
           "12345678909</cpfTrab><matricula>M1</matricula></ideVinculo><infoAfastamento>" +
           (inicio.empty() ? std::string()
                           : "<iniAfastamento><dtIniAfast>" + inicio +
                                 "</dtIniAfast><codMotAfast>15</codMotAfast>"
                                 "</iniAfastamento>") +
           "<fimAfastamento><dtTermAfast>" + fim +
           "</dtTermAfast></fimAfastamento></infoAfastamento>"
           "</evtAfastTemp></eSocial>";
  };
  GravarArq(dir_ / "ferias.xml", s2230("2025-07-01", "2025-07-30"));
  GravarArq(dir_ / "outro.xml", s2230("2025-09-01", "2025-09-10"));
  GravarArq(dir_ / "fim.xml", s2230("", "2025-07-30"));
  TResultado r = Rodar();
  EXPECT_NE(
      r.avisos.find("Eventos já enviados ao eSocial registrados como processados (o banco já tem os dados "
                    "deles; a carga inicial não os envia de novo): S-2230 1."),
      std::string::npos)
      << r.avisos;
  EXPECT_EQ(
      Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2230 D ON D.CODIGOEMPRESA = "
              "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.EVENTO = "
              "'S-2230' AND T.STATUS = 8 AND D.CODIGOFUNCCONTR = 10 AND D.DATAAFAST = DATE '2025-07-01'"),
      1);
  EXPECT_TRUE(fs::exists(dir_ / "Importados" / "ferias.xml"));
  EXPECT_NE(
      r.avisos.find("Arquivo XML ignorado: outro.xml : o evento S-2230 não foi registrado como já enviado ao "
                    "eSocial: o contrato 10 da empresa 1 não tem afastamento que começa em 01/09/2025."),
      std::string::npos)
      << r.avisos;
  EXPECT_NE(
      r.avisos.find("Arquivo XML ignorado: fim.xml : o evento S-2230 não foi registrado como já enviado ao "
                    "eSocial: o arquivo não traz o início do afastamento (só o seu término)."),
      std::string::npos)
      << r.avisos;
  EXPECT_EQ(r.ignorados, 2);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLAFASTAMENTORELAC"), 0);

  // Read again with S-2230 selected: the one recorded is not recorded
  // twice, the one the database lacks goes to the leave import's staging.
  GravarArq(dir_ / "ferias.xml", s2230("2025-07-01", "2025-07-30"));
  r = Rodar({{"pEventos", "2230"}});
  EXPECT_NE(
      r.avisos.find("Eventos já registrados antes como enviados ao eSocial, nada gravado de novo: S-2230 1."),
      std::string::npos)
      << r.avisos;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2230'"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLAFASTAMENTORELAC WHERE DTINIAFAST = DATE '2025-09-01'"), 1)
      << r.avisos;
}

// Outside the workspace mode nothing is staged and nothing moved: the run
// says so (an error: nothing imported, never "realizada com sucesso") and
// takes no lock of the company, whose row would say files were staged.
TEST_P(LerArquivoseSocial, ForaDaAreaDeTrabalhoNadaGravado) {
  GravarArq(dir_ / "f.xml", S1299("2024-03"));
  const TResultado r = Rodar({{"pAreaTrabalhoImportacao", "0"}});
  EXPECT_EQ(r.falhas, 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLTRAVAEMPRESA"), 0);
  EXPECT_TRUE(fs::exists(dir_ / "f.xml"));
  EXPECT_EQ(TnInstanciaListaFechamento::Get().Count(), 1);  // the last batch's records stay for the caller
  EXPECT_EQ(r.avisos.find("realizada com sucesso"), std::string::npos) << r.avisos;
  EXPECT_NE(r.avisos.find("Arquivo XML ignorado: f.xml : o evento S-1299 foi lido e não foi gravado: fora da área de "
                          "trabalho da importação"),
            std::string::npos)
      << r.avisos;
  EXPECT_NE(r.avisos.find("Nenhum arquivo XML foi importado: 0 arquivos importados, 0 recusados, 1 ignorado."),
            std::string::npos)
      << r.avisos;
}

// A folder whose files are all left unread stores nothing and takes no lock
// of the company either.
TEST_P(LerArquivoseSocial, LeituraSemNadaAGravarNaoTravaAEmpresa) {
  GravarArq(dir_ / "outro.xml", "<nota>nada</nota>");
  const TResultado r = Rodar();
  EXPECT_EQ(r.ignorados, 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLTRAVAEMPRESA"), 0);
  EXPECT_NE(r.avisos.find("Nenhum arquivo XML foi importado"), std::string::npos) << r.avisos;
}

// Run from the command line no company is active on a main window: the
// company given to the run is the one the files' employer is checked
// against while it reads, and the variable is as it was afterwards.
TEST_P(LerArquivoseSocial, EmpresaDaLeituraEhADoParametroSemEmpresaAtiva) {
  pl::RemoverExternalVar("gCodigoEmpresaAtiva");
  GravarArq(dir_ / "r.xml", Envelope(S1200("11122233396")));
  TResultado r = Rodar();
  EXPECT_EQ(r.importados, 1) << r.avisos;
  EXPECT_EQ(r.avisos.find("não é o da empresa"), std::string::npos) << r.avisos;
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLREMUNERACAO"), 1);
  EXPECT_FALSE(pl::ExisteExternalVar("gCodigoEmpresaAtiva"));
  // Another active company on the window: the run's company is still the one given.
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  GravarArq(dir_ / "s.xml", Envelope(S1200("52998224725")));
  r = Rodar();
  EXPECT_EQ(r.avisos.find("não é o da empresa"), std::string::npos) << r.avisos;
  EXPECT_EQ(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"), "2");
}

TEST_P(LerArquivoseSocial, PastaInexistente) {
  dir_ = pasta_ / "nao-existe";
  try {
    Rodar();
    ADD_FAILURE();
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("nao-existe"), std::string::npos) << e.what();
  }
}

// Two files of one remuneration (same processing time) and a closing: the
// repeated one is refused with its reason and stays in the folder, the other
// two are staged and moved; the refusal undoes nothing else. Run as the host
// runs it.
TEST_P(LerArquivoseSocial, RepetidoRecusadoSozinhoEArquivoSoMovidoDepoisDeGravado) {
  GravarArq(dir_ / "a.xml", Envelope(S1200("11122233396")));
  GravarArq(dir_ / "b.xml", Envelope(S1200("11122233396")));
  GravarArq(dir_ / "c.xml", S1299("2024-03"));
  TResultado r = Rodar({}, true);
  EXPECT_EQ(r.importados, 2);
  EXPECT_EQ(r.falhas, 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLREMUNERACAO"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 1);
  EXPECT_TRUE(fs::exists(dir_ / "Importados" / "a.xml"));
  EXPECT_TRUE(fs::exists(dir_ / "b.xml"));
  EXPECT_FALSE(fs::exists(dir_ / "Importados" / "b.xml"));
  EXPECT_TRUE(fs::exists(dir_ / "Importados" / "c.xml"));
  EXPECT_NE(r.avisos.find("b.xml"), std::string::npos) << r.avisos;
  EXPECT_NE(r.avisos.find("outro XML para esta Remuneração"), std::string::npos) << r.avisos;
  EXPECT_EQ(r.avisos.find("desfeita"), std::string::npos) << r.avisos;
  EXPECT_NE(r.avisos.find("2 arquivos importados, 1 recusado, 0 ignorados."), std::string::npos) << r.avisos;

  // Again: the refused file is refused again, nothing else is read.
  r = Rodar({}, true);
  EXPECT_EQ(r.listados, 1);
  EXPECT_EQ(r.importados, 0);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLREMUNERACAO"), 1);
}

// A stop asked for between batches: the first batch's rows and files stay,
// the second is not begun (its files stay in the folder), the run raises
// EAbort; the next run imports the rest.
TEST_P(LerArquivoseSocial, InterrupcaoEntreLotesMantemOPrimeiroLote) {
  // 500 files fill the first batch (listing order: by name).
  GravarArq(dir_ / "a.xml", S1299("2024-03"));
  for (int i = 0; i < 499; ++i) GravarArq(dir_ / ("n" + std::to_string(1000 + i) + ".xml"), "<x/>");
  GravarArq(dir_ / "z.xml", S1299("2024-04"));
  L::AoConcluirLote = [](int lote) {
    if (lote == 1) pl::SolicitarInterrupcao();
  };
  EXPECT_THROW(Rodar({}, true), pl::EAbort);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 1);
  EXPECT_EQ(Texto("SELECT PERAPUR FROM IMPXMLFECHAMENTO"), "2024-03");
  EXPECT_TRUE(fs::exists(dir_ / "Importados" / "a.xml"));
  EXPECT_TRUE(fs::exists(dir_ / "z.xml"));
  EXPECT_NE(pl::TrabalhoMantido().find("1 arquivo XML importado antes da interrupção permanece gravado"), std::string::npos)
      << pl::TrabalhoMantido();

  L::AoConcluirLote = nullptr;
  pl::LimparInterrupcao();
  const TResultado r = Rodar({}, true);
  EXPECT_EQ(r.importados, 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 2);
  EXPECT_TRUE(fs::exists(dir_ / "Importados" / "z.xml"));
}

// A file above the size limit is refused with the limit named and stays;
// a folder where nothing was imported ends with an error naming the counts.
TEST_P(LerArquivoseSocial, ArquivoGrandeRecusadoEPastaSemImportacaoEhErro) {
  pl::nConfig().SetValor("TamanhoMaximoArquivoXMLeSocialMB", "1");
  std::string grande = S1299("2024-03");
  grande.insert(grande.find("<evtFechaEvPer"), std::string(2 * 1024 * 1024, ' '));
  GravarArq(dir_ / "grande.xml", grande);
  GravarArq(dir_ / "nota.xml", "<nota/>");
  GravarArq(dir_ / "antigo.xml", S1299("2024-05", "v_S_09_09_00"));
  TResultado r = Rodar({}, true);
  pl::nConfig().SetValor("TamanhoMaximoArquivoXMLeSocialMB", "64");
  EXPECT_EQ(r.falhas, 1);
  EXPECT_EQ(r.ignorados, 2);
  EXPECT_EQ(r.importados, 0);
  EXPECT_NE(r.avisos.find("grande.xml : o arquivo tem 2 MB, acima do limite de 1 MB para um XML do eSocial"),
            std::string::npos)
      << r.avisos;
  EXPECT_NE(r.avisos.find("Arquivo XML ignorado: antigo.xml : a versão do leiaute do eSocial não foi reconhecida."),
            std::string::npos)
      << r.avisos;
  EXPECT_TRUE(fs::exists(dir_ / "grande.xml"));
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 0);

  fs::remove(dir_ / "grande.xml");
  r = Rodar({}, true);
  EXPECT_NE(r.avisos.find("[Erro] Nenhum arquivo XML foi importado: 0 arquivos importados, 0 recusados, 2 ignorados."),
            std::string::npos)
      << r.avisos;
}

INSTANTIATE_TEST_SUITE_P(Firebird, LerArquivoseSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LerArquivoseSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
