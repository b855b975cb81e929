#include "wagebase/salarypayment/CodigoInstrucao.h"

#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/salarypayment/Dadossalario.h"

std::string ObterCodigoInstrucao(const TArqSal& dados, int tipoInstrucao) {
  // Kind 1 (credit of a salary by transfer) reads the same account setting.
  if (tipoInstrucao != 0 && tipoInstrucao != 1) NaoDisponivel("TRegA.ObterCodigoInstrucao");
  const std::string c = pl::Trim(dados.CodigoInstrucao);
  if (c.size() == 2 && c[0] >= '0' && c[0] <= '9' && c[1] >= '0' && c[1] <= '9') return c;
  return "00";
}

TnOperacaoDocTed ObterOperacaoDocTed(const TArqSal& dados, double valor, int tipoInstrucao, pl::TDateTime dataPgto) {
  // Kind 1 (credit of a salary by transfer) follows the same threshold.
  if (tipoInstrucao != 0 && tipoInstrucao != 1) NaoDisponivel("TRegA.ObterOperacaoDocTed");
  if (valor <= 0) return TnOperacaoDocTed::Nenhuma;
  const double limiar = LimiarTedNaData(dados.ValorTransfEletronica, dataPgto);
  if (limiar > 0 && valor >= limiar) return TnOperacaoDocTed::Ted;
  return TnOperacaoDocTed::Doc;
}
