/*
 * Stages the closing of a period as one row of IMPXMLFECHAMENTO, inside the transaction that
 * GravarEmTransacao opens. The row under the record's key is read first, and the result decides
 * between an insert and an update. An update must get past two refusals, first the processing time
 * and then the status. Both are thrown before the statement runs, so a refused record leaves the
 * staged row as it was.
 */
#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialFechamento.h"

#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"

namespace staffdesk {

namespace {

// Order matters: entry i is bound to marker :Ci and takes its value from entry i of `valores`. A
// new column goes at the same position in both lists. STATUSFECHAMENTO is left out, so an update
// keeps the status the row has.
const std::vector<std::string> kColunas{"CODIGOEMPRESA", "PERAPUR",        "IDEVENTO",        "NRINSC",
                                        "INDAPURACAO",   "INDGUIA",        "TPAMB",           "PROCEMI",
                                        "VERPROC",       "TPINSC",         "EVTREMUN",        "EVTPGTOS",
                                        "EVTCOMPROD",    "EVTCONTRATAVNP", "EVTINFOCOMPLPER", "INDEXCAPUR1250",
                                        "TRANSDCTFWEB",  "NAOVALID",       "SEQIMPORTACAO",   "ESOCIALVERSAO",
                                        "NRRECIBO",      "DTHORAPROCESSAMENTO"};

}  // namespace

bool TnMoxImportacaoESocialFechamento::PersistirDados() {
  return GravarEmTransacao([&] {
    // Serves the SELECT and the UPDATE alike, so its order has to match the markers of both:
    // company, inscription, period.
    const std::vector<pl::Variant> chave{CodigoEmpresa, NrInsc, PerApur};
    auto atual = pl::ExecutarSQL("SELECT DTHORAPROCESSAMENTO, STATUSFECHAMENTO FROM IMPXMLFECHAMENTO WHERE "
                                 "CODIGOEMPRESA = :E AND NRINSC = :N AND PERAPUR = :P",
                                 pl::Variant(chave));
    const std::vector<pl::Variant> valores{
        CodigoEmpresa, PerApur, IDEvento, NrInsc, IndApuracao, IndGuia, TpAmb, ProcEmi, VerProc, TpInsc, EvtRemun,
        EvtPgtos, EvtComprod, EvtContrataVnP, EvtInfoComplper, IndexCapur1250, TransDctfWeb, NaoValid,
        SequenciaImportacao, pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute), NrRecibo,
        DataHoraProcessamento.IsClear() ? pl::Variant::Null() : pl::Variant::FromDate(DataHoraProcessamento.AsDateTime())};
    if (atual->Eof()) {
      std::string nomes, marcas;
      for (std::size_t i = 0; i < kColunas.size(); ++i) {
        nomes += (i ? ", " : "") + kColunas[i];
        // Two columns would give "CODIGOEMPRESA, PERAPUR" and ":C0, :C1".
        marcas += (i ? ", :C" : ":C") + std::to_string(i);
      }
      pl::ExecutarSQLDireto("INSERT INTO IMPXMLFECHAMENTO (" + nomes + ") VALUES (" + marcas + ")",
                            pl::Variant(valores));
      return;
    }
    // A file without processing time cannot be told newer than a staged one.
    const pl::TField* f = atual->FieldByName("DTHORAPROCESSAMENTO");
    const double gravado = f->IsNull() ? 0 : SegundosProcessamento(f->AsDateTime());
    // Equal times refuse as well, so importing the same file twice fails the second time. A staged
    // row without a time counts as 0.
    if (DataHoraProcessamento.IsClear() || gravado >= SegundosProcessamento(DataHoraProcessamento.AsDateTime()))
      throw pl::Exception(
          " Pois foi identificado outro XML para este Fechamento com data/hora de processamento igual ou superior.");
    if (atual->FieldByName("STATUSFECHAMENTO")->AsInteger() == 4)
      throw pl::Exception(" O registro já possuiu um cadastrado que foi gravado no sistema.");
    std::string sets;
    for (std::size_t i = 0; i < kColunas.size(); ++i) sets += (i ? ", " : "") + kColunas[i] + " = :C" + std::to_string(i);
    std::vector<pl::Variant> v = valores;
    // The key values follow the 22 column values, matching :KE, :KN and :KP after :C21.
    v.insert(v.end(), chave.begin(), chave.end());
    pl::ExecutarSQLDireto("UPDATE IMPXMLFECHAMENTO SET " + sets +
                              " WHERE CODIGOEMPRESA = :KE AND NRINSC = :KN AND PERAPUR = :KP",
                          pl::Variant(v));
  });
}

}  // namespace staffdesk
