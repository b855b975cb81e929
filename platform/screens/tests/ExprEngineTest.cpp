/*
 * Runs the field expression engine over tables of expressions, checking results, error texts,
 * cached external calls and the registry of functions. A map of form items answers the aliases;
 * the engine asks it for values and asks the registry for functions called through EXTERNO. The
 * registry and the external variables outlive a single test, so a test that adds to them removes
 * its entries at the end.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/screens/expr/FieldExpression.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"

using namespace pl;

namespace {

// Items of a form, by alias ignoring case.
class Itens : public IFieldExpressionResolver {
 public:
  // Keys must be written in upper case: the lookup raises the alias it is asked for, not the key,
  // so an entry "Tipo" would never be found.
  std::map<std::string, Variant> valores;
  bool ValorDoItem(std::string_view alias, Variant& v) override {
    std::string k(alias);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented bytes are where char is signed.
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto it = valores.find(k);
    // False means the alias does not exist, which the engine reports as an unknown field. An item
    // that exists but is null returns true with a null value, as DIASABONO does.
    if (it == valores.end()) return false;
    v = it->second;
    return true;
  }
};

// The values are chosen for the edges of comparison: text that is empty or blank, a null, digits
// with leading zeros ("001"), a real date and a list kept as text.
Itens Formulario() {
  Itens f;
  f.valores = {
      {"CODIGOGRUPOPROC", Variant("")},
      {"FUNCS", Variant(" ")},  // an empty item's text
      {"TIPO", Variant(1)},
      {"TPCALC", Variant("1")},
      {"BANCO", Variant("001")},
      {"PRODUTRURAL", Variant("1")},
      {"SIGLAESTADO", Variant("SP")},
      {"PTABELAS", Variant("0;3;4")},
      {"DIASABONO", Variant::Null()},
      {"PCOMPETINI", Variant("01/2024")},
      {"PCOMPETFIM", Variant("01/2024")},
      {"DATA", Variant::FromDate(EncodeDate(2024, 3, 5))},
      {"NOME", Variant("  Ana  ")},
      {"PTPINSCSUC", Variant(2)},
  };
  return f;
}

}  // namespace

TEST(ExprEngine, TableOfExpressions) {
  // The variable is global to the process, so it is removed at the end of the test. The checks
  // between are EXPECTs, which do not leave the function, and the removal is still reached when a
  // case fails.
  SetarValorExternalVar("gCodigoEmpresa", "12");
  // The table fixes the comparison rules. Digits in text compare as numbers, so "001" equals 1,
  // while other text respects case, so "SP" differs from "sp". Null equals "" but not 0, and is
  // not greater than 0. An omitted argument, or a CASE with no match and no default, gives an
  // empty Variant. An empty AND is true and an empty OR is false.
  struct Case {
    const char* expr;
    Variant esperado;
  } cases[] = {
      {"IF(IGUAL(TPCALC,1),2,'')", Variant(2)},
      {"IF(IGUAL(TIPO,2),2,'')", Variant("")},
      {"IF(VAZIO(CODIGOGRUPOPROC), \"a\", \" \")", Variant("a")},
      {"IF(AND([IGUAL(PRODUTRURAL, \"1\"), NOT(VAZIO(SIGLAESTADO))]), \"x\", )", Variant("x")},
      {"IF(IGUAL(TIPO,9), 1, )", Variant()},
      {"IN(TIPO, [0, 1])", Variant(true)},
      {"IN(BANCO, [2,3])", Variant(false)},
      {"IN(TIPO, [])", Variant(false)},
      {"IGUAL(BANCO, 1)", Variant(true)},
      {"DIFERENTE( BANCO,000)", Variant(true)},
      {"IGUAL(PCOMPETINI, PCOMPETFIM)", Variant(true)},
      {"IGUAL(SIGLAESTADO, \"sp\")", Variant(false)},
      {"IGUAL(DATA, \"05/03/2024\")", Variant(true)},
      {"IGUAL(DIASABONO, \"\")", Variant(true)},
      {"IGUAL(DIASABONO, 0)", Variant(false)},
      {"NOT(MAIORIGUAL(TIPO, 3))", Variant(true)},
      {"MAIORIGUAL(TIPO, 1)", Variant(true)},
      {"MAIORQUE(DIASABONO,0)", Variant(false)},
      {"MAIORQUE(DATA, \"01/03/2024\")", Variant(true)},
      {"AND([VAZIO(CODIGOGRUPOPROC), VAZIO(FUNCS)])", Variant(true)},
      {"OR([NOT(VAZIO( CODIGOGRUPOPROC )), NOT(VAZIO( FUNCS ))])", Variant(false)},
      {"OR([IGUAL ( TIPO, 1),IGUAL ( TIPO, 2)])", Variant(true)},
      {"AND([])", Variant(true)},
      {"OR([])", Variant(false)},
      {"CASE( TIPO, [1], [0])", Variant(0)},
      {"CASE(3, [1,2,3], [\"a\",\"b\",\"c\"], \"z\")", Variant("c")},
      {"CASE(9, [1,2], [\"a\",\"b\"], \"z\")", Variant("z")},
      {"CASE(9, [1,2], [\"a\",\"b\"])", Variant()},
      {"CASE(PTPINSCSUC,[1,2],[ \"999.999.999-99\",\"99.999.999/9999-99\"], \"\")", Variant("99.999.999/9999-99")},
      {"CONCAT(\"a\", TIPO, DATA)", Variant("a105/03/2024")},
      {"CONCAT([\"x\", \"y\"])", Variant("xy")},
      {"TRIM(NOME)", Variant("Ana")},
      {"CONTAINS(PTABELAS,3)", Variant(true)},
      {"CONTAINS(PTABELAS,1)", Variant(false)},
      {"VAZIO(DIASABONO)", Variant(true)},
      {"VAZIO(0)", Variant(false)},
      {"VAZIO(\"  \")", Variant(true)},
      {"igual(tipo, 1)", Variant(true)},
      {"'O''Brien'", Variant("O'Brien")},
      {"-2.5", Variant(-2.5)},
      {"[1, \"a\"]", Variant({Variant(1), Variant("a")})},
      {"PEGAEXTERNALVAR(\"gCodigoEmpresa\")", Variant("12")},
      {"EXTERNO(\"PEGAEXTERNALVAR\",[\"gCodigoEmpresa\"])", Variant("12")},
      {"  ", Variant()},
  };
  Itens f = Formulario();
  // The engine receives the address of the items, so they must outlive it.
  TFieldExpressionEngine e(&f);
  for (const auto& c : cases) {
    Variant r;
    // The exception is caught per case, so one broken expression is reported and the remaining
    // ones still run.
    try {
      r = e.Evaluate(c.expr);
    } catch (const std::exception& ex) {
      ADD_FAILURE() << c.expr << ": " << ex.what();
      continue;
    }
    // The type is checked apart from the value, so a result of "2" as text cannot pass for the
    // number 2.
    EXPECT_EQ(r.Type(), c.esperado.Type()) << c.expr;
    EXPECT_TRUE(r == c.esperado) << c.expr << " gave '" << TextoDoArgumento(r) << "'";
  }
  // A blank expression has no result of its own, so the second argument is returned: true here,
  // false on the next line.
  EXPECT_TRUE(e.EvaluateBoolean("", true));
  EXPECT_FALSE(e.EvaluateBoolean("", false));
  EXPECT_TRUE(e.EvaluateBoolean("IGUAL(TIPO,1)", false));
  // Aliases come back in upper case, once each and in order of first use: tipo and TIPO merge into
  // one entry ahead of BANCO.
  EXPECT_EQ(e.Aliases("IF(IGUAL(tipo,1), TIPO, Banco)"), (std::vector<std::string>{"TIPO", "BANCO"}));
  RemoverExternalVar("gCodigoEmpresa");
}

// Every fault names the expression; a registered function's own error passes
// unchanged.
TEST(ExprEngine, ErrorsNameTheExpression) {
  struct Case {
    const char* expr;
    const char* trecho;
  } cases[] = {
      {"IF(IGUAL(TIPO,1),2", "Erro de sintaxe"},
      {"IGUAL(TIPO 1)", "Erro de sintaxe"},
      {"\"abc", "aspas"},
      {"IGUAL(TIPO,1) X", "Erro de sintaxe"},
      {"IGUAL(TIPO,1;2)", "Erro de sintaxe"},
      {"FOO(1)", "Função desconhecida 'FOO'"},
      {"IGUAL(NADA,1)", "Campo desconhecido 'NADA'"},
      {"EXTERNO(\"NAOEXISTE\",[])", "não registrada: NAOEXISTE"},
      {"IF(1)", "IF espera 2 a 3"},
      {"IF(\"talvez\",1,2)", "não é lógico"},
  };
  // 500 nested lists are balanced and would otherwise parse, so the error must come from a limit
  // on depth and not from the syntax.
  const std::string funda = std::string(500, '[') + std::string(500, ']');
  try {
    TFieldExpressionEngine().Evaluate(funda);
    ADD_FAILURE() << "no error";
  } catch (const EExpressaoCampo& ex) {
    EXPECT_NE(std::string(ex.what()).find("aninhada"), std::string::npos);
  }
  // A number beyond the double range is refused, never read as infinity.
  for (const std::string& enorme : {std::string(400, '9'), "-" + std::string(320, '9') + ".5"}) {
    // A double ends near 1.8e308, so 400 nines and the negative number with 320 digits before the
    // point both overflow.
    try {
      TFieldExpressionEngine().Evaluate("IF(1, " + enorme + ", 0)");
      ADD_FAILURE() << "no error";
    } catch (const EExpressaoCampo& ex) {
      EXPECT_NE(std::string(ex.what()).find("número fora do intervalo"), std::string::npos) << ex.what();
    }
  }
  Itens f = Formulario();
  TFieldExpressionEngine e(&f);
  for (const auto& c : cases) {
    try {
      e.Evaluate(c.expr);
      ADD_FAILURE() << c.expr << ": no error";
    } catch (const EExpressaoCampo& ex) {
      const std::string msg = ex.what();
      EXPECT_NE(msg.find(c.trecho), std::string::npos) << msg;
      EXPECT_NE(msg.find(std::string("\"") + c.expr + "\""), std::string::npos) << msg;
    }
  }
  // Only the address of this static matters: it is the key under which the function is registered
  // and later removed.
  static const char modulo = 0;
  FieldExpressionFunctions().RegisterFunction(
      "FALHA", [](const TListaParametros&) -> Variant { throw Exception("Parâmetro inválido para a função externa FALHA"); },
      &modulo);
  try {
    e.Evaluate("EXTERNO(\"FALHA\",[1])");
    ADD_FAILURE() << "no error";
  } catch (const EExpressaoCampo&) {
    // A wrapped error would arrive as EExpressaoCampo, so that type is caught first and counted as
    // a failure; the next handler takes the function's own exception.
    ADD_FAILURE() << "the function's error was rewritten";
  } catch (const Exception& ex) {
    EXPECT_STREQ(ex.what(), "Parâmetro inválido para a função externa FALHA");
  }
  EXPECT_EQ(e.CacheSize(), 0u);  // a failure is not kept
  FieldExpressionFunctions().UnregisterModule(&modulo);
}

// EXTERNO keeps its result per name and arguments until the cache is
// invalidated; EXTERNOSEMCACHE calls every time; untaken branches call nothing.
TEST(ExprEngine, ExternoCachedAndSemCacheNot) {
  static const char modulo = 0;
  int chamadas = 0;
  std::vector<TListaParametros> recebidos;
  // The function writes to locals of this test by reference, so it must be unregistered before
  // they go out of scope.
  FieldExpressionFunctions().RegisterFunction(
      "EhProfessor",
      [&](const TListaParametros& p) {
        ++chamadas;
        recebidos.push_back(p);
        return Variant(!p.empty() && p[0] == "1");
      },
      &modulo);
  Itens f = Formulario();
  TFieldExpressionEngine e(&f);
  // Arguments reach the function as text: the date as day/month/year, null as "" and 2.5 with a
  // decimal comma. The name is matched ignoring case.
  const char* expr = "EXTERNO(\"EHPROFESSOR\" , [TIPO, DATA, DIASABONO, 2.5])";
  EXPECT_TRUE(ValorLogico(e.Evaluate(expr)));
  EXPECT_TRUE(ValorLogico(e.Evaluate(expr)));
  EXPECT_EQ(chamadas, 1);
  ASSERT_EQ(recebidos.size(), 1u);
  EXPECT_EQ(recebidos[0], (TListaParametros{"1", "05/03/2024", "", "2,5"}));

  f.valores["TIPO"] = Variant(2);  // other arguments: another entry
  EXPECT_FALSE(ValorLogico(e.Evaluate(expr)));
  EXPECT_EQ(chamadas, 2);
  // Going back to 1 finds the first entry still cached, so a new argument adds an entry without
  // dropping the earlier ones and the count stays at 2.
  f.valores["TIPO"] = Variant(1);
  e.Evaluate(expr);
  EXPECT_EQ(chamadas, 2);
  e.InvalidateCache();  // a panel value changed
  e.Evaluate(expr);
  EXPECT_EQ(chamadas, 3);

  e.Evaluate("EXTERNOSEMCACHE(\"EHPROFESSOR\",[TIPO])");
  e.Evaluate("EXTERNOSEMCACHE(\"EHPROFESSOR\",[TIPO])");
  EXPECT_EQ(chamadas, 5);

  // Three ways of not reaching the call: the untaken side of IF, an AND already decided by a false
  // and an OR already decided by a true.
  e.Evaluate("IF(IGUAL(TIPO,1), 0, EXTERNOSEMCACHE(\"EHPROFESSOR\",[]))");
  e.Evaluate("AND([IGUAL(TIPO,2), EXTERNOSEMCACHE(\"EHPROFESSOR\",[])])");
  e.Evaluate("OR([IGUAL(TIPO,1), EXTERNOSEMCACHE(\"EHPROFESSOR\",[])])");
  EXPECT_EQ(chamadas, 5);
  FieldExpressionFunctions().UnregisterModule(&modulo);
}

TEST(ExprFunctions, UnloadingAModuleBringsBackTheEarlierBinding) {
  static const char a = 0, b = 0;
  auto& t = FieldExpressionFunctions();
  t.RegisterFunction("ObterMatriculaAtual", [](const TListaParametros&) { return Variant(1); }, &a);
  {
    // The module object owns its registrations: leaving this block destroys it, which removes both
    // functions. The first one covers the binding made under &a without erasing it, so 2 gives way
    // to 1 again afterwards.
    TFieldExpressionModule plugin(&b);
    plugin.RegisterFunction("OBTERMATRICULAATUAL", [](const TListaParametros&) { return Variant(2); });
    plugin.RegisterFunction("SOBPLUGIN", [](const TListaParametros&) { return Variant(3); });
    EXPECT_EQ(t.Call("obtermatriculaatual", {}).AsInteger(), 2);
    EXPECT_TRUE(t.HasFunction("SobPlugin"));
  }  // the plug-in is unloaded
  EXPECT_EQ(t.Call("OBTERMATRICULAATUAL", {}).AsInteger(), 1);
  EXPECT_FALSE(t.HasFunction("SOBPLUGIN"));
  const auto nomes = t.Names();
  // Names keeps the spelling given at registration, although calls and HasFunction ignore case.
  EXPECT_NE(std::find(nomes.begin(), nomes.end(), "ObterMatriculaAtual"), nomes.end());
  t.UnregisterModule(&a);
  EXPECT_FALSE(t.HasFunction("ObterMatriculaAtual"));
  EXPECT_THROW(t.Call("ObterMatriculaAtual", {}), Exception);
  EXPECT_TRUE(t.HasFunction("PEGAEXTERNALVAR"));  // the platform's own stays
}

TEST(ExprFunctions, ParamsTemValor) {
  struct Case {
    TListaParametros p;
    bool esperado;
  } cases[] = {
      {{}, false}, {{""}, false}, {{"1", " "}, false}, {{"1", "a"}, true}, {{"0"}, true},
  };
  // A blank beside a filled value still gives false, as {"1", " "} shows, and so does an empty
  // list; "0" counts as a value.
  for (const auto& c : cases) EXPECT_EQ(ParamsTemValor(c.p), c.esperado) << c.p.size();
  EXPECT_FALSE(TnBaseFieldExpressions::ParamsTemValor({}));
}
