/*
 * Loads the INSS compensations of one competence and posts them as accounting entries of the run.
 * A single shared object holds the filters, the lookup key and three cursors: compensations with
 * origin and destination, compensations made in the month, and the account tables.
 * ContabilizarCompensacao sets the competence and filters, has the cursors read, then copies each
 * row of the current company into the run's fields and calls Contabiliza. The FindTabCtb methods
 * work the other way, passing the run's table code to the shared object and bringing accounts and
 * history back. The filters must be set before Executar, and the cursors last until the object is
 * released.
 */
#include "wagebase/accounting/run/nmoxOContabilizacaoCompensacao.h"

#include <cmath>

#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

using namespace pl;

namespace {

// The holder is separate from the accessor below so that releasing can empty it without first
// creating an object.
std::unique_ptr<TnmoxOContabilizacaoCompensacao>& Instancia() {
  static std::unique_ptr<TnmoxOContabilizacaoCompensacao> i;
  return i;
}

// By default the condition is written to follow another one with AND, which is why a query without
// a condition of its own needs WHERE 1 = 1.
std::string Filtro(const char* coluna, const std::string& lista, bool comAnd = true) {
  return FilterInterval(coluna, Trim(lista), tiNumeric, 0, comAnd, 0);
}

}  // namespace

// The reference is valid until LiberarContabilizaCompensacao; a call after that creates a new
// object with no filters and no cursors.
TnmoxOContabilizacaoCompensacao& ContabilizaCompensacao() {
  auto& i = Instancia();
  if (!i) i = std::make_unique<TnmoxOContabilizacaoCompensacao>();
  return *i;
}

void LiberarContabilizaCompensacao() noexcept { Instancia().reset(); }

TnmoxOContabilizacaoCompensacao::~TnmoxOContabilizacaoCompensacao() = default;

void TnmoxOContabilizacaoCompensacao::Executar() {
  // The three reads share one transaction, committed only when all succeed; if one throws, Commit
  // is skipped and ending the transaction is left to the destructor of t. The rows are browsed
  // after this method has returned.
  TTransacaoRO t;
  CarregarCursorCompensacaoMes();
  CarregarCursorTabCtbCompensacao();
  CarregarCursorCompensacao();
  t.Commit();
}

void TnmoxOContabilizacaoCompensacao::CarregarCursorCompensacao() {
  // Origin and destination need their table for the accounting company
  // (kinds 2 and 1); the correction's (kind 3) may be missing.
  auto tabela = [](const char* alias, const char* codigo, int tipo) {
    // The tables are those of the accounting company when one is configured: company 5 with
    // CODIGOEMPCTB 2 uses the tables of 2, and with a null there its own. The text starts with
    // AND, so each join opens with ON 1 = 1.
    return std::string(" AND ") + alias + ".CODIGOEMPRESA = COALESCE(CFG.CODIGOEMPCTB, IC.CODIGOEMPRESA) AND " +
           alias + ".CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL AND " + alias +
           ".CODIGOTABCTB = " + codigo + " AND " + alias + ".TIPOLCTO = " + std::to_string(tipo);
  };
  // The establishment filter looks at the destination, not the origin: a compensation from
  // establishment 1 to 3 is taken when 3 is selected and left out when only 1 is. A detail without
  // a correction stays in the result, with null correction columns.
  FCurCompensacao = ExecutarSQL(
      "SELECT IC.CODIGOEMPRESA, IC.CODIGOINSSCOMP, D.ORDEM, IC.CODIGOESTAB AS CODIGOESTABORIGEM,"
      " IC.CODIGOOUTEMP AS CODIGOOUTEMPORIGEM, IC.CLASSIFORGAN AS CLASSIFORGANORIGEM,"
      " IC.CODIGOTABCTBCOMP AS CODIGOTABCTBCOMPORIGEM, OEO.NOMEOUTEMP AS NOMEOUTEMPORIGEM,"
      " D.CODIGOESTAB AS CODIGOESTABDESTINO, D.CODIGOOUTEMP AS CODIGOOUTEMPDESTINO,"
      " D.CLASSIFORGAN AS CLASSIFORGANDESTINO, D.CODIGOTABCTBCOMP AS CODIGOTABCTBCOMPDESTINO,"
      " OED.NOMEOUTEMP AS NOMEOUTEMPDESTINO, CR.CODIGOTABCTB AS CODIGOTABCTBCORRECAO, D.VALORCOMP,"
      " CR.VALORCORRECAO"
      " FROM INSSCOMP IC"
      " JOIN INSSCOMPDET D ON D.CODIGOEMPRESA = IC.CODIGOEMPRESA AND D.CODIGOINSSCOMP = IC.CODIGOINSSCOMP"
      " LEFT JOIN INSSCOMPCRUZADA CR ON CR.CODIGOEMPRESA = IC.CODIGOEMPRESA AND CR.CODIGOINSSCOMP = "
      "IC.CODIGOINSSCOMP AND CR.COMPETCOMP = D.COMPETCOMP"
      " JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = IC.CODIGOEMPRESA"
      " JOIN TABCTBCOMPENSACAO TOR ON 1 = 1" +
          tabela("TOR", "IC.CODIGOTABCTBCOMP", 2) + " JOIN TABCTBCOMPENSACAO TDE ON 1 = 1" +
          tabela("TDE", "D.CODIGOTABCTBCOMP", 1) + " LEFT JOIN TABCTBCOMPENSACAO TCO ON 1 = 1" +
          tabela("TCO", "CR.CODIGOTABCTB", 3) +
          " LEFT JOIN OUTRAEMPRESA OEO ON OEO.CODIGOOUTEMP = IC.CODIGOOUTEMP"
          " LEFT JOIN OUTRAEMPRESA OED ON OED.CODIGOOUTEMP = D.CODIGOOUTEMP"
          " WHERE D.COMPETCOMP = :COMPET" +
          Filtro("IC.CodigoEmpresa", Empresas) + Filtro("D.CodigoEstab", Estabs) +
          " ORDER BY IC.CODIGOEMPRESA, IC.CODIGOINSSCOMP, D.ORDEM",
      Variant::FromDate(Compet));
}

void TnmoxOContabilizacaoCompensacao::CarregarCursorCompensacaoMes() {
  // The table code comes from the kind 4 table of the company's group, so a debit whose company
  // has no such table drops out. A null compensation value counts as 0 and is excluded like it.
  FCurCompNoMes = ExecutarSQL(
      "SELECT DG.CODIGOEMPRESA, DG.CODIGOESTAB, DG.CHAVEDEBITOGPS, DG.DATALCTOCTR, DG.CLASSIFORGAN,"
      " DG.CODIGOOUTEMP, T.CODIGOTABCTB, OE.NOMEOUTEMP, DG.VALORCOMPENSACAOMOBRA"
      " FROM DEBITOGPS DG"
      " JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = DG.CODIGOEMPRESA"
      " JOIN TABCTBCOMPENSACAO T ON T.CODIGOEMPRESA = COALESCE(CFG.CODIGOEMPCTB, DG.CODIGOEMPRESA)"
      "  AND T.CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL AND T.TIPOLCTO = 4"
      " LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = DG.CODIGOOUTEMP"
      " WHERE DG.TIPOGPS IN (1, 2, 3, 4, 9, 10, 11) AND DG.FORMADEBITO IN (0, 1)"
      " AND COALESCE(DG.VALORCOMPENSACAOMOBRA, 0) > 0 AND DG.DATALCTOCTR = :COMPET" +
          Filtro("DG.CodigoEmpresa", Empresas) + Filtro("DG.CodigoEstab", Estabs) +
          " ORDER BY DG.CODIGOEMPRESA, DG.CODIGOESTAB, DG.CHAVEDEBITOGPS",
      Variant::FromDate(Compet));
}

void TnmoxOContabilizacaoCompensacao::CarregarCursorTabCtbCompensacao() {
  // Each row carries the code of the payroll company even when its accounts belong to the
  // accounting company, so the lookup uses the run's company code directly. With no accounting
  // company configured, the tables of every group are read and the group in the key picks the
  // right one.
  FcurTabCtbCompensacao = ExecutarSQL(
      "SELECT CFG.CODIGOEMPRESA, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL, T.TIPOLCTO, T.CONTADEB, T.CONTACRED,"
      " T.CODIGOHIST, T.RATEIOGERENCIALDEB, T.RATEIOGERENCIALCRE"
      " FROM CFGEMPRESAMOX CFG"
      " JOIN TABCTBCOMPENSACAO T ON (CFG.CODIGOEMPCTB IS NOT NULL AND T.CODIGOEMPRESA = CFG.CODIGOEMPCTB"
      "  AND T.CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL)"
      "  OR (CFG.CODIGOEMPCTB IS NULL AND T.CODIGOEMPRESA = CFG.CODIGOEMPRESA)"
      " WHERE 1 = 1" +
      Filtro("CFG.CodigoEmpresa", Empresas) +
      " ORDER BY CFG.CODIGOEMPRESA, T.CODIGOTABCTB, T.CODIGOGRUPOTABELACONTABIL, T.TIPOLCTO");
  // The field order must match the order of the values given to FindKey in PegarConfigTabCtb.
  FcurTabCtbCompensacao->SetIndexFieldNames("CODIGOEMPRESA;CODIGOTABCTB;CODIGOGRUPOTABELACONTABIL;TIPOLCTO");
}

TnTabCtbComp TnmoxOContabilizacaoCompensacao::PegarConfigTabCtb() {
  TnTabCtbComp r;
  // Cleared first, because this record is also the answer when the cursor has not been loaded or
  // the key has no row; callers have to test Achou before using the accounts.
  r.Clear();
  if (!FcurTabCtbCompensacao ||
      !FcurTabCtbCompensacao->FindKey({CodigoEmpresa, CodigoTabCtb, CodigoGrupoTabelaContabil, TipoLcto}))
    return r;
  const TnClientDataSet& t = *FcurTabCtbCompensacao;
  r.Achou = true;
  // Account numbers are 64-bit in the run, so they are read as floating point and rounded rather
  // than through AsInteger; rounding also keeps a value a hair below a whole number from losing 1.
  r.ContaCred = std::llround(t.FieldByName("CONTACRED")->AsFloat());
  r.ContaDeb = std::llround(t.FieldByName("CONTADEB")->AsFloat());
  r.RateioGerencialDeb = t.FieldByName("RATEIOGERENCIALDEB")->AsInteger() == 1;
  r.RateioGerencialCre = t.FieldByName("RATEIOGERENCIALCRE")->AsInteger() == 1;
  r.CodigoHist = t.FieldByName("CODIGOHIST")->AsInteger();
  r.TipoLcto = t.FieldByName("TIPOLCTO")->AsInteger();
  return r;
}

// --- the run's side ---------------------------------------------------------------------

namespace {

bool LerTabelaCompensacao(TmoxOContabilizacao& run, int tipo) {
  TnmoxOContabilizacaoCompensacao& comp = ContabilizaCompensacao();
  // The company comes from the current row of the main cursor, so that cursor must be on the group
  // being posted.
  comp.CodigoEmpresa = run.FCurPeriodoCalculo->Fields(run.ixCodigoEmpresa)->AsInteger();
  comp.CodigoTabCtb = run.FCodigoTabCtb;
  comp.CodigoGrupoTabelaContabil = run.FCodigoGrupoTabelaContabil;
  comp.TipoLcto = tipo;
  const TnTabCtbComp t = comp.PegarConfigTabCtb();
  // On a miss the run's accounts, flags and history keep the values of the previous posting, so
  // the caller must heed the result.
  if (!t.Achou) return false;
  run.FContaCred = t.ContaCred;
  run.FContaDeb = t.ContaDeb;
  run.FRateioGerencialDeb = t.RateioGerencialDeb;
  run.FRateioGerencialCred = t.RateioGerencialCre;
  run.FHistCtb = t.CodigoHist;
  run.FComplHistTab = run.GetComplHist(run.FCodigoTabCtb);
  return true;
}

}  // namespace

// The numbers are the TIPOLCTO values that the queries above join on. They are not the FTipo
// values of the entries: origin is 2 here and 4 there, destination 1 and 5, correction 3 and 6,
// month 4 and 7.
bool TmoxOContabilizacao::FindTabCtbCompensacaoDestino() { return LerTabelaCompensacao(*this, 1); }
bool TmoxOContabilizacao::FindTabCtbCompensacaoOrigem() { return LerTabelaCompensacao(*this, 2); }
bool TmoxOContabilizacao::FindTabCtbCompensacaoCorrecao() { return LerTabelaCompensacao(*this, 3); }
bool TmoxOContabilizacao::FindTabCtbCompensacaNoMes() { return LerTabelaCompensacao(*this, 4); }

void TmoxOContabilizacao::ContabilizarCompensacao(const std::string& empresas, const std::string& estabs) {
  TnmoxOContabilizacaoCompensacao& comp = ContabilizaCompensacao();
  const int empresa = FCurPeriodoCalculo->Fields(ixCodigoEmpresa)->AsInteger();
  comp.Compet = FCurPeriodoCalculo->Fields(ixCompet)->AsDateTime();
  comp.CodigoEmpresa = empresa;
  comp.Empresas = empresas;
  comp.Estabs = estabs;
  // Competence and filters must be in place by now, since the queries take them from the object.
  // The reading happens even when compensations are not to be listed.
  comp.Executar();
  if (!ListarCompensacao) return;

  // Only the rows of the group's company: the cursors hold every company of
  // the run, whose compensations belong to their own groups.
  TnClientDataSet& c = *comp.CurCompensacao();
  for (c.First(); !c.Eof(); c.Next()) {
    if (c.FieldByName("CODIGOEMPRESA")->AsInteger() != empresa) continue;
    FCodigoLocalCtb = 0;
    FCodigoINSSComp = c.FieldByName("CODIGOINSSCOMP")->AsFloat();
    FOrdemCompensacao = c.FieldByName("ORDEM")->AsInteger();
    // Contabiliza takes no arguments, so one side of a compensation is posted by filling the run's
    // fields first. The suffix selects the columns: CODIGOESTAB with ORIGEM reads
    // CODIGOESTABORIGEM.
    auto lado = [&](int tipo, const char* tabela, const char* sufixo, const char* valor) {
      auto campo = [&](const char* nome) { return c.FieldByName(std::string(nome) + sufixo); };
      FTipo = tipo;
      FCodigoTabCtb = c.FieldByName(tabela)->AsInteger();
      FCodigoEstabCtb = campo("CODIGOESTAB")->AsInteger();
      FClassifOrgan = campo("CLASSIFORGAN")->AsString();
      FCodigoOutEmp = campo("CODIGOOUTEMP")->AsInteger();
      FNome = campo("NOMEOUTEMP")->AsString();
      FDescrLocalCtb = FNome;
      FValorLcto = c.FieldByName(valor)->AsFloat();
      Contabiliza();
    };
    // A compensation of 100 with a correction of 5 calls Contabiliza three times: 100 for the
    // origin, 100 for the destination and 5 for the origin again.
    lado(4, "CODIGOTABCTBCOMPORIGEM", "ORIGEM", "VALORCOMP");
    lado(5, "CODIGOTABCTBCOMPDESTINO", "DESTINO", "VALORCOMP");
    if (c.FieldByName("VALORCORRECAO")->AsFloat() > 0)
      lado(6, "CODIGOTABCTBCORRECAO", "ORIGEM", "VALORCORRECAO");
  }

  TnClientDataSet& m = *comp.CurCompNoMes();
  for (m.First(); !m.Eof(); m.Next()) {
    if (m.FieldByName("CODIGOEMPRESA")->AsInteger() != empresa) continue;
    FTipo = 7;
    // These rows have no compensation number or order of their own: the order is fixed at 1 and
    // the key of the GPS debit stands in for the number.
    FOrdemCompensacao = 1;
    FCodigoINSSComp = m.FieldByName("CHAVEDEBITOGPS")->AsFloat();
    FCodigoTabCtb = m.FieldByName("CODIGOTABCTB")->AsInteger();
    FCodigoEstabCtb = m.FieldByName("CODIGOESTAB")->AsInteger();
    FCodigoLocalCtb = 0;
    FClassifOrgan = m.FieldByName("CLASSIFORGAN")->AsString();
    FCodigoOutEmp = m.FieldByName("CODIGOOUTEMP")->AsInteger();
    FNome = m.FieldByName("NOMEOUTEMP")->AsString();
    FDescrLocalCtb = FNome;
    FValorLcto = m.FieldByName("VALORCOMPENSACAOMOBRA")->AsFloat();
    Contabiliza();
  }
}
