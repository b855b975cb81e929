// The SEFIP screen's enabling rules of the complementary file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "staffdesk/tests/support/ExpressoesCampo.h"

using namespace teste;

TEST(ExpressoesCampoSefip, EnablingRulesOfTheComplementaryFile) {
  struct TCaso {
    pl::TListaParametros agrupador, dissidio, competIniFim, limpar;
    const char* esperado;  // the four answers
    const char* oque;
  };
  const TCaso casos[] = {
      {{"1", "650", "0"}, {"1", "650", "0", "01/02/2024"}, {"1", "650", "0", "0"}, {"1"}, "0001", "type 1"},
      {{"5", "650", ""}, {"5", "650", "", "01/02/2024"}, {"5", "650", "", ""}, {"5"}, "1110", "type 5, tax 650"},
      {{"5", "660", "0"}, {"5", "660", "0", "01/04/2024"}, {"5", "660", "0", "0"}, {"5"}, "1110",
       "type 5, tax 660, FGTS Digital competence"},
      {{"5", "115", "0"}, {"5", "115", "0", "01/02/2024"}, {"5", "115", "0", "0"}, {"5"}, "0000", "tax 115"},
      {{"2", "650", "3"}, {"2", "650", "3", "01/02/2024"}, {"2", "650", "0", "3"}, {"2"}, "0000",
       "dissídio or group period given"},
      {{"2", "650", "0"}, {"2", "650", "0", "01/04/2024"}, {"2", "650", "x", "y"}, {"x"}, "1010",
       "13th in FGTS Digital; non-numeric arguments read as 0"},
      {{"5", "650"}, {"5", "650", "0"}, {"5", "650", "0"}, {}, "0000", "fewer arguments than listed"},
  };
  auto sn = [](const pl::Variant& v) { return std::string(v.AsBoolean() ? "1" : "0"); };
  for (const TCaso& c : casos) {
    const std::string r = sn(Externo("HABILITACODIGOPERCALCULOAGRUPADOR", c.agrupador)) +
                          sn(Externo("HABILITACODIGOSINDDISSIDIO", c.dissidio)) +
                          sn(Externo("HABILITACOMPETINIFIM", c.competIniFim)) +
                          sn(Externo("LIMPARCOMPETINIFIM", c.limpar));
    EXPECT_EQ(r, c.esperado) << c.oque;
  }
}
