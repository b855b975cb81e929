#include "wagebase/shared-rules/nMoxUtilValidaCargoSelecao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Dialogos.h"

namespace {

const char* const kSqlCargo =
    "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.CODIGOCARGO, A.DATAINICIAL FROM FUNCCARGO A "
    "WHERE A.CODIGOEMPRESA = :PCODIGOEMPRESA AND A.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
    "AND A.DATAINICIAL = (SELECT MAX(FC.DATAINICIAL) DATAINICIAL FROM FUNCCARGO FC "
    "WHERE FC.CODIGOEMPRESA = :PCODIGOEMPRESA AND FC.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
    "AND FC.DATAINICIAL <= :PDATAINICIAL) ";

const char* const kSqlEventoQuebraCaixa =
    "SELECT ES.CODIGOEVENTO, ES.CODIGOSELECAO FROM CARGO C "
    "JOIN EVENTOSELECAO ES ON ES.CODIGOSELECAO = C.CODIGOSELECAO "
    "JOIN EVENTO E ON E.CODIGOEVENTO = ES.CODIGOEVENTO "
    "WHERE C.CODIGOCARGO = :PCODIGOCARGO AND ES.CODIGOSELECAO = :PCODIGOSELECAO "
    "AND E.CODIGOPROCED IN (11) AND E.CODIGOESTRUT IN ('01.01.11.05') ";

// The integer of the first column of the first row; 0 without a row or value.
std::int32_t PrimeiroInteiro(const char* sql, const pl::Variant& valor) {
  auto cur = pl::ExecutarSQL(sql, valor);
  if (cur->IsEmpty() || cur->Fields(0)->IsNull()) return 0;
  return cur->Fields(0)->AsInteger();
}

}  // namespace

void TnMoxUtilValidaCargoSelecao::ValidarCargoCodigoSelecao() {
  {
    auto cur = pl::ExecutarSQL(kSqlCargo, pl::VarArrayOf({CodigoEmpresa, CodigoFuncContr,
                                                           pl::Variant::FromDate(DataInicialQuebra)}));
    FCodigoCargo = (cur->IsEmpty() || cur->FieldByName("CODIGOCARGO")->IsNull())
                       ? 0
                       : cur->FieldByName("CODIGOCARGO")->AsInteger();
  }
  FCodigoSelecao = PrimeiroInteiro("SELECT CODIGOSELECAO FROM CARGO WHERE CODIGOCARGO = :PCODIGOCARGO",
                                   pl::Variant(FCodigoCargo));
  FTipoSelecao = PrimeiroInteiro("SELECT TIPOSELECAO FROM SELECAO WHERE CODIGOSELECAO = :PCODIGOSELECAO",
                                 pl::Variant(FCodigoSelecao));
  if (FTipoSelecao == 4) {
    auto cur = pl::ExecutarSQL(kSqlEventoQuebraCaixa, pl::VarArrayOf({FCodigoCargo, FCodigoSelecao}));
    if (!cur->IsEmpty()) return;
  }
  int resposta = pl::nMessageDlg(
      "As regras atuais não preveem quebra de caixa para este funcionário. Deseja continuar mesmo assim?",
      pl::mtConfirmation, {"Sim", "Não"}, 1, 1);
  AbortarCadastro = resposta != 0;
}
