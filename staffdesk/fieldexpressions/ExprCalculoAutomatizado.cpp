// Fields of the automated-calculation configuration forms enabled by the
// configuration's calculation profile: 1 enables, 0 does not.
#include <algorithm>
#include <string>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using pl::Variant;

namespace {

constexpr int kCalculoFolhaGeral = 2;  // epcCalculoFolhaGeral
constexpr int kCalculo13Integral = 4;  // epcCalculo13Integral

// The profile of the configuration of the first argument; a code with
// blanks or letters, or none, is configuration 0.
int Perfil(const pl::TListaParametros& p) {
  const std::string texto = fe::Arg(p, 1);
  const bool numero = !texto.empty() && texto.size() <= 9 &&
                      std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
  return pl::ControleCalcAutoUteis().GetPerfilConfiguracao(numero ? pl::StrToInt(texto) : 0);
}

Variant Habilitar(bool sim) { return Variant(sim ? 1 : 0); }

}  // namespace

Variant TnMoxFieldExpressions::HabilitarFieldCodigoTipoCalculo(const pl::TListaParametros& p) {
  return Habilitar(Perfil(p) == kCalculoFolhaGeral);
}

Variant TnMoxFieldExpressions::HabilitarFieldImpostosSEFIP(const pl::TListaParametros& p) {
  const int perfil = Perfil(p);
  return Habilitar(perfil == kCalculoFolhaGeral || perfil == kCalculo13Integral);
}

Variant TnMoxFieldExpressions::HabilitarFieldControleImposto(const pl::TListaParametros& p) {
  return Habilitar(Perfil(p) == kCalculoFolhaGeral);
}

}  // namespace staffdesk
