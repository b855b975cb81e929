/*
 * Copies the five key values of a provision record into a share and supplies the share's rounding,
 * user code and clock; the amounts arrive later through the setters.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"

#include "platform/core/Rounding.h"
#include "platform/db/Conexao.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"

TnMoxDadosProvisaoFeriasEmDiasRateio::TnMoxDadosProvisaoFeriasEmDiasRateio(
    const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao)
    : FCodigoEmpresa(dadosProvisao.CodigoEmpresa()),
      FCodigoEstab(dadosProvisao.CodigoEstab()),
      FCodigoFuncContr(dadosProvisao.CodigoFuncContr()),
      FDataInicial(dadosProvisao.DataInicial()),
      FCompet(dadosProvisao.Compet()) {}

double TnMoxDadosProvisaoFeriasEmDiasRateio::GetDouble(double valor) { return pl::RoundValor(valor, 2); }

// Gives 0 when there is no connection object, so callers can't tell that case from a user code of
// 0.
double TnMoxDadosProvisaoFeriasEmDiasRateio::CodigoUsuario() const {
  const pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr ? con->CodigoUsuario() : 0;
}

pl::TDateTime TnMoxDadosProvisaoFeriasEmDiasRateio::DataHoraLancamento() const { return pl::Now(); }
