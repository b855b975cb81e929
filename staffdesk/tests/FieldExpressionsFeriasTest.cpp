// The vacation, date and other-company field functions that need no
// database.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"
#include "wagebase/payroll-records/DiasDireitoFerias.h"

using namespace teste;

namespace {

void Conferir(const std::vector<CasoExpressao>& casos) { ConferirExpressoes(casos); }

class ExpressoesFerias : public ::testing::Test {
 protected:
  void SetUp() override { pl::LimparExternalVars(); }
  void TearDown() override { pl::LimparExternalVars(); }
};

TEST_F(ExpressoesFerias, DateArithmetic) {
  Conferir({
      {"INCDAYDATE", {"01/07/2025", "-2"}, "data:29/06/2025"},
      {"INCDAYDATE", {"01/07/2025", "30"}, "data:31/07/2025"},
      {"FUNCTIMESTAMPADD", {"4", "-30", "01/07/2025"}, "data:01/06/2025"},
      {"FUNCTIMESTAMPADD", {"6", "1", "31/01/2024"}, "data:29/02/2024"},
      {"EHDEZEMBRO", {"15/12/2024"}, "bool:true"},
      {"EHDEZEMBRO", {"15/11/2024"}, "bool:false"},
      {"EHDEZEMBRO", {"15/12/2024", "1"}, "bool:false"},
      {"EHDEZEMBRO", {}, "bool:false"},
      {"DIASFERIAS", {"30", "10", "2.5"}, "real:17,5"},
      {"DIASFERIAS", {"30", "x", ""}, "real:30"},
      {"DATARETORNOFERIAS", {"1", "2", "01/07/2025", "", "", "20"}, "texto:"},
      {"DATARETORNOFERIAS", {"1", "2", "01/07/2025", "20/07/2025", "", "20"}, "data:21/07/2025"},
      {"CONCESSAODOABONO", {"10"}, "int:1"},
      {"CONCESSAODOABONO", {"0"}, "int:0"},
      {"CONSIDERARDIAPGTOFERIAS", {}, "bool:false"},
      {"BUSCARDATASCONVOCACAO", {"", ""}, "texto:"},
  });
  // The first of the month at midnight.
  const pl::Variant inicio = Externo("INICIOMES", {"31/12/2024 15:00"});
  ASSERT_EQ(inicio.Type(), pl::VarType::Date);
  EXPECT_EQ(inicio.AsDateTime(), pl::EncodeDate(2024, 12, 1));
  // The clock moves while the expression runs: between two readings.
  const pl::TDateTime antes = pl::DataAtual();
  const pl::TDateTime agora = Externo("DATENOW", {}).AsDateTime();
  EXPECT_LE(antes, agora);
  EXPECT_LE(agora, pl::DataAtual());
  EXPECT_FALSE(Externo("DATENOWFORMAT", {}).AsString().empty());
}

TEST_F(ExpressoesFerias, BonusEndAsksTheUnionsDatesOnlyForTheExactTrue) {
  for (const char* flag : {"True", "TRUE", "1", ""})
    EXPECT_EQ(Resultado("PEGARDATAFINALABONO", {"1", "2", "01/07/2025", "21/07/2025", "10", flag}), "data:30/07/2025")
        << flag;
  EXPECT_NE(Falha("PEGARDATAFINALABONO", {"1", "2", "01/07/2025", "21/07/2025", "10", "true"}).find(
                "não disponível ainda"),
            std::string::npos);
}

TEST_F(ExpressoesFerias, OtherCompanyFormRules) {
  Conferir({
      {"REQUIREDPROPRIETARIOOUTRAEMPEMP", {"1", "3", "31/03/2022"}, "bool:false"},
      {"REQUIREDPROPRIETARIOOUTRAEMPEMP", {"1", "3", "01/04/2022"}, "bool:true"},
      {"REQUIREDPROPRIETARIOOUTRAEMPEMP", {"1", "1", "01/04/2022"}, "bool:true"},
      {"REQUIREDPROPRIETARIOOUTRAEMPEMP", {"1", "4", "01/04/2022"}, "bool:false"},
      {"REQUIREDPROPRIETARIOOUTRAEMPEMP", {"5", "2", "01/01/2000"}, "bool:true"},
      {"REQUIREDPROPRIETARIOOUTRAEMPEMP", {"8", "0", ""}, "bool:true"},
      {"HABILITARCENTRODECUSTOOUTRAEMPRESA", {"1"}, "bool:false"},
  });
  pl::SetarValorExternalVar("gRateioGerencial", "1");
  pl::SetarValorExternalVar("gUtilRateio", "1");
  Conferir({
      {"HABILITARCENTRODECUSTOOUTRAEMPRESA", {"1"}, "bool:true"},
      {"HABILITARCENTRODECUSTOOUTRAEMPRESA", {"12"}, "bool:true"},
      {"HABILITARCENTRODECUSTOOUTRAEMPRESA", {"4"}, "bool:false"},
      {"HABILITARCENTRODECUSTOOUTRAEMPRESA", {""}, "bool:false"},
  });
}

TEST(ExpressoesFeriasArredondamento, WholeDaysOfRightAndHalfDaysRoundAsTheFormsExpect) {
  struct {
    double dias;
    int esperado;
  } direito[] = {{22.5, 22}, {23.5, 24}, {22.4, 22}, {22.6, 23}, {30, 30}};
  for (const auto& c : direito) EXPECT_EQ(DiasDireitoInteiros(c.dias), c.esperado) << c.dias;
  struct {
    int dias, esperado;
  } metade[] = {{0, 0}, {1, 1}, {7, 4}, {8, 4}, {15, 8}};
  for (const auto& c : metade)
    EXPECT_EQ(staffdesk::TnMoxFieldExpressions::ArredondarMetadeParaCima(c.dias), c.esperado) << c.dias;
  // The rounding mode is back to the nearest value.
  EXPECT_EQ(std::nearbyint(2.5), 2.0);
}

}  // namespace
