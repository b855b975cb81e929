/*
 * Answers occupational-health questions from three sources: fixed tables for exam kinds and
 * procedures, the database for phasing dates and exam order, and the configuration for the
 * technical-note date. A date of 0 means that none was found or applies.
 */
#include "platform/ledger/eSocialSST.h"

#include <algorithm>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/LeiturasMemorizadas.h"
#include "platform/ledger/eSocialMox.h"

namespace pl {

bool EhExameToxicologico(int tipoExameMed) {
  // These are positions in IntExameMedico, not stored codes: position 5 holds 10, so code 10 gives
  // true, while code 5 sits at position 8 and gives false.
  for (std::size_t i : {5u, 6u, 9u, 10u})
    if (IntExameMedico[i] == tipoExameMed) return true;
  return false;
}

namespace {

struct TnProcedimento {
  int codigo;
  int membro;
};
// The members listed here are the same ones ProcedimentoExigeObservacao tests, so a new pair that
// needs the observation must be added there too.
constexpr TnProcedimento kProcedimentos[] = {
    {583, 581},   {998, 993},   {999, 994},   {1128, 1122}, {1230, 1224}, {1992, 1444}, {1993, 1445},
    {1994, 1446}, {1995, 1447}, {1996, 1448}, {1997, 1449}, {1998, 1450}, {1999, 1451}, {9999, 1452},
};

}  // namespace

int ProcedimentoDiagnosticoValueToEnum(int codigo) {
  for (const TnProcedimento& p : kProcedimentos)
    if (p.codigo == codigo) return p.membro;
  return -1;
}

bool ProcedimentoExigeObservacao(int membro) {
  return membro == 581 || membro == 993 || membro == 994 || membro == 1122 || membro == 1224 ||
         (membro >= 1444 && membro <= 1452);
}

TDateTime PegarDataFaseamento(int tipoAmbiente, int faseamento, int tipoEvento) {
  // Kept for a run inside a TLeiturasMemorizadas scope (a screen stepping through contracts).
  const auto v = PrimeiroValorMemorizado(
      "SELECT DATA FROM ESOCIALFASEAMENTO WHERE TIPOAMBIENTE = :A AND CODIGOFASEAMENTO = :F AND TIPOEVENTO = :T",
      VarArrayOf({tipoAmbiente, faseamento, tipoEvento}));
  if (!v || v->IsNull()) return 0;
  return v->AsDateTime();
}

TDateTime PegarDataNotaTecnica(int, int notaExtra) {
  if (notaExtra != 1) return 0;
  TDateTime d = 0;
  const std::string texto = Trim(nConfig().GetString("DataNotaTecnica032024"));
  // An unreadable setting falls through to the fixed date, just as an empty one does.
  if (!texto.empty() && TryStrToDateTime(texto, d)) return DateOf(d);
  return EncodeDate(2025, 1, 20);
}

int PreencherOrdemExame(int empresa, int contrato, TDateTime dataExame, int exame) {
  // Only strictly earlier dates count: after two earlier exams the result is 3, and two exams of
  // one code on the same day get the same order.
  auto ds = ExecutarSQL(
      "SELECT COUNT(*) FROM FUNCEXAMEMED WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOEXAMEMED = :X "
      "AND DATAEXAME < :D",
      VarArrayOf({empresa, contrato, exame, Variant::FromDate(DateOf(dataExame))}));
  return ds->Fields(0)->AsInteger() + 1;
}

bool EhLeiauteSimplificado01_02_00(int empresa) {
  return ConferirVersaoLeiaute(empresa, TneSocialVersaoLeiaute::nvlS01_02);
}

}  // namespace pl
