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

// The monthly payment-deadline calculator behind PEGARDATAPAGAMENTO.
struct TnPrazoPgtoMensalDados {
  int Empresa = 0;
  bool Flag = true;
  pl::TDateTime Referencia = 0;
  pl::TDateTime Data2 = 0;
  int TabelaFeriado = 0;
  std::uint8_t Prazo = 0;
  bool PagoAdiantado = false;
};
using TnPrazoPgtoMensal = std::function<pl::TDateTime(const TnPrazoPgtoMensalDados&)>;
// Installs the calculator (empty: none, the function raises that it is not
// available yet).
void SetPrazoPgtoMensal(TnPrazoPgtoMensal calculadora);

}  // namespace staffdesk
