// Procedure 078 through the procedure harness: split vacation payments of
// the payment period, the closing totals of a vacation run and the vacation
// discount of a monthly run, each chosen by the event's structure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "wagecore/procedures/nmoxOProced078.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using pl::EncodeDate;
using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento078 = teste::TesteProcedimentos;

constexpr int kEvento = 780;

struct TParcela {
  int Contrato;
  int Evento;
  double Valor;
  std::string Estrut = "03.01.01.01";
};

// Events of the later parcels of split vacation receipts.
void Parcelas(THarnessProcedimento& h, const std::vector<TParcela>& linhas) {
  std::vector<TValores> l;
  for (const auto& p : linhas) l.push_back({{1, p.Contrato}, {2, p.Estrut}, {3, p.Evento}, {11, p.Valor}});
  h.c.FcurFeriasEventoParcelado = THarnessProcedimento::CursorPosicional(
      12, l, true, {{2, "CodigoEstrut"}, {3, "CodigoEvento"}, {11, "ValorEvento"}});
}

// The event register by structure.
void Estruturas(THarnessProcedimento& h, const std::vector<std::pair<std::string, int>>& linhas) {
  std::vector<TValores> l;
  for (const auto& [estrut, evento] : linhas) l.push_back({{0, estrut}, {1, evento}});
  h.c.FCloneCurEventoEstrut =
      THarnessProcedimento::CursorPosicional(2, l, false, {{0, "CodigoEstrut"}, {1, "CodigoEvento"}});
  h.c.FCloneCurEventoEstrut->SetIndexFieldNames("CodigoEstrut");
}

// The receipt being calculated.
void Recibo(THarnessProcedimento& h, int seq, pl::TDateTime pgto) {
  TValores v = {{2, seq}, {3, pgto == 0 ? pl::Variant::Null() : pl::Variant::FromDate(pgto)}};
  h.c.curReciboFerias = THarnessProcedimento::CursorPosicional(4, {v}, true, {{2, "SeqReciboFerias"}, {3, "DataPgto"}});
  h.c.FSeqReciboFerias = seq;
}

// Voucher instalments: kind (IRRFVale), competence, amount.
void Vales(THarnessProcedimento& h, const std::vector<TValores>& linhas) {
  h.c.FcurVale = THarnessProcedimento::CursorPosicional(
      6, linhas, true, {{2, "IRRFVale"}, {3, "Compet"}, {4, "ValorParcela"}});
}

struct TCaso078 {
  const char* Nome;
  int Tipo;
  const char* Estrut;
  double Valor;
};
using Procedimento078Casos = teste::TesteProcedimentosCasos<TCaso078>;

TEST_P(Procedimento078Casos, ValorPelaEstrutura) {
  const TCaso078& k = GetParam();
  THarnessProcedimento h(k.Tipo);
  h.Evento(kEvento, k.Estrut, 78, 3);
  // Other employees' rows and other events are not counted.
  Parcelas(h, {{7, 5021, 300}, {7, 5022, 100}, {7, 5023, 60}, {7, 901, 45}, {8, 5021, 1000}});
  Estruturas(h, {{"97.02.02", 901}, {"98.02.12", 902}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento078Casos,
    ::testing::Values(
        TCaso078{"totais 5021 + 5022 - 5023", tncfNormal, "97.07.04", 340},
        TCaso078{"estrutura do desconto de férias", tncfNormal, "97.02.11", 45},
        TCaso078{"estrutura sem evento no cadastro", tncfNormal, "98.03.09", 0},
        TCaso078{"férias coletivas: parcelas valem 0", tncfFeriasColet, "97.07.04", 0},
        TCaso078{"estrutura de outro procedimento: o quadro decide", tncfNormal, "01.01.01.01", 0}));

TEST_F(Procedimento078, LiquidoDasParcelasMenosOTroco) {
  THarnessProcedimento h;
  h.Evento(kEvento, "99.02.01.02.026", 78, 3);
  // The change left over is the parcels' "03.01.16.01" amount.
  Parcelas(h, {{7, 5021, 300}, {7, 5022, 100}, {7, 316, 20, "03.01.16.01"}, {8, 5021, 999}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 380);
}

// Vacation run: the first receipt of a split vacation takes the run's totals.
struct TCasoFerias {
  const char* Nome;
  int Seq;
  pl::TDateTime Pgto;
  bool Calcula;
};
using Procedimento078Ferias = teste::TesteProcedimentosCasos<TCasoFerias>;

TEST_P(Procedimento078Ferias, TotaisDoReciboOriginal) {
  const TCasoFerias& k = GetParam();
  THarnessProcedimento h(tncfFerias);
  h.Evento(kEvento, "97.07.03", 78, 3);
  Recibo(h, k.Seq, k.Pgto);
  h.Calculado(5021, 1000);
  h.Calculado(5022, 333.33);
  h.Calculado(5023, 100);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Calcula ? 1233.33 : 0) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento078Ferias,
                         ::testing::Values(TCasoFerias{"primeiro recibo sem pagamento", 1, 0, true},
                                           TCasoFerias{"segundo recibo", 2, 0, false},
                                           TCasoFerias{"recibo já pago", 1, EncodeDate(2024, 3, 5), false}));

TEST_F(Procedimento078, FeriasSemTotalCalculadoNomeiaOEvento) {
  THarnessProcedimento h(tncfFerias);
  h.Evento(kEvento, "97.07.03", 78, 3);
  Recibo(h, 1, 0);
  h.Calculado(5021, 1000);
  h.Calculado(5023, 100);
  try {
    h.Executar(kEvento);
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("5022"), std::string::npos) << e.what();
  }
}

// Monthly run: the vacation total of the month with the voucher instalments
// paid with it; a negative total discounts nothing and leaves its absolute
// value as the base of the paid vacation total.
struct TCasoDesconto {
  const char* Nome;
  bool ComFerias;
  double Ferias;
  double Vale;
  double Valor;
  double BaseFeriasPagas;
};
using Procedimento078Desconto = teste::TesteProcedimentosCasos<TCasoDesconto>;

TEST_P(Procedimento078Desconto, DescontoDeFerias) {
  const TCasoDesconto& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kEvento, "97.07.03", 78, 3);
  if (k.ComFerias) h.Calculado(14005, k.Ferias);
  const pl::TDateTime mar = EncodeDate(2024, 3, 1);
  Vales(h, {{{2, 3}, {3, pl::Variant::FromDate(mar)}, {4, k.Vale}},
            {{2, 1}, {3, pl::Variant::FromDate(mar)}, {4, 500.0}},
            {{2, 3}, {3, pl::Variant::FromDate(EncodeDate(2024, 2, 1))}, {4, 700.0}}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  TDadosEvento* pagas = nullptr;
  const bool criado = h.c.GetEvento(13979, pagas);
  EXPECT_EQ(criado, k.BaseFeriasPagas >= 0) << k.Nome;
  if (criado) {
    EXPECT_DOUBLE_EQ(pagas->Base, k.BaseFeriasPagas) << k.Nome;
    EXPECT_FALSE(pagas->Gravar) << k.Nome;
    EXPECT_FALSE(pagas->Acumular) << k.Nome;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento078Desconto,
    ::testing::Values(TCasoDesconto{"férias e vale do mês", true, 150, 25, 175, -1},
                      TCasoDesconto{"total negativo", true, -80, 0, 0, 0},
                      // Without vacation in the month there is nothing to discount.
                      TCasoDesconto{"sem férias no mês", false, 0, 25, 25, -1}));

}  // namespace
