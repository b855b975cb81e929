/*
 * Checks whether an event applies to an employee in a given type of calculation, by asking
 * _CalcularEvento and comparing its yes or no. The fixture builds a scenario with one event,
 * number 100, and one employee held in a cursor. A test changes the cursors, flags or hooks of
 * that scenario and then calls Calcular, which installs the type of calculation, the enabled types
 * and the event structure before it asks. State set in a test stays for its later calls, so the
 * order of steps matters. Some rules also give notices, which are read back from FGerenteAviso.
 */
#include <gtest/gtest.h>

#include <map>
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

// Rows of two integers, indexed on both columns. The callers use them as event and code: {100, 21}
// in FcurEventoTipoCalc means that type 21 is enabled for event 100.
std::unique_ptr<pl::TnClientDataSet> CursorPares(const std::vector<std::pair<int, int>>& pares) {
  std::vector<std::vector<pl::Variant>> l;
  for (auto [a, b] : pares) l.push_back({a, b});
  return Cursor({{"A"}, {"B"}}, l, "A;B");
}

// One employee row filled by column position, so the names C0 to C15 carry no meaning. Positions 0
// and 1 hold company 1 and contract 7, which other cursors must repeat to match this employee; 3
// is the union, 6 the contract type and 15 the flag for the 13th salary.
std::unique_ptr<pl::TnClientDataSet> CursorFuncionario(bool recebe13, int tipoContrato = 1,
                                                       int sindicato = 4) {
  std::vector<TColuna> colunas;
  for (int i = 0; i < 16; ++i)
    colunas.push_back({"C" + std::to_string(i), i == 15 ? pl::ftBoolean : pl::ftInteger});
  std::vector<pl::Variant> l(16, pl::Variant(0));
  l[0] = 1;
  l[1] = 7;
  l[3] = sindicato;
  l[6] = tipoContrato;
  l[15] = recebe13;
  return Cursor(colunas, {l});
}

class Aplicabilidade : public ::testing::Test {
 protected:
  void SetUp() override {
    s.c.FcurFuncionario = CursorFuncionario(true);
    // The hook looks in the map when it is called, so a situation added after SetUp is seen by the
    // next Calcular. The pointer goes into a std::map node and stays valid while others are added;
    // null means the employee does not have the situation.
    s.pack().FGetHorasPreCalc = [this](TnTipoSit t) -> TDadosSituacao* {
      auto it = situacoes.find(t);
      return it == situacoes.end() ? nullptr : &it->second;
    };
    s.pack().FExisteValoresLancadoEventoVariavel = [](int) { return false; };
  }
  // An empty tiposHabilitados leaves the event with no enabled type. The event cursor is
  // positioned again on each call because a test may have replaced FcurEvento since the last one.
  bool Calcular(const std::string& estrut, int tipoCalc, std::vector<int> tiposHabilitados) {
    s.c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipoCalc);
    std::vector<std::pair<int, int>> pares;
    for (int t : tiposHabilitados) pares.emplace_back(kEvento, t);
    s.c.FcurEventoTipoCalc = CursorPares(pares);
    s.pack().SetEstruturaEventoPack(estrut);
    s.c.FcurEvento->FindKey({pl::Variant(kEvento)});
    return s.pack()._CalcularEvento(kEvento);
  }
  // Situations add up within a test, so the checks that need their absence must come first.
  void Situacao(TnTipoSit t) { situacoes[t] = TDadosSituacao(t, 60, 0); }

  TCenario s{{{.Codigo = kEvento}}};
  std::map<TnTipoSit, TDadosSituacao> situacoes;
};

TEST_F(Aplicabilidade, TipoDoCalculoEEstruturas) {
  struct Caso {
    std::string Estrut;
    int Tipo;
    std::vector<int> Habilitados;
    bool Recebe13;
    bool Esperado;
  } casos[] = {
      {"01.01.01.01", 1, {1}, true, true},
      {"01.01.01.01", 1, {5}, true, false},
      // Type 15 never takes these two structures, even when enabled.
      {"03.01.51.02", 15, {15}, true, false},
      {"03.02.51.02", 15, {15}, true, false},
      {"03.03.51.02", 15, {15}, true, true},
      // Without the 13th-salary flag no 13th event.
      {"04.02.01.01", 21, {21}, false, false},
      {"05.12.01.01", 60, {60}, false, false},
      {"97.02.04", 1, {1}, false, false},
      {"04.02.01.01", 21, {21}, true, true},
      // A 13th advance event in a monthly payroll takes the settings of type 20.
      {"04.01.01.01", 1, {20}, true, true},
      {"04.01.01.02", 1, {20}, true, false},
      // Type 8 takes the monthly settings for salary structures only.
      {"01.02.01.01", 8, {1}, true, true},
      {"01.01.14.01", 8, {1}, true, false},
      {"01.01.16.01", 8, {1}, true, false},
      // Termination complement takes the termination settings.
      {"01.01.01.01", 61, {60}, true, true},
  };
  for (const auto& k : casos) {
    s.c.FcurFuncionario = CursorFuncionario(k.Recebe13);
    EXPECT_EQ(Calcular(k.Estrut, k.Tipo, k.Habilitados), k.Esperado) << k.Estrut << " tipo " << k.Tipo;
  }
}

TEST_F(Aplicabilidade, DecimoTerceiroDeDezembroPorOutroTipo) {
  s.c.FCompet = EncodeDate(2024, 3, 1);
  // Only type 21 is enabled while the payroll runs as type 1, so the answer turns on the
  // competence: refused in March, accepted in December.
  EXPECT_FALSE(Calcular("04.02.01.01", 1, {21}));
  s.c.FCompet = EncodeDate(2024, 12, 1);
  EXPECT_TRUE(Calcular("04.02.01.01", 1, {21}));
  // Back in March, so that December cannot be the reason for the next yes. That call runs as type
  // 60 with FRescisao13 set and only type 21 enabled.
  s.c.FCompet = EncodeDate(2024, 3, 1);
  s.c.FRescisao13 = "Complem";
  EXPECT_TRUE(Calcular("04.02.01.01", 60, {21}));
  s.c.FRescisao13.clear();
  EXPECT_TRUE(Calcular("04.02.01.01", 23, {23}));
}

TEST_F(Aplicabilidade, DecimoTerceiroJaCalculadoEmOutroMesAvisaERecusa) {
  // A 13th salary already calculated for company 1 and contract 7 in period 202406. The notice
  // must carry the same three values, which shows that this row was found.
  s.c.FcurFunc13 = Cursor({{"E"}, {"F"}, {"P"}}, {{1, 7, 202406}}, "E;F");
  EXPECT_FALSE(Calcular("04.01.01.01", 1, {1}));
  const auto& grupos = s.c.FGerenteAviso->Grupos();
  ASSERT_FALSE(grupos.empty());
  const auto& item = grupos.back().Itens.back();
  EXPECT_EQ(item.Tipo, pl::ntMsgIncosistencia);
  EXPECT_EQ(item.Texto,
            "Funcionário já possui 13º Salário calculado em mês diferente de dezembro, Período de Cálculo : "
            "202406.");
  EXPECT_EQ(item.Empresa, 1);
  EXPECT_EQ(item.Contrato, 7);
}

TEST_F(Aplicabilidade, SituacoesDaRescisao) {
  EXPECT_FALSE(Calcular("05.08.01.01", 60, {60}));
  for (const char* e : {"05.08.07.02", "05.08.08.02", "05.08.09.02"}) EXPECT_TRUE(Calcular(e, 60, {60})) << e;
  EXPECT_FALSE(Calcular("05.13.01.01", 60, {60}));
  EXPECT_FALSE(Calcular("05.02.01.01", 60, {60}));
  Situacao(tntsAvisoPrevioIndenizado);
  EXPECT_TRUE(Calcular("05.08.01.01", 60, {60}));
  EXPECT_TRUE(Calcular("05.13.01.01", 60, {60}));
  EXPECT_FALSE(Calcular("05.02.01.01", 60, {60}));
  Situacao(tntsFimContratoEmpresa);
  EXPECT_TRUE(Calcular("05.02.01.01", 60, {60}));
  // Twelfths of the 13th with maternity leave.
  EXPECT_FALSE(Calcular("05.14.01.01", 60, {60}));
  s.pack().FPegarAvosCalculado = [] {
    TInformAvos a;
    a.Avos13LicMat = 2;
    return a;
  };
  EXPECT_TRUE(Calcular("05.14.01.01", 60, {60}));
}

TEST_F(Aplicabilidade, TipoDeContratoESituacoesDoEvento) {
  // The rows list contract types to leave out: the employee has type 1, so a row for 1 refuses the
  // event and a row for 2 does not.
  s.c.FcurEventoTpContr = CursorPares({{kEvento, 1}});
  EXPECT_FALSE(Calcular("01.01.01.01", 1, {1}));
  s.c.FcurEventoTpContr = CursorPares({{kEvento, 2}});
  EXPECT_TRUE(Calcular("01.01.01.01", 1, {1}));
  s.c.FcurEventoSituacao = Cursor({{"E"}, {"X"}, {"S"}}, {{kEvento, 0, 80}}, "E");
  // The situation row refuses nothing by itself; the answer changes once the employee has the
  // situation.
  EXPECT_TRUE(Calcular("01.01.01.01", 1, {1}));
  Situacao(tntsAvisoPrevioIndenizado);
  EXPECT_FALSE(Calcular("01.01.01.01", 1, {1}));
  // 13th-salary events ignore the situations.
  EXPECT_TRUE(Calcular("04.02.01.01", 21, {21}));
}

TEST_F(Aplicabilidade, Selecoes) {
  s.c.FcurEventoSelecao = CursorPares({{kEvento, 9}});
  s.c.FcurFuncCargo = Cursor({{"E"}, {"F"}, {"X"}, {"C"}}, {{1, 7, 0, 33}});
  struct Caso {
    int Tipo, IncExc;
    bool Esperado;
  } casos[] = {
      {4, 1, false}, {4, 2, true},  // job 33 is not selection 9
  };
  for (const auto& k : casos) {
    s.c.FcurSelecao = Cursor({{"S"}, {"T"}, {"I"}}, {{9, k.Tipo, k.IncExc}}, "S");
    EXPECT_EQ(Calcular("01.01.01.01", 1, {1}), k.Esperado) << k.Tipo << "/" << k.IncExc;
  }
  s.c.FcurFuncCargo = Cursor({{"E"}, {"F"}, {"X"}, {"C"}}, {{1, 7, 0, 9}});
  s.c.FcurSelecao = Cursor({{"S"}, {"T"}, {"I"}}, {{9, 4, 1}}, "S");
  // Job 9 now matches, so both answers turn over: inclusion accepts and exclusion refuses.
  EXPECT_TRUE(Calcular("01.01.01.01", 1, {1}));
  s.c.FcurSelecao = Cursor({{"S"}, {"T"}, {"I"}}, {{9, 4, 2}}, "S");
  EXPECT_FALSE(Calcular("01.01.01.01", 1, {1}));
  // Employee selection.
  s.c.FcurSelecao = Cursor({{"S"}, {"T"}, {"I"}}, {{9, 1, 1}}, "S");
  s.c.FcurFuncSelecao = Cursor({{"E"}, {"F"}, {"S"}}, {{1, 7, 9}}, "E;F;S");
  EXPECT_TRUE(Calcular("01.01.01.01", 1, {1}));
  // This row belongs to contract 8, so contract 7 is not in the selection and inclusion fails.
  s.c.FcurFuncSelecao = Cursor({{"E"}, {"F"}, {"S"}}, {{1, 8, 9}}, "E;F;S");
  EXPECT_FALSE(Calcular("01.01.01.01", 1, {1}));
  // Other company without apportionment in the company.
  s.c.FcurSelecao = Cursor({{"S"}, {"T"}, {"I"}}, {{9, 6, 2}}, "S");
  s.c.FUtilRateio = false;
  EXPECT_FALSE(Calcular("01.01.01.01", 1, {1}));
  // A selection that does not exist changes nothing.
  s.c.FcurSelecao = Cursor({{"S"}, {"T"}, {"I"}}, {{10, 4, 1}}, "S");
  EXPECT_TRUE(Calcular("01.01.01.01", 1, {1}));
}

TEST_F(Aplicabilidade, RegrasFinais) {
  // Complementary payrolls never take the 13th advance.
  EXPECT_FALSE(Calcular("04.01.01.01", 5, {5}));
  // Tax bases being recalculated.
  s.c.FRecalcBaseImpostos = true;
  for (const char* e : {"98.06.01", "98.06.02", "98.06.03"}) EXPECT_FALSE(Calcular(e, 1, {1})) << e;
  EXPECT_TRUE(Calcular("98.06.04", 1, {1}));
  s.c.FRecalcBaseImpostos = false;
  // Procedures 55 and 81 are not calculated in type 5.
  s.c.FcurEvento = CursorEventos({{.Codigo = kEvento, .Proced = 55}});
  EXPECT_FALSE(Calcular("01.01.01.01", 5, {5}));
  // Procedure 55 is accepted in type 1, so its number does not refuse the event by itself.
  EXPECT_TRUE(Calcular("01.01.01.01", 1, {1}));
  // Termination: "01.01.16.03" only when no "01.01.16.05" event exists.
  s.c.FCloneCurEventoEstrut = Cursor({{"ESTRUT", pl::ftString}}, {{std::string("01.01.16.05")}}, "ESTRUT");
  // No type is enabled in these two calls, so the yes below does not come from the table of
  // enabled types.
  EXPECT_FALSE(Calcular("01.01.16.03", 60, {}));
  s.c.FCloneCurEventoEstrut = Cursor({{"ESTRUT", pl::ftString}}, {{std::string("01.01.16.04")}}, "ESTRUT");
  EXPECT_TRUE(Calcular("01.01.16.03", 60, {}));
}

TEST_F(Aplicabilidade, EventosDeFeriasSoNoCalculoDeFerias) {
  std::vector<TColuna> colunas;
  for (int i = 0; i < 31; ++i)
    colunas.push_back({"C" + std::to_string(i),
                       i == 23 || i == 10 ? pl::ftBoolean : (i == 24 ? pl::ftString : pl::ftInteger)});
  std::vector<pl::Variant> l(31, pl::Variant(0));
  // The row starts as integer zeros, so the boolean and string positions get values of their own
  // type.
  l[10] = false;
  l[23] = true;
  l[24] = "0";
  s.c.curReciboFerias = Cursor(colunas, {l});
  // The type asked for is enabled in each of the four calls, so a refusal cannot come from the
  // table of types. 97.01.06 goes with type 50 and 97.06.02 with type 1, and each is refused in
  // the other.
  EXPECT_TRUE(Calcular("97.01.06", 50, {50}));
  EXPECT_FALSE(Calcular("97.01.06", 1, {1}));
  EXPECT_FALSE(Calcular("97.06.02", 50, {50}));
  EXPECT_TRUE(Calcular("97.06.02", 1, {1}));
}

TEST_F(Aplicabilidade, AfastamentoSemTerminoAvisaSemMudarAResposta) {
  std::vector<TColuna> colunas;
  for (int i = 0; i < 25; ++i)
    colunas.push_back({"C" + std::to_string(i), i == 10 ? pl::ftDate : pl::ftInteger});
  std::vector<pl::Variant> l(25, pl::Variant(0));
  l[0] = 1;
  l[1] = 7;
  // The only date in the row lies months before the November competence set below.
  l[10] = D(EncodeDate(2024, 2, 10));
  l[24] = 2;
  s.c.FcurAfastamento = Cursor(colunas, {l});
  s.c.FCompet = EncodeDate(2024, 11, 1);
  EXPECT_TRUE(Calcular("04.02.01.01", 21, {21}));
  const auto& grupos = s.c.FGerenteAviso->Grupos();
  ASSERT_EQ(grupos.size(), 1u);
  EXPECT_EQ(grupos[0].Titulo,
            "Funcionários com Afastamento na competência sem Data do Término preenchida, favor verificar.");
  EXPECT_EQ(grupos[0].Tipo, pl::ntMsgConfirmacao);
  ASSERT_EQ(grupos[0].Itens.size(), 1u);
  EXPECT_EQ(grupos[0].Itens[0].Contrato, 7);
  // A monthly payroll with no 13th salary calculated in the period gives no notice.
  s.c.FGerenteAviso->LimparTodosOsAvisos();
  // The leave row is still in place and the old notices are gone, so an empty list means that this
  // call gave none.
  EXPECT_TRUE(Calcular("01.01.01.01", 1, {1}));
  EXPECT_TRUE(s.c.FGerenteAviso->Grupos().empty());
}

}  // namespace
