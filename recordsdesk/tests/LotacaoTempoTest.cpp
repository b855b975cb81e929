// Tax allocations and the transmission settings on Firebird and PostgreSQL:
// the code and name a new allocation gets, the close check of the web
// server executable, the details' sequence, the organogram allocation's
// values; the time manager that is only changed, the send order of eSocial
// events against the events around it, and the read-only precedence rules.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Saidas.h"
#include "recordsdesk/registrations/nMoxDMEscritDigitalTempo.h"
#include "recordsdesk/registrations/nMoxDMLotacaoTributaria.h"
#include "recordsdesk/tests/support/CadastroGradeTeste.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

namespace {

class LotacaoTempo : public teste::CadastroGradeTeste {
 protected:
  void SetUp() override {
    CadastroGradeTeste::SetUp();
    if (IsSkipped()) return;
    Executar({"INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
              "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (7, 'Tomadora Sete')"});
    pl::SetarValorExternalVar("gCODIGOEMPRESA", "1");
  }
  void TearDown() override {
    UsarCalculoPatronaleSocialAtual() = nullptr;
    pl::SetEhHttpExe(false);
    pl::nConfig().SetValor("UsarMonitorTransmissaoEventos", "0");
    CadastroGradeTeste::TearDown();
  }
};

const std::string kCabLot = "CODIGOEMPRESA;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO;CODIGOOUTEMP;DESCRICAOLOTACAO\n";

TEST_P(LotacaoTempo, NewAllocationsTakeTheirCodeAndName) {
  auto& m = Abrir("TnMoxDMLotacaoTributaria");
  EXPECT_EQ(Aplicar(m, kCabLot + "1;1;515;1;0;;Matriz\n"), "");
  EXPECT_EQ(Aplicar(m, kCabLot + "1;1;515;1;40;;Obra\n"), "") << "a typed code gives way to the next one";
  EXPECT_EQ(Aplicar(m, kCabLot + "1;2;515;4;0;7;\n"), "");
  EXPECT_EQ(Aplicar(m, kCabLot + "1;2;515;4;0;;\n"), "O campo Outra Empresa é obrigatório");
  auto r = pl::ExecutarSQL(
      "SELECT ORIGEMLOTACAO, CODIGOLOTACAO, DESCRICAOLOTACAO, CODIGOOUTEMP FROM LOTACAOTRIBUTARIA ORDER BY 1, 2");
  std::vector<std::string> l;
  for (; !r->Eof(); r->Next())
    l.push_back(r->Fields(0)->AsString() + "/" + r->Fields(1)->AsString() + "/" + r->Fields(2)->AsString() + "/" +
                (r->Fields(3)->IsNull() ? "-" : r->Fields(3)->AsString()));
  EXPECT_EQ(l, (std::vector<std::string>{"1/1/Matriz/-", "1/2/Obra/-", "2/7/Tomadora Sete/7"}));
  EXPECT_EQ(Aplicar(m, kCabLot + "1;1;515;1;3;;Outra\n"), "");
  EXPECT_EQ(Valor("SELECT MAX(CODIGOLOTACAO) FROM LOTACAOTRIBUTARIA WHERE ORIGEMLOTACAO = 1"), "3");
}

TEST_P(LotacaoTempo, CloseCheckOfTheWebServerWantsADetail) {
  Executar({
      "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOLOTACAO) VALUES "
      "(1, 1, 515, 1, 7)",
      "INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOLOTACAO, "
      "CODIGOOUTEMP) VALUES (1, 2, 515, 4, 8, 8)",
  });
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return true; };
  pl::SetEhHttpExe(true);
  auto& m = Abrir<recordsdesk::TnMoxDMLotacaoTributaria>("TnMoxDMLotacaoTributaria");
  EXPECT_EQ(m.DetalheEmbutido, "TnMoxDMLotacaoTributariaDet");
  ASSERT_TRUE(m.nClientDataSet().Locate("ORIGEMLOTACAO;CODIGOLOTACAO", pl::VarArrayOf({1, 7})));
  try {
    m.FecharForm();
    ADD_FAILURE() << "fechou sem detalhamento";
  } catch (const pl::EnField& e) {
    EXPECT_STREQ(e.what(), "Não foi cadastrado o detalhamento da Lotação Tributária.");
    EXPECT_EQ(e.Campo(), "CODIGOLOTACAO");
  }
  // Import mode, the cloud edition and a company without the eSocial
  // calculation close without details.
  m.Importacao = true;
  EXPECT_NO_THROW(m.FecharForm());
  m.Importacao = false;
  pl::SetEhCloud(true);
  EXPECT_NO_THROW(m.FecharForm());
  pl::SetEhCloud(false);
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return false; };
  EXPECT_NO_THROW(m.FecharForm());
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return true; };

  // A detail through its registration (its sequence written by the module).
  auto& det = Abrir("TnMoxDMLotacaoTributariaDet");
  const std::string cab = "CODIGOEMPRESA;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO;COMPETINICIAL;CONVENIOS\n";
  EXPECT_EQ(Aplicar(det, cab + "1;1;515;1;7;01/01/2025;3\n1;1;515;1;7;01/02/2025;3\n"), "");
  EXPECT_EQ(Valor("SELECT MAX(SEQ) FROM LOTACAOTRIBUTARIADET WHERE CODIGOLOTACAO = 7"), "2");
  EXPECT_NO_THROW(m.FecharForm());
  // Found by company and code alone: origin 2's detail of code 7 also closes
  // code 7 of origin 1 (and outside the web server nothing is checked).
  ASSERT_TRUE(m.nClientDataSet().Locate("ORIGEMLOTACAO;CODIGOLOTACAO", pl::VarArrayOf({2, 8})));
  EXPECT_THROW(m.FecharForm(), pl::EnField);
  pl::SetEhHttpExe(false);
  auto& desktop = Abrir<recordsdesk::TnMoxDMLotacaoTributaria>("TnMoxDMLotacaoTributaria");
  ASSERT_TRUE(desktop.nClientDataSet().Locate("ORIGEMLOTACAO;CODIGOLOTACAO", pl::VarArrayOf({2, 8})));
  EXPECT_NO_THROW(desktop.FecharForm());
}

TEST_P(LotacaoTempo, OrganogramAllocationTakesTheAllocationsFpasAndType) {
  Executar({"INSERT INTO LOTACAOTRIBUTARIA (CODIGOEMPRESA, ORIGEMLOTACAO, CODIGOFPAS, TIPOLOTACAO, CODIGOLOTACAO) "
            "VALUES (1, 1, 515, 3, 4)"});
  auto& m = Abrir("TnMoxDMOrganogramaLotacaoKiv");
  EXPECT_EQ(Aplicar(m, "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO;COMPETINICIAL\n1;1;01;2;0;0;4;01/01/2025\n"), "");
  EXPECT_EQ(Valor("SELECT ORIGEMLOTACAO || '/' || CODIGOFPAS || '/' || TIPOLOTACAO || '/' || ATIVIDADESIMPLES FROM "
                  "ORGANOGRAMALOTACAO"),
            "1/515/3/2");
  EXPECT_EQ(Aplicar(m, "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;ORIGEMLOTACAO;CODIGOFPAS;TIPOLOTACAO;CODIGOLOTACAO;COMPETINICIAL\n1;1;02;1;0;0;9;01/01/2025\n"),
            "O campo CODIGOFPAS é obrigatório");
}

TEST_P(LotacaoTempo, TimeManagerIsOnlyChanged) {
  Executar({"INSERT INTO ESCRITDIGITALTEMPO (CHAVE, CALCULARAUTOTEMPOPREDADOS, TEMPOPROCESSAMENTOPREDADOS, "
            "TEMPOENVIOESOCIAL, TEMPOENVIOEFDREINF, TEMPOCONSULTA, TEMPOGERACAOEVENTOAUTO, NUMEROENVIOSCONSULTAS, "
            "NUMEROTENTATIVASENVIO, TEMPOALTERARSTATUS) VALUES (1, '1', 60, 60, 60, 10, 3600, 10, 10, 60)"});
  pl::SetarValorExternalVar("gModuloAtual", "2");
  auto& m = Abrir<recordsdesk::TnMoxDMEscritDigitalTempo>("TnMoxDMEscritDigitalTempo");
  EXPECT_EQ(m.DetalheEmbutido, "TnMoxDMeSocialPrecedeSocial");
  const std::string cab = "CHAVE;TEMPOENVIOESOCIAL\n";
  EXPECT_EQ(Aplicar(m, cab + "2;60\n"),
            "Esta configuração não suporta novos registros. \r\nAltere a configuração atual e reinicie o aplicativo "
            "\"relaymon.exe\" \r\npara que a nova configuração seja aplicada.");
  EXPECT_EQ(Aplicar(m, "CHAVE;_EXCLUIR\n1;1\n"), "Esta configuração não pode ser excluída.");
  EXPECT_NE(Aplicar(m, cab + "1;901\n"), "");
  EXPECT_NE(Aplicar(m, cab + "1;14\n"), "");
  EXPECT_EQ(Aplicar(m, cab + "1;900\n"), "");
  EXPECT_EQ(Valor("SELECT TEMPOENVIOESOCIAL FROM ESCRITDIGITALTEMPO"), "900");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM ESCRITDIGITALTEMPO"), "1");

  // The send order of the module the host runs, none in another module.
  pl::SetarValorExternalVar("gModuloAtual", "4");
  EXPECT_EQ(Abrir<recordsdesk::TnMoxDMEscritDigitalTempo>("TnMoxDMEscritDigitalTempo").DetalheEmbutido,
            "TnMoxDMeSocialPrecedEFDReinf");
  pl::SetarValorExternalVar("gModuloAtual", "0");
  EXPECT_EQ(Abrir<recordsdesk::TnMoxDMEscritDigitalTempo>("TnMoxDMEscritDigitalTempo").DetalheEmbutido, "");

  // With the transmission monitor in use nothing is changed here.
  pl::nConfig().SetValor("UsarMonitorTransmissaoEventos", "1");
  auto& monitorado = Abrir("TnMoxDMEscritDigitalTempo");
  EXPECT_NE(Aplicar(monitorado, cab + "1;120\n"), "");
  EXPECT_EQ(Valor("SELECT TEMPOENVIOESOCIAL FROM ESCRITDIGITALTEMPO"), "900");
}

// The rows of a grid of the form, "EVENTO/ORDEM/HORARIO" in the grid's order.
std::vector<std::string> LinhasGrade(pl::TnGradeTela& g) {
  std::vector<std::string> r;
  pl::TnClientDataSet& ds = *g.DataSet();
  for (ds.First(); !ds.Eof(); ds.Next())
    r.push_back(ds.FieldByName("EVENTO")->AsString() + "/" + ds.FieldByName("ORDEM")->AsString() + "/" +
                ds.FieldByName("HORARIOINICIALDIAATUAL")->AsString());
  return r;
}

// Applies a grid file to one grid of a form in a transaction; "" when stored.
std::string AplicarGrade(pl::TnGradeTela& g, const std::filesystem::path& arquivo, const std::string& texto) {
  std::ofstream(arquivo) << texto;
  pl::ComecarTransacao();
  try {
    g.AplicarArquivo(arquivo.string());
    pl::ComitarTransacao();
    return "";
  } catch (const std::exception& e) {
    pl::DesfazerTransacao();
    return e.what();
  }
}

TEST_P(LotacaoTempo, TimeManagerShowsAndEditsTheSendOrderOfItsModule) {
  Executar({"INSERT INTO ESCRITDIGITALTEMPO (CHAVE, CALCULARAUTOTEMPOPREDADOS, TEMPOPROCESSAMENTOPREDADOS, "
            "TEMPOENVIOESOCIAL, TEMPOENVIOEFDREINF, TEMPOCONSULTA, TEMPOGERACAOEVENTOAUTO, NUMEROENVIOSCONSULTAS, "
            "NUMEROTENTATIVASENVIO, TEMPOALTERARSTATUS) VALUES (1, '1', 60, 60, 60, 10, 3600, 10, 10, 60)",
            // Stored out of order: the grid lists them by send order.
            "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (1, 'S-1010', 3, 1000)",
            "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (1, 'S-1000', 1, 800)",
            "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (1, 'S-1005', 2, 900)",
            "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (2, 'R-1070', 2, 900)",
            "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (2, 'R-1000', 1, 800)"});
  const auto pasta = std::filesystem::temp_directory_path() / ("tempo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  struct TLimpar {
    std::filesystem::path p;
    std::string antes;
    ~TLimpar() {
      pl::ConfigSaida().Pasta = antes;
      std::error_code ec;
      std::filesystem::remove_all(p, ec);
    }
  } limpar{pasta, pl::ConfigSaida().Pasta};
  const std::string cab = "ESCRITURACAO;EVENTO;HORARIOINICIALDIAATUAL;DIAUTILMESSUBSEQUENTE\n";
  const std::string foraDeOrdem =
      "O horário/dia do evento atual não pode ser menor que o evento anterior. Favor revisar.";

  // The payroll module: the eSocial send order, a grid of the time manager's form.
  pl::SetarValorExternalVar("gModuloAtual", "2");
  auto& esocial = Abrir<recordsdesk::TnMoxDMEscritDigitalTempo>("TnMoxDMEscritDigitalTempo");
  std::vector<std::string> nomes;
  for (pl::TnGradeTela* g : pl::GradesDaTela(esocial)) nomes.push_back(g->Nome());
  EXPECT_EQ(nomes, (std::vector<std::string>{"ESCRITDIGITALTEMPO", "ESOCIALPRECED"}));
  pl::TnGradeTela* ordem = esocial.GetForm().Grade("ESOCIALPRECED");
  ASSERT_NE(ordem, nullptr);
  EXPECT_EQ(ordem->Caption, "Eventos - eSocial");
  EXPECT_EQ(LinhasGrade(*ordem), (std::vector<std::string>{"S-1000/1/800", "S-1005/2/900", "S-1010/3/1000"}));
  EXPECT_FALSE(ordem->ReadOnly);
  const std::string descricao = pl::DescreverParametros(esocial, true);
  EXPECT_NE(descricao.find("\"ESOCIALPRECED\""), std::string::npos) << descricao;
  // Edited through the form: the send order's own checks run.
  EXPECT_NE(AplicarGrade(*ordem, pasta / "a.csv", cab + "1;S-1005;1100;\n").find(foraDeOrdem), std::string::npos);
  EXPECT_EQ(AplicarGrade(*ordem, pasta / "b.csv", cab + "1;S-1005;950;\n"), "");
  EXPECT_EQ(Valor("SELECT HORARIOINICIALDIAATUAL FROM ESOCIALPRECED WHERE EVENTO = 'S-1005'"), "950");
  EXPECT_NE(AplicarGrade(*ordem, pasta / "c.csv", "ESCRITURACAO;EVENTO;ORDEM\n1;S-2200;4\n"), "");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM ESOCIALPRECED"), "5");
  // The run writes the row and the send order beside it.
  pl::ConfigSaida().Pasta = pasta.string();
  const std::vector<std::string> arquivos = esocial.GravarSaidas();
  ASSERT_EQ(arquivos.size(), 2u);
  std::ifstream in(pasta / "TnMoxDMEscritDigitalTempo_ESOCIALPRECED.csv");
  std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(texto.find("S-1005"), std::string::npos) << texto;
  EXPECT_NE(texto.find("950"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("R-1000"), std::string::npos) << texto;

  // Module 4: the EFD-Reinf send order, without the check.
  pl::SetarValorExternalVar("gModuloAtual", "4");
  auto& reinf = Abrir<recordsdesk::TnMoxDMEscritDigitalTempo>("TnMoxDMEscritDigitalTempo");
  pl::TnGradeTela* ordemReinf = reinf.GetForm().Grade("ESOCIALPRECED");
  ASSERT_NE(ordemReinf, nullptr);
  EXPECT_EQ(ordemReinf->Caption, "Eventos - Reinf");
  EXPECT_EQ(LinhasGrade(*ordemReinf), (std::vector<std::string>{"R-1000/1/800", "R-1070/2/900"}));
  EXPECT_EQ(AplicarGrade(*ordemReinf, pasta / "d.csv", cab + "2;R-1000;1200;\n"), "");
  EXPECT_EQ(Valor("SELECT HORARIOINICIALDIAATUAL FROM ESOCIALPRECED WHERE EVENTO = 'R-1000'"), "1200");

  // Any other module: the time manager's row alone.
  pl::SetarValorExternalVar("gModuloAtual", "0");
  auto& outro = Abrir<recordsdesk::TnMoxDMEscritDigitalTempo>("TnMoxDMEscritDigitalTempo");
  EXPECT_EQ(outro.GetForm().Grades().size(), 1u);
  EXPECT_EQ(outro.Detalhe(), nullptr);
}

TEST_P(LotacaoTempo, SendOrderOfESocialEventsKeepsTheirTimesInOrder) {
  Executar({
      "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (1, 'S-1000', 1, 800)",
      "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (1, 'S-1005', 2, 900)",
      "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (1, 'S-1010', 3, 1000)",
      "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (2, 'R-1000', 1, 800)",
      "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (2, 'R-1070', 2, 900)",
      "INSERT INTO ESOCIALPRECED (ESCRITURACAO, EVENTO, ORDEM, HORARIOINICIALDIAATUAL) VALUES (2, 'R-2010', 3, 1000)",
  });
  auto& esocial = Abrir("TnMoxDMeSocialPrecedeSocial");
  EXPECT_EQ(esocial.nClientDataSet().RecordCount(), 3) << "only the eSocial events";
  const std::string cab = "ESCRITURACAO;EVENTO;HORARIOINICIALDIAATUAL;DIAUTILMESSUBSEQUENTE\n";
  EXPECT_EQ(Aplicar(esocial, cab + "1;S-1005;1100;\n"),
            "O horário/dia do evento atual não pode ser menor que o evento anterior. Favor revisar.");
  EXPECT_EQ(Aplicar(esocial, cab + "1;S-1005;700;\n"),
            "O horário/dia do evento atual não pode ser menor que o evento anterior. Favor revisar.");
  EXPECT_EQ(Aplicar(esocial, cab + "1;S-1005;850;\n"), "");
  // The comparison is strict: the same time as the next event, or as the
  // one before, is accepted.
  EXPECT_EQ(Aplicar(esocial, cab + "1;S-1005;1000;\n"), "");
  EXPECT_EQ(Aplicar(esocial, cab + "1;S-1005;800;\n"), "");
  EXPECT_EQ(Valor("SELECT HORARIOINICIALDIAATUAL FROM ESOCIALPRECED WHERE EVENTO = 'S-1005'"), "800");
  // A row with neither time nor business day is written without a check.
  {
    auto& s = dynamic_cast<recordsdesk::TnMoxDMeSocialPrecedeSocial&>(esocial);
    pl::TnClientDataSet& ds = s.nClientDataSet();
    ASSERT_TRUE(ds.Locate("EVENTO", pl::Variant("S-1005")));
    ds.Edit();
    ds.FieldByName("HORARIOINICIALDIAATUAL")->SetAsLargeInt(1100);
    EXPECT_THROW(s.ValidarPrecedencia(), pl::Exception);
    ds.FieldByName("HORARIOINICIALDIAATUAL")->Clear();
    EXPECT_NO_THROW(s.ValidarPrecedencia());
    ds.FieldByName("DIAUTILMESSUBSEQUENTE")->SetAsInteger(5);
    EXPECT_THROW(s.ValidarPrecedencia(), pl::Exception) << "a business day against the times of 0";
    ds.Cancel();
    EXPECT_EQ(s.PegarParametrosValidarPrecedencia().size(), 4u);
  }
  EXPECT_EQ(Aplicar(esocial, "ESCRITURACAO;EVENTO;ORDEM\n1;S-2200;4\n"), "Esta configuração só pode ser editada.");
  EXPECT_EQ(Aplicar(esocial, "ESCRITURACAO;EVENTO;_EXCLUIR\n1;S-1000;1\n"), "Esta configuração não pode ser excluída.");

  auto& reinf = Abrir("TnMoxDMeSocialPrecedEFDReinf");
  EXPECT_EQ(Aplicar(reinf, cab + "2;R-1070;1100;\n"), "") << "the EFD-Reinf order has no such check";
  EXPECT_EQ(Valor("SELECT HORARIOINICIALDIAATUAL FROM ESOCIALPRECED WHERE EVENTO = 'R-1070'"), "1100");
  EXPECT_EQ(Aplicar(reinf, "ESCRITURACAO;EVENTO;_EXCLUIR\n2;R-1000;1\n"), "Esta configuração não pode ser excluída.");

  Executar({"INSERT INTO ESOCIALPRECEDREGRA (ESCRITURACAO, EVENTO, SEQ, EVENTOPRECED, REGRAPRECED) VALUES (1, "
            "'S-1005', 1, 'S-1000', 'regra')"});
  auto& regras = Abrir("TnmoxDMeSocialPrecedRegra");
  EXPECT_NE(Aplicar(regras, "ESCRITURACAO;EVENTO;SEQ;EVENTOPRECED;REGRAPRECED\n1;S-1005;1;S-1000;outra\n"), "");
  EXPECT_NE(Aplicar(regras, "ESCRITURACAO;EVENTO;SEQ;EVENTOPRECED;REGRAPRECED\n1;S-1010;1;S-1000;nova\n"), "");
  EXPECT_EQ(Valor("SELECT REGRAPRECED FROM ESOCIALPRECEDREGRA"), "regra");
}

INSTANTIATE_TEST_SUITE_P(Firebird, LotacaoTempo, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, LotacaoTempo, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
