// The HomologNet event catalogue: the rule of each code of the layout.
#include <gtest/gtest.h>

#include "platform/brand/EventoHomolognet.h"

namespace {

using pl::TnRegraHomolognet;

// The table holds the edges of the ranges as well as single codes: 99 is still Soma and 100
// already Externa, 9999 is Externa and 10000 already Desconto. Zero and negative codes have no
// rule.
TEST(EventoHomolognetCatalogo, RuleOfEachCode) {
  const std::pair<int, TnRegraHomolognet> casos[] = {
      {0, TnRegraHomolognet::Nenhuma},        {-3, TnRegraHomolognet::Nenhuma},
      {1, TnRegraHomolognet::Salario},        {2, TnRegraHomolognet::Soma},
      {3, TnRegraHomolognet::Comissao},       {4, TnRegraHomolognet::HoraExtra},
      {5, TnRegraHomolognet::SoCodigo},       {35, TnRegraHomolognet::SoCodigo},
      {7, TnRegraHomolognet::SomaForaRescisao}, {12, TnRegraHomolognet::AdicionalNoturno},
      {13, TnRegraHomolognet::Percentual},    {14, TnRegraHomolognet::Percentual},
      {18, TnRegraHomolognet::Percentual},    {19, TnRegraHomolognet::Percentual},
      {15, TnRegraHomolognet::Quantidade},    {16, TnRegraHomolognet::Quantidade},
      {17, TnRegraHomolognet::Proporcional},  {36, TnRegraHomolognet::Soma},
      {99, TnRegraHomolognet::Soma},          {100, TnRegraHomolognet::Externa},
      {9999, TnRegraHomolognet::Externa},     {10000, TnRegraHomolognet::Desconto},
      {10013, TnRegraHomolognet::Desconto},   {30050, TnRegraHomolognet::HorasBase},
  };
  // The code must come back unchanged in both Codigo and CodigoRubrica, even for 0 and -3, which
  // have no rule.
  for (const auto& [codigo, regra] : casos) {
    const pl::TnEventoHomolognet e = pl::EventoHomolognet(codigo);
    EXPECT_EQ(e.Regra, regra) << codigo;
    EXPECT_EQ(e.Codigo, codigo);
    EXPECT_EQ(e.CodigoRubrica, codigo);
  }
  // The constant is checked by its rule alone, so its number may change as long as it stays among
  // the Externa codes.
  EXPECT_EQ(pl::EventoHomolognet(pl::kEventoHomolognetOutros).Regra, TnRegraHomolognet::Externa);
}

}  // namespace
