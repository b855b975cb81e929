// The 13th-salary and vacation provision balances of the audited periods
// against the current balance of their credit accounts in the accounting
// (920 and 930, "Saldo Provisão Folha de Pagamento X Saldo Contábil").
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/accounting/nCtbDPGerarSaldoCtbIndividual.h"
#include "wageaudit/audits/accounting/nMoxAuditoriaContabil.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

// The balance of the provision table `tabela` (alias P) that each
// accounting table code names.
struct TProvisaoSaldo {
  const char* tabela;
  // Placed as it stands in an SQL IN list. `valor` depends on it: the ELSE branch takes whatever
  // listed code the WHEN branches do not name, so a code added here without its own branch would
  // silently get the PIS balance.
  const char* codigos;
  const char* valor;  // over TC.CODIGOTABCTB
};

// Only 1606 reaches the ELSE. A row with SALDO 900 and SALDOINSS 180 gives 900 for code 1600 and
// 180 for 1602.
const TProvisaoSaldo k13 = {"PROVISAO13", "1600, 1602, 1604, 1606",
                            "CASE TC.CODIGOTABCTB WHEN 1600 THEN COALESCE(P.SALDO, 0) "
                            "WHEN 1602 THEN COALESCE(P.SALDOINSS, 0) WHEN 1604 THEN COALESCE(P.SALDOFGTS, 0) "
                            "ELSE COALESCE(P.SALDOPIS, 0) END"};
// Codes 1500 and 1502 both take the balance with its one-third part, so 900 plus 300 gives 1200
// for either. Only 1508 reaches the ELSE.
const TProvisaoSaldo kFerias = {"PROVISAOFERIAS", "1500, 1502, 1504, 1506, 1508",
                                "CASE WHEN TC.CODIGOTABCTB IN (1500, 1502) THEN COALESCE(P.SALDO, 0) + "
                                "COALESCE(P.SALDO1TERC, 0) WHEN TC.CODIGOTABCTB = 1504 THEN COALESCE(P.SALDOINSS, 0) "
                                "WHEN TC.CODIGOTABCTB = 1506 THEN COALESCE(P.SALDOFGTS, 0) "
                                "ELSE COALESCE(P.SALDOPIS, 0) END"};

// The provision balances per company, competence and credit account: every
// row of the four ways a table finds its account (the employee's own, the
// company's, the accounting place's, the place of the other company of the
// employee's history) is kept and summed, so an account reached twice
// carries both balances.
std::string ConsultaProvisao(const TProvisaoSaldo& t, bool ferias, const std::string& filtro) {
  // The company whose account tables are searched: the one set in CODIGOEMPCTB, or the employee's
  // own when that is null. The result is still grouped by the provision's company.
  const std::string empresaCtb = "COALESCE(CEF.CODIGOEMPCTB, FPC.CODIGOEMPRESA)";
  // Shared by the four SELECTs, which append their own joins after it. PCB is tied to PC by
  // calculation type and competence, not by company.
  const std::string base =
      "FROM FUNCPERCALCULO FPC JOIN EMPRESA E ON E.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
      "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
      "JOIN PERIODOCALCULO PCB ON PCB.CODIGOTIPOCALC = PC.CODIGOTIPOCALC AND PCB.COMPET = PC.COMPET "
      "JOIN " +
      std::string(t.tabela) +
      " P ON P.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND P.COMPET = PC.COMPET "
      "JOIN CFGEMPRESAMOX CEF ON CEF.CODIGOEMPRESA = P.CODIGOEMPRESA ";
  // Refers to TC, so each SELECT using it must have joined TABELACONTABIL under that alias first.
  const std::string onde = std::string(" WHERE ") + kPeriodoSelecionado + filtro +
                           " AND CEF.CONTABILIZA = '1' AND TC.CODIGOTABCTB IN (" + t.codigos + ")";
  const std::string colunas = "SELECT P.CODIGOEMPRESA, E.NOMEEMPRESA, P.COMPET, ";
  const std::string valor = std::string(t.valor) + " AS VALOR ";
  // Takes the employee's latest accounting place chosen up to the end of the payroll period. With
  // choices on 01/01 and 01/06 and a period ending 31/05, the one of 01/01 applies; without the
  // subquery both would join and double the balance.
  const std::string localAtual =
      "JOIN FUNCLOCALCTB FLC ON FLC.CODIGOEMPRESA = " + empresaCtb +
      " AND FLC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND FLC.DATAOPCAO = (SELECT MAX(F2.DATAOPCAO) FROM "
      "FUNCLOCALCTB F2 WHERE F2.CODIGOEMPRESA = FLC.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = FLC.CODIGOFUNCCONTR "
      "AND F2.DATAOPCAO <= PC.DATAFINALFOLHA) ";
  // Must follow the join that introduces TLC, since it takes the code and the group from it.
  const std::string tabelaLocal = "JOIN TABELACONTABIL TC ON TC.CODIGOTABCTB = TLC.CODIGOTABCTB "
                                  "AND TC.CODIGOGRUPOTABELACONTABIL = TLC.CODIGOGRUPOTABELACONTABIL ";
  const std::string funcionario =
      colunas + "TCF.CONTACRED AS CONTACRED, " + valor + base + "JOIN TABCTBFUNC TCF ON TCF.CODIGOEMPRESA = " +
      empresaCtb +
      " AND TCF.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND TCF.CODIGOGRUPOTABELACONTABIL = "
      "CEF.CODIGOGRUPOTABELACONTABIL JOIN TABELACONTABIL TC ON TC.CODIGOTABCTB = TCF.CODIGOTABCTB "
      "AND TC.CODIGOGRUPOTABELACONTABIL = TCF.CODIGOGRUPOTABELACONTABIL" +
      onde;
  // The NOT EXISTS makes the company's account a fallback: it is left out for a code where the
  // employee has an own entry. For the 13th salary that entry must also be of the same group.
  const std::string empresa =
      colunas + "TCE.CONTACRED, " + valor + base + "JOIN TABCTBEMP TCE ON TCE.CODIGOEMPRESA = " + empresaCtb +
      " AND TCE.CODIGOGRUPOTABELACONTABIL = CEF.CODIGOGRUPOTABELACONTABIL "
      "JOIN TABELACONTABIL TC ON TC.CODIGOTABCTB = TCE.CODIGOTABCTB "
      "AND TC.CODIGOGRUPOTABELACONTABIL = TCE.CODIGOGRUPOTABELACONTABIL" +
      onde +
      " AND NOT EXISTS (SELECT 1 FROM TABCTBFUNC X WHERE X.CODIGOEMPRESA = FPC.CODIGOEMPRESA "
      "AND X.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND X.CODIGOTABCTB = TCE.CODIGOTABCTB" +
      (ferias ? "" : " AND X.CODIGOGRUPOTABELACONTABIL = TCE.CODIGOGRUPOTABELACONTABIL") + ")";
  // Applies where LOCALCTBRATEIO is 1. The value 2 goes to the next SELECT, so one place row never
  // feeds both.
  const std::string local =
      colunas + "TLC.CONTACRED, " + valor + base + localAtual +
      "JOIN TABCTBLOCALCTB TLC ON TLC.CODIGOEMPRESA = FLC.CODIGOEMPRESA AND TLC.CODIGOLOCALCTB = FLC.CODIGOLOCALCTB "
      "AND TLC.CODIGOGRUPOTABELACONTABIL = CEF.CODIGOGRUPOTABELACONTABIL " +
      tabelaLocal + onde + " AND TC.NIVELLCTOCREDITO = 1 AND FLC.LOCALCTBRATEIO = 1 AND TLC.CONTACRED IS NOT NULL";
  // The two date conditions together ask that the history entry overlap the payroll period: it
  // starts no later than the period's end and ends no earlier than its start. The account then
  // comes from the place of the other company (OEE), not from the employee's own place.
  const std::string outraEmpresa =
      colunas + "TLC.CONTACRED, " + valor + base + localAtual +
      "JOIN FUNCOUTRAEMP FOE ON FOE.CODIGOEMPRESA = FLC.CODIGOEMPRESA AND FOE.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "AND (FOE.DATAINICIAL <= PC.DATAINICIALFOLHA OR FOE.DATAINICIAL BETWEEN PC.DATAINICIALFOLHA AND "
      "PC.DATAFINALFOLHA) AND (FOE.DATAFINAL >= PC.DATAFINALFOLHA OR FOE.DATAFINAL BETWEEN PC.DATAINICIALFOLHA AND "
      "PC.DATAFINALFOLHA) "
      "JOIN OUTRAEMPEMP OEE ON OEE.CODIGOEMPRESA = FOE.CODIGOEMPRESA AND OEE.CODIGOOUTEMP = FOE.CODIGOOUTEMP "
      "JOIN TABCTBLOCALCTB TLC ON TLC.CODIGOEMPRESA = FLC.CODIGOEMPRESA AND TLC.CODIGOLOCALCTB = OEE.CODIGOLOCALCTB "
      "AND TLC.CODIGOGRUPOTABELACONTABIL = CEF.CODIGOGRUPOTABELACONTABIL " +
      tabelaLocal + onde + " AND TC.NIVELLCTOCREDITO = 1 AND FLC.LOCALCTBRATEIO = 2";
  // UNION ALL is essential, because the SELECTs do not return the employee. Two employees with 100
  // each on one account give identical rows, which a plain UNION would merge into 100 instead of
  // 200. Rows with a null account form their own group and stay in the result.
  return "SELECT X.CODIGOEMPRESA, X.NOMEEMPRESA, X.COMPET, X.CONTACRED, SUM(X.VALOR) AS VALOR FROM (" + funcionario +
         " UNION ALL " + empresa + " UNION ALL " + local + " UNION ALL " + outraEmpresa +
         ") X GROUP BY X.CODIGOEMPRESA, X.NOMEEMPRESA, X.COMPET, X.CONTACRED ORDER BY 1, 4";
}

// The current balance of each account of one company, from the accounting
// balance screen.
std::map<std::int64_t, double> SaldosDaEmpresa(int empresa, const std::vector<std::int64_t>& contas,
                                               const pl::TParams& p) {
  // Account numbers joined by semicolons, such as "101;205", passed below in pContaCtb.
  std::string lista;
  for (std::int64_t c : contas) lista += (lista.empty() ? "" : ";") + std::to_string(c);
  pl::TnComponent* componente = pl::CriarDMNovo("TnCtbDPGerarSaldoCtbIndividual");
  std::map<std::int64_t, double> saldos;
  try {
    auto* dm = dynamic_cast<TnCtbDPGerarSaldoCtbIndividual*>(componente);
    // Thrown inside the try, so the component just created is still destroyed when it has another
    // type.
    if (dm == nullptr) throw pl::Exception("A classe \"TnCtbDPGerarSaldoCtbIndividual\" não é do tipo esperado.");
    // The dates are those of the payroll period in the audit's parameters, so the accounting
    // balance is asked for the same span.
    const std::pair<const char*, std::string> valores[] = {
        {"pCodigoEmpresa", std::to_string(empresa)},
        {"pCodigoEstab", ""},
        {"pClassifConta", ""},
        {"pCodigoMoeda", "0"},
        {"pCodigoHistCtb", ""},
        {"pFiltroOrigemLcto", ""},
        {"pTotalizarSintetica", "1"},
        {"pConsiderarFiltroLctoCtb", "1"},
        {"pListarContasMovimentoZero", "1"},
        {"pDataInicial", pl::DateToStr(Data(p, "pDataInicialFolha"))},
        {"pDataFinal", pl::DateToStr(Data(p, "pDataFinalFolha"))},
        {"pContaCtb", lista}};
    for (const auto& [nome, valor] : valores) dm->Item(nome).SetAsString(valor);
    dm->Executar();
    // The dataset is read before the component is destroyed, and the balances are copied into the
    // map. If an account comes more than once, emplace keeps the first row.
    for (pl::TnClientDataSet& ds = *dm->nClientDataSet(); !ds.Eof(); ds.Next())
      saldos.emplace(ds.FieldByName("ContaCTB")->AsLargeInt(), Num(ds, "SaldoAtual"));
  } catch (...) {
    // The component must be released on this path too, after which the exception goes on to the
    // caller.
    pl::DestruirDMDefinitivo(componente);
    throw;
  }
  pl::DestruirDMDefinitivo(componente);
  return saldos;
}

// Reads the provisions, collects their accounts, fetches the accounting balances, then goes
// through the provisions again to compare. The two passes allow one balance calculation per
// company instead of one per account.
template <class FAchado>
void ExecutarProvisaoSaldo(bool ferias, const pl::TParams& p, FAchado achado) {
  const std::string filtro = FiltroContabilizaSim("PC.CODIGOEMPRESA", p);
  if (pl::Trim(Texto(p, "pEmpresasContabilizaSim")).empty()) return;
  // The 13th-salary audit names its period by the company of the user's work
  // area, the vacation audit by the active company.
  const int empresaAtiva = EmpresaAtivaContabil(ferias ? "gCodigoEmpresa" : "gCodigoEmpresaAtiva");
  auto cur = pl::ExecutarSQL(ConsultaProvisao(ferias ? kFerias : k13, ferias, filtro),
                             pl::VarArrayOf({empresaAtiva, Inteiro(p, "pCodigoPerCalculo")}));
  // The balances are asked company by company, so each company's account
  // meets its own balance.
  std::map<int, std::vector<std::int64_t>> contas;
  // Null accounts are not asked for. An account present in several competences is listed once for
  // each, which the map of balances absorbs.
  for (pl::TnClientDataSet& ds = *cur; !ds.Eof(); ds.Next())
    if (!ds.FieldByName("CONTACRED")->IsNull())
      contas[Int(ds, "CODIGOEMPRESA")].push_back(ds.FieldByName("CONTACRED")->AsLargeInt());
  std::map<int, std::map<std::int64_t, double>> saldos;
  for (const auto& [empresa, lista] : contas) saldos[empresa] = SaldosDaEmpresa(empresa, lista, p);
  // The first loop left the cursor at the end; without this the comparison loop would not run.
  cur->First();
  for (pl::TnClientDataSet& d = *cur; !d.Eof(); d.Next()) {
    const int empresa = Int(d, "CODIGOEMPRESA");
    const bool semConta = d.FieldByName("CONTACRED")->IsNull();
    // With no account the key carries 0, while the message leaves the account blank.
    const std::int64_t conta = semConta ? 0 : d.FieldByName("CONTACRED")->AsLargeInt();
    const double valor = Num(d, "VALOR");
    double contabil = 0;
    // Without an account, or with one the balance screen did not return, the accounting side stays
    // 0 and the whole provision becomes the difference.
    if (!semConta) {
      const auto& s = saldos[empresa];
      const auto it = s.find(conta);
      if (it != s.end()) contabil = it->second;
    }
    // The sign is dropped, so a provision of 1500.00 against 1450.25 gives 49.75, and so does the
    // reverse. The message shows both balances, which tells the direction.
    double diferenca = std::fabs(valor - contabil);
    // A vacation difference below half a cent becomes 0 here and is not reported.
    if (ferias) diferenca = pl::RoundValor(diferenca, 2);
    if (diferenca > 0)
      achado(empresa,
             "Empresa: " + Str(d, "CODIGOEMPRESA") + " " + Str(d, "NOMEEMPRESA") + " | " + "Conta Contábil: " +
                 (semConta ? std::string() : std::to_string(conta)) + " | " + "Saldo Folha Pagamento: R$ " +
                 pl::FormatFloat("##,###,##0.00", valor) + " | " + "Saldo Contábil: R$ " +
                 pl::FormatFloat("###,###,##0.00", contabil) + " | " + "Diferença: R$ " +
                 pl::FormatFloat("###,###,##0.00", diferenca) + " ",
             TnVariantArray{pl::Variant(empresa), pl::Variant(static_cast<long long>(conta))});
  }
}

}  // namespace

void TnMoxAuditoriaProvisao13DiferencaValor::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  // With no company listed, the filter call is made here for its effect alone, since
  // ExecutarProvisaoSaldo, which would make it, is skipped. The run ends without NenhumProblema.
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) {
    FiltroContabilizaSim("PC.CODIGOEMPRESA", AParams);
    return;
  }
  // The lambda only forwards to Achado, which lets the free template report findings without
  // knowing the audit class. Message and key are moved, as they are not used again.
  ExecutarProvisaoSaldo(false, AParams,
                        [this](int e, std::string m, TnVariantArray c) { Achado(e, std::move(m), std::move(c)); });
  NenhumProblema();
}

void TnMoxAuditoriaProvisaoFeriasDiferencaValor::Executar(const pl::TParams& AParams) {
  FTotalRegistro = 0;
  if (pl::Trim(Texto(AParams, "pEmpresasContabilizaSim")).empty()) {
    FiltroContabilizaSim("PC.CODIGOEMPRESA", AParams);
    return;
  }
  // The flag true selects the vacation table and codes, the other active-company setting and the
  // rounding of the difference.
  ExecutarProvisaoSaldo(true, AParams,
                        [this](int e, std::string m, TnVariantArray c) { Achado(e, std::move(m), std::move(c)); });
  NenhumProblema();
}
