// The payroll against the accounting: the replay of the payroll's posting,
// the movement of the accounts in the payroll period, and the audits of the
// FGTS debits (960) and the net pay (910) against the movement and of the
// IRRF debits (950) against the accounting balance.
#include "wageaudit/audits/accounting/nMoxAuditoriaMovimentoContabil.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/audits/accounting/nCtbDPGerarSaldoCtbIndividual.h"
#include "wageaudit/audits/accounting/nMoxAuditoriaContabil.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

namespace auditoria {

// Returns a reference to a static object, so assigning to the result replaces the source of the
// postings for the audits that call it afterwards. Until then it points to ReplayDaContabilizacao.
TReplayContabil& ReplayContabil() {
  static TReplayContabil replay = &ReplayDaContabilizacao;
  return replay;
}

// Runs the payroll posting with the given selection and reduces its entries to company, credit
// account, value and table, which is what the audits need. The order of the run's list is kept;
// audits that take accounts by first posting depend on it.
std::vector<TLancamentoReplay> ReplayDaContabilizacao(const TPedidoReplay& pedido) {
  TmoxOContabilizacao run;
  TmoxOContabilizacao::TRequisicao r;
  r.Empresas = pedido.Empresas;
  r.Estabs = pedido.Estabs;
  r.CodigoGrupoProc = pedido.CodigoGrupoProc;
  r.CodigoEmpresa = pedido.CodigoEmpresa;
  r.CodigoPerCalculo = pedido.CodigoPerCalculo;
  r.CodigoTipoCalc = pedido.CodigoTipoCalc;
  r.DataLcto = pedido.DataLcto;
  // From here on the settings are fixed and do not come from the request, so every audit using
  // this replay gets its postings built in the same way.
  r.TipoCtb = tcAuditoria;
  r.AgruparRateioCentroCusto = true;
  r.AgruparLocalContabil = true;
  r.Origem = ocContabilizacaoFolha;
  r.VerificarTercOutEmp = true;
  r.EhConsultaContabil = false;
  std::vector<TLancamentoReplay> lancamentos;
  // A null list is accepted and gives an empty result. The audits that look for debits then find
  // no account and report the company as not found.
  const std::unique_ptr<TContabiliza> lista = run.Executar(r);
  if (lista)
    for (int i = 0; i < lista->Count(); ++i) {
      const TContabilizaLctCtb& l = lista->GetLctCtb(i);
      // The fields are copied because the list is destroyed when the function returns.
      lancamentos.push_back({l.CodigoEmpresa, l.ContaCredito, l.ValorLcto, static_cast<int>(l.CodigoTabCtb)});
    }
  return lancamentos;
}

// Works like ReplayContabil: a static object that starts with MovimentoDeLctoCtb and can be
// replaced through the returned reference. Comparar and Movimentos both obtain their figures
// through it.
TMovimentoContabil& MovimentoContabil() {
  static TMovimentoContabil movimento = &MovimentoDeLctoCtb;
  return movimento;
}

// Sums the accounting entries dated within the payroll dates of the periods, per company and
// account, and gives each sum a sign according to the account's class. An account without entries
// has no row in the result; callers treat it as zero.
std::vector<TMovimentoConta> MovimentoDeLctoCtb(const TPedidoMovimento& pedido) {
  // The columns named in the query are checked beforehand, so their absence is reported under this
  // function's name rather than as an SQL error.
  if (!TabelaComColunas("LCTOCTB", {"CODIGOEMPRESA", "CONTACTBDEB", "CONTACTBCRED", "VALORLCTOCTB", "DATALCTOCTB",
                                     "CHAVEORIGEM"}))
    NaoDisponivel("TnMoxAuditoriaMovimentoContabil.MovimentoDeLctoCtb");
  // Entries kept apart from the normal ones by their kind, where the table
  // records it; the payroll posting writes normal entries only.
  const std::string tipo =
      TabelaComColunas("LCTOCTB", {"TIPOLANCAMENTO"}) ? " AND LC.TIPOLANCAMENTO IN ('LN', 'LS')" : "";
  // By code alone, the periods with that code are taken in the listed companies. Otherwise the
  // selected period of the active company leads to the periods with the same calculation type and
  // competence, whatever their own codes. The first form has one parameter and the second two, so
  // the values bound below must follow the same flag.
  const std::string periodos =
      pedido.PorCodigoPeriodo
          ? std::string("FROM PERIODOCALCULO PC JOIN LCTOCTB LC ON LC.CODIGOEMPRESA = PC.CODIGOEMPRESA "
                        "WHERE PC.CODIGOPERCALCULO = :pCodigoPerCalculo")
          : std::string("FROM PERIODOCALCULO PC JOIN PERIODOCALCULO PCB ON PCB.CODIGOTIPOCALC = PC.CODIGOTIPOCALC "
                        "AND PCB.COMPET = PC.COMPET JOIN LCTOCTB LC ON LC.CODIGOEMPRESA = PC.CODIGOEMPRESA WHERE ") +
                kPeriodoSelecionado;
  // The text is appended to a WHERE that already has a condition, hence the true passed to
  // FilterInterval where the company lists in this document pass false. The parentheses hold the
  // two CHAVEORIGEM tests together; without them the OR would escape the company and date limits.
  // With SemOrigem, entries that have no origin are added to those of the payroll; without it,
  // entries with any origin are taken.
  const std::string condicao =
      pl::FilterInterval("PC.CODIGOEMPRESA", pedido.Empresas, pl::tiNumeric, 0, true, 0) +
      " AND LC.DATALCTOCTB BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA" + tipo +
      " AND (LC.CHAVEORIGEM LIKE ('MOX%' || CAST(PC.CODIGOPERCALCULO AS VARCHAR(5))) OR LC.CHAVEORIGEM IS " +
      (pedido.SemOrigem ? "NULL)" : "NOT NULL)");
  // An entry can touch a debit and a credit account, so the two sides are read separately and
  // stacked, each with a zero in the other's column. The outer sum brings them together: an
  // account debited 300 in some entries and credited 120 in others becomes one row with both
  // amounts. The inner join to PLANOESPEC supplies the class and leaves out accounts that are not
  // in the company's plan.
  auto cur = pl::ExecutarSQL(
      "SELECT LCTO.CODIGOEMPRESA, LCTO.CONTACTB, PE.CLASSIFCONTA, SUM(LCTO.VALORDEBITO) AS VALORDEBITO, "
      "SUM(LCTO.VALORCREDITO) AS VALORCREDITO FROM ("
      "SELECT PC.CODIGOEMPRESA, LC.CONTACTBDEB AS CONTACTB, SUM(LC.VALORLCTOCTB) AS VALORDEBITO, "
      "CAST(0 AS NUMERIC(14,2)) AS VALORCREDITO " +
          periodos + condicao +
          " AND LC.CONTACTBDEB IS NOT NULL GROUP BY PC.CODIGOEMPRESA, LC.CONTACTBDEB UNION ALL "
          "SELECT PC.CODIGOEMPRESA, LC.CONTACTBCRED, CAST(0 AS NUMERIC(14,2)), SUM(LC.VALORLCTOCTB) " +
          periodos + condicao +
          " AND LC.CONTACTBCRED IS NOT NULL GROUP BY PC.CODIGOEMPRESA, LC.CONTACTBCRED) LCTO "
          "JOIN PLANOESPEC PE ON PE.CODIGOEMPRESA = LCTO.CODIGOEMPRESA AND PE.CONTACTB = LCTO.CONTACTB "
          "GROUP BY LCTO.CODIGOEMPRESA, LCTO.CONTACTB, PE.CLASSIFCONTA ORDER BY 1, 2",
      pedido.PorCodigoPeriodo ? pl::Variant(pedido.CodigoPerCalculo)
                              : pl::VarArrayOf({pedido.CodigoEmpresa, pedido.CodigoPerCalculo}));
  std::vector<TMovimentoConta> r;
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
    const std::string classe = Str(ds, "CLASSIFCONTA");
    // A blank stands in for an account without classification; it fits neither test below, so the
    // movement stays zero.
    const char c = classe.empty() ? ' ' : classe[0];
    const double debito = Num(ds, "VALORDEBITO"), credito = Num(ds, "VALORCREDITO");
    double movimento = 0;
    // Classes 1, 3, 5 and 9 grow by debit; 2, 4, 6, 7 and 8 grow by credit. The order of the tests
    // matters because 3 and 5 also lie in the second range. Debits of 300 and credits of 120 give
    // 180 in class 1 and -180 in class 2.
    if (c == '1' || c == '3' || c == '5' || c == '9')
      movimento = debito - credito;
    else if (c >= '2' && c <= '8')
      movimento = credito - debito;
    // The account is read as a large integer to match the 64-bit keys under which the audits look
    // it up.
    r.push_back({Int(ds, "CODIGOEMPRESA"), ds.FieldByName("CONTACTB")->AsLargeInt(), movimento});
  }
  return r;
}

}  // namespace auditoria

using namespace auditoria;

namespace {

std::string Valor(double v) { return pl::FormatFloat("###,###,##0.00", v); }

// The companies of a selection (every company for none) in code order,
// with their names.
std::vector<std::pair<int, std::string>> EmpresasQueContabilizam(const std::string& empresas) {
  const std::string condicao = pl::FilterInterval("CODIGOEMPRESA", empresas, pl::tiNumeric, 0, false, 0);
  // An empty selection produces an empty condition, and WHERE cannot stand alone, so a test that
  // is true for any row takes its place.
  auto cur = pl::ExecutarSQL("SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA WHERE " +
                             (condicao.empty() ? std::string(" 1 = 1 ") : condicao) + " ORDER BY CODIGOEMPRESA");
  std::vector<std::pair<int, std::string>> r;
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) r.emplace_back(Int(ds, "CODIGOEMPRESA"), Str(ds, "NOMEEMPRESA"));
  return r;
}

// The movement by company and account.
std::map<std::pair<int, std::int64_t>, double> Movimentos(const TPedidoMovimento& pedido) {
  std::map<std::pair<int, std::int64_t>, double> r;
  for (const TMovimentoConta& m : MovimentoContabil()(pedido)) r[{m.CodigoEmpresa, m.ContaCTB}] += m.ValorMovimento;
  return r;
}

// Looks the account up without inserting it and answers 0 when it had no movement, so an amount
// that was not posted shows up in full as the difference.
double MovimentoDe(const std::map<std::pair<int, std::int64_t>, double>& movimentos, int empresa, std::int64_t conta) {
  const auto it = movimentos.find({empresa, conta});
  return it == movimentos.end() ? 0.0 : it->second;
}

}  // namespace

// ---- FGTS ----------------------------------------------------------------------------------------

void TnMoxAuditoriaFGTSGRRFDiferencaValor::Executar(const pl::TParams& AParams) {
  // The comparison is made once per company: the sum of its FGTS debits against the summed
  // movement of the credit accounts its FGTS postings reach. The debits give the total, the
  // events' tables identify the postings, and the postings name the accounts.
  FTotalRegistro = 0;
  const std::string empresas = pl::Trim(Texto(AParams, "pEmpresasContabilizaSim"));
  if (empresas.empty()) return;
  const std::string filtro = FiltroContabilizaSim("CE.CODIGOEMPRESA", AParams);
  const int ativa = EmpresaAtivaContabil();
  const int periodo = Inteiro(AParams, "pCodigoPerCalculo");
  const auto lista = EmpresasQueContabilizam(empresas);
  // The FGTS debits of the periods reached from the FGTS events, with the
  // accounting tables of those events; each debit counts once by its key.
  const std::string base =
      PeriodosAuditados(true, true) +
      "JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
      "JOIN DEBITOFGTS DF ON DF.CODIGOEMPRESA = CE.CODIGOEMPRESA AND DF.CODIGOESTAB = FL.CODIGOESTAB "
      "AND DF.CHAVEORIGEM = 'MOX-FGTS' AND DF.DATALCTOCTR BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA ";
  // Kept apart from `base` because the first query below has to place its own joins between the
  // two.
  const std::string onde = std::string("WHERE ") + kPeriodoSelecionado + filtro +
                           " AND E.CODIGOESTRUT BETWEEN '98.01.01' AND '98.01.99'";
  const pl::Variant valores = pl::VarArrayOf({ativa, periodo});
  auto curTabelas = pl::ExecutarSQL(
      "SELECT FPC.CODIGOEMPRESA, ETC.CODIGOTABCTB " + base +
          "JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = CE.CODIGOEMPRESA "
          "JOIN EVENTOTABELACONTABIL ETC ON ETC.CODIGOEVENTO = E.CODIGOEVENTO "
          "AND ETC.CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL " +
          onde + " GROUP BY FPC.CODIGOEMPRESA, ETC.CODIGOTABCTB",
      valores);
  // This query leaves out the accounting tables, so a debit counts even when its events have none.
  // The key in the DISTINCT makes a debit reached through many employees count once, while two
  // different debits of equal value remain two.
  auto curDebitos = pl::ExecutarSQL(
      "SELECT DISTINCT FPC.CODIGOEMPRESA, DF.CHAVEDEBITOFGTS, DF.VALORDEBITO " + base + onde, valores);
  std::map<int, double> totalEmpresa;
  for (pl::TnClientDataSet& ds = *curDebitos; !ds.Eof(); ds.Next())
    totalEmpresa[Int(ds, "CODIGOEMPRESA")] += Num(ds, "VALORDEBITO");
  // These pairs decide later which postings of the run belong to FGTS. A set suffices, as just the
  // presence of company and table matters.
  std::set<std::pair<int, int>> tabelas;
  for (pl::TnClientDataSet& ds = *curTabelas; !ds.Eof(); ds.Next())
    if (totalEmpresa.count(Int(ds, "CODIGOEMPRESA")) != 0)
      tabelas.insert({Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOTABCTB")});

  const auto movimentos = Movimentos({empresas, ativa, periodo, false, false});
  // The credit accounts of the kept postings, per company in the order of
  // their first posting.
  TPedidoReplay pedido;
  pedido.Empresas = empresas;
  pedido.CodigoEmpresa = ativa;
  pedido.CodigoPerCalculo = periodo;
  pedido.DataLcto = Data(AParams, "pCompet");
  std::map<int, std::vector<std::int64_t>> contas;
  std::set<std::pair<int, std::int64_t>> chaves;
  for (const TLancamentoReplay& l : ReplayContabil()(pedido)) {
    if (tabelas.count({l.CodigoEmpresa, l.CodigoTabCtb}) == 0) continue;
    // An account is listed once however many postings reach it; a repetition would add its
    // movement again in the sum below.
    if (chaves.insert({l.CodigoEmpresa, l.ContaCredito}).second) contas[l.CodigoEmpresa].push_back(l.ContaCredito);
  }

  for (const auto& [empresa, nome] : lista) {
    const std::string inicio = "Empresa: " + std::to_string(empresa) + " " + nome + " | ";
    const auto total = totalEmpresa.find(empresa);
    const auto contasEmpresa = contas.find(empresa);
    // A company whose debits reached no kept posting is reported whatever
    // the other companies have.
    if (total == totalEmpresa.end() || contasEmpresa == contas.end()) {
      Achado(empresa, inicio + "Não foi encontrado FGTS no Período Selecionado" + " ", {pl::Variant(empresa)});
      continue;
    }
    // Movements of 600 and 400 in accounts 501 and 502 give the list "501;502" and 1000.00. Debits
    // of 1000.50 would then be reported with a difference of 0.50.
    std::string listaContas;
    double contabil = 0;
    for (std::int64_t c : contasEmpresa->second) {
      listaContas += (listaContas.empty() ? "" : ";") + std::to_string(c);
      contabil += MovimentoDe(movimentos, empresa, c);
    }
    // Rounded to two decimals before the test, so residues of the double sums do not count as a
    // difference.
    const double diferenca = std::fabs(pl::RoundValor(total->second - contabil, 2));
    if (diferenca > 0)
      Achado(empresa,
             inicio + "Conta(s) Contábil: " + listaContas + " | " + "Valor(es) Débito(s) Folha Pagto: R$ " +
                 Valor(total->second) + " | " + "Saldo Contábil: R$ " + Valor(contabil) + " | " + "Diferença: R$ " +
                 Valor(diferenca) + " ",
             {pl::Variant(empresa)});
  }
  NenhumProblema();
}

// ---- Net pay -------------------------------------------------------------------------------------

void TnMoxAuditoriaCalculosDiferencaValor::Executar(const pl::TParams& AParams) {
  // Here the payroll side comes from the replayed postings themselves and no debit table is read.
  // It is compared account by account with the recorded movement, so a company may get several
  // findings.
  FTotalRegistro = 0;
  const std::string empresas = pl::Trim(Texto(AParams, "pEmpresasContabilizaSim"));
  if (empresas.empty()) return;
  const int ativa = EmpresaAtivaContabil();
  const int periodo = Inteiro(AParams, "pCodigoPerCalculo");
  const auto lista = EmpresasQueContabilizam(empresas);
  // The net pay the run posts to each credit account (tables 1000 to 1013
  // but 1003), summed per company and account.
  TPedidoReplay pedido;
  pedido.Empresas = empresas;
  pedido.CodigoEmpresa = ativa;
  pedido.CodigoPerCalculo = periodo;
  pedido.DataLcto = Data(AParams, "pCompet");
  std::map<std::pair<int, std::int64_t>, double> liquido;
  for (const TLancamentoReplay& l : ReplayContabil()(pedido)) {
    // Both ends of the range are included. Postings with a credit account of zero or less are left
    // out because there is no account whose movement could be compared with them.
    if (l.CodigoTabCtb < 1000 || l.CodigoTabCtb > 1013 || l.CodigoTabCtb == 1003 || l.ContaCredito <= 0) continue;
    liquido[{l.CodigoEmpresa, l.ContaCredito}] += l.Valor;
  }
  const auto movimentos = Movimentos({empresas, ativa, periodo, false, true});
  // The map is ordered by company and then account, so lower_bound with account 0 lands on the
  // company's first account, and the loop ends where the company changes. The filter above
  // admitted positive accounts only, so none can lie before that starting point. A company without
  // net pay postings gives no finding.
  for (const auto& [empresa, nome] : lista)
    for (auto it = liquido.lower_bound({empresa, 0}); it != liquido.end() && it->first.first == empresa; ++it) {
      const double contabil = MovimentoDe(movimentos, empresa, it->first.second);
      // Positive when the payroll posted more than the accounting recorded and negative in the
      // opposite case; the sign is dropped, and amounts that agree to the cent are passed over.
      const double diferenca = std::fabs(pl::RoundValor(it->second - contabil, 2));
      if (diferenca > 0)
        Achado(empresa,
               "Empresa: " + std::to_string(empresa) + " " + nome + " | " +
                   "Possível Divergência de saldos com o Contábil " + " | " + "Conta Contábil: " +
                   std::to_string(it->first.second) + " | " + "Valor(es) Folha Pgto.: R$ " + Valor(it->second) +
                   " | " + "Movimento Contábil: R$ " + Valor(contabil) + " | " + "Diferença: R$ " + Valor(diferenca) +
                   " ",
               {pl::Variant(empresa)});
    }
  NenhumProblema();
}

// ---- IRRF against the balance ----------------------------------------------------------------------

void TnMoxAuditoriaIRRFDiferencaValores::Executar(const pl::TParams& AParams) {
  // This audit works on the companies of the general selection instead of the list of those that
  // post. It hands its findings directly to AddResultado, so it uses neither the shared count nor
  // the closing message.
  const std::string estabs = pl::Trim(Texto(AParams, "pFiliais"));
  const int grupo = Inteiro(AParams, "pGrupoProcess"), periodo = Inteiro(AParams, "pCodigoPerCalculo");
  const int tipoCalc = Inteiro(AParams, "pCodigoTipoCalc");
  const auto lista = EmpresasQueContabilizam(Empresas(AParams));
  // Debits, replay and balance are worked out anew for each company, so the sets and totals
  // declared in the loop start empty every time.
  for (const auto& [empresa, nome] : lista) {
    // The company's IRRF debits of the period, by accounting table of the
    // IRRF events.
    auto cur = pl::ExecutarSQL(
        "SELECT FPC.CODIGOEMPRESA, ETC.CODIGOTABCTB, DF.CHAVEDEBITOFED, DF.VALORDEBITO "
        "FROM CALCULOEVENTO CE JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = CE.CODIGOEMPRESA "
        "AND FPC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR "
        "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
        "JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
        "JOIN CFGEMPRESAMOX CFG ON CFG.CODIGOEMPRESA = PC.CODIGOEMPRESA "
        "JOIN EVENTOTABELACONTABIL ETC ON ETC.CODIGOEVENTO = E.CODIGOEVENTO "
        "AND ETC.CODIGOGRUPOTABELACONTABIL = CFG.CODIGOGRUPOTABELACONTABIL "
        "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
        "AND FL.DATATRANSF = FPC.DATALOCAL "
        "JOIN DEBITOFEDERAL DF ON DF.CODIGOEMPRESA = CE.CODIGOEMPRESA AND DF.CODIGOESTAB = FL.CODIGOESTAB "
        "AND DF.DATALCTOCTR BETWEEN PC.DATAINICIALFOLHA AND PC.DATAFINALFOLHA AND DF.CHAVEORIGEM LIKE 'MOX-IRRF%' "
        "AND DF.FORMADEBITO IN (0, 2) "
        "WHERE PC.CODIGOEMPRESA = :pCodigoEmpresa AND PC.CODIGOPERCALCULO = :pCodigoPerCalculo "
        "AND E.CODIGOESTRUT BETWEEN '98.03.01' AND '98.03.99' "
        "GROUP BY FPC.CODIGOEMPRESA, ETC.CODIGOTABCTB, DF.CHAVEDEBITOFED, DF.VALORDEBITO ORDER BY 2, 3",
        pl::VarArrayOf({empresa, periodo}));
    // Collects the accounting tables of the IRRF events; below they single out the IRRF postings
    // among those of the whole run.
    std::set<int> tabelas;
    double totalFolha = 0;
    int chaveAnterior = 0;
    for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next()) {
      tabelas.insert(Int(ds, "CODIGOTABCTB"));
      if (Int(ds, "CHAVEDEBITOFED") != chaveAnterior) {
        totalFolha += Num(ds, "VALORDEBITO");
        chaveAnterior = Int(ds, "CHAVEDEBITOFED");
      }
    }
    // The credit accounts the run posts the company's IRRF to.
    TPedidoReplay pedido;
    // The company is both the selection and the company of the run. Unlike the other audits, this
    // request also passes on establishments, process group and calculation type.
    pedido.Empresas = std::to_string(empresa);
    pedido.Estabs = estabs;
    pedido.CodigoGrupoProc = grupo;
    pedido.CodigoEmpresa = empresa;
    pedido.CodigoPerCalculo = periodo;
    pedido.CodigoTipoCalc = tipoCalc;
    pedido.DataLcto = Data(AParams, "pCompet");
    std::string contas;
    std::set<std::int64_t> vistas;
    for (const TLancamentoReplay& l : ReplayContabil()(pedido)) {
      if (l.CodigoEmpresa != empresa || tabelas.count(l.CodigoTabCtb) == 0) continue;
      // The insert stands first, so the account is marked as seen even if it is not positive; the
      // second test then keeps it out of the list. The semicolons separate the accounts in the
      // text passed as pContaCtb.
      if (vistas.insert(l.ContaCredito).second && l.ContaCredito > 0)
        contas += (contas.empty() ? "" : ";") + std::to_string(l.ContaCredito);
    }
    // The movement of those accounts in the payroll dates.
    pl::TnComponent* componente = pl::CriarDMNovo("TnCtbDPGerarSaldoCtbIndividual");
    // Declared outside the try block because they are used after the module has been destroyed.
    double totalContabil = 0;
    std::int64_t ultimaConta = 0;
    // The module is held by a plain pointer, so both ways out must destroy it: the catch block
    // does so before passing the error on, and the normal path does so right after. A return added
    // inside the block would leave it behind.
    try {
      // The module is created by its class name and arrives as a general component, so its type is
      // checked here. The exception on a mismatch is thrown inside the try block, which means that
      // the component is still destroyed.
      auto* dm = dynamic_cast<TnCtbDPGerarSaldoCtbIndividual*>(componente);
      if (dm == nullptr) throw pl::Exception("A classe \"TnCtbDPGerarSaldoCtbIndividual\" não é do tipo esperado.");
      // The items take text, so numbers and dates are converted first. The period is given by the
      // payroll's first and last day, the same kind of date limits that select the debits above.
      const std::pair<const char*, std::string> valores[] = {
          {"pCodigoEmpresa", std::to_string(empresa)},
          {"pCodigoEstab", estabs},
          {"pClassifConta", ""},
          {"pCodigoMoeda", "0"},
          {"pCodigoHistCtb", ""},
          {"pFiltroOrigemLcto", ""},
          {"pTotalizarSintetica", "1"},
          {"pConsiderarFiltroLctoCtb", "1"},
          {"pListarContasMovimentoZero", "1"},
          {"pDataInicial", pl::DateToStr(Data(AParams, "pDataInicialFolha"))},
          {"pDataFinal", pl::DateToStr(Data(AParams, "pDataFinalFolha"))},
          {"pContaCtb", contas}};
      // The items have to be filled before Executar, which works from them.
      for (const auto& [item, valor] : valores) dm->Item(item).SetAsString(valor);
      dm->Executar();
      // The dataset belongs to the module, so its rows must be read before the module is
      // destroyed.
      for (pl::TnClientDataSet& ds = *dm->nClientDataSet(); !ds.Eof(); ds.Next()) {
        totalContabil += Num(ds, "Movimento");
        ultimaConta = ds.FieldByName("ContaCTB")->AsLargeInt();
      }
    } catch (...) {
      pl::DestruirDMDefinitivo(componente);
      throw;
    }
    pl::DestruirDMDefinitivo(componente);
    if (totalFolha != totalContabil)
      AddResultado(empresa, 0,
                   "Empresa: " + std::to_string(empresa) + " " + nome + " | " + "Conta Contábil: " +
                       std::to_string(ultimaConta) + " | " + "Valor(es) Débito(s): " +
                       pl::FormatFloat("R$ ###,###,##0.00", std::fabs(totalFolha)) + " | " + "Saldo Contábil: " +
                       pl::FormatFloat("R$ ###,###,##0.00", std::fabs(totalContabil)) + " | " + "Diferença: " +
                       pl::FormatFloat("R$ ###,###,##0.00", std::fabs(totalFolha - totalContabil)) + " ",
                   {pl::Variant(empresa)});
  }
}
