// TmoxORais: the RAIS contract rows and their amounts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/MessageTree.h"
#include "platform/ui/Progresso.h"
#include "wagebase/rais-caged/Dadosrais.h"
#include "wagebase/rais-caged/nmoxORais.h"

namespace {

using pl::TDateTime;
using pl::TnClientDataSet;

// Falls back to 0, so an absent code and a stored 0 look the same here; code that must tell them
// apart, as with TIPOOUTEMP, tests IsNull on the field itself.
int Int(const TnClientDataSet& ds, const char* campo) { return pl::VarToIntDef(ds.FieldByName(campo)->AsVariant(), 0); }
int IntCol(const TnClientDataSet& ds, int i) { return pl::VarToIntDef(ds.Fields(i)->AsVariant(), 0); }
double Num(const TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}
// Reads by position, like the other Col helpers: the caller depends on the column order of the
// named query, so reordering its SELECT list shifts the values without an error.
double NumCol(const TnClientDataSet& ds, int i) {
  const pl::TField* f = ds.Fields(i);
  return f->IsNull() ? 0 : f->AsFloat();
}
std::string Txt(const TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? std::string() : pl::Trim(f->AsString());
}
std::string TxtCol(const TnClientDataSet& ds, int i) {
  const pl::TField* f = ds.Fields(i);
  return f->IsNull() ? std::string() : pl::Trim(f->AsString());
}
// Drops the time of day so that dates compare and subtract as whole days. A null date becomes 0,
// which the period code below reads as an open end.
TDateTime Data(const TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : pl::DateOf(f->AsDateTime());
}
TDateTime DataCol(const TnClientDataSet& ds, int i) {
  const pl::TField* f = ds.Fields(i);
  return f->IsNull() ? 0 : pl::DateOf(f->AsDateTime());
}
// Yields 0 both for a text without digits and for one whose digits do not fit 64 bits, so callers
// get a number in either case.
std::int64_t Digitos(const std::string& texto) {
  std::int64_t n = 0;
  const std::string d = pl::LimparStrToInteger(texto);
  return !d.empty() && pl::TryStrToInt64(d, n) ? n : 0;
}
pl::Variant V(TDateTime d) { return pl::Variant::FromDate(d); }
// Rounds amounts to cents; sums are rounded after adding, and the day split depends on it to leave
// no stray fraction.
double R2(double v) { return pl::RoundValor(v, 2); }
bool Comeca(const std::string& s, const char* prefixo) { return s.rfind(prefixo, 0) == 0; }

// The leaves of the establishment are read once for the year; a period
// takes those that touch it.
bool AfastamentoNoIntervalo(TDateTime inicioAfast, TDateTime termino, TDateTime de, TDateTime ate) {
  // Both ends count: a leave of 10/03 to 20/03 touches a period that starts on 20/03, but not one
  // that starts on 21/03. A leave with end 0 is still running and touches any period whose end is
  // not before its start.
  return inicioAfast <= ate && (termino == 0 || termino >= de);
}

// Cancels a cursor's range when the step ends, also by an exception.
struct TFaixa {
  // May start out null and be set later, as GerarRaisContrato does when only one of its two
  // contract cursors gets a range.
  TnClientDataSet* ds;
  explicit TFaixa(TnClientDataSet* d) : ds(d) {}
  ~TFaixa() {
    // These cursors are shared by several methods; a range left behind would hide rows from the
    // next search on the same cursor.
    if (ds && ds->IsRanged()) ds->CancelRange();
  }
};

}  // namespace

// A location period of the contract: start, end (0 open), admission type
// and termination or transfer code.
struct TmoxORais::TPeriodo {
  // Fim also takes 31/12/2100 when a chain of service-taker rows ends in an open one; Rescisao
  // treats that date and 0 alike.
  TDateTime Inicio = 0, Fim = 0;
  int TipoAdm = 0, Codigo = 0;
};

// The 13th salary of a record while its amounts are summed, and the
// termination month.
struct TmoxORais::TValores13 {
  // Filled in two steps: Rescisao adds the termination's events and sets the months, then
  // Remuneracoes adds the monthly bases and copies the result to the record. A month of 0 means
  // none, and MesRescisao 0 tells Remuneracoes that no termination was worked into this record.
  double Parcela = 0, Adiantamento = 0;
  int MesParcela = 0, MesAdiantamento = 0, MesRescisao = 0;
  bool RescisaoPagaMes = false;
};

// Creates the heading at its first message and keeps the number in the caller's field, so later
// messages of the same sort hang under one node. Without a message tree the number stays 0.
int TmoxORais::Cabecalho(int& no, const char* texto) {
  if (!no && MsgLista) no = MsgLista->MsgTree(1, texto);
  return no;
}

// Must run for an establishment before its contracts are processed, with FParams already on that
// establishment: GerarRaisContrato and its helpers search these cursors by the indexes set here,
// and each SetRange or FindKey passes its values in that index order.
void TmoxORais::AbrirCursoresContrato() {
  pl::TParams& p = *FParams;
  auto abrir = [&](std::unique_ptr<TnClientDataSet>& ds, const char* nome, const char* indice) {
    // The first establishment runs the query; later ones refresh the same data set with the
    // current parameters, and the index is set again after either.
    if (!ds)
      ds = pl::ExecutarSQL(nome, p);
    else
      pl::RefreshSQL(*ds, p);
    ds->SetIndexFieldNames(indice);
  };
  abrir(ACurImpostoCalc, "RaisContrato06", "CODIGOFUNCCONTR");
  abrir(ACurRescisao, "RaisContrato01", "CODIGOEMPRESA;CODIGOFUNCCONTR");
  abrir(ACurRescisaoAPI, "RAISRescisaoAvisoPrevioInden", "CODIGOFUNCCONTR;CLASSIFRESCISAO");
  abrir(ACurRescisaoEv, "RAISRescisaoEVSemRATEIO", "CODIGOFUNCCONTR;CLASSIFRESCISAO");
  abrir(ACurRescisaoRat, "RAISRescisaoEVRATEIO", "CODIGOFUNCCONTR;CODIGOOUTEMP;CLASSIFRESCISAO");
  // The event cursors are needed in two orders at once: by classification for the ranges that sum
  // events, and by structure for the key searches. The clones are rebuilt here on each call, after
  // their sources were loaded for the establishment.
  ACurRescisaoEvEstrut = pl::CloneCDS(*ACurRescisaoEv, true);
  ACurRescisaoEvEstrut->SetIndexFieldNames("CODIGOFUNCCONTR;CODIGOESTRUT");
  ACurRescisaoRatEstrut = pl::CloneCDS(*ACurRescisaoRat, true);
  ACurRescisaoRatEstrut->SetIndexFieldNames("CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOESTRUT");
  abrir(ACurRescisaoEvMulta, "RaisContrato02", "CODIGOFUNCCONTR");
  abrir(ACurRescisaoRatDim, "RaisContrato03", "CODIGOFUNCCONTR");
  abrir(ACurSUMValEvento, "RaisContrato04", "CODIGOFUNCCONTR;COMPET;CODIGOESTRUT");
  abrir(ACurAdiantDecDifMesResc, "RaisContrato05", "CODIGOEMPRESA;CODIGOFUNCCONTR");
  abrir(ACurHorasEvento, "CalculoEvento32", "CODIGOFUNCCONTR;COMPET;CODIGOESTRUT");
  if (Progresso) Progresso->SetTexto("Carregando Evento de Horas Extras");
  // The apportioned hours are loaded just for companies that apportion. For the others these
  // pointers can be null or still hold an earlier company's rows, so their users check UTILRATEIO
  // first.
  if (Int(*ACurTipo1, "UTILRATEIO") == 1) {
    abrir(ACurHorasRateioDim, "CalculoRateio20", "CODIGOFUNCCONTR;COMPET;CODIGOESTRUT");
    abrir(ACurHorasRateio, "CalculoRateio21", "CODIGOOUTEMP;CODIGOFUNCCONTR;COMPET;CODIGOESTRUT");
  }
  if (!ACurEstabilidade && Progresso) Progresso->SetTextoParcial("Aguarde... Carregando Dados de Estabilidade.");
  abrir(ACurEstabilidade, "RaisContrato09", "CODIGOEMPRESA;CODIGOFUNCCONTR");
  // Contract types depend on no run parameter, so this table is read once and kept for the
  // following establishments.
  if (!ACurTipoContrato) {
    if (Progresso) Progresso->SetTextoParcial("Aguarde... Carregando Dados de Tipos de Contratos.");
    ACurTipoContrato = pl::ExecutarSQL(
        "SELECT CODIGOTIPOCONTR, TIPOCONTR, CATEGORIA, CONSTACAGED, DESCRTIPOCONTR FROM TIPOCONTRATO ORDER BY 1 ");
    ACurTipoContrato->SetIndexFieldNames("CODIGOTIPOCONTR");
  }
}

// Queries the whole company's leaves for the interval and then looks for the contract in
// pCodigoFuncContr, which must already be set. An open period is tested up to the last day of the
// base year. Each call goes to the database, so callers put their cheap conditions in front of it.
bool TmoxORais::TemAfastamentoNoPeriodo(TDateTime inicio, TDateTime fim) {
  // values in the order the statement names them: company, end, start
  const pl::Variant valores = pl::VarArrayOf({pl::Variant(FParams->ParamByName("pCodigoEmpresa").AsInteger()),
                                              V(fim == 0 ? FDataFinal : fim), V(inicio)});
  if (!ACurAfastFuncLocal)
    ACurAfastFuncLocal = pl::ExecutarSQL("RaisContrato08", valores);
  else
    pl::RefreshSQL(*ACurAfastFuncLocal, valores);
  ACurAfastFuncLocal->SetIndexFieldNames("CODIGOFUNCCONTR");
  return ACurAfastFuncLocal->FindKey({pl::Variant(FParams->ParamByName("pCodigoFuncContr").AsInteger())});
}

// Looks through the contract's history in all its establishments for a location that starts after
// `data` somewhere else than `estab`. With `aplicar` null it just answers; otherwise it also
// closes that period with the row found.
bool TmoxORais::TemLocalPosteriorEmOutroEstab(int estab, TDateTime data, TPeriodo* aplicar) {
  TnClientDataSet& c = *ACloneFuncLocal;
  const int empresa = FParams->ParamByName("pCodigoEmpresa").AsInteger();
  const int contrato = FParams->ParamByName("pCodigoFuncContr").AsInteger();
  c.SetRange({pl::Variant(empresa), pl::Variant(contrato)}, {pl::Variant(empresa), pl::Variant(contrato)});
  TFaixa faixa(&c);
  for (c.First(); !c.Eof(); c.Next()) {
    if (Data(c, "DATATRANSF") <= data || Int(c, "CODIGOESTAB") == estab) continue;
    if (aplicar) {
      // The period ends the day before the other location begins: a move that starts on 10/06
      // closes it on 09/06, with the code stored on the row of the move.
      aplicar->Fim = Data(c, "DATATRANSF") - 1;
      aplicar->Codigo = Int(c, "TIPOAFASTRAIS");
    }
    return true;
  }
  return false;
}

// Works on the clone, so the cursor and range that GerarRaisContrato is walking on ACurFuncLocal
// stay where they are; that cursor is just read, for the final rule.
bool TmoxORais::LocalContinuaPeriodo(const TReg1& reg1, int tipoOutemp, int tipoObra, TDateTime inicioAtual,
                                     TDateTime fimCorrente) {
  TnClientDataSet& h = *ACurFuncLocal;
  TnClientDataSet& c = *ACloneFuncLocal;
  const pl::Variant empresa(FParams->ParamByName("pCodigoEmpresa").AsInteger());
  const pl::Variant contrato(FParams->ParamByName("pCodigoFuncContr").AsInteger());
  const pl::Variant estab(FParams->ParamByName("pCodigoEstab").AsInteger());
  bool achouAtual = false, achouProximo = false;
  // The inner scope cancels the clone's range before the decision, since
  // TemLocalPosteriorEmOutroEstab puts a wider range on the same cursor.
  int tipoOutProx = 0, tipoObraProx = 0;
  {
    c.SetRange({empresa, contrato, estab}, {empresa, contrato, estab});
    TFaixa faixa(&c);
    // the row of the current location, and the one starting the day after
    // its end (the running end once rows were taken in)
    TDateTime fim = fimCorrente;
    for (c.First(); !c.Eof() && !achouAtual; c.Next())
      if (Data(c, "DATATRANSF") == inicioAtual) {
        achouAtual = true;
        // On the first call no row was taken in yet, so the end comes from the current row; later
        // calls keep the running end the caller passes.
        if (fim <= 0) fim = Data(c, "DATAFINAL");
      }
    // An open end has no day after it, so no successor is looked for and the final rule decides.
    if (achouAtual && fim > 0)
      for (c.First(); !c.Eof(); c.Next())
        if (Data(c, "DATATRANSF") == fim + 1) {
          achouProximo = true;
          tipoOutProx = Int(c, "TIPOOUTEMP");
          tipoObraProx = Int(c, "TIPOOBRA");
          break;
        }
  }
  // Kinds must match on both sides: service taker follows service taker, works follow works. A
  // change of kind ends the chain, and the caller then closes the period there.
  if (achouAtual && achouProximo)
    return (EhTomador(tipoOutemp, tipoObra) && EhTomador(tipoOutProx, tipoObraProx)) ||
           (EhObra(tipoOutemp, tipoObra) && EhObra(tipoOutProx, tipoObraProx));
  // Reached when the current row or its successor was not found: a row with neither other company
  // nor type still continues the period in the record of prefix \"00\".
  return reg1.PrefixoEstab == "00" && h.FieldByName("TIPOOUTEMP")->IsNull() && Int(h, "CODIGOOUTEMP") == 0;
}

// Decides whether the history row under the cursor belongs to the record being built, which
// pCodigoOutEmp identifies. Equal other-company codes are enough; `caso` admits further rows, and
// the row must in every case be of the current company, establishment and contract.
bool TmoxORais::LocalPertenceAoRegistro(const TReg1& reg1, int semImposto) {
  TnClientDataSet& h = *ACurFuncLocal;
  const int outEmpParam = FParams->ParamByName("pCodigoOutEmp").AsInteger();
  const int tipoOut = Int(h, "TIPOOUTEMP"), tipoObra = Int(h, "TIPOOBRA");
  const int outEmp = Int(h, "CODIGOOUTEMP");
  // A side effect of the test: one works row switches the flag on, and this code does not switch
  // it off again. GerarRaisContrato reads it when it picks the admission type of each period.
  if (!TemObra && EhObra(tipoOut, tipoObra)) TemObra = true;
  bool caso;
  // The record of prefix \"00\" also takes service-taker rows, unless both the row and the record
  // name an other company and the two differ.
  if (reg1.PrefixoEstab == "00" && EhTomador(tipoOut, tipoObra))
    caso = outEmp == 0 || outEmp == outEmpParam || outEmpParam == 0;
  else if (h.FieldByName("TIPOOUTEMP")->IsNull() && outEmpParam == 0)
    caso = true;
  else
    caso = semImposto == 1 && TemAfastamentoNoPeriodo(Data(h, "DATATRANSF"), Data(h, "DATAFINAL"));
  const bool doContrato = Int(h, "CODIGOEMPRESA") == FParams->ParamByName("pCodigoEmpresa").AsInteger() &&
                          Int(h, "CODIGOESTAB") == FParams->ParamByName("pCodigoEstab").AsInteger() &&
                          Int(h, "CODIGOFUNCCONTR") == FParams->ParamByName("pCodigoFuncContr").AsInteger();
  return (outEmp == outEmpParam || caso) && doContrato;
}

// Builds one contract record per location period. It first folds the history rows into periods,
// then for each period loads the contract row and runs, in this order, Rescisao, the
// identification, HorasEContribuicoes, the salary averages, Remuneracoes and Afastamentos. The
// steps communicate through FParams, the `v` sums and the FBaseFGTS months, so their order is part
// of the calculation.
void TmoxORais::GerarRaisContrato(int indiceEstab) {
  TnClientDataSet& mv = *FMovto;
  TReg1& reg1 = FRais->GetReg1(indiceEstab);
  pl::TParams& prm = *FParams;
  const int empresa = prm.ParamByName("pCodigoEmpresa").AsInteger();
  const int estab = prm.ParamByName("pCodigoEstab").AsInteger();
  const int contrato = Int(mv, "CODIGOFUNCCONTR");
  const int semImposto = Int(mv, "SEMIMPOSTOCALCULO");
  const std::string nomeMov = Txt(mv, "NOMEFUNC");
  const int ano = pl::YearOf(FDataInicial);
  // Set before anything else, because the location tests below take contract and other company
  // from the parameters and not from arguments.
  prm.ParamByName("pCodigoFuncContr").SetAsInteger(contrato);
  prm.ParamByName("pCodigoOutEmp").SetAsInteger(Int(mv, "CODIGOOUTEMP"));
  // True when the contract has no row among those taxed for another company. It selects between
  // the two ways of joining history rows below.
  const bool semTomador = !ACurImpostoCalc || !ACurImpostoCalc->FindKey({pl::Variant(contrato)});
  const std::string linhaContrato =
      "Empresa: " + pl::FormatFloat("0000", empresa) + " Funcionário: " + pl::FormatFloat("000000", contrato) + " - ";

  // Location periods of the contract in this record.
  std::vector<TPeriodo> periodos;
  {
    TnClientDataSet& h = *ACurFuncLocal;
    // The three values are the leading fields of the history's index, so the walk sees one
    // contract in one establishment, in DATATRANSF order.
    h.SetRange({pl::Variant(empresa), pl::Variant(estab), pl::Variant(contrato)},
               {pl::Variant(empresa), pl::Variant(estab), pl::Variant(contrato)});
    TFaixa faixa(&h);
    bool iniciouNaAdmissao = false;
    h.First();
    while (!h.Eof()) {
      if (!LocalPertenceAoRegistro(reg1, semImposto)) {
        h.Next();
        continue;
      }
      // Contracts with service takers start with code 31 in place of the row's own code; the steps
      // below may replace it or clear it to 0.
      TPeriodo p{Data(h, "DATATRANSF"), Data(h, "DATAFINAL"), Int(h, "TIPOADMRAIS"),
                 semTomador ? Int(h, "TIPOAFASTRAIS") : 31};
      if (p.Inicio == Data(h, "DATAADM")) iniciouNaAdmissao = true;
      bool avancar = false;
      // From here the cursor is one row ahead of the period, and the code below looks at the row
      // that may continue it.
      h.Next();
      if (semTomador) {
        // Later rows of this establishment continue the period.
        while (!h.Eof() && LocalPertenceAoRegistro(reg1, semImposto) &&
               !TemLocalPosteriorEmOutroEstab(estab, p.Inicio, nullptr)) {
          // The start stays that of the first row while code, admission type and end follow the
          // latest one: rows of 01/02 to 31/05 and 01/06 to 30/09 give one period of 01/02 to
          // 30/09.
          p.Codigo = Int(h, "TIPOAFASTRAIS");
          p.TipoAdm = Int(h, "TIPOADMRAIS");
          p.Fim = Data(h, "DATAFINAL");
          h.Next();
        }
        // Run after the joining, so that a move to another establishment overrides the end and
        // code taken from the rows.
        TemLocalPosteriorEmOutroEstab(estab, p.Inicio, &p);
      } else if (!h.Eof()) {
        // A row without other company is a return to the establishment itself. It ends the period,
        // and since the cursor stays on it, it then opens a period of its own.
        if (Int(h, "CODIGOOUTEMP") < 1) {
          if (LocalPertenceAoRegistro(reg1, semImposto) && Int(h, "TIPOTRANSF") == 1) {
            if (!TemLocalPosteriorEmOutroEstab(estab, p.Inicio, &p)) p.Fim = Data(h, "DATATRANSF");
            p.Codigo = Int(h, "TIPOAFASTRAIS");
            p.TipoAdm = Int(h, "TIPOADMRAIS");
          } else
            avancar = true;
        } else {
          // Service-taker rows continue the period while the history holds,
          // right after the current location, one of the same kind.
          TDateTime fimCorrente = 0, inicioCorrente = p.Inicio;
          int tipoOut = 0, tipoObra = 0;
          {
            // the current kind is that of the row the period started on
            h.Prior();
            tipoOut = Int(h, "TIPOOUTEMP");
            tipoObra = Int(h, "TIPOOBRA");
            h.Next();
          }
          while (!h.Eof() && LocalPertenceAoRegistro(reg1, semImposto) &&
                 LocalContinuaPeriodo(reg1, tipoOut, tipoObra, inicioCorrente, fimCorrente)) {
            fimCorrente = Data(h, "DATAFINAL");
            // An open end becomes a far date so that the tests for a value above 0 see that rows
            // were taken in. No row starts the day after it, so the chain stops there.
            if (fimCorrente == 0) fimCorrente = pl::EncodeDate(2100, 12, 31);
            tipoOut = Int(h, "TIPOOUTEMP");
            tipoObra = Int(h, "TIPOOBRA");
            inicioCorrente = Data(h, "DATATRANSF");
            if (Data(h, "DATATRANSF") == Data(h, "DATAADM")) iniciouNaAdmissao = true;
            h.Next();
          }
          // If nothing was taken in, the period closes the day before the next row: a following
          // row of 16/08 gives an end of 15/08.
          if (fimCorrente > 0)
            p.Fim = fimCorrente;
          else if (!h.Eof())
            p.Fim = Data(h, "DATATRANSF") - 1;
          avancar = fimCorrente <= 0;
        }
      }
      // Once a works row was seen, the first period keeps its own admission type provided it
      // includes the admission date; the other periods get type 4.
      if (TemObra && (!iniciouNaAdmissao || !periodos.empty())) p.TipoAdm = 4;
      // These two tests run in this order: a leave gives code 31 to a period that ends in the base
      // year, and the next line clears 31 again when the period is open or lasts to the year's
      // end, where there is no departure to declare.
      if (p.Fim != 0 && pl::YearOf(p.Fim) == ano && TemAfastamentoNoPeriodo(p.Inicio, p.Fim)) p.Codigo = 31;
      if (p.Codigo == 31 && (p.Fim == 0 || p.Fim >= FDataFinal)) p.Codigo = 0;
      periodos.push_back(p);
      // The cursor already stands past the rows this period used; `avancar` passes over one more,
      // and the Eof test keeps it inside the range.
      if (avancar && !h.Eof()) h.Next();
    }
  }
  // With no usable location the contract is still declared: the user is told, and one period with
  // the dates then in the parameters stands in, with admission type and code 0.
  if (periodos.empty()) {
    if (MsgLista)
      MsgLista->MsgTree(1, linhaContrato + nomeMov + ", no Prefixo: " + reg1.PrefixoEstab,
                        Cabecalho(FNoSemLocal,
                                  "Verifique os Históricos de Locais/Filiais destes funcionários pois o Tipo da "
                                  "Transferência deve estar errado, com isso a RAIS não será validada. Favor corrigir "
                                  "e gerar novamente!"));
    periodos.push_back({prm.ParamByName("pDataInicial").AsDateTime(), prm.ParamByName("pDataFinal").AsDateTime(), 0, 0});
  }
  // A copy of the dates taken before Rescisao may move a period's end. The split by days therefore
  // counts all records against the same set of history dates.
  std::vector<TPeriodoLocacao> locacoes;
  for (const TPeriodo& p : periodos) locacoes.push_back({p.Inicio, p.Fim});

  // A number or code that does not fit its field is refused, never cut.
  auto byte = [&](int v, const char* campo) -> std::uint8_t {
    if (v < 0 || v > 255)
      throw pl::Exception("Valor " + std::to_string(v) + " inválido para o campo " + campo + " da RAIS - " +
                          linhaContrato + nomeMov);
    return static_cast<std::uint8_t>(v);
  };

  // The loop overwrites the run's dates in the shared parameters. They are put back on both ways
  // out, since the next contract and the cursors of the next establishment start from them.
  try {
    for (std::size_t k = 0; k < periodos.size(); ++k) {
      TPeriodo& p = periodos[k];
      // Taken from the history's end, before Rescisao can move it; the methods called below
      // compute their own from the `p` they receive.
      const TDateTime fimP = DataFim(p.Fim, FDataFinal);
      // The contract row is asked for by whole months. A start before the base year is let through
      // here and raised to its first day further down, before the hours are read.
      prm.ParamByName("pDataInicial").SetAsDateTime(pl::StartOfTheMonth(p.Inicio));
      prm.ParamByName("pDataFinal").SetAsDateTime(pl::EndOfTheMonth(fimP));
      // Starts without a cursor: just the company-wide one below gets a range, which is released
      // at the end of the iteration, also when `continue` leaves it early.
      TFaixa faixaFunc(nullptr);
      // Both sides are cut to dates because the end of a month carries a time of day and would not
      // equal a plain date.
      if (pl::DateOf(pl::EndOfTheMonth(fimP)) == pl::DateOf(FDataFinal)) {
        // the year's end: the company's rows, read once
        if (!ACurFuncEmpresa || FFuncEmpresa != empresa) {
          pl::TParams pf;
          pf.Add("PDATAFINAL").SetAsDateTime(FDataFinal);
          pf.Add("PCODIGOEMPRESA").SetAsInteger(empresa);
          ACurFuncEmpresa = pl::ExecutarSQL("Funcionario14", pf);
          ACurFuncEmpresa->SetIndexFieldNames("CODIGOFUNCCONTR");
          FFuncEmpresa = empresa;
        }
        ACurFuncEmpresa->SetRange({pl::Variant(contrato)}, {pl::Variant(contrato)});
        faixaFunc.ds = ACurFuncEmpresa.get();
        // FFunc is what Func() returns, so the rules and the helper methods read the same contract
        // row as this loop. It has to be set before Rescisao runs.
        FFunc = ACurFuncEmpresa.get();
      } else {
        if (!ACurFunc)
          ACurFunc = pl::ExecutarSQL("Funcionario13", prm);
        else
          pl::RefreshSQL(*ACurFunc, prm);
        FFunc = ACurFunc.get();
      }
      TnClientDataSet& f = *FFunc;
      // Without a contract row no record is added for this period, while the other periods go on.
      if (f.IsEmpty()) continue;
      if (Progresso) Progresso->SetTextoParcial("Funcionário: " + pl::FormatFloat("0000", contrato) + " - " + TxtCol(f, 0));
      // Just noted here; the record is still built, and the caller finds the list in the public
      // member.
      if (Txt(f, "NUMEROCTPS").empty())
        PendenciaEmDocumentoObrigatorio.push_back("Empresa: " + std::to_string(Int(mv, "CODIGOEMPRESA")) +
                                                  " - Funcionário: " + std::to_string(contrato) + " - " +
                                                  Txt(f, "NOMEFUNC"));
      const int idx = reg1.AddReg2();
      TReg2& r = reg1.GetReg2(idx);
      r.PisPasep = static_cast<double>(Digitos(TxtCol(f, 3)));
      // Numbers the period, not the record: if the first period was skipped for lack of a contract
      // row, the second one still gets 2.
      r.Seq = static_cast<std::int32_t>(k + 1);
      // Termination from the period.
      if (p.Fim != 0 && p.Fim < FDataFinal) {
        r.DataDeslig = p.Fim;
        r.CodigoDeslig = byte(p.Codigo, "Código do desligamento");
      } else if (p.Inicio == FDataFinal && DataCol(f, 2) != FDataFinal) {
        r.DataDeslig = p.Fim;
        r.CodigoDeslig = byte(p.Codigo, "Código do desligamento");
      }
      // Starts empty for each record. Rescisao runs this early because it can move the period's
      // end and the pDataFinal parameter and changes the month bases that Remuneracoes reads.
      TValores13 v;
      Rescisao(reg1, r, p, locacoes, v);

      // Identification.
      const std::string nome = pl::Trim(pl::LimparString(TxtCol(f, 0), false, true, false));
      r.NomeEmpreg = pl::LeftStr(nome, 52);
      r.CodigoFuncContr = contrato;
      r.DataNasc = DataCol(f, 1);
      r.Nacionalidade = IntCol(f, 4);
      r.AnoChegada = DataCol(f, 5) == 0 ? 0 : pl::YearOf(DataCol(f, 5));
      int grau = IntCol(f, 6);
      // One pass over the original code, so a mapped value is not mapped twice: 11 becomes 10 and
      // does not go on to 9.
      grau = grau == 10 ? 9 : grau == 11 ? 10 : (grau == 12 || grau == 13) ? 11 : grau;
      r.GrauInstr = grau;
      const std::string cpf = pl::LimparStrToInteger(TxtCol(f, 7));
      r.CPFEmpreg = static_cast<double>(Digitos(cpf));
      // Restores the leading zeros that a number loses, which also makes the cuts of the next line
      // valid for a short or empty value.
      const std::string cpf11 = std::string(cpf.size() < 11 ? 11 - cpf.size() : 0, '0') + cpf;
      // Derives a number and series from the CPF digits: 00345678901 is cut into 0034567 and 8901,
      // each gets a 0 in front, and the result is 0003456708901, 13 characters.
      r.CTPSNumeroSerie = "0" + cpf11.substr(0, 7) + "0" + cpf11.substr(7, 4);
      r.DataAdmTransf = p.Inicio;
      r.TipoAdmRais = byte(p.TipoAdm, "Tipo de admissão");
      r.MatriculaeSocial = TxtCol(f, 35);
      r.RacaCor = byte(IntCol(f, 12), "Raça/cor");
      r.DefFisica = PegarDeficiencia();
      r.Sexo = IntCol(f, 14);
      r.Alvara = IntCol(f, 13) == 1 ? 1 : 2;
      r.HorasSem = byte(PegarInformacaoCargaHorariaSemanal(), "Horas semanais");
      r.CBO = TxtCol(f, 19);
      r.TipoVinculo = TxtCol(f, 11);
      r.CategeSocial = static_cast<std::int16_t>(IntCol(f, 34));
      r.Sindicalizado = TxtCol(f, 25) == "1" ? 1 : 2;
      r.TrabalhoParcial = PegarInformacaoTrabalhoParcial();
      r.TeleTrabalho = PegarInformacaoTeleTrabalho();
      r.TrabalhoIntermitente = PegarInformacaoTrabalhoIntermitente();
      r.VinculoAprendizGravida = PegarInformacaoAprendizGravida(empresa, contrato);
      int tipoSal = IntCol(f, 17);
      // Maps 3 to 1 and 2 to 7 and leaves the rest as they are. The salary switch further down
      // works on these mapped codes.
      tipoSal = tipoSal == 3 ? 1 : tipoSal == 2 ? 7 : tipoSal;
      r.TipoSalarioContr = byte(tipoSal, "Tipo de salário");

      // For a contract that began in 2015 and a base year of 2023, the start drops from the month
      // of 2015 to 01/01/2023. The hours, the salary sums and their month counts then stay within
      // the base year.
      if (p.Inicio < FDataInicial) prm.ParamByName("pDataInicial").SetAsDateTime(FDataInicial);
      std::int64_t cnpjSind = 0;
      // The CNPJ stays 0 when the contract names no union or the union is not in the table; the
      // contributions are then declared with 0.
      if (ACurSind && !f.Fields(23)->IsNull() && ACurSind->FindKey({pl::Variant(IntCol(f, 23))}))
        cnpjSind = Digitos(TxtCol(*ACurSind, 2));

      // A service-taker record needs apportioned values, so the contract is reported and the loop
      // goes on. The record was already added but does not reach the line that sets Valido.
      if (reg1.CodigoOutEmp != 0 && Int(*ACurTipo1, "UTILRATEIO") != 1) {
        if (MsgLista)
          MsgLista->MsgTree(1,
                            linhaContrato + nome + " Outra Empresa:" + pl::FormatFloat("000000", reg1.CodigoOutEmp) +
                                " - CEI: " + std::to_string(reg1.CEIVincCNPJ),
                            Cabecalho(FNoSemRateio, "Empresa não possuí rateio mas o funcionário está vinculado a outra empresa"));
        continue;
      }
      // Has to come before the two union checks, which test the monthly fee and CNPJ it fills in.
      HorasEContribuicoes(reg1, r, p, locacoes, cnpjSind);
      if (r.Sindicalizado == 2 && r.ValorMensSind1 > 0 && MsgLista)
        MsgLista->MsgTree(1, linhaContrato + nomeMov,
                          Cabecalho(FNoSindicato,
                                    "Os Empregados não são Sindicalizados porém, possuem recolhimento de mensalidade "
                                    "sindical, com isso a RAIS não será validada. Favor corrigir e gerar novamente!"));
      // Someone marked as a member for whom neither a fee nor a union CNPJ was recorded is
      // declared as not a member.
      if (r.Sindicalizado == 1 && r.ValorMensSind1 <= 0 && r.InscrFedMensSind1 == 0) r.Sindicalizado = 2;

      // Municipality of work of a service-taker record.
      if (reg1.CodigoOutEmp != 0) {
        prm.ParamByName("pCodigoOutEmp").SetAsInteger(reg1.CodigoOutEmp);
        // Read once without parameters and searched by code for all later records.
        if (!ACurOutraEmpresa) {
          ACurOutraEmpresa = pl::ExecutarSQL("RaisContrato07");
          ACurOutraEmpresa->SetIndexFieldNames("CODIGOOUTEMP");
        }
        if (ACurOutraEmpresa->FindKey({pl::Variant(reg1.CodigoOutEmp)})) {
          const int rais = pl::VarToIntDef(ACurOutraEmpresa->FieldByName("CODIGORAIS")->AsVariant(), 0);
          // Filled just when the place of work has a code and differs from the establishment's own
          // municipality.
          if (rais > 0 && rais != reg1.CodigoMunicRais) r.CodigoMunicTrab = rais;
        }
      }

      // Averages of the variable salary and of the commissions.
      double variavel = 0, comissao = 0;
      {
        TnClientDataSet& s = *ACurSUMValEvento;
        // Limits the sums to the contract and to the months between the two parameters, which by
        // now hold the dates left by the steps above.
        s.SetRange({pl::Variant(contrato), V(prm.ParamByName("pDataInicial").AsDateTime())},
                   {pl::Variant(contrato), V(prm.ParamByName("pDataFinal").AsDateTime())});
        TFaixa faixa(&s);
        const bool temSomas = !s.IsEmpty();
        for (s.First(); !s.Eof(); s.Next())
          (Txt(s, "CODIGOESTRUT") == "03.01.07.01" ? comissao : variavel) += Num(s, "VALOR");
        const TDateTime iniAfast = std::max(p.Inicio, FDataInicial);
        TDateTime fimAfast = fimP;
        // The departure day itself does not count as leave, so the interval stops the day before
        // it.
        if (fimAfast == r.DataDeslig) fimAfast -= 1;
        // Afastamentos reads its interval from these two parameters later on, which is why they
        // are set outside the test for sums and even when there is nothing to average.
        prm.ParamByName("pDataInicial").SetAsDateTime(iniAfast);
        prm.ParamByName("pDataFinal").SetAsDateTime(fimAfast);
        if (temSomas) {
          AcurAfast->SetRange({pl::Variant(contrato)}, {pl::Variant(contrato)});
          TFaixa fa(AcurAfast.get());
          const int primeiroMes = p.Inicio < FDataInicial ? 1 : pl::MonthOf(p.Inicio);
          TDateTime fimContagem = fimAfast;
          const TDateTime dem = DataCol(f, 15);
          // A termination inside the period shortens the count of months: with one on 20/08 the
          // months after August do not enter the divisor.
          if (dem != 0 && dem >= p.Inicio && dem <= fimP) fimContagem = dem;
          const int ultimoMes = pl::MonthOf(fimContagem);
          // Leaves that follow one another (in start order) are one: a month
          // they cover together is a full leave month.
          std::vector<std::pair<TDateTime, TDateTime>> afastamentos;
          for (AcurAfast->First(); !AcurAfast->Eof(); AcurAfast->Next()) {
            const TDateTime ini = Data(*AcurAfast, "DATAAFAST"), ter = Data(*AcurAfast, "DATATERMINO");
            if (!AfastamentoNoIntervalo(ini, ter, iniAfast, fimAfast)) continue;
            // A row that starts no later than the day after the previous end extends it: 01/03 to
            // 15/03 and 16/03 to 31/03 become one leave covering March, where each alone would
            // cover no full month. A row without end leaves the joined leave open, and the rows
            // after an open one add nothing.
            if (!afastamentos.empty() && afastamentos.back().second != 0 && ini <= afastamentos.back().second + 1)
              afastamentos.back().second = ter == 0 ? 0 : std::max(afastamentos.back().second, ter);
            else if (afastamentos.empty() || afastamentos.back().second != 0)
              afastamentos.emplace_back(ini, ter);
          }
          int mesesAfast = 0;
          for (const auto& [ini, ter] : afastamentos) {
            // Finds the first month that is wholly leave: a leave from 10/03 begins to count in
            // April, one from 01/03 in March. For a leave older than the interval, the interval's
            // own first day decides in the same way.
            int prim = ini <= iniAfast ? pl::MonthOf(iniAfast) : pl::MonthOf(ini) + (pl::DayOf(ini) != 1 ? 1 : 0);
            if (ini <= iniAfast && pl::DayOf(iniAfast) != 1) ++prim;
            int ult = pl::MonthOf(fimContagem);
            // (the month's last day as a date: the end of the month carries its last instant)
            if (ter != 0 && ter < fimContagem) ult = pl::MonthOf(ter) - (ter != pl::DateOf(pl::EndOfTheMonth(ter)) ? 1 : 0);
            if (ult >= prim) mesesAfast += ult - prim + 1;
          }
          // Months of the period less the full leave months. A whole year with a leave from 10/03
          // to 31/05 gives 12 - 1 - 2 + 1 = 10, so variable pay of 12,000 averages 1,200 a month.
          const int divisor = ultimoMes - primeiroMes - mesesAfast + 1;
          variavel = pl::Dividir(variavel, divisor);
          comissao = pl::Dividir(comissao, divisor);
        }
      }
      const double salario = NumCol(f, 16);
      // With this column set, the contract's salary is declared as stored, without the averages.
      if (IntCol(f, 32) != 0) {
        r.SalarioContr = salario;
        if (IntCol(f, 18) > 40 && MsgLista)
          MsgLista->MsgTree(1, linhaContrato + TxtCol(f, 0),
                            Cabecalho(FNoHoras, "Empregados com quantidade de horas semanais superior a 40 hrs!"));
      } else {
        // What is added depends on the mapped type: the monthly average for 1 and 7, a thirtieth
        // of it for 4, nothing for 5. With type 4, a salary of 60 and an average of 300 give 70.
        switch (r.TipoSalarioContr) {
          case 1: case 7: r.SalarioContr = salario + variavel; break;
          case 2: case 3: case 6: r.SalarioContr = variavel + comissao; break;
          case 4: r.SalarioContr = salario + variavel / 30; break;
          case 5: r.SalarioContr = salario; break;
          default: break;
        }
      }

      // Comes after Rescisao, since it needs the termination month and the 13th sums in `v` and
      // the corrected month bases.
      Remuneracoes(reg1, r, p, locacoes, v);

      // Minimum wage of the contract's INSS table.
      if (IntCol(f, 21) != 0 && ACurTabelaINSS) {
        const TDateTime dem = DataCol(f, 15);
        // The approximate search may stop on a row of another table, so the table code is compared
        // again before the value is taken. Without a termination date the year's last day is
        // searched.
        if (ACurTabelaINSS->GotoKeyAproximado(pl::gkaMEIG, {pl::Variant(IntCol(f, 20)), V(dem == 0 ? FDataFinal : dem)}) &&
            Int(*ACurTabelaINSS, "CODIGOTABINSS") == IntCol(f, 20))
          r.SalarioMinimo = NumCol(*ACurTabelaINSS, 2);
      }

      // Uses the interval left in the parameters by the averages block, so it must not move ahead
      // of it.
      Afastamentos(r, p);
      // Set at this one point, after the amounts are in, so a record abandoned earlier in the loop
      // does not get it.
      r.Valido = true;

      // Final checks.
      double total = 0;
      // Deductions can push a month below zero; such months are declared as 0 before the total is
      // formed, so they do not reduce the other months.
      for (double& m : r.Remun) {
        if (m < 0) m = 0;
        total += m;
      }
      for (double* x : {&r.Adto13, &r.ParcFinal13, &r.AvisoInden, &r.FeriasInden, &r.ValorMultaFGTS})
        if (*x < 0) *x = 0;
      total = R2(total);
      // The 13th salary and the indemnities are looked at when the months sum to 0: a contract
      // with just a notice payment still counts as having values.
      if (total == 0) total = r.Adto13 + r.ParcFinal13 + r.AvisoInden + r.FeriasInden;
      const std::string chave = std::to_string(reg1.CodigoEmpresa) + "|" + std::to_string(contrato);
      // Collects contracts with neither amounts nor leaves, unless SEMIMPOSTOCALCULO is set. The
      // key has no establishment, so a later record of the contract that does have values takes
      // the entry out again.
      if (R2(total) == 0 && semImposto == 0 && r.PrimAfast == 0 && r.SegAfast == 0 && r.TercAfast == 0)
        FMovimento.emplace(chave, TSemMovimento{reg1.CodigoEmpresa, contrato, nome});
      else
        FMovimento.erase(chave);
    }
  } catch (...) {
    // Without this an error in one contract, such as a code refused by `byte`, would leave that
    // period's months in the shared parameters.
    prm.ParamByName("pDataInicial").SetAsDateTime(FDataInicial);
    prm.ParamByName("pDataFinal").SetAsDateTime(FDataFinal);
    throw;
  }
  prm.ParamByName("pDataInicial").SetAsDateTime(FDataInicial);
  prm.ParamByName("pDataFinal").SetAsDateTime(FDataFinal);
}

// The termination values of kind 5 of a termination event.
double TmoxORais::ValorRescisaoKind5(TnClientDataSet& c, int contrato, bool) {
  // The FGTS columns act as factors on the event's value: a monthly or vacation share picked by
  // structure, plus a 13th share. `c` must stand on the event's row.
  const std::string estrut = Txt(c, "CODIGOESTRUT");
  const double valor = Num(c, "VALOREVENTO");
  const double mensal = Num(c, "FGTSMENSAL"), ferias = Num(c, "FGTSFERIAS"), dec = Num(c, "FGTS13");
  double v;
  // This structure counts by half and needs both factors: with 600 and factors of 1 it gives 300.
  // The next one takes the monthly factor if there is one, otherwise the vacation factor, so it is
  // not counted twice.
  if (estrut == "03.01.51.01")
    v = valor * mensal / 2 * ferias;
  else if (estrut == "03.01.51.02")
    v = mensal != 0 ? valor * mensal : valor * ferias;
  else if (Comeca(estrut, "03.01"))
    v = valor * ferias;
  else
    v = valor * mensal;
  // The 05.13 structures enter at full value whatever their 13th factor.
  v += Comeca(estrut, "05.13") ? valor : valor * dec;
  // This structure is added once more in full, unless the contract has advances outside the
  // termination period.
  if (estrut == "04.02.99.01" &&
      !ACurAdiantDecDifMesResc->FindKey({pl::Variant(FParams->ParamByName("pCodigoEmpresa").AsInteger()), pl::Variant(contrato)}))
    v += valor;
  if (Comeca(estrut, "98.01.16")) v += Num(c, "BASEEVENTO");
  return v;
}

// Works the contract's termination into the record of the period it belongs to: dates and cause,
// indemnities, fine, the month's remuneration and the 13th. The remuneration goes into the shared
// FBaseFGTS month and the 13th into `v`; Remuneracoes turns both into record fields. It can also
// move `p.Fim`.
void TmoxORais::Rescisao(const TReg1& reg1, TReg2& r, TPeriodo& p, const std::vector<TPeriodoLocacao>& locacoes,
                         TValores13& v) {
  pl::TParams& prm = *FParams;
  const int empresa = prm.ParamByName("pCodigoEmpresa").AsInteger();
  const int contrato = prm.ParamByName("pCodigoFuncContr").AsInteger();
  const int ano = pl::YearOf(FDataInicial);
  TnClientDataSet& res = *ACurRescisao;
  // Without a termination row nothing is touched, and MesRescisao stays 0 for Remuneracoes.
  if (!res.FindKey({pl::Variant(empresa), pl::Variant(contrato)})) return;
  const TnClientDataSet& f = Func();
  const TDateTime dataResc = DataCol(res, 3);
  // The termination date plus the days of column 5: 10/12 with 33 days is projected to 12/01 of
  // the next year.
  const TDateTime projetada = dataResc + IntCol(res, 5);
  // A notice projected into the next year: the base year's record is still
  // the termination's (its pay, 13th, notice and fine), without the date and
  // the cause only.
  const TDateTime demissao = ano >= 2014 && pl::YearOf(projetada) > ano ? dataResc : projetada;
  const TDateTime fimP = DataFim(p.Fim, FDataFinal);
  const TDateTime dem = DataCol(f, 15);
  auto noPeriodo = [&](TDateTime d) { return d != 0 && d >= p.Inicio && d <= fimP; };
  // A termination that neither falls in this period nor shares the month of its end belongs to
  // another record of the contract, and this one is left as it is.
  if (dem != 0 && !noPeriodo(dem) && !noPeriodo(projetada) && pl::MonthOf(fimP) != pl::MonthOf(dem)) return;

  // Identifies the termination month's pay by contract, other company and month, so that several
  // records of one contract add the events to the base once.
  const TFuncContrato chave{empresa, contrato, Int(*FMovto, "CODIGOOUTEMP"), pl::MonthOf(demissao)};
  // An open end, stored as 0 or as the far date, is compared as if it ended on the termination day
  // itself.
  const TDateTime fimComparacao = (p.Fim == 0 || p.Fim == pl::EncodeDate(2100, 12, 31)) ? demissao : p.Fim;
  const int mesResc = pl::MonthOf(dataResc);
  // The termination month is the starting value for both 13th months; Remuneracoes replaces it
  // when a later base names another month, and clears it when there is no amount.
  v.MesParcela = v.MesAdiantamento = mesResc;
  v.RescisaoPagaMes = IntCol(res, 4) == 1;
  // Points into the contract's shared month bases, so what `eventos` adds here is read by
  // Remuneracoes of this record and of those that follow.
  double* baseMes = &FBaseFGTS[mesResc - 1];

  if (ano >= 2014) {
    if (pl::YearOf(projetada) != ano) {
      // Clears the date and code that GerarRaisContrato took from the period, since the projected
      // departure belongs to another year.
      if (dem != 0 && (noPeriodo(dem) || noPeriodo(projetada))) {
        r.DataDeslig = 0;
        r.CodigoDeslig = 0;
      }
    } else if (GetPeriodoLocacaoCorrespondeAoPeriodoDemissao(fimComparacao, projetada)) {
      // Changes the caller's period, so Remuneracoes and Afastamentos run to the projected end.
      // The `locacoes` list keeps the old one.
      p.Fim = projetada;
      prm.ParamByName("pDataFinal").SetAsDateTime(projetada);
      // A termination in the previous year with a notice that runs into this one overwrites the
      // months up to the projection with 0.01: 20/12 plus 33 days ends on 22/01, so January alone
      // is set.
      if (pl::YearOf(dataResc) != pl::YearOf(projetada))
        for (int m = 1; m <= pl::MonthOf(projetada); ++m) FBaseFGTS[m - 1] = 0.01;
      r.DataDeslig = IntCol(res, 5) > 0 && TxtCol(res, 6) == "1" && TxtCol(res, 8) == "2" ? projetada - 1 : projetada;
      // Held within 0 to 255 to fit the byte, where codes taken from the history are refused with
      // an exception instead.
      r.CodigoDeslig = static_cast<std::uint8_t>(std::clamp(IntCol(res, 2), 0, 255));
    }
  } else {
    r.DataDeslig = dataResc;
    r.CodigoDeslig = static_cast<std::uint8_t>(std::clamp(IntCol(res, 2), 0, 255));
  }

  // The main gate for what must not repeat across periods: indemnities, fine and kind-5 amounts
  // are taken in the period that matches the termination.
  const bool corresponde = GetPeriodoLocacaoCorrespondeAoPeriodoDemissao(fimComparacao, demissao);
  const bool demNoPeriodo = dem != 0 && (noPeriodo(dem) || noPeriodo(demissao) || pl::MonthOf(fimP) == pl::MonthOf(dem));
  const bool tomador = reg1.CodigoOutEmp != 0;
  auto indenizacoes = [&] {
    TnClientDataSet& api = *ACurRescisaoAPI;
    // Takes classifications 1 to 5 in one pass: 5 goes to the base-date increase, 05.08 and 05.17
    // to the notice, the others to the vacation indemnity.
    api.SetRange({pl::Variant(contrato), pl::Variant(1)}, {pl::Variant(contrato), pl::Variant(5)});
    TFaixa faixa(&api);
    for (api.First(); !api.Eof(); api.Next()) {
      const int tipo = IntCol(api, 1);
      const double valor = NumCol(api, 3);
      if (tipo == 5)
        r.ValorAcresDataBase += valor;
      // The indemnified notice with its proportional part (Law 12.506).
      else if (Comeca(TxtCol(api, 2), "05.08") || Comeca(TxtCol(api, 2), "05.17"))
        r.AvisoInden += valor;
      else
        r.FeriasInden += valor;
    }
  };
  // The termination month's remuneration and 13th salary from the
  // termination's events (the termination records no FGTS-base rows).
  // Events of kinds 1 to 4 are the indemnities the record declares in
  // fields of their own (notice, vacation): they stay out of the month's
  // remuneration, so the FGTS-bearing notice is not declared twice. The
  // month takes the other events by their FGTS incidence, a deduction
  // (event types 3 and 6) taken off, other and base events (4, 7) left
  // out; the 13th salary takes events of every kind but 5 by their 13th
  // incidence.
  auto sinal = [](const TnClientDataSet& ev) {
    switch (static_cast<int>(Num(ev, "TIPOEVENTO"))) {
      case 3:
      case 6:
        return -1.0;
      case 4:
      case 7:
        return 0.0;
      default:
        return 1.0;
    }
  };
  // Adds the termination's events to the month base and to the 13th sums. The same code serves own
  // and apportioned events; `rateio` adds the other company to the keys, and `porEstrut` is the
  // clone ordered by structure.
  auto eventos = [&](TnClientDataSet& ev, TnClientDataSet& porEstrut, bool rateio) {
    const int outEmp = reg1.CodigoOutEmp;
    auto faixa = [&](int de, int ate) {
      if (rateio)
        ev.SetRange({pl::Variant(contrato), pl::Variant(outEmp), pl::Variant(de)},
                    {pl::Variant(contrato), pl::Variant(outEmp), pl::Variant(ate)});
      else
        ev.SetRange({pl::Variant(contrato), pl::Variant(de)}, {pl::Variant(contrato), pl::Variant(ate)});
    };
    TFaixa cancela(&ev);
    // The base is changed just for a termination that pays the month and whose key is not yet
    // registered; a second record of the contract would otherwise add the events again.
    if (v.RescisaoPagaMes && !GetJaCalculoSalarioResc(chave)) {
      const bool normal = rateio ? TemEventoFGTSNormalOuGRFCRateio(porEstrut, contrato, outEmp)
                                 : TemEventoFGTSNormalOuGRFCSemRateio(porEstrut, contrato);
      // Searched last on purpose of the data flow: the branch below reads BASEEVENTO from the row
      // this search leaves `porEstrut` on, so no other search may come between.
      const bool sobreFerias = !normal && (rateio ? TemEventoFGTSGRFCSobreFeriasRateio(porEstrut, contrato, outEmp)
                                                  : TemEventoFGTSGRFCSobreFeriasSemRateio(porEstrut, contrato));
      faixa(0, 0);
      if (sobreFerias) {
        *baseMes += R2(Num(porEstrut, "BASEEVENTO"));
        for (ev.First(); !ev.Eof() && Txt(ev, "CODIGOESTRUT") == "03.01.51.01"; ev.Next())
          *baseMes -= Num(ev, "VALOREVENTO") / 2;
      } else {
        for (ev.First(); !ev.Eof(); ev.Next()) {
          const std::string e = Txt(ev, "CODIGOESTRUT");
          // The sign is applied before the factors, so a deduction of 100 with a monthly factor of
          // 1 lowers the base by 100.
          const double valor = Num(ev, "VALOREVENTO") * sinal(ev);
          const double mensal = Num(ev, "FGTSMENSAL"), ferias = Num(ev, "FGTSFERIAS");
          if (e == "03.01.51.01")
            *baseMes += valor * mensal / 2 * ferias;
          else if (!rateio && e == "03.01.51.02")
            *baseMes += mensal != 0 ? valor * mensal : valor * ferias;
          else if (Comeca(e, "03.01"))
            *baseMes += valor * ferias;
          else
            *baseMes += valor * mensal;
        }
      }
    }
    if (v.RescisaoPagaMes) {
      // Widens the range for the 13th, and runs even when the month base was already registered,
      // because `v` is new for each record.
      faixa(0, 4);
      const bool adiantFora =
          ACurAdiantDecDifMesResc->FindKey({pl::Variant(empresa), pl::Variant(contrato)});
      for (ev.First(); !ev.Eof(); ev.Next()) {
        const std::string e = Txt(ev, "CODIGOESTRUT");
        const double valor = Num(ev, "VALOREVENTO") * sinal(ev);
        v.Parcela += Comeca(e, "05.13") ? valor : valor * Num(ev, "FGTS13");
        // The advance is kept apart as well, except for contracts whose advance lies outside the
        // termination period.
        if (e == "04.02.99.01" && !adiantFora) v.Adiantamento += valor;
      }
    }
    *baseMes = R2(*baseMes);
    v.Parcela = R2(v.Parcela);
    v.Adiantamento = R2(v.Adiantamento);
  };
  // From 2020 the stored fine is taken whole; before that a type other than 90 takes 80 percent,
  // so 500 becomes 400.
  auto multa = [&](bool atribuir) {
    if (!(corresponde && demNoPeriodo)) return;
    if (!ACurRescisaoEvMulta->FindKey({pl::Variant(contrato)})) return;
    const std::string tipo = Txt(*ACurRescisaoEvMulta, "TIPOAFASTRAIS");
    const double valor = Num(*ACurRescisaoEvMulta, "VALORMULTA");
    double m;
    if (ano >= 2020)
      m = valor;
    else if (tipo != "90")
      m = valor * 0.8;
    else
      m = atribuir ? valor : 0;  // a service-taker record leaves the type-90 fine to the own record
    // The own record sets the fine, while a service-taker record adds to what is already there.
    r.ValorMultaFGTS = atribuir ? m : r.ValorMultaFGTS + m;
  };
  // Adds to the same field as the classification-5 rows of `indenizacoes`, and needs just the
  // matching period, not the further date test.
  auto kind5 = [&](TnClientDataSet& ev, bool rateio) {
    if (!corresponde) return;
    if (rateio)
      ev.SetRange({pl::Variant(contrato), pl::Variant(reg1.CodigoOutEmp), pl::Variant(5)},
                  {pl::Variant(contrato), pl::Variant(reg1.CodigoOutEmp), pl::Variant(5)});
    else
      ev.SetRange({pl::Variant(contrato), pl::Variant(5)}, {pl::Variant(contrato), pl::Variant(5)});
    TFaixa cancela(&ev);
    for (ev.First(); !ev.Eof(); ev.Next()) r.ValorAcresDataBase += ValorRescisaoKind5(ev, contrato, rateio);
  };

  if (tomador) {
    prm.ParamByName("pCodigoOutEmp").SetAsInteger(reg1.CodigoOutEmp);
    if (corresponde && demNoPeriodo) {
      if (pl::YearOf(dataResc) != pl::YearOf(projetada) && pl::YearOf(projetada) == ano)
        prm.ParamByName("pCodigoOutEmp").SetAsInteger(0);
      indenizacoes();
      prm.ParamByName("pCodigoOutEmp").SetAsInteger(reg1.CodigoOutEmp);
    }
    eventos(*ACurRescisaoRat, *ACurRescisaoRatEstrut, true);
    multa(false);
    kind5(*ACurRescisaoRat, true);
  } else {
    // With several locations in the termination month, the one holding the date or the last one of
    // the month takes the indemnities, so they do not go to each of them.
    const bool naLocacao = noPeriodo(dem) || noPeriodo(projetada) || EhUtimaLocacaoNoMes(fimP, locacoes, pl::MonthOf(fimP));
    if (corresponde && dem != 0 && naLocacao) indenizacoes();
    eventos(*ACurRescisaoEv, *ACurRescisaoEvEstrut, false);
    // What was apportioned to other companies comes off the own record. The month's share is taken
    // off under the same key test that let it be added, so base and deduction stay in step.
    if (Int(*ACurTipo1, "UTILRATEIO") == 1 && v.RescisaoPagaMes && ACurRescisaoRatDim->FindKey({pl::Variant(contrato)})) {
      const double v13 = Num(*ACurRescisaoRatDim, "VALOR13");
      v.Parcela -= v13;
      v.Adiantamento -= v13;
      if (!GetJaCalculoSalarioResc(chave)) *baseMes -= Num(*ACurRescisaoRatDim, "VALORMENSAL");
    }
    multa(true);
    kind5(*ACurRescisaoEv, false);
  }
  // Registered at the very end, because the tests above ask whether the key exists; setting it
  // earlier would make this record skip its own events.
  FCalcRemuneracaoMesDemissao[chave] = mesResc;
  v.MesRescisao = mesResc;
  // The month count goes with the amount: no increase, no months. It is rounded to the nearest
  // whole number and held to the byte's range.
  if (r.ValorAcresDataBase > 0) r.MesesAcresDataBase = static_cast<std::uint8_t>(std::clamp<long>(std::lround(NumCol(res, 7)), 0, 255));
}

// Turns the month bases into the record's remuneration and 13th fields, adding to what Rescisao
// left in `v`. FRemunDada, FParcDada and FAdtoDada carry what earlier records of the contract
// received, so the records must be built in period order.
void TmoxORais::Remuneracoes(const TReg1& reg1, TReg2& r, const TPeriodo& p,
                             const std::vector<TPeriodoLocacao>& locacoes, TValores13& v) {
  const int empresa = FParams->ParamByName("pCodigoEmpresa").AsInteger();
  const int contrato = FParams->ParamByName("pCodigoFuncContr").AsInteger();
  const int ano = pl::YearOf(FDataInicial);
  const TDateTime fimP = DataFim(p.Fim, FDataFinal);
  // A period that began before the base year counts from January.
  const int primeiro = p.Inicio < FDataInicial ? 1 : pl::MonthOf(p.Inicio);
  const int ultimo = pl::MonthOf(fimP);
  const int t = v.MesRescisao;
  // The month's accident, military-service and 13th-deduction events.
  auto eventosDoMes = [&](int m, auto&& usar) {
    TnClientDataSet& c = reg1.CodigoOutEmp != 0 ? *ACurAcidenteRat : *ACurAcidente;
    const TDateTime compet = pl::EncodeDate(ano, m, 1);
    if (reg1.CodigoOutEmp != 0)
      c.SetRange({pl::Variant(empresa), pl::Variant(contrato), pl::Variant(reg1.CodigoOutEmp), V(compet)},
                 {pl::Variant(empresa), pl::Variant(contrato), pl::Variant(reg1.CodigoOutEmp), V(compet)});
    else
      c.SetRange({pl::Variant(empresa), pl::Variant(contrato), V(compet)},
                 {pl::Variant(empresa), pl::Variant(contrato), V(compet)});
    TFaixa faixa(&c);
    for (c.First(); !c.Eof(); c.Next()) usar(Txt(c, "CODIGOESTRUT"), Num(c, "VALOREVENTO"));
  };
  for (int m = primeiro; m <= ultimo; ++m) {
    // Amounts that fall after the termination month go back to it: with a termination in May, a
    // June base of 200 is added to May. The ascending order matters, since May itself is assigned
    // and not added.
    if (t > 0 && t < m)
      r.Remun[t - 1] += FBaseFGTS[m - 1];
    else
      r.Remun[m - 1] = FBaseFGTS[m - 1];
    double deducao13 = 0;
    // Some structures lower the month's remuneration, others are gathered and taken off the final
    // 13th instalment; the rest are ignored.
    eventosDoMes(m, [&](const std::string& e, double valor) {
      if (Comeca(e, "02.02") || Comeca(e, "02.03") || e == "01.01.03.09" || e == "02.09.01.02" || e == "02.09.01.12")
        r.Remun[m - 1] -= valor;
      else if (Comeca(e, "04.06") || Comeca(e, "05.16"))
        deducao13 += valor;
    });
    const double b23 = FBaseFGTS13Tipo23[m - 1], bOutros = FBaseFGTS13[m - 1];
    // In December, or from the termination month on, both bases make up the final instalment;
    // earlier, the type-23 base goes there and the other is an advance. So 800 in November is an
    // advance of month 11 and 900 in December the final instalment of month 12.
    if (m == 12 || (t > 0 && m >= t)) {
      // When the termination pays the month, its events already gave this 13th in Rescisao, so the
      // base of that same month is left out.
      v.Parcela += b23 + (m == t && v.RescisaoPagaMes ? 0 : bOutros);
      v.Parcela -= deducao13;
      // a final instalment of type 23 alone also names its month (the file
      // refuses an instalment without month)
      if (bOutros > 0 || b23 > 0) v.MesParcela = m;
    } else {
      v.Parcela += b23;
      if (b23 > 0) v.MesParcela = m;
      v.Adiantamento += bOutros;
      if (bOutros > 0) v.MesAdiantamento = m;
    }
    // A month with more than one location is split by days; the last
    // location takes what the earlier ones left.
    if (GetQtdLocacaoNoMes(locacoes, m, ano) > 1) {
      const TDateTime inicioMes = pl::EncodeDate(ano, m, 1);
      // The 1 makes both end days count: 01/06 to 10/06 is 10 days.
      const double dias = std::round(DataFim(p.Fim, pl::EndOfTheMonth(inicioMes)) - std::max(p.Inicio, inicioMes) + 1);
      const double diasMes = GetQtdDiasLocacaoNoMes(locacoes, m, ano);
      const bool ultima = EhUtimaLocacaoNoMes(DataFim(p.Fim, pl::EndOfTheMonth(inicioMes)), locacoes, m);
      // With 3,000 in a 30-day month, a first location of 10 days gets 1,000 and registers it, and
      // the last one gets 3,000 - 1,000 = 2,000. Taking the rest instead of its own share keeps
      // rounding differences from changing the total.
      auto parte = [&](double total, double& dado) {
        double s = R2(pl::Dividir(total, diasMes) * dias);
        if (ultima)
          s = R2(total - dado);
        else
          dado = R2(dado + s);
        return s;
      };
      r.Remun[m - 1] = parte(r.Remun[m - 1], FRemunDada[m - 1]);
      // The 13th is split just in the month it is assigned to, with its own running sum.
      if (m == v.MesAdiantamento) v.Adiantamento = parte(v.Adiantamento, FAdtoDada);
      if (m == v.MesParcela) v.Parcela = parte(v.Parcela, FParcDada);
    }
  }
  if (v.Adiantamento <= 0) v.MesAdiantamento = 0;
  r.ParcFinal13 = v.Parcela;
  r.MesParcelaFinal13 = static_cast<std::uint8_t>(v.MesParcela);
  r.Adto13 = v.Adiantamento;
  r.MesAdto13 = static_cast<std::uint8_t>(v.MesAdiantamento);
  const TnClientDataSet& f = Func();
  // For unions with 14 in this column, the final instalment is declared as the whole 13th under
  // month 99.
  if (ACurSind && !f.Fields(23)->IsNull() && ACurSind->FindKey({pl::Variant(IntCol(f, 23))}) &&
      IntCol(*ACurSind, 1) == 14) {
    r.MesAdto13 = 0;
    r.MesParcelaFinal13 = 99;
    r.ParcFinal13 = v.Parcela + v.Adiantamento;
  }
  // An instalment of 0 must not name a month, and this comes after the union rule so that it also
  // removes the 99.
  if (r.ParcFinal13 <= 0) r.MesParcelaFinal13 = 0;
  if (r.Adto13 <= 0) r.MesAdto13 = static_cast<std::uint8_t>(v.MesAdiantamento);
  // Runs last and overrides the above: advance and final instalment are joined under month 99,
  // even when they sum to 0.
  if (GetFuncionarioIntermitente()) {
    r.MesParcelaFinal13 = 99;
    r.MesAdto13 = 0;
    r.Adto13 = 0;
    r.ParcFinal13 = v.Parcela + v.Adiantamento;
  }
}

// Fills worked hours per month and the union contributions from the hours cursors. Dates and other
// company come from the parameters, so GerarRaisContrato must have narrowed them to the period
// before.
void TmoxORais::HorasEContribuicoes(const TReg1& reg1, TReg2& r, const TPeriodo& p,
                                    const std::vector<TPeriodoLocacao>& locacoes, std::int64_t cnpjSind) {
  pl::TParams& prm = *FParams;
  const int empresa = prm.ParamByName("pCodigoEmpresa").AsInteger();
  const int contrato = prm.ParamByName("pCodigoFuncContr").AsInteger();
  const int outEmp = prm.ParamByName("pCodigoOutEmp").AsInteger();
  const int ano = pl::YearOf(FDataInicial);
  const TDateTime de = prm.ParamByName("pDataInicial").AsDateTime(), ate = prm.ParamByName("pDataFinal").AsDateTime();
  // One pass over a cursor. `sinal` -1 takes apportioned values back off the own record, and
  // `eventoProprio` lets the last location of a month receive the remainder.
  auto percorrer = [&](TnClientDataSet* c, bool porTomador, int sinal, bool eventoProprio) {
    if (!c) return;
    // The cursor by service taker has one more leading column, so the positions below move by one.
    const int off = porTomador ? 1 : 0;
    if (porTomador)
      c->SetRange({pl::Variant(reg1.CodigoOutEmp), pl::Variant(contrato), V(de)},
                  {pl::Variant(reg1.CodigoOutEmp), pl::Variant(contrato), V(ate)});
    else
      c->SetRange({pl::Variant(contrato), V(de)}, {pl::Variant(contrato), V(ate)});
    TFaixa faixa(c);
    for (c->First(); !c->Eof(); c->Next()) {
      const int mes = pl::MonthOf(DataCol(*c, off + 1));
      const std::string estrut = TxtCol(*c, off + 2);
      double valor = NumCol(*c, off + 3);
      double horas = NumCol(*c, off + 4);
      int tipo = 0;
      if (Comeca(estrut, "97.01")) {
        // The contribution kind is the eighth character: 97.01.04 gives 4. A shorter structure or
        // a character that is no digit gives 0, and with the hours zeroed such a row adds nothing.
        tipo = estrut.size() > 7 && std::isdigit(static_cast<unsigned char>(estrut[7])) ? estrut[7] - '0' : 0;
        horas = 0;
      } else {
        // An hour event's reference is in minutes; the RAIS counts hours.
        valor = 0;
        // Rounded per row to the nearest hour: 455 minutes are 7.58 hours and count as 8.
        horas = std::round(horas / 60.0);
      }
      const std::string chave = std::to_string(empresa) + "|" + std::to_string(contrato) + "|" + std::to_string(outEmp) +
                                "|" + estrut + "|" + std::to_string(tipo) + "|" + std::to_string(mes);
      // Stores the undivided total when the key is first met; later locations find it and leave
      // it. The deducting pass registers nothing.
      if (sinal > 0 && !FHoraExtra.count(chave))
        FHoraExtra[chave] = TMovtoHoras{tipo, static_cast<std::int32_t>(horas), valor, 0, 0};
      if (GetQtdLocacaoNoMes(locacoes, mes, ano) > 1) {
        const TDateTime inicioMes = pl::EncodeDate(ano, mes, 1);
        const double dias = std::round(DataFim(p.Fim, pl::EndOfTheMonth(inicioMes)) - std::max(p.Inicio, inicioMes) + 1);
        const double diasMes = GetQtdDiasLocacaoNoMes(locacoes, mes, ano);
        horas = std::round(pl::Dividir(horas, diasMes) * dias);
        valor = pl::Dividir(valor, diasMes) * dias;
        if (sinal > 0) {
          TMovtoHoras& t = FHoraExtra[chave];
          // The last location takes the total less what was handed out, as in Remuneracoes: of 100
          // hours with 33 already given it gets 67. The tests above 0 keep a row of hours from
          // producing an amount and the other way round.
          if (eventoProprio && EhUtimaLocacaoNoMes(DataFim(p.Fim, pl::EndOfTheMonth(inicioMes)), locacoes, mes)) {
            if (horas > 0) horas = std::round(t.TotalHoras - t.TotalHorasDet);
            if (valor > 0) valor = R2(t.TotalValor - t.TotalValorDet);
          }
          // Counts what this location received, so that the last location of the month can work
          // out the remainder.
          t.TotalHorasDet += static_cast<std::int32_t>(horas);
          t.TotalValorDet += valor;
        }
      }
      switch (tipo) {
        // Hours accumulate by month, whereas the contribution kinds below add up over the whole
        // period into one field each.
        case 0: r.HorasTrab[mes - 1] += static_cast<std::int32_t>(horas * sinal); break;
        case 1: case 6: case 5: case 10:
          // 5 and 10 are union contributions as well: the RAIS file has one
          // union-contribution field, so they are declared there.
          r.InscrFedContrSind = cnpjSind;
          r.ValorContrSind = R2(r.ValorContrSind + valor * sinal);
          break;
        case 2: case 7:
          r.InscrFedCustConfed = cnpjSind;
          r.ValorCustConfed = R2(r.ValorCustConfed + valor * sinal);
          break;
        case 3: case 8:
          r.InscrFedTaxaAssist = cnpjSind;
          r.ValorTaxaAssist = R2(r.ValorTaxaAssist + valor * sinal);
          break;
        case 4: case 9:
          // GerarRaisContrato reads these two fields right afterwards to check the membership
          // mark.
          r.InscrFedMensSind1 = cnpjSind;
          r.ValorMensSind1 = R2(r.ValorMensSind1 + valor * sinal);
          break;
        default: break;
      }
    }
  };
  if (reg1.CodigoOutEmp != 0)
    percorrer(ACurHorasRateio.get(), true, 1, false);
  else {
    // The own record takes all of the contract's events and then subtracts the part apportioned to
    // other companies, leaving its own share.
    percorrer(ACurHorasEvento.get(), false, 1, true);
    if (Int(*ACurTipo1, "UTILRATEIO") == 1) percorrer(ACurHorasRateioDim.get(), false, -1, false);
  }
}

// Collects the leaves that touch the period, joins rows of one leave, and writes up to three of
// them plus the total of days. The interval comes from the parameters that the averages block of
// GerarRaisContrato set.
void TmoxORais::Afastamentos(TReg2& r, const TPeriodo& p) {
  const int contrato = FParams->ParamByName("pCodigoFuncContr").AsInteger();
  const TDateTime inicio = FParams->ParamByName("pDataInicial").AsDateTime();
  const TDateTime fimP = DataFim(p.Fim, FDataFinal);
  const TDateTime fimIntervalo = FParams->ParamByName("pDataFinal").AsDateTime();
  TnClientDataSet& a = *AcurAfast;
  a.SetRange({pl::Variant(contrato)}, {pl::Variant(contrato)});
  TFaixa faixa(&a);
  std::vector<TAfastamentos> lista;
  int total = 0;
  for (a.First(); !a.Eof(); a.Next()) {
    const int tipo = Int(a, "TIPOAFASTRAIS");
    // For these four types the first DIASLICMEDICA days are left out: a leave from 01/03 with 15
    // such days is declared from 16/03.
    const int deslocamento = (tipo == 10 || tipo == 20 || tipo == 30 || tipo == 40) ? Int(a, "DIASLICMEDICA") : 0;
    const TDateTime afast = Data(a, "DATAAFAST");
    if (!AfastamentoNoIntervalo(afast, Data(a, "DATATERMINO"), inicio, fimIntervalo)) continue;
    const TDateTime fim = DataFim(DataFim(Data(a, "DATATERMINO"), fimP), fimP);
    // A leave that ends within those first days has nothing left to declare.
    if (fim < afast + deslocamento) continue;
    const TDateTime ini = DataIniAfast(afast + deslocamento, inicio);
    // Both ends count, so 16/03 to 31/03 is 16 days.
    lista.push_back({tipo, static_cast<int>(fim - ini + 1), ini, fim});
  }
  // One leave stored as rows that follow one another (the employer's first
  // days, then the benefit; a row a month) is one leave of the declaration,
  // and a day covered by two rows of one cause counts once.
  std::stable_sort(lista.begin(), lista.end(), [](const TAfastamentos& x, const TAfastamentos& y) { return x.Inicio < y.Inicio; });
  std::vector<TAfastamentos> unidos;
  for (const TAfastamentos& x : lista) {
    // Same type and no free day between: 01/04 to 30/04 and 01/05 to 31/05 become one leave of 61
    // days. A different type starts a new entry even when the dates touch.
    if (!unidos.empty() && unidos.back().Tipo == x.Tipo && x.Inicio <= unidos.back().Fim + 1) {
      TAfastamentos& u = unidos.back();
      // The later of the two ends is kept, because a row may lie wholly inside the one before it.
      u.Fim = std::max(u.Fim, x.Fim);
      u.Dias = static_cast<int>(u.Fim - u.Inicio + 1);
    } else {
      unidos.push_back(x);
    }
  }
  lista = std::move(unidos);
  // Summed before the list is cut, so the total also holds the days of leaves that do not fit the
  // three fields.
  for (const TAfastamentos& x : lista) total += x.Dias;
  if (lista.size() >= 4) {
    // the three longest, by start date
    std::stable_sort(lista.begin(), lista.end(), [](const TAfastamentos& x, const TAfastamentos& y) { return x.Dias > y.Dias; });
    lista.resize(3);
    std::sort(lista.begin(), lista.end(), [](const TAfastamentos& x, const TAfastamentos& y) { return x.Inicio < y.Inicio; });
  }
  lista.resize(std::min<std::size_t>(lista.size(), 3));
  // Fills up with empty entries so that the three reads below are valid with fewer leaves;
  // GerarRaisContrato takes a type of 0 as no leave.
  lista.resize(3);
  r.PrimAfast = lista[0].Tipo, r.InicPrimAfast = lista[0].Inicio, r.FimPrimAfast = lista[0].Fim;
  r.SegAfast = lista[1].Tipo, r.InicSegAfast = lista[1].Inicio, r.FimSegAfast = lista[1].Fim;
  r.TercAfast = lista[2].Tipo, r.InicTercAfast = lista[2].Inicio, r.FimTercAfast = lista[2].Fim;
  r.DiasAfast = total;
}
