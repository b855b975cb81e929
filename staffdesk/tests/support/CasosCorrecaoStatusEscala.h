#pragma once
// The teacher class-type status correction run as the host runs it,
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

namespace teste {

class StatusEscalaProfTela : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')");
    Exec("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (7, 2)");
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  // A class-type row: its start, its end ("" for none) and its status (-1 for none).
  static void Linha(int empresa, int contrato, int tipoAula, const std::string& inicio, const std::string& fim,
                    int status) {
    Exec("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, DATAFINAL, "
         "STATUS) VALUES (" + std::to_string(empresa) + ", " + std::to_string(contrato) + ", " +
         std::to_string(tipoAula) + ", DATE '" + inicio + "', " + (fim.empty() ? "NULL" : "DATE '" + fim + "'") +
         ", " + (status < 0 ? std::string("NULL") : std::to_string(status)) + ")");
  }
  static std::string Status() {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, COALESCE(STATUS, -1) FROM FUNCCONTRATOPROF "
        "ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += (r.empty() ? "" : ";") + ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" +
           ds->Fields(2)->AsString() + "=" + ds->Fields(3)->AsString();
    return r;
  }
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPCorrecaoStatusEscala";
    p.ConferirSelecao = false;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  static bool Tem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return r.Arvore.ParaTexto().find(texto) != std::string::npos;
  }
  // Company 1: contract 1 class type 10 closed by hand in February and
  // active again (changed); class type 11 closed by hand with no later
  // active row; contract 2 closed in November of the year before (outside
  // the period). Company 2: the same case as contract 1.
  static void Cenario() {
    Linha(1, 1, 10, "2024-01-01", "2025-02-10", 2);
    Linha(1, 1, 10, "2025-02-11", "", 1);
    Linha(1, 1, 11, "2024-01-01", "2025-02-10", 2);
    Linha(1, 1, 11, "2025-02-11", "", 3);
    Linha(1, 2, 10, "2024-01-01", "2024-11-20", 2);
    Linha(1, 2, 10, "2024-11-21", "", 1);
    Linha(2, 5, 10, "2024-01-01", "2025-03-31", 2);
    Linha(2, 5, 10, "2025-04-01", "", 1);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

TEST_P(StatusEscalaProfTela, BaixaManualSeguidaDeAtivaViraTrocaDeEscala) {
  Cenario();
  auto r = Rodar({{"pCodigoEmpresa", "1"}, {"pDataInicial", "15/06/2025"}, {"pDataFinal", "31/12/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Processo concluído com sucesso."));
  // the period starts on 1 January of the initial date's year
  EXPECT_EQ(Status(), "1/1/10=6;1/1/10=1;1/1/11=2;1/1/11=3;1/2/10=2;1/2/10=1;2/5/10=2;2/5/10=1");
  // nothing left to change: still a success
  r = Rodar({{"pCodigoEmpresa", "1"}, {"pDataInicial", "15/06/2025"}, {"pDataFinal", "31/12/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Processo concluído com sucesso."));
  // with the year before, the November row is met too
  r = Rodar({{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/01/2024"}, {"pDataFinal", "31/12/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Status(), "1/1/10=6;1/1/10=1;1/1/11=2;1/1/11=3;1/2/10=6;1/2/10=1;2/5/10=2;2/5/10=1");
}

TEST_P(StatusEscalaProfTela, GrupoSubstituiAsEmpresas) {
  Cenario();
  auto r = Rodar({{"pCodigoGrupoProc", "7"}, {"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Status(), "1/1/10=2;1/1/10=1;1/1/11=2;1/1/11=3;1/2/10=2;1/2/10=1;2/5/10=6;2/5/10=1");
}

TEST_P(StatusEscalaProfTela, DatasInvertidasOuFalhaNaoAlteramNada) {
  Cenario();
  auto r = Rodar({{"pCodigoEmpresa", "1;2"}, {"pDataInicial", "31/12/2025"}, {"pDataFinal", "01/01/2025"}});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_NE((r.Mensagem + r.Arvore.ParaTexto()).find("Data final não pode ser menor que a data inicial!"),
            std::string::npos)
      << r.Mensagem;
  // a failure on company 2's row undoes company 1's change of the same run
  Exec("ALTER TABLE FUNCCONTRATOPROF ADD CONSTRAINT CK_TESTE_STATUSESCALA CHECK (STATUS <> 6 OR CODIGOEMPRESA <> 2)");
  r = Rodar({{"pCodigoEmpresa", "1;2"}, {"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/12/2025"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Ocorreu um erro durante a execução do processo: ")) << r.Arvore.ParaTexto();
  EXPECT_FALSE(Tem(r, "Processo concluído com sucesso."));
  EXPECT_EQ(Status(), "1/1/10=2;1/1/10=1;1/1/11=2;1/1/11=3;1/2/10=2;1/2/10=1;2/5/10=2;2/5/10=1");
}

}  // namespace teste
