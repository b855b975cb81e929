// TControleRais: the location history of the contracts of a RAIS base year.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/rais-caged/nmoxORais.h"

namespace {

// Null or non-numeric values read as 0, so an empty TIPOOUTEMP is handled as type 0 by the
// predicates below.
int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  return pl::VarToIntDef(ds.FieldByName(campo)->AsVariant(), 0);
}

// Dropping the time of day lets the passes compare dates with == and step by whole days with + 1
// and - 1. Null becomes 0, which sorts before the base year.
pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : pl::DateOf(f->AsDateTime());
}

void GravarData(pl::TnClientDataSet& ds, const char* campo, pl::TDateTime valor) {
  ds.Edit();
  ds.FieldByName(campo)->SetAsDateTime(valor);
  ds.Post();
}

// Type 1 splits on TipoObra: 1 and 3 are works, 2 and 4 are takers. No pair satisfies both
// predicates, and some, such as type 3, satisfy neither.
bool EhObra(int tipoOutEmp, int tipoObra) { return tipoOutEmp == 1 && (tipoObra == 1 || tipoObra == 3); }
// In the history a row without other company (type 0) counts as a taker.
bool EhTomador(int tipoOutEmp, int tipoObra) {
  return tipoOutEmp == 0 || tipoOutEmp == 2 || tipoOutEmp == 5 || (tipoOutEmp == 1 && (tipoObra == 2 || tipoObra == 4));
}
bool EhObra(const TRLocal& l) { return EhObra(l.TipoOutemp, l.TipoObra); }
bool EhTomador(const TRLocal& l) { return EhTomador(l.TipoOutemp, l.TipoObra); }

// The cursor limited to one contract for the scope, also on failure.
class TFaixaContrato {
 public:
  // Both ends of the range carry the same two values, so the index in use must begin with
  // CodigoEmpresa;CodigoFuncContr.
  TFaixaContrato(pl::TnClientDataSet& ds, const TRFuncContrato& c) : ds_(ds) {
    ds_.SetRange({pl::Variant(c.CodigoEmpresa), pl::Variant(c.CodigoFuncContr)},
                 {pl::Variant(c.CodigoEmpresa), pl::Variant(c.CodigoFuncContr)});
  }
  ~TFaixaContrato() {
    // An exception leaving a destructor during stack unwinding would terminate the program, so a
    // failing CancelRange is swallowed.
    try {
      ds_.CancelRange();
    } catch (...) {
    }
  }
  // A copy would cancel the same range a second time, possibly while the original still needs it.
  TFaixaContrato(const TFaixaContrato&) = delete;
  TFaixaContrato& operator=(const TFaixaContrato&) = delete;

 private:
  pl::TnClientDataSet& ds_;
};

}  // namespace

// Contract keys are collected first, then each contract is rewritten in place in the caller's
// dataset. DataSet, FAno and FPrimeiroDiaAno must be set before any other method runs, since they
// all read them.
void TControleRais::Processar(int ano, pl::TnClientDataSet& dataSet) {
  FContratos.clear();
  DataSet = &dataSet;
  FAno = ano;
  FPrimeiroDiaAno = pl::EncodeDate(ano, 1, 1);
  const std::string indice = pl::UpperCase(dataSet.GetIndexFieldNames());
  // An index that already starts with these two fields is kept, and its remaining fields then
  // decide the row order. The passes read that order as oldest to newest.
  if (indice.rfind("CODIGOEMPRESA;CODIGOFUNCCONTR", 0) != 0)
    dataSet.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataInicial;DataTransf");
  CarregaContratos();
  for (const auto& [contrato, _] : FContratos) ProcessarContrato(contrato);
}

// Assigning by key leaves one entry per contract however many rows it has, and the later edits
// cannot disturb this scan.
void TControleRais::CarregaContratos() {
  for (DataSet->First(); !DataSet->Eof(); DataSet->Next())
    FContratos[TRFuncContrato{Inteiro(*DataSet, "CODIGOEMPRESA"), Inteiro(*DataSet, "CODIGOFUNCCONTR")}] = 1;
}

// The order matters: gap rows must exist before end dates are chained, DATATRANSFALTERAR must be
// settled before it is copied to DATATRANSF, and the deletion compares the resulting DATATRANSF
// and DATAFINAL.
void TControleRais::ProcessarContrato(const TRFuncContrato& c) {
  AdicionarLocalEmPeriodoSemInformacao(c);
  AjustarLocacoes(c);
  AJustarTodasDataTransf(c);
  EliminarDesnecessarios(c);
}

TRLocal TControleRais::PegarLocal() const {
  TRLocal l;
  l.CodigoEstab = Inteiro(*DataSet, "CODIGOESTAB");
  l.DataTransf = Data(*DataSet, "DATATRANSF");
  l.DataInicial = Data(*DataSet, "DATAINICIAL");
  l.TipoOutemp = Inteiro(*DataSet, "TIPOOUTEMP");
  l.TipoObra = Inteiro(*DataSet, "TIPOOBRA");
  l.CodigoOutEmp = Inteiro(*DataSet, "CODIGOOUTEMP");
  return l;
}

void TControleRais::AdicionarLocalEmPeriodoSemInformacao(const TRFuncContrato& c) {
  // Without a works placement there is no gap to fill (and no clone to
  // index, which per contract would sort the whole history again).
  {
    // This inner scope releases the range before the second one is set below, and also on the
    // early return.
    TFaixaContrato faixa(*DataSet, c);
    bool temObra = false;
    for (DataSet->First(); !DataSet->Eof() && !temObra; DataSet->Next()) temObra = DatasetEhObra();
    if (!temObra) return;
  }
  // The clone does the scanning while DataSet appends, so an insertion does not move the scan's
  // own cursor.
  auto clone = pl::CloneCDS(*DataSet, true);
  clone->SetIndexFieldNames(DataSet->GetIndexFieldNames());
  TFaixaContrato faixa(*DataSet, c);
  clone->SetRange({pl::Variant(c.CodigoEmpresa), pl::Variant(c.CodigoFuncContr)},
                  {pl::Variant(c.CodigoEmpresa), pl::Variant(c.CodigoFuncContr)});
  clone->First();
  while (!clone->Eof()) {
    if (!EhObra(Inteiro(*clone, "TIPOOUTEMP"), Inteiro(*clone, "TIPOOBRA"))) {
      clone->Next();
      continue;
    }
    const pl::TDateTime fimObra = Data(*clone, "DATAFINAL");
    const int estabObra = Inteiro(*clone, "CODIGOESTAB");
    clone->Next();
    // A works row that comes last and ends in the base year or later leaves no gap to fill.
    if (clone->Eof() && fimObra >= FPrimeiroDiaAno) break;
    // Without a following row the works row is compared with itself.
    const bool continua = Data(*clone, "DATATRANSF") == fimObra + 1 || Inteiro(*clone, "CODIGOESTAB") != estabObra ||
                          Data(*clone, "DATAINICIAL") == fimObra + 1;
    // Read while the clone still stands on the following row; Prior then steps back so the copied
    // fields come from the works row.
    const pl::TDateTime proxDataTransf = Data(*clone, "DATATRANSF");
    clone->Prior();
    if (!continua) {
      // The return to the establishment between the works and the next placement.
      const pl::Variant empresa = clone->FieldByName("CODIGOEMPRESA")->AsVariant();
      const pl::Variant estab = clone->FieldByName("CODIGOESTAB")->AsVariant();
      const pl::Variant contrato = clone->FieldByName("CODIGOFUNCCONTR")->AsVariant();
      const pl::Variant afast = clone->FieldByName("TIPOAFASTRAIS")->AsVariant();
      const pl::Variant adm = clone->FieldByName("DATAADM")->AsVariant();
      // Works ending 10 March, followed in the same establishment by a row with DATATRANSF and
      // DATAINICIAL on 20 March, give a new row from 11 to 19 March.
      const pl::TDateTime retorno = fimObra + 1;
      DataSet->Append();
      DataSet->FieldByName("CODIGOEMPRESA")->SetValue(empresa);
      DataSet->FieldByName("CODIGOESTAB")->SetValue(estab);
      DataSet->FieldByName("CODIGOFUNCCONTR")->SetValue(contrato);
      DataSet->FieldByName("TIPOAFASTRAIS")->SetValue(afast);
      DataSet->FieldByName("DATAADM")->SetValue(adm);
      DataSet->FieldByName("TIPOADMRAIS")->SetAsInteger(4);
      DataSet->FieldByName("TIPOTRANSF")->SetAsInteger(1);
      DataSet->FieldByName("DATATRANSF")->SetAsDateTime(retorno);
      DataSet->FieldByName("DATAINICIAL")->SetAsDateTime(retorno);
      // Needed because AJustarTodasDataTransf copies this field over DATATRANSF, and a null here
      // would erase the date just set.
      DataSet->FieldByName("DATATRANSFALTERAR")->SetAsDateTime(retorno);
      DataSet->FieldByName("DATAFINAL")->SetAsDateTime(proxDataTransf - 1);
      DataSet->Post();
    }
    clone->Next();
  }
}

// Walks from newest to oldest, with FUltimoLocal holding the row that follows the current one in
// time. The fields edited here are not in the index set by Processar, so under it the cursor keeps
// its place.
void TControleRais::AjustarLocacoes(const TRFuncContrato& c) {
  TFaixaContrato faixa(*DataSet, c);
  pl::TnClientDataSet& ds = *DataSet;
  ds.Last();
  if (ds.IsEmpty()) return;
  FUltimoLocal = PegarLocal();
  const bool unica = ds.RecordCount() == 1;
  if (!DatasetEhObra()) {
    if (DatasetEhTomador()) GravarData(ds, "DATATRANSFALTERAR", Data(ds, "DATAINICIAL"));
    ds.Edit();
    ds.FieldByName("DATAFINAL")->Clear();  // the last placement is open
    ds.Post();
  } else {
    GravarData(ds, "DATATRANSFALTERAR", Data(ds, "DATAINICIAL"));
    if (Data(ds, "DATAFINAL") < FPrimeiroDiaAno && unica) {
      // Counted as placed in its establishment.
      ds.Edit();
      // With TIPOOUTEMP null the row reads as type 0, so from here on it counts as a taker and no
      // longer as works.
      for (const char* campo : {"CODIGOOUTEMP", "DATAFINAL", "TIPOOUTEMP", "TIPOOBRA"}) ds.FieldByName(campo)->Clear();
      ds.Post();
    }
  }
  ds.Prior();
  while (!ds.Bof()) {
    const bool obraOuTomador = DatasetEhObra() || DatasetEhTomador();
    const bool ultimoObraOuTomador = EhObra(FUltimoLocal) || EhTomador(FUltimoLocal);
    // Other rows keep the DATATRANSFALTERAR they came with, including a taker followed by a row
    // that is neither works nor taker.
    if (DatasetEhObra() || (DatasetEhTomador() && ultimoObraOuTomador))
      GravarData(ds, "DATATRANSFALTERAR", Data(ds, "DATAINICIAL"));
    // Each row ends the day before the next begins. If the next has DataInicial 5 May and
    // DataTransf 1 May, the end is 4 May when both rows are works or taker, otherwise 30 April.
    GravarData(ds, "DATAFINAL",
               (ultimoObraOuTomador && obraOuTomador ? FUltimoLocal.DataInicial : FUltimoLocal.DataTransf) - 1);
    FUltimoLocal = PegarLocal();
    ds.Prior();
  }
}

void TControleRais::AJustarTodasDataTransf(const TRFuncContrato& c) {
  // The contract's rows are remembered first and then changed one by one:
  // the change moves a row within the contract's order, and indexing the
  // whole history by DataTransfAlterar for each contract would sort it again
  // per contract.
  pl::TnClientDataSet& ds = *DataSet;
  std::vector<pl::TBookmark> linhas;
  {
    // The range ends with this block, before the edits, and the bookmarks alone lead back to the
    // rows.
    TFaixaContrato faixa(ds, c);
    for (ds.First(); !ds.Eof(); ds.Next()) linhas.push_back(ds.GetBookmark());
  }
  for (const pl::TBookmark& b : linhas) {
    ds.GotoBookmark(b);
    const pl::TField* alterar = ds.FieldByName("DATATRANSFALTERAR");
    ds.Edit();
    // A null is carried over too; Data then reads that DATATRANSF as 0, earlier than the base
    // year.
    if (alterar->IsNull())
      ds.FieldByName("DATATRANSF")->Clear();
    else
      ds.FieldByName("DATATRANSF")->SetAsDateTime(alterar->AsDateTime());
    ds.Post();
  }
}

// Goes back in time from the newest row, which is never tested itself, until a row marks where the
// useful history starts. FUltimoLocal is the later neighbour and FHistLocalProx the earlier one.
void TControleRais::EliminarDesnecessarios(const TRFuncContrato& c) {
  TFaixaContrato faixa(*DataSet, c);
  pl::TnClientDataSet& ds = *DataSet;
  ds.Last();
  if (ds.IsEmpty()) return;
  FUltimoLocal = PegarLocal();
  ds.Prior();
  while (!ds.Bof()) {
    // Looks one row further back to fill FHistLocalProx, then Next returns to the row being
    // judged.
    ds.Prior();
    if (!ds.Bof()) {
      FHistLocalProx = PegarLocal();
      ds.Next();
    }
    if (TrocouEstabAnoAnteriorOuPrimeiroDiadoAno() || EhObraELocacaoTerminaAnoAnteriorETemAMesmaObraHistAnt() ||
        EhObraELocacaoIniciaAnoAntEFinalizaNoAnoOuPosterior() || EhObraELocacaoIniciaNoInicioDoAno()) {
      // The current row is the oldest one worth keeping: rows dated before it go, while it stays
      // because the comparison is strict.
      DeletarAbaixoDe(Data(ds, "DATATRANSF"));
      return;
    }
    if (RegistroValido()) {
      FUltimoLocal = PegarLocal();
      ds.Prior();
      continue;
    }
    // Here the current row is not needed either, so the cut is at the later neighbour's date.
    DeletarAbaixoDe(FUltimoLocal.DataTransf);
    return;
  }
}

// Relies on the caller's range, without which First would reach other contracts. Delete brings the
// next row under the cursor, so there is no Next, and the loop stops at the first row not earlier
// than the date.
void TControleRais::DeletarAbaixoDe(pl::TDateTime data) {
  pl::TnClientDataSet& ds = *DataSet;
  ds.First();
  while (!ds.Eof() && Data(ds, "DATATRANSF") < data) ds.Delete();
}

bool TControleRais::DatasetEhObra() const { return EhObra(Inteiro(*DataSet, "TIPOOUTEMP"), Inteiro(*DataSet, "TIPOOBRA")); }
bool TControleRais::DatasetEhTomador() const {
  return EhTomador(Inteiro(*DataSet, "TIPOOUTEMP"), Inteiro(*DataSet, "TIPOOBRA"));
}
bool TControleRais::MesmoAno() const { return pl::YearOf(Data(*DataSet, "DATATRANSF")) == FAno; }
bool TControleRais::MesmoCodigoEstab() const { return Inteiro(*DataSet, "CODIGOESTAB") == FUltimoLocal.CodigoEstab; }
bool TControleRais::LocacaoTerninaAno() const { return Data(*DataSet, "DATAFINAL") > FPrimeiroDiaAno; }
bool TControleRais::LocacaoTerninaAnoAnterior() const { return Data(*DataSet, "DATAFINAL") < FPrimeiroDiaAno; }
bool TControleRais::LocacaoIniciaAnoAnt() const { return Data(*DataSet, "DATATRANSF") < FPrimeiroDiaAno; }
bool TControleRais::ProxLocalEhAMesmaLocacao() const {
  return Inteiro(*DataSet, "CODIGOOUTEMP") == FHistLocalProx.CodigoOutEmp;
}
// A TIPOTRANSF 1 row dated outside the base year or on 1 January, whose establishment differs from
// the later neighbour's.
bool TControleRais::TrocouEstabAnoAnteriorOuPrimeiroDiadoAno() const {
  return (!MesmoAno() || Data(*DataSet, "DATATRANSF") == FPrimeiroDiaAno) && !MesmoCodigoEstab() &&
         Inteiro(*DataSet, "TIPOTRANSF") == 1;
}
bool TControleRais::EhObraELocacaoIniciaNoInicioDoAno() const {
  return DatasetEhObra() && Data(*DataSet, "DATATRANSF") == FPrimeiroDiaAno;
}
// Works running across the turn of the year. If the earlier row is the same works, the test fails
// so that the walk can go on to the first row of that run.
bool TControleRais::EhObraELocacaoIniciaAnoAntEFinalizaNoAnoOuPosterior() const {
  return DatasetEhObra() && LocacaoIniciaAnoAnt() && LocacaoTerninaAno() &&
         !(EhObra(FHistLocalProx) && ProxLocalEhAMesmaLocacao());
}
bool TControleRais::EhObraELocacaoTerminaAnoAnterior() const { return DatasetEhObra() && LocacaoTerninaAnoAnterior(); }
// Works finished before the year and followed by a works row; again an earlier row of the same
// works postpones the cut.
bool TControleRais::EhObraELocacaoTerminaAnoAnteriorETemAMesmaObraHistAnt() const {
  return DatasetEhObra() && LocacaoTerninaAnoAnterior() && EhObra(FUltimoLocal) &&
         !(EhObra(FHistLocalProx) && ProxLocalEhAMesmaLocacao());
}
bool TControleRais::LocacaoObraEhOMesmoTomadorQueOAnterior() const {
  return EhObra(FUltimoLocal) && Inteiro(*DataSet, "CODIGOOUTEMP") == FUltimoLocal.CodigoOutEmp;
}
// The later neighbour already covers the year from 1 January, by works or by another
// establishment, so the current row adds nothing.
bool TControleRais::LocacaoObraOuTrocaFilialComecaNoPrimeiroDiadoAno() const {
  return FUltimoLocal.DataTransf == FPrimeiroDiaAno && (EhObra(FUltimoLocal) || !MesmoCodigoEstab());
}
bool TControleRais::RegraTrocouObraParaTomador() const {
  return !MesmoAno() && EhObra(FUltimoLocal) && DatasetEhTomador() && LocacaoTerninaAnoAnterior();
}
// The same works continuing in the later neighbour is accepted first, whatever the dates, which
// keeps a run of rows together. Otherwise one matching rule is enough to reject the row.
bool TControleRais::RegistroValido() const {
  if (LocacaoObraEhOMesmoTomadorQueOAnterior()) return true;
  return !LocacaoObraOuTrocaFilialComecaNoPrimeiroDiadoAno() && !RegraTrocouObraParaTomador() &&
         !EhObraELocacaoTerminaAnoAnterior();
}
