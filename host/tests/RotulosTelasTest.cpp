// The items of the screens the web lists, as `folha params --json` gives
// them: each shown item has a caption, and each item with options says
// whether it takes one of them or several.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

struct Saida {
  int codigo = -1;
  std::string out;
};

Saida Rodar(const std::string& linha) {
  Saida s;
  FILE* p = ::popen((linha + " 2>/dev/null").c_str(), "r");
  if (!p) return s;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
  const int st = ::pclose(p);
  s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

// The screens of the menu as the web lists them: visible, with a menu
// entry and a caption, in visible categories.
void TelasDoMenu(const json& no, std::vector<std::string>& r) {
  for (const json& a : no.value("actions", json::array()))
    if (a.value("visible", true) && a.value("criarMenu", true) && !a.value("caption", "").empty())
      r.push_back(a.value("class", ""));
  for (const json& f : no.value("children", json::array()))
    if (f.value("visible", true)) TelasDoMenu(f, r);
}

// Shown items left without a caption, and why: the Parts give the item none
// and none for its dictionary type.
const std::set<std::pair<std::string, std::string>>& SemRotulo() {
  static const std::set<std::pair<std::string, std::string>> r = {
      // Screens run by other screens, which fill these items ("user
      // parameters, no captions").
      {"TnMoxDPCalculoEventoRateio", "pCodigoEmpresa"},
      {"TnMoxDPCalculoEventoRateio", "pCodigoPerCalculo"},
      {"TnMoxDPCalculoEventoRateio", "pCodigoGrupoProc"},
      {"TnMoxDPCalculoEventoRateio", "pCodigoEmpresaFiltro"},
      {"TnMoxDPCalculoEventoRateio", "pUtilizaRateio"},
      {"TnMoxDPContabiliza", "pCodigoEmpresa"},
      {"TnMoxDPContabiliza", "pCodigoPerCalculo"},
      {"TnMoxDPContabiliza", "pDataLcto"},
      {"TnMoxDPGerarDebitoFGTS", "pDataInicial"},
      {"TnMoxDPGerarDebitoFGTS", "pDataFinal"},
      {"TnMoxDPGerarDebitoFGTS", "pCodigoEmpresa"},
      {"TnMoxDPGerarDebitoFGTS", "pCodigoEstab"},
      {"TnMoxDPGerarDebitoFGTS", "pCodigoImposto"},
      {"TnMoxDPGerarDebitoFGTS", "pVariacaoImposto"},
      {"TnMoxDPGerarDebitoFGTS", "pFuncs"},
      {"TnMoxDPGerarDebitoFGTS", "pFuncsFiltro"},
      {"TnMoxDPGerarDebitoFGTS", "pCodigoFPAS"},
      {"TnMoxDPGerarDebitoGPSEmpresa", "pVariacaoImpostoCompl"},
      {"TnMoxDPGerarDebitoGPSEmpresa", "pPodeArredondarValores"},
      {"TnMoxDPGerarDebitoIRRFFunc", "pDarfAcumular"},
      {"TnMoxDPLimparDebitoFederal", "pCodigoGrupoImposto"},
      {"TnMoxDPLimparDebitoFederal", "pCodigoImposto"},
      {"TnMoxDPLimparDebitoFederal", "pVariacaoImposto"},
      {"TnMoxDPGeraRRCalcAutomatizado", "pChaveDebitos"},
      {"TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha", "pCodigoTipoCalculo"},
      {"TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha", "pPerfilCalculo"},
      {"TnMoxDPVerificacaoInicialAutomacao", "pPastaArq"},
      // The tax code of the SEFIP screen, bound to its tax control.
      {"TnmoxDPSefip", "pCodigoImposto"},
      {"TnmoxDPSefip", "pVariacaoImposto"},
      // Fixed codes, always disabled.
      {"TnmoxDPTransfFunc", "pCodigoSit"},
      {"TnmoxDPTransfFunc", "pCodigoMotivoDem"},
      // Benefit and transport-voucher scales and operators: no caption of
      // the item, and none given for the scale types.
      {"TnMoxDPCalculoBeneficio", "pCodigoEscalaBeneficio"},
      {"TnMoxDPExportAlelo", "pCodigoOutEmp"},
      {"TnMoxDPExportAlelo", "pCodigoEscalaBeneficio"},
      {"TnMoxDPExportAleloValeTransporte", "pEscalaValeTransporte"},
      {"TnMoxDPExportBeneficios", "pCodigoEscalaBeneficio"},
      {"TnMoxDPExportBeneficios", "pCodigoOutEmp"},
      {"TnMoxDPExportPasseFacilCadastro", "pCodigoEscVt"},
      {"TnMoxDPExportPasseFacilPedido", "pCodigoEscVt"},
      {"TnMoxDPExportSodexo", "pClassiforGan"},
      {"TnMoxDPExportSodexo", "pCodigoEscalaBeneficio"},
      {"TnMoxDPExportTicket", "pCodigoOutEmp"},
      {"TnMoxDPExportTicket", "pCodigoEscalaBeneficio"},
      {"TnMoxDPFuncEscalaValeTransp", "pCodigoEscalaValeTransp"},
      {"TnMoxDPLancHistBeneficio", "pCodigoEscalaBeneficio"},
      {"TnMoxDPLancHistEscalaValeRefeicao", "pCodigoEscalaRefeicao"},
      {"TnMoxDPVTMetrocard", "pCodigoEscalaBeneficio"},
      {"TnMoxDPVTOtimoOnLine", "pCodigoEscalaBeneficio"},
      {"TnMoxDPVTSeturn", "pCodigoEscalaBeneficio"},
      {"TnMoxDPVTSodexo", "pCodigoEscalaBeneficio"},
      {"TnMoxDPVTTransFacil", "pCodigoEscalaBeneficio"},
      {"TnmoxDPExportCalculoVtFortalezaCadastro", "pCodigoEscVt"},
      {"TnmoxDPExportCalculoVtMetropolitanoCadastro", "pCodigoEscVt"},
      {"TnmoxDPExportPedidoVtFortaleza", "pCodigoEscVt"},
      {"TnmoxDPExportPedidoVtMetropolitano", "pCodigoEscVt"},
      {"TnmoxDPExportPedidoVtProdataCadastro", "pCodigoEscVt"},
      {"TnmoxDPExportPedidoVtProdataPedido", "pCodigoEscVt"},
      {"TnmoxDPExportVTSPTrans", "pCodigoEscVt"},
      {"TnmoxDPExportVtAbscard", "pCodigoEscVt"},
      // Dictionary types whose caption is not given: the draft and the
      // effective agreement periods, the intermittent contract, the cost
      // layout.
      {"TnMoxDPConferenciaCalcDissidio", "CodigoPerCalculo"},
      {"TnMoxDPConferenciaCalcDissidioBase", "CodigoPerCalculo"},
      {"TnMoxDPConferenciaCalcEfetivadoDissidio", "CodigoPerCalculo"},
      {"TnMoxDPConferenciaCalcEfetivadoDissidioBase", "CodigoPerCalculo"},
      {"TnmoxDPCalculoIntermitente", "CodigoFuncContr"},
      {"TnmoxDPConsultaCustoIndFolha", "pCodigoLayout"},
      // Items without caption or dictionary type.
      {"TnMoxDPCadastroNisInternet", "pCodigoFuncContr"},
      {"TnMoxDPCorrecaoFichaRat", "CodigoFuncContr"},
      {"TnMoxDPCorrecaoSaldoFGTS", "pCodigoEmpresa"},
      {"TnMoxDPCorrecaoTipoAdmissao", "PCodigoFuncContr"},
      {"TnMoxDPExcluirEventos", "pCodigoPerCalculo"},
      {"TnMoxDPImportacaoeSocialBase", "pCPF"},
      {"TnMoxDPRelacEventoIncid", "pEventoMotivoAlteracao"},
      {"TnmoxDPFaixaRemunManutencao", "pPodeRecalcular"},
  };
  return r;
}

class RotulosTelas : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-rotulos-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    fs::create_directories(pasta_ / "config");
    // The screens that read the database when they open are described on
    // the demo's.
    const auto demo =
        teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), (pasta_ / "demo.fdb").string());
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
    folha_ = "FOLHA_INI=" + (pasta_ / "config" / "folha.ini").string() + " " +
             pl::JuntoAoPrograma(FOLHA_BIN) + " --out " + (pasta_ / "saida").string() +
             " --db fb:" + (pasta_ / "demo.fdb").string() + " --json ";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  fs::path pasta_;
  std::string folha_;
};

TEST_F(RotulosTelas, EveryShownItemHasACaptionAndEveryChoiceSaysOneOrSeveral) {
  const Saida menu = Rodar(folha_ + "menu");
  ASSERT_EQ(menu.codigo, 0) << menu.out;
  std::vector<std::string> telas;
  TelasDoMenu(json::parse(menu.out), telas);
  if (std::find(telas.begin(), telas.end(), "TnmoxDPCalculo") == telas.end())
    GTEST_SKIP() << "sem o plug-in da folha";

  // Described four at a time: one process per screen.
  std::map<std::string, json> descritas;
  std::mutex m;
  std::atomic<std::size_t> proxima{0};
  std::vector<std::thread> ts;
  for (int t = 0; t < 4; ++t)
    ts.emplace_back([&] {
      for (std::size_t i; (i = proxima++) < telas.size();) {
        const Saida s = Rodar(folha_ + "params " + telas[i]);
        json j = s.codigo == 0 ? json::parse(s.out, nullptr, false) : json();
        const std::lock_guard<std::mutex> g(m);
        descritas[telas[i]] = std::move(j);
      }
    });
  for (auto& t : ts) t.join();

  std::set<std::pair<std::string, std::string>> sem;
  for (const auto& [tela, j] : descritas) {
    if (!j.is_object()) continue;  // not a parameter screen (a grid registration)
    for (const json& item : j["items"]) {
      const std::string alias = item["alias"];
      SCOPED_TRACE(tela + " " + alias);
      if (item["visible"] == true && item["caption"].get<std::string>().empty()) sem.insert({tela, alias});
      // An item with options takes one of them (a combo, a radio group) or
      // several (a check list, "opções", also one declared as text).
      if (!item["options"].empty()) {
        ASSERT_TRUE(item.contains("multiple") && item["multiple"].is_boolean()) << item.dump();
        if (item["type"] == "opções") {
          EXPECT_EQ(item["multiple"], true) << item.dump();
        }
        if (item["type"] == "opção") {
          EXPECT_EQ(item["multiple"], false) << item.dump();
        }
      }
    }
  }
  for (const auto& par : sem)
    EXPECT_TRUE(SemRotulo().count(par)) << "sem rótulo: " << par.first << " " << par.second;
  // A listed item that has its caption now leaves the list.
  for (const auto& par : SemRotulo())
    EXPECT_TRUE(sem.count(par) || !descritas.count(par.first))
        << "já tem rótulo: " << par.first << " " << par.second;

  // Captions of the items' dictionary types, the kind of value kept.
  auto item = [&](const std::string& tela, const std::string& alias) {
    for (const json& i : descritas[tela]["items"])
      if (i["alias"] == alias) return i;
    return json();
  };
  struct Caso {
    const char* tela;
    const char* alias;
    const char* rotulo;
    const char* tipo;
  };
  for (const Caso& c : std::initializer_list<Caso>{
           {"TnMoxDPConsultaDemonstrativoResumidoCalculo", "pCodigoCentroCusto", "Centro de Custo",
            "seleção"},
           {"TnMoxDPConsultaDemonstrativoResumidoCalculo", "pCodigoTerc", "Terceiro", "seleção"},
           {"TnmoxDPConsultaCustoIndFolha", "pCodigoCentroCusto", "Centro de Custo", "texto"},
           {"TnmoxDPExportPedidoVtFortaleza", "pCodigoOutEmp", "Outra Empresa", "seleção"},
           {"TnMoxDPExclusaoESocialTransacao", "pCodigoeSocialTransacao", "Código da Transação", "seleção"},
       }) {
    SCOPED_TRACE(std::string(c.tela) + " " + c.alias);
    const json i = item(c.tela, c.alias);
    ASSERT_TRUE(i.is_object());
    EXPECT_EQ(i["caption"], c.rotulo);
    EXPECT_EQ(i["type"], c.tipo);
  }
  // One among options, or several.
  EXPECT_EQ(item("TnmoxDPExportSal", "PensaoJud")["multiple"], false);
  EXPECT_EQ(item("TnmoxDPExportSal", "GerarVlr")["multiple"], true);
  EXPECT_EQ(item("TnMoxDPeSocialQualifArq", "pTipoGeracao")["multiple"], false);
}

}  // namespace
