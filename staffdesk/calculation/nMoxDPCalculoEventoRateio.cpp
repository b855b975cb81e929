// The calculated events of one competence and calculation type, for every
// company with such a period: one row per event of each contract (one per
// apportionment when asked), and per contract the number of earnings and
// deductions among them. It writes nothing: the two tables are its result,
// which the host writes to the output folder.
#include <memory>
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"

namespace staffdesk {

// A run goes from the form parameters to two in-memory tables. ValidarDado copies the parameters
// into fields, Executar calls Calcular, and Calcular finds the periods and hands each contract to
// Funcionario, which appends the event rows and lets Contar keep the totals. DataModuleCreate must
// have run first, since it creates both tables.
class TnMoxDPCalculoEventoRateio : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "01 Processos";
    a.SetCaption("Cálculo Evento");
    a.SetControlaDireito(false);
  }

  // The span points at the static Form table below, so it stays valid without any instance data.
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }

  // Published properties.
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; }
  int CodigoPerCalculo() const { return FCodigoPerCalculo; }
  void SetCodigoPerCalculo(int v) { FCodigoPerCalculo = v; }
  const std::string& CodigoEmpresaFiltro() const { return FCodigoEmpresaFiltro; }
  // After ValidarDado this field holds a finished SQL condition, not a list of codes. Code that
  // sets it and calls Calcular directly must pass it in that form, or empty for no restriction.
  void SetCodigoEmpresaFiltro(std::string v) { FCodigoEmpresaFiltro = std::move(v); }
  int CodigoGrupoProc() const { return FCodigoGrupoProc; }
  void SetCodigoGrupoProc(int v) { FCodigoGrupoProc = v; }
  bool UtilizaRateio() const { return FUtilizaRateio; }
  void SetUtilizaRateio(bool v) { FUtilizaRateio = v; }

  // Dereferences the table created in DataModuleCreate, so it must not be called earlier.
  pl::TnClientDataSet& cdsDados() { return *FDados; }
  pl::TnClientDataSet& cdsNumeroEventosFunc() { return *FNumeroEventosFunc; }

  // Builds both result tables: the fields are declared first, then CreateDataSet opens the table
  // with them, then the index is set. A field that Funcionario or Contar writes has to be declared
  // here under the same name.
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    FDados = std::make_unique<pl::TnClientDataSet>();
    FDados->SetName("cdsDados");
    for (const char* c : {"CodigoPerCalculo", "CodigoEmpresa", "CodigoFuncContr", "CodigoEstab"})
      FDados->AddField(c, pl::ftInteger);
    FDados->AddField("ClassifOrgan", pl::ftString, 20);
    FDados->AddField("CodigoOutEmp", pl::ftInteger);
    FDados->AddField("CodigoCentroCusto", pl::ftFMTBcd);
    for (const char* c : {"CodigoProfTipoAula", "CodigoEvento", "ReferEventoEv", "TipoEvento"})
      FDados->AddField(c, pl::ftInteger);
    FDados->AddField("DescrEvento", pl::ftString, 50);
    FDados->AddField("CodigoEstrut", pl::ftString, 20);
    FDados->AddField("CodigoProced", pl::ftInteger);
    for (const char* c : {"BaseEvento", "ReferEvento", "ValorEvento", "BaseEventoRateio", "ReferEventoRateio",
                          "ValorEventoRateio"})
      FDados->AddField(c, pl::ftFloat);
    FDados->CreateDataSet();
    FDados->SetnLogChanges(false);
    // Orders the result by period, company, contract and event; no lookup in this class depends on
    // it.
    FDados->SetIndexFieldNames("CodigoPerCalculo;CodigoEmpresa;CodigoFuncContr;CodigoEvento");

    FNumeroEventosFunc = std::make_unique<pl::TnClientDataSet>();
    FNumeroEventosFunc->SetName("cdsNumeroEventosFunc");
    for (const char* c : {"CodigoEmpresa", "CodigoEstab", "CodigoFuncContr", "TotalProventos", "TotalDescontos"})
      FNumeroEventosFunc->AddField(c, pl::ftInteger);
    FNumeroEventosFunc->CreateDataSet();
    FNumeroEventosFunc->SetnLogChanges(false);
    // Contar looks rows up by exactly these three keys in this order; changing the index here
    // means changing its FindKey call too.
    FNumeroEventosFunc->SetIndexFieldNames("CodigoEmpresa;CodigoEstab;CodigoFuncContr");
  }

  // Hands out raw pointers to tables that the module goes on owning. Calcular therefore empties
  // the tables for a new run and does not replace them, which would leave these pointers dangling.
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Calculo Evento";
    // The host writes both tables after the run.
    npqDovodOroza->AddDataSet("cdsDados", FDados.get());
    npqDovodOroza->AddDataSet("cdsNumeroEventosFunc", FNumeroEventosFunc.get());
  }

  // Turns the form texts into the fields that Calcular reads. Numbers that are empty or not
  // numeric become 0.
  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    FCodigoEmpresa = Inteiro("pCodigoEmpresa");
    FCodigoPerCalculo = Inteiro("pCodigoPerCalculo");
    FCodigoGrupoProc = Inteiro("pCodigoGrupoProc");
    FCodigoEmpresaFiltro =
        pl::Trim(pl::EmpresasGrupoCalculo(FCodigoGrupoProc, pl::Trim(Param("pCodigoEmpresaFiltro")), true));
    // The field changes its meaning here, from a list of companies to an SQL condition that
    // Calcular joins straight onto its WHERE. An empty list stays empty, and the periods of all
    // companies are then taken.
    if (!FCodigoEmpresaFiltro.empty())
      FCodigoEmpresaFiltro = pl::FilterInterval("CODIGOEMPRESA", FCodigoEmpresaFiltro, pl::tiNumeric);
    // Only the value 1 turns the apportionment on; an empty parameter leaves it off.
    FUtilizaRateio = Inteiro("pUtilizaRateio") == 1;
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    Calcular();
  }

  // Gathers the events of the competence of the reference period.
  void Calcular() {
    // Each run stands alone: rows of an earlier run would count twice.
    FDados->EmptyDataSet();
    // Contar adds to rows it finds, so totals left from an earlier run would go on growing.
    FNumeroEventosFunc->EmptyDataSet();

    // Declared outside the block so that the two values outlive the query that delivers them,
    // which is closed at the end of the block.
    pl::Variant compet, tipo;
    {
      auto ref = pl::ExecutarSQL(
          "SELECT COMPET, CODIGOTIPOCALC FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
          "CODIGOPERCALCULO = :pCodigoPerCalc",
          pl::VarArrayOf({FCodigoEmpresa, FCodigoPerCalculo}));
      if (ref->Eof()) return;  // no such period: an empty competence, nothing gathered
      compet = ref->FieldByName("COMPET")->AsVariant();
      tipo = ref->FieldByName("CODIGOTIPOCALC")->AsVariant();
    }
    // The chosen period only supplies competence and type; the periods calculated are those that
    // share both. If company 1 is chosen with its period 30, and company 2 has period 17 of the
    // same competence and type, both are gathered unless the company condition leaves one out.
    auto periodos = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOPERCALCULO, DATAFINALFOLHA FROM PERIODOCALCULO WHERE COMPET = :pCompet AND "
        "CODIGOTIPOCALC = :pCodigoTipoCalc" +
            FCodigoEmpresaFiltro,
        pl::VarArrayOf({compet, tipo}));
    // Loaded once for the whole run, ordered by the code with which Funcionario looks events up.
    auto eventos = pl::ExecutarSQL(
        "SELECT CODIGOEVENTO, REFEREVENTO, TIPOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED FROM EVENTO "
        "ORDER BY CODIGOEVENTO");

    // The join on DATALOCAL takes the branch and organisational unit recorded for that
    // calculation, not the contract's present ones. A contract without a matching location row
    // does not appear.
    const std::string sqlFuncs =
        "SELECT FPC.CODIGOEMPRESA, FPC.CODIGOPERCALCULO, FPC.CODIGOFUNCCONTR, FL.CODIGOESTAB, FL.CLASSIFORGAN "
        "FROM FUNCPERCALCULO FPC JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND "
        "FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND FL.DATATRANSF = FPC.DATALOCAL "
        "WHERE FPC.CODIGOEMPRESA = :pCodigoEmpresa AND FPC.CODIGOPERCALCULO = :pCodigoPerCalculo AND "
        "FPC.DATALOCAL <= :pDataFinal ORDER BY FPC.CODIGOFUNCCONTR";
    // Both texts take the same two parameters, so the loop below can open and refresh either
    // alike. With apportionment, the LEFT JOIN keeps an event that has none as one row, and an
    // event split in three comes as three rows, each repeating the full base, reference and value
    // of the event. Adding up ValorEvento over such rows would count it three times;
    // ValorEventoRateio holds the share of each row.
    const std::string sqlEventos =
        FUtilizaRateio
            ? "SELECT CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO, "
              "CR.CODIGOOUTEMP, CR.CODIGOCENTROCUSTO, CR.CODIGOPROFTIPOAULA, CR.BASEEVENTO AS BASEEVENTOREFER, "
              "CR.REFEREVENTO AS REFEREVENTOREFER, CR.VALOREVENTO AS VALOREVENTOREFER "
              "FROM CALCULOEVENTO CE LEFT JOIN CALCULORATEIO CR ON CR.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
              "CR.CODIGOPERCALCULO = CE.CODIGOPERCALCULO AND CR.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND "
              "CR.CODIGOEVENTO = CE.CODIGOEVENTO "
              "WHERE CE.CODIGOEMPRESA = :pCodigoEmpresa AND CE.CODIGOPERCALCULO = :pCodigoPerCalculo "
              "ORDER BY CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO"
            : "SELECT CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO "
              "FROM CALCULOEVENTO CE WHERE CE.CODIGOEMPRESA = :pCodigoEmpresa AND "
              "CE.CODIGOPERCALCULO = :pCodigoPerCalculo "
              "ORDER BY CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO";

    // Opened for the first period and refreshed with new parameters for the others, so each query
    // is set up once.
    std::unique_ptr<pl::TnClientDataSet> funcs, calc;
    for (periodos->First(); !periodos->Eof(); periodos->Next()) {
      const pl::Variant emp = periodos->FieldByName("CODIGOEMPRESA")->AsVariant();
      const pl::Variant per = periodos->FieldByName("CODIGOPERCALCULO")->AsVariant();
      // The values follow the order of the parameters in sqlFuncs: company, period, last day.
      const pl::Variant valoresFuncs = pl::VarArrayOf({emp, per, periodos->FieldByName("DATAFINALFOLHA")->AsVariant()});
      if (!funcs)
        funcs = pl::ExecutarSQL(sqlFuncs, valoresFuncs);
      else
        pl::RefreshSQL(*funcs, valoresFuncs);
      // With no contract in the period the events are asked for with 0 and 0. The contract loop
      // below then has nothing to go through, so no event row is used.
      const pl::Variant valoresCalc =
          funcs->Eof() ? pl::VarArrayOf({0, 0})
                       : pl::VarArrayOf({funcs->FieldByName("CODIGOEMPRESA")->AsVariant(),
                                         funcs->FieldByName("CODIGOPERCALCULO")->AsVariant()});
      if (!calc) {
        calc = pl::ExecutarSQL(sqlEventos, valoresCalc);
        // Funcionario narrows the events with SetRange on this index, so it must be set before the
        // first contract is handled.
        calc->SetIndexFieldNames("CODIGOFUNCCONTR");  // kept by the refreshes
      } else
        pl::RefreshSQL(*calc, valoresCalc);
      for (funcs->First(); !funcs->Eof(); funcs->Next()) Funcionario(*funcs, *calc, *eventos);
    }
  }

 private:
  int Inteiro(const char* alias) { return pl::StrToIntDef(pl::Trim(Param(alias)), 0); }

  // Appends the event rows of the contract on which funcs stands. It moves the cursors of calc and
  // eventos but not that of funcs, which the calling loop goes on stepping through.
  void Funcionario(pl::TnClientDataSet& funcs, pl::TnClientDataSet& calc, pl::TnClientDataSet& eventos) {
    const int contr = funcs.FieldByName("CODIGOFUNCCONTR")->AsInteger();
    struct TFaixa {
      pl::TnClientDataSet& ds;
      // The destructor lifts the range also when an exception leaves the loop; otherwise the
      // shared table would stay narrowed to this contract.
      ~TFaixa() { ds.CancelRange(); }
    } faixa{calc};
    // Lower and upper bound are the same contract. One without events gives an empty range, and
    // the loop does not run.
    calc.SetRange({contr}, {contr});
    for (calc.First(); !calc.Eof(); calc.Next()) {
      const int evento = calc.FieldByName("CODIGOEVENTO")->AsInteger();
      // A successful FindKey also places eventos on the event, and the reads from eventos below
      // rely on that position.
      if (!eventos.FindKey({evento})) continue;  // an event not registered is left out
      const int tipoEvento = eventos.FieldByName("TIPOEVENTO")->AsInteger();
      pl::TnClientDataSet& d = *FDados;
      d.Append();
      d.FieldByName("CodigoPerCalculo")->SetValue(funcs.FieldByName("CODIGOPERCALCULO")->AsVariant());
      d.FieldByName("CodigoEmpresa")->SetValue(funcs.FieldByName("CODIGOEMPRESA")->AsVariant());
      d.FieldByName("CodigoFuncContr")->SetAsInteger(contr);
      d.FieldByName("CodigoEstab")->SetValue(funcs.FieldByName("CODIGOESTAB")->AsVariant());
      d.FieldByName("ClassifOrgan")->SetValue(funcs.FieldByName("CLASSIFORGAN")->AsVariant());
      d.FieldByName("CodigoEvento")->SetAsInteger(evento);
      // This is the reference registered for the event itself; ReferEvento, filled below, is the
      // one calculated for the contract.
      d.FieldByName("ReferEventoEv")->SetValue(eventos.FieldByName("REFEREVENTO")->AsVariant());
      d.FieldByName("TipoEvento")->SetValue(eventos.FieldByName("TIPOEVENTO")->AsVariant());
      d.FieldByName("DescrEvento")->SetValue(eventos.FieldByName("DESCREVENTO")->AsVariant());
      d.FieldByName("CodigoEstrut")->SetValue(eventos.FieldByName("CODIGOESTRUT")->AsVariant());
      d.FieldByName("CodigoProced")->SetValue(eventos.FieldByName("CODIGOPROCED")->AsVariant());
      // One name serves both tables although the query writes its columns in capitals, so the
      // field lookup must ignore case.
      for (const char* c : {"BaseEvento", "ReferEvento", "ValorEvento"})
        d.FieldByName(c)->SetAsFloat(calc.FieldByName(c)->AsFloat());
      // The columns read here are only in the query text with apportionment, so the test has to
      // match the one that chose sqlEventos. Without apportionment these six fields are left
      // unset.
      if (FUtilizaRateio) {
        d.FieldByName("CodigoOutEmp")->SetValue(calc.FieldByName("CODIGOOUTEMP")->AsVariant());
        d.FieldByName("CodigoCentroCusto")->SetValue(calc.FieldByName("CODIGOCENTROCUSTO")->AsVariant());
        d.FieldByName("CodigoProfTipoAula")->SetValue(calc.FieldByName("CODIGOPROFTIPOAULA")->AsVariant());
        d.FieldByName("BaseEventoRateio")->SetAsFloat(calc.FieldByName("BASEEVENTOREFER")->AsFloat());
        d.FieldByName("ReferEventoRateio")->SetAsFloat(calc.FieldByName("REFEREVENTOREFER")->AsFloat());
        d.FieldByName("ValorEventoRateio")->SetAsFloat(calc.FieldByName("VALOREVENTOREFER")->AsFloat());
      }
      d.Post();
      // Events with a code from 4999 up get their row above but are not counted. Counting is by
      // row, so an apportioned event counts once for each of its rows.
      if (evento < 4999) Contar(funcs, contr, tipoEvento);
    }
  }

  // Keeps one totals row for each company, branch and contract, creating it at the first counted
  // event. Types 1, 3, 2 and 5 in turn leave TotalProventos at 2 and TotalDescontos at 1.
  void Contar(pl::TnClientDataSet& funcs, int contr, int tipoEvento) {
    pl::TnClientDataSet& n = *FNumeroEventosFunc;
    const pl::Variant emp = funcs.FieldByName("CODIGOEMPRESA")->AsVariant();
    const pl::Variant estab = funcs.FieldByName("CODIGOESTAB")->AsVariant();
    if (n.FindKey({emp, estab, pl::Variant(contr)})) {
      n.Edit();
    } else {
      n.Append();
      n.FieldByName("CodigoEmpresa")->SetValue(emp);
      n.FieldByName("CodigoEstab")->SetValue(estab);
      n.FieldByName("CodigoFuncContr")->SetAsInteger(contr);
      // Both totals start at 0 because the increment below reads the old value first.
      n.FieldByName("TotalProventos")->SetAsInteger(0);
      n.FieldByName("TotalDescontos")->SetAsInteger(0);
    }
    // Another type gives no column name: the row is still created or kept, but neither total
    // changes.
    const char* total = tipoEvento == 3 || tipoEvento == 4   ? "TotalDescontos"
                        : tipoEvento == 1 || tipoEvento == 2 ? "TotalProventos"
                                                             : nullptr;
    if (total) n.FieldByName(total)->SetAsInteger(n.FieldByName(total)->AsInteger() + 1);
    n.Post();
  }

  int FCodigoEmpresa = 0;
  int FCodigoPerCalculo = 0;
  std::string FCodigoEmpresaFiltro;
  int FCodigoGrupoProc = 0;
  bool FUtilizaRateio = false;
  std::unique_ptr<pl::TnClientDataSet> FDados;
  std::unique_ptr<pl::TnClientDataSet> FNumeroEventosFunc;

  // The aliases must match the names that ValidarDado asks for.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "pCodigoEmpresa", .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pCodigoPerCalculo", .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pCodigoGrupoProc", .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "pCodigoEmpresaFiltro", .Tipo = pl::TnTipoValor::Texto},
      {.Alias = "pUtilizaRateio", .Dicionario = "DICSIMNAO"},
  };
};

}  // namespace staffdesk

// Stands outside the namespace, hence the qualified class name.
PL_REGISTER_CLASS(staffdesk::TnMoxDPCalculoEventoRateio);
