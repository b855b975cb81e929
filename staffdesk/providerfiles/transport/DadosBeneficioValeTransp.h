#pragma once
// The SPTrans transport-voucher order: one ";" line per employee and card,
// "contract;CPF;name;card;value", the value being the passes of the period
// less the card balance (never below 0), with a decimal comma and two
// decimals. Read from the voucher days calculated for the period.
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"

class TnDadosBeneficioValeTransp {
 public:
  TnDadosBeneficioValeTransp();
  ~TnDadosBeneficioValeTransp();

  // Inputs, set by the screen before ExecutarArquivo.
  std::string Empresas, EscalaVT, Filial, CodigoFuncContr, GrupoProcessamento, OutraEmpresa;
  pl::TDateTime DataFinal = 0, DataInicial = 0, DataPedido = 0;
  std::string PastaDestino;
  // True: employees without a card number get a line with an empty card.
  bool IncluirSemCartao = false;

  // Selects the rows and writes "PedidoSPTrans_<order date ddmmyyyy>.txt";
  // raises on failure. With no row it writes nothing and leaves a notice.
  void ExecutarArquivo();
  // Path and name of the file written; "" when none was.
  const std::string& getEnderecoArquivo() const { return FEnderecoArquivo; }
  pl::TnAviso& Avisos() { return *FAvisos; }

 private:
  std::unique_ptr<pl::TnAviso> FAvisos;
  std::string FEnderecoArquivo;
};
