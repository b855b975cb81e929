#pragma once
// Procedure 080 on the INSS bands that the run's loader reads from the
// database; shared by the Firebird and the PostgreSQL test programs.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/calculation-input/nMoxCarregarCursor.h"
#include "wagecore/calculation-input/nMoxTabelaCalculoEnum.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace teste {

class CasosProcedimento080Banco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  void TearDown() override {
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  static void Faixa(int tabela, const char* inicio, double de, double ate, double aliquota) {
    pl::ExecutarSQLDireto(
        "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
        "VALUES (:T, :D, :DE, :ATE, :A, 0)",
        pl::VarArrayOf({tabela, pl::Variant::FromDate(pl::StrToDateTime(inicio)), de, ate, aliquota}));
  }
  // The band cursor of a monthly run of March 2025.
  TCalculoContainer& Carregar() {
    calculo_ = std::make_unique<TmoxOCalculo>();
    calculo_->FIDCalculo = 80;
    TCalculoContainer& c = calculo_->Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = pl::EncodeDate(2025, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2025, 3, 31);
    TnMoxCarregarCursor::New()->Container(&c)->IdCalculo(80)->Calculo(calculo_.get())->CarregarCursor(TnFaixaINSS);
    return c;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calculo_;
};

// The 2025 table as published, beside the 2024 one and a later one not yet
// in force: the loader takes the table in force at the end of the period.
TEST_P(CasosProcedimento080Banco, Tabela2025DoBanco) {
  Faixa(1, "2024-01-01", 0, 1412.00, 7.5);
  Faixa(1, "2024-01-01", 1412.01, 7786.02, 14);
  Faixa(1, "2025-01-01", 0, 1518.00, 7.5);
  Faixa(1, "2025-01-01", 1518.01, 2793.88, 9);
  Faixa(1, "2025-01-01", 2793.89, 4190.83, 12);
  Faixa(1, "2025-01-01", 4190.84, 8157.41, 14);
  Faixa(1, "2025-04-01", 0, 9999.00, 1);
  TCalculoContainer& carregado = Carregar();
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2025, 3, 1));
  h.TomarCursores(carregado, {"curFaixaINSS"});
  h.TipoContrato({{10, 1}});
  h.c.FCodigoPerCalc = 1;
  h.Evento(300, "98.02.01.01", 80, 3);
  struct {
    double BaseMes, Valor, Base, Referencia;
  } casos[] = {// Bands kept whole, their sum rounded once: 4,000.00 -> 113.85 + 114.8292 +
               // 144.7344 = 373.4136 -> 373.41; the ceiling 951.6344 -> 951.63.
               {1518, 113.85, 1518, 7.5}, {2000, 157.23, 2000, 9}, {4000, 373.41, 4000, 12},
               {8157.41, 951.63, 8157.41, 14}, {12000, 951.63, 8157.41, 14}};
  for (const auto& k : casos) {
    h.Calculado(14000, 0, k.BaseMes);
    const auto r = h.Executar(300);
    EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.BaseMes;
    EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.BaseMes;
    EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.BaseMes;
  }
  ASSERT_EQ(h.c.FListaFaixaINSS[300].size(), 4u);
  EXPECT_DOUBLE_EQ(h.c.FListaFaixaINSS[300][3].Base, 3966.58);

  // The recording stores each band of the event as a memory row.
  h.c.FCodigoPerCalc = 3;
  pl::TCommandInsert bloco("MEMORIACALCULO", kColunasMemoriaCalculo, GetParam());
  pl::nDMConexao()->StartTransaction(1);
  GravarMemoriaCalculo(h.c, bloco, 300, 0);
  GravarBlocoCommandInsert(bloco);
  pl::nDMConexao()->Commit(1);
  auto ds = pl::ExecutarSQL("SELECT VALOREVENTO, DESCFORMULA FROM MEMORIACALCULO ORDER BY SEQ");
  ASSERT_EQ(ds->RecordCount(), 4);
  ds->Last();
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOREVENTO")->AsFloat(), 555.32);
  EXPECT_EQ(ds->FieldByName("DESCFORMULA")->AsString(),
            "Faixa Completa :4.190,84 até 8.157,41 | BC: 3.966,58 | Aliq: 14% | Vlr: 555,32");
}

}  // namespace teste
