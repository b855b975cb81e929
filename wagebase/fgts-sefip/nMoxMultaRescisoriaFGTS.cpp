#include "wagebase/fgts-sefip/nMoxMultaRescisoriaFGTS.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"

int AvisarMultasRescisoriasFGTS(pl::TnAviso& avisos, const std::string& condicaoEmpresas,
                                pl::TDateTime competencia) {
  // The fine of a dismissal (Lei 8.036/1990 art. 18 § 1) is not a monthly
  // deposit: the debits of FGTS Digital the system writes are the monthly
  // FGTS of each worker only. The figure named is the fine event the
  // termination recorded (its RESCISAO columns stay 0 without a GRFC).
  auto q = pl::ExecutarSQL(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, MAX(R.DATARESC) AS DATARESC, "
      "CAST(SUM(RE.VALOREVENTO) AS NUMERIC(14,2)) AS MULTA FROM RESCISAO R JOIN RESCISAOEVENTO RE "
      "ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "AND RE.COMPLEMENTAR = R.COMPLEMENTAR JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO "
      "WHERE E.CODIGOESTRUT = '98.01.07' AND R.DATARESC BETWEEN :INI AND :FIM AND (" +
          condicaoEmpresas +
          ") GROUP BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR HAVING SUM(RE.VALOREVENTO) > 0 "
          "ORDER BY R.CODIGOEMPRESA, R.CODIGOFUNCCONTR",
      pl::VarArrayOf({pl::Variant::FromDate(pl::StartOfTheMonth(competencia)),
                      pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(competencia)))}));
  if (q->IsEmpty()) return 0;
  const std::string mes = pl::FormatDateTime("mm/yyyy", competencia);
  avisos.AddTituloMensagem("Multa rescisória do FGTS fora dos débitos do FGTS Digital de " + mes, pl::ntMsgAviso);
  int n = 0;
  for (q->First(); !q->Eof(); q->Next(), ++n)
    avisos.AddAviso(
        "A multa rescisória do FGTS da rescisão de " +
            pl::FormatDateTime("dd/mm/yyyy", q->FieldByName("DATARESC")->AsDateTime()) + " (R$ " +
            pl::FormatFloat("###,###,##0.00", q->FieldByName("MULTA")->AsFloat()) +
            " no cálculo da rescisão) não está no débito do FGTS Digital de " + mes +
            ": recolha-a pela guia rescisória emitida no portal do FGTS Digital, a partir do desligamento "
            "(S-2299) enviado ao eSocial; o FGTS Digital a calcula sobre o saldo da conta do trabalhador.",
        q->FieldByName("CODIGOEMPRESA")->AsInteger(), q->FieldByName("CODIGOFUNCCONTR")->AsInteger());
  return n;
}
