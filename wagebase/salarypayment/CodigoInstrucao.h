#pragma once
// The instruction code that a credit record carries for a movement kind,
// from the settings of the company's bank account.
#include <string>

#include "platform/core/Variant.h"

class TArqSal;

// Movement kinds 0 (inclusion of a credit) and 1 (salary credit by
// transfer): the account's instruction code when it holds exactly two digits,
// else "00"; always two characters. Other kinds are not built.
std::string ObterCodigoInstrucao(const TArqSal& dados, int tipoInstrucao);

// How a credit of that value travels by the company's bank (kinds 0 and 1):
// TED when the bank's electronic-transfer threshold
// is above 0 and the value reaches it, DOC for any other positive value,
// neither for a value of 0 or less; from a payment date of 01/03/2024 on
// (DOC closed) TED for any positive value. Other kinds are not built.
enum class TnOperacaoDocTed { Nenhuma, Doc, Ted };
TnOperacaoDocTed ObterOperacaoDocTed(const TArqSal& dados, double valor, int tipoInstrucao, pl::TDateTime dataPgto);
