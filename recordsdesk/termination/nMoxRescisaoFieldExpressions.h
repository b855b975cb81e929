#pragma once
// The termination functions of the field expressions, EXTERNO("NOME",[…]):
// one object, one instance, one method per registered name.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/expr/FieldExpressionFunctions.h"

class TDadosRescisao;
class TDiasTrab;

namespace recordsdesk {

class TnMoxRescisaoFieldExpressions : public pl::TnBaseFieldExpressions {
 public:
  TnMoxRescisaoFieldExpressions();
  ~TnMoxRescisaoFieldExpressions() override;

#define FR(nome) pl::Variant nome(const pl::TListaParametros& p);
#include "recordsdesk/termination/NomesRescisao.inc"
#undef FR

  TDiasTrab* DiasTrab() const { return FDiasTrab.get(); }

 private:
  std::unique_ptr<TDadosRescisao> FDadosRescisao;
  std::unique_ptr<TDiasTrab> FDiasTrab;
};

// The single instance, kept by the utility registry.
TnMoxRescisaoFieldExpressions* RescisaoFieldExpressions();
// Frees the instance now (the plug-in is unloading).
void LiberarRescisaoFieldExpressions();

// The registered names, in the order of the table.
const std::vector<std::string>& NomesRescisaoFieldExpressions();
// Binds every name to the instance in the module's table.
void RegistrarRescisaoFieldExpressions(pl::TFieldExpressionModule& modulo);

}  // namespace recordsdesk
