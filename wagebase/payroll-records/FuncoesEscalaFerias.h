#pragma once
#include <map>
// Schedule, holiday-table, agreement and vacation look-ups that the screens'
// services share: the employee's schedule and holiday table at a date, the
// rest-day and holiday test of a day, the payment terms of the collective
// agreement, the vacation-receipt question and the disregarded vacation dates.
#include <functional>
#include <vector>

#include "platform/core/Variant.h"

// The employee's holiday table at the date, found as the pre-calculation finds it: the schedule's own table
// when the schedule says so (TABELAFERIADO 1), else the table of the establishment where the contract works.
// 0 when none.
int PegarTabelaFeriado(int empresa, int contrato, pl::TDateTime data);
// The same for every contract of the company at once (two reads); a contract missing from the map has table
// 0.
std::map<int, int> PegarTabelasFeriadoEmpresa(int empresa, pl::TDateTime data);
// The employee's schedule at the date (0 when none).
int PegarCodigoEscala(int empresa, int contrato, pl::TDateTime data);

class TnValidaDataEscala {
 public:
  // True when the day is neither a weekly rest day (DSR) of the schedule's cycle nor a holiday of the table.
  static bool ValidarDataEscalaDSROuFeriado(int codigoEscala, int codigoTabFeriado, pl::TDateTime dia);
};

// Payment terms of the collective agreement that covers a termination.
struct TnCCT {
  int DiasPagamento = 0;   // days allowed for the payment
  int TipoDias = 0;        // 2: working days, the search goes forward
  int InicioContagem = 0;  // count-start option
};
// Substituto: the registration of agreement payment terms, which does not exist — answers nothing ("no
// agreement information") unless a source is installed. The object belongs to the source.
const TnCCT* ObterInformacoesCCT(int empresa, int contrato, int avisoPrevio, pl::TDateTime dataResc);
using TnFonteCCT = std::function<const TnCCT*(int empresa, int contrato, int avisoPrevio, pl::TDateTime data)>;
// Installs the source ObterInformacoesCCT asks (empty: none); returns the previous one.
TnFonteCCT SetFonteCCT(TnFonteCCT fonte);

// Asks whether the vacation receipt may go on (question kind `tipo`); simulations requested by the outside
// service, scheduled vacations, imports and test runs answer yes by themselves, and so does a caller that may
// not show questions.
bool QuestionarUsuarioReciboProgramacaoFerias(int tipo, bool simuladoPeloVroz, bool calculandoProgramadas,
                                              bool importacao, bool modoTeste, bool podeConfigurarVisual);

// How many of the dates fall on or after `aPartirDe`; all of them when it is the empty date.
int PegarDiasDesconsiderar(const std::vector<pl::TDateTime>& datas, pl::TDateTime aPartirDe);
