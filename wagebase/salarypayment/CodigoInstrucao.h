#pragma once
// The instruction code that a credit record carries for a movement kind,
// from the settings of the company's bank account.
#include <string>

class TArqSal;

// Movement kind 0 (inclusion of a credit): the account's instruction code
// when it holds exactly two digits, else "00"; always two characters. Other
// kinds are not built.
std::string ObterCodigoInstrucao(const TArqSal& dados, int tipoInstrucao);
