#pragma once
// The bank salary export screen paying the demo payroll of June 2025 (June
// calculated through the host): the layout the bank and layout number
// choose writes its file, a layout that uses more sequence numbers than
// the panel's leaves the last one stored, a layout that fails leaves the
// stored numbers as they were, and a run that paid someone prints the bank
// letter.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace teste_demo {

// Runs the export screen in this process on the demo agreement of the
// company for the bank and layout; `pasta` is where the file goes. Returns
// the message the run raised ("" when none); `linhas` gets the tree.
inline std::string ExportarDemo(int empresa, const std::string& banco, const std::string& agencia,
                                const std::string& conta, const std::string& seq, const std::string& pasta,
                                std::vector<std::string>& linhas, bool carta = false) {
  const pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  pl::LimparExternalVars();
  std::string erro;
  {
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPExportSal");
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    for (auto [a, v] : std::vector<std::pair<const char*, std::string>>{
             {"CodigoEmpresa", std::to_string(empresa)}, {"CodigoEstab", "1"}, {"Banco", banco},
             {"AgenciaEmpresa", agencia}, {"NumeroConta1", conta}, {"QualBanco", "2"}, {"GerarVlr", "1"},
             {"CodigoPerCalc", "2"}, {"Funcs", "1.."}, {"DataGerac", "03/07/2025"}, {"DataPgto", "05/07/2025"},
             {"DataInicial", "03/07/2025"}, {"DataFinal", "31/07/2025"}, {"NumeroSeqArq", seq},
             {"PastaArq", pasta}, {"pImprimirRel", carta ? "1" : "0"}})
      t->SetControlValues(a, v);
    try {
      t->Executar();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    const pl::TnListaMensagem& a = t->MsgTreeProprio();
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : a.Filhos(id)) {
        linhas.push_back(a.No(f)->Texto);
        visitar(f);
      }
    };
    visitar(0);
    // Destroying the screen ends its run (the bank letter comes here).
    pl::DestruirDMDefinitivo(dm);
  }
  pl::DescarregarPlugin(modulo);
  return erro;
}

inline std::string SeqArqDemo(int empresa, int banco) {
  auto ds = pl::ExecutarSQL("SELECT NUMEROSEQARQ FROM ESTABAGENCIA WHERE CODIGOEMPRESA = :E AND CODIGOBANCO = :B",
                            pl::VarArrayOf({empresa, banco}));
  return ds->IsEmpty() || ds->Fields(0)->IsNull() ? "-" : ds->Fields(0)->AsString();
}

}  // namespace teste_demo

#define CASOS_EXPORT_SAL_DEMO(Fixture)                                                                           \
  TEST_F(Fixture, TheExportScreenPaysTheDemoPayrollInTheLayoutOfItsBankAndNumber) {                             \
    for (int empresa : {1, 2}) {                                                                                \
      const teste_demo::TSaida s = Calcular(empresa);                                                           \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    }                                                                                                           \
    const std::string pasta = pasta_.string();                                                                 \
    const std::string saida = pl::ConfigSaida().Pasta;                                                         \
    pl::ConfigSaida().Pasta = pasta;                                                                           \
    Ler([&] {                                                                                                   \
      pl::ArquivosGravados();                                                                                   \
      /* Banco do Brasil: layout 1 its default file, 10001 the 200-position one */                             \
      for (auto [banco, arquivo] : {std::pair{"1", "BB0001.0001"}, {"10001", "BB20001.0001"}}) {                \
        SCOPED_TRACE(banco);                                                                                    \
        std::vector<std::string> linhas;                                                                        \
        EXPECT_EQ(teste_demo::ExportarDemo(1, banco, "1234", "56789", "3", pasta, linhas, true), "");           \
        EXPECT_TRUE(std::filesystem::exists(pl::JuntarCaminho(pasta, arquivo)));                               \
        EXPECT_EQ(teste_demo::SeqArqDemo(1, 1), "3");                                                           \
        /* the letter of a run that paid someone, with the panel's values */                                  \
        const std::vector<std::string> cartas = pl::ArquivosGravados();                                        \
        ASSERT_EQ(cartas.size(), 1u);                                                                           \
        const std::string carta = pl::LerArquivo(cartas[0]);                                                    \
        for (const char* par : {"pCodigoBanco;1", "pAgenciaEmpresa;1234", "pCodigoContaBanco;56789",           \
                                "pDataPgto;05/07/2025", "pRPAs;"})                                             \
          EXPECT_NE(carta.find(par), std::string::npos) << par << "\n" << carta;                               \
        EXPECT_EQ(linhas.end(), std::find(linhas.begin(), linhas.end(), "Arquivo sem remessa bancária."));     \
      }                                                                                                         \
      /* Bradesco PagFor numbers each payment from the file's sequence */                                     \
      /* number: 5 given, two payments (5 and 6), 6 stored after the run */                                   \
      std::vector<std::string> linhas;                                                                          \
      EXPECT_EQ(teste_demo::ExportarDemo(2, "30237", "3456", "40002", "5", pasta, linhas), "");                 \
      EXPECT_EQ(teste_demo::SeqArqDemo(2, 237), "6");                                                           \
      /* the same layout failing (its folder is a file): no file, and the */                                  \
      /* stored number stays for the file that will reach the bank */                                         \
      const std::string naoPasta = pl::JuntarCaminho(pasta, "BB0001.0001");                                   \
      linhas.clear();                                                                                           \
      EXPECT_NE(teste_demo::ExportarDemo(2, "30237", "3456", "40002", "12", naoPasta, linhas), "");             \
      EXPECT_EQ(teste_demo::SeqArqDemo(2, 237), "6");                                                           \
    });                                                                                                         \
    pl::ConfigSaida().Pasta = saida;                                                                           \
  }
