// The IRRF of third parties and other companies on both databases: the
// debits by payment month and DARF code written from the payments, the
// payments without a code named and left out, a second run replacing the
// first, and the step status of the automated calculation.
#include <gtest/gtest.h>

#include <string>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::VarArrayOf;
using pl::Variant;

class CalcIRRFTercBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    for (int e : {1, 2}) Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", VarArrayOf({e, "Empresa " + std::to_string(e)}));
    for (auto [e, s] : {std::pair{1, 1}, {1, 2}, {2, 3}})
      Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB", VarArrayOf({e, s, "Estab"}));
    for (auto [t, nome] : {std::pair{10, "Carlos"}, {11, "Dora"}, {12, "Edu"}})
      Inserir("TERCEIRO", "CODIGOTERC, NOMETERC", VarArrayOf({t, nome}));
    // Company 1's payments to third parties: (third party, competence month,
    // sequence, establishment, payment date, DARF code, IRRF 9051, IRRF base 9067).
    const struct {
      int terc, mes, seq, estab;
      Variant pagamento, codigo;
      double irrf, base;
    } pagamentos[] = {
        {10, 6, 1, 1, D(2025, 6, 10), 588, 150.00, 1000.00},
        {11, 6, 1, 2, D(2025, 6, 20), 588, 75.50, 500.00},
        {12, 6, 1, 1, D(2025, 6, 25), Variant::Null(), 20.00, 200.00},  // no DARF code
        {10, 5, 1, 1, D(2025, 5, 10), 588, 999.00, 5000.00},             // May's competence
        {10, 6, 2, 1, D(2025, 7, 5), 588, 40.00, 300.00},                 // paid in July
    };
    for (const auto& p : pagamentos) {
      const Variant compet = D(2025, p.mes, 1);
      Inserir("TERCEIROPGTO",
              "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, DATAPGTO, CODIGOIMPOSTOIRRF, VARIACAOIMPOSTOIRRF",
              VarArrayOf({1, p.terc, compet, p.seq, p.estab, p.pagamento, p.codigo, 1}));
      for (auto [servico, valor] : {std::pair{9000, p.base * 2}, {9051, p.irrf}, {9067, p.base}})
        Inserir("TERCEIROPGTOSERVICO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR",
                VarArrayOf({1, p.terc, compet, p.seq, servico, valor}));
    }
    // Payments to another company: IRRF 15.00 and 0 under 1708, 4.00 under 3208.
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", VarArrayOf({5, "Servicos Ltda"}));
    const struct {
      int seq, codigo;
      double irrf, base;
    } outras[] = {{1, 1708, 15.00, 1000.00}, {2, 1708, 0.00, 800.00}, {3, 3208, 4.00, 100.00}};
    for (const auto& o : outras)
      Inserir("OUTRAEMPPGTO",
              "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, DATAPGTO, CODIGOIMPOSTOIRRF, "
              "VARIACAOIMPOSTOIRRF, IRRETIDO, BASEIRRF",
              VarArrayOf({1, 2, D(2025, 6, 1), o.seq, 5, D(2025, 6, 15), o.codigo, 1, o.irrf, o.base}));
  }
  void TearDown() override {
    pl::SetEhCalcAutoFolha(false);
    pl::LiberarControleCalcAutoEtapaEmp();
    BancoRegras::TearDown();
  }
  // The process by its class name with the items the federal apuração gives.
  static std::string Rodar(const std::string& empresas, const std::string& tipo = "1;2") {
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPCalculoIRRFTercOutEmp");
    auto* dm = dynamic_cast<pl::TnDMDovodOroza*>(c);
    EXPECT_NE(dm, nullptr);
    std::string arvore;
    try {
      dm->CriarForm();
      for (auto [alias, valor] : {std::pair{"pFiltroData", "1"}, {"pDataInicial", "01/06/2025"},
                                  {"pDataFinal", "30/06/2025"}, {"pImprimirRel", "0"},
                                  {"pFormaGeracaoTerceiro", "1"}, {"pImprimirCompet", "0"}, {"pCodigoGrupoProc", ""}})
        dm->npqDovodOroza->SetParamControlValues(alias, valor);
      dm->npqDovodOroza->SetParamControlValues("pTipo", tipo);
      dm->npqDovodOroza->SetParamControlValues("pCodigoEmpresa", empresas);
      dm->Executar();
      arvore = dm->MsgTreeProprio().ParaTexto();
    } catch (...) {
      pl::DestruirDMDefinitivo(c);
      throw;
    }
    pl::DestruirDMDefinitivo(c);
    return arvore;
  }
  static std::string Debitos() {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, VALORDEBITO, BASECALCULO, "
        "DATAVENCIMENTO, FORMADEBITO, SITUACAODEBITO, CHAVEORIGEM FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 "
        "ORDER BY DATALCTOCTR, CODIGOIMPOSTO");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const pl::TField* f = ds->Fields(i);
        r += i ? "|" : "";
        if (i == 3 || i == 4 || i == 7)
          r += f->IsNull() ? "-" : pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
        else if (i == 5 || i == 6)
          r += pl::FormatFloat("0.00", f->AsFloat());
        else
          r += f->AsString();
      }
      r += "\n";
    }
    return r;
  }
};

// June's competence: the third parties' IRRF of June payments 150.00 + 75.50
// (588, due Friday 18/07, the 20th being a Sunday), the payment of July
// 40.00 in July's period (due 20/08); the other company's 15.00 under 1708,
// and 4.00 under 3208 below the minimum of 10.00, left open to be gathered.
TEST_P(CalcIRRFTercBanco, DebitosPorMesDePagamentoECodigo) {
  const std::string esperado =
      "1|588|1|01/06/2025|30/06/2025|225,50|1500,00|18/07/2025|0|1|MOX-IRRF(TERC)\n"
      "1|1708|1|01/06/2025|30/06/2025|15,00|1000,00|18/07/2025|0|1|MOX-IRRF(OUTEMP)\n"
      "1|3208|1|01/06/2025|30/06/2025|4,00|100,00|18/07/2025|1|1|MOX-IRRF(OUTEMP)\n"
      "1|588|1|01/07/2025|31/07/2025|40,00|300,00|20/08/2025|0|1|MOX-IRRF(TERC)\n";
  const std::string arvore = Rodar("1..2");
  EXPECT_EQ(Debitos(), esperado) << arvore;
  EXPECT_NE(arvore.find("IRRF de Edu (terceiro 12, pagamento 25/06/2025) sem código de recolhimento"),
            std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("IRRF Terceiros: 2 débito(s) gravado(s), total R$ 265,50."), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("IRRF Outras Empresas: 2 débito(s) gravado(s), total R$ 19,00."), std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("0002 - Empresa 2"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("IRRF Terceiros: nenhum débito gravado"), std::string::npos) << arvore;
  EXPECT_EQ(Contar("DEBITOFEDERAL", "CODIGOEMPRESA = 2"), 0);

  // A second run replaces the open debits: Dora's IRRF is now 80.50.
  pl::ExecutarSQLDireto(
      "UPDATE TERCEIROPGTOSERVICO SET VALOR = 80.50 WHERE CODIGOTERC = 11 AND CODIGOSERVICO = 9051");
  Rodar("1");
  EXPECT_EQ(Contar("DEBITOFEDERAL"), 4);
  EXPECT_EQ(Contar("DEBITOFEDERAL", "CODIGOIMPOSTO = 588 AND VALORDEBITO = 230.50"), 1);
  // Only the other companies: the third parties' debits stay as they are.
  Rodar("1", "2");
  EXPECT_EQ(Contar("DEBITOFEDERAL"), 4);
}

// Inside the automated calculation: a company with a payment without its
// DARF code is an error of the step; one without payments is concluded.
TEST_P(CalcIRRFTercBanco, StatusDaEtapa) {
  pl::SetEhCalcAutoFolha(true);
  auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY CODIGOEMPRESA");
  pl::ControleCalcAutoEtapaEmp().IniciarControleEtapas(*empresas, ";5");
  Rodar("1..2");
  EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(1, pl::tCalculoIRRF), pl::tsecaErro);
  EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(2, pl::tCalculoIRRF), pl::tsecaConcluido);
  EXPECT_EQ(Contar("DEBITOFEDERAL"), 4);
}

INSTANTIATE_TEST_SUITE_P(Firebird, CalcIRRFTercBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CalcIRRFTercBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
