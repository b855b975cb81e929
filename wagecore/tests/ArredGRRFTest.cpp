// The FGTS a termination pays through its GRRF: the events closed at the
// contract type's rate before the recording, and the table the recording
// collects them in.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculoArredGRRF.h"

namespace {

TDadosEvento& Fgts(TCalculoContainer& c, int codigo, const char* estrutura, double base, double valor) {
  auto e = std::make_unique<TDadosEvento>(codigo);
  e->CodigoEstrut = estrutura;
  e->CodigoProced = 82;
  e->Base = base;
  e->Valor = valor;
  c.FEventoCalculado.push_back(std::move(e));
  return *c.FEventoCalculado.back();
}

void TipoContrato(TCalculoContainer& c, double perc) {
  c.FcurTipoContrato = std::make_unique<pl::TnClientDataSet>();
  c.FcurTipoContrato->AddField("PercFGTS", pl::ftFloat);
  c.FcurTipoContrato->CreateDataSet();
  c.FcurTipoContrato->AppendRecord({perc});
}

TEST(ArredGRRF, DiferencaDoGrupoVaiParaOEventoPreferido) {
  struct TCaso {
    const char* nome;
    const char* primeira;  // structure of the first event (50.00 on 750.00)
    const char* segunda;   // structure of the second (100.00 on 1 250.00)
    double primeiro, segundo;
  };
  const TCaso casos[] = {
      // 8 % of 2 000.00 is 160.00: the 98.01.10 event takes the 10.00 though it came second.
      {"98.01.10 preferido", "98.01.11", "98.01.10", 50, 110},
      {"sem 98.01.10 o primeiro", "98.01.11", "98.01.12", 60, 100},
      {"grupo do aviso", "98.01.14", "98.01.02", 50, 110},
  };
  for (const auto& caso : casos) {
    TmoxOCalculo calc;
    TCalculoContainer& c = calc.Container();
    TipoContrato(c, 8);
    TDadosEvento& a = Fgts(c, 10, caso.primeira, 750, 50);
    TDadosEvento& b = Fgts(c, 11, caso.segunda, 1250, 100);
    calc.AjustarEventosGRRF();
    EXPECT_DOUBLE_EQ(a.Valor, caso.primeiro) << caso.nome;
    EXPECT_DOUBLE_EQ(b.Valor, caso.segundo) << caso.nome;
  }
}

TEST(ArredGRRF, TabelaSubstituiOEventoETruncaNosCentavos) {
  std::unique_ptr<pl::TnClientDataSet> cds = CriarCdsArredGRRF();
  EXPECT_EQ(cds->GetIndexFieldNames(), "CODIGOEVENTO;CODIGOESTRUTURA");
  InserirEventoGRRF(*cds, 820, "98.01.01", 3000.009, 239.999);
  InserirEventoGRRF(*cds, 821, "98.01.02", 1000, 80);
  InserirEventoGRRF(*cds, 820, "98.01.01", 2999.999, 240.019);
  ASSERT_EQ(cds->RecordCount(), 2);
  ASSERT_TRUE(cds->FindKey({pl::Variant(820), pl::Variant(std::string("98.01.01"))}));
  EXPECT_DOUBLE_EQ(cds->FieldByName("BaseEvento")->AsFloat(), 2999.99);
  EXPECT_DOUBLE_EQ(cds->FieldByName("ValorEvento")->AsFloat(), 240.01);
}

}  // namespace
