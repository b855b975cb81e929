#include "staffdesk/vacation/RegrasMultiplosPagamentos.h"

#include "platform/core/DateUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ui/TipoMensagem.h"

namespace staffdesk {

bool ExisteReciboFeriasSuperior(int empresa, int contrato, pl::TDateTime inicio, pl::TDateTime, pl::TDateTime,
                                int seqRecibo, int) {
  auto ds = pl::ExecutarSQL(
      "SELECT 1 FROM RECIBOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND SEQRECIBOFERIAS = :S"
      " AND DATAINICIALFERIAS > :D",
      pl::VarArrayOf({empresa, contrato, seqRecibo, pl::Variant::FromDate(pl::DateOf(inicio))}));
  return !ds->IsEmpty();
}

bool TemProtocoloOuReciboBaixado(int empresa, int contrato, pl::TDateTime, pl::TDateTime compet) {
  const pl::Variant competencia = pl::Variant::FromDate(pl::DateOf(compet));
  auto debito = pl::ExecutarSQL(
      "SELECT 1 FROM DEBITOFOLHA D JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = D.CODIGOEMPRESA"
      " AND PC.CODIGOPERCALCULO = D.CODIGOPERCALCULO"
      " WHERE D.CODIGOEMPRESA = :E AND D.CODIGOFUNCCONTR = :C AND PC.CODIGOTIPOCALC = 1 AND PC.COMPET = :COMPET"
      " AND (D.SITUACAODEBITO = 2 OR D.CODIGOPROTOCOLO IS NOT NULL)",
      pl::VarArrayOf({empresa, contrato, competencia}));
  if (!debito->IsEmpty()) return true;
  // The worker's remuneration of the competence already went to eSocial.
  auto esocial = pl::ExecutarSQL(
      "SELECT 1 FROM ESOCIALDADOSS1200 S"
      " JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = S.CODIGOEMPRESA"
      " AND T.CODIGOESOCIALTRANSACAO = S.CODIGOESOCIALTRANSACAO"
      " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = S.CODIGOEMPRESA"
      " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA AND FP.CPFFUNC = S.CPFFUNC"
      " WHERE S.CODIGOEMPRESA = :E AND FC.CODIGOFUNCCONTR = :C AND S.COMPET = :COMPET"
      " AND (T.PROTOCOLO IS NOT NULL OR T.RECIBO IS NOT NULL)",
      pl::VarArrayOf({empresa, contrato, competencia}));
  return !esocial->IsEmpty();
}

bool EstruturaZeradaNoAjuste(const std::string& estrutura) {
  return estrutura == "03.01.16.01" || estrutura == "97.02.02" || estrutura == "98.03.02";
}

namespace {
void Notificar(pl::TnAviso& aviso, const char* titulo, int empresa, int contrato) {
  aviso.AddTituloMensagem(titulo, pl::ntMsgAviso);
  aviso.AddAviso("", empresa, contrato);
}
}  // namespace

void NotificarReciboSuperior(pl::TnAviso& aviso, int empresa, int contrato) {
  Notificar(aviso, "Funcionário possui recibo de férias posterior ao recibo original ajustado. Confira os recibos.",
            empresa, contrato);
}

void NotificarCalculoSuperior(pl::TnAviso& aviso, int empresa, int contrato) {
  Notificar(aviso,
            "Existe cálculo mensal em competência superior à das férias. A folha mensal não será recalculada.",
            empresa, contrato);
}

void NotificarDebitoBaixado(pl::TnAviso& aviso, int empresa, int contrato) {
  Notificar(aviso,
            "Funcionário possui recibo baixado ou com protocolo na competência das férias. A folha mensal não será "
            "recalculada.",
            empresa, contrato);
}

}  // namespace staffdesk
