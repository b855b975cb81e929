#pragma once
// The collective-agreement utilities against a database; shared by the
// Firebird and the PostgreSQL programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/services/dissidio/nMoxDMExclusaoDissidio.h"
#include "wagecore/services/dissidio/nMoxDissidioUtil.h"

namespace teste {

// A period deletion that fails after removing its first period.
class TnFalhaDMPeriodoCalculo : public TnMoxDMPeriodoCalculo {
 protected:
  void Excluir(const std::vector<pl::Variant>& linha) override {
    TnMoxDMPeriodoCalculo::Excluir(linha);
    throw pl::Exception("falha na exclusão");
  }
};

class CasosDissidioUtil : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::eSocialMox().AtualizarEmpresas();
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { perguntas_.push_back(r.Texto); });
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::eSocialMox().AtualizarEmpresas();
    pl::FecharConexao();
    db_.reset();
  }
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& s, std::initializer_list<pl::Variant> v = {}) {
    pl::ExecutarSQLDireto(s, v.size() ? pl::Variant(v) : pl::Variant());
  }
  static int Conta(const std::string& s) { return pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger(); }
  static void Responder(std::initializer_list<std::pair<const char*, const char*>> r) {
    for (auto& [p, b] : r) pl::TnRespostasDialogo::Instancia().Adicionar(p, b);
  }

  static void Periodo(int empresa, int codigo, int tipo, int dissidio, int agrupador = 0) {
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
        "CODIGOSINDDISSIDIOEMP, CODIGOPERCALCULOAGRUPADOR) VALUES (:E, :P, :T, :C, :D, :A)",
        {empresa, codigo, tipo, D(2025, 3, 1), dissidio ? pl::Variant(dissidio) : pl::Variant::Null(),
         agrupador ? pl::Variant(agrupador) : pl::Variant::Null()});
  }
  // The contract calculated in the period with a salary row, and one event.
  static void Calculado(int empresa, int contrato, int periodo, int dia) {
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATASALARIO, SEQFUNCSALARIO) "
        "VALUES (:E, :F, :P, :D, 1)",
        {empresa, contrato, periodo, D(2025, 2, dia)});
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (:E, :F, :P, 1, 100)",
        {empresa, contrato, periodo});
  }
  static void Salario(int empresa, int contrato, int dia, int dissidio, const char* descr = nullptr) {
    Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
        "CODIGOSINDDISSIDIOEMP, DESCRSAL) VALUES (:E, :F, :D, 1, 1, 1000, :S, :X)",
        {empresa, contrato, D(2025, 2, dia), dissidio ? pl::Variant(dissidio) : pl::Variant::Null(),
         descr ? pl::Variant(descr) : pl::Variant::Null()});
  }
  // Agreement 3 of companies 1 and 2: in company 1 a grouping period (10)
  // with a complementary period (11) and a monthly period (5) that used the
  // agreement's salary row of contract 1; contract 2 in period 5 did not. In
  // company 2 a grouping period (20).
  static void CenarioRemocao() {
    for (int e : {1, 2}) Sql("INSERT INTO SINDDISSIDIOEMPRESA (CODIGOSINDDISSIDIOEMP, CODIGOEMPRESA) VALUES (3, :E)", {e});
    Salario(1, 1, 1, 3);
    Salario(1, 2, 1, 0);
    Periodo(1, 5, 1, 0);
    Periodo(1, 10, 9, 3);
    Periodo(1, 11, 7, 3, 10);
    Periodo(2, 20, 9, 3);
    Calculado(1, 1, 5, 1);
    Calculado(1, 2, 5, 1);
    Calculado(1, 1, 11, 1);
    Calculado(2, 1, 20, 1);
  }
  static std::string Estado() {
    std::string r;
    for (const char* t : {"PERIODOCALCULO", "FUNCPERCALCULO", "CALCULOEVENTO"}) r += std::to_string(Conta(t)) + " ";
    return r;
  }

  std::vector<std::string> perguntas_;
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosDissidioUtil, InserirNormativoCopiaComAjuste) {
  Sql("INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, DATAEFEITO, NORMATBASICO, HORAMENSAL, "
      "ESCALA) VALUES (0, 10, :D, :D, 1234.56, 220, '1')",
      {D(2024, 5, 1)});
  Sql("INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, NORMATBASICO) VALUES (0, 10, :D, 9)",
      {D(2025, 6, 1)});  // after the change date: not the base
  for (auto [seq, sal] : {std::pair{1, 1500.0}, {2, 2000.10}})
    Sql("INSERT INTO NORMATIVODET (CODIGOSIND, CODIGOSINDDISSIDIO, DATAINICIAL, SEQ, SALARIONORMAT, CODIGOCARGO) "
        "VALUES (10, 0, :D, :S, :V, 4)",
        {D(2024, 5, 1), seq, sal});
  // Nothing for agreement 0, union 0 or a union without normative history.
  TnMoxDissidioUtil::InserirNormativoDissidio(0, 10, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
  TnMoxDissidioUtil::InserirNormativoDissidio(7, 0, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
  TnMoxDissidioUtil::InserirNormativoDissidio(7, 11, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
  EXPECT_EQ(Conta("SINDNORMATIVO"), 2);

  TnMoxDissidioUtil::InserirNormativoDissidio(7, 10, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
  auto cab = pl::ExecutarSQL(
      "SELECT DATAINICIAL, DATAEFEITO, NORMATBASICO, HORAMENSAL, ESCALA FROM SINDNORMATIVO WHERE CODIGOSINDDISSIDIO = 7");
  ASSERT_EQ(cab->RecordCount(), 1);
  EXPECT_EQ(cab->Fields(0)->AsDateTime(), pl::EncodeDate(2025, 3, 1));
  EXPECT_EQ(cab->Fields(1)->AsDateTime(), pl::EncodeDate(2025, 1, 1));
  EXPECT_DOUBLE_EQ(cab->Fields(2)->AsFloat(), 1358.02);
  EXPECT_EQ(cab->Fields(3)->AsInteger(), 220);
  EXPECT_EQ(cab->Fields(4)->AsString(), "1");
  auto det = pl::ExecutarSQL(
      "SELECT SEQ, SALARIONORMAT, CODIGOCARGO, DATAINICIAL FROM NORMATIVODET WHERE CODIGOSINDDISSIDIO = 7 ORDER BY SEQ");
  ASSERT_EQ(det->RecordCount(), 2);
  EXPECT_DOUBLE_EQ(det->Fields(1)->AsFloat(), 1650);
  EXPECT_EQ(det->Fields(2)->AsInteger(), 4);
  EXPECT_EQ(det->Fields(3)->AsDateTime(), pl::EncodeDate(2025, 3, 1));
  det->Next();
  EXPECT_DOUBLE_EQ(det->Fields(1)->AsFloat(), 2200.11);
}

TEST_P(CasosDissidioUtil, DetalheComFalhaNaoDeixaCabecalho) {
  Sql("INSERT INTO SINDNORMATIVO (CODIGOSINDDISSIDIO, CODIGOSIND, DATAINICIAL, NORMATBASICO) VALUES (0, 10, :D, 100)",
      {D(2024, 5, 1)});
  for (int seq : {1, 2})
    Sql("INSERT INTO NORMATIVODET (CODIGOSIND, CODIGOSINDDISSIDIO, DATAINICIAL, SEQ, SALARIONORMAT) "
        "VALUES (10, 0, :D, :S, 100)",
        {D(2024, 5, 1), seq});
  // The agreement's second detail exists already: its copy fails.
  Sql("INSERT INTO NORMATIVODET (CODIGOSIND, CODIGOSINDDISSIDIO, DATAINICIAL, SEQ, SALARIONORMAT) "
      "VALUES (10, 7, :D, 2, 1)",
      {D(2025, 3, 1)});
  try {
    TnMoxDissidioUtil::InserirNormativoDissidio(7, 10, pl::EncodeDate(2025, 3, 15), pl::EncodeDate(2025, 1, 20), 10);
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(), "Não foi possível atualizar o histórico do salário normativo!");
  }
  EXPECT_EQ(Conta("SINDNORMATIVO WHERE CODIGOSINDDISSIDIO = 7"), 0);
  EXPECT_EQ(Conta("NORMATIVODET WHERE CODIGOSINDDISSIDIO = 7"), 1);
}

TEST_P(CasosDissidioUtil, ParcelaUnica) {
  TnMoxDissidioUtil::InserirParcelaUnicaDissidio(7, pl::EncodeDate(2025, 3, 10));
  auto p = pl::ExecutarSQL("SELECT PARCELA, COMPET, PERCENTUAL, DATALIMITEPGTO FROM SINDDISSIDIOPARCELA");
  ASSERT_EQ(p->RecordCount(), 1);
  EXPECT_EQ(p->Fields(0)->AsInteger(), 1);
  EXPECT_EQ(p->Fields(1)->AsDateTime(), pl::EncodeDate(1900, 1, 1));
  EXPECT_DOUBLE_EQ(p->Fields(2)->AsFloat(), 100);
  EXPECT_EQ(p->Fields(3)->AsDateTime(), pl::EncodeDate(2025, 3, 10));
  try {
    TnMoxDissidioUtil::InserirParcelaUnicaDissidio(7, pl::EncodeDate(2025, 3, 10));
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(), "Não foi possível inserir a parcela única para o Dissídio.");
  }
}

TEST_P(CasosDissidioUtil, DescricaoDoSalarioNaData) {
  Salario(1, 1, 1, 0, "Salário inicial");
  Salario(1, 1, 20, 3, "Reajuste do dissídio");
  Salario(1, 2, 1, 0, "Outro contrato");
  EXPECT_EQ(TnMoxDissidioUtil::BuscarDescrSalario(1, 1, pl::EncodeDate(2025, 2, 10)), "Salário inicial");
  EXPECT_EQ(TnMoxDissidioUtil::BuscarDescrSalario(1, 1, pl::EncodeDate(2025, 3, 1)), "Reajuste do dissídio");
  EXPECT_EQ(TnMoxDissidioUtil::BuscarDescrSalario(1, 1, pl::EncodeDate(2025, 1, 1)), "");
  EXPECT_EQ(TnMoxDissidioUtil::BuscarDescrSalario(1, 3, pl::EncodeDate(2025, 3, 1)), "");
}

TEST_P(CasosDissidioUtil, DissidioIntegrado) {
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, TIPOINTEGRACAO, "
      "CODIGOSINDDISSIDIOEMP, CODIGOPERCALCULOAGRUPADOR) VALUES (1, :P, :T, :C, :I, :D, :A)",
      {1, 7, D(2025, 3, 1), 3, 4, pl::Variant::Null()});
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, TIPOINTEGRACAO) "
      "VALUES (1, :P, :T, :C, :I)",
      {2, 7, D(2025, 3, 1), 3});  // integrated, but of no agreement
  for (auto [p, c] : {std::pair{3, D(2025, 4, 1)}, {4, D(2025, 5, 1)}})
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, :P, 1, :C)",
        {p, c});
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 8, 9, :C)",
      {D(2025, 4, 1)});
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, TIPOINTEGRACAO, "
      "CODIGOPERCALCULOAGRUPADOR) VALUES (1, 9, 7, :C, 5, 8)",
      {D(2025, 4, 1)});
  struct Caso {
    int periodo;
    bool esperado;
  } casos[] = {{1, true}, {2, false}, {3, true}, {4, false}, {9, false}, {99, false}};
  for (const Caso& c : casos) EXPECT_EQ(TnMoxDissidioUtil::TemDissidioIntegrado(1, c.periodo), c.esperado) << c.periodo;
  EXPECT_FALSE(TnMoxDissidioUtil::TemDissidioIntegrado(2, 1));
}

TEST_P(CasosDissidioUtil, EfetivacaoValidaOsCodigosAntesDeCriarATela) {
  struct Caso {
    const char *dissidio, *empresa, *contrato, *mensagem;
  } casos[] = {
      {"", "1", "1", "Para realizar esta operação é necessário preencher o Dissídio "},
      {"0", "1", "1", "Para realizar esta operação é necessário preencher o Dissídio "},
      {"3", "x", "1", "Para realizar esta operação é necessário preencher a Empresa "},
      {"3", "", "1", "Para realizar esta operação é necessário preencher a Empresa "},
      {"3", "1", "abc", "Para realizar esta operação é necessário preencher o Contrato "},
      {"3", "1", "7", "TnMoxDPCalcDissidioEfetivacao.Executar: não disponível ainda"},
  };
  for (const Caso& c : casos) {
    try {
      TnMoxDissidioUtil::actCalcularDissidioEfetivacao(c.dissidio, c.empresa, c.contrato, "10/03/2025", nullptr,
                                                       nullptr);
      ADD_FAILURE() << c.mensagem;
    } catch (const pl::Exception& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
    EXPECT_EQ(pl::QuantidadeInstancias("TnMoxDPCalcDissidioEfetivacao"), 0);
  }
}

TEST_P(CasosDissidioUtil, RemoverDissidioRecusado) {
  CenarioRemocao();
  const std::string antes = Estado();
  struct Caso {
    const char *primeira, *segunda, *periodos;
    std::size_t perguntas;
  } casos[] = {
      {"Não", "Sim", "Sim", 1},
      {"Sim", "Não", "Sim", 2},
      {"Sim", "Sim", "Não", 3},
  };
  for (const Caso& c : casos) {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { perguntas_.push_back(r.Texto); });
    Responder({{"Deseja realmente excluir este cadastro de dissídio", c.primeira},
               {"Confirma exclusão dos cálculos e alterações salariais vinculadas a este", c.segunda},
               {"Existe período de cálculo utilizando esta informação:", c.periodos}});
    perguntas_.clear();
    EXPECT_THROW(TnMoxDissidioUtil::RemoverDissidio(3, "Convenção 2025", 1), pl::EAbort);
    EXPECT_EQ(perguntas_.size(), c.perguntas);
    EXPECT_EQ(Estado(), antes);
  }
  ASSERT_EQ(perguntas_.size(), 3u);
  EXPECT_NE(perguntas_[1].find("\"Acordo/Convenção/Dissídio\" selecionado?\n3 - Convenção 2025"), std::string::npos);
  EXPECT_NE(perguntas_[2].find("\nCódigo Empresa 1 período de cálculo 5, 11\nDeseja excluir"), std::string::npos)
      << perguntas_[2];
}

TEST_P(CasosDissidioUtil, RemoverDissidioDeUmaEmpresaOuDeTodas) {
  for (int empresa : {1, 0}) {
    SCOPED_TRACE(empresa);
    Sql("DELETE FROM CALCULOEVENTO");
    Sql("DELETE FROM FUNCPERCALCULO");
    Sql("DELETE FROM PERIODOCALCULO");
    Sql("DELETE FROM FUNCSALARIO");
    Sql("DELETE FROM SINDDISSIDIOEMPRESA");
    CenarioRemocao();
    Responder({{"*", "Sim"}});
    TnMoxDissidioUtil::RemoverDissidio(3, "Convenção 2025", empresa);
    // Company 1: the grouping and grouped periods and contract 1's row of the
    // monthly period are gone, with their events; contract 2 stays.
    EXPECT_EQ(Conta("PERIODOCALCULO WHERE CODIGOEMPRESA = 1"), 1);
    EXPECT_EQ(Conta("FUNCPERCALCULO WHERE CODIGOEMPRESA = 1"), 1);
    EXPECT_EQ(Conta("FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"), 1);
    EXPECT_EQ(Conta("CALCULOEVENTO WHERE CODIGOEMPRESA = 1"), 1);
    EXPECT_EQ(Conta("PERIODOCALCULO WHERE CODIGOEMPRESA = 2"), empresa == 1 ? 1 : 0);
    // No row refers to a removed period.
    EXPECT_EQ(Conta("FUNCPERCALCULO F WHERE NOT EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = "
                    "F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO)"),
              0);
    EXPECT_EQ(Conta("CALCULOEVENTO F WHERE NOT EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = "
                    "F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO)"),
              0);
    EXPECT_FALSE(pl::nDMConexao()->InTransaction());
    EXPECT_EQ(pl::QuantidadeInstancias(), 0);
  }
}

TEST_P(CasosDissidioUtil, FalhaNaRemocaoDesfazTudo) {
  CenarioRemocao();
  const std::string antes = Estado();
  pl::TnClassInfo info;
  info.Nome = "TnMoxDMPeriodoCalculo";
  info.Fabrica = [] () -> pl::TPersistentObj* { return new TnFalhaDMPeriodoCalculo(); };
  const std::uint64_t id = pl::nRegisterClass(info);
  Responder({{"*", "Sim"}});
  try {
    TnMoxDissidioUtil::RemoverDissidio(3, "Convenção 2025", 1);
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro ao excluir o registro: falha na exclusão");
  }
  pl::nUnRegisterClass(id);
  EXPECT_EQ(Estado(), antes);
  EXPECT_FALSE(pl::nDMConexao()->InTransaction());
  EXPECT_EQ(pl::QuantidadeInstancias(), 0);
}

TEST_P(CasosDissidioUtil, PeriodoDoeSocialFechadoImpedeARemocao) {
  CenarioRemocao();
  const std::string antes = Estado();
  Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO) "
      "VALUES (1, 11, 'S-1299', 8, 1)");
  Sql("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "
      "VALUES (1, 11, :C, 1)",
      {D(2025, 3, 1)});
  Responder({{"*", "Sim"}});
  perguntas_.clear();
  EXPECT_THROW(TnMoxDissidioUtil::RemoverDissidio(3, "Convenção 2025", 1), pl::Exception);
  EXPECT_EQ(perguntas_.size(), 2u);  // stopped before the periods' question
  EXPECT_EQ(Estado(), antes);
}

TEST_P(CasosDissidioUtil, RemoverLinhaDoFuncionarioPorChave) {
  CenarioRemocao();
  // Another salary row than the agreement's: nothing.
  TnMoxDissidioUtil::RemoverFuncPerCalculo(3, 1, 2, 1, pl::EncodeDate(2025, 2, 1));
  EXPECT_EQ(Conta("FUNCPERCALCULO"), 4);
  // A quote in nothing the caller passes can reach the statement: codes and a date only.
  TnMoxDissidioUtil::RemoverFuncPerCalculo(3, 1, 1, 1, pl::EncodeDate(2025, 2, 1));
  EXPECT_EQ(Conta("FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), 0);
  EXPECT_EQ(Conta("CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"), 0);
  EXPECT_EQ(Conta("FUNCPERCALCULO"), 2);
}

}  // namespace teste
