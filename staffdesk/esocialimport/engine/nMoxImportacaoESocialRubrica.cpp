/*
 * Stages one S-1010 rubric per company and code, then works over the staged rows for the active
 * company. PersistirDados writes, refuses or deletes one row through GravarEmTransacao, which
 * turns a thrown refusal into the record's message. The static steps read only what is already
 * staged, so they come after the records are persisted: RelacionamentoAutomaticoRubrica compares
 * unrelated rows with the payroll events, and the two ValidaRubricaUsada methods mark the rubrics
 * the staged amounts refer to. An update puts both marks back to "0", so the marking has to run
 * again after a rubric is staged anew.
 */
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRubrica.h"

#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialTipoRubrica.h"
#include "platform/ledger/eSocialUtil.h"
#include "staffdesk/esocialimport/engine/nMoxDMTabelasImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"

namespace staffdesk {

namespace {

pl::Variant Valores(std::vector<pl::Variant> v) { return pl::Variant(std::move(v)); }

// The external variable holds text; an empty or non-numeric one gives company 0, so the queries
// below then look for company 0 instead of raising.
int EmpresaAtiva() {
  int e = 0;
  return pl::TryStrToInt(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresaAtiva")), e) ? e : 0;
}

// `selecao` must bind one value, the company, and return CODIGOEMPRESA and CODRUBR. `coluna` is
// pasted into the statement, so pass only a fixed column name.
void MarcarUsadas(const std::string& selecao, const char* coluna) {
  auto ds = pl::ExecutarSQL(selecao, pl::Variant(EmpresaAtiva()));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    try {
      // One transaction per row, so that a failed update does not take with it the marks already
      // committed for other rubrics.
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLDireto(std::string("UPDATE IMPXMLRUBRICARELAC   SET ") + coluna +
                                " = '1' WHERE CODIGOEMPRESA = :PCODIGOEMPRESA   AND CODRUBR       = :PCODRUBR",
                            Valores({ds->FieldByName("CODIGOEMPRESA")->AsInteger(), ds->FieldByName("CODRUBR")->AsString()}));
      t.Commit();
    } catch (const std::exception&) {
      // that row only
    }
  }
}

// The event's type and the rubric's tpRubr through the rubric table's own
// mapping (the S-1010 writes type 3 as 2, the informative kinds as 3).
bool MesmoTipo(const pl::TnClientDataSet& ev, const pl::TnClientDataSet& staged) {
  const pl::TField* tipo = ev.FieldByName("TIPOEVENTO");
  const pl::TField* tp = staged.FieldByName("TPRUBR");
  // A null on either side counts as different, and so does a text that is not a whole number:
  // without a known type no relation may be made.
  if (tipo->IsNull() || tp->IsNull()) return false;
  int t = 0, r = 0;
  if (!pl::TryStrToInt(pl::Trim(tipo->AsString()), t) || !pl::TryStrToInt(pl::Trim(tp->AsString()), r)) return false;
  // The mapping runs from the event to the rubric: an event of type 3 meets a staged TPRUBR 2, not
  // a staged 3.
  return pl::TpRubrDoTipoEvento(t) == r;
}

}  // namespace

// The return statements inside the lambda end only the staging work; the method's answer is that
// of GravarEmTransacao. An exclusion does not look at processing times.
bool TnMoxImportacaoESocialRubrica::PersistirDados() {
  return GravarEmTransacao([&] {
    const std::vector<pl::Variant> chave{CodigoEmpresa, CodRubr};
    if (TipoXML == TnTipoXMLImportacao::Exclusao) {
      pl::ExecutarSQLDireto("DELETE FROM IMPXMLRUBRICARELAC WHERE CODIGOEMPRESA = :E AND CODRUBR = :C", pl::Variant(chave));
      return;
    }
    // This single read decides the way: no row means an insert, a row means the comparison of
    // processing times and then an update.
    auto atual = pl::ExecutarSQL(
        "SELECT DTHORAPROCESSAMENTO FROM IMPXMLRUBRICARELAC WHERE CODIGOEMPRESA = :E AND CODRUBR = :C", pl::Variant(chave));
    const pl::Variant processamento = DataHoraProcessamento.IsClear()
                                          ? pl::Variant::Null()
                                          : pl::Variant::FromDate(DataHoraProcessamento.AsDateTime());
    // The order is that of :C0 to :C14 in both the insert and the update, so a new column must be
    // added at the same place in all three. The floor drops the time of day from the start date,
    // and the two "0" values are the used flags.
    const std::vector<pl::Variant> valores{
        CodigoEmpresa, CodRubr, pl::Variant::FromDate(std::floor(IniValid)), DscRubr, NatRubr, TpRubr, CodIncCP,
        CodIncIRRF, CodIncFGTS, CodIncPisPasep, CodIncSind, SequenciaImportacao, "0", "0", processamento};
    if (atual->Eof()) {
      pl::ExecutarSQLDireto(
          "INSERT INTO IMPXMLRUBRICARELAC (CODIGOEMPRESA, CODRUBR, INIVALID, DSCRUBR, NATRUBR, TPRUBR, CODINCCP, "
          "CODINCIRRF, CODINCFGTS, CODINCPISPASEP, CODINCSIND, SEQIMPORTACAO, UTILIZADO1200, UTILIZADO2299, "
          "DTHORAPROCESSAMENTO) VALUES (:C0, :C1, :C2, :C3, :C4, :C5, :C6, :C7, :C8, :C9, :C10, :C11, :C12, :C13, :C14)",
          pl::Variant(valores));
      return;
    }
    const pl::TField* f = atual->FieldByName("DTHORAPROCESSAMENTO");
    // A record without a processing time counts as -1, below any real time. With a stored 100, a
    // new 100 is refused and 101 is accepted; a stored null accepts every record.
    const double novo = DataHoraProcessamento.IsClear() ? -1 : SegundosProcessamento(DataHoraProcessamento.AsDateTime());
    if (!f->IsNull() && SegundosProcessamento(f->AsDateTime()) >= novo)
      throw pl::Exception(" Pois foi identificado outro XML para esta Rúbrica com data/hora de processamento igual superior.");
    // The key follows the fifteen column values to fill :KE and :KC. CODIGOEVENTO is absent from
    // the SET list, which is what keeps an existing relation.
    std::vector<pl::Variant> v = valores;
    v.insert(v.end(), chave.begin(), chave.end());
    pl::ExecutarSQLDireto(
        "UPDATE IMPXMLRUBRICARELAC SET CODIGOEMPRESA = :C0, CODRUBR = :C1, INIVALID = :C2, DSCRUBR = :C3, NATRUBR = :C4, "
        "TPRUBR = :C5, CODINCCP = :C6, CODINCIRRF = :C7, CODINCFGTS = :C8, CODINCPISPASEP = :C9, CODINCSIND = :C10, "
        "SEQIMPORTACAO = :C11, UTILIZADO1200 = :C12, UTILIZADO2299 = :C13, DTHORAPROCESSAMENTO = :C14 WHERE "
        "CODIGOEMPRESA = :KE AND CODRUBR = :KC",
        pl::Variant(v));
  });
}

// One transaction holds the whole run, with a save point for each match. An exception outside the
// inner try, such as a failing query, leaves before the commit.
void TnMoxImportacaoESocialRubrica::RelacionamentoAutomaticoRubrica() {
  pl::TTransacao t(pl::nDMConexao(), 1);
  // Blank CP, FGTS and PIS/PASEP incidences pass the IS NOT NULL tests but are read as null, which
  // keeps the rubric from matching.
  auto staged = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODRUBR, DSCRUBR, NATRUBR, TPRUBR, CAST(NULLIF(TRIM(CODINCCP), '') AS INTEGER) AS CODINCCP, CAST(CODINCIRRF "
      "AS INTEGER) AS CODINCIRRF, CAST(NULLIF(TRIM(CODINCFGTS), '') AS INTEGER) AS CODINCFGTS, CAST(NULLIF(TRIM(CODINCPISPASEP), '') AS INTEGER) AS "
      "CODINCPISPASEP FROM IMPXMLRUBRICARELAC WHERE CODIGOEMPRESA = :E AND CODIGOEVENTO IS NULL AND CODRUBR IS NOT "
      "NULL AND DSCRUBR IS NOT NULL AND NATRUBR IS NOT NULL AND TPRUBR IS NOT NULL AND CODINCCP IS NOT NULL AND "
      "CODINCIRRF IS NOT NULL AND CODINCFGTS IS NOT NULL AND CODINCPISPASEP IS NOT NULL ORDER BY CODIGOEMPRESA, CODRUBR",
      pl::Variant(EmpresaAtiva()));
  // Event column on the left, staged column on the right. All seven pairs must agree, and the
  // first difference ends the comparison.
  static const char* const kPares[][2] = {{"DESCREVENTO", "DSCRUBR"},         {"CODIGOEVENTOESOCIAL", "NATRUBR"},
                                          {"TIPOEVENTO", "TPRUBR"},           {"INCIDESOCIALCP", "CODINCCP"},
                                          {"INCIDESOCIALIRRF", "CODINCIRRF"}, {"INCIDESOCIALFGTS", "CODINCFGTS"},
                                          {"CODINCPISPASEP", "CODINCPISPASEP"}};
  for (staged->First(); !staged->Eof(); staged->Next()) {
    TnDMImportacaoCriado eventos("TnMoxDMEventoHistorico");
    eventos->Abrir();
    pl::TnClientDataSet& ev = eventos->cdsPrincipal();
    for (ev.First(); !ev.Eof(); ev.Next()) {
      bool igual = true;
      for (const auto& par : kPares)
        if (!(std::string_view(par[0]) == "TIPOEVENTO" ? MesmoTipo(ev, *staged)
                                                      : pl::TneSocialUtil::CompararCamposRelacAutomatico(
                                                            ev, par[0], *staged, par[1]))) {
          igual = false;
          break;
        }
      if (!igual) continue;
      // Every match is related in turn: the last one stays.
      pl::TSavePoint ponto(pl::nDMConexao());
      try {
        const pl::Variant empresa = staged->FieldByName("CODIGOEMPRESA")->AsVariant(),
                          rubrica = staged->FieldByName("CODRUBR")->AsVariant();
        TnDMImportacaoCriado relac("TnmoxDMImpXMLRubricaRelac");
        relac->Abrir("CODIGOEMPRESA = :E AND CODRUBR = :C", Valores({empresa, rubrica}));
        pl::TnClientDataSet& r = relac->cdsPrincipal();
        r.SetIndexFieldNames("CODIGOEMPRESA;CODRUBR");
        // FindKey searches by the index fields set just before, company and code in that order. If
        // the row is not found, nothing is written.
        if (r.FindKey({empresa, rubrica})) {
          relac->Edit();
          r.FieldByName("CODIGOEVENTO")->SetAsInteger(ev.FieldByName("CODIGOEVENTO")->AsInteger());
          r.FieldByName("TIPORELACIONAMENTO")->SetAsInteger(1);
          relac->Post();
          relac->ApplyUpdates(-1);
        }
        // Released only after the updates were applied; an exception on the way goes to the
        // handler, which undoes this match and lets the loop go on.
        ponto.Liberar();
      } catch (const std::exception&) {
        // a single relation that fails is left out
        ponto.Desfazer();
      }
    }
  }
  t.Commit();
}

// A remuneration reaches its rubrics through IMPXMLINFOPERAPUR, joined by company, INDAPURACAO,
// IDEVENTO and CPFTRAB. Rows already marked are left out, and the GROUP BY gives one update per
// rubric however many workers received it.
void TnMoxImportacaoESocialRubrica::ValidaRubricaUsada1200() {
  MarcarUsadas(
      "SELECT RR.CODIGOEMPRESA, RR.CODRUBR, RR.CODIGOEVENTO FROM IMPXMLREMUNERACAO R JOIN IMPXMLINFOPERAPUR I ON "
      "I.CODIGOEMPRESA = R.CODIGOEMPRESA AND I.INDAPURACAO = R.INDAPURACAO AND I.IDEVENTO = R.IDEVENTO AND I.CPFTRAB = "
      "R.CPFTRAB JOIN IMPXMLRUBRICARELAC RR ON RR.CODIGOEMPRESA = I.CODIGOEMPRESA AND RR.CODRUBR = I.CODRUBR WHERE "
      "R.CODIGOEMPRESA = :E AND COALESCE(RR.UTILIZADO1200, '0') = '0' GROUP BY RR.CODIGOEMPRESA, RR.CODRUBR, "
      "RR.CODIGOEVENTO",
      "UTILIZADO1200");
}

// The termination amounts carry the rubric code themselves, so one join is enough; a null flag
// counts as not yet marked.
void TnMoxImportacaoESocialRubrica::ValidaRubricaUsada2299() {
  MarcarUsadas(
      "SELECT RR.CODIGOEMPRESA, RR.CODRUBR, RR.CODIGOEVENTO FROM IMPXMLDESLIGDETVERB D JOIN IMPXMLRUBRICARELAC RR ON "
      "RR.CODIGOEMPRESA = D.CODIGOEMPRESA AND RR.CODRUBR = D.CODRUBR WHERE D.CODIGOEMPRESA = :E AND "
      "COALESCE(RR.UTILIZADO2299, '0') = '0' GROUP BY RR.CODIGOEMPRESA, RR.CODRUBR, RR.CODIGOEVENTO ORDER BY RR.CODRUBR",
      "UTILIZADO2299");
}

}  // namespace staffdesk
