// What a run keeps between employees instead of reading it again: the
// companies' eSocial layout and the IRRF table of the payment date. Each
// must answer as a fresh read would, across changes of company and date.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
  pl::ExecutarSQLDireto(texto, valores);
}

class CachesDoCalculo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    calculo_ = std::make_unique<TmoxOCalculo>();
  }
  void TearDown() override {
    calculo_.reset();
    pl::eSocialMox().AtualizarEmpresas();
    pl::FecharConexao();
    db_.reset();
  }
  // IRRF tables from 2024 and from 05/2025, monthly (1) and profit-sharing (2) bands.
  static void TabelasIRRF() {
    struct TTabela {
      pl::Variant inicio;
      double deducao, isencao;
    };
    for (const TTabela& t : {TTabela{D(2024, 2, 1), 189.59, 2259.20}, TTabela{D(2025, 5, 1), 189.59, 2428.80}}) {
      Sql("INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND) VALUES (:D, :V)", pl::VarArrayOf({t.inicio, t.deducao}));
      for (int tipo : {1, 2}) {
        Sql("INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
            "VALUES (:D, :T, 0, :L, 0, 0)",
            pl::VarArrayOf({t.inicio, tipo, t.isencao}));
        Sql("INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
            "VALUES (:D, :T, :L, 999999999, 27.5, 100)",
            pl::VarArrayOf({t.inicio, tipo, t.isencao + 0.01}));
      }
    }
  }
  // The rows of a cursor from where it stands to its end.
  static std::vector<std::string> Linhas(pl::TnClientDataSet& ds) {
    std::vector<std::string> r;
    for (; !ds.Eof(); ds.Next()) {
      std::string l;
      for (int i = 0; i < ds.FieldCount(); ++i) l += ds.Fields(i)->AsString() + "|";
      r.push_back(l);
    }
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  std::unique_ptr<TmoxOCalculo> calculo_;
};

INSTANTIATE_TEST_SUITE_P(Firebird, CachesDoCalculo, ::testing::Values(pl::TTipoCon::FireBird));

TEST_P(CachesDoCalculo, LeiauteSimplificadoPorEmpresaIgualALeituraDireta) {
  // Company 1 on S-1.2 (simplified), 2 on 2.5.00, 3 without a configuration,
  // 4 taking the system option (its own version 0).
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, VERSAOLEIAUTEESOCIAL) VALUES (1, :D, 11)", D(2020, 1, 1));
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, VERSAOLEIAUTEESOCIAL) VALUES (2, :D, 5)", D(2020, 1, 1));
  Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, VERSAOLEIAUTEESOCIAL) VALUES (4, :D, 0)", D(2020, 1, 1));
  TCalculoContainer& c = calculo_->Container();
  // The run goes back and forth between companies: every answer is the one
  // read straight from the database.
  for (int empresa : {1, 2, 1, 3, 4, 2, 3, 1}) {
    c.FCodigoEmpresa = empresa;
    const bool direto = pl::EhLeiauteSimplificado(pl::eSocialMox().VersaoLeiauteEmpresa(empresa));
    EXPECT_EQ(c.EhLeiauteSimplificado(), direto) << "empresa " << empresa;
  }
  c.FCodigoEmpresa = 1;
  EXPECT_TRUE(c.EhLeiauteSimplificado());
  c.FCodigoEmpresa = 2;
  EXPECT_FALSE(c.EhLeiauteSimplificado());
  c.FCodigoEmpresa = 3;
  EXPECT_FALSE(c.EhLeiauteSimplificado());
}

TEST_P(CachesDoCalculo, TabelaIRRFMantidaNaMesmaDataVoltaComoNovaEReabreEmOutra) {
  TabelasIRRF();
  TCalculoContainer& c = calculo_->Container();
  struct TCaso {
    pl::TDateTime pgto;
    bool mesmoCursor;  // kept from the employee before (same payment date)
  };
  const TCaso casos[] = {{pl::EncodeDate(2025, 7, 4), false}, {pl::EncodeDate(2025, 7, 4), true},
                         {pl::EncodeDate(2025, 4, 30), false}, {pl::EncodeDate(2025, 4, 30), true},
                         {pl::EncodeDate(2025, 7, 4), false}};
  for (const TCaso& caso : casos) {
    const pl::TnClientDataSet* antes = c.curTabelaIRRF.get();
    // The employee before left the table on a band of the second kind.
    if (c.curTabelaIRRF) {
      c.curTabelaIRRF->SetRange({pl::Variant(2)}, {pl::Variant(2)});
      c.curTabelaIRRF->Last();
    }
    c.FDataPgto = caso.pgto;
    calculo_->AjustarTabelaIRRF();
    ASSERT_TRUE(c.curTabelaIRRF);
    // A reopened table may land at the same address: only the kept one is
    // checked by identity.
    if (caso.mesmoCursor) { EXPECT_EQ(c.curTabelaIRRF.get(), antes) << pl::DateToStr(caso.pgto); }
    EXPECT_TRUE(pl::AbertoCom(*c.curTabelaIRRF, "TabelaIRRF01", pl::Variant::FromDate(pl::DateOf(caso.pgto))));
    auto novo = pl::ExecutarSQL("TabelaIRRF01", pl::Variant::FromDate(pl::DateOf(caso.pgto)));
    EXPECT_EQ(Linhas(*c.curTabelaIRRF), Linhas(*novo)) << pl::DateToStr(caso.pgto);
    c.curTabelaIRRF->First();
    EXPECT_EQ(c.curTabelaIRRF->RecordCount(), 4);
  }
}

TEST_P(CachesDoCalculo, AbertoComPedeMesmoTextoEMesmosValores) {
  TabelasIRRF();
  auto ds = pl::ExecutarSQL("TabelaIRRF01", D(2025, 7, 4));
  EXPECT_TRUE(pl::AbertoCom(*ds, "TabelaIRRF01", D(2025, 7, 4)));
  EXPECT_FALSE(pl::AbertoCom(*ds, "TabelaIRRF01", D(2025, 7, 5)));
  EXPECT_FALSE(pl::AbertoCom(*ds, "SELECT 1 FROM RDB$DATABASE", D(2025, 7, 4)));
  pl::RefreshSQL(*ds, D(2025, 4, 30));
  EXPECT_TRUE(pl::AbertoCom(*ds, "TabelaIRRF01", D(2025, 4, 30)));
  EXPECT_FALSE(pl::AbertoCom(*ds, "TabelaIRRF01", D(2025, 7, 4)));
  ds->Close();
  EXPECT_FALSE(pl::AbertoCom(*ds, "TabelaIRRF01", D(2025, 4, 30)));
  pl::TnClientDataSet solto;
  EXPECT_FALSE(pl::AbertoCom(solto, "TabelaIRRF01", D(2025, 4, 30)));
}

}  // namespace
