/*
 * Exercises the formula parser through what its callers rely on: names registered as constants,
 * fields or functions, formulas run by Execute, and the texts of its errors. A function reaches
 * the object it works for through the parser's FData, so the tests set that pointer before running
 * a formula that needs it. Several formulas are run again after a value, a registration or the
 * owner has changed, to show that no earlier result or binding is reused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/brand/MathParser.h"
#include "platform/core/Exceptions.h"

using namespace pl;

namespace {

// Stand-in for the procedure object that evaluates a formula.
struct Avaliador {
  std::map<int, double> valores;
  // Counts the calls of EventoValor, so a test can tell which owner a formula actually went to.
  int chamadas = 0;
};


// The owner is looked up at each call and not captured, so changing FData is enough to redirect
// the function. FData must point to an Avaliador by then. The argument arrives as a double and is
// rounded to the nearest integer to serve as key; a code not in the map reads as 0.
void RegistrarEventoValor(TnMathParser& p) {
  p.RegisterUserFunction("EventoValor", [](TnMathParser& parser, std::span<const double> a) {
    auto* dono = parser.Data<Avaliador>();
    ++dono->chamadas;
    return dono->valores[static_cast<int>(std::nearbyint(a[0]))];
  }, 1);
}

// An empty result means that no error was raised, which makes a comparison with an expected
// message fail.
std::string ErroDe(TnMathParser& p, const std::string& f) {
  try {
    p.Execute(f);
  } catch (const Exception& e) {
    return e.Message();
  }
  return "";
}

}  // namespace

TEST(MathParser, FunctionConstantsAndFieldsFromTheOwner) {
  TnMathParser p;
  Avaliador av;
  av.valores[5002] = 2200.0;
  p.FData = &av;
  RegistrarEventoValor(p);
  p.RegisterConst("vCargaHoraMensal", 220.0);
  double salario = 1000.0;
  // The lambda reads the variable by reference, so the value is fetched when the formula runs, not
  // when the field is registered.
  p.RegisterField("SalarioAtual", [&] { return salario; });

  struct Caso {
    const char* formula;
    double esperado;
  };
  const Caso casos[] = {
      {"EventoValor(5002)*1.5/vCargaHoraMensal", 15.0},
      {"eventovalor(5002) * 1.5 / VCARGAHORAMENSAL", 15.0},  // names ignore case
      {"max(EventoValor(5002); 3000)", 3000.0},               // ';' separates arguments
      {"MAX(1, 2, SalarioAtual)", 1000.0},                    // ',' too; built-ins ignore case
      {"SalarioAtual > 500 ? 1 : 0", 1.0},
      {"2^10 + 1.5e2", 1174.0},
      {"   ", 0.0},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(p.Execute(c.formula), c.esperado) << c.formula;

  // Values change between evaluations of the same formula: a new constant
  // value, a field that moved, another owner.
  p.RegisterConst("VCARGAHORAMENSAL", 200.0);
  // The constant was registered again in another case and replaces the old one: 2200 * 1.5 / 200 =
  // 16.5.
  EXPECT_DOUBLE_EQ(p.Execute("EventoValor(5002)*1.5/vCargaHoraMensal"), 16.5);
  // Taken after the last formula meant for the first owner. The salary formulas do not call
  // EventoValor, so the count must still be the same after the owner is changed.
  const int antes = av.chamadas;
  EXPECT_DOUBLE_EQ(p.Execute("SalarioAtual / 2"), 500.0);
  salario = 3000.0;
  EXPECT_DOUBLE_EQ(p.Execute("SalarioAtual / 2"), 1500.0);
  Avaliador outro;
  outro.valores[5002] = 100.0;
  p.FData = &outro;
  // 100 * 1.5 / 200, with the event value of the new owner and the constant last registered.
  EXPECT_DOUBLE_EQ(p.Execute("EventoValor(5002)*1.5/vCargaHoraMensal"), 0.75);
  EXPECT_EQ(av.chamadas, antes);
  EXPECT_EQ(outro.chamadas, 1);
}

TEST(MathParser, ErrorsNameTheFormula) {
  TnMathParser p;
  Avaliador av;
  p.FData = &av;
  RegistrarEventoValor(p);
  p.RegisterConst("vDiasMes", 0.0);

  struct Caso {
    const char* formula;
    const char* mensagem;
  };
  // The messages quote the formula and the name as they were typed. Division by zero is noticed by
  // its result, which is not a valid number.
  const Caso casos[] = {
      {"EventoValr(5002)*2", "Nome \"EventoValr\" desconhecido na fórmula \"EventoValr(5002)*2\"."},
      {"vCargaHora * 2", "Nome \"vCargaHora\" desconhecido na fórmula \"vCargaHora * 2\"."},
      {"EventoValor(5002;1)", "Erro na fórmula \"EventoValor(5002;1)\": a função EventoValor espera 1 argumento."},
      {"(1+2", "Erro na fórmula \"(1+2\": falta fechar parênteses."},
      {"10 / vDiasMes", "A fórmula \"10 / vDiasMes\" não resultou em um número válido (divisão por zero?)."},
  };
  for (const auto& c : casos) EXPECT_EQ(ErroDe(p, c.formula), c.mensagem) << c.formula;
  // Only the beginning of the message is fixed here, so the wording of a syntax error may change.
  EXPECT_NE(ErroDe(p, "1 +* 2").find("Erro na fórmula \"1 +* 2\""), std::string::npos);

  // An error raised by a user function passes unchanged.
  p.RegisterUserFunction("Falhar", [](TnMathParser&, std::span<const double>) -> double {
    throw Exception("evento não calculado");
  });
  EXPECT_EQ(ErroDe(p, "Falhar(1)"), "evento não calculado");
  EXPECT_THROW(p.RegisterConst("1abc", 1), Exception);
}

// A dataset field as the formula-field table binds it: the current row is read.
TEST(MathParser, DatasetFieldFollowsTheCurrentRow) {
  // Holds pointers to the rows and to the current position, as a cursor would, so moving the
  // position changes what AsFloat returns. The parser is given the address of the object, which
  // must outlive the formulas that use it.
  struct Campo {
    const std::vector<double>* linhas;
    const std::size_t* atual;
    double AsFloat() const { return (*linhas)[*atual]; }
  };
  std::vector<double> linhas{10.0, 25.5};
  std::size_t atual = 0;
  Campo campo{&linhas, &atual};
  TnMathParser p;
  p.RegisterField("HorasExtras", &campo);
  EXPECT_DOUBLE_EQ(p.Execute("horasextras * 2"), 20.0);
  atual = 1;
  EXPECT_DOUBLE_EQ(p.Execute("horasextras * 2"), 51.0);
}

TEST(MathParser, RegistrationChangesAreSeenByCachedFormulas) {
  TnMathParser p;
  p.RegisterConst("X", 2);
  EXPECT_DOUBLE_EQ(p.Execute("x*3"), 6.0);
  // The same name becomes a field, then a function with no arguments.
  int n = 5;
  // The formula has already run with X as a constant. It must now give 5 * 3 and not the earlier
  // 6, so a change of kind has to reach it too.
  p.RegisterField("x", [&] { return static_cast<double>(n); });
  EXPECT_DOUBLE_EQ(p.Execute("x*3"), 15.0);
  p.RegisterUserFunction("Y", [](TnMathParser&, std::span<const double>) { return 7.0; }, 0);
  EXPECT_DOUBLE_EQ(p.Execute("x*3 + y()"), 22.0);
  p.Limpar();
  EXPECT_FALSE(p.Registrado("X"));
  // The formula worked before Limpar and must now fail on its name instead of running with the old
  // binding.
  EXPECT_THROW(p.Execute("x*3"), Exception);
}

// A name is checked when it is first registered, of any kind; registering
// it again, in another case, only gives it its new value.
TEST(MathParser, NamesCheckedWhenFirstRegistered) {
  TnMathParser p;
  // A refused name must also leave nothing registered, whichever kind was tried.
  for (const char* nome : {"", "1Dia", "dias uteis", "dias-uteis", "vDias+1"}) {
    EXPECT_THROW(p.RegisterConst(nome, 1.0), Exception) << nome;
    EXPECT_THROW(p.RegisterField(nome, [] { return 1.0; }), Exception) << nome;
    EXPECT_FALSE(p.Registrado(nome)) << nome;
  }
  p.RegisterConst("vDiasMes", 30.0);
  EXPECT_DOUBLE_EQ(p.Execute("vDiasMes + 1"), 31.0);
  // Ends with 0.0 on purpose: zero is a value like any other, and the last check below still
  // expects it.
  for (double valor : {28.0, 31.0, 0.0}) {
    p.RegisterConst("VDIASMES", valor);
    EXPECT_DOUBLE_EQ(p.Execute("vdiasmes * 2"), valor * 2);
  }
  // The space at the end makes this a different, new name, so it is checked and refused, and the
  // value of vDiasMes stays as it was.
  EXPECT_THROW(p.RegisterConst("vDiasMes ", 1.0), Exception);
  EXPECT_DOUBLE_EQ(p.Execute("vDiasMes"), 0.0);
}
