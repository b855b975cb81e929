/*
 * Writes the catalogue of earnings and deductions used in one calculation period, as a header, one
 * line per event and a trailer with their number. The constructor runs the event query, leaves the
 * cursor on the first row and declares the records with their callbacks. The generator later calls
 * these to fill a line and to step to the next event. The trailer's total is taken from the loaded
 * row count at construction, so it does not depend on the lines being produced first.
 */
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivProventosDescontos.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/GeneratorFile.h"

namespace staffdesk {

using namespace prevpriv;

TDadosProventosDescontos::TDadosProventosDescontos(pl::TGeneratorFile& AGeneratorFile, int ACodigoEmpresa,
                                                   int ACodPlanoPrev, int APeriodoCalc, int ACodPat,
                                                   pl::TDateTime ACompet, std::string AVersao, std::string ACategoria)
    : FGeneratorFile(AGeneratorFile) {
  // Filled before PrepararDados because the event query takes the company and the period from
  // here.
  FArgs.CodigoEmpresa = ACodigoEmpresa;
  FArgs.CodPlanoPrev = ACodPlanoPrev;
  FArgs.PeriodoCalc = APeriodoCalc;
  FArgs.CodPatroc = ACodPat;
  FArgs.Compet = ACompet;
  FArgs.Versao = std::move(AVersao);
  FArgs.Categoria = std::move(ACategoria);
  FDataGeracao = std::floor(pl::Now());
  PrepararDados();
  CriarRecord01();
}

// The datasets are held by unique_ptr to a type the header only forward-declares, so the
// destructor has to be defined where that type is complete.
TDadosProventosDescontos::~TDadosProventosDescontos() = default;

// The events of the period's calculation with a positive value for a
// participant of a plan: each event of the catalogue tested by one probe
// (the period's rows are not read all and made distinct).
std::string TDadosProventosDescontos::GetSqlEvento() {
  // The plan is not a parameter, so an event qualifies through a participant of whichever
  // configured plan of the company. EXISTS yields an event once however many participants have it,
  // where a plain join would repeat it. Events whose values are all zero or negative are left out.
  // The two structure codes admit events outside types 1 to 3.
  return "SELECT E.CODIGOEVENTO, E.DESCREVENTO, E.INSSMENSALEMP, E.INSS13EMP, E.INSSFERIASEMP, "
         "E.TIPOEVENTO, PC.CODIGOTIPOCALC, E.CODIGOESTRUT "
         "FROM PERIODOCALCULO PC "
         "JOIN EVENTO E ON E.CODIGOEVENTO < 5000 "
         "AND (E.TIPOEVENTO IN (1, 2, 3) OR E.CODIGOESTRUT IN ('97.10.21', '97.10.22')) "
         "WHERE PC.CODIGOEMPRESA = :pCodigoEmpresa AND PC.CODIGOPERCALCULO = :pCODIGOPERCALCULO "
         "AND EXISTS (SELECT 1 FROM CALCULOEVENTO CE "
         "JOIN FUNCPREVPRIVADA FP ON FP.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
         "JOIN CFGPREVPRIVADA CP ON CP.CODIGOEMPRESA = FP.CODIGOEMPRESA AND CP.CODIGOPREVPRIVADA = FP.CODIGOPREVPRIVADA "
         "WHERE CE.CODIGOEMPRESA = PC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
         "AND CE.CODIGOEVENTO = E.CODIGOEVENTO AND CE.VALOREVENTO > 0) "
         "ORDER BY E.CODIGOEVENTO";
}

// Answers "S" when a flag is set and the period's type is one that flag applies to. The vacation
// flag is tested against the same types as the monthly one, 1 and 7. With only the 13th-salary
// flag set, type 20 gives "S" and type 1 gives "N"; a type outside 1, 7, 20 and 21 gives "N"
// whatever the flags.
std::string TDadosProventosDescontos::Incidencia(int inssMensalEmp, int inss13Emp, int inssFeriasEmp, int tipoCalc) {
  const bool mensal = tipoCalc == 1 || tipoCalc == 7;
  const bool decimo = tipoCalc == 20 || tipoCalc == 21;
  return (inssMensalEmp != 0 && mensal) || (inss13Emp != 0 && decimo) || (inssFeriasEmp != 0 && mensal) ? "S" : "N";
}

void TDadosProventosDescontos::PrepararDados() { CarregarDadosEvento(); }

void TDadosProventosDescontos::CarregarDadosEvento() {
  pl::TParams p;
  p.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(FArgs.CodigoEmpresa);
  p.Add("pCODIGOPERCALCULO", pl::ftInteger).SetAsInteger(FArgs.PeriodoCalc);
  cdsEvento = pl::ExecutarSQL(GetSqlEvento(), p);
  // ProcessarRecord02 reads the row under the cursor without rewinding, so generation has to start
  // from the first one.
  cdsEvento->First();
}

void TDadosProventosDescontos::CriarRecord01() {
  pl::TRecord* r = FGeneratorFile.GetRecords().CreateRecord("01");
  DeclararRecord01(r, 5);
  // The lambda reads FDataGeracao when the header is written, so a date set after construction is
  // used. Since it captures this, the object must outlive the generator's run.
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool&) { PreencherRecord01(rec, FArgs, FDataGeracao); });
  r->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
  CriarRecord02(r);
  CriarRecord09(r);
  // Needs the query already loaded. The count matches the lines because ProcessarRecord02 skips
  // only at the end of the data; a new reason to skip an event there would have to be reflected in
  // this total.
  FTotalReg02 = cdsEvento->RecordCount();
}

// The widths add up to 60, as do the trailer's 2, 36, 6 and 16. A change to one column has to be
// balanced so that both records keep the same length.
void TDadosProventosDescontos::CriarRecord02(pl::TRecord* pai) {
  pl::TRecord* r = pai->GetRecords().CreateRecord("02");
  r->SetName("02");
  r->CreateFieldToString("REG", 2, '0', pl::taLeftJustify, true, false);
  r->CreateFieldToString("FILLERINICIO", 8, '0', pl::taLeftJustify, true, false);
  r->CreateFieldToNumeric("CODIGOVERBA", 5, 0, true, "");
  r->CreateFieldToString("DESCRICAOVERBA", 30, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToString("INCIDENCIASRCPART", 1, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToString("INCIDENCIASRCPATROC", 1, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToString("PROVENTODESCONTO", 1, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToString("FORMAREPRESENTACAO", 1, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToString("CONTRAPARTIDA", 5, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToString("DIFERENCA", 5, ' ', pl::taLeftJustify, true, false);
  r->CreateFieldToString("INDICATIVOSUBST", 1, ' ', pl::taLeftJustify, true, false);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) { ProcessarRecord02(rec, skip); });
  r->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& more) {
    // The Eof test avoids stepping past the end, and the answer is taken after the move: with two
    // events it is true after the first and false after the second.
    if (!cdsEvento->Eof()) cdsEvento->Next();
    more = !cdsEvento->Eof();
  });
}

void TDadosProventosDescontos::CriarRecord09(pl::TRecord* pai) {
  pl::TRecord* r = pai->GetRecords().CreateRecord("09");
  r->SetName("09");
  r->CreateFieldToString("REG", 2, '0', pl::taLeftJustify, true, false);
  r->CreateFieldToString("FILLERINICIAL", 36, '0', pl::taLeftJustify, true, false);
  r->CreateFieldToNumeric("TOTALREGISTRO", 6, 0, true, "");
  r->CreateFieldToString("FILLERFINAL", 16, ' ', pl::taLeftJustify, true, false);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) { ProcessarRecord09(rec, skip); });
  r->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
}

void TDadosProventosDescontos::ProcessarRecord02(pl::TRecord* r, bool& skip) {
  auto& ds = *cdsEvento;
  // Reached when the period has no qualifying event: the line is skipped and the trailer carries
  // 0.
  if (ds.Eof()) {
    skip = true;
    return;
  }
  auto F = [&ds](const char* n) { return ds.FieldByName(n); };
  const std::string inc = Incidencia(Inteiro(F("INSSMENSALEMP")), Inteiro(F("INSS13EMP")), Inteiro(F("INSSFERIASEMP")),
                                     Inteiro(F("CODIGOTIPOCALC")));
  r->FieldByName("REG")->SetAsString("02");
  r->FieldByName("FILLERINICIO")->SetAsString("00000000");
  r->FieldByName("CODIGOVERBA")->SetAsString(Texto(F("CODIGOEVENTO")));
  r->FieldByName("DESCRICAOVERBA")->SetAsString(pl::LimparAcentuacao(Texto(F("DESCREVENTO"))));
  // One result serves both sides, since participant and sponsor are reported with the same
  // incidence.
  r->FieldByName("INCIDENCIASRCPART")->SetAsString(inc);
  r->FieldByName("INCIDENCIASRCPATROC")->SetAsString(inc);
  // The structure code goes along with the type because the query also admits events by structure
  // alone.
  r->FieldByName("PROVENTODESCONTO")->SetAsString(TipoEvento(Inteiro(F("TIPOEVENTO")), Texto(F("CODIGOESTRUT"))));
  // This and the next three columns are constants, the same for each event and not read from the
  // query.
  r->FieldByName("FORMAREPRESENTACAO")->SetAsString("V");
  r->FieldByName("CONTRAPARTIDA")->SetAsString(" ");
  r->FieldByName("DIFERENCA")->SetAsString(" ");
  r->FieldByName("INDICATIVOSUBST")->SetAsString("N");
  ConferirLinha(r, "evento " + Texto(F("CODIGOEVENTO")));
}

void TDadosProventosDescontos::ProcessarRecord09(pl::TRecord* r, bool&) {
  r->FieldByName("REG")->SetAsString("09");
  r->FieldByName("FILLERINICIAL")->SetAsString("0");
  // Counts the event lines alone, without header and trailer: 40 events give 40.
  r->FieldByName("TOTALREGISTRO")->SetAsInteger(FTotalReg02);
  r->FieldByName("FILLERFINAL")->SetAsString("");
}

}  // namespace staffdesk
