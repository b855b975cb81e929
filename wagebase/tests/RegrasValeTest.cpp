// Instalments of salary advances: the split to the cent, the kinds written
// when the payroll was already calculated, and the refusals that keep
// settled instalments.
#include "platform/core/Rounding.h"
#include "wagebase/shared-rules/nMoxUtilVale.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {
namespace {

// Covers the split of an advance without a database, then the stored side through the Vale
// fixture, once per database. SetUp leaves one advance of 100.00 in three instalments from January
// 2024 and no payroll. Tests add payrolls with FolhaMensal, then either regenerate the instalments
// from the row LinhaVale reads and compare the text Parcelas builds, or call the checks directly.
// A payroll has to be stored before the call it should influence. The refusals are matched against
// this message literally, so new wording in the rules must be repeated here.
const char* const kMsg = "Existe cálculo mensal em competência igual ou superior a Competência Inicial do vale";

// Every instalment but the last is the rounded quotient and the last takes the remainder, so it
// may be larger or smaller: 100.00 in 6 gives five of 16.67, 83.35 together, and a last one of
// 16.65. A count of zero gives an empty list.
TEST(ValeParcelas, SplitsTheNetAmountToTheCent) {
  struct Caso {
    double liquido;
    int parcelas;
    std::vector<double> esperado;
  } casos[] = {
      {100.00, 3, {33.33, 33.33, 33.34}},
      {100.00, 6, {16.67, 16.67, 16.67, 16.67, 16.67, 16.65}},
      {100.00, 1, {100.00}},
      {0.10, 3, {0.03, 0.03, 0.04}},
      {1000.00, 7, {142.86, 142.86, 142.86, 142.86, 142.86, 142.86, 142.84}},
      {50.00, 0, {}},
  };
  for (const auto& c : casos) {
    const auto valores = TnMoxUtilVale::DividirParcelas(c.liquido, c.parcelas);
    // Has to be fatal: the loop below indexes esperado by the size of valores.
    ASSERT_EQ(valores.size(), c.esperado.size()) << c.liquido << "/" << c.parcelas;
    double soma = 0;
    for (std::size_t i = 0; i < valores.size(); ++i) {
      EXPECT_DOUBLE_EQ(valores[i], c.esperado[i]) << c.liquido << "/" << c.parcelas << " #" << i;
      soma += valores[i];
    }
    // The sum of doubles may drift below the cent, hence the rounding. With zero instalments the
    // sum is 0, not the net amount, so that case is left out.
    if (c.parcelas > 0) {
      EXPECT_DOUBLE_EQ(pl::RoundValor(soma, 2), c.liquido);
    }
  }
}

class Vale : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    // A skip in the base SetUp only ends that function; without this return the inserts below
    // would still run.
    if (IsSkipped()) return;
    // Ties type 7 to event 470, the one the refusal test stores in a payroll to make the advance
    // count as calculated.
    Inserir("TIPOVALE", "CODIGOEMPRESA, CODIGOTIPOVALE, CODIGOEVENTO", {1, 7, 470});
    Inserir("VALE",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, VALORLIQUIDO, NUMEROPARCELA, "
            "COMPETINICIAL, ORIGEMDADO",
            {1, 10, D(2023, 12, 20), 1, 7, 100.0, 3, D(2024, 1, 1), 0});
  }
  // A monthly payroll of contract 10 for the competence's month.
  static void FolhaMensal(int periodo, int ano, int mes) {
    const int dias = pl::DaysInAMonth(ano, mes);
    Inserir("PERIODOCALCULO",
            "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA",
            {1, periodo, 1, D(ano, mes, 1), D(ano, mes, 1), D(ano, mes, dias)});
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO", {1, 10, periodo});
  }
  static std::unique_ptr<pl::TnClientDataSet> LinhaVale() {
    return pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, VALORLIQUIDO, NUMEROPARCELA, COMPETINICIAL, "
        "ORIGEMDADO FROM VALE WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 10");
  }
  // "tipo:valor" of every stored instalment, by competence.
  static std::string Parcelas() {
    auto ds = pl::ExecutarSQL("SELECT COMPET, TIPODESCONTO, VALORPARCELA FROM VALEPARCELA ORDER BY COMPET");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%s %d:%.2f;", pl::DateToStr(ds->FieldByName("COMPET")->AsDateTime()).c_str(),
                    ds->FieldByName("TIPODESCONTO")->AsInteger(), ds->FieldByName("VALORPARCELA")->AsFloat());
      r += buf;
    }
    return r;
  }
};

// The flag decides whether payrolls count: with false all three are kind 1 despite February's;
// with true those up to and including February become kind 4. January does too, without a payroll
// of its own, because the latest calculated one sets the limit.
TEST_P(Vale, RegeneratesInstalmentsAsPaidUpToTheLatestCalculatedPayroll) {
  FolhaMensal(1, 2024, 2);  // the second instalment's competence was calculated
  auto& util = nMoxUtilVale();
  EXPECT_EQ(&util, &nMoxUtilVale());
  auto vale = LinhaVale();

  util.RegerarParcelas(*vale, false);
  EXPECT_EQ(Parcelas(), "01/01/2024 1:33.33;01/02/2024 1:33.33;01/03/2024 1:33.34;");

  // Replaces the three rows of the previous call rather than adding to them.
  const auto escritas = util.RegerarParcelas(*vale, true);
  ASSERT_EQ(escritas.size(), 3u);
  EXPECT_EQ(Parcelas(), "01/01/2024 4:33.33;01/02/2024 4:33.33;01/03/2024 1:33.34;");
  EXPECT_EQ(Contar("VALEPARCELA", "ORIGEMDADO = 0"), 3);
  EXPECT_TRUE(util.ValorDetalhamentoEhIgualAoMaster(1, 10, pl::EncodeDate(2023, 12, 20), 1));
  EXPECT_TRUE(util.ValorDetalhamentoEhIgualAoMaster(1, 99, pl::EncodeDate(2023, 12, 20), 1));  // nothing found
  // 33.33 + 33.33 + 33.35 = 100.01, one cent over the advance's 100.00.
  pl::ExecutarSQLDireto("UPDATE VALEPARCELA SET VALORPARCELA = 33.35 WHERE COMPET = :C", D(2024, 3, 1));
  EXPECT_FALSE(util.ValorDetalhamentoEhIgualAoMaster(1, 10, pl::EncodeDate(2023, 12, 20), 1));
}

TEST_P(Vale, RefusalsKeepTheStoredInstalments) {
  FolhaMensal(1, 2024, 2);
  auto& util = nMoxUtilVale();
  auto vale = LinhaVale();
  util.RegerarParcelas(*vale, true);
  const std::string antes = Parcelas();

  // the advance's event was calculated by the February payroll: its paid
  // instalment may no longer be deleted, so nothing is rewritten
  Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
          {1, 10, 1, 470, 33.33});
  // 200.00 in 6 would give six rows, so an unchanged text shows that nothing was rewritten.
  pl::ExecutarSQLDireto("UPDATE VALE SET VALORLIQUIDO = 200, NUMEROPARCELA = 6");
  vale = LinhaVale();
  EXPECT_EQ(MensagemDe([&] { util.RegerarParcelas(*vale, true); }), kMsg);
  EXPECT_EQ(Parcelas(), antes);
  EXPECT_TRUE(util.ExisteEventoValeNaCompet(1, 10, pl::EncodeDate(2024, 2, 1)));
  EXPECT_FALSE(util.ExisteEventoValeNaCompet(1, 10, pl::EncodeDate(2024, 1, 1)));  // no payroll of January

  // no instalments at all would only remove the existing ones
  pl::ExecutarSQLDireto("UPDATE VALE SET NUMEROPARCELA = 0");
  vale = LinhaVale();
  EXPECT_THROW(util.RegerarParcelas(*vale, false), pl::Exception);
  EXPECT_EQ(Parcelas(), antes);

  // an instalment settled by a calculation
  EXPECT_NO_THROW(util.VerificarExistenciaValeParcelasCalculadas(1, 10, pl::EncodeDate(2023, 12, 20), 1));
  // The same check passed just before with kind 4 rows already stored; the period code on the row
  // is what makes it settled.
  pl::ExecutarSQLDireto("UPDATE VALEPARCELA SET CODIGOPERCALCULO = 1 WHERE COMPET = :C", D(2024, 2, 1));
  EXPECT_EQ(MensagemDe([&] { util.VerificarExistenciaValeParcelasCalculadas(1, 10, pl::EncodeDate(2023, 12, 20), 1); }),
            kMsg);
}

TEST_P(Vale, ChecksOfTheCompetenceAndOfTheDeletionByKind) {
  FolhaMensal(1, 2024, 2);
  Inserir("VALEPARCELA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO, VALORPARCELA",
          {1, 10, D(2023, 12, 20), 1, D(2024, 3, 1), 2, 50.0});
  auto& util = nMoxUtilVale();
  const pl::TDateTime dataVale = pl::EncodeDate(2023, 12, 20);

  // January is refused because of February's payroll, a later one, and March passes because it
  // lies after it. December 2023 passes too, so a later payroll alone does not refuse a month.
  struct Caso {
    int ano, mes;
    bool recusa;
  } competencias[] = {{2024, 1, true}, {2024, 2, true}, {2024, 3, false}, {2023, 12, false}};
  for (const auto& c : competencias)
    EXPECT_EQ(MensagemDe([&] { util.ValidarCalculo(1, pl::EncodeDate(c.ano, c.mes, 1), 10); }), c.recusa ? kMsg : "")
        << c.ano << "/" << c.mes;
  EXPECT_EQ(MensagemDe([&] { util.ValidarCalculo(1, pl::EncodeDate(2024, 2, 1), 11); }), "");  // another contract

  // kind 1 always goes; kind 2 goes until a payroll of its competence (or later) is calculated
  EXPECT_NO_THROW(util.ValidarDeleteParcela(1, 10, dataVale, pl::EncodeDate(2024, 3, 1), 1));
  EXPECT_NO_THROW(util.ValidarDeleteParcela(1, 10, dataVale, pl::EncodeDate(2024, 3, 1), 2));
  // April is later than the instalment's March, so kind 2 is refused from here on; February, being
  // earlier, did not hold it.
  FolhaMensal(2, 2024, 4);
  EXPECT_EQ(MensagemDe([&] { util.ValidarDeleteParcela(1, 10, dataVale, pl::EncodeDate(2024, 3, 1), 2); }), kMsg);
  EXPECT_NO_THROW(util.ValidarDeleteParcela(1, 10, dataVale, pl::EncodeDate(2024, 3, 1), 1));
}

INSTANTIATE_TEST_SUITE_P(Bancos, Vale, ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));

}  // namespace
}  // namespace teste_regras
