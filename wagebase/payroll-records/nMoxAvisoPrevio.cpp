/*
 * Works out notice days and service time from two dates. The database method supplies just the
 * admission date; a missing contract or a null date leaves it 0, which the date checks turn into
 * zeros.
 */
#include "wagebase/payroll-records/nMoxAvisoPrevio.h"

#include <algorithm>

#include "platform/core/Variant.h"
#include "platform/db/ExecutarSQL.h"

std::vector<int> TnMoxAvisoPrevio::DiasAvisoPrevio(pl::TDateTime dataAdmissao, pl::TDateTime dataRescisao) {
  std::vector<int> v(3, 0);
  if (dataAdmissao <= 0 || dataRescisao < dataAdmissao) return v;
  const auto anos = MesesServico(dataAdmissao, dataRescisao) / 12;
  // Completed years count, not started ones: 29 months give 29 / 12 = 2 years and 36 days; 252
  // months give 21 years, 93 days, cut to 90.
  v[GetixVetorNumDias()] = static_cast<int>(std::min<std::int64_t>(90, 30 + 3 * anos));
  v[GetixVetorFerias()] = 1;
  v[GetixVetor13salario()] = 1;
  return v;
}

std::vector<int> TnMoxAvisoPrevio::PegarDiasAvisoPrevio(int codigoEmpresa, int codigoFuncContr,
                                                        pl::TDateTime dataRescisao) {
  auto ds = pl::ExecutarSQL("AvisoPrevio01", pl::VarArrayOf({codigoEmpresa, codigoFuncContr}));
  pl::TDateTime adm = 0;
  if (ds && !ds->IsEmpty()) {
    const pl::TField* f = ds->FieldByName("DATAADM");
    if (!f->IsNull()) adm = f->AsDateTime();
  }
  return DiasAvisoPrevio(adm, dataRescisao);
}

int TnMoxAvisoPrevio::MesesServico(pl::TDateTime dataAdmissao, pl::TDateTime dataRescisao) {
  if (dataAdmissao <= 0 || dataRescisao < dataAdmissao) return 0;
  // Times of day are dropped so that they do not influence the month count.
  return static_cast<int>(pl::TimeStampDiff(pl::tsiMonth, pl::DateOf(dataAdmissao), pl::DateOf(dataRescisao)));
}

int CalcularTempoServico(int, int, pl::TDateTime dataAdmissao, pl::TDateTime dataRescisao) {
  return TnMoxAvisoPrevio::MesesServico(dataAdmissao, dataRescisao);
}
