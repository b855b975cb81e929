#pragma once
// Cases of the health-plan age band on a fresh database, run unchanged on
// Firebird and on PostgreSQL: operator 50 of company 1 with three plan types
// (new age from the birthday month, from the month after it, from the price
// list's month), price lists of January and July 2020 with four bands each,
// holders born 20/03/1980 (contract 1) and 10/01/1950 (contract 2), a
// dependant of contract 1 born 05/08/2012, and contract 3 without a plan.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/services/healthplan/nMoxOPlanoSaudeFaixa.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosPlanoSaudeFaixa : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }

  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2020, 3, 1));
    TContratoTeste c3;
    c3.Contrato = 3;
    fab_.Contrato(c3);
    Sql("UPDATE FUNCPESSOA SET DATANASC = :D WHERE CODIGOFUNCPESSOA = 1", D(1980, 3, 20));
    Sql("UPDATE FUNCPESSOA SET DATANASC = :D WHERE CODIGOFUNCPESSOA = 2", D(1950, 1, 10));
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC) "
        "VALUES (1, 1, 1, 'Filha', :D)",
        D(2012, 8, 5));
    for (int contrato : {1, 2})
      Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, "
          "CODIGOTIPOPLANOSAUDE) VALUES (1, :F, 50, :D, 1)",
          pl::VarArrayOf({contrato, D(2019, 1, 1)}));
    Sql("INSERT INTO EMPOPERADORAPLANOSAUDE (CODIGOEMPRESA, CODIGOOUTEMPEMP) VALUES (1, 50)");
    Sql("INSERT INTO EMPOPERADORAPLANOSAUDE (CODIGOEMPRESA, CODIGOOUTEMPEMP) VALUES (1, 60)");
    // Plan type t has TIPOALTERACAOPLANOSAUDE: 1 -> 1, 2 -> 2, 3 -> 0.
    const int alteracao[] = {0, 1, 2, 0};
    for (int tipo : {1, 2, 3}) {
      Sql("INSERT INTO OPERADORATIPOPLANOSAUDE (CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, "
          "TIPOALTERACAOPLANOSAUDE) VALUES (1, 50, :T, :A)",
          pl::VarArrayOf({tipo, alteracao[tipo]}));
      for (int mes : {1, 7}) {
        Sql("INSERT INTO OPERTPPLANOSAUDEHIST (CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, COMPET) "
            "VALUES (1, 50, :T, :C)",
            pl::VarArrayOf({tipo, D(2020, mes, 1)}));
        // Values: holder = band base + month; company part = a tenth;
        // dependant = half; its company part = a twentieth.
        const struct {
          int de, ate;
          double base;
        } faixas[] = {{0, 39, 100}, {40, 49, 200}, {50, 58, 300}, {59, 999, 400}};
        for (const auto& f : faixas) {
          const double titular = f.base * tipo + mes;
          Sql("INSERT INTO OPERTPPLANOSAUDEDET (CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, "
              "COMPET, "
              "IDADEINICIO, IDADEFIM, VALORTITULAR, VALOREMPTITULAR, VALORDEPENDENTE, VALOREMPDEPENDENTE) "
              "VALUES (1, 50, :T, :C, :I, :F, :V1, :V2, :V3, :V4)",
              pl::VarArrayOf(
                  {tipo, D(2020, mes, 1), f.de, f.ate, titular, titular / 10, titular / 2, titular / 20}));
        }
      }
    }
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
};

// One look-up: the instance's competence (0: every price list loaded), the
// competence looked up, plan type, person and the expected holder value
// (0: no band); the other three follow from it.
struct TCasoFaixa {
  const char* nome;
  pl::TDateTime competCarga;
  pl::TDateTime compet;
  int tipoPlano;
  TnTipoBuscaPlanoSaudeFaixa busca;
  const char* contrato;
  const char* dependente;
  double titular;
};

TEST_P(CasosPlanoSaudeFaixa, FaixaPelaIdadeDaPessoaNaCompetencia) {
  using pl::EncodeDate;
  const TnTipoBuscaPlanoSaudeFaixa F = tnbpsfFuncionario, Dp = tnbpsfDependente;
  const TCasoFaixa casos[] = {
      // Born 20/03/1980: the end of March counts (40), the first of March not (39).
      {"aniversário no mês", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 1, F, "1", "", 200 + 1},
      {"mês seguinte ao aniversário", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 2, F, "1", "",
       2 * 100 + 1},
      // Age at the end of the price list's own month: January 2020 -> 39.
      {"mês da tabela", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 3, F, "1", "", 3 * 100 + 1},
      {"mês da tabela de julho", 0, EncodeDate(2020, 8, 1), 3, F, "1", "", 3 * 200 + 7},
      // January and July lists: May uses January, August July.
      {"maio usa janeiro", 0, EncodeDate(2020, 5, 1), 1, F, "1", "", 201},
      {"agosto usa julho", 0, EncodeDate(2020, 8, 1), 1, F, "1", "", 207},
      {"carga de maio só tem janeiro", EncodeDate(2020, 5, 1), EncodeDate(2020, 8, 1), 1, F, "1", "", 201},
      {"antes da primeira tabela", 0, EncodeDate(2019, 12, 1), 1, F, "1", "", 0},
      // 59-999 takes every age from 59 on (70).
      {"faixa aberta", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 1, F, "2", "", 401},
      {"dependente de 7 anos", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 1, Dp, "1", "1", 101},
      {"tipo de plano 0", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 0, F, "1", "", 0},
      {"tipo sem faixas", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 9, F, "1", "", 0},
      {"funcionário sem plano", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 1, F, "3", "", 0},
      {"dependente inexistente", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 1, Dp, "1", "9", 0},
      {"busca de relatório", EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 1), 1, tnbpsfRelatorio, "1", "", 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    TnMoxOPlanoSaudeFaixa faixa(tnbpsfCalculo, "1", "", k.competCarga, k.busca == Dp ? tnoDepend : tnoFunc);
    // A look-up before leaves nothing behind for a person without a row.
    faixa.CodigoEmpresa = "1";
    faixa.CodigoOutEmp = "50";
    faixa.CodigoFuncContr = "2";
    faixa.CodigoDependente = "1";
    faixa.CodigoTipoPlanoSaude = 1;
    faixa.Compet = EncodeDate(2020, 3, 1);
    faixa.TipoBuscaFaixaPlanoSaude = F;
    faixa.LocalizarFaixaPlanoSaude();

    faixa.CodigoFuncContr = k.contrato;
    faixa.CodigoDependente = k.dependente;
    faixa.CodigoTipoPlanoSaude = k.tipoPlano;
    faixa.Compet = k.compet;
    faixa.TipoBuscaFaixaPlanoSaude = k.busca;
    faixa.LocalizarFaixaPlanoSaude();
    EXPECT_DOUBLE_EQ(faixa.ValorFaixaTitular, k.titular);
    EXPECT_DOUBLE_EQ(faixa.ValorFaixaEmpTitular, k.titular / 10);
    EXPECT_DOUBLE_EQ(faixa.ValorFaixaDependente, k.titular / 2);
    EXPECT_DOUBLE_EQ(faixa.ValorFaixaEmpDependente, k.titular / 20);
  }
}

TEST_P(CasosPlanoSaudeFaixa, SelecaoDeEmpresaOperadoraEFuncionario) {
  // Operator 60 has no plan type: one row without bands.
  TnMoxOPlanoSaudeFaixa op60(tnbpsfProcessoConsulta, "1", "60", "1", pl::EncodeDate(2020, 3, 1), tnoFunc);
  ASSERT_EQ(op60.CursorFaixas()->RecordCount(), 0) << "a competência exige uma tabela";
  TnMoxOPlanoSaudeFaixa op60Todas(tnbpsfProcessoConsulta, "1", "60", "1", 0, tnoFunc);
  ASSERT_EQ(op60Todas.CursorFaixas()->RecordCount(), 1);
  EXPECT_EQ(op60Todas.CursorFaixas()->FieldByName("IDADEINICIO")->AsInteger(), -1);
  EXPECT_TRUE(op60Todas.CursorFaixas()->FieldByName("COMPET")->IsNull());

  // Only contract 1 loaded: contract 2 has no birth date here.
  TnMoxOPlanoSaudeFaixa so1(tnbpsfCalculo, "1", "50", "1", pl::EncodeDate(2020, 3, 1), tnoFunc);
  EXPECT_EQ(so1.CursorFaixas()->RecordCount(), 12) << "3 tipos x 4 faixas da tabela de janeiro";
  so1.CodigoEmpresa = "1";
  so1.CodigoOutEmp = "50";
  so1.CodigoTipoPlanoSaude = 1;
  so1.Compet = pl::EncodeDate(2020, 3, 1);
  so1.TipoBuscaFaixaPlanoSaude = tnbpsfFuncionario;
  so1.CodigoFuncContr = "2";
  so1.LocalizarFaixaPlanoSaude();
  EXPECT_EQ(so1.ValorFaixaTitular, 0);
  so1.CodigoFuncContr = "1";
  so1.LocalizarFaixaPlanoSaude();
  EXPECT_DOUBLE_EQ(so1.ValorFaixaTitular, 201);

  // Another company's selection finds nothing; the short form takes "0"
  // for a blank company.
  TnMoxOPlanoSaudeFaixa outra(tnbpsfFuncionario, " ");
  EXPECT_EQ(outra.CodigoEmpresa, "0");
  EXPECT_EQ(outra.CursorFaixas()->RecordCount(), 0);
  TnMoxOPlanoSaudeFaixa curta(tnbpsfDependente, " 1 ");
  EXPECT_EQ(curta.CodigoEmpresa, "1");
  EXPECT_EQ(curta.CursorFaixas()->RecordCount(), 25) << "24 faixas e a operadora 60 sem tipo";

  // A selection that is no list of codes never reaches the statement.
  EXPECT_THROW(TnMoxOPlanoSaudeFaixa(tnbpsfCalculo, "1 or 1=1", "", 0, tnoFunc), pl::Exception);
  EXPECT_THROW(TnMoxOPlanoSaudeFaixa(tnbpsfCalculo, "1", "50'--", "", 0, tnoFunc), pl::Exception);
  EXPECT_THROW(TnMoxOPlanoSaudeFaixa(tnbpsfCalculo, "1", "1;x", 0, tnoDepend), pl::Exception);
}

}  // namespace teste
