// The field rule of the calculation-period registration, and a published
// property of a registered data module read by name.
#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PropriedadesPublicadas.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/ExpressionPeriodoCalculo.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

Variant TnMoxFieldExpressions::CONTROLARENABLEDPERIODOCALCULO(const pl::TListaParametros& p) {
  const TnExpressionPeriodoCalculo expressao(p);
  return Variant(expressao.HabilitaCampo());
}

Variant TnMoxFieldExpressions::RECUPERARPROPRIEDADE(const pl::TListaParametros& p) {
  if (p.size() > 2) throw pl::Exception("Parâmetros invalidos para a função RECUPERARPROPRIEDADE.");
  const std::string classe = pl::UpperCase(SemAspas(Arg(p, 1)));
  const std::string propriedade = pl::UpperCase(SemAspas(Arg(p, 2)));
  // The form's open module when there is one; the registry keeps it.
  pl::TnComponent* dm = pl::CriarDMCompartilhado(classe);
  return Variant(pl::VarToStr(pl::GetRttiProperty(dm, propriedade)));
}

}  // namespace staffdesk
