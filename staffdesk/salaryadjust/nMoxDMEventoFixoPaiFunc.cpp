#include "staffdesk/salaryadjust/nMoxDMEventoFixoPaiFunc.h"

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SelecaoConexao.h"

namespace staffdesk {

void TnMoxDMEventoFixoPaiFunc::AbrirDados() {
  auto valor = [&](const char* chave) {
    auto it = Parametros.find(chave);
    return it == Parametros.end() ? 0 : pl::StrToIntDef(pl::Trim(it->second), 0);
  };
  // A manual selection check on the contract takes the contract of the
  // connection's selection.
  int contrato = valor("npqDovodOroza.pCodigoFuncContr");
  if (pl::UpperCase(VerificaSelecaoManual).find("CODIGOFUNCCONTR") != std::string::npos &&
      pl::ExisteParamSelecao("CodigoFuncContr"))
    contrato = pl::StrToIntDef(pl::Trim(pl::ValorParamSelecao("CodigoFuncContr").AsString()), 0);
  const pl::Variant valores = pl::VarArrayOf({valor("npqConferenciaCalcDissidio.pCodigoEmpresa"), contrato});
  if (dados_) {
    pl::RefreshSQL(*dados_, valores);
    return;
  }
  dados_ = pl::ExecutarSQL(
      "SELECT T_T.CODIGOEMPRESA, T_T.CODIGOFUNCCONTR, T_T.CODIGOEVENTO, T_T.SEQ, T_T.COMPETINICIAL, "
      "T_T.COMPETFINAL, T_T.REFEREVENTO, T_T.VALOREVENTO FROM EVENTOFIXO T_T WHERE T_T.CODIGOEMPRESA = "
      ":PCODIGOEMPRESA AND T_T.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR ORDER BY T_T.CODIGOEVENTO, T_T.SEQ",
      valores);
}

PL_REGISTER_CLASS(TnMoxDMEventoFixoPaiFunc);

}  // namespace staffdesk
