#pragma once
// Calls a field-expression function by name through the engine's table, as a
// form's EXTERNO does, with the functions of this test program registered
// once.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace teste {

inline pl::Variant Externo(std::string_view nome, const pl::TListaParametros& args) {
  static const char kModuloTeste = 0;
  static pl::TFieldExpressionModule modulo(&kModuloTeste);
  static const bool registrado = (staffdesk::RegistrarFieldExpressions(modulo), true);
  (void)registrado;
  return pl::FieldExpressionFunctions().Call(nome, args);
}

// The kind and text of a result, so a table of cases checks both:
// "vazio", "nulo", "bool:true", "int:44", "real:1.5", "data:07/03/2025",
// "texto:".
inline std::string Descrever(const pl::Variant& v) {
  switch (v.Type()) {
    case pl::VarType::Empty:
      return "vazio";
    case pl::VarType::Null:
      return "nulo";
    case pl::VarType::Boolean:
      return v.AsBoolean() ? "bool:true" : "bool:false";
    case pl::VarType::Integer:
    case pl::VarType::Int64:
      return "int:" + v.AsString();
    case pl::VarType::Double:
      return "real:" + v.AsString();
    case pl::VarType::Date:
      return "data:" + pl::DateToStr(v.AsDateTime());
    case pl::VarType::String:
      return "texto:" + v.AsString();
    default:
      return "outro:" + v.AsString();
  }
}

inline std::string Resultado(std::string_view nome, const pl::TListaParametros& args) {
  return Descrever(Externo(nome, args));
}

inline pl::Variant Data(int ano, int mes, int dia) {
  return pl::Variant::FromDate(pl::EncodeDate(ano, mes, dia));
}

// The message of the exception the call raises ("" when none).
inline std::string Falha(std::string_view nome, const pl::TListaParametros& args) {
  try {
    Externo(nome, args);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// A case of a table: the function, its arguments and the described result.
struct CasoExpressao {
  const char* nome;
  pl::TListaParametros args;
  const char* esperado;
};

inline void ConferirExpressoes(const std::vector<CasoExpressao>& casos) {
  for (const CasoExpressao& c : casos) {
    std::string args;
    for (const auto& a : c.args) args += "[" + a + "]";
    EXPECT_EQ(Resultado(c.nome, c.args), c.esperado) << c.nome << args;
  }
}

}  // namespace teste
