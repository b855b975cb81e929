/*
 * Prepares an open database, the screen plugin and the payroll rows that tests of intermittent
 * work start from, with helpers to run a screen and read what it reports. SetUp opens the database
 * of the parameterised connection type before it inserts anything. Derived fixtures add rows with
 * Vinculo and Sql, start a screen with Rodar, and check the outcome in the tables with Contar or
 * in the messages with Ocorrencias and Tem. TearDown clears the external variables and unloads the
 * plugin while the database object still exists.
 */
#pragma once
// Intermittent work over a database, run unchanged on Firebird and on
// PostgreSQL. Fixture: company 1 (built by the payroll test-data builder)
// with intermittent contracts (eSocial category 111) 1 and 2 admitted on
// 01/01/2024, contract 3 of category 101, contract 4 terminated on
// 05/02/2025, contract 5 admitted on 25/01/2025, contract 6 of category
// 111 admitted on 01/01/2024, all of job 1 on the Monday-to-Friday
// schedule 1 (08:00-12:00, 13:00-17:00); convocation 1 from
// 20/01/2025 to 10/02/2025 and convocation 2 from 01/01/2025 to 31/01/2025.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "wagecore/tests/support/ConsultaHorasApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosIntermitente : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from this function only. A derived SetUp has to test IsSkipped itself,
    // and TearDown still runs, with modulo_ null.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    TFabricaDadosFolha f;
    f.Empresa();
    struct C {
      int contr, categoria;
      pl::TDateTime adm, dem;
    } contratos[] = {{1, 111, D(2024, 1, 1), 0},         {2, 111, D(2024, 1, 1), 0},
                     {3, 101, D(2024, 1, 1), 0},         {4, 111, D(2024, 1, 1), D(2025, 2, 5)},
                     {5, 111, D(2025, 1, 25), 0},        {6, 111, D(2024, 1, 1), 0}};
    // Contract 4 carries 05/02/2025 in dem and the others carry 0. The FUNCCARGO row starts on the
    // admission date, so contract 5 holds job 1 from 25/01/2025.
    for (const C& c : contratos) {
      TContratoTeste t;
      t.Contrato = c.contr;
      t.CategeSocial = c.categoria;
      t.DataAdm = c.adm;
      t.DataDem = c.dem;
      t.TipoSalario = 5;
      t.Salario = 20;
      f.Contrato(t);
      Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :F, :D, 1)",
          pl::VarArrayOf({c.contr, pl::Variant::FromDate(c.adm)}));
    }
    Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Garçom', '513405')");
    EscalaSemanal();
    for (const C& c : contratos) NaEscala(1, c.contr);
    Convocacao(1, D(2025, 1, 20), D(2025, 2, 10));
    Convocacao(2, D(2025, 1, 1), D(2025, 1, 31));
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  static pl::TDateTime D(int a, int m, int d) { return pl::EncodeDate(a, m, d); }
  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }
  // The condition goes into the statement as written; the default 1=1 counts the whole table.
  static int Contar(const std::string& tabela, const std::string& cond = "1=1") {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE " + cond)->Fields(0)->AsInteger();
  }
  static void Convocacao(int codigo, pl::TDateTime inicio, pl::TDateTime fim) {
    Sql("INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DESCRICAO, DATAINICIAL, DATAFINAL) "
        "VALUES (1, :C, 'Convocação', :I, :F)",
        pl::VarArrayOf({codigo, pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim)}));
  }
  static void Vinculo(int contrato, int convocacao, int situacao = 0) {
    Sql("INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, SITUACAO) "
        "VALUES (1, :F, :C, :S)",
        pl::VarArrayOf({contrato, convocacao, situacao}));
  }
  static pl::TnResultadoExecucao Rodar(const std::string& tela, std::vector<std::pair<std::string, std::string>> v) {
    return pl::ExecutarTela({tela, std::move(v)});
  }
  // Node numbers start at 1 and a number without a node is skipped. The newline after each text
  // keeps a one-line search from matching across two nodes.
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t;
  }
  // The next search starts one character after the last hit, so overlapping hits count too: "aa"
  // occurs twice in "aaa".
  static int Ocorrencias(const pl::TnResultadoExecucao& r, const std::string& texto) {
    const std::string a = Arvore(r);
    int n = 0;
    for (auto p = a.find(texto); p != std::string::npos; p = a.find(texto, p + 1)) ++n;
    return n;
  }
  // The result message is searched as well, because it is held apart from the tree.
  static bool Tem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return Ocorrencias(r, texto) > 0 || r.Mensagem.find(texto) != std::string::npos;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

}  // namespace teste
