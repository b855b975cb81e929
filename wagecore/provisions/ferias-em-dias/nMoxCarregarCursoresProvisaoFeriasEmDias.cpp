/*
 * Loads the cursors that the vacation provision reads for the employee, acquisition period and
 * competence held in the container. AtualizarCursores is the entry point: it keeps the
 * establishment and runs the loaders in an order that later ones depend on. Most loaders hand a
 * statement, its values and a description of its keys to FLeituraGrupo; the others refresh, copy
 * or clone a cursor directly. The provision and the apportionment cursors live in the container,
 * the rest in this class.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"

using Sql = TnMoxSQLCalcularProvisaoFeriasEmDias;
using Cursores = TnMoxCarregarCursoresProvisaoFeriasEmDias;

namespace {

struct TValor {
  const char* nome;
  pl::Variant valor;
};

// The values keep the order in which they are listed. CarregarSeMudou compares them by position,
// so the order for one statement has to stay the same from call to call.
pl::TParams Params(std::initializer_list<TValor> valores) {
  pl::TParams p;
  for (const TValor& v : valores) p.Add(v.nome).SetValue(v.valor);
  return p;
}

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(d); }

// Opens the cursor on its first load; later loads run its statement again
// with the new values.
void Carregar(std::unique_ptr<pl::TnClientDataSet>& cursor, const std::string& sql, const pl::TParams& params) {
  // A refresh uses only the new values and ignores `sql`, so one cursor has to be given the same
  // statement on every call. The cursor object stays the same, and pointers to it remain valid.
  if (cursor)
    pl::RefreshSQL(*cursor, params, true);
  else
    cursor = pl::ExecutarSQL(sql, params);
}

// Opens the cursor anew, dropping the earlier one.
void Reabrir(std::unique_ptr<pl::TnClientDataSet>& cursor, const std::string& sql, const pl::TParams& params) {
  // The cursor object is replaced here, so pointers and clones taken from the earlier one must not
  // be used afterwards.
  pl::DestruirSQL(cursor);
  cursor = pl::ExecutarSQL(sql, params);
}

// A cursor that was never loaded counts as empty, which lets callers read fields after this one
// test without a separate null check.
bool Vazio(const pl::TnClientDataSet* ds) { return ds == nullptr || ds->IsEmpty(); }

// As Carregar, but with `porValores` the statement runs again only when its
// values differ from the cursor's last load or its rows were changed in
// memory; otherwise the cursor just goes back to its first row.
void CarregarSeMudou(std::unique_ptr<pl::TnClientDataSet>& cursor, const std::string& sql, const pl::TParams& params,
                     bool porValores, std::vector<pl::Variant>& ultimos) {
  std::vector<pl::Variant> valores;
  valores.reserve(static_cast<std::size_t>(params.Count()));
  for (int i = 0; i < params.Count(); ++i) valores.push_back(params[i].Value());
  if (porValores && cursor && cursor->Active() && cursor->GetChangeCount() == 0 && valores == ultimos) {
    cursor->First();
    return;
  }
  // Forgotten before the load and stored again only after it succeeds. If the load throws, the
  // next call finds no remembered values to match and runs the statement again instead of taking
  // stale rows for current ones.
  ultimos.clear();
  Carregar(cursor, sql, params);
  ultimos = std::move(valores);
}

// How the group reads a statement of the employee's own rows: the table
// compared with the company and contract, and the other key columns.
using TGrupo = TnMoxLeituraGrupoProvisaoFeriasEmDias::TLeituraGrupo;
// The defaults are the parameter names most statements use. A statement whose parameters are
// spelled differently passes its own names, which have to match those in its Params list. The
// empty last member means that company and contract are the whole key.
TGrupo PorContrato(const char* alias, const char* empresa = "CODIGOEMPRESA", const char* contrato = "CODIGOFUNCCONTR") {
  return {alias, empresa, contrato, {}};
}
// One contract can have balances for several establishments and acquisition periods, so both join
// the key; otherwise rows of another period could be taken for the one in hand.
TGrupo PorSaldo() { return {"P", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {{"P.CODIGOESTAB", "CODIGOESTAB"}, {"P.DATAINICIAL", "DATAINICIAL"}}}; }
// The parameter names are the ones that ParamsRescCompl and ParamsRescComplDissidio fill in; a
// change there has to be made here too.
TGrupo PorRescCompl(const char* alias) { return PorContrato(alias, "pCODIGOEMPRESA", "pCODIGOFUNCCONTR"); }
// The contract's leaves in any acquisition period (the period's bounds
// replaced by what every leave meets): a contract without one has none in
// its period.
TGrupo AfastamentosDoContrato(std::string inicio) {
  TGrupo g = PorContrato("A");
  // With these replacements the group's reading no longer depends on the acquisition period of one
  // employee, so a single reading can serve contracts whose periods differ.
  g.trocas = {{"DATAINICIOPERIODOAQUIS", std::move(inicio)}, {"DATAFIMPERIODOAQUIS", "A.DATAAFAST"}};
  // The widened reading can settle only that there are no leaves. If a contract's one leave fell
  // two years before the period in hand, the group finds a row, yet the period may have none, so
  // the employee's own statement has to decide.
  g.soVazio = true;
  return g;
}

}  // namespace

Cursores::TnMoxCarregarCursoresProvisaoFeriasEmDias(TCalculoContainer& container)
    : FContainer(container), FLeituraGrupo(container) {}

// The cursors behind both clones belong to the container, so the container has to outlive this
// object.
Cursores::~TnMoxCarregarCursoresProvisaoFeriasEmDias() {
  // The clones go before the cursors they view.
  pl::DestruirSQL(FCurCloneProvisao);
  pl::DestruirSQL(FCurCloneEventoBase);
}

// These two are looked up in the container on each call because their loaders may put a new cursor
// object there; a pointer kept from before a reload can be stale.
pl::TnClientDataSet* Cursores::CurCalculoRateio() const { return pl::CDS(FContainer.FcurCalculoRateio); }
pl::TnClientDataSet* Cursores::CurProvisao() const { return pl::CDS(FContainer.FcurProvisao); }

// To be run again whenever the container moves to another employee, acquisition period or
// competence, since the loaders take their values from it at the moment of the call.
void Cursores::AtualizarCursores(int codigoEstab) {
  // Stored before any loader runs, because UsarEstabOuEstabOld falls back on it when it picks the
  // establishment for the balances and the provision.
  FCodigoEstab = codigoEstab;
  CarregarCursorCalculoRateio();
  CarregarCursorReciboFeriasPagasAnt();
  CarregarCursorDiasFaltasAcumuladas();
  CarregarCursorDiasLicencaRemunerada();
  CarregarCursorDiasAfastamento();
  CarregarCursorFuncLocal();  // before the balances: UsarEstabOuEstabOld reads it
  // Has to come before the next two loaders, which may copy its rows; in the other order they
  // would copy the previous employee's balance.
  CarregarCursorSaldoAnterior();
  CarregarCursorSaldoAnteriorSaidaTransferenciaFilial();
  CarregarCursorTransferenciaFilialAnterior();
  CarregarCursorStatusProvisao();
  CarregarCursorInssReceita();
  CarregarCursorProcessoAdmJud();
  CarregarCursorRescisaoComplementar();
  CarregarCursorCursorReciboFeriasFechamento();
  CarregarCursorListaDadosRateioOutraEmpresaRescCompl();
  CarregarCursorCalculoRateioRescCompl();
  CarregarCursorFeriasEventoRescNormal();
  CarregarCursorProvisao();
  CarregarCursorProvisaoFeriasPagas();
  CarregarCursorReciboFeriasComPgtoUmTercoPosterior();
  CarregarCursorSindicatoConvencao();
  CarregarCursorCloneEventoBase();
  CarregarCursorCloneProvisao();  // after the receipts and the provision it ranges over
  CarregarCursorINSSPatronalEsocialCP();
}

// Prefers the old establishment on the current row of FCurFuncLocal. With an old code of 3 and a
// current one of 7 the result is 3; with a null or zero old code, or no row, it is 7. Moving that
// cursor can therefore change the answer.
int Cursores::UsarEstabOuEstabOld() const {
  const pl::TnClientDataSet* fl = FCurFuncLocal.get();
  int old = 0;
  if (!Vazio(fl) && !fl->Eof()) old = pl::VarToIntDef(fl->FieldByName("CODIGOESTABOLD")->Value(), 0);
  return old != 0 ? old : FCodigoEstab;
}

void Cursores::CarregarCursorCalculoRateio() {
  TCalculoContainer& c = FContainer;
  // Without a calculated apportionment nothing is loaded, and the container's cursor stays as it
  // was.
  if (c.FRateioCalculado.empty()) return;
  // The filter (one calculation period or the competence) belongs to the
  // employee in hand, so a cursor opened for another filter is opened anew.
  const std::string sql =
      Sql::GetSQLCurCalculoRateio(TnMoxFuncoesProvisaoFeriasEmDias::IsFuncDemitidoNormalComplementarMesDiferenca(c),
                                  TnMoxFuncoesProvisaoFeriasEmDias::GetPeriodoCalculoComplSeDentroPeriodo(c), c.FCompet);
  const pl::TParams p = Params({{"CODIGOEMPRESA", c.FCodigoEmpresa}, {"CODIGOFUNCCONTR", c.FCodigoFuncContr}});
  // The filter is part of the statement's text, and a refresh can change only parameter values.
  // Comparing texts therefore tells whether the open cursor can be reused for this employee.
  if (c.FcurCalculoRateio && sql == FSQLCalculoRateio)
    pl::RefreshSQL(*c.FcurCalculoRateio, p, true);
  else
    Reabrir(c.FcurCalculoRateio, sql, p);
  FSQLCalculoRateio = sql;
}

void Cursores::CarregarCursorReciboFeriasPagasAnt() {
  const TCalculoContainer& c = FContainer;
  // The start of the acquisition period is part of the key, so each period gets its own receipts.
  // CarregarCursorCloneProvisao later takes its period dates from the row this cursor stands on.
  FLeituraGrupo.Carregar(FCurReciboFeriasPagasAnt, Sql::GetSQLCurReciboFeriasPagasAnt(),
                         Params({{"CODIGOEMPRESA", c.FCodigoEmpresa},
                                 {"CODIGOFUNCCONTR", c.FCodigoFuncContr},
                                 {"DATAINICIALPERAQUIS", Data(c.FDataInicioPerAquis)}}),
                         {"RF", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {{"RF.DATAINICIAL", "DATAINICIALPERAQUIS"}}});
}

namespace {

// Company, contract, acquisition period and the last day of the competence.
pl::TParams ParamsPeriodoAquis(const TCalculoContainer& c) {
  // The competence goes in as the last day of its month, without a time of day: 1 March becomes 31
  // March. The two period bounds carry the names that AfastamentosDoContrato replaces.
  return Params({{"CODIGOEMPRESA", c.FCodigoEmpresa},
                 {"CODIGOFUNCCONTR", c.FCodigoFuncContr},
                 {"DATAINICIOPERIODOAQUIS", Data(c.FDataInicioPerAquis)},
                 {"DATAFIMPERIODOAQUIS", Data(c.FDataFinalPerAquis)},
                 {"COMPET", Data(pl::DateOf(pl::EndOfTheMonth(c.FCompet)))}});
}

// The previous month's balance of the acquisition period under `estab`.
pl::TParams ParamsSaldo(const TCalculoContainer& c, int estab) {
  // The callers pass UsarEstabOuEstabOld(), so the balance is sought under the old establishment
  // when there is one. The balance loaders share these values, and that is what allows
  // CarregarComoSaldoAnterior to copy rows instead of querying.
  return Params({{"CODIGOEMPRESA", c.FCodigoEmpresa},
                 {"CODIGOESTAB", estab},
                 {"CODIGOFUNCCONTR", c.FCodigoFuncContr},
                 {"DATAINICIAL", Data(c.FDataInicioPerAquis)},
                 {"COMPET", Data(c.FCompet)}});
}

pl::TParams ParamsContrato(const TCalculoContainer& c) {
  return Params({{"CODIGOEMPRESA", c.FCodigoEmpresa}, {"CODIGOFUNCCONTR", c.FCodigoFuncContr}});
}

pl::TParams ParamsRescCompl(const TCalculoContainer& c) {
  return Params({{"pCOMPET", Data(c.FCompet)},
                 {"pCODIGOEMPRESA", c.FCodigoEmpresa},
                 {"pCODIGOFUNCCONTR", c.FCodigoFuncContr}});
}

// Here the competence is a range of days instead of the single value in ParamsRescCompl: for a
// competence of 1 April it runs from 1 April to 30 April.
pl::TParams ParamsRescComplDissidio(const TCalculoContainer& c) {
  return Params({{"pCOMPETINI", Data(c.FCompet)},
                 {"pCOMPETFIM", Data(pl::DateOf(pl::EndOfTheMonth(c.FCompet)))},
                 {"pCODIGOEMPRESA", c.FCodigoEmpresa},
                 {"pCODIGOFUNCCONTR", c.FCodigoFuncContr}});
}

}  // namespace

void Cursores::CarregarCursorDiasFaltasAcumuladas() {
  // The employee's own statement gets the real period; only the group's reading has its lower
  // bound replaced, here by the leave's own start date.
  FLeituraGrupo.Carregar(FCurDiasFaltasAcumuladas, Sql::GetSQLCurDiasFaltasAcumuladas(), ParamsPeriodoAquis(FContainer),
                         AfastamentosDoContrato("A.DATAAFAST"));
}

void Cursores::CarregarCursorDiasLicencaRemunerada() {
  FLeituraGrupo.Carregar(FCurDiasLicencaRemunerada, Sql::GetSQLCurDiasLicencaRemunerada(),
                         ParamsPeriodoAquis(FContainer), AfastamentosDoContrato("A.DATAAFAST"));
}

void Cursores::CarregarCursorDiasAfastamento() {
  // Before any end a leave may have.
  FLeituraGrupo.Carregar(FCurDiasAfastamento, Sql::GetSQLCurDiasAfastamento(), ParamsPeriodoAquis(FContainer),
                         AfastamentosDoContrato("CAST('0001-01-01' AS DATE)"));
}

void Cursores::CarregarCursorFuncLocal() {
  const TCalculoContainer& c = FContainer;
  // The window covers the whole month of the competence. The row found here decides, through
  // UsarEstabOuEstabOld, which establishment the balances are read for.
  FLeituraGrupo.Carregar(FCurFuncLocal, Sql::GetSQLCurFuncLocal(),
                         Params({{"DATAINICIOCOMPET", Data(pl::StartOfTheMonth(c.FCompet))},
                                 {"DATAFINALCOMPET", Data(pl::DateOf(pl::EndOfTheMonth(c.FCompet)))},
                                 {"CODIGOEMPRESA", c.FCodigoEmpresa},
                                 {"CODIGOFUNCCONTR", c.FCodigoFuncContr}}),
                         PorContrato("FL"));
}

void Cursores::CarregarCursorSaldoAnterior() {
  FLeituraGrupo.Carregar(FCurSaldoAnterior, Sql::GetSQLCurSaldoAnterior(), ParamsSaldo(FContainer, UsarEstabOuEstabOld()),
                         PorSaldo());
}

void Cursores::CarregarCursorSaldoAnteriorSaidaTransferenciaFilial() {
  CarregarComoSaldoAnterior(FCurSaldoAnteriorSaidaTransferenciaFilial,
                            Sql::GetSQLCurSaldoAnteriorSaidaTransferenciaFilial());
}

void Cursores::CarregarCursorTransferenciaFilialAnterior() {
  CarregarComoSaldoAnterior(FCurTransferenciaFilialAnterior, Sql::GetSQLCurTransferenciaFilialAnterior());
}

// The same statement with the same values as the previous balance, just
// read: a copy of its rows instead of another trip to the database.
void Cursores::CarregarComoSaldoAnterior(std::unique_ptr<pl::TnClientDataSet>& cursor, const std::string& sql) {
  pl::TnClientDataSet* saldo = FCurSaldoAnterior.get();
  // Copying is right only while both statements are identical and the balance is open. If either
  // text is changed, the comparison fails and this cursor goes back to running its own statement.
  if (saldo == nullptr || !saldo->Active() || sql != Sql::GetSQLCurSaldoAnterior()) {
    Carregar(cursor, sql, ParamsSaldo(FContainer, UsarEstabOuEstabOld()));
    return;
  }
  // Each copy is a new cursor object, so a pointer to this cursor does not survive the next
  // update.
  pl::DestruirSQL(cursor);
  cursor = pl::CopyDataCDS(*saldo);
  cursor->First();
}

void Cursores::CarregarCursorStatusProvisao() {
  const TCalculoContainer& c = FContainer;
  // The contract's receipts of any acquisition period: a contract without
  // one has no status row.
  TGrupo recibos = PorContrato("RF");
  // Comparing the receipt's start date with itself takes the acquisition period out of the group's
  // reading. What remains shows only whether the contract has receipts at all, hence soVazio
  // below.
  recibos.trocas = {{"DATAINICIAL", "RF.DATAINICIAL"}};
  recibos.primeira = true;
  recibos.soVazio = true;
  // The competence goes in three times, as a date, a year and a month: March 2024 also gives 2024
  // and 3.
  FLeituraGrupo.Carregar(FCurStatusProvisao, Sql::GetSQLCurStatusProvisao(),
                         Params({{"CODIGOEMPRESA", c.FCodigoEmpresa},
                                 {"CODIGOFUNCCONTR", c.FCodigoFuncContr},
                                 {"DATAINICIAL", Data(c.FDataInicioPerAquis)},
                                 {"COMPET", Data(c.FCompet)},
                                 {"YEARCOMPET", pl::YearOf(c.FCompet)},
                                 {"MONTHCOMPET", pl::MonthOf(c.FCompet)}}),
                         recibos);
}

void Cursores::CarregarCursorInssReceita() {
  const TCalculoContainer& c = FContainer;
  // The values hold no contract, so with FReceitaEProcessosPorCompetencia on, the employees of one
  // company in one competence share a single load. The statement runs again when either the
  // company or the competence changes.
  CarregarSeMudou(FCurInssReceita, Sql::GetSQLCurInssReceita(),
                  Params({{"PCODIGOEMPRESA", c.FCodigoEmpresa}, {"PCOMPET", Data(c.FCompet)}}),
                  FReceitaEProcessosPorCompetencia, FValoresInssReceita);
}

void Cursores::CarregarCursorProcessoAdmJud() {
  const TCalculoContainer& c = FContainer;
  // Remembers its values apart from those of the revenue cursor. Each list has to belong to one
  // cursor, or a load of one would make the other look up to date.
  CarregarSeMudou(FCurProcessoAdmJud, Sql::GetSQLCurProcessoAdmJud(),
                  Params({{"CODIGOEMPRESA", c.FCodigoEmpresa}, {"COMPET", Data(c.FCompet)}}),
                  FReceitaEProcessosPorCompetencia, FValoresProcessoAdmJud);
}

void Cursores::CarregarCursorRescisaoComplementar() {
  FLeituraGrupo.Carregar(FCurRescisaoComplementar, Sql::GetSQLCurRescisaoComplementar(), ParamsContrato(FContainer),
                         PorContrato("RE"));
}

void Cursores::CarregarCursorCursorReciboFeriasFechamento() {
  const TCalculoContainer& c = FContainer;
  // The group's reading of the same receipts tells which contracts have
  // none: those get the empty cursor, the others read the database.
  static const TGrupo fechamento = [] {
    TGrupo g = PorContrato("RF");
    g.soVazio = true;
    g.textoDoGrupo = Sql::GetSQLCurReciboFeriasFechamentoDoGrupo();
    return g;
  }();
  // The range is the container's own initial and final dates, not the month of the competence. The
  // final date loses its time of day.
  FLeituraGrupo.Carregar(FCurReciboFeriasFechamento, Sql::GetSQLCurReciboFeriasFechamento(),
                         Params({{"DATAINICIAL", Data(c.FDataInicial)},
                                 {"DATAFINAL", Data(pl::DateOf(c.FDataFinal))},
                                 {"CODIGOEMPRESA", c.FCodigoEmpresa},
                                 {"CODIGOFUNCCONTR", c.FCodigoFuncContr}}),
                         fechamento);
}

void Cursores::CarregarCursorListaDadosRateioOutraEmpresaRescCompl() {
  FLeituraGrupo.Carregar(FCurListaDadosRateioOutraEmpresaRescCompl, Sql::GetSQLCurListaDadosRateioOutraEmpresaRescCompl(),
                         ParamsRescCompl(FContainer), PorRescCompl("CR"));
  // Set anew on each load, because it may still point to the fallback cursor chosen for the
  // previous employee.
  FListaDadosRateioOutraEmpresaRescComplUsado = FCurListaDadosRateioOutraEmpresaRescCompl.get();
  // The fallback is loaded only when the first statement finds nothing. Otherwise its cursor may
  // keep rows of an earlier employee, so readers have to go through the chosen pointer and not the
  // fallback cursor itself.
  if (Vazio(FListaDadosRateioOutraEmpresaRescComplUsado)) CarregarCursorListaDadosRateioOutraEmpresaRescComplDissidio();
}

void Cursores::CarregarCursorListaDadosRateioOutraEmpresaRescComplDissidio() {
  FLeituraGrupo.Carregar(FCurListaDadosRateioOutraEmpresaRescComplDissidio,
                         Sql::GetSQLCurListaDadosRateioOutraEmpresaRescComplDissidio(),
                         ParamsRescComplDissidio(FContainer), PorRescCompl("R"));
  // The fallback becomes the chosen cursor whether or not it has rows; there is no third source.
  FListaDadosRateioOutraEmpresaRescComplUsado = FCurListaDadosRateioOutraEmpresaRescComplDissidio.get();
}

void Cursores::CarregarCursorCalculoRateioRescCompl() {
  FLeituraGrupo.Carregar(FCurCalculoRateioRescCompl, Sql::GetSQLCurCalculoRateioRescComplementar(),
                         ParamsRescCompl(FContainer), PorRescCompl("CR"));
  // Chosen separately from the list of apportionment data above, so for one employee one of them
  // may use its first statement and the other its fallback.
  FCalculoRateioRescComplUsado = FCurCalculoRateioRescCompl.get();
  if (Vazio(FCalculoRateioRescComplUsado)) CarregarCursorCalculoRateioRescComplDissidio();
}

void Cursores::CarregarCursorCalculoRateioRescComplDissidio() {
  FLeituraGrupo.Carregar(FCurCalculoRateioRescComplDissidio, Sql::GetSQLCurCalculoRateioRescComplementarDissidio(),
                         ParamsRescComplDissidio(FContainer), PorRescCompl("R"));
  FCalculoRateioRescComplUsado = FCurCalculoRateioRescComplDissidio.get();
}

void Cursores::CarregarCursorFeriasEventoRescNormal() {
  const TCalculoContainer& c = FContainer;
  // Two limits apply together: the acquisition period, by its start date, and the month of the
  // competence, from its first to its last day. Only the former joins the contract in the key.
  FLeituraGrupo.Carregar(FCurFeriasEventoRescNormal, Sql::GetSQLCurFeriasEventoRescisaoNormal(),
                         Params({{"CODIGOEMPRESA", c.FCodigoEmpresa},
                                 {"CODIGOFUNCCONTR", c.FCodigoFuncContr},
                                 {"DATAINICIOPERAQUIS", Data(c.FDataInicioPerAquis)},
                                 {"DATAINICIAL", Data(pl::StartOfTheMonth(c.FCompet))},
                                 {"DATAFINAL", Data(pl::DateOf(pl::EndOfTheMonth(c.FCompet)))}}),
                         {"FE", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {{"FE.DATAINICIAL", "DATAINICIOPERAQUIS"}}});
}

void Cursores::CarregarCursorProvisao() {
  // Loads straight into the container, where CurProvisao finds it. CarregarCursorCloneProvisao
  // views this cursor and therefore has to run after it.
  FLeituraGrupo.Carregar(FContainer.FcurProvisao, Sql::GetSQLCurProvisao(), ParamsSaldo(FContainer, UsarEstabOuEstabOld()),
                         PorSaldo());
}

void Cursores::CarregarCursorProvisaoFeriasPagas() {
  const TCalculoContainer& c = FContainer;
  // No acquisition period is passed, so the rows are limited only by contract and competence.
  FLeituraGrupo.Carregar(FCurProvisaoFeriasPagas, Sql::GetSQLCurProvisaoFeriasPagas(),
                         Params({{"CODIGOEMPRESA", c.FCodigoEmpresa},
                                 {"CODIGOFUNCCONTR", c.FCodigoFuncContr},
                                 {"COMPET", Data(c.FCompet)}}),
                         PorContrato("P"));
}

void Cursores::CarregarCursorReciboFeriasComPgtoUmTercoPosterior() {
  FLeituraGrupo.Carregar(FCurReciboFeriasComPgtoUmTercoPosterior, Sql::GetSQLCurReciboFeriasComPgtoUmTercoPosterior(),
                         ParamsContrato(FContainer), PorContrato("RF"));
}

void Cursores::CarregarCursorSindicatoConvencao() {
  const TCalculoContainer& c = FContainer;
  FLeituraGrupo.Carregar(FCurSindicatoConvencao, Sql::GetSQLCurSindicatoConvencao(),
                         Params({{"COMPET", Data(pl::DateOf(pl::EndOfTheMonth(c.FCompet)))},
                                 {"CODIGOEMPRESA", c.FCodigoEmpresa},
                                 {"CODIGOFUNCCONTR", c.FCodigoFuncContr}}),
                         PorContrato("FS"));
}

void Cursores::CarregarCursorCloneEventoBase() {
  // The clone is made once and then kept. While the container has no base events nothing is made,
  // and a later update tries again.
  if (FCurCloneEventoBase || !FContainer.FcurEventoBase) return;
  FCurCloneEventoBase = pl::CloneCDS(*FContainer.FcurEventoBase, true);
  // The order is set on the clone, so lookups by these two columns need no change to the order of
  // the container's cursor.
  FCurCloneEventoBase->SetIndexFieldNames("CODIGOEVENTOUTIL;CODIGOPROCEDREF");
}

void Cursores::CarregarCursorCloneProvisao() {
  const TCalculoContainer& c = FContainer;
  pl::TnClientDataSet* prov = CurProvisao();
  if (prov == nullptr) return;
  // A provision cursor refreshed in place keeps its clone; a different cursor object needs a new
  // one, since the old clone views the cursor it was made from.
  if (!FCurCloneProvisao || FOrigemCloneProvisao != prov) {
    FCurCloneProvisao = pl::CloneCDS(*prov, true);
    // The range below pairs its values with these columns by position, so the two lists have to
    // keep the same five entries in the same order.
    FCurCloneProvisao->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAFINAL;COMPET");
    FOrigemCloneProvisao = prov;
  }
  // The previous month's row of the acquisition period of the receipt in hand.
  const pl::TnClientDataSet* recibos = FCurReciboFeriasPagasAnt.get();
  // Without a receipt in hand both dates stay null, so the range asks for null period dates and
  // not for the period of an earlier employee.
  pl::Variant inicio = pl::Variant::Null(), fim = pl::Variant::Null();
  if (!Vazio(recibos) && !recibos->Eof()) {
    inicio = recibos->FieldByName("DATAINICIAL")->Value();
    fim = recibos->FieldByName("DATAFINAL")->Value();
  }
  // The competence steps back one month across year ends too: January 2024 looks for December
  // 2023.
  const std::vector<pl::Variant> chave = {c.FCodigoEmpresa, c.FCodigoFuncContr, inicio, fim,
                                          Data(pl::IncMonth(c.FCompet, -1))};
  // The same key at both ends leaves only rows equal to it in all five columns, and replaces the
  // range set for the previous employee.
  FCurCloneProvisao->SetRange(chave, chave);
  FCurCloneProvisao->First();
}

void Cursores::CarregarCursorINSSPatronalEsocialCP() {
  const TCalculoContainer& c = FContainer;
  // The three contract and competence parameters carry a leading P in this statement, so the key
  // names are passed to PorContrato explicitly instead of using its defaults.
  FLeituraGrupo.Carregar(FCurINSSPatronalEsocialCP, Sql::GetSQLCarregarINSSPatronalEsocialCP(),
                         Params({{"PCODIGOEMPRESA", c.FCodigoEmpresa},
                                 {"PCODIGOFUNCCONTR", c.FCodigoFuncContr},
                                 {"PCOMPETPERAPUR", Data(c.FCompet)},
                                 {"PCODIGOTIPOCALC", 1}}),
                         PorContrato("CE", "PCODIGOEMPRESA", "PCODIGOFUNCCONTR"));
}
