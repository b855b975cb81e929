// The environment the screen runs in, the host's organogram mask, multiple
// selections and the pass-through to the generic field look-up.
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SelecaoMultipla.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Cadastro.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The generic field look-up (table, column, condition): the column of the first row meeting the condition,
// the empty text when an argument is missing.
Variant ExpressionPEGARVALORCAMPO(const pl::TListaParametros& p) {
  const std::string tabela = Arg(p, 1), colunas = Arg(p, 2), condicao = Arg(p, 3);
  if (pl::Trim(tabela).empty() || pl::Trim(colunas).empty() || pl::Trim(condicao).empty())
    return Variant(std::string());
  ValidarConsultaGenerica(tabela, colunas, condicao, "EXTERNOPEGARVALORCAMPO");
  return ValorCampo(pl::Trim(tabela), colunas, condicao);
}

}  // namespace

// The registration whose row is being checked, when its import switch is on.
bool fe::ImportacaoEmCurso() {
  const pl::TnDMClientDataSetCadastro* dm = pl::DMCadastroGlobal();
  return dm && dm->Importacao;
}

Variant TnMoxFieldExpressions::EHUSOINTERNO(const pl::TListaParametros&) {
  return ComTratamento("EHUSOINTERNO", [] { return Variant(pl::EhUsoInterno()); });
}

Variant TnMoxFieldExpressions::CONSULTAFUNCAONUTIL(const pl::TListaParametros& p) {
  const std::string opcao = SemAspas(Arg(p, 1));
  if (pl::SameText(opcao, "EhCloud")) return Variant(pl::EhCloud());
  if (pl::SameText(opcao, "EhHttpExe")) return Variant(pl::EhHttpExe());
  return Variant();
}

Variant TnMoxFieldExpressions::EHIMPORTACAO(const pl::TListaParametros&) {
  return Variant(ImportacaoEmCurso());
}

Variant TnMoxFieldExpressions::EHMULTFILTROINFORMADOEX(const pl::TListaParametros& p) {
  return Variant(pl::EhMultFiltroInformado(Arg(p, 1)));
}

Variant TnMoxFieldExpressions::PEGAREXTERNOGORGANOGRAMA(const pl::TListaParametros&) {
  return ComTratamento("PEGAREXTERNOGORGANOGRAMA",
                       [] { return Variant(pl::PegarValorExternalVar("gOrganograma")); });
}

Variant TnMoxFieldExpressions::EXTERNOPEGARVALORCAMPO(const pl::TListaParametros& p) {
  return ExpressionPEGARVALORCAMPO(p);
}

}  // namespace staffdesk
