/*
 * Produces the fund's financial movement as a header, contribution lines with event items nested
 * under them, and a trailer. The constructor does the loading: it reads the two snapshots, runs
 * the queries, sums and indexes the rows by company and contract, then declares the records with
 * their callbacks. During generation the contribution cursor drives the output. The callback of a
 * contribution looks one row ahead to learn whether the contract ends there and selects the item
 * list that the nested record walks by position. The counters grow as lines are filled, and the
 * trailer reads them at the end.
 */
#include "staffdesk/exports-imports/private-pension/nMoxDPGerarArquivoPrevPrivMovFinanceiros.h"

#include <cmath>
#include <filesystem>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/files/GeneratorFile.h"

namespace staffdesk {

using namespace prevpriv;

namespace {

pl::TColuna* Txt(pl::TRecord* r, const char* nome, int largura, char fill = ' ') {
  return r->CreateFieldToString(nome, largura, fill, pl::taLeftJustify, true, false);
}
pl::TColuna* Num(pl::TRecord* r, const char* nome, int largura, int decimais = 0) {
  return r->CreateFieldToNumeric(nome, largura, decimais, true, "");
}
// The width is the length of the format, so "MMYYYY" takes 6 positions and "DDMMYYYY" takes 8. A
// format whose text is longer than what it prints would shift the columns after it.
pl::TColuna* Dat(pl::TRecord* r, const char* nome, const char* formato) {
  auto* c = r->CreateFieldToDate(nome, formato, static_cast<int>(std::string(formato).size()), true);
  c->SetFillChar('0');
  return c;
}
// Zero means "no date" here, so the field is cleared instead of receiving the calendar day that
// the number zero would stand for.
void SetData(pl::TRecord* r, const char* nome, pl::TDateTime d) {
  if (d == 0)
    r->FieldByName(nome)->Clear();
  else
    r->FieldByName(nome)->SetAsDateTime(d);
}
// The two letters S/N of who contributes: position 0 participant, 1 sponsor.
bool Contribui(const std::string& flags, std::size_t pos) { return flags.size() > pos && flags[pos] == 'S'; }

}  // namespace

TDadosMovimentoFinanceiro::TDadosMovimentoFinanceiro(pl::TGeneratorFile& AGeneratorFile, int ACodigoEmpresa,
                                                     int ACodPlanoPrev, int APeriodoCalc, int ACodPat,
                                                     pl::TDateTime ACompet, std::string AVersao,
                                                     std::string ACategoria, std::string APastaXML)
    : FGeneratorFile(AGeneratorFile), FDirTempXML(std::move(APastaXML)) {
  // The arguments have to be in place before PrepararDados, whose queries take the company, the
  // period and the plan from them.
  FArgs.CodigoEmpresa = ACodigoEmpresa;
  FArgs.CodPlanoPrev = ACodPlanoPrev;
  FArgs.PeriodoCalc = APeriodoCalc;
  FArgs.CodPatroc = ACodPat;
  FArgs.Compet = ACompet;
  FArgs.Versao = std::move(AVersao);
  FArgs.Categoria = std::move(ACategoria);
  // The fraction of a date-time is the time of day, so the floor keeps the date alone: 45000.75
  // becomes 45000. The header callback reads the field when it runs, so SetDataGeracao still takes
  // effect after construction.
  FDataGeracao = std::floor(pl::Now());
  PrepararDados();
  CriarRecord01();
}

// Defined here, where TnClientDataSet is a complete type. The header only forward-declares it, and
// unique_ptr needs the full type to delete the datasets.
TDadosMovimentoFinanceiro::~TDadosMovimentoFinanceiro() = default;

void TDadosMovimentoFinanceiro::PrepararDados() {
  // These three steps depend on each other: the paths are needed to load the snapshots, and the
  // snapshots must be loaded before they are summed.
  ConfigurarPathXML();
  CarregarSnapshots();
  CarregarEventosINSS();

  pl::TParams p;
  p.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(FArgs.CodigoEmpresa);
  p.Add("pCodigoPerCalculo", pl::ftInteger).SetAsInteger(FArgs.PeriodoCalc);
  p.Add("pCodigoPrevPrivada", pl::ftInteger).SetAsInteger(FArgs.CodPlanoPrev);
  cdsDadosRec2 = pl::ExecutarSQL("PrevPrivMovFinR2", p);
  cdsDadosRec2->First();
  // The calculation type is judged by the first row, since the query receives a single period. Eof
  // is tested first because an empty result has no row to read. For type 7 a second query supplies
  // bases that are summed by contract, plan and contribution type, for PegarSRC to subtract;
  // otherwise FBaseCompl stays empty.
  if (!cdsDadosRec2->Eof() && Inteiro(cdsDadosRec2->FieldByName("CODIGOTIPOCALC")) == 7) {
    cdsDadosRec2Compl = pl::ExecutarSQL("PrevPrivMovFinR2C", p);
    for (cdsDadosRec2Compl->First(); !cdsDadosRec2Compl->Eof(); cdsDadosRec2Compl->Next()) {
      auto F = [this](const char* n) { return cdsDadosRec2Compl->FieldByName(n); };
      FBaseCompl[{{Inteiro(F("CODIGOEMPRESA")), Inteiro(F("CODIGOFUNCCONTR"))},
                  {Texto(F("PLANO")), Texto(F("TIPOCONTRIBUICAO"))}}] += F("BASEEVENTO")->AsFloat();
    }
  }
  cdsDadosRec3 = pl::ExecutarSQL("PrevPrivMovFinR3", p);
  // The (contract, event) pairs that can discount a loan: the instalment
  // query runs only for their items.
  auto vales = pl::ExecutarSQL(
      "SELECT DISTINCT V.CODIGOFUNCCONTR, TV.CODIGOEVENTO FROM VALE V JOIN TIPOVALE TV ON TV.CODIGOEMPRESA = "
      "V.CODIGOEMPRESA AND TV.CODIGOTIPOVALE = V.CODIGOTIPOVALE WHERE V.CODIGOEMPRESA = :pCodigoEmpresa",
      pl::VarArrayOf({FArgs.CodigoEmpresa}));
  // The company is left out of the pair because the query reads just one. PegarParcelaVale looks
  // the pair up in this same order, contract and then event.
  for (vales->First(); !vales->Eof(); vales->Next())
    FComVale.insert({Inteiro(vales->Fields(0)), Inteiro(vales->Fields(1))});
  // Stores row numbers rather than copies, so the items of a contract can be reached directly and
  // stay in query order. The numbers hold only while cdsDadosRec3 is not sorted, filtered or
  // edited after this loop.
  for (cdsDadosRec3->First(); !cdsDadosRec3->Eof(); cdsDadosRec3->Next())
    FItens[{Inteiro(cdsDadosRec3->FieldByName("CODIGOEMPRESA")), Inteiro(cdsDadosRec3->FieldByName("CODIGOFUNCCONTR"))}]
        .push_back(cdsDadosRec3->RecNo());
}

void TDadosMovimentoFinanceiro::ConfigurarPathXML() {
  if (FDirTempXML.empty()) FDirTempXML = pl::JuntarCaminho(pl::PastaPrograma(), "XML");
  // The trailing separator is needed because the file names below are appended by plain
  // concatenation.
  FDirTempXML = pl::IncluirBarraFinal(FDirTempXML);
  std::error_code ec;
  if (!std::filesystem::is_directory(FDirTempXML, ec)) {
    // Creates the last level of the path only, so a missing parent folder ends in the exception.
    // The folder is tested again so that success depends on its being there and not just on the
    // error code.
    std::filesystem::create_directory(FDirTempXML, ec);
    if (ec || !std::filesystem::is_directory(FDirTempXML)) throw pl::Exception("Erro ao tentar criar o diretório " + FDirTempXML);
  }
  FPathCalcXML = FDirTempXML + "CalcEvento.xml";
  FPathProvXML = FDirTempXML + "CalcProv13.xml";
}

void TDadosMovimentoFinanceiro::CarregarSnapshots() {
  cdsEventoCalcXML = std::make_unique<pl::TnClientDataSet>();
  cdsEventoCalcXML->LoadFromFile(FPathCalcXML);
  cdsEventoProvXML = std::make_unique<pl::TnClientDataSet>();
  cdsEventoProvXML->LoadFromFile(FPathProvXML);
}

// The set of events is filled before the recalculation snapshot is walked, because the sum is
// filtered by it. An empty set would leave FRemunCalc empty and the remuneration with the
// provision part alone.
void TDadosMovimentoFinanceiro::CarregarEventosINSS() {
  cdsEventoINSS = pl::ExecutarSQL(
      "SELECT CODIGOEVENTO FROM EVENTO WHERE CODIGOEVENTO < 5000 AND INSSMENSAL <> 0 ORDER BY CODIGOEVENTO");
  for (cdsEventoINSS->First(); !cdsEventoINSS->Eof(); cdsEventoINSS->Next())
    FEventosINSS.insert(Inteiro(cdsEventoINSS->FieldByName("CODIGOEVENTO")));
  // The snapshots summed per contract once: the events with INSS incidence
  // of the recalculation, the 13th-salary averages of the provision.
  auto& c = *cdsEventoCalcXML;
  // With events 10 and 20 in the set, rows of 1000 for event 10, 200 for event 20 and 50 for event
  // 30 give the contract 1200.
  for (c.First(); !c.Eof(); c.Next())
    if (FEventosINSS.count(Inteiro(c.FieldByName("CodigoEvento"))))
      FRemunCalc[{Inteiro(c.FieldByName("CodigoEmpresa")), Inteiro(c.FieldByName("CodigoFuncContr"))}] +=
          c.FieldByName("ValorEvento")->AsFloat();
  auto& p = *cdsEventoProvXML;
  // No event filter applies here. Both averages of a row are added, so rows of 100 and 50, then 30
  // and 0, give the contract 180.
  for (p.First(); !p.Eof(); p.Next())
    FRemunProv[{Inteiro(p.FieldByName("CodigoEmpresa")), Inteiro(p.FieldByName("CodigoFuncContr"))}] +=
        p.FieldByName("MediaHoraExtra")->AsFloat() + p.FieldByName("MediaValorVar")->AsFloat();
}

void TDadosMovimentoFinanceiro::CriarRecord01() {
  pl::TRecord* r = FGeneratorFile.GetRecords().CreateRecord("01");
  DeclararRecord01(r, 80);
  // The callbacks capture this and read the fields when they run, so the object must stay alive
  // until the generator has finished.
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool&) { PreencherRecord01(rec, FArgs, FDataGeracao); });
  r->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
  CriarRecord02(r);
  // Declared after the contributions because the trailer's total is complete only once they and
  // their items have been counted.
  CriarRecord09(r);
}

// The widths add up to 135, the same as in records 03 and 09. A column that grows or shrinks has
// to be offset in FILLERFIM to keep that length.
void TDadosMovimentoFinanceiro::CriarRecord02(pl::TRecord* pai) {
  pl::TRecord* r = pai->GetRecords().CreateRecord("02");
  r->SetName("02");
  Txt(r, "REG", 2, '0');
  Txt(r, "FILLERINICIO", 4, '0');
  Num(r, "PLANO", 4);
  Txt(r, "FILLER", 2, '0');
  Num(r, "ORGAOPGTO", 4);
  Num(r, "ORGAOLOTACAO", 4);
  Num(r, "MATRICULAPATROC", 10);
  Num(r, "MATRICULAPETROS", 10);
  Dat(r, "COMPETENCIA", "MMYYYY");
  Txt(r, "TIPOCONTRIBUICAO", 2);
  Num(r, "REMUNERACAO", 15, 2);
  Num(r, "SRC", 15, 2);
  Num(r, "VLRCONTPARTICIPANTE", 15, 2);
  Num(r, "VLRCONTPATROCINADA", 15, 2);
  Txt(r, "DEBITOCREDITO", 1);
  Txt(r, "FILLERFIM", 26);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) { ProcessarRecord02(rec, skip); });
  // This is the lasting advance of the contribution cursor; the step ahead in ProcessarRecord02 is
  // undone there. The nested items read the same row, so it must not move while they are being
  // written.
  r->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& more) {
    if (!cdsDadosRec2->Eof()) cdsDadosRec2->Next();
    more = !cdsDadosRec2->Eof();
  });
  CriarRecord03(r);
}

void TDadosMovimentoFinanceiro::CriarRecord03(pl::TRecord* pai) {
  pl::TRecord* r = pai->GetRecords().CreateRecord("03");
  r->SetName("03");
  Txt(r, "REG", 2, '0');
  Txt(r, "FILLERINICIO", 4, '0');
  Num(r, "PLANO", 4);
  Txt(r, "FILLER", 2, '0');
  Num(r, "ORGAOPGTO", 4);
  Num(r, "ORGAOLOTACAO", 4);
  Num(r, "MATRICULAPATROC", 10);
  Num(r, "MATRICULAPETROS", 10);
  // The item carries the full day, 8 positions, while the contribution line and the two range
  // columns below carry month and year.
  Dat(r, "COMPETENCIA", "DDMMYYYY");
  Num(r, "CODIGOVERBA", 5);
  Num(r, "VALORVERBA", 15, 2);
  Txt(r, "PROVDESCONTO", 1);
  Txt(r, "TIPOVERBA", 1);
  Num(r, "PARAMETROCALCULO", 8, 5);
  Dat(r, "COMPETENCIAINI", "MMYYYY");
  Dat(r, "COMPETENCIAFIM", "MMYYYY");
  Num(r, "IDENTIFICADORLCTO", 6);
  Num(r, "NUMEROPARCELA", 3);
  Txt(r, "FILLERFIM", 36);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool& skip) { ProcessarRecord03(rec, skip); });
  r->SetOnMoreData([this](pl::TFilerFile*, pl::TRecord*, bool& more) { MoreDataRegRecord03(more); });
}

void TDadosMovimentoFinanceiro::CriarRecord09(pl::TRecord* pai) {
  pl::TRecord* r = pai->GetRecords().CreateRecord("09");
  r->SetName("09");
  Txt(r, "REG", 2, '0');
  Txt(r, "FILLERINICIAL", 36, '0');
  Num(r, "TOTALREGISTRO", 6);
  Txt(r, "FILLERFINAL", 91);
  r->SetOnProcess([this](pl::TFilerFile*, pl::TRecord* rec, bool&) { ProcessarRecord09(rec); });
  r->SetOnMoreData([](pl::TFilerFile*, pl::TRecord*, bool& more) { more = false; });
}

// Reads the row under the cursor, so the same call gives another key after Next. ProcessarRecord02
// uses this to compare neighbouring rows.
TDadosMovimentoFinanceiro::TChave TDadosMovimentoFinanceiro::ChaveRec2() const {
  return {Inteiro(cdsDadosRec2->FieldByName("CODIGOEMPRESA")), Inteiro(cdsDadosRec2->FieldByName("CODIGOFUNCCONTR"))};
}

// Falls back to the contract number when the sponsor's own number is null. A stored zero is not
// null and is kept as it is.
int TDadosMovimentoFinanceiro::MatriculaPatroc() const {
  const pl::TField* f = cdsDadosRec2->FieldByName("MATRICULAPATROC");
  return f->IsNull() ? Inteiro(cdsDadosRec2->FieldByName("CODIGOFUNCCONTR")) : Inteiro(f);
}

// Adds the contract's sums from the two snapshots. A contract found in one of them gets that part
// alone, and one found in neither gets 0.
double TDadosMovimentoFinanceiro::PegarRemuneracao(const TChave& k) const {
  double v = 0;
  if (auto it = FRemunCalc.find(k); it != FRemunCalc.end()) v += it->second;
  if (auto it = FRemunProv.find(k); it != FRemunProv.end()) v += it->second;
  return v;
}

double TDadosMovimentoFinanceiro::PegarSRC() const {
  auto F = [this](const char* n) { return cdsDadosRec2->FieldByName(n); };
  double base = F("BASEEVENTO")->AsFloat();
  // Only the part of the base not yet covered is reported for type 7: a base of 3000 with 2500 in
  // FBaseCompl gives 500. Without a matching entry the whole base is kept.
  if (Inteiro(F("CODIGOTIPOCALC")) == 7) {
    auto it = FBaseCompl.find({ChaveRec2(), {Texto(F("PLANO")), Texto(F("TIPOCONTRIBUICAO"))}});
    if (it != FBaseCompl.end()) base -= it->second;
  }
  return base;
}

void TDadosMovimentoFinanceiro::ProcessarRecord02(pl::TRecord* r, bool& skip) {
  auto& ds = *cdsDadosRec2;
  if (ds.Eof()) {
    skip = true;
    return;
  }
  const TChave k = ChaveRec2();
  // Looks at the next row to see whether this is the contract's last contribution, then returns to
  // the current one. For rows A, A, B the flag is false, true, true, so A's items come once, after
  // its second line. This relies on the rows of a contract being adjacent; a contract split in two
  // groups would have its items written twice.
  const int rec = ds.RecNo();
  ds.Next();
  FProcessaRec3 = ds.Eof() || ChaveRec2() != k;
  ds.SetRecNo(rec);
  auto F = [&ds](const char* n) { return ds.FieldByName(n); };
  const std::string flags = Texto(F("CONTRIBUI"));
  const double valor = F("VALOREVENTO")->AsFloat();
  const pl::TDateTime compIni = Data(F("COMPETINICIAL"));
  r->FieldByName("REG")->SetAsString("02");
  r->FieldByName("FILLERINICIO")->SetAsString("0000");
  r->FieldByName("PLANO")->SetAsString(Texto(F("PLANO")));
  r->FieldByName("FILLER")->SetAsString("00");
  r->FieldByName("ORGAOPGTO")->SetAsInteger(Inteiro(F("ORGAOPGTO")));
  r->FieldByName("ORGAOLOTACAO")->SetAsInteger(Inteiro(F("ORGAOLOTACAO")));
  r->FieldByName("MATRICULAPATROC")->SetAsInteger(MatriculaPatroc());
  r->FieldByName("MATRICULAPETROS")->SetAsString(Texto(F("MATRICULAPETROS")));
  SetData(r, "COMPETENCIA", compIni != 0 ? compIni : FArgs.Compet);
  r->FieldByName("TIPOCONTRIBUICAO")->SetAsString(Texto(F("TIPOCONTRIBUICAO")));
  // Selects the items for the nested record and restarts at the first. A null pointer means a
  // contract without items. The pointer aims into FItens, which must therefore not lose entries
  // during generation.
  auto it = FItens.find(k);
  FItensAtuais = it == FItens.end() ? nullptr : &it->second;
  FItemPos = 0;
  r->FieldByName("REMUNERACAO")->SetAsFloat(PegarRemuneracao(k));
  r->FieldByName("SRC")->SetAsFloat(PegarSRC());
  // Both sides get the full value when both contribute; it is not divided. With a value of 120,
  // "SN" gives 120 and 0, and "SS" gives 120 and 120.
  r->FieldByName("VLRCONTPARTICIPANTE")->SetAsFloat(Contribui(flags, 0) ? valor : 0);
  r->FieldByName("VLRCONTPATROCINADA")->SetAsFloat(Contribui(flags, 1) ? valor : 0);
  r->FieldByName("DEBITOCREDITO")->SetAsString(Texto(F("DEBITOCREDITO")));
  r->FieldByName("FILLERFIM")->SetAsString("");
  ConferirLinha(r, "participante " + std::to_string(k.second));
  ++FTotalReg02;
}

std::pair<std::string, int> TDadosMovimentoFinanceiro::PegarParcelaVale(int empresa, int contrato, int evento,
                                                                        pl::TDateTime compet) const {
  if (!FComVale.contains({contrato, evento})) return {"", 0};
  pl::TParams p;
  p.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(empresa);
  p.Add("pCodigoFuncContr", pl::ftInteger).SetAsInteger(contrato);
  p.Add("pCodigoEvento", pl::ftInteger).SetAsInteger(evento);
  p.Add("pCompet", pl::ftDate).SetAsDate(compet);
  auto v = pl::ExecutarSQL("ValeParcela05", p);
  int n = 0;
  // The instalment number is the position of the matching row in the query's result, counting from
  // 1: if the second row has the competence, the result is 2. The row order of the query therefore
  // decides the number. No match gives an empty identifier and 0.
  for (v->First(); !v->Eof(); v->Next()) {
    ++n;
    if (Data(v->FieldByName("COMPET")) == std::floor(compet))
      return {pl::LeftStr(Texto(v->FieldByName("NUMERODCTO")), 6), n};
  }
  return {"", 0};
}

void TDadosMovimentoFinanceiro::ProcessarRecord03(pl::TRecord* r, bool& skip) {
  // Skips until the contract's last contribution line, and also when there are no items left.
  // Returning here leaves FTotalReg03 untouched, so skipped calls are not counted in the trailer.
  if (!FProcessaRec3 || cdsDadosRec2->Eof() || FItensAtuais == nullptr || FItemPos >= FItensAtuais->size()) {
    skip = true;
    return;
  }
  auto& it = *cdsDadosRec3;
  it.SetRecNo((*FItensAtuais)[FItemPos]);
  auto I = [&it](const char* n) { return it.FieldByName(n); };
  // Plan, units and registration numbers come from the contribution row under the cursor, which is
  // the contract's last one, whereas the event data comes from the item row.
  auto C = [this](const char* n) { return cdsDadosRec2->FieldByName(n); };
  const int tipoCalc = Inteiro(I("CODIGOTIPOCALC"));
  pl::TDateTime ini = 0, fim = 0;
  // The range depends on the item's calculation type. Type 1 has one only when a difference start
  // is filled in, type 7 uses a single competence for both ends, and type 9 uses its own start and
  // end. In other cases both stay 0 and the columns are cleared.
  if (tipoCalc == 1 && !I("COMPETINICIALDIF")->IsNull()) {
    ini = Data(I("COMPETINICIALDIF"));
    fim = Data(I("COMPETFINALDIF"));
  } else if (tipoCalc == 7) {
    ini = fim = Data(I("COMPETCOMPL"));
  } else if (tipoCalc == 9) {
    ini = Data(I("COMPETINICIAL"));
    fim = Data(I("COMPETFINAL"));
  }
  const TChave k = ChaveRec2();
  const int evento = Inteiro(I("CODIGOEVENTO"));
  const pl::TDateTime compet = Data(I("COMPET"));
  const auto vale = PegarParcelaVale(k.first, k.second, evento, compet);
  r->FieldByName("REG")->SetAsString("03");
  r->FieldByName("FILLERINICIO")->SetAsString("0000");
  r->FieldByName("PLANO")->SetAsString(Texto(C("PLANO")));
  r->FieldByName("FILLER")->SetAsString("00");
  r->FieldByName("ORGAOPGTO")->SetAsInteger(Inteiro(C("ORGAOPGTO")));
  r->FieldByName("ORGAOLOTACAO")->SetAsInteger(Inteiro(C("ORGAOLOTACAO")));
  r->FieldByName("MATRICULAPATROC")->SetAsInteger(MatriculaPatroc());
  r->FieldByName("MATRICULAPETROS")->SetAsString(Texto(C("MATRICULAPETROS")));
  SetData(r, "COMPETENCIA", compet);
  r->FieldByName("CODIGOVERBA")->SetAsInteger(evento);
  r->FieldByName("VALORVERBA")->SetAsFloat(I("VALOREVENTO")->AsFloat());
  r->FieldByName("PROVDESCONTO")->SetAsString(TipoEvento(Inteiro(I("TIPOEVENTO")), Texto(I("CODIGOESTRUT"))));
  r->FieldByName("TIPOVERBA")->SetAsString(" ");
  // The event's reference is reported only for reference kind 3; for other kinds the column is 0.
  r->FieldByName("PARAMETROCALCULO")
      ->SetAsFloat(Inteiro(I("EVENTOREFEREVENTO")) == 3 ? I("REFEREVENTO")->AsFloat() : 0.0);
  SetData(r, "COMPETENCIAINI", ini);
  SetData(r, "COMPETENCIAFIM", fim);
  r->FieldByName("IDENTIFICADORLCTO")->SetAsString(vale.first);
  r->FieldByName("NUMEROPARCELA")->SetAsInteger(vale.second);
  r->FieldByName("FILLERFIM")->SetAsString("");
  ConferirLinha(r, "participante " + std::to_string(k.second) + ", evento " + std::to_string(evento));
  ++FTotalReg03;
}

void TDadosMovimentoFinanceiro::MoreDataRegRecord03(bool& more) {
  if (!FProcessaRec3 || FItensAtuais == nullptr) {
    more = false;
    return;
  }
  // Advances before answering, and the size test keeps the position from passing the end. With
  // three items, the calls after the first and second answer true and the one after the third
  // answers false.
  if (FItemPos < FItensAtuais->size()) ++FItemPos;
  more = FItemPos < FItensAtuais->size();
}

void TDadosMovimentoFinanceiro::ProcessarRecord09(pl::TRecord* r) {
  r->FieldByName("REG")->SetAsString("09");
  r->FieldByName("FILLERINICIAL")->SetAsString("0");
  // Counts contributions and items but not the header or the trailer itself: 2 contributions and 5
  // items give 7.
  r->FieldByName("TOTALREGISTRO")->SetAsInteger(FTotalReg02 + FTotalReg03);
  r->FieldByName("FILLERFINAL")->SetAsString("");
}

}  // namespace staffdesk
