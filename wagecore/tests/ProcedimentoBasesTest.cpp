/*
 * Checks how an event's result is built from the results of other events and from formulas, and
 * how the memory of calculation writes this down. Base rows and formulas feed totals kept by
 * event, class type and type code; the test procedure reads them through GetTotalTipoBase and sets
 * the value. The memory is one shared object, so its tests start a new one before they run and
 * then compare the finished text. The last tests cover a vacation paid by the days of the month
 * and the order of the apportionment calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using teste_container::Cursor;

// Event 100 built on events 10 (300.00), 20 (100.00), 30 (0) and 40.
class BasesEvento : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Calculado(10, 300);
    s.Calculado(20, 100);
    s.Calculado(30, 0);
    // Value 50, base 500 and reference 30: three different numbers, so a test can tell which of
    // them a type has taken.
    s.Calculado(40, 50, 500, 30);
    // The step run for an event: its value becomes the total of its value types, 1 to 10 and 91 to
    // 94, formulas included.
    s.proc.Passo = [this](int e) { s.proc.SetResultadoValor(s.proc.GetTotalTipoBase(e, 0, tbValores)); };
  }
  TCenario s{{{.Codigo = 100, .Descricao = "Adicional"},
              {.Codigo = 10, .Descricao = "Salário"},
              {.Codigo = 20, .Descricao = "Desconto"},
              {.Codigo = 30, .Descricao = "Prêmio"},
              {.Codigo = 40, .Descricao = "Extra"}}};
};

TEST_F(BasesEvento, SinalDaLinhaSomaOuSubtraiNoTotalDoTipo) {
  // A row reads event, sign, base event and type. The total of type 1 is 300 - 100 + 0 = 200.
  s.c.FcurEventoBase = CursorBase({{100, 1, 10, 1}, {100, -1, 20, 1}, {100, 1, 30, 1}});
  s.c.FcurEventoFormula = CursorFormula({{100, 91, "25"}, {200, 91, "1000"}});
  s.Executar(100);
  EXPECT_DOUBLE_EQ(s.c.EncontrarTipo(100, 0, 1)->Total, 200);
  EXPECT_DOUBLE_EQ(s.Evento(100).Valor, 225);  // tbValores adds the formula of type 91, not another event's
  // A second run of the same event starts the types of its base rows from zero.
  s.Executar(100);
  // If the totals were not cleared between runs, this would be 400.
  EXPECT_DOUBLE_EQ(s.c.EncontrarTipo(100, 0, 1)->Total, 200);
}

TEST_F(BasesEvento, ProcedimentoVinteETresIgnoraNoturnoDasBases) {
  s.c.FcurEvento = CursorEventos({{.Codigo = 100, .Proced = 23}});
  // For procedure 23 the rows of types 6 and 28 are dropped before they reach Tipos. A tuple there
  // holds the base event at position 1 and the type at position 2.
  s.c.FcurEventoBase = CursorBase({{100, 1, 10, 6}, {100, 1, 10, 1}, {100, 1, 20, 28}});
  s.Executar(100);
  ASSERT_EQ(s.proc.Tipos.size(), 1u);
  EXPECT_EQ(std::get<2>(s.proc.Tipos[0]), 1);
}

TEST_F(BasesEvento, TipoVinteESeteSoNoCalculoNovoDeProfessor) {
  // This test does not turn on FUtilCalcProfNovo, so the type 27 row is passed over and the other
  // two keep their order.
  s.c.FcurEventoBase = CursorBase({{100, 1, 10, 27}, {100, 1, 10, 1}, {100, 1, 10, 16}});
  s.Executar(100);
  std::vector<int> tipos;
  for (const auto& t : s.proc.Tipos) tipos.push_back(std::get<2>(t));
  EXPECT_EQ(tipos, (std::vector<int>{1, 16}));
}

TEST_F(BasesEvento, QuebraDeCaixaPorValorSoPeloEvento5052) {
  // With tnqcValor a type 16 row counts here only from event 5052: the first row goes and the
  // second stays. The third is of type 1, so event 10 is kept.
  s.c.FcurEventoBase = CursorBase({{100, 1, 10, 16, 11}, {100, 1, 5052, 16, 11}, {100, 1, 10, 1, 11}});
  s.pack().FPegarTipoQuebraCaixa = [] { return tnqcValor; };
  s.Executar(100);
  std::vector<int> utils;
  for (const auto& t : s.proc.Tipos) utils.push_back(std::get<1>(t));
  EXPECT_EQ(utils, (std::vector<int>{5052, 10}));
}

TEST(TotaisTipo, LeiturasPorEspecie) {
  TCenario s({{.Codigo = 100}});
  TmoxOProcedBasePack& p = s.pack();
  // Writes a total straight into the container, so the readings are tested without running an
  // event.
  auto total = [&](int tipo, double v) { s.c.EncontrarTipo(100, 0, tipo)->Total = v; };
  total(61, 4);
  total(62, 6.5);  // hour averages 10.5 -> 10
  // Halves go to the even number: 4 + 6.5 = 10.5 gives 10, and with type 63 added 11.5 gives 12.
  // Rounding halves up would give 11 here.
  EXPECT_DOUBLE_EQ(p._GetTotalTipoBase(100, 0, tbMediasHora), 10);
  total(63, 1);  // 11.5 -> 12
  EXPECT_DOUBLE_EQ(p._GetTotalTipoBase(100, 0, tbMediasHora), 12);
  total(95, 60);
  // The total of type 95 comes back as stored; this reading does not divide it.
  EXPECT_DOUBLE_EQ(p._GetTotalTipoBase(100, 0, tbValoresDiv6), 60);
  total(90, 7);
  total(88, 9);
  s.c.EncontrarTipo(100, 0, 88)->TotalBase = 40;
  // Types 90 and 88 are filled but lie outside this group, so it stays 0.
  EXPECT_DOUBLE_EQ(p._GetTotalTipoBase(100, 0, tbRefValoresAcrescentar), 0);
  // With tbPorCodigo the second argument is the type code to read.
  EXPECT_DOUBLE_EQ(p._GetTotalTipoBase(100, 88, tbPorCodigo), 9);
  // For the same type 88, trBase takes TotalBase, 40, and not Total, 9.
  EXPECT_DOUBLE_EQ(p._GetTotalTipoBaseRet(100, 0, tbBasesAcrescentar, trBase), 40);
  EXPECT_DOUBLE_EQ(p._GetTotalTipoBaseRet(100, 0, tbValores, trBase), 0);
  EXPECT_DOUBLE_EQ(p._GetTotalTipoBaseRet(100, 0, tbValoresAcrescentar, trValor), 7);
}

TEST(TotaisTipo, ProfessorSomaOsTiposDeAula) {
  TCenario s({{.Codigo = 100}});
  s.c.FUtilCalcProfNovo = true;
  for (int tipo : {1, 2}) {
    auto contrato = std::make_unique<TContratoTipoAula>();
    contrato->CodigoProfTipoAula = tipo;
    s.c.FContratosTipoAula[tipo] = std::move(contrato);
  }
  // The second argument is the class type. Nothing is stored under class type 0, so the reading
  // for 0 has to go through the contracts: 10 + 5 = 15.
  s.c.EncontrarTipo(100, 1, 3)->Total = 10;
  s.c.EncontrarTipo(100, 2, 5)->Total = 5;
  EXPECT_DOUBLE_EQ(s.pack()._GetTotalTipoBase(100, 0, tbValores), 15);
  // The reading must not leave the class type of the last contract selected.
  EXPECT_EQ(s.pack().FCodigoProfTipoAula, 0);
}

TEST(TotaisTipo, FormulaGuardaOValorDaSimulacao) {
  TCenario s({{.Codigo = 100}});
  TnSimulaFormula simula;
  simula.CodigoEvento = 100;
  simula.CodigoTipo = 41;
  s.c.FSimulado = tsCalMen;
  // The container keeps only the address, so simula must live until the run is over. Its event 100
  // and type 41 match the formula row, so the 42 goes to simula as well as to the total.
  s.c.FSimulaFormula = &simula;
  s.c.FcurEventoFormula = CursorFormula({{100, 41, "2 * 21"}});
  s.Executar(100);
  EXPECT_DOUBLE_EQ(simula.Valor, 42);
  EXPECT_DOUBLE_EQ(s.c.EncontrarTipo(100, 0, 41)->Total, 42);
}

// ---- Memory of calculation ---------------------------------------------------------------

class MemoriaEvento : public BasesEvento {
 protected:
  // The base SetUp comes first because it fills the scenario. NovaMemoria then starts afresh,
  // since MemCalc() is shared and the tests compare the whole text.
  void SetUp() override {
    BasesEvento::SetUp();
    s.c.FUtilMemCalc = true;
    pl::MemCalc()->NovaMemoria();
    pl::MemCalc()->GerarMemCalculoID("Memória", "Empresa: 1 Funcionário: 7");
  }
  // An event starts with a skeleton of groups, so the ones left without content have to be removed
  // before the text is made.
  std::string Texto() {
    pl::MemCalc()->LimparRegistrosInvalidos();
    return pl::MemCalc()->ParaTexto();
  }
};

TEST_F(MemoriaEvento, LinhasDosTiposEFormulas) {
  // The group line counts the base rows only: 300 - 100 = 200. The value adds the formulas, 0 and
  // 300 / 2 = 150, and gives 350. Event 30, worth 0, leaves no line, while the formula worth 0
  // does. Type 87 writes a line each for the value, reference and base of event 40; its 50 is
  // outside tbValores and so not in the 350.
  s.c.FcurEventoBase = CursorBase({{100, 1, 10, 1}, {100, -1, 20, 1}, {100, 1, 30, 1}, {100, 1, 40, 87}});
  s.c.FcurEventoFormula = CursorFormula({{100, 91, "0"}, {100, 92, "EventoValor(10) / 2"}});
  s.Executar(100);
  EXPECT_EQ(Texto(),
            "Memória\n"
            "Empresa: 1 Funcionário: 7\n"
            "  100 - Adicional\n"
            "    Base Cálculo = 0,00\n"
            "      Valores (Tipos: 1 a 10 e 91 a 94) = 200,00\n"
            "        (+)  Fórmula [91]: 0 = 0,00\n"
            "        (+)  Fórmula [92]: EventoValor(10) / 2 = 150,00\n"
            "        (+) 10 - Salário (1: Valor do Evento) = 300,00\n"
            "        (-) 20 - Desconto (1: Valor do Evento) = 100,00\n"
            "      Valor, Ref. e Base Acrescentar (Tipo: 87) = 50,00\n"
            "        (+) 40 - Extra (87: Valor do Evento) = 50,00\n"
            "        (+) 40 - Extra (87: Referência do Evento) = 30,00\n"
            "        (+) 40 - Extra (87: Base do Evento) = 500,00\n"
            "    Valor = 350,00\n");
}

TEST_F(MemoriaEvento, FormulaECalculoDoValor) {
  // The formula and calculation texts are only shown, not evaluated. The value is the 1000 set
  // here, and the memory writes it after the calculation text.
  s.proc.Passo = [this](int) {
    s.proc.SetResultadoValor(1000);
    s.proc.SetFormulaValor("Salário / 30 * Dias");
    s.proc.SetCalculoValor("3.000,00 / 30 * 10");
    s.proc.SetFormulaBase("");
    s.proc.SetCalculoBase("");
  };
  s.Executar(100);
  EXPECT_EQ(Texto(),
            "Memória\n"
            "Empresa: 1 Funcionário: 7\n"
            "  100 - Adicional\n"
            "    Base Cálculo = 0,00\n"
            "    Valor = 1.000,00\n"
            "      Fórmula: Salário / 30 * Dias\n"
            "      Cálculo: 3.000,00 / 30 * 10 = 1.000,00\n");
}

TEST_F(MemoriaEvento, EventoSemValorPerdeSuasLinhas) {
  // Event 30 is worth 0, so event 100 is worth 0 too and even its title line goes.
  s.c.FcurEventoBase = CursorBase({{100, 1, 30, 1}});
  s.Executar(100);
  EXPECT_EQ(Texto(), "Memória\nEmpresa: 1 Funcionário: 7\n");
}

TEST_F(MemoriaEvento, EventosDeTotalNaoEscrevemLinhas) {
  for (int evento : {5001, 5020}) {
    s.c.FcurEvento = CursorEventos({{.Codigo = evento}});
    s.c.FCloneCurEvento = CursorEventos({{.Codigo = evento}});
    // The value is 10, so the missing lines are due to the event number and not to the rule for
    // events without a value.
    s.proc.Passo = [this](int) { s.proc.SetResultadoValor(10); };
    s.Executar(evento);
  }
  EXPECT_EQ(Texto(), "Memória\nEmpresa: 1 Funcionário: 7\n");
  // Event 5054 is written like a common event. Both event cursors are changed together so that
  // they describe the same event.
  s.c.FcurEvento = CursorEventos({{.Codigo = 5054, .Descricao = "Líquido"}});
  s.c.FCloneCurEvento = CursorEventos({{.Codigo = 5054, .Descricao = "Líquido"}});
  s.Executar(5054);
  EXPECT_EQ(Texto(),
            "Memória\n"
            "Empresa: 1 Funcionário: 7\n"
            "  5054 - Líquido\n"
            "    Base Cálculo = 0,00\n"
            "    Valor = 10,00\n");
}

TEST_F(MemoriaEvento, GruposDoEsqueletoEmOrdem) {
  // The skeleton is built without running the event, so its code is set by hand. Nothing has been
  // cleared away yet, which is why the empty groups can be listed.
  s.pack().FCodigoEvento = 100;
  s.pack().IniciarMemCalcEvento();
  const auto grupos = pl::MemCalc()->Filhos(pl::MemCalc()->IdBase);
  std::vector<std::string> textos;
  for (int id : grupos) textos.push_back(pl::MemCalc()->Linha(id)->Texto);
  const std::vector<std::string> esperado = {"Valores (Tipos: 1 a 10 e 91 a 94)",
                                             "Valores (Tipos: 95)",
                                             "Avos (Tipos: 11 a 15)",
                                             "Valores Hora (Tipos: 16 a 30)",
                                             "Bases (Tipos: 31 a 40)",
                                             "Fixo (Tipos: 41 a 50)",
                                             "Referências (Tipos: 51 a 60)",
                                             "Médias Hora (Tipos: 61 a 70)",
                                             "Médias Valor (Tipos: 71 a 80)",
                                             "Valor Acrescentar Proporcional Adto 13º (Tipo: 82)",
                                             "Valor Acrescentar Sem Descontar Adto 13º (Tipo: 83)",
                                             "Referência e Base Acrescentar (Tipo: 84)",
                                             "Valor e Base Acrescentar (Tipo: 85)",
                                             "Valor e Ref. Acrescentar (Tipo: 86)",
                                             "Valor, Ref. e Base Acrescentar (Tipo: 87)",
                                             "Base Acrescentar (Tipo: 88)",
                                             "Referência Acrescentar (Tipo: 89)",
                                             "Valor Acrescentar (Tipo: 90)"};
  EXPECT_EQ(textos, esperado);
  // Each type code hangs under its group; codes without one under the base line.
  const std::vector<std::pair<int, std::string>> casos = {{12, "Valores (Tipos: 1 a 10 e 91 a 94)"},
                                                          {95, "Valores (Tipos: 95)"},
                                                          {11, "Avos (Tipos: 11 a 15)"},
                                                          {27, "Valores Hora (Tipos: 16 a 30)"},
                                                          {84, "Referência e Base Acrescentar (Tipo: 84)"},
                                                          {90, "Valor Acrescentar (Tipo: 90)"},
                                                          {13, "Base Cálculo"},
                                                          {99, "Base Cálculo"}};
  // The group depends on the code itself and not on the range in the heading: 12 lands under the
  // values of types 1 to 10, and 13 under the base line.
  for (const auto& [tipo, texto] : casos)
    EXPECT_EQ(pl::MemCalc()->Linha(s.c.CodigoTipoIDMemCalc(tipo))->Texto, texto) << tipo;
}

TEST_F(MemoriaEvento, ExcecaoDeMediaDoSindicato) {
  std::vector<teste_container::TColuna> func;
  for (int i = 0; i < 47; ++i) func.push_back({"C" + std::to_string(i)});
  std::vector<pl::Variant> linhaFunc(47, pl::Variant(0));
  // Position 3 is the union. The 9 links the employee to the exception rows below, which start
  // with the same number.
  linhaFunc[3] = 9;
  s.c.FcurFuncionario = Cursor(func, {linhaFunc});
  // In the text the 2 appears as the currency and the 4 as the conversion day.
  s.c.FcurSindExcecaoMedia = Cursor({{"C0"}, {"C1"}, {"C2"}, {"C3"}, {"C4"}, {"C5"}}, {{9, 1, 2, 4, 0, 1}});
  s.c.FcurSindExcecaoMediaEvento =
      Cursor({{"CODIGOSIND"}, {"CODIGOEVENTO"}}, {{9, 50}, {9, 100}}, "CODIGOSIND;CODIGOEVENTO");
  // Positions 2 to 4 are 12 months, the 6 highest averages and divisor 10; the text prints the
  // divisor before the 6.
  s.c.FcurSindExcecaoMediaDet = Cursor({{"C0"}, {"C1"}, {"C2"}, {"C3"}, {"C4"}}, {{9, 1, 12, 6, 10}});
  std::vector<teste_container::TColuna> recibo;
  for (int i = 0; i < 17; ++i)
    recibo.push_back({"C" + std::to_string(i), (i == 5 || i == 16) ? pl::ftDate : pl::ftInteger});
  std::vector<pl::Variant> linhaRecibo(17, pl::Variant(0));
  // Positions 5 and 16 are the start and end of the acquisition period shown in the text.
  linhaRecibo[5] = teste_container::D(pl::EncodeDate(2023, 2, 1));
  linhaRecibo[16] = teste_container::D(pl::EncodeDate(2024, 1, 31));
  s.c.curReciboFerias = Cursor(recibo, {linhaRecibo});
  // The cursor starts on row 1 while event 100 is in row 2, so RecNo() is 1 after the run only if
  // the search puts the position back.
  s.c.FcurSindExcecaoMediaEvento->First();
  // With no step set, the value comes from Valores, here 10.
  s.proc.Passo = nullptr;
  s.proc.Valores[0] = 10;
  s.Executar(100);
  EXPECT_EQ(s.c.FcurSindExcecaoMediaEvento->RecNo(), 1);  // position kept
  EXPECT_EQ(Texto(),
            "Memória\n"
            "Empresa: 1 Funcionário: 7\n"
            "  100 - Adicional\n"
            "    Meses Média Exceção = 12,00\n"
            "    Divisor Média Exceção = 10,00\n"
            "    Maior Média Exceção = 6,00\n"
            "    Tipo Média Horas Extra Exceção (Média Hora Extra Aquisitivo) = 1,00\n"
            "    Período Aquisitivo: 01/02/2023 à 31/01/2024\n"
            "    Moeda Exceção = 2,00\n"
            "    Dia Conversão Exceção: Índice Acumulado = 4,00\n"
            "    Base Cálculo = 0,00\n"
            "    Valor = 10,00\n");
}

}  // namespace

namespace {

using namespace teste_procedimento;
using teste_container::Cursor;

// A monthly-paid employee whose vacation is paid by the days of the month:
// the memory shows the base amount by the days of the competence, the total
// keeps the amount itself.
TEST(MemoriaFeriasMensalista, ValorMostradoPelosDiasDoMes) {
  TCenario s({{.Codigo = 100, .Proced = 31, .Estrut = "03.01.50.01", .Descricao = "Férias"},
              {.Codigo = 10, .Descricao = "Salário"}});
  s.c.FCodigoTipoCalc = tncfNormal;
  // March has 31 days, so the 300.00 is shown as 300 / 30 * 31 = 310.00.
  s.c.FCompet = pl::EncodeDate(2024, 3, 1);
  s.c.FcurFuncSalario = Cursor({{"C0"}, {"C1"}, {"C2"}}, {{1, 7, 1}});
  s.c.curSindicato = Cursor({{"C0"}, {"C1"}, {"C2"}, {"C3"}}, {{0, 0, 0, 4}});
  s.c.FcurEventoBase = CursorBase({{100, 1, 10, 1, 31}});
  s.Calculado(10, 300);
  s.c.FUtilMemCalc = true;
  pl::MemCalc()->NovaMemoria();
  pl::MemCalc()->GerarMemCalculoID("Memória", "Empresa: 1 Funcionário: 7");
  s.proc.Passo = [&s](int e) { s.proc.SetResultadoValor(s.proc.GetTotalTipoBase(e, 0, tbValores)); };
  s.Executar(100);
  // If the amount converted for display reached the total, this would be 310.
  EXPECT_DOUBLE_EQ(s.Evento(100).Valor, 300);
  pl::MemCalc()->LimparRegistrosInvalidos();
  EXPECT_EQ(pl::MemCalc()->ParaTexto(),
            "Memória\n"
            "Empresa: 1 Funcionário: 7\n"
            "  100 - Férias\n"
            "    Base Cálculo = 0,00\n"
            "      Valores (Tipos: 1 a 10 e 91 a 94) = 310,00\n"
            "        (+) 10 - Salário (1: Valor do Evento) = 310,00\n"
            "    Valor = 300,00\n");
}

}  // namespace

namespace {

using namespace teste_procedimento;

// With apportionment, an hour event of a procedure other than 16 takes the
// employee's apportionment at its first hour-value row, and its later rows
// add no apportionment of their own.
TEST(BasesRateio, EventoHoraTomaORateioDoEmpregadoUmaVez) {
  TCenario s({{.Codigo = 100, .Proced = 5, .Refer = 1}, {.Codigo = 10}, {.Codigo = 20}});
  s.c.FUtilRateio = true;
  s.c.FcurEventoBase = CursorBase({{100, 1, 10, 1}, {100, 1, 10, 17}, {100, 1, 20, 18}, {100, 1, 20, 1}});
  std::vector<std::string> rateio;
  // The two hooks record the order of the calls: the word stands for the employee's apportionment,
  // a number for the base event of a single row.
  s.pack().FMontarRateio = [&rateio](int) { rateio.push_back("rateio"); };
  s.pack().FMontarRateioBase = [&rateio](int, int util, std::int8_t) {
    rateio.push_back(std::to_string(util));
  };
  s.Executar(100);
  // Row by row: type 1 apportions by event 10, type 17 brings in the employee's apportionment, and
  // the type 18 row and the last type 1 row add nothing.
  EXPECT_EQ(rateio, (std::vector<std::string>{"10", "rateio"}));

  // Procedure 16 apportions by each base event, hour rows included.
  TCenario p({{.Codigo = 100, .Proced = 16, .Refer = 1}, {.Codigo = 10}, {.Codigo = 20}});
  p.c.FUtilRateio = true;
  p.c.FcurEventoBase = CursorBase({{100, 1, 10, 17}, {100, 1, 20, 18}});
  // The list is shared with the first scenario and must be emptied, or its two entries would come
  // first.
  rateio.clear();
  p.pack().FMontarRateio = [&rateio](int) { rateio.push_back("rateio"); };
  p.pack().FMontarRateioBase = [&rateio](int, int util, std::int8_t) {
    rateio.push_back(std::to_string(util));
  };
  p.Executar(100);
  // The hour rows 17 and 18 each apportion by their own event, and the employee's apportionment is
  // not called.
  EXPECT_EQ(rateio, (std::vector<std::string>{"10", "20"}));
}

}  // namespace
