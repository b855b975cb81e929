#pragma once
// The works and contractor history correction run as the host runs it,
// unchanged on Firebird and on PostgreSQL: the allocation periods rebuilt
// from the apportionment of each competence.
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

namespace teste {

class UtilitariosObrasTelas : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana Souza')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 1, 1, 1, DATE '2020-01-02')",
             // 7 a works of type 1 (ordered after), 8 a service taker (ordered first), 9 not taking part
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (7, 'Obra Sete')",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (8, 'Tomadora Oito')",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (9, 'Outra Nove')",
             "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA) VALUES (1, 7, 1, 1)",
             "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA) VALUES (1, 8, 2, 1)",
             "INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA) VALUES (1, 9, 3, 1)",
         })
      Exec(sql);
  }
  void TearDown() override {
    pl::LimparExternalVars();
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static void Exec(const std::string& sql, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(sql, v); }
  static pl::TnResultadoExecucao Corrigir(const std::string& de, const std::string& ate) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnmoxDPCorrecaoFuncOutraEmp";
    p.ConferirSelecao = false;
    p.Valores = {{"pDataInicial", de}, {"pDataFinal", ate}, {"pCodigoEmpresa", "1"}, {"pCodigoMotivo", "3"}};
    return pl::ExecutarTela(p);
  }
  // A calculated period of the month and its apportionment to the other companies.
  static void Periodo(int periodo, const std::string& inicio, const std::string& fim, std::vector<int> outras) {
    Exec("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
         "DATAFINALFOLHA) VALUES (1, :P, 1, DATE '" + inicio + "', DATE '" + inicio + "', DATE '" + fim + "')",
         pl::Variant(periodo));
    Exec("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 1, :P)",
         pl::Variant(periodo));
    int seq = 0;
    for (int o : outras)
      Exec("INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
           "CODIGOOUTEMP, VALOREVENTO) VALUES (1, 1, :P, 1, :S, :O, 100)",
           pl::VarArrayOf({periodo, ++seq, o}));
  }
  static std::string Alocacoes() {
    auto ds = pl::ExecutarSQL("SELECT DATAINICIAL, DATAFINAL, CODIGOOUTEMP, CODIGOMOTIVO FROM FUNCOUTRAEMP ORDER BY 1");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += (r.empty() ? "" : ";") + ds->Fields(0)->AsString() + "-" + ds->Fields(1)->AsString() + "/" +
           ds->Fields(2)->AsString() + "/" + ds->Fields(3)->AsString();
    return r;
  }
  static bool Tem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return r.Arvore.ParaTexto().find(texto) != std::string::npos;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

TEST_P(UtilitariosObrasTelas, ObrasDiasRepartidosPorCompetencia) {
  Periodo(1, "2025-01-01", "2025-01-31", {7, 8, 9});
  Periodo(2, "2025-02-01", "2025-02-28", {7});
  // a period that straddles the start is closed the day before
  Exec("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOOUTEMP) VALUES "
       "(1, 1, DATE '2024-12-15', DATE '2025-02-15', 7)");
  auto r = Corrigir("01/01/2025", "28/02/2025");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // two rows in January: the service taker first, 1-15, the works 16-31 (not the last month);
  // February, the last month, without a later period: its computed end
  EXPECT_EQ(Alocacoes(),
            "15/12/2024-31/12/2024/7/;01/01/2025-15/01/2025/8/3;16/01/2025-31/01/2025/7/3;"
            "01/02/2025-28/02/2025/7/3");
  EXPECT_TRUE(Tem(r, "Período: 01/01/2025 á 15/01/2025 - Outra Empresa: 8"));
  EXPECT_TRUE(Tem(r, "Correção gerado com sucesso"));
  // nothing left uncovered
  r = Corrigir("01/01/2025", "28/02/2025");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Nenhum Registro Encontrado"));
}

TEST_P(UtilitariosObrasTelas, ObrasDemissaoTransferenciaEDezembro) {
  Periodo(1, "2024-12-01", "2024-12-31", {7});
  Periodo(2, "2025-01-01", "2025-01-31", {7});
  // the last month is December: to 31/12/2100
  auto r = Corrigir("01/12/2024", "31/12/2024");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Alocacoes(), "01/12/2024-31/12/2100/7/3");
  Exec("DELETE FROM FUNCOUTRAEMP");
  // a transfer on the 10th splits the month; the termination on the 20th of February ends it
  Exec("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 1, DATE "
       "'2025-01-10', 2)");
  Periodo(3, "2025-02-01", "2025-02-28", {8});
  Exec("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-02-20'");
  r = Corrigir("01/01/2025", "31/03/2025");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Alocacoes(), "01/01/2025-09/01/2025/7/3;10/01/2025-31/01/2025/7/3;01/02/2025-20/02/2025/8/3");
}

// A transfer on the start day, or on the day after it, splits nothing (the
// day before the transfer is not after the current start).
TEST_P(UtilitariosObrasTelas, ObrasTransferenciaNoInicioOuNoDiaSeguinte) {
  Periodo(1, "2025-01-01", "2025-01-31", {7});
  for (const char* transf : {"2025-01-01", "2025-01-02"}) {
    SCOPED_TRACE(transf);
    Exec("DELETE FROM FUNCOUTRAEMP");
    Exec("DELETE FROM FUNCLOCAL");
    Exec("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 1, DATE '" +
         std::string(transf) + "', 2)");
    auto r = Corrigir("01/01/2025", "31/01/2025");
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    // January is the last month, not December, with no later period: its end.
    EXPECT_EQ(Alocacoes(), "01/01/2025-31/01/2025/7/3");
  }
}

TEST_P(UtilitariosObrasTelas, ObrasDatasRecusadas) {
  Periodo(1, "2025-01-01", "2025-01-31", {7});
  auto r = Corrigir("02/01/2025", "31/01/2025");
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Mensagem, "Data Inicial deve ser o primeiro dia do Mês!");
  r = Corrigir("01/01/2025", "30/01/2025");
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Mensagem, "Data Final deve ser o ultimo dia do Mês!");
  EXPECT_EQ(Alocacoes(), "");
}

}  // namespace teste
