#pragma once
// The accounting file screen and the accounting consultation on the demo
// payroll of June 2025 (calculated through the payroll screen) with
// accounting tables of group 1, unchanged on Firebird and PostgreSQL.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <iostream>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/brand/LayoutContabil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/exports-imports/accounting/ConsultaContabilArq.h"
#include "staffdesk/exports-imports/accounting/nMoxOConsultaContabil.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste_ctbtelas {

namespace fs = std::filesystem;

class CasosContabilizacaoTelas : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    teste::CarregarDadosDemo();
    std::string molde = (fs::temp_directory_path() / "ctbtelas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
    pl::SetarValorExternalVar("gCodigoPerCalculo", "2");
    pl::SetSinkProgressoPadrao(pl::SinkProgressoSilencioso());
    Tabelas();
  }

  void TearDown() override {
    pl::nConfig().LimparValores();
    pl::SetEhUsoInterno(false);
    pl::SetEhCloud(false);
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }

  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }

  // Group 1 posts the hours (table 1: expense 3001 against salaries payable
  // 2001), the INSS (table 2: 2001 against INSS payable 2101) and the net
  // pay (table 3: 2001 against the bank 1001) of both companies; the
  // function bonus (event 40) has no table.
  static void Tabelas() {
    Sql("UPDATE CFGEMPRESAMOX SET CODIGOGRUPOTABELACONTABIL = 1");
    for (int e : {1, 2})
      Sql("INSERT INTO CFGESTABCTB (CODIGOEMPRESA, CODIGOESTAB, USACONTABILIDADE, DATAINICIALEXERC, DATAFINALEXERC) "
          "VALUES (:E, 1, '1', DATE '2025-01-01', DATE '2025-12-31')",
          pl::Variant(e));
    const struct {
      int tabela;
      const char* descr;
      long long deb, cred;
    } tabelas[] = {{1, "Salários", 3001, 2001}, {2, "INSS", 2001, 2101}, {3, "Líquido", 2001, 1001}};
    for (const auto& t : tabelas) {
      Sql("INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, DESCRTABCTB, FORMACTB, TIPOLCTO, "
          "NIVELLCTODEBITO, NIVELLCTOCREDITO) VALUES (:T, 1, :D, 1, 3, 2, 2)",
          pl::VarArrayOf({t.tabela, t.descr}));
      for (int e : {1, 2})
        Sql("INSERT INTO TABCTBEMP (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED, "
            "CODIGOHIST) VALUES (:E, :T, 1, :D, :C, 1)",
            pl::VarArrayOf({e, t.tabela, t.deb, t.cred}));
    }
    for (auto [evento, tabela] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {20, 1}, {800, 2},
                                                                   {5020, 3}})
      Sql("INSERT INTO EVENTOTABELACONTABIL (CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB) "
          "VALUES (1, :E, :T)",
          pl::VarArrayOf({evento, tabela}));
  }

  // The June payroll of a company, through the payroll screen.
  static void CalcularJunho(int empresa) {
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);
    pl::TnPedidoExecucao pedido;
    pedido.Tela = "TnmoxDPCalculo";
    pedido.Selecao = {{"CodigoEmpresa", std::to_string(empresa)}, {"CodigoPerCalculo", "2"}};
    pl::TnResultadoExecucao r = pl::ExecutarTela(pedido);
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nenhuma);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::SetarValorExternalVar("gCodigoPerCalculo", "2");
  }

  // Runs a screen with its items; the result of the run.
  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                      std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao pedido;
    pedido.Tela = tela;
    pedido.Valores = std::move(valores);
    pedido.ConferirSelecao = false;
    return pl::ExecutarTela(pedido);
  }

  // The lines of a tree starting with a text, with their icons.
  static std::vector<std::string> Linhas(const pl::TnListaMensagem& a, const std::string& prefixo = "") {
    std::vector<std::string> r;
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : a.Filhos(id)) {
        const pl::TnMensagemNo* n = a.No(f);
        if (n->Texto.rfind(prefixo, 0) == 0)
          r.push_back((n->Icone == pl::imErro ? "[erro] " : n->Icone == pl::imAviso ? "[aviso] " : "") + n->Texto);
        visitar(f);
      }
    };
    visitar(0);
    return r;
  }

  // The consultation screen run from code: its cursor and group rows stay
  // in the screen, which `uso` reads before it is destroyed.
  void Consultar(std::vector<std::pair<std::string, std::string>> valores,
                 const std::function<void(pl::TnDMDovodOroza&)>& uso) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPConsultaContabil");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    ASSERT_NE(tela, nullptr);
    struct TFim {
      pl::TnComponent*& dm;
      ~TFim() { pl::DestruirDMDefinitivo(dm); }
    } fim{dm};
    for (const auto& [a, v] : valores) tela->Item(a).SetValue(v);
    tela->Executar();
    uso(*tela);
  }

  // "field=value" of each row of a dataset, fields joined by "|".
  static std::vector<std::string> Linhas(pl::TnClientDataSet& ds, const std::vector<std::string>& campos) {
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      for (const std::string& c : campos) l += (l.empty() ? "" : "|") + ds.FieldByName(c)->AsString();
      r.push_back(l);
    }
    ds.First();
    return r;
  }

  // Entries in the temporary folder of the consultations left behind.
  static int PastasConsulta() {
    int n = 0;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
      if (e.path().filename().string().rfind("ConsultaContabil-", 0) == 0) ++n;
    return n;
  }

  fs::path pasta_;
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

#define CASOS_CONTABILIZACAO_TELAS(Fixture)                                                                     \
  TEST_F(Fixture, CtbTelasExploracao) {                                                                         \
    CalcularJunho(1);                                                                                           \
    Consultar({{"pCodigoEmpresa", "1"}, {"pCodigoPerCalculo", "2"}, {"pListar", "1"}},                          \
              [](pl::TnDMDovodOroza& t) {                                                                       \
                for (const auto& l :                                                                            \
                     Linhas(*t.nDatasource, {"INDICE", "ORIGEM", "NOMEORIGEM", "CODIGOEVENTO", "EVENTOCOMPLETO", \
                                             "TABELACONTABIL", "CONTADEBITO", "VALORDEBITO", "CONTACREDITO",     \
                                             "VALORCREDITO", "DIFVALDEBCRED", "TIPOADVERTENCIA", "ESTILO"}))     \
                  std::cout << l << "\n";                                                                       \
              });                                                                                               \
  }

}  // namespace teste_ctbtelas
