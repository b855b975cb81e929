// Descriptions shown beside code fields (change reason, union, accounting
// location) and the change kind of a reason. None of them writes.
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// Any failure of the look-up becomes the function's own message.
template <class F>
Variant Descricao(std::string_view nome, F&& corpo) {
  try {
    return corpo();
  } catch (...) {
    throw pl::Exception("Erro ao buscar valor externo " + std::string(nome));
  }
}

}  // namespace

Variant TnMoxFieldExpressions::PEGADESCRICAOMOTIVO(const pl::TListaParametros& p) {
  return Descricao("PEGADESCRICAOMOTIVO",
                   [&] { return ValorCampo("MOTIVO", "DESCRMOTIVO", "CODIGOMOTIVO = " + VInt(ArgIntEstrito(p, 1))); });
}

Variant TnMoxFieldExpressions::PEGADESCRICAOSINDICATO(const pl::TListaParametros& p) {
  return Descricao("PEGADESCRICAOSINDICATO",
                   [&] { return ValorCampo("SINDICATO", "NOMESIND", "CodigoSind = " + VInt(ArgIntEstrito(p, 1))); });
}

Variant TnMoxFieldExpressions::PEGADESCRICAOLOCALCONTABIL(const pl::TListaParametros& p) {
  return Descricao("PEGADESCRICAOLOCALCONTABIL", [&] {
    return ValorCampo("LocalContabil", "DescrLocalCTB",
                      " CodigoEmpresa = " + VInt(ArgIntEstrito(p, 1)) +
                          " AND CodigoLocalCtb = " + VInt(ArgIntEstrito(p, 2)));
  });
}

Variant TnMoxFieldExpressions::RETORNATIPOALTERACAOMOTIVO(const pl::TListaParametros& p) {
  const Variant v = ValorCampo("MOTIVO", "TIPOALTERACAO", "CODIGOMOTIVO = " + VInt(ArgInt(p, 1)));
  return Variant(v.IsNull() ? 0 : v.AsInteger());
}

}  // namespace staffdesk
