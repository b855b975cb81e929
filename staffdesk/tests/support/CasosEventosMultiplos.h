/*
 * Each test seeds its own companies, contracts and events through plain SQL, runs a screen from
 * the loaded plugin and reads the tables back. SetUp opens the database for the test's parameter
 * before the plugin is loaded and the rows are written. The static helpers take no connection, so
 * they work only once it is open. The external variables are shared state outside the fixture, so
 * they are cleared at both ends.
 */
#pragma once
// Bulk fixed and variable events over a database, run unchanged on Firebird
// and on PostgreSQL: the screens are run as the host runs them.
// Fixture: companies 1 and 2; company 1 contracts 1 and 2 (active), 3
// (terminated) and 4; company 2 contract 1. Event 150 (reference in hours),
// 160 (health-plan procedure 68), 170 (eSocial rubric with an end of
// validity), 180 (a payroll loan), 190 (inactive in company 2).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/screens/Execucao.h"

namespace teste {

// A derived fixture that overrides SetUp calls this one first and then checks IsSkipped(), because
// a skip returns from this SetUp only and the derived code would go on without a database.
class CasosEventosMultiplos : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // After a skip GoogleTest still calls TearDown, with banco_ and modulo_ both null.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')");
    struct C {
      int emp, contr;
      const char* dem;
    } contratos[] = {{1, 1, nullptr}, {1, 2, nullptr}, {1, 3, "2024-02-10"}, {1, 4, nullptr}, {2, 1, nullptr}};
    // People are numbered by position in the list, not by contract: contract 1 of company 2
    // becomes person 5.
    int pessoa = 0;
    for (const C& c : contratos) {
      ++pessoa;
      const std::string e = std::to_string(c.emp), f = std::to_string(c.contr), p = std::to_string(pessoa);
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + p + ", 'Pessoa " + p + "')");
      // A null dem becomes SQL NULL, an open contract; contract 3 gets DATE '2024-02-10'.
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "DATADEM) VALUES (" + e + ", " + f + ", " + p + ", 1, DATE '2020-01-01', " +
          (c.dem ? "DATE '" + std::string(c.dem) + "'" : std::string("NULL")) + ")");
      // Everyone starts in union 1 and establishment 1, the past rows that the filter tests
      // supersede with later ones.
      Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (" + e + ", " +
          f + ", DATE '2020-01-01', 1)");
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (" +
          e + ", " + f + ", DATE '2020-01-01', 1, '01')");
    }
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO) VALUES (150, "
        "'Horas extras', '01.01', 1, 1)");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO) VALUES (160, "
        "'Plano', '01.02', 68, 2)");
    // The end date matters: event 170 points here, and its inclusion without a final competence is
    // expected to be refused.
    Sql("INSERT INTO ESOCIALEVENTO (CODIGOEVENTOESOCIAL, DATAINICIAL, DATAFINAL, NATUREZA, DESCRICAO) VALUES (900, "
        "DATE '2020-01-01', DATE '2030-12-31', 1000, 'Rubrica')");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, CODIGOEVENTOESOCIAL) "
        "VALUES (170, 'Com rubrica', '01.03', 1, 2, 900)");
    // Apart from its number and description, this event differs from 190 only in CODIGOESTRUT.
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO) VALUES (180, "
        "'Consignado', '97.05.03', 1, 2)");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO) VALUES (190, "
        "'Inativo', '01.04', 1, 2)");
    // Company 1 gets no such row, so the status 0 concerns company 2 alone.
    Sql("INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (2, 190, DATE "
        "'2020-01-01', 0)");
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // The plugin is unloaded here, while banco_ lives until the fixture object is destroyed.
  void TearDown() override {
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static int Contar(const std::string& tabela, const std::string& cond = "1=1") {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE " + cond)->Fields(0)->AsInteger();
  }
  // Several comma-separated fields come back indexed in the order asked, a single one as a plain
  // value. The condition should single out one row.
  static pl::Variant Campo(const std::string& tabela, const std::string& campos, const std::string& cond) {
    return pl::TnDMSQLDataSet().PegarValorCampo(tabela, campos, cond);
  }
  // The texts of the run's notice tree, one per line.
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    // Nodes are numbered from 1, hence the inclusive bound.
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t;
  }
  // Looks in both places because a refusal may arrive in Mensagem while notices sit in the tree.
  // It matches substrings, so a short text also matches inside a longer one.
  static bool Tem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return Arvore(r).find(texto) != std::string::npos || r.Mensagem.find(texto) != std::string::npos;
  }
  // Null dates are stored as NULL, and ORIGEMDADO is fixed at 2.
  static void EventoFixo(int emp, int contr, int ev, int seq, const char* ini, const char* fim, double refer = 0,
                         double valor = 0) {
    auto d = [](const char* s) { return s ? "DATE '" + std::string(s) + "'" : std::string("NULL"); };
    Sql("INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, COMPETFINAL, "
        "REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (" +
        std::to_string(emp) + ", " + std::to_string(contr) + ", " + std::to_string(ev) + ", " + std::to_string(seq) +
        ", " + d(ini) + ", " + d(fim) + ", " + std::to_string(refer) + ", " + std::to_string(valor) + ", 2)");
  }
  // Contract `contr` of company 1 calculated in period `per` of competence `compet`.
  static void Calculado(int contr, int per, const char* compet) {
    // The period is created on first use only; a later call with the same per keeps the first
    // competence and ignores compet.
    if (!Contar("PERIODOCALCULO", "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + std::to_string(per)))
      Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, " +
          std::to_string(per) + ", 1, DATE '" + compet + "')");
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, " +
        std::to_string(contr) + ", " + std::to_string(per) + ")");
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

}  // namespace teste
