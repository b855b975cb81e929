#pragma once
// Double vacation pay against a database; shared by the Firebird and the
// PostgreSQL programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/services/vacation/nCalculoDobroFerias.h"

namespace teste {

class CasosDobroFerias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // The concession period of contract 1 ends on 31/12/2024.
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL) VALUES (1, 1, :I, :F)",
        pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2023, 1, 1)), pl::Variant::FromDate(pl::EncodeDate(2023, 12, 31))}));
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    r.SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::FecharConexao();
    db_.reset();
  }
  std::vector<std::string> perguntas_;
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosDobroFerias, DiasEmDobro) {
  using pl::EncodeDate;
  struct Caso {
    const char* oque;
    const char* contrato;
    pl::TDateTime inicio, fim, abono;
    int ferias, diasAbono;
    std::vector<pl::TDateTime> desconsiderar;
    bool teste, simulado;
    const char* resposta;
    bool existe;
    int dobroFerias, dobroAbono;
    std::size_t perguntas;
  } casos[] = {
      {"test run", "1", EncodeDate(2024, 12, 14), EncodeDate(2025, 1, 12), EncodeDate(2025, 1, 3), 20, 10, {}, true,
       false, "Sim", false, 0, 0, 0},
      {"no acquisition period", "2", EncodeDate(2024, 12, 14), EncodeDate(2025, 1, 12), EncodeDate(2025, 1, 3), 20,
       10, {}, false, false, "Sim", false, 0, 0, 0},
      {"inside the concession period", "1", EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 30),
       EncodeDate(2024, 12, 21), 20, 10, {}, false, false, "Sim", false, 0, 0, 0},
      {"whole vacation late, 30 days", "1", EncodeDate(2025, 1, 1), EncodeDate(2025, 1, 30), 0, 30, 0, {}, false,
       false, "Sim", true, 30, 0, 1},
      {"sold days at the end", "1", EncodeDate(2024, 12, 14), EncodeDate(2025, 1, 12), EncodeDate(2025, 1, 3), 20,
       10, {}, false, false, "Sim", true, 2, 10, 1},
      {"sold days at the start", "1", EncodeDate(2024, 12, 14), EncodeDate(2025, 1, 12), EncodeDate(2024, 12, 14),
       20, 10, {}, false, false, "Sim", true, 12, 0, 1},
      {"sold days at the end, one date disregarded after the limit", "1", EncodeDate(2024, 12, 14),
       EncodeDate(2025, 1, 12), EncodeDate(2025, 1, 3), 20, 10, {EncodeDate(2024, 12, 20), EncodeDate(2025, 1, 5)},
       false, false, "Sim", true, 1, 10, 1},
      {"more than 30 days late: all double", "1", EncodeDate(2025, 1, 1), EncodeDate(2025, 2, 9),
       EncodeDate(2025, 1, 31), 30, 10, {}, false, false, "Sim", true, 30, 10, 1},
      {"declined", "1", EncodeDate(2024, 12, 14), EncodeDate(2025, 1, 12), EncodeDate(2025, 1, 3), 20, 10, {}, false,
       false, "Não", false, 0, 0, 1},
      {"declined in a simulation", "1", EncodeDate(2024, 12, 14), EncodeDate(2025, 1, 12), EncodeDate(2025, 1, 3), 20,
       10, {}, false, true, "Não", true, 2, 10, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.oque);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro([this](const pl::TnRegistroDialogo& d) { perguntas_.push_back(d.Texto); });
    pl::TnRespostasDialogo::Instancia().Adicionar("*", c.resposta);
    perguntas_.clear();
    auto d = std::make_shared<TnCalculoDobroFerias>();
    d->CodigoEmpresa = "1";
    d->CodigoFuncContr = c.contrato;
    d->DataInicial = EncodeDate(2023, 1, 1);
    d->DataInicialFerias = c.inicio;
    d->DataFinalFerias = c.fim;
    d->DataAbono = c.abono;
    d->DiasFerias = c.ferias;
    d->DiasAbono = c.diasAbono;
    d->DatasDesconsiderar = c.desconsiderar;
    d->ModoTeste = c.teste;
    d->Simulado = c.simulado;
    d->PodeConfigurarVisual = true;
    d->CalcularDiasDobroFeriasAbono();
    EXPECT_EQ(d->ExisteCalculoParaEfetuar, c.existe);
    EXPECT_EQ(d->DiasDobroFerias, c.dobroFerias);
    EXPECT_EQ(d->DiasDobroAbono, c.dobroAbono);
    EXPECT_EQ(perguntas_.size(), c.perguntas);
  }
}

TEST_P(CasosDobroFerias, ProcessosAutomaticosNaoPerguntam) {
  pl::TnRespostasDialogo::Instancia().Adicionar("*", "Não");
  for (int i = 0; i < 4; ++i) {
    TnCalculoDobroFerias d;
    d.CodigoEmpresa = "1";
    d.CodigoFuncContr = "1";
    d.DataInicial = pl::EncodeDate(2023, 1, 1);
    d.DataInicialFerias = pl::EncodeDate(2025, 1, 1);
    d.DataFinalFerias = pl::EncodeDate(2025, 1, 30);
    d.DiasFerias = 30;
    d.PodeConfigurarVisual = i != 0;
    d.SimuladoPeloVroz = i == 1;
    d.CalculandoProgramadas = i == 2;
    d.Importacao = i == 3;
    d.CalcularDiasDobroFeriasAbono();
    EXPECT_TRUE(d.ExisteCalculoParaEfetuar) << i;
    EXPECT_EQ(d.DiasDobroFerias, 30) << i;
  }
  EXPECT_TRUE(perguntas_.empty());
}

TEST_P(CasosDobroFerias, CodigoQueNaoENumero) {
  TnCalculoDobroFerias d;
  d.CodigoEmpresa = "1 or 1=1";
  d.CodigoFuncContr = "1";
  try {
    d.CalcularDiasDobroFeriasAbono();
    ADD_FAILURE() << "no error";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(e.Message(), "O código da empresa \"1 or 1=1\" não é um número inteiro.");
  }
}

}  // namespace teste
