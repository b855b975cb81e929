// Tests of the eSocial worker category and of the contract type.
#include <initializer_list>

#include "platform/core/StrUtils.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

bool Em(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

// The category of argument 1 is one of the codes; false when it is not an
// integer.
Variant CategoriaEstaNoConjunto(const pl::TListaParametros& p, std::initializer_list<int> categorias) {
  if (!ArgEhInteiro(p, 1)) return Variant(false);
  return Variant(Em(ArgInt(p, 1), categorias));
}

// A column of the contract type of argument 1; false when that is not an
// integer (no question asked). Null when no contract type has that code.
bool PegarCampoTipoContrato(const pl::TListaParametros& p, const char* coluna, Variant& valor) {
  if (!ArgEhInteiro(p, 1)) return false;
  valor = ValorCampo("TIPOCONTRATO", coluna, "CODIGOTIPOCONTR = " + VInt(ArgInt(p, 1)));
  return true;
}

// The element of the contract-type enumeration for a stored TIPOCONTR value
// (-1 for none). Substituto: the platform's category enumeration — the element's position is the value itself
// ("04" is element 4).
int ElementoTipoContrato(const Variant& tipoContr) {
  if (tipoContr.IsClear()) return -1;
  return pl::StrToIntDef(pl::Trim(pl::VarToStr(tipoContr)), -1);
}

// PegarTipoContrTipoContrato of the eSocial utilities. The TIPOCONTR of the contract type.
bool PegarTipoContratoDoCodigo(const pl::TListaParametros& p, int& elemento) {
  Variant v;
  if (!PegarCampoTipoContrato(p, "TIPOCONTR", v)) return false;
  elemento = ElementoTipoContrato(v);
  return true;
}

}  // namespace

Variant TnMoxFieldExpressions::EHFUNCIONARIOAPRENDIZ(const pl::TListaParametros& p) {
  return CategoriaEstaNoConjunto(p, {103});
}
Variant TnMoxFieldExpressions::EHTRABALHOTEMPORARIOPRORROGADO(const pl::TListaParametros& p) {
  return CategoriaEstaNoConjunto(p, {106});
}
Variant TnMoxFieldExpressions::EHCATEGVERDEAMARELO(const pl::TListaParametros& p) {
  return CategoriaEstaNoConjunto(p, {107, 108});
}
Variant TnMoxFieldExpressions::PEGARCATEGESOCIAL4XX(const pl::TListaParametros& p) {
  return CategoriaEstaNoConjunto(p, {401, 410});
}
Variant TnMoxFieldExpressions::EHESTAGIARIOTIPOCONTR(const pl::TListaParametros& p) {
  return CategoriaEstaNoConjunto(p, {901});
}
Variant TnMoxFieldExpressions::EHMEDICORESIDENTE(const pl::TListaParametros& p) {
  return CategoriaEstaNoConjunto(p, {902});
}
Variant TnMoxFieldExpressions::PEGARTIPOCONTRESTAGIO(const pl::TListaParametros& p) {
  return CategoriaEstaNoConjunto(p, {901, 902, 903});
}

Variant TnMoxFieldExpressions::CONTRATOPRAZODETERMINADO(const pl::TListaParametros& p) {
  int elemento = -1;
  return Variant(PegarTipoContratoDoCodigo(p, elemento) && elemento == 1);
}

Variant TnMoxFieldExpressions::PEGARTIPOCONTBOLSISTA(const pl::TListaParametros& p) {
  Variant v;
  return Variant(PegarCampoTipoContrato(p, "BOLSISTA", v) && pl::VarToIntDef(v, 0) == 1);
}

Variant TnMoxFieldExpressions::PEGARTIPOCONTDOMECOOPCONGRUA(const pl::TListaParametros& p) {
  Variant v;
  return Variant(PegarCampoTipoContrato(p, "TIPOCONTR", v) && Em(ElementoTipoContrato(v), {4, 6, 9, 13}));
}

Variant TnMoxFieldExpressions::PEGARTIPOCONTDOMESTICA(const pl::TListaParametros& p) {
  Variant v;
  return Variant(PegarCampoTipoContrato(p, "TIPOCONTR", v) && Em(ElementoTipoContrato(v), {6, 13}));
}

Variant TnMoxFieldExpressions::PEGARVALORTIPOCONTDOMESTICA(const pl::TListaParametros& p) {
  Variant v;
  return Variant(PegarCampoTipoContrato(p, "TIPOCONTR", v) && Em(ElementoTipoContrato(v), {4, 6, 13}) ? 2
                                                                                                      : 1);
}

Variant TnMoxFieldExpressions::EHSERVIDORPUBLICO(const pl::TListaParametros& p) {
  return ComTratamento("EHSERVIDORPUBLICO", [&] {
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
    if (empresa == 0 || contrato == 0) return Variant(false);
    const int categoria = pl::VarToIntDef(
        ValorCampo("FUNCCONTRATO", "CATEGESOCIAL",
                   "CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOFUNCCONTR = " + VInt(contrato)),
        0);
    return Variant(Em(categoria, {301, 302, 303, 305, 306, 307, 308, 309}));
  });
}

}  // namespace staffdesk
