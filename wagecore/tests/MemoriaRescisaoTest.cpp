// Calculation memory of a termination's remunerations: the months before it
// for the unemployment insurance, the last remuneration (13966) and the
// CAGED remuneration; the remuneration of each class type of a resilição.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/results/nmoxOGravacaoRescisaoMemoria.h"
#include "wagecore/results/nmoxOGravacaoRescisaoRemun.h"
#include "wagecore/results/nmoxOGravacaoResilicao.h"
#include "wagecore/tests/support/MemoriaArvore.h"

namespace {

using pl::EncodeDate;
using Linhas = std::vector<std::string>;

// Drives the writers of the termination's calculation memory and compares what they leave as a
// tree of text lines. SetUp opens a memory and fills a small event table; a test then feeds month
// rows through Meses, or calls a writer directly, and reads one block back with Bloco. Headings a
// writer fills must exist before it runs, so the tests that need them add them first. In the
// expected trees two spaces mark one level down. Titles and formula lines keep 0.00, because the
// result stands in the text of the "Cálculo" line.
class MemoriaRescisao : public ::testing::Test {
 protected:
  void SetUp() override {
    mem.GerarMemCalculoID("Memória", "Funcionário 7");
    // The event table: code first, description in column 42.
    eventos = std::make_unique<pl::TnClientDataSet>();
    eventos->AddField("CODIGOEVENTO", pl::ftInteger);
    // CODIGOEVENTO takes position 0, so the 41 filler columns C1 to C41 put DESCREVENTO at
    // position 42. The description is written below by that number and not by name; one filler
    // more or less would move it.
    for (int i = 1; i < 42; ++i) eventos->AddField("C" + std::to_string(i), pl::ftInteger);
    eventos->AddField("DESCREVENTO", pl::ftString, 40);
    eventos->CreateDataSet();
    eventos->SetIndexFieldNames("CODIGOEVENTO");
    for (const auto& [codigo, descricao] : {std::pair{100, "Salário"}, std::pair{200, "Horas extras"}}) {
      eventos->Append();
      eventos->Fields(0)->SetAsInteger(codigo);
      eventos->Fields(42)->SetAsString(descricao);
      eventos->Post();
    }
  }
  // The months walked with the memory, then the memory as the run saves it.
  void Meses(const std::vector<TEventoMesRescisao>& linhas,
             const std::vector<TAfastamentoMesRescisao>& afast = {}) {
    TnMemoriaUltimosSalarios memoria(mem, eventos);
    int dias = 0;
    // With 1 June 2024 as the reference, May lands under "Penúltimo" and an earlier month under
    // "Antepenúltimo". The rows of all months go in as one list, each row carrying its month as a
    // date.
    UltimosSalarios(linhas, afast, EncodeDate(2024, 6, 1), EncodeDate(2020, 1, 1), false, dias, &memoria);
    // Comes after the walk, so a block read after Meses is what is left once the memory has been
    // cleaned. The tests that call a writer directly skip this step and read the lines as written.
    mem.LimparRegistrosInvalidos();
  }
  // The title is looked up from mem.IdRaiz, so a block can be read here only when its heading
  // hangs directly from the root. The whole subtree is returned, which makes a missing, extra or
  // reordered line fail the comparison.
  Linhas Bloco(const char* titulo) {
    return teste::ArvoreMemoria(mem, LinhaFilhaMemoria(mem, mem.IdRaiz, titulo));
  }
  // The third value picks the group of the block: 2 puts the amount under "Integral", 1 under
  // "Proporcional". Ev(5, 200, 1, 440) is thus 440 of proportional pay in May. The date is the
  // first of the month.
  static TEventoMesRescisao Ev(int mes, int codigo, int remun, double valor) {
    return {EncodeDate(2024, mes, 1), codigo, remun, valor};
  }
  // The heading an accumulator makes: name / "Base Cálculo" / both groups.
  void CabecalhoAcumulador(const char* nome, int codigoIntegral, int codigoProporcional) {
    // Each call returns the id the next level hangs from, so the order is heading, base, groups.
    // The two groups start at 0; the writer later puts its amounts into them, as in "Integral =
    // 1000.00".
    const int cab = mem.AddMemCalc(0, nome, 0, 3, mem.IdRaiz, 1, 1, 1);
    const int base = mem.AddMemCalc(0, "Base Cálculo", 0, 3, cab, 1, 1, 1);
    mem.AddMemCalc(codigoIntegral, "Integral", 0, 3, base, 1, 1, 1);
    mem.AddMemCalc(codigoProporcional, "Proporcional", 0, 3, base, 1, 1, 1);
  }

  pl::TnDMMemoriaCalculo mem;
  std::unique_ptr<pl::TnClientDataSet> eventos;
};

// April's 1 000 appears in neither block, because the leave covers 1 to 30 April. March then
// stands under "Antepenúltimo" although it is the third month back.
TEST_F(MemoriaRescisao, TresMesesComAfastamentos) {
  // March 900; April on leave all month; May 1 000 + 440 with 10 days of
  // leave. The month before the termination goes under the second header.
  Meses({Ev(3, 100, 2, 900), Ev(4, 100, 2, 1000), Ev(5, 100, 2, 1000), Ev(5, 200, 1, 440)},
        {{EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 1), EncodeDate(2024, 4, 30),
          EncodeDate(2024, 4, 30)},
         {EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 11), EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 20),
          EncodeDate(2024, 5, 31)}});
  // March has no leave, so the plain formula is used and nothing is scaled: 900 + 0 = 900.
  EXPECT_EQ(Bloco("Remuneração Seguro Desemprego Antepenúltimo"),
            (Linhas{"Remuneração Seguro Desemprego Antepenúltimo = 0.00", "  Base Cálculo = 0.00",
                    "    Integral = 0.00", "      100 - Salário = 900.00", "  Valor = 0.00",
                    "    Fórmula: (Bs Calc Integral + Bs Calc Proporcional = 0.00",
                    "    Cálculo: (900 + 0) = 900.00"}));
  // Leave from 11 to 20 May is 10 days, both ends counted. Only the proportional part is brought
  // up to 30 days: 440 / (30 - 10) * 30 = 660, and 1 000 + 660 = 1 660.
  EXPECT_EQ(
      Bloco("Remuneração Seguro Desemprego Penúltimo"),
      (Linhas{"Remuneração Seguro Desemprego Penúltimo = 0.00", "  Base Cálculo = 0.00",
              "    Proporcional = 0.00", "      200 - Horas extras = 440.00", "    Integral = 0.00",
              "      100 - Salário = 1000.00", "      100 - Salário = 1000.00", "  Valor = 0.00",
              "    Fórmula: (Bs Calc Integral + (Bs Calc Proporcional / (30 - Dias Afastamento) * 30) = 0.00",
              "    Cálculo: (1000 + (440 / (30 - 10) * 30) = 1660.00"}));
}

TEST_F(MemoriaRescisao, CadaMesSobOCabecalhoDoSeuLugar) {
  // Only the month before the termination: under the second header, the
  // first one keeps no value line.
  Meses({Ev(5, 100, 2, 1000)});
  // The heading and its base line stay even though no month used them, but no "Valor" line is
  // written.
  EXPECT_EQ(Bloco("Remuneração Seguro Desemprego Antepenúltimo"),
            (Linhas{"Remuneração Seguro Desemprego Antepenúltimo = 0.00", "  Base Cálculo = 0.00"}));
  EXPECT_EQ(Bloco("Remuneração Seguro Desemprego Penúltimo"),
            (Linhas{"Remuneração Seguro Desemprego Penúltimo = 0.00", "  Base Cálculo = 0.00",
                    "    Integral = 0.00", "      100 - Salário = 1000.00", "  Valor = 0.00",
                    "    Fórmula: (Bs Calc Integral + Bs Calc Proporcional = 0.00",
                    "    Cálculo: (1000 + 0) = 1000.00"}));
}

// An empty list differs from a list that skips the first month: here the first heading does get a
// "Valor" line, with zero and no formula under it.
TEST_F(MemoriaRescisao, SemLinhasUmValorZeradoNoPrimeiroMes) {
  Meses({});
  EXPECT_EQ(Bloco("Remuneração Seguro Desemprego Antepenúltimo"),
            (Linhas{"Remuneração Seguro Desemprego Antepenúltimo = 0.00", "  Base Cálculo = 0.00",
                    "  Valor = 0.00"}));
}

// The writers find the groups already made and fill them, then add the value block. The integral
// amount is shown on its own line and stays out of the calculation: 600 / 20 * 30 = 900 for the
// last remuneration, without the 1 000.
TEST_F(MemoriaRescisao, UltimaRemuneracaoECaged) {
  // Both groups carry the same code, yet 1 000 goes to one and 600 to the other, so the code alone
  // does not tell them apart. The CAGED heading below has a code for each.
  CabecalhoAcumulador("Remuneração Seguro Desemprego Último", 13966, 13966);
  CabecalhoAcumulador("Remuneração Caged", 13970, 13971);
  MemoriaUltimaRemuneracao(mem, 1000, 600, 20);
  // The days come from the two dates, both counted: 20/06 - 01/06 + 1 = 20, and 3 000 / 20 * 30 =
  // 4 500. The 100 of integral pay is left out of that figure.
  MemoriaRemuneracaoCaged(mem, 100, 3000, EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 20));
  EXPECT_EQ(Bloco("Remuneração Seguro Desemprego Último"),
            (Linhas{"Remuneração Seguro Desemprego Último = 0.00", "  Base Cálculo = 0.00",
                    "    Integral = 1000.00", "    Proporcional = 600.00", "  Valor = 0.00",
                    "    Bs Calc Integral = 1000.00", "    Proporcional = 0.00",
                    "      Fórmula: (Bs Calc Proporcional / Dias Rescisão * 30) = 0.00",
                    "      Cálculo: (600 / 20 * 30) = 900.00"}));
  EXPECT_EQ(Bloco("Remuneração Caged"),
            (Linhas{"Remuneração Caged = 0.00", "  Base Cálculo = 0.00", "    Integral = 100.00",
                    "    Proporcional = 3000.00", "  Valor = 0.00", "    Bs Calc Integral = 100.00",
                    "    Proporcional = 0.00",
                    "      Fórmula: (Bs Calc Proporcional / (Data Final - Data Inicial + 1) * 30) = 0.00",
                    "      Cálculo: (3000 / (20/06/2024 - 01/06/2024 + 1) * 30) = 4500.00"}));
}

TEST_F(MemoriaRescisao, SemValoresNemCabecalhoSoOValor) {
  // No accumulator reached the headings: they are made under the root, with
  // a value line and nothing under it.
  MemoriaUltimaRemuneracao(mem, 0, 0, 30);
  MemoriaRemuneracaoCaged(mem, 0, 0, EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30));
  EXPECT_EQ(Bloco("Remuneração Seguro Desemprego Último"),
            (Linhas{"Remuneração Seguro Desemprego Último = 0.00", "  Valor = 0.00"}));
  EXPECT_EQ(Bloco("Remuneração Caged"), (Linhas{"Remuneração Caged = 0.00", "  Valor = 0.00"}));
}

// The days worked are the month's days less the days to pay, 31 - 9 = 22. Class type 3 gives 440 /
// 22 * 30 + 1 000 = 1 600; class type 5 has no proportional row and gives 0 + 500.
TEST_F(MemoriaRescisao, ResilicaoUmBlocoPorTipoDeAula) {
  // May's class rows (31 days): class type 3 integral 1 000 and proportional
  // 440, class type 5 integral 500; 9 days to pay in the termination month.
  pl::TnClientDataSet remun;
  // Only VALOREVENTO is a float. The order of the names is the order of the values in AppendRecord
  // below, with DESCREVENTO added last.
  for (const char* campo : {"CODIGOPROFTIPOAULA", "REMUNRESCISAO", "VALOREVENTO", "DIASMES", "CODIGOEVENTO"})
    remun.AddField(campo, std::string(campo) == "VALOREVENTO" ? pl::ftFloat : pl::ftInteger);
  remun.AddField("DESCREVENTO", pl::ftString, 40);
  remun.CreateDataSet();
  remun.AppendRecord({3, 1, 440.0, 31, 200, std::string("Extras")});
  remun.AppendRecord({3, 2, 1000.0, 31, 100, std::string("Aulas")});
  remun.AppendRecord({5, 2, 500.0, 31, 100, std::string("Aulas")});
  // Set before the calls, since both hang their blocks from this id. The second call adds a
  // further "Base Cálculo" and "Valor" pair beside the first one and replaces nothing.
  mem.IdRemuneracaoRescisao = mem.AddMemCalc(0, "Remuneração Rescisão", 0, 0, mem.IdRaiz, 1, 1, 1);
  EXPECT_DOUBLE_EQ(CalcularRemunResilicao(&remun, 3, 9, false, 3000, &mem), 1600);
  EXPECT_DOUBLE_EQ(CalcularRemunResilicao(&remun, 5, 9, false, 3000, &mem), 500);
  // The amounts inside the "Cálculo" text use the platform's display format, so the expected text
  // is built with the same function and does not fix the separators by hand.
  const std::string p440 = pl::FormatFloat("#,##0.00", 440), p0 = pl::FormatFloat("#,##0.00", 0);
  EXPECT_EQ(
      Bloco("Remuneração Rescisão"),
      (Linhas{"Remuneração Rescisão = 0.00", "  Base Cálculo = 0.00", "    Integral = 1000.00",
              "      100-Aulas = 1000.00", "    Proporcional = 440.00", "      200-Extras = 440.00",
              "  Valor = 0.00",
              "    Fórmula: (Bs Calc Proporcional / Dias Trabalhados * 30) + Bs Calc Integral = 0.00",
              "    Cálculo: (" + p440 + " / 22 * 30) + " + pl::FormatFloat("#,##0.00", 1000) + " = 1600.00",
              "  Base Cálculo = 0.00", "    Integral = 500.00", "      100-Aulas = 500.00", "  Valor = 0.00",
              "    Fórmula: (Bs Calc Proporcional / Dias Trabalhados * 30) + Bs Calc Integral = 0.00",
              "    Cálculo: (" + p0 + " / 22 * 30) + " + pl::FormatFloat("#,##0.00", 500) + " = 500.00"}));
}

}  // namespace
