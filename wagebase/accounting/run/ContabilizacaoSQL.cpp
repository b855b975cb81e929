#include "wagebase/accounting/run/ContabilizacaoSQL.h"

#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace contabilizacao {

namespace {

template <class V>
void Executar(Cursor& c, std::string_view texto, const V& valores, bool atualizar) {
  pl::TTransacaoRO t;
  if (atualizar && c)
    pl::RefreshSQL(*c, valores);
  else
    c = pl::ExecutarSQL(texto, valores);
  t.Commit();
}

}  // namespace

void AbrirOuAtualizar(Cursor& c, std::string_view textoOuNome, const pl::TParams& params) {
  Executar(c, textoOuNome, params, true);
}
void AbrirOuAtualizar(Cursor& c, std::string_view textoOuNome, const pl::Variant& valores) {
  Executar(c, textoOuNome, valores, true);
}
void Abrir(Cursor& c, std::string_view textoOuNome, const pl::TParams& params) {
  pl::DestruirSQL(c);
  Executar(c, textoOuNome, params, false);
}
void Abrir(Cursor& c, std::string_view textoOuNome, const pl::Variant& valores) {
  pl::DestruirSQL(c);
  Executar(c, textoOuNome, valores, false);
}

void AbrirPorEmpregado(Cursor& c, std::string_view textoOuNome, const pl::TParams& params) {
  Abrir(c, textoOuNome, params);
  c->SetIndexFieldNames("CODIGOFUNCCONTR");
}
void FaixaDoEmpregado(pl::TnClientDataSet& c, const pl::Variant& func) { c.SetRange({func}, {func}); }

}  // namespace contabilizacao
