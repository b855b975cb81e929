#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the selection of a run's
// employees into CLCFOLHA.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// The other-contract part is left to its own tests.
class TCalculoSelecao : public TmoxOCalculo {
 public:
  bool CalcularOutrosContratos() override { return false; }
};

// The selected employee's other contracts join the run.
class TCalculoSelecaoOutros : public TmoxOCalculo {
 public:
  bool CalcularOutrosContratos() override { return true; }
};

// Company 1, March 2024, monthly period 5: contract 1 active, 2 terminated in
// February, 3 transferred to a group company on 15 March, 4 already
// calculated in the period, 5 terminated on 10 March without transfer,
// 6 intermittent (category 111), 7 without 13th salary, 8 transferred on
// the 1st of March.
class CasosSelecaoFuncionarios : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    pl::RestaurarModosPadrao();
    pl::SetModoTeste(true);
    TFabricaDadosFolha f;
    f.Empresa();
    const auto d = [](int m, int dia) { return pl::EncodeDate(2024, m, dia); };
    f.Contrato({.Contrato = 1});
    f.Contrato({.Contrato = 2, .DataDem = d(2, 20)});
    f.Contrato({.Contrato = 3, .DataDem = d(3, 15)});
    f.Contrato({.Contrato = 4});
    f.Contrato({.Contrato = 5, .DataDem = d(3, 10)});
    f.Contrato({.Contrato = 6, .CategeSocial = 111});
    f.Contrato({.Contrato = 7});
    f.Contrato({.Contrato = 8, .DataDem = d(3, 1)});
    f.Periodo({.Codigo = 5, .TipoCalc = 1, .Compet = d(3, 1)});
    f.Periodo({.Codigo = 6, .TipoCalc = 21, .Compet = d(3, 1), .Seq = 2});
    pl::TTransacao t;
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET RECEBE13SAL = '0' WHERE CODIGOFUNCCONTR = 7");
    pl::ExecutarSQLDireto("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (1, 'Transferência', '11')");
    pl::ExecutarSQLDireto("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (2, 'Pedido', '01')");
    for (auto [contrato, causa, data] : {std::tuple{3, 1, d(3, 15)}, std::tuple{5, 2, d(3, 10)},
                                         std::tuple{8, 1, d(3, 1)}})
      pl::ExecutarSQLDireto(
          "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) "
          "VALUES (1, :F, 0, :D, 1, :C)",
          pl::VarArrayOf({contrato, pl::Variant::FromDate(data), causa}));
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 4, 5)");
    t.Commit();
  }
  void TearDown() override {
    pl::RestaurarModosPadrao();
    pl::FecharConexao();
    db_.reset();
  }

  static void Preparar(TmoxOCalculo& calc, int tipo, int periodo, const std::string& funcs = "") {
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    c.FCodigoPerCalc = periodo;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FEmpresas = "1";
    c.FFuncs = funcs;
  }

  // Contract and whether DATADEM is set, of the rows of the run.
  static std::vector<std::pair<int, bool>> Linhas(int idCalculo) {
    std::vector<std::pair<int, bool>> r;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOFUNCCONTR, DATADEM FROM CLCFOLHA WHERE IDCALCULO = :I ORDER BY CODIGOFUNCCONTR",
        pl::Variant(idCalculo));
    for (ds->First(); !ds->Eof(); ds->Next())
      r.emplace_back(ds->Fields(0)->AsInteger(), !ds->Fields(1)->IsNull());
    return r;
  }

  // Company and contract of the rows of the run.
  static std::vector<std::pair<int, int>> Pares(int idCalculo) {
    std::vector<std::pair<int, int>> r;
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM CLCFOLHA WHERE IDCALCULO = :I ORDER BY 1, 2",
        pl::Variant(idCalculo));
    for (ds->First(); !ds->Eof(); ds->Next()) r.emplace_back(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
    return r;
  }

  static void Executar(const std::string& sql, const pl::Variant& valores = pl::Variant()) {
    pl::TTransacao t;
    pl::ExecutarSQLDireto(sql, valores);
    t.Commit();
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

// Monthly run: the active contract, the one terminated in the period, the
// one transferred to a group company mid-month with no termination date;
// not the one terminated before, nor the one already calculated, nor the
// one transferred on the first of the month, whose termination stands.
TEST_P(CasosSelecaoFuncionarios, CalculoMensal) {
  TCalculoSelecao calc;
  Preparar(calc, tncfNormal, 5);
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(calc.IdCalculo()), (std::vector<std::pair<int, bool>>{
                                          {1, false}, {3, false}, {5, true}, {6, false}, {7, false}, {8, true}}));
}

// With recalculation the contract already calculated comes back.
TEST_P(CasosSelecaoFuncionarios, RecalcularIncluiJaCalculado) {
  TCalculoSelecao calc;
  Preparar(calc, tncfNormal, 5, "4");
  calc.Container().FRecalcular = true;
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(calc.IdCalculo()), (std::vector<std::pair<int, bool>>{{4, false}}));
}

// 13th salary: no intermittent worker, nobody without 13th salary.
TEST_P(CasosSelecaoFuncionarios, DecimoTerceiroSemIntermitenteNemSemDireito) {
  TCalculoSelecao calc;
  Preparar(calc, tncfDecTerSal, 6, "1;6;7");
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(calc.IdCalculo()), (std::vector<std::pair<int, bool>>{{1, false}}));
}

// Two runs side by side, each under its own id, never see each other's rows.
TEST_P(CasosSelecaoFuncionarios, DuasExecucoesLadoALado) {
  TCalculoSelecao a, b;
  ASSERT_NE(a.IdCalculo(), b.IdCalculo());
  Preparar(a, tncfNormal, 5, "1");
  Preparar(b, tncfNormal, 5, "1;3");
  a.CadastrarFuncionarioParaCalc();
  b.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(a.IdCalculo()), (std::vector<std::pair<int, bool>>{{1, false}}));
  EXPECT_EQ(Linhas(b.IdCalculo()), (std::vector<std::pair<int, bool>>{{1, false}, {3, false}}));
}

// A selection text that is not codes and ranges never reaches the database.
TEST_P(CasosSelecaoFuncionarios, SelecaoInvalidaRecusada) {
  TCalculoSelecao calc;
  Preparar(calc, tncfNormal, 5, "1) or (1=1");
  EXPECT_ANY_THROW(calc.CadastrarFuncionarioParaCalc());
  EXPECT_TRUE(Linhas(calc.IdCalculo()).empty());
  EXPECT_FALSE(pl::nDMConexao()->InTransaction(1));
}

// Profit distribution: whoever has a variable event posted in the period,
// whatever the termination.
TEST_P(CasosSelecaoFuncionarios, DistribuicaoDeLucrosPeloEventoVariavel) {
  TFabricaDadosFolha f;
  f.Periodo({.Codigo = 7, .TipoCalc = 10, .Compet = pl::EncodeDate(2024, 3, 1), .Seq = 3});
  for (int contrato : {1, 2})
    Executar("INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
             "VALOREVENTO) VALUES (1, :F, 7, 100, 1, 10)",
             pl::Variant(contrato));
  TCalculoSelecao calc;
  Preparar(calc, tncfDistrLucro, 7);
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(calc.IdCalculo()), (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
}

// Collective agreement with a union selection: anyone whose union history
// names a selected union, even after a change of union; a union nobody
// belonged to selects nobody.
TEST_P(CasosSelecaoFuncionarios, SindicatoDoDissidioPeloHistorico) {
  const auto d = [](int a, int m) { return pl::Variant::FromDate(pl::EncodeDate(a, m, 1)); };
  for (auto [contrato, sind, data] : {std::tuple{1, 10, d(2023, 1)}, std::tuple{1, 20, d(2024, 2)},
                                      std::tuple{3, 20, d(2023, 1)}, std::tuple{5, 10, d(2023, 1)}})
    Executar("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, :F, :D, :S)",
             pl::VarArrayOf({contrato, data, sind}));
  TCalculoSelecao calc;
  Preparar(calc, tncfFolhaDissidioColet, 5);
  calc.Container().FCodigoSindDissidioEmp = 4;
  calc.Container().FSindicatos = "10";
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(calc.IdCalculo()), (std::vector<std::pair<int, bool>>{{1, false}, {5, true}}));

  TCalculoSelecao nenhum;
  Preparar(nenhum, tncfFolhaDissidioColet, 5);
  nenhum.Container().FCodigoSindDissidioEmp = 4;
  nenhum.Container().FSindicatos = "30";
  nenhum.CadastrarFuncionarioParaCalc();
  EXPECT_TRUE(Linhas(nenhum.IdCalculo()).empty());
  EXPECT_TRUE(pl::PodeOnSQLConverte()) << "the conversion switch is given back";
}

// Intermittent run: only contracts with the run's convocation still open.
TEST_P(CasosSelecaoFuncionarios, IntermitenteSoComConvocacaoAberta) {
  for (auto [contrato, situacao] : {std::pair{6, 0}, std::pair{1, 1}})
    Executar("INSERT INTO FUNCCONTRINTERMITENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, SITUACAO) "
             "VALUES (1, :F, 9, :S)",
             pl::VarArrayOf({contrato, situacao}));
  TCalculoSelecao calc;
  Preparar(calc, tncfIntermitenteMensal, 5);
  calc.Container().FcodigoConvocacao = 9;
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Linhas(calc.IdCalculo()), (std::vector<std::pair<int, bool>>{{6, false}}));
}

// A single employee of a monthly run brings his other contract of company 2,
// unless it was already calculated in a period paid later; the contract left
// out is then listed.
TEST_P(CasosSelecaoFuncionarios, OutrosContratosDoFuncionario) {
  TFabricaDadosFolha f;
  f.Empresa({.Codigo = 2, .Cnpj = "11222333000181"});
  f.Contrato({.Empresa = 2, .Contrato = 21, .Pessoa = 1});
  f.Periodo({.Empresa = 2, .Codigo = 5, .TipoCalc = 1, .Compet = pl::EncodeDate(2024, 3, 1)});
  Executar("INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
           "CODIGOFUNCCONTROUTRO) VALUES (1, 1, 1, 1, 2, 21)");
  TCalculoSelecaoOutros calc;
  Preparar(calc, tncfNormal, 5, "1");
  calc.Container().FDataPgto = pl::EncodeDate(2024, 4, 5);
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Pares(calc.IdCalculo()), (std::vector<std::pair<int, int>>{{1, 1}, {2, 21}}));

  // Company 2 paid the contract later in another period.
  f.Periodo({.Empresa = 2, .Codigo = 8, .TipoCalc = 1, .Compet = pl::EncodeDate(2024, 3, 1),
             .DataPgto = pl::EncodeDate(2024, 4, 20), .Seq = 2});
  Executar("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (2, 21, 8)");
  TCalculoSelecaoOutros depois;
  Preparar(depois, tncfNormal, 5, "1");
  depois.Container().FDataPgto = pl::EncodeDate(2024, 4, 5);
  depois.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Pares(depois.IdCalculo()), (std::vector<std::pair<int, int>>{{1, 1}}));
  depois.CarrregarOutrosContratosValidacoes();
  const auto& grupos = depois.Container().FGerenteAviso->Grupos();
  ASSERT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0].Titulo, "Outros Contratos que não puderam ser calculados");
  ASSERT_EQ(grupos[0].Itens.size(), 1u);
  EXPECT_EQ(grupos[0].Itens[0].Empresa, 2);
  EXPECT_EQ(grupos[0].Itens[0].Contrato, 21);
}

// Vacation provision in days: the base library's selection of the calculated
// contracts with an acquisition period of companies that post accounting,
// under the run's id and the employee filter.
TEST_P(CasosSelecaoFuncionarios, ProvisaoFeriasEmDias) {
  Executar("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '1' WHERE CODIGOEMPRESA = 1");
  Executar("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 1, 5)");
  for (int contrato : {1, 4})
    Executar("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES (1, :F, :I, :D)",
             pl::VarArrayOf({contrato, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)),
                             pl::Variant::FromDate(pl::EncodeDate(2024, 12, 31))}));
  const std::pair<const char*, std::vector<std::pair<int, int>>> casos[] = {
      {"1;4;7", {{1, 1}, {1, 4}}},
      {"4", {{1, 4}}},
      {"", {{1, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 8}}}};  // with the terminations of March
  for (const auto& [funcs, esperado] : casos) {
    TCalculoSelecao calc;
    Preparar(calc, tncfFerias, 5, funcs);
    calc.Container().FCalculandoProvisao = true;
    calc.CadastrarFuncionarioParaCalcProvisaoFeriasEmDias();
    EXPECT_EQ(Pares(calc.IdCalculo()), esperado) << funcs;
    EXPECT_TRUE(pl::PodeOnSQLConverte());
  }
}

// The same selection by establishment and by union: contract 4 moved to
// establishment 2 in February, contract 1 joined union 9; only they come.
TEST_P(CasosSelecaoFuncionarios, ProvisaoFeriasEmDiasPorEstabelecimentoESindicato) {
  Executar("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '1' WHERE CODIGOEMPRESA = 1");
  Executar("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 1, 5)");
  for (int contrato : {1, 4})
    Executar("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES (1, :F, :I, :D)",
             pl::VarArrayOf({contrato, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)),
                             pl::Variant::FromDate(pl::EncodeDate(2024, 12, 31))}));
  Executar("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')");
  Executar("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 4, :D, 2)",
           pl::Variant::FromDate(pl::EncodeDate(2024, 2, 1)));
  Executar("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, 1, :D, 9)",
           pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)));
  struct Caso {
    const char* nome;
    std::string estabs, sindicatos;
    std::vector<std::pair<int, int>> esperado;
  } casos[] = {
      {"estabelecimento 2", "2", "", {{1, 4}}},
      {"sindicato 9", "", "9", {{1, 1}}},
      {"estabelecimento 2 e sindicato 9", "2", "9", {}},
  };
  for (const auto& k : casos) {
    TCalculoSelecao calc;
    Preparar(calc, tncfFerias, 5, "1;4");
    calc.Container().FCalculandoProvisao = true;
    calc.Container().FEstabs = k.estabs;
    calc.Container().FSindicatos = k.sindicatos;
    calc.CadastrarFuncionarioParaCalcProvisaoFeriasEmDias();
    EXPECT_EQ(Pares(calc.IdCalculo()), k.esperado) << k.nome;
  }
}

// Multiple employment: the person's contract in company 2 with its own
// multiple-employment record joins the monthly run of contract 1.
TEST_P(CasosSelecaoFuncionarios, MultiploVinculoDaPessoa) {
  pl::SetModoTeste(false);
  TFabricaDadosFolha f;
  f.Empresa({.Codigo = 2, .Cnpj = "11222333000181"});
  f.Contrato({.Empresa = 2, .Contrato = 21, .Pessoa = 1});
  f.Periodo({.Empresa = 2, .Codigo = 5, .TipoCalc = 1, .Compet = pl::EncodeDate(2024, 3, 1)});
  auto cpf = pl::ExecutarSQL("SELECT CPFFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 1");
  for (auto [empresa, contrato] : {std::pair{1, 1}, std::pair{2, 21}})
    Executar("INSERT INTO MULTIPLOVINCULOFUNC (TIPOMULTVINCULO, INSCRFEDERAL, CODIGOEMPRESA, CODIGOFUNCCONTR, "
             "COMPETINI) VALUES (1, :C, :E, :F, :D)",
             pl::VarArrayOf({cpf->Fields(0)->AsString(), empresa, contrato,
                             pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1))}));
  TCalculoSelecao calc;
  Preparar(calc, tncfNormal, 5, "1");
  calc.CadastrarFuncionarioParaCalc();
  EXPECT_EQ(Pares(calc.IdCalculo()), (std::vector<std::pair<int, int>>{{1, 1}, {2, 21}}));
  EXPECT_FALSE(calc.FSqlNaoCalculados.empty());
}

// PostgreSQL: the table analysed while empty (autovacuum after the last
// run's clean-up) must not make the planner take the next run's thousands
// of rows for one: it then joins the employee cursor's tables row by row
// through their indexes, reading every employee's history again for each
// employee. The fill leaves statistics of its own, and the plan counts the
// run's rows at every step.
TEST_P(CasosSelecaoFuncionarios, PlanoDoCursorAposAnaliseDaTabelaVazia) {
  if (GetParam() != pl::TTipoCon::PostgreSQL) GTEST_SKIP() << "estatísticas do PostgreSQL";
  // 3000 more contracts like contract 1, in every table that holds it.
  auto tabelas = pl::ExecutarSQL(
      "select table_name from information_schema.columns where table_schema = current_schema() "
      "and column_name = 'codigofunccontr' and table_name not in ('clcfolha', 'funcpercalculo') order by 1");
  for (tabelas->First(); !tabelas->Eof(); tabelas->Next()) {
    const std::string t = tabelas->Fields(0)->AsString();
    Executar("insert into " + t + " select (jsonb_populate_record(X, jsonb_build_object('codigofunccontr', g))).* " +
             "from " + t + " X, generate_series(1001, 4000) g where X.codigoempresa = 1 and X.codigofunccontr = 1");
  }
  Executar("insert into CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) "
           "select 1, 1, g from generate_series(1001, 4000) g");
  Executar("delete from CLCFOLHA");
  pl::nDMConexao()->ExecuteDirect("ANALYZE");

  TCalculoSelecao calc;
  Preparar(calc, tncfNormal, 5);
  calc.CadastrarFuncionarioParaCalc();
  ASSERT_EQ(Linhas(calc.IdCalculo()).size(), 3006u);

  const std::string id = std::to_string(calc.IdCalculo());
  auto plano = pl::ExecutarSQL(
      "explain select TMP.CODIGOFUNCCONTR, F.DATAADM, FL.CODIGOESTAB from CLCFOLHA TMP "
      "join FUNCCONTRATO F on F.CODIGOEMPRESA = TMP.CODIGOEMPRESA and F.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "left join (select T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, max(X.DATATRANSF) as DATATRANSF from CLCFOLHA T "
      " join FUNCLOCAL X on X.CODIGOEMPRESA = T.CODIGOEMPRESA and X.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
      " where T.IDCALCULO = " + id + " group by T.CODIGOEMPRESA, T.CODIGOFUNCCONTR) FLM "
      " on FLM.CODIGOEMPRESA = TMP.CODIGOEMPRESA and FLM.CODIGOFUNCCONTR = TMP.CODIGOFUNCCONTR "
      "left join FUNCLOCAL FL on FL.CODIGOEMPRESA = FLM.CODIGOEMPRESA and FL.CODIGOFUNCCONTR = FLM.CODIGOFUNCCONTR "
      " and FL.DATATRANSF = FLM.DATATRANSF "
      "where TMP.IDCALCULO = " + id);
  std::string texto;
  for (plano->First(); !plano->Eof(); plano->Next()) texto += plano->Fields(0)->AsString() + "\n";
  // The estimate of the plan's top step and of every read of CLCFOLHA.
  std::vector<long> estimativas;
  std::istringstream linhas(texto);
  for (std::string l; std::getline(linhas, l);) {
    const auto r = l.find(" rows=");
    if (r != std::string::npos && (estimativas.empty() || l.find(" on clcfolha ") != std::string::npos))
      estimativas.push_back(std::stol(l.substr(r + 6)));
  }
  ASSERT_EQ(estimativas.size(), 3u) << texto;
  for (long e : estimativas) EXPECT_GT(e, 1500) << texto;
}

}  // namespace teste
