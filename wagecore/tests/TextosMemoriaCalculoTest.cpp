// The texts that explain an event's value, the ready-made memory lines of
// the procedures, and the run's share of the memory of calculation: title,
// union header, file name and the merge of unused average options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using pl::EncodeDate;
using pl::FloatToStr;
using teste_container::D;
using teste_procedimento::TCenario;

// ---- Formula and calculation texts --------------------------------------------------------------

TEST(TextosValor, FormulaPorTipo) {
  // Each row gives the formula type, the divisor, the text already present and the text expected
  // afterwards. Type 1 drops the earlier "x", types 4 and 30 append to what is there, and types 0
  // and 31 leave "(C)" as it was.
  struct Caso {
    int tipo;
    int dividir13;
    std::string antes;
    std::string depois;
  };
  // The comparison is exact, down to spaces and accents. The two type 26 rows differ only in the
  // divisor: with 12 the formula has the extra " / 30" step that turns a month into days, with 365
  // that step is gone.
  const Caso casos[] = {
      {1, 12, "x", "(Referência * Base Calc Vlrs / 100)"},
      {4, 12, "", " + (Vlr Avos * Avos 13º)"},  // an append on an empty text
      {4, 12, "(A)", "(A) + (Vlr Avos * Avos 13º)"},
      {14, 12, "", "(Base Calc Vlrs"},
      {25, 12, "", "(Referencia * Base Calc VlrsHrs) / Carga Mensal"},
      {26, 12, "", "((Base Calc Avos / Meses ou Dias Ano / 30  * Referência) + Base Calc Vlrs)"},
      {26, 365, "", "((Base Calc Avos / Meses ou Dias Ano  * Referência) + Base Calc Vlrs)"},
      {29, 12, "", "((Base Calc Vlrs) + (Base Calc Avos / Meses ou Dias Ano / 30 * Referência))"},
      {30, 12, "(B)", "(B) + (Vlr Avos / 30 * Dias Lic Mat Prorrog)"},
      {0, 12, "(C)", "(C)"},
      {31, 12, "(C)", "(C)"},
  };
  // One scenario serves all the rows, so divisor and starting text are set again before each call;
  // without that a type that appends would add to the result of the previous row.
  TCenario s({});
  for (const auto& caso : casos) {
    s.proc.SetDividir13(caso.dividir13);
    s.proc.SetFormulaValor(caso.antes);
    s.proc.TipoFormulaValor(static_cast<std::uint8_t>(caso.tipo));
    EXPECT_EQ(s.proc.GetFormulaValor(), caso.depois) << caso.tipo << " / " << caso.dividir13;
  }
}

TEST(TextosValor, CalculoComOsNumerosDoFuncionario) {
  TCenario s({});
  s.c.FAvos13 = 9;
  s.proc.SetDividir13(12);
  s.proc.SetResultadoReferencia(90.4);
  s.proc.SetResultadoBase(1234.5);
  s.proc.SetValorAvos(150);
  // The expected numbers go through the same FloatToStr as the texts, so the test follows its
  // decimal separator and rounding instead of fixing them.
  const std::string ref = FloatToStr(90.4), base = FloatToStr(1234.5);
  const std::string hora = pl::FormatarTipoData(pl::ntdMinutoParaHoras, 90);  // 90.4 minutes as whole minutes

  struct Caso {
    int tipo;
    int dividir13;
    std::string antes;
    std::string depois;
  };
  // Type 15 prints the reference as a plain number while type 16 prints it as hours. Type 4
  // multiplies the twelfths value of 150 by the 9 in FAvos13, and type 24 writes the divisor
  // itself, 365, into the text.
  const std::vector<Caso> casos = {
      {13, 12, "x", "(" + ref + ")"},
      {15, 12, "", "(" + base + " * " + ref + " / 60)"},
      {16, 12, "", "(" + hora + " * " + base + " / 60)"},
      {4, 12, "(A)", "(A) + (" + FloatToStr(150) + " * 9)"},
      {24, 365, "", "(" + base + " / 365 * " + ref + ")"},
      {0, 12, "(C)", "(C)"},
      {31, 12, "(C)", "(C)"},
  };
  for (const auto& caso : casos) {
    s.proc.SetDividir13(caso.dividir13);
    s.proc.SetCalculoValor(caso.antes);
    s.proc.TipoCalculoValor(static_cast<std::uint8_t>(caso.tipo));
    EXPECT_EQ(s.proc.GetCalculoValor(), caso.depois) << caso.tipo;
  }

  // Type 27: the twelfths value as it is by months, divided by 30 by days.
  s.c.FDiasLicMat = 120;
  s.proc.SetDividir13(12);
  s.proc.SetCalculoValor("");
  s.proc.TipoCalculoValor(27);
  EXPECT_EQ(s.proc.GetCalculoValor(), " + (" + FloatToStr(150) + " * 120)");
  // The divisor 365 only selects the division here and does not show in the text: 150 / 30 gives
  // the 5 expected below.
  s.proc.SetDividir13(365);
  // Type 27 appends, as its leading " + " shows, so the text is emptied or the result for 12 would
  // still stand in front.
  s.proc.SetCalculoValor("");
  s.proc.TipoCalculoValor(27);
  EXPECT_EQ(s.proc.GetCalculoValor(), " + (" + FloatToStr(5) + " * 120)");
}

TEST(TextosValor, HorasEmCentesimosQuandoOHostPede) {
  // The variable exists only while the first scenario is built. Both calculations run after it is
  // removed and still differ, so the choice of hour format is taken at construction and kept by
  // the instance.
  pl::SetarValorExternalVar("gHoraCent", "1");
  TCenario centesimal({});
  // Must come before the second scenario is built, or that one would print hundredths too; it also
  // keeps the setting from reaching later tests.
  pl::RemoverExternalVar("gHoraCent");
  TCenario minutos({});
  for (TCenario* s : {&centesimal, &minutos}) {
    s->proc.SetResultadoReferencia(90);
    s->proc.SetResultadoBase(10);
    s->proc.TipoCalculoValor(16);
  }
  // 90 minutes is a value on which the two notations part: an hour and a half is 30 minutes or 50
  // hundredths past the hour.
  EXPECT_EQ(centesimal.proc.GetCalculoValor(),
            "(" + pl::FormatarTipoData(pl::ntdMinutoParaHorasCent, 90) + " * " + FloatToStr(10) + " / 60)");
  EXPECT_EQ(minutos.proc.GetCalculoValor(),
            "(" + pl::FormatarTipoData(pl::ntdMinutoParaHoras, 90) + " * " + FloatToStr(10) + " / 60)");
}

// ---- Memory lines of the procedures -------------------------------------------------------------

class LinhasMemoria : public ::testing::Test {
 protected:
  // The memory comes from pl::MemCalc() and outlives the fixture, so a new one is started before
  // lines are added. The base and value lines need the root's id as parent, and their own ids must
  // be stored in IdBase and IdValor because the procedures hang their lines there.
  void SetUp() override {
    mem = pl::MemCalc();
    mem->NovaMemoria();
    const int raiz = mem->GerarMemCalculoID("Memória de Cálculo", "teste");
    mem->IdBase = mem->AddMemCalc(0, "Base Cálculo", 0, 0, raiz);
    mem->IdValor = mem->AddMemCalc(0, "Valor", 0, 0, raiz);
    // This row supplies the period 3 and the competence 02/2024 that the procedures print in their
    // line texts.
    s.c.FcurCalculoEvento = teste_container::Cursor(
        {{"CodigoPerCalculo"}, {"Compet", pl::ftString}, {"ValorEvento", pl::ftFloat}}, {{3, "02/2024", 80.0}});
  }
  // Dereferences without a check, so it is only for ids that still have a line; Linha gives
  // nullptr for a line that was removed.
  const pl::TnLinhaMemCalc& L(int id) { return *mem->Linha(id); }
  // The tests read the result by position, with index 0 for the first line added under the parent
  // and back() for the latest.
  std::vector<int> Sob(int id) { return mem->Filhos(id); }

  pl::TnDMMemoriaCalculo* mem = nullptr;
  TCenario s{{}};
};

TEST_F(LinhasMemoria, BaseDoIRRFComSinalEPais) {
  // The sign moves from the value to the operation: -150 is kept as 150 with operation 2.
  const int negativo = s.proc.MCPerCalcBsIRRF(-150.00);
  EXPECT_EQ(L(negativo).Texto, "Base Calc IRRF, Per Calc: 3, Compet: 02/2024");
  EXPECT_DOUBLE_EQ(L(negativo).Valor, 150.00);
  EXPECT_EQ(L(negativo).Operacao, 2);
  EXPECT_EQ(L(negativo).IdPai, mem->IdBase);
  // Zero belongs with the positive values and gets operation 1, so the change to 2 starts strictly
  // below zero.
  const int zero = s.proc.MCPerCalcBsIRRF(0);
  EXPECT_EQ(L(zero).Operacao, 1);

  // A limit hangs under the value line, or under the line it is given.
  s.proc.MCValorMaximo(900, 0);
  // The previous call passes 0 as parent and its 900 lands under IdValor; this one passes a line
  // id and its 800 lands under that line, leaving a single child in each place.
  s.proc.MCValorMaximo(800, negativo);
  ASSERT_EQ(Sob(negativo).size(), 1u);
  EXPECT_EQ(L(Sob(negativo)[0]).Texto, "Teto Máximo");
  EXPECT_EQ(L(Sob(negativo)[0]).Operacao, 3);
  ASSERT_EQ(Sob(mem->IdValor).size(), 1u);
  EXPECT_DOUBLE_EQ(L(Sob(mem->IdValor)[0]).Valor, 900);

  s.proc.MCDescontoPerCalc(80.0);
  // The 900 limit is already under the value line, so the discount is the last child and not the
  // first.
  const auto valor = Sob(mem->IdValor);
  EXPECT_EQ(L(valor.back()).Texto, "Desconto, Per Calc: 3");
  EXPECT_EQ(L(valor.back()).Operacao, 2);
}

TEST_F(LinhasMemoria, ValorDosAvosEmTresLinhas) {
  const int antes = mem->Quantidade();
  s.proc.MCValorAvos(0, 1);
  EXPECT_EQ(mem->Quantidade(), antes);  // nothing at all, not even the formula

  s.proc.SetDividir13(12);
  s.proc.SetResultadoReferencia(9);
  s.proc.MCValorAvos(1500, 3);
  // Each call that writes lines opens a new parent line, so this id has to be read again after the
  // next MCValorAvos.
  const int avos = s.proc.GetIdLinhaAvos();
  EXPECT_EQ(L(avos).Texto, "Valor Avos");
  EXPECT_EQ(L(avos).IdPai, mem->IdValor);
  EXPECT_EQ(L(avos).Operacao, 3);
  const auto sob = Sob(avos);
  // The formula line carries the value 0 and the calculation line the 1500, so the amount appears
  // once among the children.
  ASSERT_EQ(sob.size(), 2u);
  EXPECT_EQ(L(sob[0]).Texto, "Fórmula: (Base Calc Avos / Meses ou Dias Ano)");
  EXPECT_DOUBLE_EQ(L(sob[0]).Valor, 0);
  // The calculation line keeps the reference for every formula type.
  EXPECT_EQ(L(sob[1]).Texto, "Cálculo: (" + FloatToStr(0) + " / 12 * " + FloatToStr(9) + " / 100)");
  EXPECT_DOUBLE_EQ(L(sob[1]).Valor, 1500);

  // Type 9 has no formula text, yet the formula line is still added with an empty text, so the
  // first child still exists.
  s.proc.MCValorAvos(10, 9);
  EXPECT_EQ(L(Sob(s.proc.GetIdLinhaAvos())[0]).Texto, "");
}

// ---- The run's memory ---------------------------------------------------------------------------

class MemoriaDoCalculo : public ::testing::Test {
 protected:
  void SetUp() override {
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 2;
    c.FCodigoPerCalc = 6;
    c.FCodigoTipoCalc = tncfNormal;
    c.FDataInicial = EncodeDate(2024, 1, 1);
    std::vector<teste_container::TColuna> rec;
    // The column names are only C0, C1 and so on, so the run can find its data in these cursors by
    // position alone; moving a column in the real query would have to be followed here.
    for (int i = 0; i < 17; ++i) rec.push_back({"C" + std::to_string(i), i == 5 || i == 16 ? pl::ftDate : pl::ftInteger});
    std::vector<pl::Variant> l(17, pl::Variant(0));
    l[0] = 1;
    l[1] = 2;
    // Column 5 gives the date in the vacation file names and, with column 16, the acquisition
    // period 01/03/2024 to 28/02/2025 in the union header.
    l[5] = D(EncodeDate(2024, 3, 1));
    l[16] = D(EncodeDate(2025, 2, 28));
    c.curReciboFerias = teste_container::Cursor(rec, {l});
    std::vector<teste_container::TColuna> resc;
    for (int i = 0; i < 9; ++i) resc.push_back({"C" + std::to_string(i), i == 8 ? pl::ftDate : pl::ftInteger});
    std::vector<pl::Variant> r(9, pl::Variant(0));
    r[8] = D(EncodeDate(2024, 5, 17));
    c.curRescisao = teste_container::Cursor(resc, {r});
  }
  // The union row: currency (18) and conversion day (19).
  void Sindicato(int moeda, int diaConversao, int tipoMediaHE = 2) {
    std::vector<teste_container::TColuna> col;
    for (int i = 0; i < 70; ++i) col.push_back({"C" + std::to_string(i)});
    std::vector<pl::Variant> l(70, pl::Variant(0));
    l[0] = 33;
    l[6] = 12;
    l[7] = 12;
    l[8] = 1;
    // The value 2 gives the text "Ultimos Meses"; 1 gives the acquisition text and adds a line
    // with the period from the vacation receipt.
    l[9] = tipoMediaHE;
    l[18] = moeda;
    l[19] = diaConversao;
    calc.Container().curSindicato = teste_container::Cursor(col, {l});
  }
  std::vector<std::string> LinhasDoSindicato() {
    pl::TnDMMemoriaCalculo* mem = pl::MemCalc();
    std::vector<std::string> r;
    for (int id : mem->Filhos(mem->IdSindicato)) r.push_back(mem->Linha(id)->Texto);
    return r;
  }
  TmoxOCalculo calc;
};

TEST_F(MemoriaDoCalculo, NomeDoArquivoETituloPeloTipo) {
  struct Caso {
    int tipo;
    bool provisao;
    const char* arquivo;
  };
  // The date in the name depends on the type: the receipt's start for vacations, FDataInicial for
  // the 13th salary provision and the termination date for its complement. A monthly run uses the
  // period code 6. Slashes become underscores so the name can serve as a file name.
  const Caso casos[] = {
      {tncfFerias, true, "E1_F2_PF 01_03_2024"},
      {tncfDecTerSal, true, "E1_F2_P1301_01_2024"},
      {tncfIntermitenteCompl, false, "E1_F2_PA01_03_2024"},
      {tncfFeriasColet, false, "E1_F2_PA01_03_2024"},
      {tncfRescisaoCompl, false, "E1_F2_R17_05_2024"},
      {tncfNormal, false, "E1_F2_P6"},
  };
  TCalculoContainer& c = calc.Container();
  for (const auto& caso : casos) {
    c.FCodigoTipoCalc = caso.tipo;
    c.FCalculandoProvisao = caso.provisao;
    EXPECT_EQ(calc.GetArquivoMemCalc(), caso.arquivo) << caso.tipo;
  }

  c.FCalculandoProvisao = false;
  c.FCodigoTipoCalc = tncfIntermitenteMensal;
  c.FcodigoConvocacao = 41;
  EXPECT_EQ(calc.GetTextoMemCalc(), "Empresa: 1 Funcionário: 2 Código Convocação: 41");
  c.FCodigoTipoCalc = tncfNormal;
  EXPECT_EQ(calc.GetTextoMemCalc(), "Empresa: 1 Funcionário: 2 Período Cálculo: 6");
  c.FCodigoTipoCalc = tncfRescisao;
  EXPECT_EQ(calc.GetTextoMemCalc(), "Empresa: 1 Funcionário: 2 Rescisão: 17/05/2024");
  // The flag changes two words, the employee to "Professor" and the termination to "Resilição",
  // while the date stays the same.
  c.FCalculandoResilicao = true;
  EXPECT_EQ(calc.GetTextoMemCalc(), "Empresa: 1 Professor: 2 Resilição: 17/05/2024");
}

TEST_F(MemoriaDoCalculo, CabecalhoDoSindicato) {
  TCalculoContainer& c = calc.Container();
  Sindicato(0, 3);
  pl::TnDMMemoriaCalculo* mem = pl::MemCalc();
  mem->NovaMemoria();
  // With the flag off the call leaves the new memory empty, without even a title line.
  c.FUtilMemCalc = false;
  calc.PrepararMemoriaCalc();
  EXPECT_EQ(mem->Quantidade(), 0);

  c.FUtilMemCalc = true;
  calc.PrepararMemoriaCalc();
  EXPECT_EQ(mem->Titulo(), "Memória de Cálculo");
  EXPECT_EQ(mem->Linha(mem->IdRaiz)->Texto, "Empresa: 1 Funcionário: 2 Período Cálculo: 6");
  EXPECT_EQ(mem->Linha(mem->IdSindicato)->Texto, "Sindicato (33)");
  // Currency 0: neither currency nor conversion day.
  EXPECT_EQ(LinhasDoSindicato(), (std::vector<std::string>{"Tipo Média Horas Extra (Ultimos Meses)", "Meses Média",
                                                           "Divisor Média", "Maior Média"}));

  Sindicato(1, 3, 1);
  // Each call builds its own union block: seven lines are found here, not these seven after the
  // four of the first call.
  calc.PrepararMemoriaCalc();
  EXPECT_EQ(LinhasDoSindicato(),
            (std::vector<std::string>{"Tipo Média Horas Extra (Média Hora Extra Aquisitivo)",
                                      "Período Aquisitivo: 01/03/2024 à 28/02/2025", "Meses Média", "Divisor Média",
                                      "Maior Média", "Moeda", "Dia Conversão: Data do Pagamento"}));
  // A termination opens its remuneration line once per memory.
  EXPECT_EQ(mem->IdRemuneracaoRescisao, 0);
  c.FCodigoTipoCalc = tncfRescisao;
  calc.PrepararMemoriaCalc();
  ASSERT_NE(mem->IdRemuneracaoRescisao, 0);
  EXPECT_EQ(mem->Linha(mem->IdRemuneracaoRescisao)->Texto, "Remuneração Rescisão");
}

TEST_F(MemoriaDoCalculo, OpcoesDeMediaNaoUsadasVaoParaOEvento) {
  TCalculoContainer& c = calc.Container();
  c.FUtilMemCalc = true;
  pl::TnDMMemoriaCalculo* mem = pl::MemCalc();
  mem->NovaMemoria();
  mem->SetTipoItemCalculo(1);
  const int raiz = mem->GerarMemCalculoID("Memória de Cálculo", "x");
  const int evento = mem->AddMemCalc(300, "Evento 300", 0, 0, raiz);
  const int bloco300 = mem->AddBranco();
  mem->AddMemCalc(0, "Opção 2 não utilizada", 10, 0, bloco300);
  const int bloco400 = mem->AddBranco();
  mem->AddMemCalc(0, "Opção 1 não utilizada", 20, 0, bloco400);
  // The map links each event to the blank line that holds its unused options;
  // UnificarMediasMemCalc uses it to move the options under the event's line and then removes the
  // emptied blank.
  mem->IdNaoUtilizadasPorEvento = {{300, bloco300}, {400, bloco400}};

  calc.UnificarMediasMemCalc();
  ASSERT_EQ(mem->Filhos(evento).size(), 1u);
  EXPECT_EQ(mem->Linha(mem->Filhos(evento)[0])->Texto, "Opção 2 não utilizada");
  EXPECT_EQ(mem->Linha(bloco300), nullptr);
  // Event 400 has no block: its options stay where they were.
  ASSERT_NE(mem->Linha(bloco400), nullptr);
  EXPECT_EQ(mem->Filhos(bloco400).size(), 1u);
}

}  // namespace

namespace {

// The key of a monthly history row comes from its own sequence of the
// database, one value per call.
TEST(SequenciasDoCalculo, HistoricoMensalPelaSequencia) {
  auto db = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  db->Abrir();
  {
    // The inner block ends the run before FecharConexao closes the connection it was using.
    TmoxOCalculo calc;
    const std::int64_t a = calc.GerarSeqHistCalculoMensal().AsInt64();
    const std::int64_t b = calc.GerarSeqHistCalculoMensal().AsInt64();
    EXPECT_GT(a, 0);
    EXPECT_EQ(b, a + 1);
    EXPECT_GT(calc.IdCalculo(), 0);  // the run's id, from GEN_IDCLCFOLHA
  }
  pl::FecharConexao();
}

}  // namespace
