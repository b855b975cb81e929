// Companies of a calculation request that may be calculated now, the
// confirmations around them, and the employee batches of a calculation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/calculation-input/nMoxOCalculoFuncionarioParaCalculo.h"
#include "wagecore/calculation-input/nmoxUtilCalculo.h"

namespace {

using pl::EncodeDate;

// The expected texts spell this month out as 03/2024 and 01/03/2024, and CalculadaDepois writes a
// fixed April date that must stay later than it.
const pl::TDateTime kMarco = EncodeDate(2024, 3, 1);
const pl::TDateTime kPgto = EncodeDate(2024, 4, 5);

// Gives each test its own Firebird test database and records the dialogs shown, so that a test can
// script the answers and then check what was asked.
class ElegibilidadeCalculo : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
    db_->Abrir();
    // The answers live in a singleton shared by all tests, so leftovers are cleared before this
    // test adds its own.
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { dialogos_.push_back(r); });
  }
  // The recorder captures this fixture by pointer, so it is replaced before the fixture dies. The
  // TnmoxUtilCalculo singleton goes too, so that the next test starts with a new one, and the
  // connection is closed before its database object is destroyed.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    TnmoxUtilCalculo::ReleaseInstance();
    pl::FecharConexao();
    db_.reset();
  }

  // A company counts as having a payroll only through these inserts; codes never passed here, such
  // as 5 to 7, are the unknown ones in the tests.
  static void Empresa(int codigo) {
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:C, 'E')", pl::Variant(codigo));
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (:C)", pl::Variant(codigo));
  }
  // The eSocial period of the month closed (processed S-1299).
  static void Fechar(int empresa, pl::TDateTime compet, int codigo, int ind = 1) {
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO)"
        " VALUES (:E, :C, 'S-1299', 8, 1)",
        pl::VarArrayOf({empresa, codigo}));
    // Shares company and transaction code with the row above, which ties the period to the event.
    // Give each closing its own codigo. An ind of 1 closes the month, 2 the year.
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO)"
        " VALUES (:E, :C, :D, :I)",
        pl::VarArrayOf({empresa, codigo, pl::Variant::FromDate(compet), ind}));
  }
  // A contract calculated in a later competence: changing March needs a recalculation.
  static void CalculadaDepois(int empresa) {
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET)"
        " VALUES (:E, 9, 1, DATE '2024-04-01')",
        pl::Variant(empresa));
    // Period code 9 links this contract to the April period inserted above.
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (:E, 1, 9)",
        pl::Variant(empresa));
  }
  // Fixes the dates and the arguments no test varies. The result is a list of company codes as
  // text, such as "1;3".
  static std::string Buscar(const char* empresas, int tipoCalc = 1, int simulado = 0, bool silencioso = false) {
    return TnmoxUtilCalculo::GetInstance()->BuscarValidarEmpresaParaCalculo(empresas, 0, kMarco, kPgto, 0, tipoCalc,
                                                                           0, simulado, silencioso, 0);
  }
  // Adds 1 for each confirmation, so plain notices stay out of the count: the first test records
  // two dialogs but one question.
  int Perguntas() const {
    int n = 0;
    for (const auto& d : dialogos_) n += d.Tipo == pl::mtConfirmation;
    return n;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  // Grows with every dialog until a test clears it, so clear it before counting a new case.
  std::vector<pl::TnRegistroDialogo> dialogos_;
};

// Ends in a space that the exact comparisons need. The table below also uses the address of this
// array as a marker.
const char kFechado[] =
    "Período de apuração fechado.\r\nCompetência: 03/2024.\r\nPara realizar o calculo, o período deve ser reaberto ";

TEST_F(ElegibilidadeCalculo, EmpresaAbertaFechadaEComRecalculo) {
  // Company 1 stays open, 2 and 4 get closed, and 3 needs a recalculation.
  for (int e : {1, 2, 3, 4}) Empresa(e);
  Fechar(2, kMarco, 10);
  Fechar(4, kMarco, 11);
  CalculadaDepois(3);
  // Added once for the whole test: the "2..4" row further down reaches company 3 again and needs
  // the same yes.
  pl::TnRespostasDialogo::Instancia().Adicionar("*deseja efetuar o recálculo*", "Sim");

  // "1-3" is read as a range: 2 drops out as closed, and 3 stays because the recalculation was
  // accepted.
  EXPECT_EQ(Buscar("1-3"), "1;3");
  ASSERT_EQ(Perguntas(), 1);
  EXPECT_NE(dialogos_[0].Texto.find("Empresa: 3\r\nCompetência: 01/03/2024"), std::string::npos) << dialogos_[0].Texto;
  // The second dialog is the notice that follows the yes. The size is asserted first because the
  // next line indexes it.
  ASSERT_EQ(dialogos_.size(), 2u);
  EXPECT_EQ(dialogos_[1].Texto,
            "Efetue a conferência dos valores e reapure os impostos e declarações acessórias caso necessário!");

  // Closed companies and nothing else: the clerk is told, whether the
  // request names one range or several.
  // A typed selection without a payroll company is refused naming what it
  // held (an empty result would calculate every company); the parts of a
  // longer one that hold none are named for a warning.
  struct Caso {
    const char* empresas;
    const char* resultado;  // nullptr: the failure `falha`
    // Rows that leave this out expect the closed-period text. A null value goes with a row that
    // succeeds but still discards something.
    const char* falha = kFechado;
    std::vector<std::string> descartadas = {};
  } casos[] = {
      {"2", nullptr},
      {"2;4", nullptr},
      {"2..4", "3"},
      {"1;4", "1"},
      {"5..7", nullptr, "Empresas: nenhuma empresa com a folha configurada em 5..7", {"5..7"}},
      {"987654", nullptr, "Empresas: nenhuma empresa com a folha configurada em 987654", {"987654"}},
      {"3..1;-5", nullptr, "Empresas: nenhuma empresa com a folha configurada em 3..1; -5", {"3..1", "-5"}},
      {";;", nullptr, "Empresas: nenhum código em \";;\""},
      {"1;987654", "1", nullptr, {"987654"}},
  };
  for (const auto& c : casos) {
    dialogos_.clear();
    try {
      // When a failure was expected but the call returns, the comparison with "<falha>" fails and
      // names the row.
      EXPECT_EQ(Buscar(c.empresas), c.resultado ? c.resultado : "<falha>") << c.empresas;
    } catch (const pl::EAbort&) {
      // Handlers are tried in order, so the specific types stand before pl::Exception. An abort is
      // never right here, since the recalculation is answered with yes.
      ADD_FAILURE() << c.empresas << ": abandoned";
    } catch (const pl::EnParam& e) {
      EXPECT_EQ(c.resultado, nullptr) << c.empresas << ": " << e.what();
      EXPECT_EQ(e.Alias(), "Empresas") << c.empresas;
      EXPECT_EQ(std::string(e.what()), c.falha ? c.falha : "") << c.empresas;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(c.resultado, nullptr) << c.empresas << ": " << e.what();
      EXPECT_EQ(std::string(e.what()), c.falha ? c.falha : "") << c.empresas;
    }
    // Compares addresses, not text: rows that kept the default point at kFechado itself and skip
    // the check of discarded parts.
    if (c.falha != kFechado) {
      // The ";;" row expects an empty list right after a row that discarded two parts, so each
      // call must start the list afresh.
      EXPECT_EQ(TnmoxUtilCalculo::GetInstance()->Descartadas(), c.descartadas) << c.empresas;
    }
  }

  // Simulations, silent runs and calculation type 6 take every code unchecked.
  dialogos_.clear();
  // Company 5 does not exist and 2 and 4 are closed, yet the text comes back unchanged, with the
  // range not expanded.
  EXPECT_EQ(Buscar("1..5", 1, 3), "1..5");
  EXPECT_EQ(Buscar("2;4", 6), "2;4");
  // Without the silent flag, company 3 would bring up the recalculation question.
  EXPECT_EQ(Buscar("3", 1, 0, true), "3");
  EXPECT_EQ(Perguntas(), 0);
  // Unchecked, a selection that holds no code to take is still refused.
  for (const char* nada : {"9..1", "-5", ";;"}) EXPECT_THROW(Buscar(nada, 1, 3), pl::EnParam) << nada;
}

TEST_F(ElegibilidadeCalculo, NaoAoRecalculoAbandonaEDecimoTerceiroOlhaOAno) {
  Empresa(3);
  CalculadaDepois(3);
  pl::TnRespostasDialogo::Instancia().Adicionar("*deseja efetuar o recálculo*", "Não");
  // A no abandons the whole request instead of just dropping company 3 from the result.
  EXPECT_THROW(Buscar("3"), pl::EAbort);

  // The 13th salary checks the annual period: the monthly closing of March
  // does not stop it, the annual closing does.
  Empresa(1);
  Fechar(1, kMarco, 20, 1);
  EXPECT_EQ(Buscar("1", 21), "1");
  // Dated December, but it closes the year that contains March. The failure text still names
  // 03/2024, the month requested.
  Fechar(1, EncodeDate(2024, 12, 1), 21, 2);
  try {
    Buscar("1", 21);
    ADD_FAILURE() << "no failure";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()), kFechado);
  }
}

TEST_F(ElegibilidadeCalculo, ExclusaoDeCadastroPedeDuasConfirmacoes) {
  auto* util = TnmoxUtilCalculo::GetInstance();
  EXPECT_EQ(util, TnmoxUtilCalculo::GetInstance());
  struct Caso {
    // Answers to the first and second question. A no to the first ends the dialogue, so the third
    // row expects one question even though a yes waits for the second.
    const char* primeira;
    const char* segunda;
    bool pode;
    size_t perguntas;
  } casos[] = {{"Sim", "Sim", true, 2}, {"Sim", "Não", false, 2}, {"Não", "Sim", false, 1}};
  for (const auto& c : casos) {
    dialogos_.clear();
    // Clears the previous row's answers, since each row adds new ones under the same two masks.
    // The recorder is set again so that recording does not depend on what Limpar keeps.
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { dialogos_.push_back(r); });
    pl::TnRespostasDialogo::Instancia().Adicionar("*Confirma a exclusão?", c.primeira);
    pl::TnRespostasDialogo::Instancia().Adicionar("*realmente certo*", c.segunda);
    EXPECT_EQ(util->PodeExcluirRegistro(kMarco), c.pode);
    ASSERT_EQ(dialogos_.size(), c.perguntas);
    EXPECT_NE(dialogos_[0].Texto.find("para o período 03/2024."), std::string::npos);
  }
  // With ModoTeste on, the deletion is allowed without any dialog. It is set only after the loop,
  // whose rows need the questions asked.
  pl::TnModoSaver teste(pl::TnModo::ModoTeste, true);
  dialogos_.clear();
  EXPECT_TRUE(util->PodeExcluirRegistro(kMarco));
  EXPECT_TRUE(dialogos_.empty());
}

TEST_F(ElegibilidadeCalculo, LotesDeQuinhentosContratos) {
  // The counts sit around the limit of 500: exactly two full batches, one code over, one code
  // short, and none.
  struct Caso {
    int idCalculo;
    int funcionarios;
    std::vector<size_t> tamanhos;  // codes per batch
  } casos[] = {{1, 1000, {500, 500}}, {2, 1001, {500, 500, 1}}, {3, 499, {499}}, {4, 0, {}}};
  pl::TTransacao t;
  for (const auto& c : casos) {
    // Codes written out of order: batches follow the code order.
    for (int i = c.funcionarios; i >= 1; --i)
      pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
                            pl::VarArrayOf({c.idCalculo, i * 2}));
  }
  // Commits the rows of all cases before the first batch selection reads them.
  t.Commit();
  for (const auto& c : casos) {
    std::unique_ptr<std::vector<std::string>> lotes;
    TnMoxOCalculoFuncionarioParaCalculo::SelecionarFuncionariosEDividirEmSubListas(c.idCalculo, lotes);
    if (c.tamanhos.empty()) {
      // A calculation without contracts leaves the pointer null instead of giving an empty list.
      EXPECT_EQ(lotes, nullptr);
      continue;
    }
    ASSERT_NE(lotes, nullptr);
    ASSERT_EQ(lotes->size(), c.tamanhos.size()) << c.funcionarios;
    // Codes were written as i * 2, so no two are consecutive and none merge into a range. The
    // counter runs on across batches: with 1001 contracts they start at 2, 1002 and 2002.
    int esperado = 2;
    for (size_t i = 0; i < lotes->size(); ++i) {
      std::string texto;
      for (size_t k = 0; k < c.tamanhos[i]; ++k, esperado += 2) texto += (k ? ";" : "") + std::to_string(esperado);
      EXPECT_EQ((*lotes)[i], texto) << c.funcionarios << " batch " << i;
    }
  }
}

// Consecutive codes go as ranges: the same contracts in a short filter.
TEST_F(ElegibilidadeCalculo, LotesEscrevemCodigosSeguidosComoFaixa) {
  // Three codes in a row become "1..3", while the pair 5 and 6 stays "5;6".
  struct Caso {
    int idCalculo;
    std::vector<int> codigos;
    std::vector<std::string> lotes;
  } casos[] = {{11, {}, {}}, {12, {1, 2, 3, 5, 6, 9}, {"1..3;5;6;9"}}, {13, {7}, {"7"}}};
  std::vector<int> mil;
  for (int i = 1; i <= 1001; ++i) mil.push_back(i);
  // The limit counts codes, not entries, so one run of 1001 is cut at 500 and 1000. The last check
  // finds the batch of a code by its index: 499 / 500 is 0, 500 / 500 is 1 and 1000 / 500 is 2.
  Caso seguidos{14, mil, {"1..500", "501..1000", "1001"}};
  pl::TTransacao t;
  for (const Caso* c : {&casos[0], &casos[1], &casos[2], &seguidos})
    for (int codigo : c->codigos)
      pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
                            pl::VarArrayOf({c->idCalculo, codigo}));
  t.Commit();
  for (const Caso* c : {&casos[0], &casos[1], &casos[2], &seguidos}) {
    std::unique_ptr<std::vector<std::string>> lotes;
    TnMoxOCalculoFuncionarioParaCalculo::SelecionarFuncionariosEDividirEmSubListas(c->idCalculo, lotes);
    if (c->lotes.empty()) {
      EXPECT_EQ(lotes, nullptr);
      continue;
    }
    ASSERT_NE(lotes, nullptr);
    EXPECT_EQ(*lotes, c->lotes) << c->idCalculo;
    // Each batch selects its own codes and none of the others'.
    for (size_t b = 0; b < lotes->size(); ++b)
      for (size_t k = 0; k < c->codigos.size(); ++k)
        EXPECT_EQ(pl::CheckInInclusion(pl::Variant(c->codigos[k]), (*lotes)[b]), k / 500 == b)
            << (*lotes)[b] << " " << c->codigos[k];
  }
}

}  // namespace
