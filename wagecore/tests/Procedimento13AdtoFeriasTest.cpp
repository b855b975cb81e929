#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;

constexpr int kEvento = 100;
const std::string kEstrut = "04.01.01.01";

class AdtoFerias : public ::testing::Test {
 protected:
  void SetUp() override {
    s.c.FCompet = EncodeDate(2024, 3, 1);
    s.c.FDataInicial = EncodeDate(2024, 3, 1);
    s.c.FDataFinal = EncodeDate(2024, 3, 31);
    s.c.FTemFerias = true;
    s.c.FCodigoTipoCalc = 1;
    s.c.FcurEvento = CursorEventos({{.Codigo = kEvento, .Estrut = kEstrut}});
    s.c.FcurEvento->First();
    s.c.FcurEvento->Edit();
    s.c.FcurEvento->Fields(5)->SetAsInteger(1);
    s.c.FcurEvento->Post();
    s.pack().SetEstruturaEventoPack(kEstrut);
    s.pack().FChecarEventoLancamento = [](int) { return true; };
    s.pack().FCalcularAcumuladores = [this](int) { ++acumulados; };
    s.pack().FMontarRateioBase = [](int, int, std::int8_t) {};
    // Receipt of 10 Mar in the receipt cursor.
    std::vector<pl::Variant> r(31, pl::Variant(0));
    r[0] = 1;
    r[1] = 7;
    r[4] = D(EncodeDate(2024, 3, 10));
    r[6] = 1;
    r[14] = D(EncodeDate(2024, 3, 8));
    s.c.curReciboFerias =
        Cursor(Colunas(31, {{4, pl::ftDate}, {14, pl::ftDate}, {30, pl::ftFloat}}), {r}, "C0;C1");
    // The receipt paid 800 for the event.
    std::vector<pl::Variant> f(24, pl::Variant(0));
    f[0] = 1;
    f[1] = 7;
    f[2] = kEstrut;
    f[3] = kEvento;
    f[4] = D(EncodeDate(2024, 3, 10));
    f[9] = 1600.0;
    f[10] = 6.0;
    f[11] = 800.0;
    f[18] = false;
    s.c.FcurFeriasEvento = Cursor(Colunas(24, {{2, pl::ftString},
                                               {4, pl::ftDate},
                                               {9, pl::ftFloat},
                                               {10, pl::ftFloat},
                                               {11, pl::ftFloat},
                                               {18, pl::ftBoolean}}),
                                  {f}, "C0;C1;C2;C3;C4");
  }
  void Recibo(pl::TDateTime inicio, bool pagaAdto13) {
    auto r = std::make_unique<TDadosFerias>();
    r->DataInicialFerias = inicio;
    r->PagaAdto13 = pagaAdto13;
    s.c.FDadosFeriasRecibo.push_back(std::move(r));
  }
  int Inconsistencias() {
    int n = 0;
    for (const auto& g : s.c.FGerenteAviso->Grupos())
      for (const auto& i : g.Itens)
        if (i.Tipo == pl::ntMsgIncosistencia) ++n;
    return n;
  }

  TCenario s{{{.Codigo = kEvento, .Estrut = kEstrut}}};
  int acumulados = 0;
};

TEST_F(AdtoFerias, FolhaMensalTomaOValorDoRecibo) {
  Recibo(EncodeDate(2024, 3, 10), true);
  EXPECT_FALSE(s.pack()._Calcular13AdtoFerias(kEvento));
  const TDadosEvento& e = s.Evento(kEvento);
  EXPECT_DOUBLE_EQ(e.Valor, 800);
  EXPECT_DOUBLE_EQ(e.Base, 1600);
  EXPECT_DOUBLE_EQ(e.Referencia, 6);
  EXPECT_DOUBLE_EQ(s.Evento(13979).Valor, 800);
  ASSERT_EQ(s.c.FFeriasEvDcto.size(), 1u);
  EXPECT_DOUBLE_EQ(s.c.FFeriasEvDcto[0]->Valor, 800);
  EXPECT_EQ(acumulados, 1);
  EXPECT_EQ(Inconsistencias(), 0);
}

TEST_F(AdtoFerias, ReciboQueNaoPagaOAdiantamentoDeixaCalcular) {
  Recibo(EncodeDate(2024, 3, 10), false);
  EXPECT_TRUE(s.pack()._Calcular13AdtoFerias(kEvento));
}

TEST_F(AdtoFerias, DoisRecibosDivergentesAvisamUmaVez) {
  Recibo(EncodeDate(2024, 3, 10), true);
  Recibo(EncodeDate(2024, 3, 25), false);
  EXPECT_FALSE(s.pack()._Calcular13AdtoFerias(kEvento));
  ASSERT_EQ(Inconsistencias(), 1);
  EXPECT_EQ(
      s.c.FGerenteAviso->Grupos().back().Itens.back().Texto,
      "Verifique o Evento: 100, pois pode haver divergência de valores em relação aos recibos de férias.");
}

TEST_F(AdtoFerias, LancamentoVenceORecibo) {
  Recibo(EncodeDate(2024, 3, 10), true);
  s.pack().FChecarEventoLancamento = [this](int) {
    s.pack().FResultadoReferencia = 0;
    s.pack().SetResultadoValorPack(300);
    return false;
  };
  EXPECT_FALSE(s.pack()._Calcular13AdtoFerias(kEvento));
  EXPECT_DOUBLE_EQ(s.Evento(kEvento).Valor, 300);
  EXPECT_EQ(acumulados, 0);
}

TEST_F(AdtoFerias, OutrosCalculosCalculamNormalmente) {
  Recibo(EncodeDate(2024, 3, 10), true);
  for (int tipo : {8, 10, 20, 21, 23, 50, 52, 5}) {
    s.c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    EXPECT_TRUE(s.pack()._Calcular13AdtoFerias(kEvento)) << tipo;
  }
  s.c.FCodigoTipoCalc = 1;
  s.c.FTemFerias = false;
  EXPECT_TRUE(s.pack()._Calcular13AdtoFerias(kEvento));
  EXPECT_EQ(acumulados, 0);
}

}  // namespace
