/*
 * Writes notification settings to the tables, loads them through the calculation's own cursors and
 * checks what the manager makes of them. Carregar joins the two sides: it builds a new
 * calculation, fills its container, loads both settings cursors and has a new manager read them.
 * Rows must therefore be inserted before Carregar is called. The last case goes past the manager
 * and collects the notices the calculation itself raises.
 */
#pragma once
// The notification manager over the settings the run loads from
// MOXNOTIFICACAO and MOXNOTIFICACAOEMP, run unchanged on Firebird and on
// PostgreSQL: context digits and day lists as the tables hold them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/services/notifications/nMoxNotificacoes.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

class CasosNotificacoes : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  static void Sql(const std::string& texto, const pl::Variant& valores = pl::Variant()) {
    pl::ExecutarSQLDireto(texto, valores);
  }
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    fab_.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
    TEmpresaTeste e2;
    e2.Codigo = 2;
    e2.Nome = "Filial Dois";
    e2.Cnpj = "11222333000181";
    fab_.Empresa(e2);
  }
  void TearDown() override {
    // The calculation goes first, while the connection its cursors were loaded through is still
    // open.
    calculo_.reset();
    pl::FecharConexao();
    db_.reset();
  }
  // The run's settings cursors for companies 1 and 2, on company `empresa`.
  TCalculoContainer& Carregar(int empresa, int tipoCalc) {
    // Each call replaces the previous calculation, so the returned reference holds only until the
    // next Carregar or TearDown.
    calculo_ = std::make_unique<TmoxOCalculo>();
    TCalculoContainer& c = calculo_->Container();
    // The companies, type and dates are set before the two loads below, so the loads find them in
    // place.
    c.FEmpresas = "1..2";
    c.FCodigoEmpresa = empresa;
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipoCalc);
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    calculo_->CarregarCursorMoxNotificacao();
    calculo_->CarregarCursorMoxNotificacaoEmp();
    std::vector<teste_container::TColuna> cfg;
    // 27 columns, with the company code at position 0 and its name at 26. C1 to C25 are integer
    // fillers holding 0 that keep the name at its position.
    for (int i = 0; i < 27; ++i)
      cfg.push_back({i == 0    ? "CODIGOEMPRESA"
                     : i == 26 ? "NOMEEMPRESA"
                               : "C" + std::to_string(i),
                     i == 26 ? pl::ftString : pl::ftInteger});
    std::vector<pl::Variant> l1(27, pl::Variant(0)), l2(27, pl::Variant(0));
    l1[0] = 1;
    l1[26] = "Empresa Teste";
    l2[0] = 2;
    l2[26] = "Filial Dois";
    c.FcurCfgEmpresaMox = teste_container::Cursor(cfg, {l1, l2}, "CODIGOEMPRESA");
    g_ = std::make_unique<TnMoxGerenteNotificacao>();
    // The context is set before the settings are read, because it decides the flags: with 1, '12'
    // and '123' read as on, '2' and '3' as off.
    g_->SetContexto(1);
    // The filter is given the container's address, so the container has to outlive any use the
    // manager makes of it.
    g_->GetFiltros().Add(std::make_unique<TnMoxNotFiltroContainer>(&c));
    g_->CarregarConfiguracoes();
    return c;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
  TFabricaDadosFolha fab_;
  std::unique_ptr<TmoxOCalculo> calculo_;
  std::unique_ptr<TnMoxGerenteNotificacao> g_;
};

TEST_P(CasosNotificacoes, LinhaDaEmpresaOuDoSistemaComoAsTabelasGuardam) {
  Sql("INSERT INTO MOXNOTIFICACAO (CODIGOMOXNOTIFICACAO, NOTFERIAS, NOTFERIASQTDDIASANTES, NOTBASEAVISOS, "
      "NOTPERIODOSAVISAR, NOTCONSIDCONTARTOEXP, NOTVENCCNH, NOTCNHQTDDIASANTES, NOTCNHCONTNUADA, "
      "NOTESTABILIDADE, "
      "NOTPERIODOSCONFLIT, NOTDATASINDICATOCATEG, NOTDATASINDCATQTDDIASANTES) "
      "VALUES (1, '12', '25..30', '2', '2', '3', '3', '30;60', '1', '1', 1, '123', '5')");
  // NOTCONSIDCONTARTOEXP is NULL and several columns are left out, to show what an own row gives
  // where it holds nothing.
  Sql("INSERT INTO MOXNOTIFICACAOEMP (CODIGOEMPRESA, NOTFERIAS, NOTFERIASQTDDIASANTES, NOTBASEAVISOS, "
      "NOTCONSIDCONTARTOEXP, NOTVENCCNH, NOTESTABILIDADE) VALUES (2, '2', '10;20;30', '1', NULL, '1', '0')");

  // Company 1 has no row of its own.
  Carregar(1, tncfNormal);
  // With no own row, company 1 takes the values of MOXNOTIFICACAO, while the name comes from the
  // company cursor.
  EXPECT_EQ(g_->FCodigoEmpresa, 1);
  EXPECT_EQ(g_->FNomeEmpresa, "Empresa Teste");
  EXPECT_TRUE(g_->FNotFerias);
  // Day lists stay as the text stored, neither expanded nor sorted.
  EXPECT_EQ(g_->FNotFeriasQtdDiasAntes, "25..30");
  EXPECT_EQ(g_->FNotBaseAvisos, "2");
  EXPECT_EQ(g_->FNotPeriodosAvisar, "2");
  EXPECT_EQ(g_->FNotConsidContratoExp, 3);
  EXPECT_FALSE(g_->FNotVencCNH) << "'3' só na consulta por seleção";
  EXPECT_EQ(g_->FNotCNHQtdDiasAntes, "30;60");
  EXPECT_TRUE(g_->FNotCNHContnuada);
  EXPECT_FALSE(g_->FNoteEstab) << "estabilidade só em rescisão";
  EXPECT_TRUE(g_->FNotDataSindicatoCateg);
  EXPECT_EQ(g_->FNotDataSindcatQtdDiasAntes, "5");

  // Same rows and company, only the calculation type changes: NOTESTABILIDADE '1', off in the
  // normal run, now reads as on.
  Carregar(1, tncfRescisao);
  EXPECT_TRUE(g_->FNoteEstab);
  EXPECT_TRUE(g_->FNotPerConflit);

  // Company 2's own row, empty columns read as off, "" and 0.
  Carregar(2, tncfNormal);
  EXPECT_EQ(g_->FNomeEmpresa, "Filial Dois");
  // The own row replaces the system row as a whole, not column by column: NOTDATASINDICATOCATEG is
  // '123' there and absent here, and the flag ends up off.
  EXPECT_FALSE(g_->FNotFerias);
  EXPECT_EQ(g_->FNotFeriasQtdDiasAntes, "10;20;30");
  EXPECT_EQ(g_->FNotBaseAvisos, "1");
  EXPECT_EQ(g_->FNotConsidContratoExp, 0);
  EXPECT_TRUE(g_->FNotVencCNH);
  EXPECT_EQ(g_->FNotCNHQtdDiasAntes, "");
  EXPECT_FALSE(g_->FNotDataSindicatoCateg);
}

// The apportionment query covers the whole company: a contract whose shares
// do not add to 100% is noticed once in a run, not once per employee.
TEST_P(CasosNotificacoes, RateioDiferenteDe100AvisadoUmaVezPorCalculo) {
  const std::string ins =
      "INSERT INTO FUNCRATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, PERCENTUAL, COMPETINICIAL) "
      "VALUES (1, :C, :S, :P, :D)";
  const pl::Variant compet = pl::Variant::FromDate(pl::EncodeDate(2024, 3, 1));
  // Contract 1 adds up to 60 + 30 = 90 and is to be noticed; contract 2 has a single share of 100
  // and is not.
  Sql(ins, pl::VarArrayOf({1, 1, 60, compet}));
  Sql(ins, pl::VarArrayOf({1, 2, 30, compet}));
  Sql(ins, pl::VarArrayOf({2, 1, 100, compet}));

  TCalculoContainer& c = Carregar(1, tncfNormal);
  // The container keeps only a pointer to this local, which must live through both calls below.
  pl::TnAviso avisos;
  c.FGerenteAviso = &avisos;
  // The second pass stands on contract 2, whose shares are right, so a repeated notice about
  // contract 1 would show up as an extra item or group.
  for (int contrato : {1, 2}) {
    c.FCodigoFuncContr = contrato;
    calculo_->NotificarFuncRateioComPercentualDiferentede100();
  }
  // Sizes are asserted before indexing; an empty list ends the case here.
  ASSERT_EQ(avisos.Grupos().size(), 1u);
  EXPECT_EQ(avisos.Grupos()[0].Titulo,
            "Os funcionários estão com o percentual de rateio diferente de 100%. Favor revisar!.");
  ASSERT_EQ(avisos.Grupos()[0].Itens.size(), 1u);
  // rfind with position 0 matches only at the start, so this is a prefix test, and the text after
  // the contract is left open.
  EXPECT_EQ(avisos.Grupos()[0].Itens[0].Texto.rfind("Emp: 1 - Func: 1 - ", 0), 0u)
      << avisos.Grupos()[0].Itens[0].Texto;
}

}  // namespace teste
