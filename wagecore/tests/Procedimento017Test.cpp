// Procedure 017: the net pays of the collective-agreement complements by
// integration kind and competence month, the dismissed employees of the
// aggregated complementary payroll and the events read from earlier
// calculations of the period.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento017 = teste::TesteProcedimentos;

// Checks which earlier amounts one event adds up, and when it is skipped altogether. Casos017
// loads net pays through Dissidios and varies the structure, the calculation type and the
// dismissal settings. CasosBase017 instead feeds recorded events through a base row with a type
// and a sign. Both run the event through the harness, and a separate test reads the memory text of
// the net pays.
constexpr int kEvento = 170;

pl::Variant D(int ano, int mes, int dia) { return pl::Variant::FromDate(pl::EncodeDate(ano, mes, dia)); }

// One net pay of a complementary calculation: integration kind, month of
// 2024 and amount.
struct TLiquido {
  int Tipo;
  int Mes;
  double Valor;
  // The default is the net-pay event that enters the totals. The row of 999 under event 5002 in
  // kLiquidos must stay out of them.
  int Evento = 5020;
};

void Dissidios(THarnessProcedimento& h, const std::vector<TLiquido>& linhas) {
  std::vector<TValores> l;
  for (const auto& x : linhas)
    l.push_back({{0, x.Tipo},
                 {1, THarnessProcedimento::kEmpresa},
                 {2, THarnessProcedimento::kContrato},
                 {3, x.Evento},
                 {6, x.Valor},
                 {7, D(2024, x.Mes, 1)}});
  h.c.CurCalculoEventoDissidio = THarnessProcedimento::CursorPosicional(8, l, false);
}

void Demitido(THarnessProcedimento& h, bool listado) {
  // The listed row has no column filled in: its presence alone says that the employee is among the
  // dismissed.
  h.c.curRescisoesDissidio = THarnessProcedimento::CursorPosicional(
      2, listado ? std::vector<TValores>{{}} : std::vector<TValores>{}, true);
}

struct TCaso017 {
  const char* Nome;
  const char* Estrut;
  int TipoCalc;
  std::vector<TLiquido> Liquidos;
  double Valor = 0;
  // Separates a total of 0 from an event that was skipped, in which case Valor plays no part.
  bool Calculado = true;
  int SindDissidio = 0;
  bool PgtoNaRescisao = false;
  bool Demitido = false;
  // In a complementary termination, 5 requires the employee to be listed as dismissed, while 1
  // calculates without the list.
  int RescisaoColuna15 = 0;
};
using Casos017 = teste::TesteProcedimentosCasos<TCaso017>;

// Amounts are chosen so that each total points to its rows. Kind 4 gives 120 + 80.50 = 200.50 for
// payroll and termination, and kind 2 gives 11 for the aggregated payroll. By month, April takes
// 30 from kind 5 in the payroll and 13 from kind 3 in the aggregated one. The dismissed employees'
// event adds kinds 2 and 3: 11 + 13 + 17 = 41.
const std::vector<TLiquido> kLiquidos{{4, 3, 120.00}, {4, 4, 80.50}, {5, 4, 30}, {5, 5, 7},
                                      {2, 3, 11},     {3, 4, 13},    {3, 5, 17}, {4, 3, 999, 5002}};

TEST_P(Casos017, Diferencas) {
  const TCaso017& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, 6, 1));
  h.c.FCodigoSindDissidioEmp = k.SindDissidio;
  h.c.FPgtoDissidioNaRescisao = k.PgtoNaRescisao;
  h.Rescisao({{15, k.RescisaoColuna15}});
  Demitido(h, k.Demitido);
  h.Evento(kEvento, k.Estrut, 17, 2);
  Dissidios(h, k.Liquidos);
  // A launched value to add shows whether the event was calculated at all.
  h.Total(kEvento, 90, 5);
  const auto r = h.Executar(kEvento);
  // A calculated event with no matching net pay ends at 0 + 5 = 5, a skipped one at 0. Without the
  // added 5 the two would look the same.
  EXPECT_NEAR(r.Valor, k.Calculado ? k.Valor + 5 : 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Procedimento017, Casos017,
    ::testing::Values(
        TCaso017{"TotalNaFolha", "01.03.03.01", tncfNormal, kLiquidos, 200.50},
        TCaso017{"TotalNaRescisao", "01.03.03.01", tncfRescisao, kLiquidos, 200.50},
        TCaso017{"TotalNaComplementarAgrupada", "01.03.03.01", tncfFolhaComplAgrup, kLiquidos, 11},
        TCaso017{"TotalNoDecimoTerceiro", "01.03.03.01", tncfDecTerSal, kLiquidos, 0},
        TCaso017{"AbrilNaFolha", "01.03.07.01", tncfNormal, kLiquidos, 30},
        TCaso017{"AbrilNaComplementarAgrupada", "01.03.07.01", tncfFolhaComplAgrup, kLiquidos, 13},
        TCaso017{"MaioNaComplementarAgrupada", "01.03.08.01", tncfFolhaComplAgrup, kLiquidos, 17},
        TCaso017{"DezembroSemLinhas", "01.03.15.01", tncfNormal, kLiquidos, 0},
        TCaso017{"DemitidosNaFolhaNaoCalcula", "01.03.16.01", tncfNormal, kLiquidos, 0, false},
        TCaso017{"DemitidosSemOpcao", "01.03.16.01", tncfFolhaComplAgrup, kLiquidos, 0, false},
        TCaso017{"DemitidosNaoListado", "01.03.16.01", tncfFolhaComplAgrup, kLiquidos, 0, false, 0, true},
        TCaso017{"DemitidosListado", "01.03.16.01", tncfFolhaComplAgrup, kLiquidos, 41, true, 0, true, true},
        TCaso017{"SindicatoDissidioPulaFolha", "01.03.03.01", tncfNormal, kLiquidos, 0, false, 3},
        // The frame itself leaves these events out of the aggregated payroll.
        TCaso017{"SindicatoDissidioAgrupadaDemitido", "01.03.03.01", tncfFolhaComplAgrup, kLiquidos, 0, false,
                 3, true, true},
        TCaso017{"RescisaoComplNaoListado", "01.03.03.01", tncfRescisaoCompl, kLiquidos, 0, false, 0, false,
                 false, 5},
        TCaso017{"RescisaoComplListado", "01.03.03.01", tncfRescisaoCompl, kLiquidos, 11, true, 0, false,
                 true, 5},
        TCaso017{"RescisaoComplOutraRescisao", "01.03.03.01", tncfRescisaoCompl, kLiquidos, 11, true, 0,
                 false, false, 1},
        TCaso017{"RescisaoComplDemitidosNuncaCalcula", "01.03.16.01", tncfRescisaoCompl, kLiquidos, 0, false,
                 0, true, true, 5}),
    [](const auto& i) { return std::string(i.param.Nome); });

// Each net pay has its line with its competence; a negative one shows its
// sign on its line as on the group line.
TEST_F(Procedimento017, MemoriaDosLiquidos) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 6, 1));
  h.Memoria(true);
  h.Evento(kEvento, "01.03.03.01", 17, 2);
  h.Evento(5020, "99.99.99.99", 0, 2).Descricao = "Líquido";
  // The negative row lowers the total, 120 + 80.50 - 20 = 180.50, and must still have a line of
  // its own.
  Dissidios(h, {{4, 3, 120.00}, {4, 4, 80.50}, {4, 5, -20}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 180.50);
  EXPECT_NE(r.Memoria.find("5020 - Líquido ( Compet: 03/2024 ) = 120"), std::string::npos) << r.Memoria;
  // The memory text uses a decimal comma and drops the trailing zero, so 80.50 is searched for as
  // 80,5.
  EXPECT_NE(r.Memoria.find("5020 - Líquido ( Compet: 04/2024 ) = 80,5"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("5020 - Líquido ( Compet: 05/2024 ) = -20"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("= 180,5"), std::string::npos) << r.Memoria;
}

// Another structure: the base events recorded in other calculations, with
// the base row's sign; imported rows only for "01.03.01" in their own type.
struct TCasoBase {
  const char* Nome;
  const char* Estrut;
  int TipoCalc;
  // Type 1 takes the event's value and 97 is also accepted, here with a negative sign. Type 2
  // contributes nothing.
  int TipoBase;
  int Sinal;
  int TipoCalcImportado;  // 0: no imported row
  double Valor;
};
using CasosBase017 = teste::TesteProcedimentosCasos<TCasoBase>;

TEST_P(CasosBase017, EventosDaBase) {
  const TCasoBase& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, 6, 1));
  h.Memoria(true);
  h.Evento(kEvento, k.Estrut, 17, 2);
  h.Evento(300, "01.01.01.01", 0, 2);
  h.Base(kEvento, 300, k.TipoBase, k.Sinal);
  // Event 301 has no base row, so its 55 must never appear in a total. Event 300 supplies the 300.
  std::vector<std::vector<pl::Variant>> linhas{
      {std::string("01.01.01.01"), 300, D(2024, 6, 1), 11, 0.0, 0.0, 300.0, k.TipoCalc, 0, 0, 0, 0, 0, 0},
      {std::string("01.01.01.01"), 301, D(2024, 6, 1), 11, 0.0, 0.0, 55.0, k.TipoCalc, 0, 0, 0, 0, 0, 0}};
  // The 2 falls in the column later named CodigoEmpresaImp and marks the row as imported. Its 40
  // is small enough to tell 340 from 300.
  if (k.TipoCalcImportado != 0)
    linhas.push_back({std::string("01.01.01.01"), 300, D(2024, 5, 1), 12, 0.0, 0.0, 40.0, k.TipoCalcImportado,
                      0, 0, 0, 0, 2, 0});
  std::vector<teste_container::TColuna> colunas{{"CodigoEstrut", pl::ftString}, {"CodigoEvento"},
                                                {"Compet", pl::ftDate},         {"CodigoPerCalculo"},
                                                {"BaseEvento", pl::ftFloat},    {"ReferEvento", pl::ftFloat},
                                                {"ValorEvento", pl::ftFloat},   {"CodigoTipoCalc"}};
  // Adds columns 8 to 13 so that the list matches the 14 values of each row. The two renamed below
  // must already exist by then.
  for (int i = 8; i < 14; ++i) colunas.push_back({"C" + std::to_string(i)});
  colunas[12].Nome = "CodigoEmpresaImp";
  colunas[13].Nome = "CodigoPerCalcImp";
  h.c.FcurCalculoEvento =
      teste_container::Cursor(colunas, linhas, "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  const auto r = h.Executar(kEvento);
  // A negative total leaves the event at 0; the kind-1 total keeps it.
  EXPECT_NEAR(h.TotalTipo(kEvento, 1), k.Valor, 1e-9);
  // The event is floored at 0: the case with sign -1 expects 0 here although its total above is
  // -300.
  EXPECT_NEAR(r.Valor, std::max(k.Valor, 0.0), 1e-9);
  // The positive cases all use base type 1, which is the label searched for below. With a zero or
  // negative total the memory is not checked.
  if (k.Valor > 0) {
    EXPECT_NE(r.Memoria.find("300 - Evento 300 (1: Valor do Evento)"), std::string::npos) << r.Memoria;
    EXPECT_NE(r.Memoria.find("Per Calc: 11, Compet: "), std::string::npos) << r.Memoria;
  }
}

// The imported 40 joins the 300 when the structure begins with "01.03.01" and the row's type is
// that of the calculation, giving 340. Changing either one brings the result back to 300.
INSTANTIATE_TEST_SUITE_P(
    Procedimento017, CasosBase017,
    ::testing::Values(
        TCasoBase{"ValorDoEvento", "01.01.05.01", tncfNormal, 1, 1, 0, 300},
        TCasoBase{"UmTercoNegativo", "01.01.05.01", tncfNormal, 97, -1, 0, -300},
        TCasoBase{"OutroTipoIgnorado", "01.01.05.01", tncfNormal, 2, 1, 0, 0},
        TCasoBase{"ImportadoNoProprioTipo", "01.03.01.01", tncfFolhaCompl, 1, 1, tncfFolhaCompl, 340},
        TCasoBase{"ImportadoDeOutroTipo", "01.03.01.01", tncfFolhaCompl, 1, 1, tncfNormal, 300},
        TCasoBase{"ImportadoOutraEstrutura", "01.01.05.01", tncfFolhaCompl, 1, 1, tncfFolhaCompl, 300}),
    [](const auto& i) { return std::string(i.param.Nome); });

}  // namespace
