#pragma once
// The payroll functions that parameter and registration forms call from
// their field expressions, EXTERNO("NOME",[…]) and EXTERNOSEMCACHE("NOME",[…]):
// one class, one instance, one method per registered name. Each plug-in
// that links this library registers the same names for its own forms.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"

namespace staffdesk {

class TnMoxFieldExpressions : public pl::TnBaseFieldExpressions {
 public:
  TnMoxFieldExpressions() = default;
  // Leaves the utility registry.
  ~TnMoxFieldExpressions() override;

#define FE(metodo, nome) pl::Variant metodo(const pl::TListaParametros& p);
#include "staffdesk/fieldexpressions/NomesFuncoes.inc"
#undef FE

  // Half of a whole day count, rounded up (7 gives 4): the proportional
  // notice days of GERARAPP.
  static int ArredondarMetadeParaCima(int dias);
};

// The single instance, created through the utility registry on first call.
TnMoxFieldExpressions* nMoxFieldExpressions();
// Frees the instance now (the plug-in that holds the code is unloading).
void LiberarFieldExpressions();

// The registered names, in the order of the table.
const std::vector<std::string>& NomesFieldExpressions();
// Binds every name to the instance in the module's table; a second call for
// the same module object registers nothing.
void RegistrarFieldExpressions(pl::TFieldExpressionModule& modulo);

// Kind of a company selection text: 0 empty, 1 one integer, 2 a list with
// ";", 3 anything else (a range).
int TipoSelecaoEmpresa(std::string_view selecao);

// Refuses, naming the function, a condition that is more than one SQL
// expression: a ";" or a comment marker ("--", "/*") outside quoted literals.
void ValidarCondicaoUnica(std::string_view condicao, std::string_view funcao);

// The eSocial phase-in test — whether the phasing group of the environment
// generates events of the kind at the date (the phasing calendar's answer).
bool AtendeFaseamento(int tipoAmbiente, int faseamento, pl::TDateTime data, int tipoEvento);

}  // namespace staffdesk
