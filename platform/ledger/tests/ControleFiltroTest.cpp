#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ledger/ControleFiltro.h"

namespace {

TEST(ControleFiltro, RegrasDaTabelaPorOperadorENulo) {
  pl::TnClientDataSet ds;
  ds.AddField("CODIGOEVENTO", pl::ftInteger);
  ds.AddField("DESCREVENTO", pl::ftString, 30);
  ds.CreateDataSet();
  auto linha = [&ds](const pl::Variant& codigo) {
    ds.Append();
    ds.Fields(0)->SetValue(codigo);
    ds.Fields(1)->SetValue(pl::Variant(std::string("Salário")));
    ds.Post();
  };
  struct Caso {
    const char* op;
    pl::Variant codigo;
    bool passa;
  };
  for (const Caso& c : {Caso{"<", 4999, true}, Caso{"<", 5000, false}, Caso{"<=", 5000, true}, Caso{">", 5001, true},
                        Caso{">=", 4999, false}, Caso{"=", 5000, true}, Caso{"<>", 5000, false},
                        Caso{"<", pl::Variant::Null(), false}}) {
    linha(c.codigo);
    std::vector<pl::TnCampoFiltrar> regras{{"EVENTO", "CODIGOEVENTO", c.op, pl::Variant(5000)},
                                           {"OUTRA", "CODIGOEVENTO", "=", pl::Variant(1)}};
    EXPECT_EQ(pl::TnControleFiltro::TestarDataSet("evento", ds, regras), c.passa) << c.op << " " << c.codigo.AsString();
    EXPECT_EQ(regras[0].Passou, c.passa);
    EXPECT_FALSE(regras[1].Passou);  // another table's rule is not tested
  }
  // A table without rules passes; a column the row lacks fails; an unknown operator raises.
  std::vector<pl::TnCampoFiltrar> regras{{"EVENTO", "CODIGOEVENTO", "<", pl::Variant(5000)}};
  EXPECT_TRUE(pl::TnControleFiltro::TestarDataSet("FUNCPESSOA", ds, regras));
  regras = {{"EVENTO", "NAOEXISTE", "=", pl::Variant(1)}};
  EXPECT_FALSE(pl::TnControleFiltro::TestarDataSet("EVENTO", ds, regras));
  regras = {{"EVENTO", "DESCREVENTO", "LIKE", pl::Variant(1)}};
  EXPECT_THROW(pl::TnControleFiltro::TestarDataSet("EVENTO", ds, regras), pl::Exception);
}

}  // namespace
